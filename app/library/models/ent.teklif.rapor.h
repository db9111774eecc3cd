#pragma once

#include "library/json/json.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// Status keys that the quote report's groups and rows carry.
namespace TeklifDurum {
inline const QString faturalandi = QStringLiteral("faturalandi");
inline const QString onaylandi = QStringLiteral("onaylandi");
inline const QString bekliyor = QStringLiteral("bekliyor");
}  // namespace TeklifDurum

// Count and amount of one status.
struct EntTeklifGrup {
    QString durum = QStringLiteral("");
    qint64 adet = 0;
    double tutar = 0;

    [[nodiscard]] static std::optional<EntTeklifGrup> fromJson(const JsonEl& el);
    bool operator==(const EntTeklifGrup&) const = default;
};

// Quotes of one month.
struct EntTeklifAylik {
    QDateTime ay = QDateTime::currentDateTime();  // first day of the month, local time
    qint64 faturalandi = 0;
    qint64 onaylandi = 0;
    qint64 bekliyor = 0;
    double tutar = 0;

    [[nodiscard]] static std::optional<EntTeklifAylik> fromJson(const JsonEl& el);
    bool operator==(const EntTeklifAylik&) const = default;
};

// One of the leading customers.
struct EntTeklifMusteri {
    QString musteri = QStringLiteral("");
    qint64 adet = 0;
    qint64 kazanilan = 0;  // approved ones
    double tutar = 0;

    [[nodiscard]] static std::optional<EntTeklifMusteri> fromJson(const JsonEl& el);
    bool operator==(const EntTeklifMusteri&) const = default;
};

// One quote of the period.
struct EntTeklifRaporSatir {
    qint64 id = 0;
    QString musteriAdi = QStringLiteral("");
    std::optional<Tarih> tarih;
    qint64 dovizTuru = 1;
    double genelToplam = 0;  // in the quote's currency
    double tlTutar = 0;
    QString durum = QStringLiteral("");
    std::optional<qint64> faturaId;  // the invoice made from it, if any

    [[nodiscard]] static std::optional<EntTeklifRaporSatir> fromJson(const JsonEl& el);
    bool operator==(const EntTeklifRaporSatir&) const = default;
};

// The quote report of a period (read only).
struct EntTeklifRapor {
    qint64 toplamAdet = 0;
    double toplamTutar = 0;
    double onayOrani = 0;    // percent
    double faturaOrani = 0;  // percent
    QList<EntTeklifGrup> gruplar;
    QList<EntTeklifAylik> aylik;
    QList<EntTeklifMusteri> topMusteri;
    QList<EntTeklifRaporSatir> teklifler;

    // The first group with exactly this status key, else an empty group of that key (which is
    // not added to the list).
    [[nodiscard]] EntTeklifGrup grup(const QString& durum) const;

    [[nodiscard]] static std::optional<EntTeklifRapor> fromJson(const JsonEl& el);
    bool operator==(const EntTeklifRapor&) const = default;
};
