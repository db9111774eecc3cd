/*
 * Gives each menu page id a factory, so a page object is built only when its factory is called,
 * and fills the slot through which other areas open the stock picker.
 */
#include "library/gezinme/sayfa.baglantilari.h"
#include "library/gezinme/sayfa.kayitlari.h"
#include "pages/stoklar/birimler.h"
#include "pages/stoklar/fiyat.listeleri.h"
#include "pages/stoklar/stok.hareketleri.h"
#include "pages/stoklar/stok.kategoriler.h"
#include "pages/stoklar/stok.sayim.h"
#include "pages/stoklar/stoklar.h"

// The pages of this area by menu page id; ids without a page here show their title only.
void stoklarSayfalariniKaydet()
{
    SayfaKayitlari::kaydet(SayfaId::StokListesi, [] { return new Stoklar(QString(), Stoklar::Mod::Yonetim); });
    SayfaKayitlari::kaydet(SayfaId::Birimler, [] { return new Birimler(false); });
    SayfaKayitlari::kaydet(SayfaId::FiyatListeleri, [] { return new FiyatListeleri; });
    SayfaKayitlari::kaydet(SayfaId::StokHareketleri, [] { return new StokHareketleri; });
    SayfaKayitlari::kaydet(SayfaId::StokSayimi, [] { return new StokSayim; });
    SayfaKayitlari::kaydet(SayfaId::Kategoriler, [] { return new StokKategoriler; });
    // The quote page tests this slot before calling it; until it is set, the stock search there
    // does nothing.
    SayfaBaglantilari::stokSec = [](QString aranan) { return Stoklar::sec(std::move(aranan)); };
}
