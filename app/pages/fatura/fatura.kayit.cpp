#include "library/gezinme/sayfa.baglantilari.h"
#include "library/gezinme/sayfa.kayitlari.h"
#include "library/istek/yetkiler.h"
#include "pages/fatura/fatura.listesi.h"
#include "pages/fatura/fatura.olustur.h"
#include "pages/fatura/gelen.fatura.listesi.h"

// The pages of this area by menu page id, and the invoice editor for the other areas.
void faturaSayfalariniKaydet()
{
    SayfaKayitlari::kaydet(SayfaId::SatisFaturasi, [] { return new FaturaOlustur(SayfaBaglantilari::FaturaAcilisi{}); });
    SayfaKayitlari::kaydet(SayfaId::AlisFaturasi, [] { return new FaturaListesi(true); });
    SayfaKayitlari::kaydet(SayfaId::FaturaListesi, [] { return new FaturaListesi(false); });
    SayfaKayitlari::kaydet(SayfaId::GelenEFatura, [] { return new GelenFaturaListesi; });
    // Opened by another area's card or statement, which hosts it (pushed with the app bar). An
    // existing invoice needs the read right (the editor itself leaves out the writes), a new one
    // the write right; otherwise there is no page, and callers open nothing.
    SayfaBaglantilari::faturaOlustur = [](SayfaBaglantilari::FaturaAcilisi acilis) -> SayfaTabani* {
        if (!(acilis.faturaId > 0 ? Yetkiler::gorur(u"fatura") : Yetkiler::yazar(u"fatura"))) return nullptr;
        return new FaturaOlustur(std::move(acilis));
    };
}
