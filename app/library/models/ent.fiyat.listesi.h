#pragma once

#include "library/json/json.h"

#include <QString>
#include <optional>

// One price list.
struct EntFiyatListesi {
    qint64 id = 0;  // 0 for a new list
    QString adi = QStringLiteral("");
    qint64 tur = 2;  // 1 purchase list, anything else sales list
    bool kdvDahil = false;
    bool aktif = true;
    int dovizTuru = 1;  // 1 lira, 2 dollar
    QString aciklama = QStringLiteral("");
    qint64 stokSayisi = 0;  // server only
    qint64 cariSayisi = 0;  // server only

    [[nodiscard]] QString sembol() const { return dovizTuru == 2 ? QStringLiteral("$") : QStringLiteral("₺"); }

    [[nodiscard]] static std::optional<EntFiyatListesi> fromJson(const JsonEl& el);
    // The server expects the currency after the note, unlike the reader's order.
    [[nodiscard]] JsonNesne toJson() const;

    bool operator==(const EntFiyatListesi&) const = default;
};

// One stock card as seen from one price list; the list detail screen edits `fiyat` in place.
struct EntListeFiyat {
    qint64 stokId = 0;
    QString stokKodu = QStringLiteral("");
    QString stokAdi = QStringLiteral("");
    QString birimAdi = QStringLiteral("");
    QString kategoriAdi = QStringLiteral("");
    double tanimliFiyat = 0;        // the card's own price, in the card's currency
    std::optional<qint64> dovizId;  // the card price's currency
    std::optional<double> fiyat;    // the price in this list; empty when the list has none
    std::optional<double> kayitliFiyat;  // the price as last loaded or saved

    [[nodiscard]] bool degisti() const { return fiyat != kayitliFiyat; }

    [[nodiscard]] static std::optional<EntListeFiyat> fromJson(const JsonEl& el);

    bool operator==(const EntListeFiyat&) const = default;
};
