#pragma once

#include "library/kit/kayit.modeli.h"
#include "library/models/ent.teklif.h"

// One line of the quote editor as its list shows it: its position, whether the quote is in
// dollars, and the line itself.
struct TeklifSatiri {
    int sira = 0;
    bool dolar = false;
    EntTeklifDetay d;
};

// The lines by position (a new line has no id of its own yet).
using TeklifKalemModeli = KayitModeli<TeklifSatiri>;

namespace TeklifKalem {

// A line as a card: the drag handle, "N. name", quantity × price and unit, the line total, and
// for a writer the "Düzenle" and "Sil" buttons (the last two of the right elements).
[[nodiscard]] KartGorunumu kart(const TeklifSatiri& s, bool duzenlenebilir);

}  // namespace TeklifKalem
