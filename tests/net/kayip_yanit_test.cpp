// Answers that never come back: whether a failure may have reached the server, the time limits,
// the question before a write whose last attempt may have been done is sent again, the read that
// may be given up, and the window's close held while a write is on its way.
#include "kit/ortam.h"
#include "library/gezinme/snackbar.h"

#include <QElapsedTimer>
#include <QPushButton>

using namespace testortam;

namespace {

using namespace std::chrono_literals;

const QString kOkuma = QStringLiteral("/Test/Islem");
const QString kYazma = QStringLiteral("/Test/IslemKaydet");
const std::string kOkumaYolu = "/api/Test/Islem";
const std::string kYazmaYolu = "/api/Test/IslemKaydet";
const QString kBelki = QStringLiteral("İşlem sunucuya ulaşmış olabilir; tekrar kaydetmeden önce listeyi kontrol edin.");

void kisaSureler()
{
    IstekSureleri& s = IstekSureleri::gecerli();
    s.okuma = 700ms;
    s.yazma = 700ms;
    s.vazgecGecikmesi = 150ms;
}

FakeApiServer::Cevap gecikmeli(FakeApiServer::Cevap c, int ms)
{
    c.delayMs = ms;
    return c;
}

// The push button of that name on the top dialog, shown.
QPushButton* ustteButon(const char* ad)
{
    QWidget* d = ustDialog();
    auto* b = d ? d->findChild<QPushButton*>(k(ad)) : nullptr;
    return b && b->isVisible() ? b : nullptr;
}

}  // namespace

class KayipYanit : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        nav->activateWindow();  // the keyboard's answers are looked at
        kisaSureler();
    }
    // Starts the call; its envelope once it ends.
    Sonuc<HttpSonuc> baslatCagri(const QString& path, IstekSecenekleri secenek = IstekSecenekleri::ortulu())
    {
        return baslat(HttpIslemler::instance().httpMtd(path, FormAlanlari().ekle(QStringLiteral("a"), QStringLiteral("1")), secenek));
    }
};

TEST_F(KayipYanit, SunucuyaUlasmisOlabilirMiAyrilir)
{
    struct Vaka {
        const char* ad;
        FakeApiServer::Cevap cevap;
        bool belki;
    };
    const std::vector<Vaka> vakalar{
        {"HTTP 500 sayfası", FakeApiServer::http(500, "<html>proxy</html>", "text/html"), true},
        {"zarf 500", FakeApiServer::fail(500, "Veritabanı"), true},
        {"HTTP 503", FakeApiServer::http(503, "", "text/plain"), true},
        {"başlıktan sonra koptu", FakeApiServer::koptu(), true},
        {"yanıtın ortasında koptu",
         FakeApiServer::Cevap{FakeApiServer::yarimKopukDurum, "application/json", FakeApiServer::zarf("{\"id\":5}")}, true},
        {"süre aşıldı", gecikmeli(FakeApiServer::ok("1"), 5000), true},
        {"okunamayan yanıt", FakeApiServer::http(200, "{\"sonucDurum\":1,"), true},
        {"HTTP 404", FakeApiServer::http(404, ""), false},
        {"HTTP 400 mesajlı", FakeApiServer::http(400, "{\"sonucHata\":\"Tarih eksik\"}"), false},
        {"zarf 400", FakeApiServer::fail(400, "Kod dolu"), false},
        {"zarf 403", FakeApiServer::fail(403, "Yetki yok"), false},
        {"başarı", FakeApiServer::ok("1"), false},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.ad);
        for (const bool yazma : {true, false}) {
            SCOPED_TRACE(yazma ? "write" : "read");
            HttpIslemler::instance().bayraklariSifirla();  // no question left from the case before
            kisaSureler();
            server.setReply(yazma ? kYazmaYolu : kOkumaYolu, v.cevap);
            gozcu.sifirla();
            QElapsedTimer t;
            t.start();
            const HttpSonuc s = cagir(yazma ? kYazma : kOkuma, FormAlanlari(), IstekSecenekleri::ortulu());
            EXPECT_LT(t.elapsed(), 4000) << "the limit ends the wait, not the answer";
            EXPECT_EQ(s.ulasmisOlabilir, v.belki);
            EXPECT_FALSE(s.vazgecildi);
            if (s.basarili()) {
                EXPECT_TRUE(gozcu.uyarilar.empty());
                continue;
            }
            ASSERT_EQ(gozcu.uyarilar.size(), 1u);
            const QString& mesaj = gozcu.uyarilar[0].mesaj;
            // Only a write that may have been done warns against sending it again.
            EXPECT_EQ(mesaj.contains(kBelki), yazma && v.belki) << mesaj.toStdString();
            EXPECT_EQ(nav->depth(), 1);
        }
    }

    // The time limit's alert names the limit and the path.
    HttpIslemler::instance().bayraklariSifirla();
    kisaSureler();
    server.setReply(kYazmaYolu, gecikmeli(FakeApiServer::ok("1"), 5000));
    gozcu.sifirla();
    const HttpSonuc s = cagir(kYazma, FormAlanlari(), IstekSecenekleri::ortulu());
    EXPECT_EQ(s.sonucDurum, 99);
    EXPECT_EQ(s.sonucHata.value_or(QString()), QStringLiteral("Sunucu 1 saniye içinde yanıt vermedi."));
    ASSERT_EQ(gozcu.uyarilar.size(), 1u);
    EXPECT_EQ(gozcu.uyarilar[0].baslik, QStringLiteral("Uyarı"));
    EXPECT_EQ(gozcu.uyarilar[0].mesaj, QStringLiteral("Sunucu 1 saniye içinde yanıt vermedi.\n(İşlem: /Test/IslemKaydet)\n\n") + kBelki);

    // No server at the address: the write surely did not arrive.
    FakeApiServer kapali;
    ASSERT_TRUE(kapali.start());
    const QString adres = kapali.url();
    kapali.stop();
    SunucuAdresi::tekAdresAyarla(adres);
    HttpIslemler::instance().bayraklariSifirla();  // the time-out above left the write uncertain
    gozcu.sifirla();
    const HttpSonuc yok = cagir(kYazma, FormAlanlari());
    EXPECT_EQ(yok.sonucDurum, 99);
    EXPECT_FALSE(yok.ulasmisOlabilir);
    ASSERT_EQ(gozcu.uyarilar.size(), 1u);
    EXPECT_FALSE(gozcu.uyarilar[0].mesaj.contains(kBelki));
}

TEST_F(KayipYanit, KaybolanYanittanSonraIkinciBasisOnceSorar)
{
    // The server stores every save; a proxy spoils the answer.
    auto kayitlar = std::make_shared<std::atomic<int>>(0);
    server.setHandler(kYazmaYolu, [kayitlar](const FakeApiServer::Istek&) {
        ++*kayitlar;
        return FakeApiServer::ok("{\"id\":7}");
    });
    server.setBozucu(kYazmaYolu, [](FakeApiServer::Cevap& c) { c = FakeApiServer::http(500, "<html>", "text/html"); });

    const HttpSonuc ilk = cagir(kYazma, FormAlanlari());
    EXPECT_TRUE(ilk.ulasmisOlabilir);
    EXPECT_EQ(kayitlar->load(), 1);
    EXPECT_TRUE(HttpIslemler::instance().belirsizYazma(kYazma));

    // The second press meets a question whose keyboard answer does not send.
    gozcu.sifirla();
    Sonuc<HttpSonuc> ikinci = baslatCagri(kYazma);
    QPushButton* vazgec = nullptr;
    ASSERT_TRUE(bekleyin([&] { return (vazgec = ustteButon("vazgec")) != nullptr; }));
    EXPECT_TRUE(uyariOku(nav->top()).mesaj.contains(QStringLiteral("(İşlem: /Test/IslemKaydet)")));
    EXPECT_TRUE(vazgec->hasFocus());
    EXPECT_TRUE(vazgec->isDefault());
    ASSERT_NE(ustteButon("yineDeGonder"), nullptr);
    tusaBas(vazgec, Qt::Key_Return);
    ASSERT_TRUE(bekleyin([&] { return ikinci.hazir(); }));
    EXPECT_EQ(ikinci->sonucDurum, 99);
    EXPECT_TRUE(ikinci->vazgecildi);
    EXPECT_EQ(server.count(kYazmaYolu), 1) << "nothing sent";
    EXPECT_TRUE(gozcu.uyarilar.empty()) << "the user chose; nothing more to say";
    EXPECT_EQ(nav->depth(), 1);

    // Escape and a tap outside do not send either; the question stays for the next press.
    Sonuc<HttpSonuc> ucuncu = baslatCagri(kYazma);
    ASSERT_TRUE(bekleyin([&] { return ustteButon("vazgec") != nullptr; }));
    tusaBas(ustteButon("vazgec"), Qt::Key_Escape);
    ASSERT_TRUE(bekleyin([&] { return ucuncu.hazir(); }));
    EXPECT_TRUE(ucuncu->vazgecildi);
    EXPECT_EQ(server.count(kYazmaYolu), 1);

    // Sent anyway after the user looked: it goes, and a good answer ends the question.
    server.setBozucu(kYazmaYolu, {});
    Sonuc<HttpSonuc> dorduncu = baslatCagri(kYazma);
    ASSERT_TRUE(bekleyin([&] { return ustteButon("yineDeGonder") != nullptr; }));
    tikla(ustteButon("yineDeGonder"));
    ASSERT_TRUE(bekleyin([&] { return dorduncu.hazir(); }));
    EXPECT_TRUE(dorduncu->basarili());
    EXPECT_EQ(kayitlar->load(), 2);
    EXPECT_FALSE(HttpIslemler::instance().belirsizYazma(kYazma));
    EXPECT_TRUE(cagir(kYazma, FormAlanlari()).basarili()) << "no question any more";
    EXPECT_EQ(kayitlar->load(), 3);

    // A refusal saved nothing: the next press is not asked about; nor are reads.
    server.setReply(kYazmaYolu, FakeApiServer::fail(400, "Kod dolu"));
    gozcu.sifirla();
    EXPECT_EQ(cagir(kYazma, FormAlanlari()).sonucDurum, 400);
    EXPECT_FALSE(HttpIslemler::instance().belirsizYazma(kYazma));
    server.setReply(kOkumaYolu, FakeApiServer::http(500, ""));
    cagir(kOkuma, FormAlanlari());
    EXPECT_FALSE(HttpIslemler::instance().belirsizYazma(kOkuma));
    const int once = server.count(kOkumaYolu);
    cagir(kOkuma, FormAlanlari());
    EXPECT_EQ(server.count(kOkumaYolu), once + 1);
}

TEST_F(KayipYanit, OkumaninOrtusuVazgecSunarYazmaninkiSunmaz)
{
    server.setReply(kOkumaYolu, gecikmeli(FakeApiServer::ok("1"), 20000));
    IstekSureleri::gecerli().okuma = 30s;
    QElapsedTimer t;
    t.start();
    Sonuc<HttpSonuc> s = baslatCagri(kOkuma);
    QPushButton* vazgec = nullptr;
    ASSERT_TRUE(bekleyin([&] {
        QWidget* c = acikIcerik(QStringLiteral("yukleniyor"));
        vazgec = c ? c->findChild<QPushButton*>(k("vazgec")) : nullptr;
        return vazgec && vazgec->isVisible();
    }));
    tikla(vazgec);
    ASSERT_TRUE(bekleyin([&] { return s.hazir(); }, 5000));
    EXPECT_LT(t.elapsed(), 10000);
    EXPECT_EQ(s->sonucDurum, 99);
    EXPECT_TRUE(s->vazgecildi);
    EXPECT_TRUE(gozcu.uyarilar.empty());
    EXPECT_EQ(nav->depth(), 1);

    // A write's overlay has no way out: stopping the wait would not stop the server.
    server.setReply(kYazmaYolu, gecikmeli(FakeApiServer::ok("1"), 900));
    IstekSureleri::gecerli().yazma = 30s;
    Sonuc<HttpSonuc> y = baslatCagri(kYazma);
    ASSERT_TRUE(bekleyin([&] { return acikIcerik(QStringLiteral("yukleniyor")) != nullptr; }));
    dolas(500);
    QWidget* c = acikIcerik(QStringLiteral("yukleniyor"));
    ASSERT_NE(c, nullptr);
    auto* yok = c->findChild<QPushButton*>(k("vazgec"));
    EXPECT_TRUE(!yok || !yok->isVisible());
    ASSERT_TRUE(bekleyin([&] { return y.hazir(); }));
    EXPECT_TRUE(y->basarili());
}

TEST_F(KayipYanit, YazmaSurerkenPencereKapanmazBitinceKapanir)
{
    IstekSureleri::gecerli().yazma = 30s;
    // A failed write: the close waits, the alert says what happened, the window stays.
    server.setReply(kYazmaYolu, gecikmeli(FakeApiServer::http(500, ""), 800));
    Sonuc<HttpSonuc> hata = baslatCagri(kYazma);
    ASSERT_TRUE(bekleyin([&] { return server.count(kYazmaYolu) == 1; }));
    EXPECT_EQ(HttpIslemler::instance().suranYazma(), 1);
    nav->close();
    EXPECT_TRUE(nav->isVisible());
    EXPECT_EQ(snackMetni(), QStringLiteral("Kayıt sürüyor; yanıtı gelince pencere kapanacak."));
    ASSERT_TRUE(bekleyin([&] { return hata.hazir(); }));
    dolas(100);
    EXPECT_TRUE(nav->isVisible());
    ASSERT_EQ(gozcu.uyarilar.size(), 1u);
    EXPECT_TRUE(gozcu.uyarilar[0].mesaj.contains(kBelki));
    EXPECT_EQ(snackMetni(), QStringLiteral("Kayıt tamamlanamadı; pencere açık bırakıldı."));

    // A write that succeeds: the window closes once its answer is in.
    HttpIslemler::instance().bayraklariSifirla();
    IstekSureleri::gecerli().yazma = 30s;
    server.setReply(kYazmaYolu, gecikmeli(FakeApiServer::ok("1"), 800));
    Sonuc<HttpSonuc> iyi = baslatCagri(kYazma);
    ASSERT_TRUE(bekleyin([&] { return server.count(kYazmaYolu) == 2; }));
    nav->close();
    nav->close();  // pressed twice: still one wait
    EXPECT_TRUE(nav->isVisible());
    ASSERT_TRUE(bekleyin([&] { return iyi.hazir(); }));
    EXPECT_TRUE(iyi->basarili());
    ASSERT_TRUE(bekleyin([&] { return !nav->isVisible(); }));
    EXPECT_EQ(HttpIslemler::instance().suranYazma(), 0);
}

TEST_F(KayipYanit, IstekTurleriAdlarindanOkunur)
{
    const std::vector<std::pair<const char*, IstekTuru>> yollar{
        {"/Fatura/FaturaEkleGuncelle", IstekTuru::Yazma},   {"/Teklif/TeklifEkleGuncelle", IstekTuru::Yazma},
        {"/Servis/ServisKaydiEkleGuncelle", IstekTuru::Yazma}, {"/Kasa/Tahsilat", IstekTuru::Yazma},
        {"/Kasa/Odeme", IstekTuru::Yazma},                  {"/Kasa/VirmanKaydet", IstekTuru::Yazma},
        {"/CariHareket/ManuelSil", IstekTuru::Yazma},       {"/Fatura/GelenFaturadanAlis", IstekTuru::Yazma},
        {"/EFatura/FaturaGonder", IstekTuru::Yazma},        {"/EFatura/GelenYanitla", IstekTuru::Yazma},
        {"/Kullanici/SifreDegistir", IstekTuru::Yazma},     {"/Oturum/DigerleriniKapat", IstekTuru::Yazma},
        {"/Stok/StokDovizToplu", IstekTuru::Yazma},         {"/Sistem/FirmaOlustur", IstekTuru::Yazma},
        {"/TopluAktarim/CariTopluAktar", IstekTuru::Yukleme}, {"/NoAuth/PdfOlustur", IstekTuru::Donusturme},
        {"/Cari/CariListesi", IstekTuru::Okuma},            {"/Fatura/FaturaGetirID", IstekTuru::Okuma},
        {"/StokHareket/SayimListesi", IstekTuru::Okuma},    {"/FiyatListesi/Fiyatlar", IstekTuru::Okuma},
        {"/EFatura/GelenPdf", IstekTuru::Okuma},            {"/EFatura/TestBaglanti", IstekTuru::Okuma},
        {"/Rapor/Fatura", IstekTuru::Okuma},                {"/Cari/SiradakiKod", IstekTuru::Okuma},
        {"/noauth/girisyap", IstekTuru::Okuma},             {"/noauth/tokenyenile", IstekTuru::Okuma},
        {"/noauth/cikisyap", IstekTuru::Okuma},
    };
    for (const auto& [yol, tur] : yollar) EXPECT_EQ(istekTuru(QString::fromLatin1(yol)), tur) << yol;
}
