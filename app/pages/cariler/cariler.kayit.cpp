#include "library/classes/sayfa.baglantilari.h"
#include "library/classes/sayfa.kayitlari.h"
#include "pages/cariler/cari.ekstre.h"
#include "pages/cariler/cari.mahsup.h"
#include "pages/cariler/cariler.h"

// The pages of this area by menu page id; ids without a page here show their title only.
void carilerSayfalariniKaydet()
{
    SayfaKayitlari::kaydet(1, [] { return new Cariler(1); });
    SayfaKayitlari::kaydet(101, [] { return new CariEkstre(std::nullopt, false); });
    SayfaKayitlari::kaydet(105, [] { return new CariMahsup(std::nullopt, false); });
    SayfaBaglantilari::cariSec = [] { return Cariler::sec(); };
    SayfaBaglantilari::cariEkstre = [](std::optional<EntCari> cari) -> QWidget* { return new CariEkstre(std::move(cari), true); };
}
