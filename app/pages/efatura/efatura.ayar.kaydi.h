#pragma once

#include "library/models/ent.efatura.h"

// The settings record as it is saved: every typed text trimmed, the values the client fixes set
// (id 0, country, profiles, the IBAN's currency), the postal code left out. The password never
// goes in here; it travels beside the record as typed.
[[nodiscard]] EntEFaturaAyar efaturaAyarKaydi(EntEFaturaAyar formdan);
