#include "library/servisler/servis/servis.kayit.h"

#include "library/classes/httpislemler.h"
#include "library/classes/static.h"

QCoro::Task<QList<EntVwServisKayit>> KayitServis::veriListesi(QString aranan)
{
    FormAlanlari form{{"aranan", aranan}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Servis/ServisKayitlari", form, IstekSecenekleri::ortulu());
    if (!s.basarili()) co_return {};
    co_return listeOku<EntVwServisKayit>(s.veri()).value_or(QList<EntVwServisKayit>());
}

QCoro::Task<EntServisKayit> KayitServis::servisKayitGetirID(qint64 kayitID)
{
    FormAlanlari form{{"kayitID", QString::number(kayitID)}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Servis/ServisKayitGetirID", form, IstekSecenekleri::ortulu());
    if (!s.veri().isObject()) co_return EntServisKayit::bos();
    co_return EntServisKayit::fromJson(s.veri()).value_or(EntServisKayit::bos());
}

QCoro::Task<QList<EntServisDetay>> KayitServis::detaylarGetirKayitID(qint64 kayitID)
{
    FormAlanlari form{{"kayitID", QString::number(kayitID)}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Servis/ServisDetaylari", form, IstekSecenekleri::ortulu());
    if (!s.basarili()) co_return {};
    co_return listeOku<EntServisDetay>(s.veri()).value_or(QList<EntServisDetay>());
}

QCoro::Task<bool> KayitServis::ekleGuncelle(EntServisKayit& kayit)
{
    kayit.detayEkleyenKullaniciId = Static::getKullanici().id.value_or(0);
    FormAlanlari form{{"data", QString::fromUtf8(kayit.toJson().yaz())}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Servis/ServisKaydiEkleGuncelle", form, IstekSecenekleri::ortulu());
    co_return s.basarili();
}
