#pragma once

#include "library/json/json.h"

#include <QString>
#include <optional>

// A customer of the technical service. Generated reader: integers truncated, dates strict.
struct EntMusteri {
    std::optional<qint64> id = 0;  // 0 for a customer not yet saved
    std::optional<QString> musteriKodu;
    std::optional<QString> musteriUnvani;
    std::optional<QString> musteriTel;
    std::optional<QString> musteriTel2;
    std::optional<QString> musteriVkn;
    std::optional<QString> musteriVd;
    std::optional<QString> musteriTc;
    std::optional<QString> musteriMail;
    // The products with their licence end dates as one JSON text, carried unread; the customer
    // screens write and read its content.
    std::optional<QString> musteriUrunleriJson;
    std::optional<Tarih> eklemeTarihi;
    std::optional<qint64> ekleyenKullaniciId;

    [[nodiscard]] static std::optional<EntMusteri> fromJson(const JsonEl& el);
    [[nodiscard]] JsonNesne toJson() const;

    bool operator==(const EntMusteri&) const = default;
};
