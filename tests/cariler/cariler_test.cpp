// The account list in management and picker mode, driven like a user.
#include "cari_ortam.h"

#include "library/classes/sayfa.baglantilari.h"
#include "pages/cariler/cari.ekstre.h"
#include "pages/cariler/cari.liste.model.h"
#include "pages/cariler/cariler.h"

namespace {

using namespace cariortam;

const std::string kListe = "/api/Cari/CariListesi";
const std::string kBakiyeler = "/api/CariHareket/Bakiyeler";

std::string hesaplar()
{
    return R"([{"id":1,"cariKodu":"C-0001","unvan":"Akın Yapı","cariTipi":2,"telefon":"(532) 111 22 33","vergiNo":" ","adres":"Ankara","dovizTuru":1},
               {"id":2,"cariKodu":"C-0002","unvan":"Bora Ltd","dovizTuru":2},
               {"id":3,"cariKodu":"C-0003","unvan":"Ceren Gıda","cariTipi":3,"dovizTuru":1}])";
}

class CarilerTest : public CariOrtami {
protected:
    void SetUp() override
    {
        CariOrtami::SetUp();
        server.setReply(kListe, FakeApiServer::ok(hesaplar()));
        server.setReply(kBakiyeler, FakeApiServer::ok(R"([{"cariId":1,"bakiye":-1500},{"cariId":2,"bakiye":1500}])"));
        kasaGirisi_ = SayfaBaglantilari::tahsilatOdeme;  // the cash pages' entry, put back after
    }
    void TearDown() override
    {
        SayfaBaglantilari::tahsilatOdeme = kasaGirisi_;
        CariOrtami::TearDown();
    }
    decltype(SayfaBaglantilari::tahsilatOdeme) kasaGirisi_;
    Cariler* yonetimAc()
    {
        auto* c = new Cariler(1);
        nav->pushRoute(c);
        // At least: a reload the previous page started may still reach the server after it closed.
        EXPECT_TRUE(bekleyin([&] { return server.count(kBakiyeler) >= 1; }));
        EXPECT_TRUE(bekleyin([&] { return c->model()->rowCount() == 3 && c->model()->bakiye(1) == 1500; }));
        return c;
    }
};

TEST_F(CarilerTest, YonetimListesiBakiyelerleGelir)
{
    Cariler* c = yonetimAc();
    ASSERT_EQ(c->model()->rowCount(), 3);
    EXPECT_EQ(alan(kListe, "aranan"), "");
    EXPECT_DOUBLE_EQ(c->model()->bakiye(0), -1500);
    EXPECT_DOUBLE_EQ(c->model()->bakiye(2), 0);  // absent from the map
    EXPECT_NE(bul(k("yeniCari")), nullptr);
}

TEST_F(CarilerTest, AramaOlduguGibiGonderilirVeSonYuklemeKazanir)
{
    Cariler* c = yonetimAc();
    // The first search answers late with one account, the second at once with none.
    server.setHandler(kListe, [](const FakeApiServer::Istek& i) {
        if (i.field("aranan") == " Akın ") {
            auto r = FakeApiServer::ok(R"([{"id":1,"unvan":"Akın Yapı"}])");
            r.delayMs = 700;
            return r;
        }
        return FakeApiServer::ok("[]");
    });
    yaz(k("arama"), k(" Akın "));
    QTest::keyClick(bul<TextBoxWidget>(k("arama"))->lineEdit(), Qt::Key_Return);
    ASSERT_TRUE(bekleyin([&] { return server.count(kListe) == 2; }));
    yaz(k("arama"), k("yok"));
    tikla(bul<TextBoxWidget>(k("arama"))->aramaButonu());
    ASSERT_TRUE(bekleyin([&] { return server.count(kListe) == 3 && c->model()->rowCount() == 0; }));
    QTest::qWait(900);  // the late answer arrives and is dropped
    EXPECT_EQ(c->model()->rowCount(), 0);
    EXPECT_EQ(alan(kListe, "aranan", 1), " Akın ");
}

TEST_F(CarilerTest, KartAcilirGruplarYetkiyeGore)
{
    struct Satir {
        const char* yetki;
        bool mahsup, kasa, duzenle, yeni;
    };
    const Satir satirlar[] = {
        {R"({"tamYetki":true})", true, true, true, true},
        {R"({"rol":"x","moduller":{"cari":1,"kasa":2,"fatura":2},"sayfalar":[]})", false, true, false, false},
        {R"({"rol":"x","moduller":{"cari":2,"kasa":1},"sayfalar":[]})", true, false, true, true},
    };
    std::vector<std::pair<bool, qint64>> acilan;
    SayfaBaglantilari::tahsilatOdeme = [&acilan](bool t, EntCari c) -> QCoro::Task<void> {
        acilan.emplace_back(t, *c.id);
        co_return;
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.yetki);
        yetki(s.yetki);
        Cariler* c = yonetimAc();
        satiraTikla(c->liste(), 0);
        QWidget* kart = nullptr;
        ASSERT_TRUE(bekleyin([&] { return (kart = c->findChild<QWidget*>(k("cariKart_1"))) && kart->isVisible(); }));
        EXPECT_NE(kart->findChild<QPushButton*>(k("ekstre")), nullptr);
        EXPECT_EQ(kart->findChild<QPushButton*>(k("cariMahsup")) != nullptr, s.mahsup);
        EXPECT_EQ(kart->findChild<QPushButton*>(k("tahsilat")) != nullptr, s.kasa);
        EXPECT_EQ(kart->findChild<QPushButton*>(k("duzenle")) != nullptr, s.duzenle);
        EXPECT_EQ(c->findChild<QPushButton*>(k("yeniCari")) != nullptr, s.yeni);
        EXPECT_GT(c->liste()->visualRect(c->model()->index(0)).height(), 100);  // the open card is taller
        if (s.kasa) {
            const int once = server.count(kListe);
            tikla(kart->findChild<QPushButton*>(k("odeme")));
            // Reloaded after, balances too (waited for, so no answer of it lands in the next row).
            ASSERT_TRUE(bekleyin([&] { return server.count(kListe) == once + 1 && server.count(kBakiyeler) == 2; }));
            ASSERT_FALSE(acilan.empty());
            EXPECT_EQ(acilan.back(), std::make_pair(false, qint64(1)));
            // The card stays open across the reload.
            ASSERT_TRUE(bekleyin([&] { return c->findChild<QWidget*>(k("cariKart_1")) != nullptr; }));
        }
        nav->closeRoute(c);
        server.clearRequests();
    }
}

TEST_F(CarilerTest, EkstreKarttanAcilirKapanincaListeYenilenir)
{
    server.setReply("/api/CariHareket/Ekstre", FakeApiServer::ok(R"({"bakiye":0,"doviz":1,"hareketler":[]})"));
    Cariler* c = yonetimAc();
    satiraTikla(c->liste(), 1);
    tikla(k("ekstre"));
    ASSERT_TRUE(bekleyin([&] { return server.count("/api/CariHareket/Ekstre") == 1; }));
    EXPECT_EQ(alan("/api/CariHareket/Ekstre", "cariId"), "2");
    ASSERT_TRUE(bekleyin([&] { return etiket(k("appBarBaslik")) == k("Bora Ltd"); }));
    ASSERT_TRUE(bekleyin([&] { return sayfaAdi() == k("cariEkstre") && !bul<CariEkstre>(k("cariEkstre"))->yukleniyor(); }));
    nav->pop();
    ASSERT_TRUE(bekleyin([&] { return server.count(kListe) == 2; }));
}

TEST_F(CarilerTest, SeciciDokunulanCariyiDondururBakiyeIstemez)
{
    Arkaplan<std::optional<EntCari>> secim(Cariler::sec());
    auto* liste = bekleBul<QListView>(k("cariListesi"));
    ASSERT_NE(liste, nullptr);
    ASSERT_TRUE(bekleyin([&] { return liste->model()->rowCount() == 3; }));
    EXPECT_EQ(etiket(k("appBarBaslik")), k("Cari Seç"));
    satiraTikla(liste, 2);
    ASSERT_TRUE(bekleyin([&] { return secim.bitti(); }));
    ASSERT_TRUE(secim.sonuc->value().has_value());
    EXPECT_EQ(secim.sonuc->value()->unvan, k("Ceren Gıda"));
    EXPECT_EQ(server.count(kBakiyeler), 0);

    Arkaplan<std::optional<EntCari>> vazgec(Cariler::sec());
    ASSERT_NE(bekleBul<QListView>(k("cariListesi")), nullptr);
    QTest::keyClick(nav->top(), Qt::Key_Escape);
    ASSERT_TRUE(bekleyin([&] { return vazgec.bitti(); }));
    EXPECT_FALSE(vazgec.sonuc->value().has_value());
}

TEST_F(CarilerTest, SecicidenYeniCariSeciciyiKapatir)
{
    server.setReply("/api/Cari/SiradakiKod", FakeApiServer::ok(R"("C-0004")"));
    server.setReply("/api/FiyatListesi/Listele", FakeApiServer::ok("[]"));
    server.setReply("/api/Cari/CariEkleGuncelle", FakeApiServer::ok(R"({"id":4,"cariKodu":"C-0004","unvan":"Deniz Oto","dovizTuru":1})"));
    Arkaplan<std::optional<EntCari>> secim(Cariler::sec());
    ASSERT_TRUE(bekleyin([&] { return server.count(kListe) == 1; }));
    tikla(k("yeniCari"));
    ASSERT_TRUE(bekleyin([&] { return ustDialog(k("cariYonetim")) != nullptr; }));
    yaz(k("unvan"), k("Deniz Oto"));
    tikla(k("kaydet"));
    ASSERT_TRUE(bekleyin([&] { return secim.bitti(); }));
    ASSERT_TRUE(secim.sonuc->value().has_value());
    EXPECT_EQ(secim.sonuc->value()->id, 4);
    EXPECT_EQ(server.count(kListe), 1);  // the picker closes without reloading
    EXPECT_EQ(nav->depth(), 1);
}

}  // namespace
