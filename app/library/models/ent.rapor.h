#pragma once

#include "library/json/json.h"

#include <QList>
#include <QString>
#include <optional>

// One of the leading accounts of a period.
struct EntTopCari {
    QString cari = QStringLiteral("");  // account title
    double tutar = 0;
    qint64 adet = 0;  // invoices

    [[nodiscard]] static std::optional<EntTopCari> fromJson(const JsonEl& el);
    bool operator==(const EntTopCari&) const = default;
};

// The sales and purchase summary of a period (read only).
struct EntRapor {
    QString bas = QStringLiteral("");  // period as the server writes it, kept as text
    QString bit = QStringLiteral("");
    double satisToplam = 0;  // VAT included
    double satisMatrah = 0;
    double satisKdv = 0;
    qint64 satisAdet = 0;
    double alisToplam = 0;
    double alisMatrah = 0;
    double alisKdv = 0;
    qint64 alisAdet = 0;
    double brutKar = 0;
    double tahsilat = 0;
    double odeme = 0;
    double netKasaAkisi = 0;
    QList<EntTopCari> topCari;

    [[nodiscard]] static std::optional<EntRapor> fromJson(const JsonEl& el);
    bool operator==(const EntRapor&) const = default;
};
