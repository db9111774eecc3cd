#pragma once

#include "library/bicim/tarih.araliklari.h"

#include <QDate>
#include <QString>
#include <QCoro/QCoroTask>

#include <optional>
#include <utility>

// The date picker and the date-range picker, as dialogs on the root navigator. Escape or a tap
// outside cancels; Enter picks. Objects: "tarihSecici" / "aralikSecici" (the dialog),
// "takvim" / "baslangicTakvim" + "bitisTakvim", "iptal", "sec", and one "hizli_<kod>" per quick range.
struct TarihSeciciAyarlari {
    QDate baslangic;  // shown first; today when invalid
    QDate ilk = QDate(2020, 1, 1);
    QDate son = QDate(2100, 1, 1);
    QString yardim = QStringLiteral("Tarih seçin");
    QString iptalMetni = QStringLiteral("İptal");
    QString secMetni = QStringLiteral("Seç");
};

// The picked day, or none when cancelled.
QCoro::Task<std::optional<QDate>> tarihSec(TarihSeciciAyarlari ayarlar);

struct AralikSeciciAyarlari {
    QDate baslangic;  // the range shown first
    QDate bitis;
    QDate ilk = QDate(2020, 1, 1);
    QDate son = QDate(2100, 1, 1);
    QString yardim = QStringLiteral("Tarih aralığı");
    bool hizliAraliklar = true;  // the quick-range chips above the calendars
    QString iptalMetni = QStringLiteral("İptal");
    QString secMetni = QStringLiteral("Seç");
};

// The picked (start, end), start never after end; none when cancelled.
QCoro::Task<std::optional<std::pair<QDate, QDate>>> aralikSec(AralikSeciciAyarlari ayarlar);
