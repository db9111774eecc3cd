/*
 * Lists and saves stock cards, suggests the next code, collects category names and marks cards
 * with a currency in bulk. The card list is parsed on a worker because of its size.
 * stokKategoriListesi() builds on that list when the category call gives no array.
 */
#include "library/servisler/stok/servis.stok.h"

#include "library/arkaplan/arka.plan.h"
#include "library/istek/httpislemler.h"
#include "library/servisler/liste.yaniti.h"

#include <QSet>

QCoro::Task<ListeYaniti<EntStok>> StokServis::veriListesi(QString aranan)
{
    FormAlanlari form{{"aranan", aranan}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Stok/StokListesi", form, IstekSecenekleri::ortulu());
    // Tested here instead of through listeYaniti(), so a failed call returns at once and only real
    // payloads reach the worker. The lambda below holds its own veri and refers to no local of
    // this coroutine.
    if (!s.basarili()) co_return ListeYaniti<EntStok>::hatali(ListeOkuma::alinamadi(s));
    // A big company has tens of thousands of these: a worker reads them from the parsed reply.
    auto oku = [veri = s.veri()] { return listeYanitiOku<EntStok>(veri); };
    co_return co_await arkaPlanda(std::move(oku));
}

QCoro::Task<std::optional<QString>> StokServis::siradakiKod()
{
    FormAlanlari form{{"x", "1"}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Stok/SiradakiKod", form);
    if (!s.veriVar()) co_return std::nullopt;
    co_return s.sonuc->metinBicimi();
}

QCoro::Task<QStringList> StokServis::stokKategoriListesi()
{
    FormAlanlari form{{"x", "1"}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/StokKategori/Listele", form);
    const JsonEl veri = s.veri();
    // Any array is accepted as the answer, even an empty one; the fallback is not used to fill it.
    if (s.basarili() && veri.isArray()) {
        QStringList adlar;
        for (const JsonEl e : veri.elemanlar()) {
            const JsonEl adi = e["adi"];
            // Nameless categories are skipped here and empty names below; repeated names are kept
            // as the server sent them.
            if (adi.isNull()) continue;
            QString ad = adi.metinBicimi();
            if (!ad.isEmpty()) adlar.push_back(std::move(ad));
        }
        co_return adlar;
    }

    // An empty search text asks for all cards. If this call fails too, the failed list has no rows
    // and the result is simply empty.
    const QList<EntStok> stoklar = co_await veriListesi(QString());
    QStringList adlar;
    // QSet keeps no order, so it only answers "seen already?" while adlar keeps the order of first
    // appearance: cards with A, none, B, A give A, B.
    QSet<QString> gorulen;
    for (const EntStok& st : stoklar) {
        const QString ad = st.kategoriAdi.value_or(QString());
        if (ad.isEmpty() || gorulen.contains(ad)) continue;
        gorulen.insert(ad);
        adlar.push_back(ad);
    }
    co_return adlar;
}

QCoro::Task<bool> StokServis::ekleGuncelle(EntStok stok)
{
    FormAlanlari form{{"data", QString::fromUtf8(stok.toJson().yaz())}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Stok/StokEkleGuncelle", form, IstekSecenekleri::ortulu());
    co_return s.basarili();
}

QCoro::Task<std::optional<qint64>> StokServis::dovizToplu(qint64 dovizId, bool sadeceBelirtilmemis)
{
    FormAlanlari form{{"dovizId", QString::number(dovizId)},
                      {"sadeceBelirtilmemis", sadeceBelirtilmemis ? "true" : "false"}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Stok/StokDovizToplu", form, IstekSecenekleri::ortulu());
    const JsonEl veri = s.veri();
    // Needs "ok" in the payload as well as a successful status, so a refusal inside a successful
    // answer gives none rather than 0 cards.
    if (!s.basarili() || !okMu(veri)) co_return std::nullopt;
    JsonOkuyucu r(veri);
    const qint64 adet = r.tamsayiKirp("adet", 0);
    // An unreadable count gives none although the server accepted the call, so none does not prove
    // that no card changed.
    if (!r.ok()) co_return std::nullopt;
    co_return adet;
}
