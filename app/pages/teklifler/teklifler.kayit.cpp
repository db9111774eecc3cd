#include "library/belgeler/excel.islemleri.h"
#include "library/gezinme/sayfa.kayitlari.h"
#include "library/servisler/teklif/servis.teklif.h"
#include "pages/teklifler/teklif.raporu.h"
#include "pages/teklifler/teklifler.h"

// The pages of this area by menu page id, and the quote service's spreadsheet step.
void tekliflerSayfalariniKaydet()
{
    SayfaKayitlari::kaydet(SayfaId::TeklifListesi, [] { return new Teklifler; });
    SayfaKayitlari::kaydet(SayfaId::TeklifRaporu, [] { return new TeklifRaporu; });
    TeklifServis::excelAktarici() = [](EntTeklif teklif, QList<EntTeklifDetay> detaylar, EntCari cari) -> QCoro::Task<void> {
        co_await ExcelIslemleri::teklifiAktar(std::move(teklif), std::move(detaylar), std::move(cari));
    };
}
