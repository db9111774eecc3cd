// The account list in management and picker mode, driven like a user.
#include "cari_ortam.h"

#include "library/bicim/bakiye.gosterimi.h"
#include "library/gezinme/sayfa.baglantilari.h"
#include "library/widgets/liste.kart.model.h"
#include "pages/cariler/cari.ekstre.h"
#include "pages/cariler/cariler.h"

#include <QToolButton>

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
        kasaGirisi_ = SayfaBaglantilari::tahsilatOdeme;  // the entry points of other areas, put back after
        faturaGirisi_ = SayfaBaglantilari::faturaOlustur;
    }
    void TearDown() override
    {
        SayfaBaglantilari::tahsilatOdeme = kasaGirisi_;
        SayfaBaglantilari::faturaOlustur = faturaGirisi_;
        CariOrtami::TearDown();
    }
    decltype(SayfaBaglantilari::tahsilatOdeme) kasaGirisi_;
    decltype(SayfaBaglantilari::faturaOlustur) faturaGirisi_;
    Cariler* yonetimAc()
    {
        auto* c = new Cariler(Cariler::Mod::Yonetim);
        nav->pushRoute(c);
        // At least: a reload the previous page started may still reach the server after it closed.
        EXPECT_TRUE(bekleyin([&] { return server.count(kBakiyeler) >= 1; }));
        EXPECT_TRUE(bekleyin([&] { return c->model()->rowCount() == 3 && c->bakiye(2) == 1500; }));
        return c;
    }
    // The search box of the list: cleared, then typed into like a user.
    void aramaYaz(const QString& metin)
    {
        auto* e = bekleBul<QLineEdit>(k("arama"));
        ASSERT_NE(e, nullptr);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        harfleriYaz(e, metin);
    }
    // The search icon in front of the box.
    QToolButton* aramaIkonu()
    {
        auto* e = bekleBul<QLineEdit>(k("arama"));
        for (auto* b : e ? e->findChildren<QToolButton*>() : QList<QToolButton*>())
            if (b->defaultAction() && b->defaultAction()->objectName() == k("aramaIkonu")) return b;
        return nullptr;
    }
    static QModelIndex satir(Cariler* c, int r) { return c->liste()->model()->index(r, 0); }
};

TEST_F(CarilerTest, YonetimListesiBakiyelerleGelir)
{
    Cariler* c = yonetimAc();
    ASSERT_EQ(c->model()->rowCount(), 3);
    EXPECT_EQ(alan(kListe, "aranan"), "");
    EXPECT_DOUBLE_EQ(c->bakiye(1), -1500);
    EXPECT_DOUBLE_EQ(c->bakiye(3), 0);  // absent from the map
    EXPECT_NE(gorunen(k("yeniCari")), nullptr);
    EXPECT_EQ(c->findChild<QWidget*>(k("appBarBaslik")), nullptr) << "the home shell shows the title";

    // What each card shows: subtitle with the type text, the amount and status at the right.
    struct Kart {
        const char* baslik;
        const char* altYazi;
        const char* tutar;
        const char* durum;
        QColor renk;
    };
    const Kart kartlar[] = {
        {"Akın Yapı", "Tedarikçi  ·  (532) 111 22 33  ·  Ankara", "1.500,00 ₺", "Alacaklı", BakiyeGosterimi::yesil},
        {"Bora Ltd", "Müşteri", "1.500,00 $", "Borçlu", BakiyeGosterimi::kirmizi},
        {"Ceren Gıda", "Müşteri/Tedarikçi", "0,00 ₺", "Kapalı", BakiyeGosterimi::gri},
    };
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        const QModelIndex i = satir(c, r);
        EXPECT_EQ(i.data(ListeKartRol::Baslik).toString(), k(kartlar[r].baslik));
        EXPECT_EQ(i.data(ListeKartRol::AltYazi).toString(), k(kartlar[r].altYazi));
        const auto sag = i.data(ListeKartRol::SagOgeler).value<QList<ListeKartSagOge>>();
        ASSERT_EQ(sag.size(), 1);
        EXPECT_EQ(sag[0].metin, k(kartlar[r].tutar));
        EXPECT_EQ(sag[0].altMetin, k(kartlar[r].durum));
        EXPECT_EQ(sag[0].renk, kartlar[r].renk);
    }
}

TEST_F(CarilerTest, BakiyelerListedenSonraGelirSonYuklemeninkiKalir)
{
    // The first load's balances come late: the list shows at once with the balances it had.
    int bakiyeIstegi = 0;
    server.setHandler(kBakiyeler, [&bakiyeIstegi](const FakeApiServer::Istek&) {
        auto r = FakeApiServer::ok(++bakiyeIstegi == 1 ? R"([{"cariId":2,"bakiye":99}])" : R"([{"cariId":2,"bakiye":5}])");
        if (bakiyeIstegi == 1) r.delayMs = 700;
        return r;
    });
    auto* c = new Cariler(Cariler::Mod::Yonetim);
    nav->pushRoute(c);
    ASSERT_TRUE(bekleyin([&] { return c->model()->rowCount() == 3 && server.count(kBakiyeler) == 1; }));
    EXPECT_EQ(c->bakiyeYuklemesi(), 0);
    const auto tutar = [&] { return satir(c, 1).data(ListeKartRol::SagOgeler).value<QList<ListeKartSagOge>>().value(0).metin; };
    EXPECT_EQ(tutar(), k("0,00 $"));
    QTest::keyClick(gorunen<QLineEdit>(k("arama")), Qt::Key_Return);
    ASSERT_TRUE(bekleyin([&] { return c->bakiyeYuklemesi() == 1; }));
    EXPECT_EQ(tutar(), k("5,00 $"));
    QTest::qWait(900);  // the first, late answer arrives and is dropped
    EXPECT_DOUBLE_EQ(c->bakiye(2), 5);
    EXPECT_EQ(c->bakiyeYuklemesi(), 1);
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
    aramaYaz(k(" Akın "));
    QTest::qWait(400);  // typing sends nothing
    EXPECT_EQ(server.count(kListe), 1);
    QTest::keyClick(gorunen<QLineEdit>(k("arama")), Qt::Key_Return);
    ASSERT_TRUE(bekleyin([&] { return server.count(kListe) == 2; }));
    // Emptying the box asks for the list again at once; then the icon searches the new text.
    aramaYaz(k("yok"));
    tikla(aramaIkonu());
    ASSERT_TRUE(bekleyin([&] { return server.count(kListe) == 4 && c->model()->rowCount() == 0; }));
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
        EXPECT_GT(c->liste()->visualRect(satir(c, 0)).height(), 100);  // the open card is taller
        EXPECT_EQ(c->liste()->indexWidget(satir(c, 1)), nullptr) << "closed cards have no widget";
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
    ASSERT_TRUE(bekleyin([&] { return sayfaAdi() == k("cariEkstre") && !gorunen<CariEkstre>(k("cariEkstre"))->yukleniyor(); }));
    nav->pop();
    ASSERT_TRUE(bekleyin([&] { return server.count(kListe) == 2; }));
}

TEST_F(CarilerTest, DuzenleEditoruAcarKapanincaListeYenilenir)
{
    server.setReply("/api/FiyatListesi/Listele", FakeApiServer::ok("[]"));
    Cariler* c = yonetimAc();
    satiraTikla(c->liste(), 2);
    tikla(k("duzenle"));
    ASSERT_TRUE(bekleyin([&] { return ustDialog(k("cariYonetim")) != nullptr; }));
    auto* unvan = bekleBul<TextBoxWidget>(k("unvan"));
    ASSERT_NE(unvan, nullptr);
    EXPECT_EQ(unvan->text(), k("Ceren Gıda"));
    // Closed without saving: the list and the balances load again, the card stays open.
    const int liste = server.count(kListe), bakiye = server.count(kBakiyeler);
    QTest::keyClick(nav->top(), Qt::Key_Escape);
    ASSERT_TRUE(bekleyin([&] { return server.count(kListe) == liste + 1 && server.count(kBakiyeler) == bakiye + 1; }));
    ASSERT_TRUE(bekleyin([&] { return c->kartPaneli(3) != nullptr && c->kartPaneli(3)->isVisible(); }));
}

TEST_F(CarilerTest, FaturaKisayollariGirisNoktasiVeYetkiyleAcilir)
{
    // Unset (the invoice area is not registered): no group, whatever the rights.
    SayfaBaglantilari::faturaOlustur = nullptr;
    Cariler* c = yonetimAc();
    satiraTikla(c->liste(), 0);
    QWidget* kart = nullptr;
    ASSERT_TRUE(bekleyin([&] { return (kart = c->findChild<QWidget*>(k("cariKart_1"))) != nullptr; }));
    EXPECT_EQ(kart->findChild<QPushButton*>(k("satisFaturasi")), nullptr);
    EXPECT_EQ(kart->findChild<QPushButton*>(k("alisFaturasi")), nullptr);
    nav->closeRoute(c);

    std::vector<SayfaBaglantilari::FaturaAcilisi> acilan;
    SayfaBaglantilari::faturaOlustur = [&acilan](SayfaBaglantilari::FaturaAcilisi a) -> SayfaTabani* {
        acilan.push_back(a);
        auto* w = new SayfaTabani(QString());
        w->setObjectName(QStringLiteral("faturaOlustur"));
        return w;
    };
    struct Satir {
        const char* yetki;
        const char* buton;
        bool gorunur, alis;
    };
    const Satir satirlar[] = {
        {R"({"tamYetki":true})", "satisFaturasi", true, false},
        {R"({"tamYetki":true})", "alisFaturasi", true, true},
        {R"({"rol":"x","moduller":{"cari":2,"kasa":2,"fatura":1},"sayfalar":[]})", "satisFaturasi", false, false},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.buton);
        yetki(s.yetki);
        server.clearRequests();
        c = yonetimAc();
        satiraTikla(c->liste(), 1);
        ASSERT_TRUE(bekleyin([&] { return (kart = c->findChild<QWidget*>(k("cariKart_2"))) != nullptr; }));
        auto* b = kart->findChild<QPushButton*>(k(s.buton));
        EXPECT_EQ(b != nullptr, s.gorunur);
        if (b) {
            EXPECT_EQ(b->text(), s.alis ? k("Alış Faturası") : k("Satış Faturası"));
            const std::size_t once = acilan.size();
            tikla(b);
            ASSERT_TRUE(bekleyin([&] { return sayfaAdi() == k("faturaOlustur"); }));
            ASSERT_EQ(acilan.size(), once + 1);
            EXPECT_EQ(acilan.back().alis, s.alis);
            ASSERT_TRUE(acilan.back().cari.has_value());
            EXPECT_EQ(acilan.back().cari->id, 2);
            EXPECT_EQ(acilan.back().faturaId, 0);
            // Popped: the list loads again.
            const int liste = server.count(kListe);
            nav->pop();
            ASSERT_TRUE(bekleyin([&] { return server.count(kListe) == liste + 1; }));
        }
        nav->closeRoute(c);
    }
}

TEST_F(CarilerTest, SeciciDokunulanCariyiDondururBakiyeIstemez)
{
    Sonuc<std::optional<EntCari>> secim = baslat(Cariler::sec());
    auto* liste = bekleBul<QListView>(k("cariListesi"));
    ASSERT_NE(liste, nullptr);
    ASSERT_TRUE(bekleyin([&] { return liste->model()->rowCount() == 3; }));
    EXPECT_EQ(etiket(k("dialogBasligiMetni")), k("Cari Seç"));
    // The picker's item: the plain subtitle, the chevron.
    EXPECT_EQ(liste->model()->index(0, 0).data(ListeKartRol::AltYazi).toString(), k("(532) 111 22 33  ·  Ankara"));
    EXPECT_FALSE(liste->model()->index(0, 0).data(ListeKartRol::SagOgeler).isValid());
    satiraTikla(liste, 2);
    ASSERT_TRUE(bekleyin([&] { return secim.hazir(); }));
    ASSERT_TRUE(secim.deger->value().has_value());
    EXPECT_EQ(secim.deger->value()->unvan, k("Ceren Gıda"));
    EXPECT_EQ(server.count(kBakiyeler), 0);

    Sonuc<std::optional<EntCari>> vazgec = baslat(Cariler::sec());
    ASSERT_NE(bekleBul<QListView>(k("cariListesi")), nullptr);
    QTest::keyClick(nav->top(), Qt::Key_Escape);
    ASSERT_TRUE(bekleyin([&] { return vazgec.hazir(); }));
    EXPECT_FALSE(vazgec.deger->value().has_value());

    // Enter on the current account picks it; Enter in the search box searches.
    Sonuc<std::optional<EntCari>> klavye = baslat(Cariler::sec());
    liste = bekleBul<QListView>(k("cariListesi"));
    ASSERT_NE(liste, nullptr);
    ASSERT_TRUE(bekleyin([&] { return liste->model()->rowCount() == 3; }));
    const int once = server.count(kListe);
    QTest::keyClick(gorunen<QLineEdit>(k("arama")), Qt::Key_Return);
    ASSERT_TRUE(bekleyin([&] { return server.count(kListe) == once + 1; }));
    EXPECT_FALSE(klavye.hazir());
    liste->setFocus();
    liste->setCurrentIndex(liste->model()->index(1, 0));
    QTest::keyClick(liste, Qt::Key_Return);
    ASSERT_TRUE(bekleyin([&] { return klavye.hazir(); }));
    ASSERT_TRUE(klavye.deger->value().has_value());
    EXPECT_EQ(klavye.deger->value()->id, 2);
}

TEST_F(CarilerTest, SecicidenYeniCariSeciciyiKapatir)
{
    server.setReply("/api/Cari/SiradakiKod", FakeApiServer::ok(R"("C-0004")"));
    server.setReply("/api/FiyatListesi/Listele", FakeApiServer::ok("[]"));
    server.setReply("/api/Cari/CariEkleGuncelle", FakeApiServer::ok(R"({"id":4,"cariKodu":"C-0004","unvan":"Deniz Oto","dovizTuru":1})"));
    Sonuc<std::optional<EntCari>> secim = baslat(Cariler::sec());
    ASSERT_TRUE(bekleyin([&] { return server.count(kListe) == 1; }));
    tikla(k("yeniCari"));
    ASSERT_TRUE(bekleyin([&] { return ustDialog(k("cariYonetim")) != nullptr; }));
    yaz(k("unvan"), k("Deniz Oto"));
    tikla(k("kaydet"));
    ASSERT_TRUE(bekleyin([&] { return secim.hazir(); }));
    ASSERT_TRUE(secim.deger->value().has_value());
    EXPECT_EQ(secim.deger->value()->id, 4);
    EXPECT_EQ(server.count(kListe), 1);  // the picker closes without reloading
    EXPECT_EQ(nav->depth(), 1);
}

}  // namespace
