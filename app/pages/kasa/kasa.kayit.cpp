/*
 * Ties the cash pages to their page ids with factories, so a page is built when its factory runs
 * and not at registration. It also hands the collection and payment opener to the shared link
 * table, which lets other code call it without including this page.
 */
#include "library/gezinme/sayfa.baglantilari.h"
#include "library/gezinme/sayfa.kayitlari.h"
#include "pages/kasa/kasa.durumu.h"
#include "pages/kasa/kasa.hareketleri.h"
#include "pages/kasa/kasa.tanimlari.h"
#include "pages/kasa/kasa.virmanlari.h"
#include "pages/kasa/tahsilat.odeme.h"

void kasaSayfalariniKaydet()
{
    SayfaKayitlari::kaydet(SayfaId::KasaDurumu, [] { return new KasaDurumu; });
    // Register 0 opens the movements of all registers.
    SayfaKayitlari::kaydet(SayfaId::KasaHareketleri, [] { return new KasaHareketleri(0); });
    SayfaKayitlari::kaydet(SayfaId::Tahsilat, [] { return new TahsilatOdeme(true, std::nullopt); });
    SayfaKayitlari::kaydet(SayfaId::Odeme, [] { return new TahsilatOdeme(false, std::nullopt); });
    SayfaKayitlari::kaydet(SayfaId::KasalarArasiAktarim, [] { return new KasaVirmanlari; });
    SayfaKayitlari::kaydet(SayfaId::KasaTanimlari, [] { return new KasaTanimlari; });
    SayfaBaglantilari::tahsilatOdeme = TahsilatOdeme::ac;
}
