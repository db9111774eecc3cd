#pragma once

#include "library/json/json.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// One of the latest invoices.
struct EntSonFatura {
    qint64 id = 0;
    double tutar = 0;
    std::optional<Tarih> tarih;
    qint64 tur = 3;  // 1 purchase, 3 sales
    QString cari = QStringLiteral("");

    [[nodiscard]] static std::optional<EntSonFatura> fromJson(const JsonEl& el);
    bool operator==(const EntSonFatura&) const = default;
};

// Sales and purchases of one month.
struct EntAylik {
    QDateTime ay = QDateTime::currentDateTime();  // first day of the month, local time
    double satis = 0;
    double alis = 0;

    [[nodiscard]] static std::optional<EntAylik> fromJson(const JsonEl& el);
    bool operator==(const EntAylik&) const = default;
};

// Sales of one day.
struct EntGunluk {
    QDateTime gun = QDateTime::currentDateTime();
    double satis = 0;

    [[nodiscard]] static std::optional<EntGunluk> fromJson(const JsonEl& el);
    bool operator==(const EntGunluk&) const = default;
};

// Balance of one cash register.
struct EntKasaPay {
    QString ad = QStringLiteral("");
    double bakiye = 0;

    [[nodiscard]] static std::optional<EntKasaPay> fromJson(const JsonEl& el);
    bool operator==(const EntKasaPay&) const = default;
};

// The figures of the home dashboard and of the daily report (read only).
struct EntDashboard {
    double bugunSatis = 0;
    double aySatis = 0;
    double ayAlis = 0;
    qint64 bugunFaturaAdet = 0;
    double kasaToplam = 0;
    double acikAlacak = 0;
    double acikBorc = 0;
    QList<EntSonFatura> sonFaturalar;
    QList<EntAylik> aylik;
    QList<EntGunluk> gunluk;
    QList<EntKasaPay> kasalar;

    [[nodiscard]] static std::optional<EntDashboard> fromJson(const JsonEl& el);
    bool operator==(const EntDashboard&) const = default;
};
