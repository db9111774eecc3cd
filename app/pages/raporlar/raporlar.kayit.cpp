#include "library/classes/sayfa.kayitlari.h"
#include "pages/raporlar/cari.rapor.h"
#include "pages/raporlar/fatura.rapor.h"
#include "pages/raporlar/gunluk.rapor.h"
#include "pages/raporlar/raporlar.ozet.h"
#include "pages/raporlar/stok.rapor.h"

// The pages of this area register their factories here.
void raporlarSayfalariniKaydet()
{
    SayfaKayitlari::kaydet(140, [] { return new Raporlar; });
    SayfaKayitlari::kaydet(141, [] { return new GunlukRapor; });
    SayfaKayitlari::kaydet(143, [] { return new CariRapor; });
    SayfaKayitlari::kaydet(144, [] { return new StokRapor; });
    SayfaKayitlari::kaydet(145, [] { return new FaturaRapor; });
}
