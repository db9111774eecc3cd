#pragma once

#include "library/servisler/liste.yaniti.h"
#include "library/models/ent.fiyat.listesi.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <utility>

// A price lookup for documents: the list's name, its currency and stock id -> list price.
// The neutral value (no ids, a failed call) is "", lira and no prices.
struct FiyatBulSonuc {
    QString listeAdi;
    int dovizTuru = 1;
    SayiHaritasi fiyatlar;
};

// Price lists and their per-stock prices.
class FiyatListesiServis {
public:
    QCoro::Task<ListeYaniti<EntFiyatListesi>> listele();
    // One row per stock card.
    QCoro::Task<ListeYaniti<EntListeFiyat>> fiyatlar(qint64 listeId);
    // Adds (id 0) or updates the list: (success, message); the message also on a refusal.
    QCoro::Task<std::pair<bool, QString>> ekleGuncelle(EntFiyatListesi liste);
    // The server also drops the list's prices and clears it as an account default.
    QCoro::Task<bool> sil(qint64 id);
    // Saves the rows' prices (an empty price removes it from the list): (success, number of
    // prices changed). The count is read even on failure; use it only after success.
    QCoro::Task<std::pair<bool, qint64>> kaydet(qint64 listeId, QList<EntListeFiyat> satirlar);
    // No request at all when there are no ids.
    QCoro::Task<FiyatBulSonuc> fiyatBul(qint64 listeId, QList<qint64> stokIdler);

    // Price from currency kaynak to hedef (1 lira, 2 dollar) at kur lira per dollar, to two
    // places; unchanged when the currencies agree or the rate is not above 0.
    [[nodiscard]] static double cevir(int kaynak, int hedef, double fiyat, double kur);
};
