#include "library/servisler/musteri/servis.musteri.h"

#include "library/classes/httpislemler.h"

QCoro::Task<QList<EntMusteri>> MusteriServis::veriListesi()
{
    FormAlanlari form{{"aranan", QStringLiteral("")}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Musteri/MusteriListesi", form, IstekSecenekleri::ortulu());
    if (!s.basarili()) co_return {};
    co_return listeOku<EntMusteri>(s.veri()).value_or(QList<EntMusteri>());
}

QCoro::Task<bool> MusteriServis::ekleGuncelle(EntMusteri musteri)
{
    FormAlanlari form{{"data", QString::fromUtf8(musteri.toJson().yaz())}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Musteri/MusteriEkleGuncelle", form, IstekSecenekleri::ortulu());
    co_return s.basarili();
}
