#pragma once

#include "library/models/ent.rapor.detay.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <optional>

// The stock report: the cards and the exchange rate sent with them.
struct StokRaporCevabi {
    QList<EntStokRapor> stoklar;
    std::optional<double> kur;  // empty when the server sends none
};

// The error log and whether the signed-in user has support rights.
struct HataKaydiCevabi {
    QList<EntHataKaydi> kayitlar;
    bool destek = false;
};

// Account, stock and invoice reports and the error log. Every operation gives none on failure,
// on a successful answer without payload and on a payload that cannot be read.
class RaporDetayServis {
public:
    QCoro::Task<std::optional<QList<EntCariRapor>>> cari(QDateTime tarih);
    QCoro::Task<std::optional<StokRaporCevabi>> stok(QDateTime tarih);
    QCoro::Task<std::optional<EntFaturaRapor>> fatura(QDateTime bas, QDateTime bit);
    // gun: days back, sent as given; tumFirmalar asks for the errors of every company.
    QCoro::Task<std::optional<HataKaydiCevabi>> hataKayitlari(qint64 gun, bool tumFirmalar);
};
