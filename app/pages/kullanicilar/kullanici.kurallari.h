#pragma once

#include "library/models/ent.kullanici.h"

#include <QString>

#include <optional>

// The rules of the user list and the user editor, apart from their widgets.
namespace KullaniciKurallari {

// A user not saved yet: no id, or an id of 0 or less.
[[nodiscard]] inline bool yeni(const EntKullanici& k) { return !k.id || *k.id <= 0; }

// The editor's checks before sending, first failure wins; none when the user may be sent.
// The user name is trimmed for the check only; the password is counted as typed.
[[nodiscard]] std::optional<QString> kaydetHatasi(const EntKullanici& k);
// The green text after a save.
[[nodiscard]] QString kayitMesaji(const EntKullanici& k);
// The password box's label.
[[nodiscard]] QString sifreEtiketi(const EntKullanici& k);
// The list card's subtitle: "@name  ·  dd.MM.yyyy".
[[nodiscard]] QString altYazi(const EntKullanici& k);
// The editor's title, fixed at opening.
[[nodiscard]] QString editorBasligi(const std::optional<EntKullanici>& k);

// Who sees the list's add button: full rights, and not the demonstration user.
[[nodiscard]] bool ekleyebilir();
// Who is offered the editor's save: full rights or write rights on the settings module.
[[nodiscard]] bool kaydedebilir();

// The question before all of a user's sessions are closed, and the answer's text.
[[nodiscard]] QString oturumKapatSorusu(const EntKullanici& k);
[[nodiscard]] QString oturumKapatMesaji(qint64 adet);

}  // namespace KullaniciKurallari
