// libFuzzer target for the JSON kit: whatever the bytes, parsing, reading and writing must not
// crash, and what the kit writes must read back to the same value.
#include "library/json/json.h"

#include <cstdint>
#include <cstdlib>

namespace {

void kontrol(bool kosul) {
    if (!kosul) std::abort();
}

// A reader that tries every kind on every key, and recurses into nested lists.
struct Hepsi {
    static std::optional<Hepsi> fromJson(const JsonEl& el) {
        JsonOkuyucu r(el);
        for (const auto& u : el.uyeler()) {
            const std::string_view k = u.anahtar;
            JsonOkuyucu t(el);  // the strict kinds fail independently
            t.tamsayi(k);
            t.tamsayiKirp(k, 0);
            t.sayi(k);
            t.metin(k);
            t.bayrak(k);
            t.tarihKati(k);
            t.liste<Hepsi>(k);
            r.metinBicimi(k);
            r.metin(k, QString());
            r.bayrakTrueIse(k);
            r.bayrakFalseDegilse(k);
            r.doviz(k);
            if (const auto tarih = r.tarihEsnek(k)) kontrol(Tarih::parse(tarih->yaz()) == tarih);
            (void)t.hata();
        }
        kontrol(r.ok());
        return Hepsi{};
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(veri), static_cast<qsizetype>(boy));
    const std::optional<JsonEl> kok = JsonBelge::parse(bytes);
    if (!kok) {
        kontrol(!JsonDeger::parse(bytes));
        if (boy < 64) (void)Tarih::parse(std::string_view(reinterpret_cast<const char*>(veri), boy));
        return 0;
    }
    const JsonDeger deger = kok->toDeger();
    const QByteArray yazilan = deger.yaz();
    // The view writes duplicate keys as they came; the owned value keeps the last of them.
    const std::optional<JsonDeger> gorunum = JsonDeger::parse(kok->yaz());
    kontrol(gorunum.has_value() && gorunum->yaz() == yazilan);
    const std::optional<JsonDeger> geri = JsonDeger::parse(yazilan);
    kontrol(geri.has_value() && geri->yaz() == yazilan);
    (void)listeOku<Hepsi>(*kok);
    (void)haritaOku(*kok, "id", "tutar");
    (void)okMu(*kok);
    if (kok->isObject()) (void)Hepsi::fromJson(*kok);
    if (const auto s = kok->metinGorunumu()) {
        if (const auto t = Tarih::parse(*s)) kontrol(Tarih::parse(t->yaz()) == t);
    }
    if (const auto d = kok->toDouble()) {
        kontrol(sayiMetni(*d).toDouble() == *d || !std::isfinite(*d));
        (void)yuvarla2(*d);
    }
    return 0;
}
