#pragma once

#include "library/servisler/liste.yaniti.h"
#include "library/models/ent.stok.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <optional>

// A stock card's statement: quantity on hand and its rows; zero and no rows on failure.
struct StokEkstre {
    double miktar = 0;
    QList<EntStokEkstreSatir> hareketler;
};

// Stock movements, balances, manual movements and stock counts.
class StokHareketServis {
public:
    QCoro::Task<StokEkstre> ekstre(qint64 stokId);
    // The movements of every stock card.
    QCoro::Task<ListeYaniti<EntStokHareket>> hareketListesi();
    // Stock card id -> quantity on hand.
    QCoro::Task<SayiHaritasi> bakiyeler();
    // The same, nothing when the call failed or the answer could not be read (not "all zero").
    QCoro::Task<std::optional<SayiHaritasi>> bakiyelerVarsa();
    // tur 1 in, 2 out; without a unit price the field goes empty. The new quantity on hand,
    // none on failure.
    QCoro::Task<std::optional<double>> elleHareketEkle(qint64 stokId, qint64 tur, double miktar,
                                                       std::optional<double> birimFiyat, QString neden,
                                                       QString aciklama, QDateTime tarih);
    QCoro::Task<bool> elleHareketSil(qint64 id);
    // sayilanlar: stock card id -> counted quantity, sent in the map's order. The count result
    // as the server sends it ("sayimNo", "artan", "azalan", "ayni"); none on failure.
    QCoro::Task<std::optional<JsonNesne>> sayimKaydet(SayiHaritasi sayilanlar, QDateTime tarih, QString aciklama);
    // Past counts as the server sends them.
    QCoro::Task<ListeYaniti<JsonNesne>> sayimListesi();
    // Undoes the count and its differences.
    QCoro::Task<bool> sayimSil(qint64 sayimNo);
};
