/*
 * Reads stock movements and balances, and records manual movements and stock counts. Every method
 * is one request, except bakiyeler(), which wraps bakiyelerVarsa(). Results differ in how much
 * they tell about failure: the ListeYaniti and optional ones keep it apart from "nothing there",
 * while ekstre() and bakiyeler() turn it into an empty value.
 */
#include "library/servisler/stok/servis.stok.hareket.h"

#include "library/istek/httpislemler.h"
#include "library/servisler/liste.yaniti.h"

QCoro::Task<StokEkstre> StokHareketServis::ekstre(qint64 stokId)
{
    FormAlanlari form{{"stokId", QString::number(stokId)}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/StokHareket/Ekstre", form, IstekSecenekleri::ortulu());
    // The object test comes before s.sonuc is dereferenced below. Failure gives an empty
    // statement, which looks the same as that of a card without movements.
    if (!s.basarili() || !s.veri().isObject()) co_return StokEkstre{};
    JsonOkuyucu r(*s.sonuc);
    StokEkstre e;
    e.miktar = r.sayi0("miktar");
    e.hareketler = r.liste<EntStokEkstreSatir>("hareketler");
    // Quantity and rows stand or fall together: if either fails to read, neither is returned.
    if (!r.ok()) co_return StokEkstre{};
    co_return e;
}

QCoro::Task<ListeYaniti<EntStokHareket>> StokHareketServis::hareketListesi()
{
    // The card id is fixed at "0" here, since this list is not asked for a single card.
    FormAlanlari form{{"stokId", "0"}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/StokHareket/HareketListesi", form, IstekSecenekleri::ortulu());
    co_return listeYaniti<EntStokHareket>(s);
}

QCoro::Task<SayiHaritasi> StokHareketServis::bakiyeler()
{
    const std::optional<SayiHaritasi> b = co_await bakiyelerVarsa();
    // Failure becomes an empty map here. A caller that must not take "unknown" for "no stock"
    // needs bakiyelerVarsa().
    co_return b.value_or(SayiHaritasi());
}

QCoro::Task<std::optional<SayiHaritasi>> StokHareketServis::bakiyelerVarsa()
{
    const FormAlanlari bos;
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/StokHareket/Bakiyeler", bos);
    if (!s.basarili()) co_return std::nullopt;
    // A null payload of a successful call means no balances are known, which is an answer and not
    // a failure. Otherwise each element adds "miktar" under its "stokId".
    if (s.veri().isNull()) co_return SayiHaritasi();
    co_return haritaOku(s.veri(), "stokId", "miktar");
}

// Sends one manual movement and returns the "miktar" of the answer. None covers a refused call as
// well as an answer that cannot be read, so after none the movement may still have been recorded.
QCoro::Task<std::optional<double>> StokHareketServis::elleHareketEkle(qint64 stokId, qint64 tur, double miktar,
                                                                      std::optional<double> birimFiyat,
                                                                      QString neden, QString aciklama,
                                                                      QDateTime tarih)
{
    // "birimFiyat" is sent even without a price, as empty text: a missing price must not look like
    // a price of 0. The date goes out as a day, without its time. Neither tur nor miktar is
    // checked here.
    FormAlanlari form{{"stokId", QString::number(stokId)},
                      {"tur", QString::number(tur)},
                      {"miktar", sayiMetni(miktar)},
                      {"birimFiyat", birimFiyat ? sayiMetni(*birimFiyat) : QString()},
                      {"neden", neden},
                      {"aciklama", aciklama},
                      {"tarih", gunMetni(tarih)}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/StokHareket/ElleHareketEkle", form, IstekSecenekleri::ortulu());
    if (!s.veriVar()) co_return std::nullopt;
    // A payload that is not an object fails the read like a wrong-kind "miktar".
    JsonOkuyucu r(*s.sonuc);
    const double yeni = r.sayi0("miktar");
    if (!r.ok()) co_return std::nullopt;
    co_return yeni;
}

QCoro::Task<bool> StokHareketServis::elleHareketSil(qint64 id)
{
    FormAlanlari form{{"id", QString::number(id)}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/StokHareket/ElleHareketSil", form, IstekSecenekleri::ortulu());
    co_return s.basarili();
}

// Sends a whole count in one request and returns the server's answer object. A successful status
// without an object gives none, like a failure.
QCoro::Task<std::optional<JsonNesne>> StokHareketServis::sayimKaydet(SayiHaritasi sayilanlar, QDateTime tarih,
                                                                     QString aciklama)
{
    JsonDizi satirlar;
    satirlar.reserve(static_cast<size_t>(sayilanlar.size()));
    // One object per counted card, in the map's order: counts of 12 for card 5 and 0 for card 9
    // give two rows. A 0 is sent like any other count, because "counted, none found" differs from
    // "not counted". An empty map sends an empty array.
    for (const auto& [stokId, sayilan] : sayilanlar) {
        JsonNesne n;
        n.ekle("stokId", stokId).ekle("sayilan", sayilan);
        satirlar.emplace_back(std::move(n));
    }
    FormAlanlari form{{"satirlar", QString::fromUtf8(JsonDeger(std::move(satirlar)).yaz())},
                      {"tarih", gunMetni(tarih)},
                      {"aciklama", aciklama}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/StokHareket/SayimKaydet", form, IstekSecenekleri::ortulu());
    const JsonEl veri = s.veri();
    if (!s.basarili() || !veri.isObject()) co_return std::nullopt;
    co_return veri.toDeger().toObject();
}

QCoro::Task<ListeYaniti<JsonNesne>> StokHareketServis::sayimListesi()
{
    FormAlanlari form{{"x", "1"}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/StokHareket/SayimListesi", form);
    // The status must be tested first: nesneListesiOku() sees only the payload and would read the
    // null of a failed call as an empty list.
    if (!s.basarili()) co_return ListeYaniti<JsonNesne>::hatali(ListeOkuma::alinamadi(s));
    co_return nesneListesiOku(s.veri());
}

// Deletes by count number, not by the id of a single movement; only success or failure comes back,
// so lists and balances already loaded stay as they were.
QCoro::Task<bool> StokHareketServis::sayimSil(qint64 sayimNo)
{
    FormAlanlari form{{"sayimNo", QString::number(sayimNo)}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/StokHareket/SayimSil", form, IstekSecenekleri::ortulu());
    co_return s.basarili();
}
