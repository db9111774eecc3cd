// libFuzzer target for the record readers: the first byte picks the reader ('0' the first of the
// table below, then on in ASCII order, the byte after the last the owned-object permission
// reader), the rest is its JSON.
// Whatever the bytes, reading never crashes; a record the client writes reads back, and writing
// it again gives the same bytes; a list reads as rows or as a failure, never as fewer rows.
#include "library/models/ent.birim.h"
#include "library/models/ent.cari.h"
#include "library/models/ent.dashboard.h"
#include "library/models/ent.durum.h"
#include "library/models/ent.efatura.h"
#include "library/models/ent.fatura.h"
#include "library/models/ent.fiyat.listesi.h"
#include "library/models/ent.kasa.h"
#include "library/models/ent.kullanici.h"
#include "library/models/ent.musteri.h"
#include "library/models/ent.rapor.detay.h"
#include "library/models/ent.rapor.h"
#include "library/models/ent.servis.h"
#include "library/models/ent.stok.h"
#include "library/models/ent.teklif.h"
#include "library/models/ent.teklif.rapor.h"
#include "library/models/ent.yetki.h"
#include "library/servisler/liste.yaniti.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The line of a broken promise, for the report.
void kontrolEt(bool kosul, int satir)
{
    if (kosul) return;
    std::fprintf(stderr, "%s:%d: promise broken\n", __FILE__, satir);
    std::abort();
}
#define kontrol(k) kontrolEt(static_cast<bool>(k), __LINE__)

// Through a lambda: EntYetki has a second reader, of the owned object.
template<class R>
std::optional<R> oku(const JsonEl& el)
{
    return R::fromJson(el);
}

template<class R>
void dene(const JsonEl& kok)
{
    if (kok.isArray()) {
        const ListeYaniti<R> l = listeYanitiOku<R>(kok, [](const JsonEl& e) { return oku<R>(e); });
        kontrol(l.basarisiz() ? l.isEmpty() && !l.hata().isEmpty() : l.size() == kok.size());
        return;
    }
    const std::optional<R> kayit = oku<R>(kok);
    if (!kayit) return;
    if constexpr (requires(const R& r) { r.toJson(); }) {
        const QByteArray yazilan = kayit->toJson().yaz();
        const std::optional<JsonEl> geri = JsonBelge::parse(yazilan);
        kontrol(geri.has_value());
        const std::optional<R> ikinci = oku<R>(*geri);
        kontrol(ikinci.has_value() && ikinci->toJson().yaz() == yazilan);
    }
}

using Okuyucu = void (*)(const JsonEl&);

constexpr Okuyucu kOkuyucular[] = {
    dene<EntBirim>, dene<EntCari>, dene<EntCariHareket>, dene<EntSonFatura>, dene<EntAylik>,
    dene<EntGunluk>, dene<EntKasaPay>, dene<EntDashboard>, dene<EntDurum>, dene<EntGelenFatura>,
    dene<EntEFaturaAyar>, dene<EntFis>, dene<EntFisDetay>, dene<EntFiyatListesi>, dene<EntListeFiyat>,
    dene<EntKasa>, dene<EntKasaHareket>, dene<EntKullanici>, dene<EntOturum>, dene<EntMusteri>,
    dene<EntCariRapor>, dene<EntStokRapor>, dene<EntFaturaRaporSatir>, dene<EntUrunKar>, dene<EntFaturaRapor>,
    dene<EntHataKaydi>, dene<EntTopCari>, dene<EntRapor>, dene<EntServisKayit>, dene<EntServisDetay>,
    dene<EntVwServisKayit>, dene<EntStok>, dene<EntStokHareket>, dene<EntStokEkstreSatir>, dene<EntTeklif>,
    dene<EntTeklifDetay>, dene<EntTeklifLog>, dene<EntTeklifGrup>, dene<EntTeklifAylik>, dene<EntTeklifMusteri>,
    dene<EntTeklifRaporSatir>, dene<EntTeklifRapor>, dene<EntYetki>,
};
constexpr size_t kSayi = sizeof kOkuyucular / sizeof kOkuyucular[0];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy)
{
    if (boy == 0) return 0;
    const size_t secim = static_cast<uint8_t>(veri[0] - '0') % (kSayi + 1);
    const QByteArrayView json(reinterpret_cast<const char*>(veri + 1), static_cast<qsizetype>(boy - 1));
    if (secim == kSayi) {
        // The permission flags also come as an owned object (the stored document).
        if (const std::optional<JsonNesne> n = JsonNesne::parse(json)) {
            if (const std::optional<EntYetki> y = EntYetki::fromJson(*n)) {
                const std::optional<JsonNesne> geri = JsonNesne::parse(y->toJson().yaz());
                kontrol(geri.has_value() && EntYetki::fromJson(*geri) == y);
            }
        }
        return 0;
    }
    if (const std::optional<JsonEl> kok = JsonBelge::parse(json)) kOkuyucular[secim](*kok);
    return 0;
}
