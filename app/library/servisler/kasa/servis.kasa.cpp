#include "library/servisler/kasa/servis.kasa.h"

#include "library/classes/httpislemler.h"
#include "library/servisler/kasa/servis.yanit.h"

namespace {
QString sayi(qint64 n) { return QString::number(n); }
}  // namespace

QCoro::Task<CariEkstreSonuc> KasaServis::cariEkstre(qint64 cariId)
{
    FormAlanlari form{{"cariId", sayi(cariId)}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/CariHareket/Ekstre", form, IstekSecenekleri::ortulu());
    if (!s.basarili() || !s.veri().isObject()) co_return CariEkstreSonuc{};
    JsonOkuyucu r(*s.sonuc);
    CariEkstreSonuc e;
    e.bakiye = r.sayi0("bakiye");
    e.doviz = r.doviz("doviz");
    e.hareketler = r.liste<EntCariHareket>("hareketler");
    if (!r.ok()) co_return CariEkstreSonuc{};
    co_return e;
}

QCoro::Task<SayiHaritasi> KasaServis::cariBakiyeler()
{
    const FormAlanlari bos;
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/CariHareket/Bakiyeler", bos);
    if (!s.basarili()) co_return SayiHaritasi();
    co_return haritaOku(s.veri(), "cariId", "bakiye").value_or(SayiHaritasi());
}

QCoro::Task<std::pair<bool, QString>> KasaServis::manuelHareket(qint64 cariId, qint64 tur, double tutar,
                                                                QString aciklama, QDateTime tarih,
                                                                std::optional<double> kur)
{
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

QCoro::Task<QList<EntKasa>> KasaServis::kasaListesi(bool tumu, bool showLoading)
{
    FormAlanlari form;
    if (tumu) form.ekle("tumu", "1");
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Kasa/KasaListesi", form, IstekSecenekleri::ortulu(showLoading));
    if (!s.basarili()) co_return {};
    co_return listeOku<EntKasa>(s.veri()).value_or(QList<EntKasa>());
}

QCoro::Task<QList<EntKasaHareket>> KasaServis::hareketListesi(qint64 kasaId)
{
    FormAlanlari form{{"kasaId", sayi(kasaId)}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Kasa/HareketListesi", form, IstekSecenekleri::ortulu());
    if (!s.basarili()) co_return {};
    co_return listeOku<EntKasaHareket>(s.veri()).value_or(QList<EntKasaHareket>());
}

QCoro::Task<QList<JsonNesne>> KasaServis::virmanListesi()
{
    FormAlanlari form{{"x", "1"}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Kasa/VirmanListesi", form);
    const JsonEl veri = s.veri();
    if (!s.basarili() || !veri.isArray()) co_return {};
    QList<JsonNesne> satirlar;
    satirlar.reserve(veri.size());
    for (const JsonEl e : veri.elemanlar()) {
        if (!e.isObject()) co_return {};
        satirlar.push_back(e.toDeger().toObject());
    }
    co_return satirlar;
}

QCoro::Task<std::optional<qint64>> KasaServis::virmanKaydet(qint64 kaynakKasaId, qint64 hedefKasaId, double tutar,
                                                            QString aciklama, QDateTime tarih)
{
    FormAlanlari form{{"kaynakKasaId", sayi(kaynakKasaId)},
                      {"hedefKasaId", sayi(hedefKasaId)},
                      {"tutar", sayiMetni(tutar)},
                      {"aciklama", aciklama},
                      {"tarih", gunMetni(tarih)}};
    const HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Kasa/VirmanKaydet", form, IstekSecenekleri::ortulu());
    if (!s.basarili() || !s.veri().isObject()) co_return std::nullopt;
    JsonOkuyucu r(*s.sonuc);
    const std::optional<qint64> no = r.tamsayiKirp("virmanNo");
    if (!r.ok()) co_return std::nullopt;
    co_return no;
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

QCoro::Task<bool> KasaServis::kasaIslemi(QString path, qint64 cariId, qint64 kasaId, double tutar, QString aciklama,
                                         std::optional<double> kur)
{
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
    co_return co_await kasaIslemi("/Kasa/Odeme", cariId, kasaId, tutar, aciklama, kur);
}
