#include "library/gezinme/sayfa.kayitlari.h"
#include "pages/efatura/efatura.ayarlar.h"

// The pages of this area by menu page id.
void efaturaSayfalariniKaydet()
{
    SayfaKayitlari::kaydet(SayfaId::EFaturaAyarlari, [] { return new EFaturaAyarlar; });
}
