#pragma once

#include "library/json/json.h"

#include <QString>
#include <optional>

// A service status. Generated reader: integers truncated, dates strict.
struct EntDurum {
    std::optional<qint64> id = 0;  // 0 for a status not yet saved
    std::optional<QString> durumAdi;
    std::optional<QString> durumAciklamasi;
    std::optional<qint64> ekleyenKullaniciId;
    std::optional<Tarih> eklemeTarihi;
    std::optional<bool> aktiflik;

    [[nodiscard]] static std::optional<EntDurum> fromJson(const JsonEl& el);
    [[nodiscard]] JsonNesne toJson() const;

    bool operator==(const EntDurum&) const = default;
};
