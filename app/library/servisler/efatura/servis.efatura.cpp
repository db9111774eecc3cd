/*
 * Reads, saves and tests the e-invoice settings, with one form post for each. ayarOku does the
 * reading and keeps a failure apart from empty settings; ayarGetir wraps it and folds the failure
 * into an empty record. Reading and testing go through the efyanit helpers, which accept only a
 * successful answer with an object as payload.
 */
#include "library/servisler/efatura/servis.efatura.h"

#include "library/istek/httpislemler.h"
#include "library/servisler/efatura/servis.efatura.yanit.h"

QCoro::Task<std::pair<EntEFaturaAyar, bool>> EFaturaServis::ayarGetir()
{
    using Sonuc = std::pair<EntEFaturaAyar, bool>;
    std::optional<Sonuc> s = co_await ayarOku();
    co_return s ? std::move(*s) : Sonuc{EntEFaturaAyar(), false};
}

QCoro::Task<std::optional<std::pair<EntEFaturaAyar, bool>>> EFaturaServis::ayarOku()
{
    using Sonuc = std::pair<EntEFaturaAyar, bool>;
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd(QStringLiteral("/EFatura/AyarGetir"), FormAlanlari(), IstekSecenekleri::ortulu());
    const std::optional<JsonEl> veri = efyanit::nesne(s);
    if (!veri) co_return std::nullopt;

    // Absent settings read as an empty object; unreadable ones count as no account at all.
    EntEFaturaAyar ayar = EntEFaturaAyar::bos();
    const JsonEl ayarEl = (*veri)["ayar"];
    if (!ayarEl.isNull()) {
        std::optional<EntEFaturaAyar> okunan = EntEFaturaAyar::fromJson(ayarEl);
        // A record that is present but unreadable fails the whole read, so it cannot pass for
        // empty settings.
        if (!okunan) co_return std::nullopt;
        ayar = std::move(*okunan);
    }
    // toBool gives an optional, so anything but a readable true counts as no stored password.
    co_return Sonuc{std::move(ayar), (*veri)["sifreVar"].toBool() == std::optional<bool>(true)};
}

QCoro::Task<bool> EFaturaServis::ayarKaydet(EntEFaturaAyar ayar, QString sifre)
{
    FormAlanlari form;
    form.ekle(QStringLiteral("data"), QString::fromUtf8(ayar.toJson().yaz())).ekle(QStringLiteral("sifre"), sifre);
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd(QStringLiteral("/EFatura/AyarKaydet"), form, IstekSecenekleri::ortulu());
    co_return s.basarili();
}

QCoro::Task<std::pair<bool, QString>> EFaturaServis::testBaglanti()
{
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd(QStringLiteral("/EFatura/TestBaglanti"), FormAlanlari());
    const std::optional<JsonEl> n = efyanit::nesne(s);
    if (!n) co_return std::pair<bool, QString>{false, efyanit::hataMesaji(s, QStringLiteral("Bağlantı testi başarısız."))};
    // An answer that arrived can still report a failed test, so the flag comes from okMu and the
    // server's text goes along either way.
    co_return std::pair<bool, QString>{okMu(*n), efyanit::metin(*n, "mesaj")};
}
