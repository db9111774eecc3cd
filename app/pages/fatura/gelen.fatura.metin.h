#pragma once

#include "library/models/ent.efatura.h"

#include <QString>

// What an incoming e-invoice card and its questions say.
namespace GelenFaturaMetni {

// The sender, or "(Gönderen)" when the name is empty.
[[nodiscard]] QString gonderen(const EntGelenFatura& g);
// Number, tax number and date, as the server sent them.
[[nodiscard]] QString altSatir(const EntGelenFatura& g);
// The total with "₺" for lira, else the currency code after a blank.
[[nodiscard]] QString tutar(const EntGelenFatura& g);
[[nodiscard]] QString kabulSorusu(const EntGelenFatura& g);
[[nodiscard]] QString aktarmaSorusu(const EntGelenFatura& g);
[[nodiscard]] QString bosMetin(int gun);
// The answer already given ("Kabul edildi", "Reddedildi"), empty while it waits for one.
[[nodiscard]] QString yanit(const EntGelenFatura& g);

}  // namespace GelenFaturaMetni
