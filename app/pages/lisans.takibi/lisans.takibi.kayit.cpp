#include "library/gezinme/sayfa.kayitlari.h"
#include "pages/lisans.takibi/lisans.takibi.h"

// The pages of this area register their factories here.
void lisansTakibiSayfalariniKaydet()
{
    SayfaKayitlari::kaydet(SayfaId::LisansTakibi, [] { return new LisansTakibi; });
}
