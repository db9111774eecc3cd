/*
 * Wraps the server's user calls: list, read one, save and change password. Each method builds a
 * form, awaits HttpIslemler and turns the envelope into its own result, keeping no state between
 * calls. Failure shows differently in each: a failed list, a user without an id, false, or no
 * token.
 */
#include "library/servisler/kullanici/servis.kullanici.h"

#include "library/istek/httpislemler.h"
#include "library/servisler/liste.yaniti.h"

QCoro::Task<ListeYaniti<EntKullanici>> KullaniciServis::kullaniciListesi()
{
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Kullanici/KullaniciListesi", std::nullopt, IstekSecenekleri::ortulu());
    co_return listeYaniti<EntKullanici>(s);
}

QCoro::Task<EntKullanici> KullaniciServis::kullaniciGetirID(qint64 id)
{
    FormAlanlari form{{"id", QString::number(id)}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Kullanici/KullaniciGetirID", form, IstekSecenekleri::ortulu());
    EntKullanici bos;
    // Cleared explicitly, so the user returned for a missing or unreadable payload has no id,
    // whatever the type's default is.
    bos.id.reset();
    if (!s.veri().isObject()) co_return bos;
    co_return EntKullanici::fromJson(s.veri()).value_or(bos);
}

QCoro::Task<bool> KullaniciServis::kullaniciEkleGuncelle(EntKullanici kullanici)
{
    FormAlanlari form{{"data", QString::fromUtf8(kullanici.toJson().yaz())}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Kullanici/KullaniciEkleGuncelle", form, IstekSecenekleri::ortulu());
    co_return s.basarili();
}

QCoro::Task<std::optional<QString>> KullaniciServis::sifreDegistir(QString eskiSifre, QString yeniSifre)
{
    FormAlanlari form{{"eskiSifre", eskiSifre}, {"yeniSifre", yeniSifre}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Kullanici/SifreDegistir", form);
    if (!s.basarili() || !s.veri().isObject()) co_return std::nullopt;
    const auto yenileme = s.veri().bul("yenileme");
    // A successful answer without a token gives none too, so none alone does not prove that the
    // password stayed the same.
    if (!yenileme || yenileme->isNull()) co_return std::nullopt;
    co_return yenileme->metinBicimi();
}
