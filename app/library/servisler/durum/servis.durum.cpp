#include "library/servisler/durum/servis.durum.h"

#include "library/classes/httpislemler.h"
#include "library/classes/static.h"

QCoro::Task<QList<EntDurum>> DurumServis::veriListesi()
{
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Durum/DurumListesi", std::nullopt, IstekSecenekleri::ortulu());
    if (!s.basarili()) co_return {};
    std::optional<QList<EntDurum>> liste = listeOku<EntDurum>(s.veri());
    if (!liste) co_return {};
    Static::durumListesi = *liste;
    co_return std::move(*liste);
}

QCoro::Task<void> DurumServis::durumlariYukle()
{
    DurumServis servis;
    co_await servis.veriListesi();
}

QCoro::Task<bool> DurumServis::ekleGuncelle(EntDurum durum)
{
    FormAlanlari form{{"data", QString::fromUtf8(durum.toJson().yaz())}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Durum/DurumEkleGuncelle", form, IstekSecenekleri::ortulu());
    co_return s.basarili();
}
