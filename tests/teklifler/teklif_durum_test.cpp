// The quote editor's state without its screen: what a load may show (a quote not given back and
// unreadable lines are refused, a copy loses its ids and customer), and what a save sends and
// what it leaves behind (the total in lira at the quote's rate, the prefix only after a save
// that went through, once).
#include "kit/ortam.h"

#include "library/depo/localstorage.h"
#include "pages/teklifler/teklif.ekle.guncelle.durum.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace testortam;

class TeklifDurumu : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        LocalStorage::instance().setString(Anahtar::yetkiJson, k(R"({"tamYetki":true})"));
        veri("/Kur/Usd", R"({"ok":true,"kur":40,"tarih":"16.12.2026"})");
        veri("/Ayar/AyarlariKaydet", "true");
    }
    static EntTeklif kimlik(qint64 id, qint64 musteri)
    {
        EntTeklif t;
        t.id = id;
        t.musteriId = musteri;
        return t;
    }
};

TEST_F(TeklifDurumu, YuklenenNeGosterilir)
{
    const std::string teklif57 = R"({"id":57,"musteriId":7,"musteriAdi":"Yıldız Gıda","dovizTuru":1,"dovizKuru":1.0})";
    const std::string kalemler =
        R"([{"id":2,"teklifId":57,"siraNo":2,"stokAdi":"İkinci","stokMiktar":1,"stokBirimFiyat":5},
            {"id":1,"teklifId":57,"siraNo":1,"stokAdi":"Birinci","stokMiktar":2,"stokBirimFiyat":10}])";
    struct Durum {
        const char* ad;
        FakeApiServer::Cevap teklif;
        FakeApiServer::Cevap detaylar;
        bool kopya;
        bool gosterilir;
        bool hataMetni;      // a text of its own for the failed state
        int cariIstegi;      // the customer is read for an edit, not for a copy
    };
    const std::vector<Durum> durumlar{
        {"var olan teklif", FakeApiServer::ok(teklif57), FakeApiServer::ok(kalemler), false, true, false, 1},
        {"kopyası", FakeApiServer::ok(teklif57), FakeApiServer::ok(kalemler), true, true, false, 0},
        {"sunucu teklifi vermedi", FakeApiServer::fail(2, "bulunamadı"), FakeApiServer::ok(kalemler), false, false, false, 0},
        {"kalemler okunamadı", FakeApiServer::ok(teklif57), FakeApiServer::ok(R"({"id":1})"), false, false, true, 1},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        server.clearRequests();
        cevap("/Teklif/TeklifGetirId", d.teklif);
        cevap("/Teklif/TeklifDetaylari", d.detaylar);
        veri("/Cari/CariGetirID", R"({"id":7,"unvan":null,"fiyatListeId":3})");
        TeklifEkleGuncelleDurum durum(kimlik(57, 7), d.kopya);
        ASSERT_TRUE(durum.yuklenecek());
        QString hata;
        const bool gosterilir = durum.yuklendi(calistir(durum.getir()), hata);
        EXPECT_EQ(gosterilir, d.gosterilir);
        EXPECT_EQ(!hata.isEmpty(), d.hataMetni) << hata.toStdString();
        EXPECT_EQ(server.count("/api/Cari/CariGetirID"), d.cariIstegi);
        if (!gosterilir) {
            // Nothing of a refused load is kept: a save would send an empty new quote at most.
            EXPECT_LT(durum.teklif().id.value_or(0), 1);
            EXPECT_TRUE(durum.detaylar().isEmpty());
            continue;
        }
        ASSERT_EQ(durum.detaylar().size(), 2);
        EXPECT_EQ(durum.detaylar()[0].stokAdi, k("Birinci"));  // in order number order
        EXPECT_EQ(durum.teklif().genelToplam, 30.0);
        if (d.kopya) {
            EXPECT_EQ(durum.teklif().id, 0);
            EXPECT_EQ(durum.detaylar()[0].id, 0);
            EXPECT_EQ(durum.baslik(), k("Teklif Oluştur"));
            EXPECT_EQ(durum.seciliListeId(), std::nullopt);
        } else {
            EXPECT_EQ(durum.teklif().id, 57);
            EXPECT_EQ(durum.baslik(), k("Yıldız Gıda"));  // the quote's name stands in for the account's
            EXPECT_EQ(durum.seciliListeId(), 3);
            EXPECT_EQ(durum.fiyatListesiNotu(), k("Müşterinin varsayılan listesi"));
        }
    }
}

TEST_F(TeklifDurumu, KayitGonderilenVeOnEkYalnizBasaridaBirKez)
{
    TeklifEkleGuncelleDurum durum(std::nullopt, false);
    ASSERT_FALSE(durum.yuklenecek());
    durum.yeniTeklifHazirla();
    EXPECT_EQ(durum.eksikler(), k("-Müşteri adını doldurunuz!\n-Listeye stok ekleyiniz!"));
    calistir(Kit::bekle(durum.fetchUsdKur(false)));
    ASSERT_EQ(durum.teklif().dovizKuru, 40.0);
    EntCari c;
    c.id = 0;
    c.unvan = k("Yeni Müşteri");
    durum.musteriSecildi(c);
    durum.kurYazildi(k("41"));
    durum.kurKutusuBirakildi(k("41"));
    const int satir = durum.bosKalemEkle();
    EntTeklifDetay d = durum.detaylar().at(satir);
    d.stokAdi = k("Montaj");
    d.stokBirimFiyat = 10.0;
    d.stokMiktar = 2.0;
    durum.satiriGuncelle(satir, d);
    EXPECT_EQ(durum.eksikler(), QString());
    durum.setOnEk(k("TK-"));

    cevap("/Teklif/TeklifEkleGuncelle", FakeApiServer::fail(2, "Veritabanı hatası"));
    EXPECT_EQ(calistir(Kit::bekle(durum.kaydet())), std::optional<bool>(false));
    EXPECT_EQ(server.count("/api/Ayar/AyarlariKaydet"), 0) << "nothing saved: the prefix waits";

    veri("/Teklif/TeklifEkleGuncelle", "true");
    EXPECT_EQ(calistir(Kit::bekle(durum.kaydet())), std::optional<bool>(true));
    const auto istek = server.requests("/api/Teklif/TeklifEkleGuncelle");
    ASSERT_EQ(istek.size(), 2u);
    const QJsonObject t = QJsonDocument::fromJson(QByteArray::fromStdString(istek[1].field("teklif"))).object();
    EXPECT_EQ(t.value("musteriAdi").toString(), k("Yeni Müşteri"));
    EXPECT_DOUBLE_EQ(t.value("genelToplam").toDouble(), 24.0);
    EXPECT_DOUBLE_EQ(t.value("tlToplam").toDouble(), 24.0 * 41);
    ASSERT_TRUE(bekleyin([&] { return server.count("/api/Ayar/AyarlariKaydet") == 1; }));
    EXPECT_EQ(server.requests("/api/Ayar/AyarlariKaydet")[0].field("ayarlar"), R"({"fisNoOnEk":"TK-"})");
    durum.fisNoOnEkiniGonder();  // the panel closed, the page left: sent already
    QTest::qWait(50);
    EXPECT_EQ(server.count("/api/Ayar/AyarlariKaydet"), 1);
    EXPECT_EQ(durum.fisNo(), k("Kayıttan sonra otomatik atanır"));
}

}  // namespace
