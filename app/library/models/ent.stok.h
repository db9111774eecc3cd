#pragma once

#include "library/json/json.h"

#include <QString>
#include <optional>

// One stock card. Its reader is the strict generated kind: integers are truncated from any
// number, dates must be texts in a known form.
struct EntStok {
    std::optional<qint64> id = 0;  // 0 for a card not yet saved
    std::optional<QString> stokKodu;
    std::optional<QString> stokAdi;
    std::optional<QString> birimAdi;
    std::optional<QString> stokMarka;
    std::optional<double> tanimliFiyat;  // in the card's price currency
    std::optional<qint64> ekleyenKullaniciId;
    std::optional<Tarih> eklemeTarihi;
    std::optional<QString> kategoriAdi;
    std::optional<qint64> kdvOrani;  // percent
    std::optional<qint64> dovizId;   // 1 lira, 2 dollar, empty: the document's currency

    [[nodiscard]] static std::optional<EntStok> fromJson(const JsonEl& el);
    [[nodiscard]] JsonNesne toJson() const;

    bool operator==(const EntStok&) const = default;
};

// One movement of the all-movements list (read only).
struct EntStokHareket {
    std::optional<qint64> stokId;
    std::optional<qint64> tur;  // 1 in, anything else out
    std::optional<double> miktar;
    std::optional<double> birimFiyat;  // lira
    std::optional<Tarih> tarih;
    std::optional<QString> aciklama;
    std::optional<double> dovizFiyat;
    std::optional<double> kur;
    QString stokAdi = QStringLiteral("");

    [[nodiscard]] bool giris() const { return tur == 1; }

    [[nodiscard]] static std::optional<EntStokHareket> fromJson(const JsonEl& el);

    bool operator==(const EntStokHareket&) const = default;
};

// One row of a stock statement (read only).
struct EntStokEkstreSatir {
    std::optional<qint64> id;
    std::optional<Tarih> tarih;
    std::optional<QString> aciklama;
    std::optional<qint64> belgeTur;  // 1 sales inv., 2 purchase inv., 3 count difference, 0/empty manual
    double giris = 0;
    double cikis = 0;
    double kalan = 0;
    std::optional<double> birimFiyat;
    std::optional<double> dovizFiyat;
    std::optional<double> kur;

    // Only manual movements may be deleted.
    [[nodiscard]] bool elleMi() const { return !belgeTur || *belgeTur == 0; }

    [[nodiscard]] static std::optional<EntStokEkstreSatir> fromJson(const JsonEl& el);

    bool operator==(const EntStokEkstreSatir&) const = default;
};
