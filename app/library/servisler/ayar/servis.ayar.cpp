/*
 * Reads the company's settings from the server and saves them there, keeping a copy in
 * LocalStorage. Both saves send one JSON object as a single form field and touch the local copy
 * only after the request succeeds. Local writes skip the keys yerelAnahtar lists, so server values
 * never replace the app's own.
 */
#include "library/servisler/ayar/servis.ayar.h"

#include "library/istek/httpislemler.h"
#include "library/json/json.h"
#include "library/depo/localstorage.h"

namespace {

// Adds and overwrites only: a key absent from the map keeps its earlier local value.
void yereleYaz(const AyarServis::Ayarlar& ayarlar)
{
    for (auto it = ayarlar.cbegin(); it != ayarlar.cend(); ++it) {
        if (AyarServis::yerelAnahtar(it.key())) continue;
        LocalStorage::instance().setString(it.key(), it.value());
    }
}

}  // namespace

QCoro::Task<AyarServis::Ayarlar> AyarServis::sunucudanGetir()
{
    // A failed read becomes an empty map, so senkronize then writes nothing.
    co_return (co_await sunucudanOku()).value_or(Ayarlar());
}

QCoro::Task<std::optional<AyarServis::Ayarlar>> AyarServis::sunucudanOku()
{
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd(QStringLiteral("/Ayar/AyarlariGetir"));
    if (!s.basarili()) co_return std::nullopt;
    Ayarlar sonuc;
    // Success without data means no settings, an empty map; data that is not an array counts as a
    // failed read.
    if (!s.veriVar() || s.sonuc->isNull()) co_return sonuc;
    if (!s.sonuc->isArray()) co_return std::nullopt;
    for (const JsonEl e : s.sonuc->elemanlar()) {
        if (!e.isObject()) continue;
        const JsonEl a = e["anahtar"];
        const QString anahtar = a.isNull() ? QString() : a.metinBicimi();
        if (anahtar.isEmpty()) continue;
        const JsonEl d = e["deger"];
        // A null value is kept as empty text, so it still overwrites an older local one.
        sonuc.insert(anahtar, d.isNull() ? QString() : d.metinBicimi());
    }
    co_return sonuc;
}

QCoro::Task<void> AyarServis::senkronize()
{
    const Ayarlar ayarlar = co_await sunucudanGetir();
    yereleYaz(ayarlar);
}

QCoro::Task<bool> AyarServis::kaydet(Ayarlar ayarlar, bool showLoading)
{
    JsonNesne n;
    for (auto it = ayarlar.cbegin(); it != ayarlar.cend(); ++it) n.insert(it.key(), it.value());
    FormAlanlari form;
    form.ekle(QStringLiteral("ayarlar"), QString::fromUtf8(n.yaz()));
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd(QStringLiteral("/Ayar/AyarlariKaydet"), form, IstekSecenekleri::ortulu(showLoading));
    if (!s.basarili()) co_return false;
    yereleYaz(ayarlar);
    co_return true;
}

// Ayarlar, a QMap, iterates sorted by key; this list keeps the caller's order.
QCoro::Task<bool> AyarServis::siraliKaydet(Sirali ayarlar, bool showLoading)
{
    JsonNesne n;
    for (const auto& [anahtar, deger] : ayarlar) n.insert(anahtar, deger);
    FormAlanlari form;
    form.ekle(QStringLiteral("ayarlar"), QString::fromUtf8(n.yaz()));
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd(QStringLiteral("/Ayar/AyarlariKaydet"), form, IstekSecenekleri::ortulu(showLoading));
    if (!s.basarili()) co_return false;
    for (const auto& [anahtar, deger] : ayarlar) {
        if (!yerelAnahtar(anahtar)) LocalStorage::instance().setString(anahtar, deger);
    }
    co_return true;
}
