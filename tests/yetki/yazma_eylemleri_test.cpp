// Which writes each area offers to each sample user: the real pages against the sample books,
// one table of write actions, four users (full rights, the stock writer, the cash reader and a
// user who reads every module). A write is on screen exactly for a writer of its module.
#include "kit/ortam.h"
#include "sampledata.h"

#include "library/gezinme/sayfa.baglantilari.h"
#include "library/gezinme/sayfa.kayitlari.h"
#include "library/gezinme/static.h"
#include "library/istek/yetkiler.h"
#include "library/kit/sayfa.tabani.h"

#include <QAbstractItemView>

#include <set>

namespace {

using namespace testortam;

struct Kullanici {
    const char* ad;
    const char* yetki;
    std::set<std::string> yazdigi;  // the modules the user writes
};

const Kullanici kKullanicilar[] = {
    {"admin", R"({"tamYetki":true})", {"cari", "stok", "fatura", "kasa", "teklif", "servis", "rapor", "ayarlar"}},
    {"depo", R"({"rol":"Depo","moduller":{"stok":2,"cari":1},"stoklariGorsun":true,"musteriEkleyebilsin":false})", {"stok"}},
    {"kasa", R"({"rol":"Kasa","moduller":{"kasa":1}})", {}},
    {"okur",
     R"({"rol":"Okur","moduller":{"cari":1,"stok":1,"fatura":1,"kasa":1,"teklif":1,"servis":1,"rapor":1,"ayarlar":1}})", {}},
};

// A write action: the menu page it is on, the widget that offers it, the module it writes.
// `kart`: the action sits in the panel of the list's first card, opened by a click.
struct YazmaEylemi {
    SayfaId sayfa;
    const char* dugme;
    const char* modul;
    bool kart = false;
};

const YazmaEylemi kEylemler[] = {
    {SayfaId::CariListesi, "yeniCari", "cari"},
    {SayfaId::CariListesi, "cariMahsup", "cari", true},
    {SayfaId::CariListesi, "tahsilat", "kasa", true},
    {SayfaId::CariListesi, "satisFaturasi", "fatura", true},
    {SayfaId::StokListesi, "yeniStok", "stok"},
    {SayfaId::FiyatListeleri, "yeniListe", "stok"},
    {SayfaId::KasaDurumu, "kasalarArasiAktar", "kasa"},
    {SayfaId::KasalarArasiAktarim, "yeniAktarim", "kasa"},
    {SayfaId::KasaTanimlari, "yeniKasa", "kasa"},
    {SayfaId::FaturaListesi, "yeniFatura", "fatura"},
    {SayfaId::AlisFaturasi, "yeniFatura", "fatura"},
    {SayfaId::SatisFaturasi, "kaydet", "fatura"},
    {SayfaId::EFaturaAyarlari, "kaydet", "fatura"},
    {SayfaId::TeklifListesi, "yeniTeklif", "teklif"},
    {SayfaId::TeklifListesi, "kopyala", "teklif", true},
    {SayfaId::TeklifListesi, "faturayaDonustur", "teklif", true},
    {SayfaId::ServisKayitlari, "yeniKayit", "servis"},
    {SayfaId::ServisDurumlari, "yeniDurum", "servis"},
    {SayfaId::GenelFirma, "kaydet", "ayarlar"},
    {SayfaId::Kullanicilar, "yeniKullanici", "ayarlar"},
};

class YazmaEylemleri : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        nav->resize(1280, 800);
        installSampleData(server);
    }

    // The menu page as the shell shows it, once its first load ended.
    SayfaTabani* ac(SayfaId id)
    {
        const SayfaKayitlari::Fabrika yap = SayfaKayitlari::bul(id);
        EXPECT_TRUE(bool(yap));
        if (!yap) return nullptr;
        QWidget* w = yap();
        nav->pushRoute(w);
        auto* s = qobject_cast<SayfaTabani*>(w);
        EXPECT_NE(s, nullptr);
        if (s) { EXPECT_TRUE(bekleyin([s] { return s->isVisible() && s->durum() != SayfaTabani::Durum::Yukleniyor; })); }
        dolas(50);
        return s;
    }

    // The panel of the page's first card, opened by a click on the card.
    bool ilkKartiAc(SayfaTabani* s)
    {
        // The page's list of cards: its shown item view once it has rows.
        QAbstractItemView* v = nullptr;
        bekleyin([&] {
            for (QAbstractItemView* w : s->findChildren<QAbstractItemView*>())
                if (w->isVisible() && w->model() && w->model()->rowCount() > 0) return (v = w) != nullptr;
            return false;
        });
        if (!v) return false;
        satiraTikla(v, 0);
        return bekleyin([s] { return acikPanel(s); });
    }
    static bool acikPanel(SayfaTabani* s)
    {
        for (QWidget* w : s->findChildren<QWidget*>())
            if (w->inherits("KartPaneli") && w->isVisible()) return true;
        return false;
    }

    static bool sayfaAcilir(SayfaId id)
    {
        for (const EntSayfa& p : Static().sayfalar())
            if (p.id == sayfaNo(id)) return true;
        return false;
    }
};

TEST_F(YazmaEylemleri, YalnizModulununYazarinaSunulur)
{
    for (const Kullanici& u : kKullanicilar) {
        yetki(u.yetki);
        for (const YazmaEylemi& e : kEylemler) {
            SCOPED_TRACE(std::string(u.ad) + " / page " + std::to_string(sayfaNo(e.sayfa)) + " / " + e.dugme);
            // A page the menu does not show the user is out of reach; the menu's filter has its own tests.
            if (!sayfaAcilir(e.sayfa)) continue;
            SayfaTabani* s = ac(e.sayfa);
            ASSERT_NE(s, nullptr);
            if (e.kart) { ASSERT_TRUE(ilkKartiAc(s)) << "no card opened"; }
            const bool beklenen = u.yazdigi.count(e.modul) > 0 &&
                                  // turning a quote into an invoice writes both
                                  (std::string(e.dugme) != "faturayaDonustur" || u.yazdigi.count("fatura") > 0);
            EXPECT_EQ(gorunen(k(e.dugme)) != nullptr, beklenen);
            nav->pop();
            dolas(20);
        }
    }
}

// The quote list offers "Düzenle" to every quote reader; a reader's editor has no save.
TEST_F(YazmaEylemleri, TeklifOkuruSaltOkunurAcar)
{
    for (const Kullanici& u : kKullanicilar) {
        yetki(u.yetki);
        if (!sayfaAcilir(SayfaId::TeklifListesi)) continue;
        SCOPED_TRACE(u.ad);
        SayfaTabani* s = ac(SayfaId::TeklifListesi);
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(ilkKartiAc(s));
        tikla(gorunen(k("duzenle")));
        QWidget* editor = bekleBul("teklifEkleGuncelle");
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(bekleyin([editor] { return static_cast<SayfaTabani*>(editor)->durum() == SayfaTabani::Durum::Icerik; }));
        const bool yazar = u.yazdigi.count("teklif") > 0;
        EXPECT_EQ(editor->findChild<QWidget*>(k("kaydet"))->isVisible(), yazar);
        EXPECT_EQ(editor->findChild<QWidget*>(k("musteriKutusu"))->isEnabled(), yazar);
        EXPECT_EQ(editor->findChild<QWidget*>(k("stokArama"))->isEnabled(), yazar);
        if (yazar) {
            nav->pop();  // the editor
        } else {
            // A reader leaves by Escape without a question, and nothing is written.
            server.clearRequests();
            gozcu.sifirla();
            QTest::keyClick(editor, Qt::Key_Escape);
            ASSERT_TRUE(bekleyin([editor] { return !editor->isVisible(); }, 5000));
            EXPECT_TRUE(gozcu.uyarilar.empty());
            EXPECT_EQ(server.count("/api/Teklif/TeklifEkleGuncelle"), 0);
            EXPECT_EQ(server.count("/api/Ayar/AyarlariKaydet"), 0);
        }
        nav->pop();
        dolas(20);
    }
}

// The reports open an invoice only for those who may read invoices.
TEST_F(YazmaEylemleri, RaporlarFaturayiOkuyanaAcar)
{
    const struct {
        const char* yetki;
        bool acar;
    } durumlar[] = {{R"({"tamYetki":true})", true},
                    {R"({"rol":"r","moduller":{"rapor":1,"fatura":1}})", true},
                    {R"({"rol":"r","moduller":{"rapor":1}})", false}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yetki);
        yetki(d.yetki);
        SayfaTabani* s = ac(SayfaId::GunlukRapor);
        ASSERT_NE(s, nullptr);
        auto* b = bekleBul<QPushButton>("sonFatura");
        ASSERT_NE(b, nullptr);
        server.clearRequests();
        tikla(b);
        if (d.acar) {
            ASSERT_TRUE(bekleyin([] { return gorunen(k("faturaOlustur")) != nullptr; }));
            EXPECT_TRUE(bekleyin([&] { return server.count("/api/Fatura/FaturaGetirID") == 1; }));
            nav->pop();
        } else {
            dolas(300);
            EXPECT_EQ(gorunen(k("faturaOlustur")), nullptr);
            EXPECT_EQ(server.count("/api/Fatura/FaturaGetirID"), 0);
        }
        // No user without the read right gets the editor from any opener.
        SayfaBaglantilari::FaturaAcilisi a;
        a.faturaId = 1;
        SayfaTabani* editor = SayfaBaglantilari::faturaOlustur(a);
        EXPECT_EQ(editor != nullptr, d.acar);
        delete editor;
        while (nav->depth() > 1) nav->pop();
        dolas(200);
    }
}

}  // namespace
