/*
 * Ties five page ids to the factories that make their pages. Each factory returns a new page
 * without a parent, so whoever calls it takes over its ownership.
 */
#include "library/gezinme/sayfa.kayitlari.h"
#include "pages/raporlar/cari.rapor.h"
#include "pages/raporlar/fatura.rapor.h"
#include "pages/raporlar/gunluk.rapor.h"
#include "pages/raporlar/raporlar.ozet.h"
#include "pages/raporlar/stok.rapor.h"

// The pages of this area register their factories here.
void raporlarSayfalariniKaydet()
{
    SayfaKayitlari::kaydet(SayfaId::SatisAlisOzeti, [] { return new Raporlar; });
    SayfaKayitlari::kaydet(SayfaId::GunlukRapor, [] { return new GunlukRapor; });
    SayfaKayitlari::kaydet(SayfaId::CariRaporu, [] { return new CariRapor; });
    SayfaKayitlari::kaydet(SayfaId::StokRaporu, [] { return new StokRapor; });
    SayfaKayitlari::kaydet(SayfaId::FaturaRaporu, [] { return new FaturaRapor; });
}
