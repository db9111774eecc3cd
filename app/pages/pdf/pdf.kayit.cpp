#include "library/gezinme/sayfa.baglantilari.h"
#include "library/belgeler/yazdirma.islemleri.h"
#include "library/servisler/teklif/servis.teklif.h"
#include "pages/pdf/belge.onizleme.h"

// The document preview for the other areas, and the quote printing behind the quote service.
void pdfSayfalariniKaydet()
{
    SayfaBaglantilari::belgeOnizle = &BelgeOnizleme::ac;
    TeklifServis::yazdirici() = [](EntTeklif teklif, QList<EntTeklifDetay> detaylar, EntCari cari, bool paylas,
                                   bool onizleme, bool pdfKaydet) -> QCoro::Task<void> {
        co_await YazdirmaIslemleri().yazdir(std::move(teklif), std::move(detaylar), std::move(cari), paylas, onizleme,
                                            pdfKaydet);
    };
}
