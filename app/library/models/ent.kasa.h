#pragma once

#include "library/json/json.h"

#include <QString>
#include <optional>

// One cash register.
struct EntKasa {
    std::optional<qint64> id = 0;
    std::optional<QString> ad;
    std::optional<qint64> tur;  // 1 cash, 2 bank, 3 card / POS; anything else unknown
    std::optional<QString> aciklama;
    std::optional<double> acilisBakiye;
    std::optional<double> bakiye;  // server only
    bool aktif = true;
    qint64 hareketAdet = 0;  // server only

    [[nodiscard]] static std::optional<EntKasa> fromJson(const JsonEl& el);
    // The balance and the movement count are the server's; they are not sent.
    [[nodiscard]] JsonNesne toJson() const;

    bool operator==(const EntKasa&) const = default;
};

// One cash movement (read only).
struct EntKasaHareket {
    std::optional<qint64> tur;  // 1 money in, anything else money out
    std::optional<double> tutar;
    std::optional<Tarih> tarih;
    std::optional<QString> aciklama;
    std::optional<qint64> belgeTur;  // 5: one half of a transfer between registers
    std::optional<qint64> belgeId;   // for a transfer: its transfer number
    QString kasaAdi = QStringLiteral("");
    QString cariUnvan = QStringLiteral("");

    [[nodiscard]] bool giris() const { return tur == 1; }
    [[nodiscard]] bool virmanMi() const { return belgeTur == 5; }

    [[nodiscard]] static std::optional<EntKasaHareket> fromJson(const JsonEl& el);

    bool operator==(const EntKasaHareket&) const = default;
};
