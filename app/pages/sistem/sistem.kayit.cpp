/*
 * Registers the factory that builds a new FirmaYonetimi for its page id.
 */
#include "library/gezinme/sayfa.kayitlari.h"
#include "pages/sistem/firma.yonetimi.h"

void sistemSayfalariniKaydet()
{
    SayfaKayitlari::kaydet(SayfaId::FirmaYonetimi, [] { return new FirmaYonetimi; });
}
