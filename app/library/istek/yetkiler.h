#pragma once

#include "library/json/json.h"

#include <QString>

// What the signed-in user may see and change, read from the permission document stored under
// "yetkiJson": {"tamYetki": true}, or {"rol", "moduller": {modül: 0|1|2}, "sayfalar": [ids]}.
// A document without a module map grants full rights; the server still refuses (403) what the
// user may not do.
class Yetkiler {
public:
    Yetkiler() = delete;

    // Level 0 (none), 1 (read) or 2 (write) of a module in the given document.
    [[nodiscard]] static int seviyeOf(const JsonNesne& belge, QStringView modul);
    [[nodiscard]] static bool tamMi(const JsonNesne& belge);

    // The same for the stored document.
    [[nodiscard]] static JsonNesne belge();
    [[nodiscard]] static int seviye(QStringView modul);
    [[nodiscard]] static bool gorur(QStringView modul) { return seviye(modul) >= 1; }
    [[nodiscard]] static bool yazar(QStringView modul) { return seviye(modul) >= 2; }
    [[nodiscard]] static bool tam();
    // The stored flag "sistemYoneticisi" equals "1".
    [[nodiscard]] static bool sistemYoneticisi();
    // The user may open the menu page `id` of module `modul`.
    [[nodiscard]] static bool sayfa(int id, QStringView modul);
    // Pages that need write level on their module.
    [[nodiscard]] static bool yazmaSayfasi(int id);
};
