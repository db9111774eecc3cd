// Which writes each area offers to each sample user: the real pages against the sample books,
// one table of write actions, four users (full rights, the stock writer, the cash reader and a
// user who reads every module). A write is on screen exactly for a writer of its module.
#include "kit/ortam.h"
#include "sampledata.h"

#include "library/gezinme/sayfa.baglantilari.h"
#include "library/gezinme/sayfa.kayitlari.h"
#include "library/gezinme/static.h"
#include "library/istek/yetkiler.h"
#include "library/kit/liste.sayfasi.h"
#include "library/kit/sayfa.tabani.h"
#include "library/models/ent.kasa.h"
#include "library/rapor/rapor.sayfasi.h"
#include "library/rapor/rapor.tablo.h"
#include "pages/servis.kayitlari/servis.panosu.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QStyleHints>
#include <QMenu>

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
// `kart`: the action sits in the panel of the list's first card, opened by a click; `once`: a
// button of that panel to press first, for an action of the page it opens.
struct YazmaEylemi {
    SayfaId sayfa;
    const char* dugme;
    const char* modul;
    bool kart = false;
    const char* once = nullptr;
};

const YazmaEylemi kEylemler[] = {
    {SayfaId::CariListesi, "yeniCari", "cari"},
    {SayfaId::CariListesi, "cariMahsup", "cari", true},
    {SayfaId::CariListesi, "tahsilat", "kasa", true},
    {SayfaId::CariListesi, "satisFaturasi", "fatura", true},
    {SayfaId::CariListesi, "odeme", "kasa", true},
    {SayfaId::CariListesi, "alisFaturasi", "fatura", true},
    {SayfaId::CariListesi, "duzenle", "cari", true},
    {SayfaId::CariListesi, "tahsilat", "kasa", true, "ekstre"},
    {SayfaId::CariListesi, "cariMahsup", "cari", true, "ekstre"},
    {SayfaId::StokListesi, "yeniStok", "stok"},
    {SayfaId::StokListesi, "topluIslemler", "stok"},
    {SayfaId::StokListesi, "sayim", "stok", true},
    {SayfaId::StokListesi, "giris", "stok", true},
    {SayfaId::StokListesi, "cikis", "stok", true},
    {SayfaId::StokListesi, "duzenle", "stok", true},
    {SayfaId::StokListesi, "satisFaturasi", "fatura", true},
    {SayfaId::StokListesi, "alisFaturasi", "fatura", true},
    {SayfaId::StokListesi, "duzelt", "stok", true, "ekstre"},
    {SayfaId::Kategoriler, "yeniKategori", "stok"},
    {SayfaId::Birimler, "yeniBirim", "stok"},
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

    // The page's list: its shown item view once it has rows.
    QAbstractItemView* liste(QWidget* s)
    {
        QAbstractItemView* v = nullptr;
        bekleyin([&] {
            if (auto* l = qobject_cast<ListeSayfasiTabani*>(s)) {
                // What follows the rows (the balances) is in too: the cards are drawn again with it.
                if (l->tamamlananTakip() < l->baslayanTakip()) return false;
                QAbstractItemView* w = l->gorunum();
                return w->isVisible() && w->model() && w->model()->rowCount() > 0 && (v = w) != nullptr;
            }
            for (QAbstractItemView* w : s->findChildren<QAbstractItemView*>())
                if (w->isVisible() && w->model() && w->model()->rowCount() > 0) return (v = w) != nullptr;
            return false;
        });
        return v;
    }

    // The panel of the page's first card, opened by a click on the card's head.
    bool ilkKartiAc(SayfaTabani* s)
    {
        QAbstractItemView* v = liste(s);
        if (!v) return false;
        const QRect r = v->visualRect(v->model()->index(0, 0));
        // The last case clicked the same spot of the window: a click as soon after it would be
        // a double click.
        dolas(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        noktayaTikla(v, QPoint(r.left() + 120, r.top() + std::min(30, r.height() / 2)));
        return bekleyin([s] { return acikPanel(s); });
    }

    // Back to the shell's first route, whatever the case opened.
    void kapat()
    {
        while (QMenu* m = acikMenu()) m->close();
        while (nav->depth() > 1) nav->pop();
        dolas(20);
    }
    static bool acikPanel(SayfaTabani* s)
    {
        for (QWidget* w : s->findChildren<QWidget*>())
            if (w->inherits("KartPaneli") && w->isVisible()) return true;
        return false;
    }

    // Whether the field takes input: a drop-down whose list opens but none of whose entries can
    // be picked takes none.
    static bool girilir(QWidget* w)
    {
        if (!w->isEnabled()) return false;
        auto* c = qobject_cast<QComboBox*>(w);
        if (!c) return true;
        for (int i = 0; i < c->count(); ++i)
            if (c->model()->flags(c->model()->index(i, 0)) & Qt::ItemIsEnabled) return true;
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
            if (e.once) {
                const int derinlik = nav->depth();
                tikla(e.once);
                ASSERT_TRUE(bekleyin([&] {
                    auto* yeni = qobject_cast<SayfaTabani*>(icerik(nav->top()));
                    return nav->depth() > derinlik && yeni && yeni->isVisible() && yeni->durum() != SayfaTabani::Durum::Yukleniyor;
                })) << e.once << " opened no page";
                dolas(50);
            }
            const bool beklenen = u.yazdigi.count(e.modul) > 0 &&
                                  // turning a quote into an invoice writes both
                                  (std::string(e.dugme) != "faturayaDonustur" || u.yazdigi.count("fatura") > 0);
            EXPECT_EQ(gorunen(k(e.dugme)) != nullptr, beklenen);
            kapat();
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

// The keyboard's and the row menu's ways to a write: Delete on a row, Enter on a row that opens
// its editor, a right click for the row's menu. For a writer of the module each offers something
// (a question, an editor, a menu); for a reader nothing comes and nothing is sent.
TEST_F(YazmaEylemleri, SatirTuslariVeMenuleriYalnizYazaraAcilir)
{
    enum class Yol { Sil, Enter, Menu };
    // The movements' row menu undoes a transfer: the row is a transfer's.
    const auto virmanSatiri = [](SayfaTabani* s) {
        auto* l = static_cast<ListeSayfasi<EntKasaHareket>*>(s);
        for (int i = 0; i < l->model()->rowCount(); ++i)
            if (l->model()->kayit(i).virmanMi()) return l->suzgec()->mapFromSource(l->model()->index(i, 0)).row();
        return -1;
    };
    const struct {
        SayfaId sayfa;
        Yol yol;
        const char* modul;
        std::function<int(SayfaTabani*)> satir = {};
    } satirlar[] = {
        {SayfaId::Kategoriler, Yol::Sil, "stok"},
        {SayfaId::Kategoriler, Yol::Enter, "stok"},
        {SayfaId::Birimler, Yol::Sil, "stok"},
        {SayfaId::Birimler, Yol::Enter, "stok"},
        {SayfaId::FiyatListeleri, Yol::Sil, "stok"},
        {SayfaId::FiyatListeleri, Yol::Menu, "stok"},
        {SayfaId::KasalarArasiAktarim, Yol::Sil, "kasa"},
        {SayfaId::KasalarArasiAktarim, Yol::Menu, "kasa"},
        {SayfaId::KasaHareketleri, Yol::Menu, "kasa", virmanSatiri},
        {SayfaId::ServisDurumlari, Yol::Enter, "servis"},
    };
    for (const Kullanici& u : kKullanicilar) {
        yetki(u.yetki);
        for (const auto& r : satirlar) {
            SCOPED_TRACE(std::string(u.ad) + " / page " + std::to_string(sayfaNo(r.sayfa)) + " / way " + std::to_string(int(r.yol)));
            if (!sayfaAcilir(r.sayfa)) continue;
            SayfaTabani* s = ac(r.sayfa);
            ASSERT_NE(s, nullptr);
            QAbstractItemView* v = liste(s);
            ASSERT_NE(v, nullptr) << "no rows";
            const int satir = r.satir ? r.satir(s) : 0;
            ASSERT_GE(satir, 0) << "no such row";
            v->scrollTo(v->model()->index(satir, 0));
            v->setFocus();
            v->setCurrentIndex(v->model()->index(satir, 0));
            const int derinlik = nav->depth();
            server.clearRequests();
            if (r.yol == Yol::Sil) tusaBas(v, Qt::Key_Delete);
            else if (r.yol == Yol::Enter) tusaBas(v, Qt::Key_Return);
            else satiraSagTikla(v, satir);
            const auto sunuldu = [&] { return nav->depth() > derinlik || acikMenu() != nullptr; };
            if (u.yazdigi.count(r.modul) > 0) {
                EXPECT_TRUE(bekleyin(sunuldu, 5000));
            } else {
                dolas(300);
                EXPECT_FALSE(sunuldu());
            }
            // Whatever came is left by Escape, the answer that does nothing.
            if (QMenu* m = acikMenu()) m->close();
            while (nav->depth() > derinlik) {
                const int d = nav->depth();
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : nav->top(), Qt::Key_Escape);
                if (!bekleyin([&] { return nav->depth() < d; }, 3000)) nav->pop();
            }
            for (const auto& istek : server.requests()) {
                const std::string& yol = istek.path;
                EXPECT_EQ(yol.find("Sil"), std::string::npos) << yol;
                EXPECT_EQ(yol.find("Kaydet"), std::string::npos) << yol;
                EXPECT_EQ(yol.find("EkleGuncelle"), std::string::npos) << yol;
            }
            kapat();
        }
    }
}

// A record the user may only read opens read-only: its fields take no input, there is no save,
// and neither Enter nor Ctrl+S sends it. Each case is reached as a user does: a click on the
// page's first row, then, when `ic` names one, a button of what that opened.
TEST_F(YazmaEylemleri, OkurunActigiKayitSaltOkunur)
{
    const struct {
        SayfaId sayfa;
        const char* ic;
        const char* editor;
        const char* modul;
        std::vector<const char*> alanlar;  // inputs of the record
        std::vector<const char*> yazmalar;  // other writes the editor offers
        const char* kayit;  // the save request
    } durumlar[] = {
        {SayfaId::Kullanicilar, nullptr, "kullaniciYonetim", "ayarlar", {"adiSoyadi", "kullaniciAdi", "kullaniciSifre"}, {}, "/api/Kullanici/KullaniciEkleGuncelle"},
        {SayfaId::FiyatListeleri, nullptr, "fiyatListesiDetay", "stok", {}, {"topluIslem"}, nullptr},
        {SayfaId::LisansTakibi, nullptr, "musteriYonetim", "ayarlar", {"musteriKodu", "musteriUnvani", "musteriMail"}, {"yeniUrun"}, "/api/Musteri/MusteriEkleGuncelle"},
        // A record's history is kept as written: only writers add to it.
        {SayfaId::ServisKayitlari, nullptr, "servisKayitDetaylari", "servis", {}, {"yeniDetay"}, nullptr},
        {SayfaId::ServisKayitlari, "gorseller", "resimListWidget", "servis", {}, {"gorselEkle"}, nullptr},
    };
    for (const Kullanici& u : kKullanicilar) {
        yetki(u.yetki);
        for (const auto& d : durumlar) {
            SCOPED_TRACE(std::string(u.ad) + " / " + d.editor);
            if (!sayfaAcilir(d.sayfa)) continue;
            SayfaTabani* s = ac(d.sayfa);
            ASSERT_NE(s, nullptr);
            QAbstractItemView* v = liste(s);
            ASSERT_NE(v, nullptr) << "no rows";
            satiraTikla(v, 0);
            if (d.ic) tikla(d.ic);
            auto* e = bekleBul<SayfaTabani>(d.editor);
            ASSERT_NE(e, nullptr) << "the record did not open";
            ASSERT_TRUE(bekleyin([e] { return e->durum() != SayfaTabani::Durum::Yukleniyor; }));
            dolas(50);
            const bool yazar = u.yazdigi.count(d.modul) > 0;
            if (d.kayit) {
                QWidget* kaydet = e->findChild<QWidget*>(k("kaydet"));
                ASSERT_NE(kaydet, nullptr);
                EXPECT_EQ(kaydet->isVisible(), yazar);
            }
            for (const char* a : d.alanlar) {
                QWidget* w = e->findChild<QWidget*>(k(a));
                ASSERT_NE(w, nullptr) << a;
                EXPECT_EQ(girilir(w), yazar) << a;
            }
            // Offered or not, whichever tab is shown.
            for (const char* y : d.yazmalar) {
                QWidget* w = e->findChild<QWidget*>(k(y));
                EXPECT_EQ(w && !w->isHidden(), yazar) << y;
            }
            if (!yazar && d.kayit) {
                server.clearRequests();
                gozcu.sifirla();
                QWidget* odak = QApplication::focusWidget() && e->isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget() : e;
                tusaBas(odak, Qt::Key_Return);
                tusaBas(odak, Qt::Key_S, Qt::ControlModifier);
                dolas(300);
                EXPECT_EQ(server.count(d.kayit), 0);
                // A reader leaves without a question.
                const int derinlik = nav->depth();
                tusaBas(odak, Qt::Key_Escape);
                EXPECT_TRUE(bekleyin([&] { return nav->depth() < derinlik; }, 5000));
                EXPECT_TRUE(gozcu.uyarilar.empty());
            }
            kapat();
        }
    }
}

// On the service board a card is moved to another status (a write of the record) only by a
// writer of the service module; a reader's cards only open.
TEST_F(YazmaEylemleri, PanodaKartiYalnizServisYazariTasir)
{
    for (const Kullanici& u : kKullanicilar) {
        yetki(u.yetki);
        if (!sayfaAcilir(SayfaId::ServisKayitlari)) continue;
        SCOPED_TRACE(u.ad);
        SayfaTabani* s = ac(SayfaId::ServisKayitlari);
        ASSERT_NE(s, nullptr);
        tikla("gorunumPano");
        auto* pano = bekleBul<ServisPanosu>("servisPanosu");
        ASSERT_NE(pano, nullptr);
        PanoListesi* l = nullptr;
        ASSERT_TRUE(bekleyin([&] {
            for (int i = 0; i < pano->sutunSayisi() && !l; ++i)
                if (pano->sutun(i)->liste()->model()->rowCount() > 0) l = pano->sutun(i)->liste();
            return l != nullptr;
        }));
        l->setFocus();
        l->setCurrentIndex(l->model()->index(0, 0));
        tusaBas(l, Qt::Key_Space);
        EXPECT_EQ(pano->surukleniyor(), u.yazdigi.count("servis") > 0);
        if (pano->surukleniyor()) tusaBas(l, Qt::Key_Escape);
        EXPECT_EQ(server.count("/api/Servis/ServisKaydiEkleGuncelle"), 0);
        tikla("gorunumTablo");  // the view chosen is kept for the next page
        kapat();
    }
}

// The account report opens an account's statement only for those who may read accounts.
TEST_F(YazmaEylemleri, CariRaporuEkstreyiCariOkuyanaAcar)
{
    const struct {
        const char* yetki;
        bool acar;
    } durumlar[] = {{R"({"tamYetki":true})", true},
                    {R"({"rol":"r","moduller":{"rapor":1,"cari":1}})", true},
                    {R"({"rol":"r","moduller":{"rapor":1}})", false}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yetki);
        yetki(d.yetki);
        auto* s = qobject_cast<RaporSayfasi*>(ac(SayfaId::CariRaporu));
        ASSERT_NE(s, nullptr);
        QAbstractItemView* t = s->tablo()->liste();
        ASSERT_TRUE(bekleyin([t] { return t->isVisible() && t->model() && t->model()->rowCount() > 0; }));
        satiraTikla(t, 0);
        if (d.acar) {
            EXPECT_TRUE(bekleBul("cariEkstre") != nullptr);
        } else {
            dolas(300);
            EXPECT_EQ(gorunen("cariEkstre"), nullptr);
        }
        kapat();
    }
}

}  // namespace
