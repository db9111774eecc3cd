/*
 * Registers the users page for its menu entry and sets the hook through which a user can be
 * picked.
 */
#include "library/gezinme/sayfa.baglantilari.h"
#include "library/gezinme/sayfa.kayitlari.h"
#include "pages/kullanicilar/kullanicilar.h"

void kullanicilarSayfalariniKaydet()
{
    SayfaKayitlari::kaydet(SayfaId::Kullanicilar, [] { return kullanicilarOlustur(Kullanicilar::Mod::Menu); });
    SayfaBaglantilari::kullaniciSec = [] { return Kullanicilar::sec(); };
}
