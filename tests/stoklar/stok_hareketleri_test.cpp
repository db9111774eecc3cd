// The stock movements page as a user meets it: row texts, the empty page, the refresh, the
// keyboard through its first load.
#include "kit/ortam.h"
#include "arama.satiri.h"

#include "library/gezinme/sayfa.kayitlari.h"
#include "library/gezinme/showdialogs.h"
#include "library/widgets/liste.kart.h"
#include "pages/stoklar/stok.hareketleri.h"

#include <QAbstractItemView>
#include <QDate>
#include <QLabel>
#include <QToolButton>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using namespace testortam;

const char* kHareketListesiJson = R"([
 {"stokId":1,"tur":1,"miktar":12.0,"birimFiyat":340.2,"dovizFiyat":10,"kur":34.02,"tarih":"2026-03-05T10:00:00","aciklama":"Alış","stokAdi":"Vida"},
 {"stokId":7,"tur":2,"miktar":2.5,"birimFiyat":1234.5,"tarih":"2026-03-06T09:30:00","aciklama":null,"stokAdi":""},
 {"stokId":3,"tur":null,"miktar":null,"birimFiyat":0,"dovizFiyat":0,"tarih":null,"aciklama":"Fire","stokAdi":"Boya"},
 {"stokId":4,"tur":1,"miktar":0.125,"dovizFiyat":5,"tarih":"2026-01-02T00:00:00","aciklama":"Kurlu","stokAdi":"Kablo"}
])";

class StokHareketleriTest : public Ortam {
protected:
    StokHareketleri* hareketSayfasiAc()
    {
        const SayfaKayitlari::Fabrika f = SayfaKayitlari::bul(104);
        EXPECT_TRUE(static_cast<bool>(f));
        if (!f) return nullptr;
        auto* s = qobject_cast<StokHareketleri*>(f());
        EXPECT_NE(s, nullptr);
        nav->pushRoute(s);
        EXPECT_TRUE(bekleyin([&] { return s->durum() != SayfaTabani::Durum::Yukleniyor; }));
        return s;
    }
};

TEST_F(StokHareketleriTest, RowsShowNameDirectionQuantityAndPrices)
{
    veri("/StokHareket/HareketListesi", kHareketListesiJson);
    auto* s = hareketSayfasiAc();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->durum(), SayfaTabani::Durum::Icerik);
    EXPECT_EQ(s->baslik(), k("Stok Hareketleri"));
    ASSERT_EQ(server.count("/api/StokHareket/HareketListesi"), 1);
    EXPECT_EQ(server.requests("/api/StokHareket/HareketListesi").front().field("stokId"), "0");
    const QString bugun = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    struct Beklenen {
        const char* baslik;
        QString alt;
        const char* miktar;
        QColor renk;
    };
    const Beklenen satirlar[] = {
        {"Vida", k("Alış • 05.03.2026\n10,00 $ → 340,20 ₺ (kur 34,02)"), "+12", ShowDialogs::yesil},
        {"Stok #7", k(" • 06.03.2026\nBirim 1.234,50 ₺"), "\u22122.5", ShowDialogs::kirmizi},
        {"Boya", k("Fire • ") + bugun, "\u22120", ShowDialogs::kirmizi},
        {"Kablo", k("Kurlu • 02.01.2026\n5,00 $ → 0,00 ₺ (kur 0,00)"), "+0.125", ShowDialogs::yesil},
    };
    const auto* m = s->gorunum()->model();
    ASSERT_EQ(m->rowCount(), 4);
    for (int i = 0; i < 4; ++i) {
        const Beklenen& b = satirlar[i];
        SCOPED_TRACE(b.baslik);
        const QModelIndex x = m->index(i, 0);
        EXPECT_EQ(x.data(ListeKartRol::Baslik).toString(), k(b.baslik));
        EXPECT_EQ(x.data(ListeKartRol::AltYazi).toString(), b.alt);
        const auto sag = x.data(ListeKartRol::SagOgeler).value<QList<ListeKartSagOge>>();
        ASSERT_EQ(sag.size(), 1);
        EXPECT_EQ(sag[0].metin, k(b.miktar));
        EXPECT_EQ(sag[0].renk, b.renk);
        EXPECT_EQ(x.data(ListeKartRol::IkonRengi).value<QColor>(), b.renk);  // the arrow's circle
    }
}

// Nothing to search by: the search box is gone, not hidden, so the refresh keeps its place at
// the right end of the row rather than standing alone in its middle.
TEST_F(StokHareketleriTest, NoSearchBoxAndTheRefreshAtTheRightEnd)
{
    veri("/StokHareket/HareketListesi", kHareketListesiJson);
    auto* s = hareketSayfasiAc();
    ASSERT_NE(s, nullptr);
    aramasizYenileSagda(s);
}

TEST_F(StokHareketleriTest, EmptyOrFailedLoadSaysSoAndRefreshAsksAgain)
{
    struct Durumu {
        const char* ad;
        bool hata;
    };
    for (const Durumu d : {Durumu{"bos", false}, Durumu{"sunucu hatasi", true}}) {
        SCOPED_TRACE(d.ad);
        if (d.hata) ret("/StokHareket/HareketListesi", R"("Bir hata oluştu")");
        else veri("/StokHareket/HareketListesi", "[]");
        auto* s = hareketSayfasiAc();
        ASSERT_NE(s, nullptr);
        // A failed load is said as a failure, not as a stock with no movements.
        EXPECT_EQ(s->durum(), d.hata ? SayfaTabani::Durum::Hata : SayfaTabani::Durum::Bos);
        if (!d.hata) {
            auto* metin = s->findChild<QLabel*>(QStringLiteral("bosMetni"));
            ASSERT_NE(metin, nullptr);
            EXPECT_EQ(metin->text(), k("Stok hareketi yok."));
        }
        const auto once = server.count("/api/StokHareket/HareketListesi");
        veri("/StokHareket/HareketListesi", kHareketListesiJson);
        tikla(s->yenileButonu());
        ASSERT_TRUE(bekleyin([&] { return s->durum() == SayfaTabani::Durum::Icerik; }));
        EXPECT_EQ(server.count("/api/StokHareket/HareketListesi"), once + 1);
        EXPECT_EQ(s->gorunum()->model()->rowCount(), 4);
        nav->pop();
        dolas(50);
    }
}

// The page opens with the loading overlay over it and the list hidden: the list has the keyboard
// once its rows are in (not the route, whose Tab went to the app bar's user menu), F5 reloads at
// once and the keyboard is on the list again after that load. Tab goes on to the page's first
// control, the refresh (the only other stop in this window: nothing else is a Tab stop here), and
// a Tab pressed while the overlay is up lands there too, as a Tab from the list does.
TEST_F(StokHareketleriTest, KlavyeIlkYuklemedenSonraListede)
{
    const auto adi = [](QWidget* w) { return w ? (w->objectName() + u'@' + w->metaObject()->className()).toStdString() : std::string("(none)"); };
    // The answer waits until the test lets it go (however the test ends).
    struct Kapi {
        std::shared_ptr<std::atomic<bool>> acik = std::make_shared<std::atomic<bool>>(true);
        ~Kapi() { acik->store(true); }
    } kapi;
    server.setHandler("/api/StokHareket/HareketListesi", [acik = kapi.acik](const FakeApiServer::Istek&) {
        while (!acik->load()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return FakeApiServer::ok(kHareketListesiJson);
    });
    const auto ortuUstte = [&] { return nav->depth() == 3 && Navigator::isDialogRoute(nav->top()); };
    for (const bool tabHemen : {false, true}) {
        SCOPED_TRACE(tabHemen ? "Tab while loading" : "no key while loading");
        kapi.acik->store(false);
        const SayfaKayitlari::Fabrika f = SayfaKayitlari::bul(104);
        ASSERT_TRUE(static_cast<bool>(f));
        auto* s = qobject_cast<StokHareketleri*>(f());
        ASSERT_NE(s, nullptr);
        nav->pushRoute(s);
        ASSERT_TRUE(bekleyin(ortuUstte)) << "the loading overlay";
        if (tabHemen) tusaBas(QApplication::focusWidget(), Qt::Key_Tab);
        kapi.acik->store(true);
        ASSERT_TRUE(bekleyin([&] { return s->tamamlananYukleme() == 1 && nav->depth() == 2; }));
        dolas(50);
        if (!tabHemen) {
            EXPECT_EQ(QApplication::focusWidget(), s->gorunum()) << adi(QApplication::focusWidget());
            kapi.acik->store(false);
            tusaBas(QApplication::focusWidget(), Qt::Key_F5);
            EXPECT_EQ(s->calisanYukleme(), 1) << "F5 at once";
            ASSERT_TRUE(bekleyin(ortuUstte));
            kapi.acik->store(true);
            ASSERT_TRUE(bekleyin([&] { return s->tamamlananYukleme() == 2 && nav->depth() == 2; }));
            dolas(50);
            EXPECT_EQ(server.count("/api/StokHareket/HareketListesi"), 2);
            EXPECT_EQ(QApplication::focusWidget(), s->gorunum()) << "after the reload: " << adi(QApplication::focusWidget());
            tusaBas(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(QApplication::focusWidget(), s->yenileButonu()) << adi(QApplication::focusWidget());
        server.clearRequests();
        nav->pop();
        dolas(50);
    }
}

}  // namespace
