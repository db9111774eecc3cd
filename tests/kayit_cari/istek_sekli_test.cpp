/*
 * Pins the HTTP requests that the account, cash, stock, unit, price list and exchange rate
 * services send. A table pairs service calls with the expected path, form fields and overlay flag,
 * and istekSekilleri works through it. Two further tests use the fixture's server directly, one
 * for the optional arguments of kasaListesi and one for a price lookup that must send nothing.
 * Expected values are the text that travels, so a changed number format shows up here even though
 * the callers still compile.
 */
#include "kit/ortam.h"

#include "library/servisler/birim/servis.birim.h"
#include "library/servisler/cari/servis.cari.h"
#include "library/servisler/fiyat.listesi/servis.fiyat.listesi.h"
#include "library/servisler/kasa/servis.kasa.h"
#include "library/servisler/kur/servis.kur.h"
#include "library/servisler/stok/servis.stok.h"
#include "library/servisler/stok/servis.stok.hareket.h"

#include <functional>

using namespace testortam;

namespace {

// 9 January 2025, 23:59 local: the day text drops the time.
QDateTime gece() { return QDateTime(QDate(2025, 1, 9), QTime(23, 59)); }

class IstekSekli : public Ortam {};

TEST_F(IstekSekli, YolAlanSirasiKodlamaVeOrtu)
{
    CariServis cari;
    KasaServis kasa;
    StokServis stok;
    StokHareketServis hareket;
    BirimServis birim;
    FiyatListesiServis fiyat;

    EntCari yeniCari;
    yeniCari.unvan = QStringLiteral("Öz Ege Tekstil A.Ş.");
    EntKasa yeniKasa;
    yeniKasa.ad = QStringLiteral("POS");
    yeniKasa.tur = 3;
    yeniKasa.acilisBakiye = 0;
    EntBirim koli;
    koli.adi = QStringLiteral("Koli");
    EntFiyatListesi liste;
    liste.adi = QStringLiteral("Perakende");
    // The rows for kart and yeniCari compare with the record's own toJson, so they prove that the
    // record reaches the data field unchanged. The JSON text itself is pinned by the record tests
    // in this folder.
    EntStok kart;
    kart.stokAdi = QStringLiteral("Toner");
    SayiHaritasi sayim;
    // 30 goes in before 4 and the expected satirlar keeps that order, so the map has to hold
    // insertion order. A container sorted by key would send 4 first and fail the row.
    sayim.insert(30, 5.0);
    sayim.insert(4, 2.5);
    EntListeFiyat fiyatli;
    fiyatli.stokId = 12;
    fiyatli.fiyat = 1500.0;
    // fiyat stays unset and must travel as null instead of being left out: stock 12 goes with
    // 1500.0 and stock 15 with null.
    EntListeFiyat fiyatsiz;
    fiyatsiz.stokId = 15;
    const QList<EntListeFiyat> satirlar{fiyatli, fiyatsiz};
    const QList<qint64> idler{12, 15, 20};

    // Calls without arguments are not uniform: siradakiKod and virmanListesi send x=1, while
    // cariBakiyeler and listele send an empty form. Values become text by type: the amount 1500 is
    // sent as 1500.0, the id 7 as 7, a flag as true, and a missing price or a null QString as an
    // empty value. The lambdas capture by reference, so the services and records above must live
    // until the table has been run.
    const std::vector<IstekSatiri> sekiller = {
        {"/Cari/SiradakiKod", [&] { calistir(cari.siradakiKod()); }, {{"x", "1"}}, false},
        {"/Cari/CariListesi", [&] { calistir(cari.veriListesi(QStringLiteral("a+b ş"))); }, {{"aranan", "a+b ş"}}, true},
        {"/Cari/CariListesi", [&] { calistir(cari.adlar()); }, {{"aranan", ""}}, true},
        {"/Cari/CariGetirID", [&] { calistir(cari.cariGetirID(42)); }, {{"id", "42"}}, true},
        {"/Cari/CariEkleGuncelle", [&] { calistir(cari.kaydet(yeniCari)); },
         {{"data", yeniCari.toJson().yaz().toStdString()}}, true},
        {"/CariHareket/Ekstre", [&] { calistir(kasa.cariEkstre(7)); }, {{"cariId", "7"}}, true},
        {"/CariHareket/Bakiyeler", [&] { calistir(kasa.cariBakiyeler()); }, {}, false},
        {"/CariHareket/ManuelEkle",
         [&] { calistir(kasa.manuelHareket(7, 2, 1500, QStringLiteral("Mahsup"), gece())); },
         {{"cariId", "7"}, {"tur", "2"}, {"tutar", "1500.0"}, {"aciklama", "Mahsup"}, {"tarih", "2025-01-09"}, {"kur", "0.0"}},
         true},
        {"/CariHareket/ManuelSil", [&] { calistir(kasa.manuelSil(41)); }, {{"id", "41"}}, true},
        {"/Kasa/HareketListesi", [&] { calistir(kasa.hareketListesi(0)); }, {{"kasaId", "0"}}, true},
        {"/Kasa/VirmanListesi", [&] { calistir(kasa.virmanListesi()); }, {{"x", "1"}}, false},
        {"/Kasa/VirmanKaydet", [&] { calistir(kasa.virmanKaydet(1, 2, 0.1, QStringLiteral("Bankaya"), gece())); },
         {{"kaynakKasaId", "1"}, {"hedefKasaId", "2"}, {"tutar", "0.1"}, {"aciklama", "Bankaya"}, {"tarih", "2025-01-09"}},
         true},
        {"/Kasa/VirmanSil", [&] { calistir(kasa.virmanSil(4)); }, {{"virmanNo", "4"}}, true},
        {"/Kasa/KasaSil", [&] { calistir(kasa.kasaSil(3)); }, {{"id", "3"}}, true},
        {"/Kasa/KasaEkleGuncelle", [&] { calistir(kasa.kasaKaydet(yeniKasa)); },
         {{"data", R"({"id":0,"ad":"POS","tur":3,"aciklama":null,"acilisBakiye":0.0,"aktif":true})"}}, true},
        {"/Kasa/Tahsilat", [&] { calistir(kasa.tahsilat(7, 1, 1000, QStringLiteral("Nakit"), 38.25)); },
         {{"cariId", "7"}, {"kasaId", "1"}, {"tutar", "1000.0"}, {"aciklama", "Nakit"}, {"kur", "38.25"}}, true},
        {"/Kasa/Odeme", [&] { calistir(kasa.odeme(7, 2, -12.5, QString())); },
         {{"cariId", "7"}, {"kasaId", "2"}, {"tutar", "-12.5"}, {"aciklama", ""}, {"kur", "0.0"}}, true},
        {"/Kur/Usd", [&] { calistir(KurServis::usd(true)); }, {{"tazele", "true"}}, false},
        {"/Stok/StokListesi", [&] { calistir(stok.veriListesi(QString())); }, {{"aranan", ""}}, true},
        {"/Stok/SiradakiKod", [&] { calistir(stok.siradakiKod()); }, {{"x", "1"}}, false},
        {"/Stok/StokEkleGuncelle", [&] { calistir(stok.ekleGuncelle(kart)); },
         {{"data", kart.toJson().yaz().toStdString()}}, true},
        {"/Stok/StokDovizToplu", [&] { calistir(stok.dovizToplu(2, true)); },
         {{"dovizId", "2"}, {"sadeceBelirtilmemis", "true"}}, true},
        {"/StokHareket/Ekstre", [&] { calistir(hareket.ekstre(5)); }, {{"stokId", "5"}}, true},
        {"/StokHareket/HareketListesi", [&] { calistir(hareket.hareketListesi()); }, {{"stokId", "0"}}, true},
        {"/StokHareket/Bakiyeler", [&] { calistir(hareket.bakiyeler()); }, {}, false},
        {"/StokHareket/ElleHareketEkle",
         [&] { calistir(hareket.elleHareketEkle(5, 1, 5, std::nullopt, QStringLiteral("Fire"), QStringLiteral("x"), gece())); },
         {{"stokId", "5"}, {"tur", "1"}, {"miktar", "5.0"}, {"birimFiyat", ""}, {"neden", "Fire"}, {"aciklama", "x"},
          {"tarih", "2025-01-09"}},
         true},
        {"/StokHareket/ElleHareketSil", [&] { calistir(hareket.elleHareketSil(8)); }, {{"id", "8"}}, true},
        {"/StokHareket/SayimKaydet", [&] { calistir(hareket.sayimKaydet(sayim, gece(), QStringLiteral("Yıl sonu"))); },
         {{"satirlar", R"([{"stokId":30,"sayilan":5.0},{"stokId":4,"sayilan":2.5}])"}, {"tarih", "2025-01-09"},
          {"aciklama", "Yıl sonu"}},
         true},
        {"/StokHareket/SayimListesi", [&] { calistir(hareket.sayimListesi()); }, {{"x", "1"}}, false},
        {"/StokHareket/SayimSil", [&] { calistir(hareket.sayimSil(3)); }, {{"sayimNo", "3"}}, true},
        {"/Birim/Listele", [&] { calistir(birim.listele()); }, {}, false},
        {"/Birim/EkleGuncelle", [&] { calistir(birim.ekleGuncelle(koli)); },
         {{"data", R"({"id":0,"kodu":"","adi":"Koli","evrenselKod":""})"}}, true},
        {"/Birim/Sil", [&] { calistir(birim.sil(4)); }, {{"id", "4"}}, true},
        {"/FiyatListesi/Listele", [&] { calistir(fiyat.listele()); }, {}, false},
        {"/FiyatListesi/Fiyatlar", [&] { calistir(fiyat.fiyatlar(2)); }, {{"listeId", "2"}}, true},
        {"/FiyatListesi/EkleGuncelle", [&] { calistir(fiyat.ekleGuncelle(liste)); },
         {{"data", R"({"id":0,"adi":"Perakende","tur":2,"kdvDahil":false,"aktif":true,"aciklama":"","dovizTuru":1})"}},
         true},
        {"/FiyatListesi/Sil", [&] { calistir(fiyat.sil(2)); }, {{"id", "2"}}, true},
        {"/FiyatListesi/FiyatlarKaydet", [&] { calistir(fiyat.kaydet(2, satirlar)); },
         {{"listeId", "2"}, {"satirlar", R"([{"stokId":12,"fiyat":1500.0},{"stokId":15,"fiyat":null}])"}}, true},
        {"/FiyatListesi/FiyatBul", [&] { calistir(fiyat.fiyatBul(3, idler)); },
         {{"cariId", "0"}, {"listeId", "3"}, {"stokIdler", "12,15,20"}}, false},
    };
    istekSekilleri(sekiller);
}

// Calls kasaListesi with no argument, with tumu alone and with both, so the default values are
// covered too. When tumu is false the field is left out, not sent as 0.
TEST_F(IstekSekli, KasaListesiSecenekleri)
{
    KasaServis kasa;
    struct Durum {
        bool tumu;
        std::optional<bool> ortu;  // not given: the overlay is on
        Alanlar alanlar;
        bool ortuBeklenen;
    };
    const std::vector<Durum> durumlar = {
        {false, std::nullopt, {}, true},
        {true, std::nullopt, {{"tumu", "1"}}, true},
        {true, false, {{"tumu", "1"}}, false},
    };
    veri("/Kasa/KasaListesi", "[]");
    for (const Durum& d : durumlar) {
        server.clearRequests();
        // The result is dropped here so that the reading after the call covers this row alone. The
        // third row expects false right after two rows in which the overlay was shown.
        ortuGosterildi();
        // Tests whether ortu was given, not its value: the third row holds false and still takes
        // this branch, which passes the false on.
        if (d.ortu) calistir(kasa.kasaListesi(d.tumu, *d.ortu));
        else if (d.tumu) calistir(kasa.kasaListesi(true));
        else calistir(kasa.kasaListesi());
        const auto istekler = server.requests("/api/Kasa/KasaListesi");
        // Stops the test before istekler[0] is read if nothing was sent, and also catches a call
        // that sends twice.
        ASSERT_EQ(istekler.size(), 1u);
        EXPECT_EQ(istekler[0].form, d.alanlar);
        EXPECT_EQ(ortuGosterildi(), d.ortuBeklenen);
    }
    // An empty form, not a missing body: the request still says it is a form.
    EXPECT_NE(server.requests("/api/Kasa/KasaListesi")[0].header("content-type").find("x-www-form-urlencoded"),
              std::string::npos);
}

// An empty id list is answered without the server: the caller gets the default result, with no
// name, dovizTuru 1 and no prices.
TEST_F(IstekSekli, FiyatBulKimliksizIstekYapmaz)
{
    FiyatListesiServis fiyat;
    // This reply differs from the defaults, Bayi against an empty name and 2 against 1, so a
    // result taken from the server would fail the checks below as well.
    veri("/FiyatListesi/FiyatBul", R"({"listeAdi":"Bayi","dovizTuru":2,"fiyatlar":[]})");
    const FiyatBulSonuc s = calistir(fiyat.fiyatBul(3, QList<qint64>()));
    EXPECT_EQ(server.count("/api/FiyatListesi/FiyatBul"), 0);
    EXPECT_EQ(s.listeAdi, QString());
    EXPECT_EQ(s.dovizTuru, 1);
    EXPECT_TRUE(s.fiyatlar.isEmpty());
}

}  // namespace
