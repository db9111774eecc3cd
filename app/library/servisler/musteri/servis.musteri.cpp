/*
 * Lists and saves customers through HttpIslemler, handing list answers to listeYaniti() so that a
 * failed call stays distinct from an empty list.
 */
#include "library/servisler/musteri/servis.musteri.h"

#include "library/istek/httpislemler.h"
#include "library/servisler/liste.yaniti.h"

QCoro::Task<ListeYaniti<EntMusteri>> MusteriServis::veriListesi()
{
    FormAlanlari form{{"aranan", QStringLiteral("")}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Musteri/MusteriListesi", form, IstekSecenekleri::ortulu());
    co_return listeYaniti<EntMusteri>(s);
}

// The whole customer travels as JSON text in the one field "data". Only the envelope's success is
// reported; a payload, such as an id given to a new customer, is not passed on.
QCoro::Task<bool> MusteriServis::ekleGuncelle(EntMusteri musteri)
{
    FormAlanlari form{{"data", QString::fromUtf8(musteri.toJson().yaz())}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Musteri/MusteriEkleGuncelle", form, IstekSecenekleri::ortulu());
    co_return s.basarili();
}
