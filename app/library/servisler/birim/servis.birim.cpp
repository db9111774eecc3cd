/*
 * Lists, saves and removes units of measure, each with one form request whose reply becomes a
 * typed result. Nothing is cached here, so callers see a change by calling listele again.
 */
#include "library/servisler/birim/servis.birim.h"

#include "library/istek/httpislemler.h"
#include "library/servisler/liste.yaniti.h"
#include "library/servisler/kasa/servis.yanit.h"

QCoro::Task<ListeYaniti<EntBirim>> BirimServis::listele()
{
    const FormAlanlari bos;
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Birim/Listele", bos);
    co_return listeYaniti<EntBirim>(s);
}

// Taken by value, so the coroutine owns its unit while the request is pending.
QCoro::Task<std::pair<bool, QString>> BirimServis::ekleGuncelle(EntBirim birim)
{
    FormAlanlari form{{"data", QString::fromUtf8(birim.toJson().yaz())}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Birim/EkleGuncelle", form, IstekSecenekleri::ortulu());
    co_return okVeMesaj(s);
}

QCoro::Task<std::pair<bool, QString>> BirimServis::sil(qint64 id)
{
    FormAlanlari form{{"id", QString::number(id)}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Birim/Sil", form, IstekSecenekleri::ortulu());
    co_return okVeMesaj(s);
}
