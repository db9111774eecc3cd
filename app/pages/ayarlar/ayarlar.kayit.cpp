/*
 * Tells the page registry how to build the company settings, open sessions and error log pages,
 * and sets the two links that open the password dialog and build the sessions page.
 */
#include "library/classes/sayfa.baglantilari.h"
#include "library/classes/sayfa.kayitlari.h"
#include "pages/ayarlar/aktif.oturumlar.h"
#include "pages/ayarlar/ayarlar.h"
#include "pages/ayarlar/hata.kayitlari.h"
#include "pages/ayarlar/sifre.degistir.dialog.h"

void ayarlarSayfalariniKaydet()
{
    // The lambdas capture nothing, so they can outlive this call.
    SayfaKayitlari::kaydet(SayfaId::GenelFirma, [] { return new Ayarlar; });
    SayfaKayitlari::kaydet(SayfaId::AktifOturumlar, [] { return aktifOturumlarOlustur(); });
    SayfaKayitlari::kaydet(SayfaId::HataKayitlari, [] { return new HataKayitlari; });
    SayfaBaglantilari::sifreDegistir = [](QWidget* baglam) { SifreDegistirDialog::ac(baglam); };
    SayfaBaglantilari::aktifOturumlar = [] { return aktifOturumlarOlustur(); };
}
