#include "library/gezinme/sayfa.kayitlari.h"
#include "pages/aktarim/excel.aktarim.sayfa.h"

// The pages of this area by menu page id; ids without a page here show their title only.
void aktarimSayfalariniKaydet()
{
    SayfaKayitlari::kaydet(SayfaId::ExceldenStokAktar, [] { return new ExcelAktarim(true); });
    SayfaKayitlari::kaydet(SayfaId::ExceldenCariAktar, [] { return new ExcelAktarim(false); });
}
