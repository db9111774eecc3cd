/*
 * Loads and saves statuses through the shared HTTP client. A load also refreshes the list kept in
 * Static; a save leaves that list alone, so a new load is needed before the change shows there.
 */
#include "library/servisler/durum/servis.durum.h"

#include "library/istek/httpislemler.h"
#include "library/gezinme/static.h"
#include "library/servisler/liste.yaniti.h"

QCoro::Task<ListeYaniti<EntDurum>> DurumServis::veriListesi()
{
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Durum/DurumListesi", std::nullopt, IstekSecenekleri::ortulu());
    ListeYaniti<EntDurum> liste = listeYaniti<EntDurum>(s);
    // Only a list the server gave replaces the shared one; a missing payload keeps the statuses known.
    if (!liste.basarisiz() && s.veri().isArray()) Static::durumListesi = liste;
    co_return liste;
}

QCoro::Task<void> DurumServis::durumlariYukle()
{
    // The service object lives in this coroutine's frame, so it outlasts the awaited call.
    DurumServis servis;
    co_await servis.veriListesi();
}

QCoro::Task<bool> DurumServis::ekleGuncelle(EntDurum durum)
{
    FormAlanlari form{{"data", QString::fromUtf8(durum.toJson().yaz())}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Durum/DurumEkleGuncelle", form, IstekSecenekleri::ortulu());
    co_return s.basarili();
}
