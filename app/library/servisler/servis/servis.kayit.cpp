/*
 * Searches, reads and saves service records and lists their history. The two lists go through
 * listeYaniti(), so a failure stays visible to the page, while reading one record falls back to an
 * empty record. Saving stamps the signed-in user on the record before it is written as JSON.
 */
#include "library/servisler/servis/servis.kayit.h"

#include "library/istek/httpislemler.h"
#include "library/servisler/liste.yaniti.h"
#include "library/gezinme/static.h"

QCoro::Task<ListeYaniti<EntVwServisKayit>> KayitServis::veriListesi(QString aranan)
{
    FormAlanlari form{{"aranan", aranan}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Servis/ServisKayitlari", form, IstekSecenekleri::ortulu());
    co_return listeYaniti<EntVwServisKayit>(s);
}

QCoro::Task<EntServisKayit> KayitServis::servisKayitGetirID(qint64 kayitID)
{
    FormAlanlari form{{"kayitID", QString::number(kayitID)}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Servis/ServisKayitGetirID", form, IstekSecenekleri::ortulu());
    if (!s.veri().isObject()) co_return EntServisKayit::bos();
    // A payload that is an object but cannot be read ends in the same empty record as a missing
    // one, so callers must look at its fields to know whether something was found.
    co_return EntServisKayit::fromJson(s.veri()).value_or(EntServisKayit::bos());
}

QCoro::Task<ListeYaniti<EntServisDetay>> KayitServis::detaylarGetirKayitID(qint64 kayitID)
{
    FormAlanlari form{{"kayitID", QString::number(kayitID)}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Servis/ServisDetaylari", form, IstekSecenekleri::ortulu());
    co_return listeYaniti<EntServisDetay>(s);
}

QCoro::Task<bool> KayitServis::ekleGuncelle(EntServisKayit& kayit)
{
    // Set before toJson() below, otherwise the request would carry the old user id. kayit is a
    // reference and the caller's record may be gone while the request runs, so every use of it
    // must stay above the co_await.
    kayit.detayEkleyenKullaniciId = Static::getKullanici().id.value_or(0);
    FormAlanlari form{{"data", QString::fromUtf8(kayit.toJson().yaz())}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Servis/ServisKaydiEkleGuncelle", form, IstekSecenekleri::ortulu());
    co_return s.basarili();
}
