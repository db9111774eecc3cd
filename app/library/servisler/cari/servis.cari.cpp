#include "library/servisler/cari/servis.cari.h"

#include "library/arkaplan/arka.plan.h"
#include "library/istek/httpislemler.h"
#include "library/servisler/liste.yaniti.h"

#include <functional>

QCoro::Task<std::optional<QString>> CariServis::siradakiKod()
{
    FormAlanlari form{{"x", "1"}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Cari/SiradakiKod", form);
    if (!s.veriVar()) co_return std::nullopt;
    co_return s.sonuc->metinBicimi();
}

QCoro::Task<ListeYaniti<EntCari>> CariServis::veriListesi(QString aranan)
{
    FormAlanlari form{{"aranan", aranan}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Cari/CariListesi", form, IstekSecenekleri::ortulu());
    if (!s.basarili()) co_return ListeYaniti<EntCari>::hatali(ListeOkuma::alinamadi(s));
    // A big company has tens of thousands of these: a worker reads them from the parsed reply.
    auto oku = [veri = s.veri()] { return listeYanitiOku<EntCari>(veri); };
    co_return co_await arkaPlanda(std::move(oku));
}

QCoro::Task<std::optional<QHash<qint64, QString>>> CariServis::adlar()
{
    using Adlar = std::optional<QHash<qint64, QString>>;
    FormAlanlari form{{"aranan", QString()}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Cari/CariListesi", form, IstekSecenekleri::ortulu());
    if (!s.basarili()) co_return std::nullopt;
    // Two fields of twenty: reading whole records for them cost most of the invoice list's load
    // with many accounts. (A std::function, not the lambda's own type: a coroutine frame holding a
    // type without linkage draws a warning from the unity build.)
    std::function<Adlar()> oku = [veri = s.veri()]() -> Adlar {
        if (!veri.isArray()) return std::nullopt;
        QHash<qint64, QString> adlar;
        adlar.reserve(veri.size());
        for (const JsonEl e : veri.elemanlar()) {
            if (!e.isObject()) return std::nullopt;
            JsonOkuyucu r(e);
            const std::optional<qint64> id = r.tamsayi("id");
            std::optional<QString> unvan = r.metin("unvan");
            if (!r.ok()) return std::nullopt;
            adlar.insert(id.value_or(0), std::move(unvan).value_or(QString()));
        }
        if (adlar.isEmpty()) return std::nullopt;
        return adlar;
    };
    co_return co_await arkaPlanda(std::move(oku));
}

QCoro::Task<EntCari> CariServis::cariGetirID(qint64 id)
{
    FormAlanlari form{{"id", QString::number(id)}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Cari/CariGetirID", form, IstekSecenekleri::ortulu());
    if (!s.sonuc || !s.sonuc->isObject()) co_return EntCari::bos();
    co_return EntCari::fromJson(*s.sonuc).value_or(EntCari::bos());
}

QCoro::Task<std::optional<EntCari>> CariServis::kaydet(EntCari cari)
{
    FormAlanlari form{{"data", QString::fromUtf8(cari.toJson().yaz())}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Cari/CariEkleGuncelle", form, IstekSecenekleri::ortulu());
    if (!s.basarili() || !s.sonuc || !s.sonuc->isObject()) co_return std::nullopt;
    co_return EntCari::fromJson(*s.sonuc);
}
