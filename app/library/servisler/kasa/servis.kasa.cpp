/*
 * Posts account movements, registers, transfers, collections and payments to the server and reads
 * the answers. Reads either carry their error text with them, as the statement and the lists do,
 * or fall back to an empty map, as the balances do. Among the writes, some take their verdict from
 * okIse or okVeMesaj and others from basarili alone, so the two groups are not interchangeable.
 * The class keeps no state between calls.
 */
#include "library/servisler/kasa/servis.kasa.h"

#include "library/istek/httpislemler.h"
#include "library/servisler/liste.yaniti.h"
#include "library/servisler/kasa/servis.yanit.h"

namespace {
QString sayi(qint64 n) { return QString::number(n); }
}  // namespace

QCoro::Task<CariEkstreSonuc> KasaServis::cariEkstre(qint64 cariId)
{
    FormAlanlari form{{"cariId", sayi(cariId)}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/CariHareket/Ekstre", form, IstekSecenekleri::ortulu());
    CariEkstreSonuc e;
    if (!s.basarili()) {
        e.hata = ListeOkuma::alinamadi(s);
        co_return e;
    }
    // A successful call can still bring something other than an object. This test has to stay
    // ahead of the dereference of s.sonuc below.
    if (!s.veri().isObject()) {
        e.hata = QStringLiteral("Sunucunun yanıtı okunamadı: ekstre yerine başka bir değer geldi.");
        co_return e;
    }
    JsonOkuyucu r(*s.sonuc);
    e.bakiye = r.sayi0("bakiye");
    e.doviz = r.doviz("doviz");
    e.hareketler = r.liste<EntCariHareket>("hareketler");
    if (!r.ok()) {
        // A fresh record is returned instead of e, because e may already hold a balance or
        // movements read before the error was noticed.
        CariEkstreSonuc hatali;
        hatali.hata = QStringLiteral("Sunucunun yanıtı okunamadı: %1.").arg(r.hata());
        co_return hatali;
    }
    co_return e;
}

QCoro::Task<SayiHaritasi> KasaServis::cariBakiyeler()
{
    const FormAlanlari bos;
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/CariHareket/Bakiyeler", bos);
    if (!s.basarili()) co_return SayiHaritasi();
    // A payload that cannot be read as a map gives an empty one, the same as a failed call, so the
    // caller cannot tell either from there being no balances.
    co_return haritaOku(s.veri(), "cariId", "bakiye").value_or(SayiHaritasi());
}

QCoro::Task<std::pair<bool, QString>> KasaServis::manuelHareket(qint64 cariId, qint64 tur, double tutar,
                                                                QString aciklama, QDateTime tarih,
                                                                std::optional<double> kur)
{
    // All six fields are in the form even when no rate is given: sayiMetni takes the empty
    // optional as well.
    FormAlanlari form{{"cariId", sayi(cariId)}, {"tur", sayi(tur)},          {"tutar", sayiMetni(tutar)},
                      {"aciklama", aciklama},   {"tarih", gunMetni(tarih)}, {"kur", sayiMetni(kur)}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/CariHareket/ManuelEkle", form, IstekSecenekleri::ortulu());
    co_return okVeMesaj(s);
}

QCoro::Task<bool> KasaServis::manuelSil(qint64 id)
{
    FormAlanlari form{{"id", sayi(id)}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/CariHareket/ManuelSil", form, IstekSecenekleri::ortulu());
    co_return okIse(s);
}

QCoro::Task<ListeYaniti<EntKasa>> KasaServis::kasaListesi(bool tumu, bool showLoading)
{
    FormAlanlari form;
    // The field is present only when inactive registers are wanted too; otherwise the form stays
    // empty.
    if (tumu) form.ekle("tumu", "1");
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Kasa/KasaListesi", form, IstekSecenekleri::ortulu(showLoading));
    co_return listeYaniti<EntKasa>(s);
}

QCoro::Task<ListeYaniti<EntKasaHareket>> KasaServis::hareketListesi(qint64 kasaId)
{
    FormAlanlari form{{"kasaId", sayi(kasaId)}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Kasa/HareketListesi", form, IstekSecenekleri::ortulu());
    co_return listeYaniti<EntKasaHareket>(s);
}

QCoro::Task<ListeYaniti<JsonNesne>> KasaServis::virmanListesi()
{
    FormAlanlari form{{"x", "1"}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Kasa/VirmanListesi", form);
    // nesneListesiOku gets the payload and not the status, so a failed call has to become a failed
    // list here, with its error text.
    if (!s.basarili()) co_return ListeYaniti<JsonNesne>::hatali(ListeOkuma::alinamadi(s));
    co_return nesneListesiOku(s.veri());
}

QCoro::Task<std::optional<qint64>> KasaServis::virmanKaydet(qint64 kaynakKasaId, qint64 hedefKasaId, double tutar,
                                                            QString aciklama, QDateTime tarih)
{
    // The kaydedildi flag is dropped here: a refused transfer and one booked without a number both
    // give none. A caller that may try again needs virmanKaydi to tell them apart.
    const VirmanKaydi k = co_await virmanKaydi(kaynakKasaId, hedefKasaId, tutar, std::move(aciklama), std::move(tarih));
    co_return k.virmanNo;
}

QCoro::Task<VirmanKaydi> KasaServis::virmanKaydi(qint64 kaynakKasaId, qint64 hedefKasaId, double tutar, QString aciklama,
                                                 QDateTime tarih)
{
    FormAlanlari form{{"kaynakKasaId", sayi(kaynakKasaId)},
                      {"hedefKasaId", sayi(hedefKasaId)},
                      {"tutar", sayiMetni(tutar)},
                      {"aciklama", aciklama},
                      {"tarih", gunMetni(tarih)}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Kasa/VirmanKaydet", form, IstekSecenekleri::ortulu());
    VirmanKaydi k;
    if (!s.basarili()) co_return k;
    // Set before the payload is looked at, so from here on each return says booked. A success
    // without an object gives (true, none); an object with virmanNo 17 gives (true, 17).
    k.kaydedildi = true;
    if (!s.veri().isObject()) co_return k;
    JsonOkuyucu r(*s.sonuc);
    const std::optional<qint64> no = r.tamsayiKirp("virmanNo");
    // A number that cannot be read is left out and does not take back the booked flag.
    if (r.ok()) k.virmanNo = no;
    co_return k;
}

QCoro::Task<bool> KasaServis::virmanSil(qint64 virmanNo)
{
    FormAlanlari form{{"virmanNo", sayi(virmanNo)}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Kasa/VirmanSil", form, IstekSecenekleri::ortulu());
    co_return s.basarili();
}

QCoro::Task<bool> KasaServis::kasaSil(qint64 id)
{
    FormAlanlari form{{"id", sayi(id)}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Kasa/KasaSil", form, IstekSecenekleri::ortulu());
    co_return s.basarili();
}

QCoro::Task<bool> KasaServis::kasaKaydet(EntKasa kasa)
{
    FormAlanlari form{{"data", QString::fromUtf8(kasa.toJson().yaz())}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Kasa/KasaEkleGuncelle", form, IstekSecenekleri::ortulu());
    co_return s.basarili();
}

// Shared body of tahsilat and odeme, which differ only in the path they pass. The parameters are
// taken by value, so they live in the coroutine's frame and stay valid across the await.
QCoro::Task<bool> KasaServis::kasaIslemi(QString path, qint64 cariId, qint64 kasaId, double tutar, QString aciklama,
                                         std::optional<double> kur)
{
    // No date goes along, unlike with a manual movement or a transfer.
    FormAlanlari form{{"cariId", sayi(cariId)},
                      {"kasaId", sayi(kasaId)},
                      {"tutar", sayiMetni(tutar)},
                      {"aciklama", aciklama},
                      {"kur", sayiMetni(kur)}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd(path, form, IstekSecenekleri::ortulu());
    co_return okIse(s);
}

QCoro::Task<bool> KasaServis::tahsilat(qint64 cariId, qint64 kasaId, double tutar, QString aciklama,
                                       std::optional<double> kur)
{
    co_return co_await kasaIslemi("/Kasa/Tahsilat", cariId, kasaId, tutar, aciklama, kur);
}

QCoro::Task<bool> KasaServis::odeme(qint64 cariId, qint64 kasaId, double tutar, QString aciklama,
                                    std::optional<double> kur)
{
    // The same fields as for a collection: the path alone tells the server the direction, so the
    // amount is sent with the sign it came with.
    co_return co_await kasaIslemi("/Kasa/Odeme", cariId, kasaId, tutar, aciklama, kur);
}
