#include "library/gezinme/sayfa.baglantilari.h"
#include "library/gezinme/sayfa.kayitlari.h"
#include "pages/cariler/cari.ekstre.h"
#include "pages/cariler/cari.mahsup.h"
#include "pages/cariler/cariler.h"

// The pages of this area by menu page id; ids without a page here show their title only.
void carilerSayfalariniKaydet()
{
    SayfaKayitlari::kaydet(SayfaId::CariListesi, [] { return new Cariler(Cariler::Mod::Yonetim); });
    SayfaKayitlari::kaydet(SayfaId::CariEkstre, [] { return new CariEkstre(std::nullopt, false); });
    SayfaKayitlari::kaydet(SayfaId::CariMahsup, [] { return new CariMahsup(std::nullopt, false); });
    SayfaBaglantilari::cariSec = [] { return Cariler::sec(); };
    SayfaBaglantilari::cariEkstre = [](std::optional<EntCari> cari) -> SayfaTabani* { return new CariEkstre(std::move(cari), true); };
}
