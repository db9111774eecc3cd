#include "library/gezinme/sayfa.kayitlari.h"
#include "pages/servis.kayitlari/servis.kayitlari.h"

// The pages of this area register their factories here.
void servisKayitlariSayfalariniKaydet()
{
    SayfaKayitlari::kaydet(SayfaId::ServisKayitlari, [] { return new ServisKayitlari(ServisKurallari::KayitModu::Acik); });
    SayfaKayitlari::kaydet(SayfaId::TamamlanmisServisler, [] { return new ServisKayitlari(ServisKurallari::KayitModu::Teslim); });
}
