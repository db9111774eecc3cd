#include "library/gezinme/sayfa.kayitlari.h"
#include "pages/durumlar/durumlar.h"

// The pages of this area register their factories here.
void durumlarSayfalariniKaydet()
{
    SayfaKayitlari::kaydet(SayfaId::ServisDurumlari, [] { return new Durumlar; });
}
