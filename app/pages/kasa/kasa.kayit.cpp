#include "library/classes/sayfa.baglantilari.h"
#include "library/classes/sayfa.kayitlari.h"
#include "pages/kasa/kasa.sayfalar.h"

namespace {

// The collection or payment of an account card or statement: a dialog page that closes after a save.
QCoro::Task<void> tahsilatOdemeDialog(bool tahsilat, EntCari cari)
{
    co_await Kit::dialogAcDegeri(new TahsilatOdeme(tahsilat, std::move(cari)), {});
}

}  // namespace

void kasaSayfalariniKaydet()
{
    SayfaKayitlari::kaydet(123, [] { return new KasaDurumu; });
    SayfaKayitlari::kaydet(120, [] { return new KasaHareketleri(0); });
    SayfaKayitlari::kaydet(121, [] { return new TahsilatOdeme(true, std::nullopt); });
    SayfaKayitlari::kaydet(122, [] { return new TahsilatOdeme(false, std::nullopt); });
    SayfaKayitlari::kaydet(124, [] { return new KasaVirmanlari; });
    SayfaKayitlari::kaydet(125, [] { return new KasaTanimlari; });
    SayfaBaglantilari::tahsilatOdeme = tahsilatOdemeDialog;
}
