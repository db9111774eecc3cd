#pragma once

#include "library/servisler/liste.yaniti.h"
#include "library/models/ent.cari.h"
#include "library/models/ent.kasa.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <optional>
#include <utility>

// An account's statement: balance, currency and movements. A failed call or an answer that could
// not be read carries its text in `hata` (with a zero lira balance and no movements), so the page
// says it instead of showing an empty statement.
struct CariEkstreSonuc {
    double bakiye = 0;
    int doviz = 1;  // 1 lira, 2 dollar
    QList<EntCariHareket> hareketler;
    std::optional<QString> hata;
};

// The answer to a transfer save: whether the server booked it, and its number when it sent one.
// A booked transfer without a number must not be saved again.
struct VirmanKaydi {
    bool kaydedildi = false;
    std::optional<qint64> virmanNo;
};

// Account movements, registers, their movements and transfers, collections and payments.
// Operations that answer with a message give (success, message); the message is taken from any
// payload object the server sends, also when it refuses, so the screen can show its reason.
class KasaServis {
public:
    // --- account movements
    QCoro::Task<CariEkstreSonuc> cariEkstre(qint64 cariId);
    // Account id -> balance; a later row for the same account wins.
    QCoro::Task<SayiHaritasi> cariBakiyeler();
    // tur 1 debit (the balance rises), 2 credit. kur: the dollar rate, for dollar accounts.
    QCoro::Task<std::pair<bool, QString>> manuelHareket(qint64 cariId, qint64 tur, double tutar, QString aciklama,
                                                        QDateTime tarih, std::optional<double> kur = std::nullopt);
    QCoro::Task<bool> manuelSil(qint64 id);

    // --- registers, movements, transfers
    // tumu: inactive registers too (only the register definitions ask for them).
    QCoro::Task<ListeYaniti<EntKasa>> kasaListesi(bool tumu = false, bool showLoading = true);
    // kasaId 0: the movements of every register.
    QCoro::Task<ListeYaniti<EntKasaHareket>> hareketListesi(qint64 kasaId);
    // Transfer rows as the server sends them ("virmanNo", "kaynak", "hedef", "tarih", "tutar", "aciklama").
    QCoro::Task<ListeYaniti<JsonNesne>> virmanListesi();
    // The new transfer number; none on failure and when the answer carries none.
    QCoro::Task<std::optional<qint64>> virmanKaydet(qint64 kaynakKasaId, qint64 hedefKasaId, double tutar,
                                                    QString aciklama, QDateTime tarih);
    QCoro::Task<VirmanKaydi> virmanKaydi(qint64 kaynakKasaId, qint64 hedefKasaId, double tutar, QString aciklama,
                                         QDateTime tarih);
    // Undoes both halves of the transfer.
    QCoro::Task<bool> virmanSil(qint64 virmanNo);
    QCoro::Task<bool> kasaSil(qint64 id);
    QCoro::Task<bool> kasaKaydet(EntKasa kasa);

    // --- collections and payments (amounts in lira; kur for dollar accounts)
    QCoro::Task<bool> tahsilat(qint64 cariId, qint64 kasaId, double tutar, QString aciklama,
                               std::optional<double> kur = std::nullopt);
    QCoro::Task<bool> odeme(qint64 cariId, qint64 kasaId, double tutar, QString aciklama,
                            std::optional<double> kur = std::nullopt);

private:
    QCoro::Task<bool> kasaIslemi(QString path, qint64 cariId, qint64 kasaId, double tutar, QString aciklama,
                                 std::optional<double> kur);
};
