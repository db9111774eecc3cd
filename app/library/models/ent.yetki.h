#pragma once

#include "library/json/json.h"

#include <optional>

// The older, flag-based view of the permission document. An absent flag is nothing, which its
// readers treat as allowed.
struct EntYetki {
    std::optional<bool> musteriEkleyebilsin;
    std::optional<bool> kullanicilariGorsun;
    std::optional<bool> kullaniciEkleyebilsin;
    std::optional<bool> yetkiDuzenleyebilsin;
    std::optional<bool> durumEkleyebilsin;
    std::optional<bool> servisKaydiEkleyebilsin;
    std::optional<bool> tamamlanmisKayitlariGorebilsin;
    std::optional<bool> teklifOlusturabilsin;
    std::optional<bool> teklifleriGorsun;
    std::optional<bool> teklifMusterileriGorsun;
    std::optional<bool> stoklariGorsun;
    std::optional<bool> lisansTakibiGorsun;

    // Each member an optional boolean; a member of another kind fails the read.
    [[nodiscard]] static std::optional<EntYetki> fromJson(const JsonNesne& belge);
    [[nodiscard]] static std::optional<EntYetki> fromJson(const JsonEl& belge);
    // The twelve members in this order, nothing as null.
    [[nodiscard]] JsonNesne toJson() const;

    bool operator==(const EntYetki&) const = default;
};
