/*
 * Fetches the dollar rate and falls back to the last one written to the local store. usd() does
 * the request and is the one place that writes the store; usdKur() drops its date, and kayitKuru()
 * goes through usdKur() only when the form has no usable rate.
 */
#include "library/servisler/kur/servis.kur.h"

#include "library/istek/httpislemler.h"
#include "library/depo/localstorage.h"

#include <cmath>

QCoro::Task<UsdKur> KurServis::usd(bool tazele)
{
    FormAlanlari form{{"tazele", tazele ? "true" : "false"}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Kur/Usd", form);
    const JsonEl veri = s.veri();
    if (s.basarili() && veri.isObject() && okMu(veri)) {
        const std::optional<double> kur = veri["kur"].toDouble();
        if (kur && std::isfinite(*kur) && *kur > 0) {
            // Stored only after the finite and above-zero tests, so a bad answer cannot replace
            // the last good rate.
            LocalStorage::instance().setString(Anahtar::sonUsdKur, sayiMetni(*kur));
            UsdKur sonuc;
            sonuc.kur = kur;
            // A fresh rate may come without a date; callers that test the date then treat it like
            // a stored one.
            if (const auto tarih = veri.bul("tarih"); tarih && !tarih->isNull()) sonuc.tarih = tarih->metinBicimi();
            co_return sonuc;
        }
    }
    co_return UsdKur{onbellek(), std::nullopt};
}

QCoro::Task<std::optional<double>> KurServis::usdKur()
{
    const UsdKur k = co_await usd(false);
    co_return k.kur;
}

QCoro::Task<std::optional<double>> KurServis::kayitKuru(std::optional<double> formdaki)
{
    // A form rate of 34.5 is returned without a request; an empty, 0, negative or NaN one leads to
    // asking for the rate.
    if (formdaki && std::isfinite(*formdaki) && *formdaki > 0) co_return formdaki;
    const std::optional<double> kur = co_await usdKur();
    // Tested again because onbellek() refuses only what is not finite: a stored "0" would get
    // through it and stops here.
    if (kur && *kur > 0) co_return kur;
    co_return std::nullopt;
}

std::optional<double> KurServis::onbellek()
{
    const std::optional<QString> metin = LocalStorage::instance().getString(Anahtar::sonUsdKur);
    if (!metin) return std::nullopt;
    bool ok = false;
    const double kur = metin->toDouble(&ok);
    // "nan" and "inf" parse as numbers but are no rate.
    if (!ok || !std::isfinite(kur)) return std::nullopt;
    return kur;
}
