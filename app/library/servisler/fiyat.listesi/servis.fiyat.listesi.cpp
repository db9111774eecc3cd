/*
 * Reads, saves and deletes price lists and their prices through form posts, and converts a price
 * between currencies without a request. List answers pass through listeYaniti, which carries a
 * failure inside the list; the other calls reduce the answer to a flag, a pair or a neutral value.
 */
#include "library/servisler/fiyat.listesi/servis.fiyat.listesi.h"

#include "library/istek/httpislemler.h"
#include "library/servisler/liste.yaniti.h"
#include "library/servisler/kasa/servis.yanit.h"

QCoro::Task<ListeYaniti<EntFiyatListesi>> FiyatListesiServis::listele()
{
    const FormAlanlari bos;
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/FiyatListesi/Listele", bos);
    co_return listeYaniti<EntFiyatListesi>(s);
}

QCoro::Task<ListeYaniti<EntListeFiyat>> FiyatListesiServis::fiyatlar(qint64 listeId)
{
    FormAlanlari form{{"listeId", QString::number(listeId)}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/FiyatListesi/Fiyatlar", form, IstekSecenekleri::ortulu());
    co_return listeYaniti<EntListeFiyat>(s);
}

QCoro::Task<std::pair<bool, QString>> FiyatListesiServis::ekleGuncelle(EntFiyatListesi liste)
{
    FormAlanlari form{{"data", QString::fromUtf8(liste.toJson().yaz())}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/FiyatListesi/EkleGuncelle", form, IstekSecenekleri::ortulu());
    co_return okVeMesaj(s);
}

QCoro::Task<bool> FiyatListesiServis::sil(qint64 id)
{
    FormAlanlari form{{"id", QString::number(id)}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/FiyatListesi/Sil", form, IstekSecenekleri::ortulu());
    co_return okIse(s);
}

QCoro::Task<std::pair<bool, qint64>> FiyatListesiServis::kaydet(qint64 listeId, QList<EntListeFiyat> satirlar)
{
    // Only the stock id and the price of each row are sent, so changes to a row's other fields are
    // not saved by this call.
    const JsonDeger dizi = diziYaz(satirlar, [](const EntListeFiyat& f) {
        JsonNesne n;
        n.ekle("stokId", f.stokId).ekle("fiyat", f.fiyat);
        return JsonDeger(std::move(n));
    });
    FormAlanlari form{{"listeId", QString::number(listeId)}, {"satirlar", QString::fromUtf8(dizi.yaz())}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/FiyatListesi/FiyatlarKaydet", form, IstekSecenekleri::ortulu());
    const JsonEl veri = s.veri();
    if (!veri.isObject()) co_return std::make_pair(false, qint64(0));
    JsonOkuyucu r(veri);
    const qint64 degisen = r.tamsayi("degisen", 0);
    // A count that cannot be read is reported as a failed save, though the server may have stored
    // the prices.
    if (!r.ok()) co_return std::make_pair(false, qint64(0));
    co_return std::make_pair(okIse(s), degisen);
}

QCoro::Task<FiyatBulSonuc> FiyatListesiServis::fiyatBul(qint64 listeId, QList<qint64> stokIdler)
{
    if (stokIdler.isEmpty()) co_return FiyatBulSonuc{};
    QStringList idler;
    idler.reserve(stokIdler.size());
    for (const qint64 id : stokIdler) idler.push_back(QString::number(id));
    // cariId is fixed at "0", so the lookup names a list and not an account. The ids go as one
    // text: 4, 7 and 12 become "4,7,12".
    FormAlanlari form{{"cariId", "0"}, {"listeId", QString::number(listeId)}, {"stokIdler", idler.join(',')}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/FiyatListesi/FiyatBul", form);
    const JsonEl veri = s.veri();
    if (!s.basarili() || !veri.isObject()) co_return FiyatBulSonuc{};
    JsonOkuyucu r(veri);
    FiyatBulSonuc sonuc;
    sonuc.listeAdi = r.metin("listeAdi", QString());
    sonuc.dovizTuru = r.doviz("dovizTuru");
    if (!r.ok()) co_return FiyatBulSonuc{};
    const JsonEl fiyatlar = veri["fiyatlar"];
    // Null prices leave the map empty but keep the name and currency already read. Prices that are
    // present but unreadable reset the whole result to the neutral value.
    if (!fiyatlar.isNull()) {
        std::optional<SayiHaritasi> harita = haritaOku(fiyatlar, "stokId", "fiyat");
        if (!harita) co_return FiyatBulSonuc{};
        sonuc.fiyatlar = std::move(*harita);
    }
    co_return sonuc;
}

double FiyatListesiServis::cevir(int kaynak, int hedef, double fiyat, double kur)
{
    // Written as !(kur > 0) so that a NaN rate also returns the price unchanged; kur <= 0 would
    // let it through.
    if (kaynak == hedef || !(kur > 0)) return fiyat;
    // Any source other than 1 is treated as dollars. At kur 40, 100 lira become 100 / 40 = 2.5
    // dollars, and 2.5 dollars become 2.5 * 40 = 100 lira.
    const double sonuc = kaynak == 1 ? fiyat / kur : fiyat * kur;
    return yuvarla2(sonuc);
}
