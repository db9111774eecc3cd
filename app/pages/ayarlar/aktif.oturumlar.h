#pragma once

#include "library/kit/sayfa.tabani.h"

// The active-sessions page: the home shell shows it in its body, the user menu opens it over the
// shell with Kit::sayfaAc, which puts on the shared app bar.
SayfaTabani* aktifOturumlarOlustur();
