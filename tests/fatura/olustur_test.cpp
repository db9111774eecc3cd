// The invoice editor as a user meets it: texts, the payment note, dollar rows, the line dialog,
// saving once, and a failed load.
#include "fatura_ortam.h"

#include "kit/bekle.h"
#include "library/gezinme/const.h"
#include "library/kit/sayfa.tabani.h"
#include "library/theme/corporate.theme.h"
#include "pages/fatura/fatura.hesap.h"
#include "pages/fatura/fatura.olustur.durum.h"
#include "pages/fatura/fatura.olustur.h"
#include "pages/fatura/ikili.satir.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>
#include <QTest>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QApplication>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using namespace faturaortam;
using SayfaBaglantilari::FaturaAcilisi;

const char* const kKaydet = "/api/Fatura/FaturaEkleGuncelle";

class FaturaEditoru : public FaturaOrtami {
protected:
    // The editor pushed with the app bar, as the account and stock cards open it.
    FaturaOlustur* ac(FaturaAcilisi a = {})
    {
        auto* s = new FaturaOlustur(std::move(a));
        sonuc = baslat(Kit::sayfaAc<qint64>(s));
        EXPECT_TRUE(bekleyin([&] { return s->isVisible() && !s->durum()->kurYukleniyor(); }));
        return s;
    }
    // A label with this text on the top route.
    [[nodiscard]] bool yaziVar(const QString& metin) const
    {
        for (QLabel* l : nav->top()->findChildren<QLabel*>())
            if (l->isVisible() && l->text() == metin) return true;
        return false;
    }
    QString satirDetayi(FaturaOlustur* s, int i)
    {
        auto* m = static_cast<FaturaSatirModeli*>(s->kalemListesi()->model());
        return FaturaHesap::satirDetayi(m->kayit(i).d);
    }
    void kuruYaz(const QString& metin)
    {
        auto* e = bul<QLineEdit>("kur");
        ASSERT_NE(e, nullptr);
        yaz(e, metin);
    }

    Sonuc<std::optional<qint64>> sonuc;
};

TEST_F(FaturaEditoru, AlisFaturasininMetinleri)
{
    FaturaAcilisi a;
    a.alis = true;
    FaturaOlustur* s = ac(a);
    EXPECT_EQ(s->baslik(), k("Alış Faturası"));
    EXPECT_TRUE(yaziVar(k("Tedarikçi")));
    EXPECT_TRUE(yaziVar(k("Tedarikçi Ünvan")));
    EXPECT_EQ(bul<QPushButton>("cari")->text(), k("Cari seçmek için dokunun"));
    EXPECT_FALSE(bul<QLabel>("vergiSatiri")->isVisible());
    EXPECT_TRUE(bul("bosKalem")->isVisible());
    EXPECT_EQ(etiket("genelToplam"), k("0,00 ₺"));

    // The account chosen: its name in the title and the field, its tax line.
    EntCari c = ornekCari(7, "Ege Ambalaj Ltd.");
    c.vergiNo = QStringLiteral("1234567890");
    c.eFaturaMukellef = true;
    secilecekCari = c;
    tikla(bul("cari"));
    ASSERT_TRUE(bekleyin([&] { return s->durum()->baslik() == k("Ege Ambalaj Ltd."); }));
    EXPECT_EQ(bul<QPushButton>("cari")->text(), k("Ege Ambalaj Ltd."));
    EXPECT_EQ(etiket("vergiSatiri"), k("VKN/TCKN: 1234567890  •  e-Fatura mükellefi"));
    // A purchase's cash note.
    auto* odeme = bul<QComboBox>("odemeTuru");
    odeme->setFocus();
    tusaBas(odeme, Qt::Key_Down);
    EXPECT_EQ(s->durum()->odemeTuru(), 1);
    EXPECT_EQ(etiket("pesinNotuMetni"), k("Peşin: tutar otomatik kasadan ödeme olarak işlenir."));
}

TEST_F(FaturaEditoru, NakitNotuVeOdemeSatiri)
{
    FaturaOlustur* s = ac();
    auto* odeme = bul<QComboBox>("odemeTuru");
    auto* pesin = bul("pesinNotu");
    EXPECT_FALSE(pesin->isVisible());
    odeme->setFocus();
    tusaBas(odeme, Qt::Key_Down);
    EXPECT_TRUE(pesin->isVisible());
    EXPECT_EQ(etiket("pesinNotuMetni"), k("Peşin: tutar otomatik kasaya tahsilat olarak işlenir."));
    tusaBas(odeme, Qt::Key_Up);
    EXPECT_FALSE(pesin->isVisible());
    EXPECT_EQ(s->durum()->odemeTuru(), 0);

    // Side by side on a wide section, one under the other below 560.
    auto* satir = bul<IkiliSatir>("odemeSatiri");
    EXPECT_TRUE(satir->yanYana());
    nav->resize(560, 800);
    ASSERT_TRUE(bekleyin([&] { return !satir->yanYana(); }));
}

TEST_F(FaturaEditoru, DolarSatiriVeKarsiligi)
{
    FaturaOlustur* s = ac();
    ASSERT_EQ(bul<QLineEdit>("kur")->text(), k("41,37"));
    secilecekStoklar = QList<EntStok>{ornekStok(3, "Şarj Adaptörü", 10, 2), ornekStok(4, "Kablo", 50)};
    auto* arama = bul<QLineEdit>("stokArama");
    arama->setFocus();
    tusaBas(arama, Qt::Key_Return);  // an empty search opens the picker too, and saves nothing
    ASSERT_TRUE(bekleyin([&] { return s->durum()->detaylar().size() == 2; }));
    EXPECT_EQ(stokAramalari, QStringList{QString()});
    EXPECT_EQ(server.count(kKaydet), 0);
    EXPECT_EQ(satirDetayi(s, 0), k("1 × 10,00 $ = 413,70 ₺"));
    EXPECT_EQ(satirDetayi(s, 1), k("1 × 50,00  •  KDV %20"));
    EXPECT_EQ(etiket("kurNotuMetni"), k("Dolar kalemler bu kurla TL'ye çevrilir; kur değişirse fiyatlar güncellenir."));
    EXPECT_TRUE(bul("dolarKarsiligi")->isVisible());
    EXPECT_EQ(etiket("dolarKarsiligiEtiketi"), k("Dolar karşılığı (kur 41,37)"));
    EXPECT_EQ(etiket("dolarKarsiligi"), Islemler::fiyatFormat((413.7 + 50) * 1.2 / 41.37) + k(" $"));

    kuruYaz(QString());
    EXPECT_FALSE(bul("dolarKarsiligi")->isVisible());
    kuruYaz(k("41,3751"));
    EXPECT_TRUE(bul("dolarKarsiligi")->isVisible());
    EXPECT_EQ(satirDetayi(s, 0), k("1 × 10,00 $ = 413,75 ₺"));
    EXPECT_EQ(s->durum()->detaylar().at(0).birimFiyat, 413.751);
}

TEST_F(FaturaEditoru, KalemDialogu)
{
    FaturaAcilisi a;
    a.stoklar = {ornekStok(3, "Vida M6", 12.5), ornekStok(4, "Somun", 2), ornekStok(5, "Pul", 1)};
    FaturaOlustur* s = ac(a);
    ASSERT_TRUE(bekleyin([&] { return s->kalemListesi()->isVisible(); }));

    satiraTikla(s->kalemListesi(), 0);
    ASSERT_NE(bekleBul("kalemDialogu"), nullptr);
    EXPECT_EQ(bul<QLineEdit>("aciklama")->text(), k("Vida M6"));
    EXPECT_EQ(bul<QLineEdit>("miktar")->text(), k("1"));
    EXPECT_EQ(bul<QLineEdit>("fiyat")->text(), k("12,50"));
    EXPECT_EQ(etiket("fiyatEtiketi"), k("Birim Fiyat (₺)"));
    EXPECT_EQ(etiket("dolarAltYazi"), k("Fiyat TL girilir"));
    yaz(bul("aciklama"), k("Vida M6 paslanmaz"));
    yaz(bul("miktar"), k("0"));
    yaz(bul("kdv"), k("18,5"));
    tusaBas(bul("kdv"), Qt::Key_Return);
    ASSERT_TRUE(bekleyin([] { return bul("kalemDialogu") == nullptr; }));
    const EntFisDetay& d = s->durum()->detaylar().at(0);
    EXPECT_EQ(d.satirAciklamasi, k("Vida M6 paslanmaz"));
    EXPECT_EQ(d.stokAdi, k("Vida M6"));
    EXPECT_EQ(d.miktar, 1.0);
    EXPECT_EQ(d.kdvOrani, 19);
    // Opened again, the dialog shows the description typed before.
    satiraTikla(s->kalemListesi(), 0);
    ASSERT_NE(bekleBul("kalemDialogu"), nullptr);
    EXPECT_EQ(bul<QLineEdit>("aciklama")->text(), k("Vida M6 paslanmaz"));

    // The dollar switch converts the price; without a rate the save is refused and the dialog stays.
    bul("dolar")->setFocus();
    tusaBas(bul("dolar"), Qt::Key_Space);
    EXPECT_EQ(bul<QLineEdit>("fiyat")->text(), k("0,30"));
    EXPECT_EQ(etiket("fiyatEtiketi"), k("Birim Fiyat ($)"));
    EXPECT_EQ(etiket("dolarAltYazi"), k("0,30 $ × 41,37 = 12,41 ₺"));
    s->durum()->kurMetniDegisti(QString(), true);
    tikla(bul("kaydet"));
    EXPECT_TRUE(snackGeldi(k("Dolar fiyat için önce kuru girin.")));
    EXPECT_NE(bul("kalemDialogu"), nullptr);
    EXPECT_FALSE(s->durum()->detaylar().at(0).dovizId.has_value());
    tikla(bul("iptal"));
    ASSERT_TRUE(bekleyin([] { return bul("kalemDialogu") == nullptr; }));

    // The delete button takes a line at once; the rows below move up.
    const QRect r = s->kalemListesi()->visualRect(s->kalemListesi()->model()->index(0, 0));
    satiraTikla(s->kalemListesi(), 0, FaturaSatirDelegate::silYeri(r).center() - r.topLeft());
    ASSERT_EQ(s->durum()->detaylar().size(), 2);
    auto* m = static_cast<FaturaSatirModeli*>(s->kalemListesi()->model());
    EXPECT_EQ(m->kayit(0).sira, 0);
    EXPECT_EQ(m->kayit(0).d.stokId, 4);
    EXPECT_EQ(m->kayit(1).sira, 1);
}

// The lines by the keyboard: Enter opens the current line's dialog; Delete asks first with the
// keyboard on "Vazgeç" (Enter keeps the line) and takes the line only on "Sil".
TEST_F(FaturaEditoru, KalemlerKlavyeyleAcilirDeleteSorar)
{
    gozcu.bas = false;
    FaturaAcilisi a;
    a.stoklar = {ornekStok(3, "Vida M6", 12.5), ornekStok(4, "Somun", 2)};
    FaturaOlustur* s = ac(a);
    ASSERT_TRUE(bekleyin([&] { return s->kalemListesi()->isVisible(); }));
    QListView* v = s->kalemListesi();
    v->setFocus();
    v->setCurrentIndex(v->model()->index(1, 0));
    tusaBas(v, Qt::Key_Return);
    ASSERT_NE(bekleBul("kalemDialogu"), nullptr);
    EXPECT_EQ(bul<QLineEdit>("aciklama")->text(), k("Somun"));
    tikla(bul("iptal"));
    ASSERT_TRUE(bekleyin([] { return bul("kalemDialogu") == nullptr; }));

    v->setFocus();
    v->setCurrentIndex(v->model()->index(0, 0));
    const auto soru = [] { return ustDialog("onay"); };
    tusaBas(v, Qt::Key_Delete);
    ASSERT_TRUE(bekleyin([&] { return soru() != nullptr; }, 5000));
    EXPECT_EQ(soru()->findChild<QLabel*>(k("baslik"))->text(), k("Kalem silinsin mi?"));
    EXPECT_EQ(soru()->findChild<QLabel*>(k("mesaj"))->text(), k("Vida M6"));
    ASSERT_TRUE(bekleyin([&] { return QApplication::focusWidget() == soru()->findChild<QPushButton*>(k("vazgec")); }, 5000));
    tusaBas(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(bekleyin([&] { return soru() == nullptr; }, 5000));
    dolas(100);
    ASSERT_EQ(s->durum()->detaylar().size(), 2);

    tusaBas(v, Qt::Key_Delete);
    basGorunce("onayla");
    ASSERT_TRUE(bekleyin([&] { return s->durum()->detaylar().size() == 1; }, 5000));
    EXPECT_EQ(s->durum()->detaylar().at(0).stokId, 4);
    EXPECT_EQ(server.count(kKaydet), 0);
}

TEST_F(FaturaEditoru, BirKezKaydedipKapanir)
{
    cevap(kKaydet, FakeApiServer::Cevap{200, "application/json; charset=utf-8", FakeApiServer::zarf(R"({"id":88})"), 150});
    FaturaAcilisi a;
    a.cari = ornekCari(7, "Ak Gıda Ltd.");
    a.stoklar = {ornekStok(4, "Kablo", 50)};
    FaturaOlustur* s = ac(a);
    ASSERT_TRUE(bekleyin([&] { return s->durum()->detaylar().size() == 1; }));
    auto* kaydet = bul<QPushButton>("kaydet");
    // A double click: the second click comes before the answer.
    QTest::mouseClick(kaydet, Qt::LeftButton, {}, kaydet->rect().center());
    QTest::mouseClick(kaydet, Qt::LeftButton, {}, kaydet->rect().center());
    const bool hazir = bekleyin([&] { return sonuc.hazir(); });
    ASSERT_TRUE(hazir);
    EXPECT_EQ(*sonuc, std::optional<qint64>(88));
    EXPECT_EQ(server.count(kKaydet), 1);
    EXPECT_EQ(snackMetni(), k("Fatura kaydedildi."));
    EXPECT_EQ(nav->depth(), 1);
}

TEST_F(FaturaEditoru, KabukIcindeKayittanSonraYeniFatura)
{
    veri(kKaydet, R"({"id":90})");
    // The shell's body holds the menu page: there is no route of its own to close.
    auto* govde = new QWidget;
    auto* l = new QVBoxLayout(govde);
    auto* s = new FaturaOlustur(FaturaAcilisi{});
    l->addWidget(s);
    nav->pushRoute(govde);
    ASSERT_TRUE(bekleyin([&] { return s->isVisible() && !s->durum()->kurYukleniyor(); }));
    secilecekCari = ornekCari(7, "Ak Gıda Ltd.");
    tikla(bul("cari"));
    ASSERT_TRUE(bekleyin([&] { return s->durum()->cari().id == 7; }));
    secilecekStoklar = QList<EntStok>{ornekStok(4, "Kablo", 50)};
    tikla(bul<TextBoxWidget>("stokAramaKutusu")->aramaButonu());
    ASSERT_TRUE(bekleyin([&] { return s->durum()->detaylar().size() == 1; }));
    tikla(bul("kaydet"));
    ASSERT_TRUE(snackGeldi(k("Fatura kaydedildi.")));
    ASSERT_TRUE(bekleyin([&] { return s->durum()->detaylar().isEmpty(); }));
    EXPECT_EQ(bul<QPushButton>("cari")->text(), k("Cari seçmek için dokunun"));
    EXPECT_EQ(s->baslik(), k("Satış Faturası"));
    EXPECT_EQ(server.count(kKaydet), 1);
    EXPECT_TRUE(s->isVisible());
}

TEST_F(FaturaEditoru, KayitHatasiEditoruKorur)
{
    FaturaAcilisi a;
    a.cari = ornekCari(7, "Ak Gıda Ltd.");
    a.stoklar = {ornekStok(4, "Kablo", 50)};
    FaturaOlustur* s = ac(a);
    ASSERT_TRUE(bekleyin([&] { return s->durum()->detaylar().size() == 1; }));
    for (const auto& [ad, c] : {std::pair{"500", FakeApiServer::fail(500, "Veritabanı hatası")}, std::pair{"kopuk", FakeApiServer::koptu()}}) {
        SCOPED_TRACE(ad);
        // Each fault on its own: a save the fault before left uncertain would ask first.
        HttpIslemler::instance().bayraklariSifirla();
        gozcu.sifirla();
        cevap(kKaydet, c);
        tikla(bul("kaydet"));
        ASSERT_TRUE(snackGeldi(k("Kaydedilemedi.")));
        ASSERT_TRUE(bekleyin([] { return bul<QPushButton>("kaydet")->isEnabled(); }));
        EXPECT_EQ(gozcu.uyarilar.size(), 1u);
        EXPECT_FALSE(sonuc.hazir());
        EXPECT_EQ(s->durum()->detaylar().size(), 1);
        EXPECT_EQ(bul<QPushButton>("cari")->text(), k("Ak Gıda Ltd."));
    }
}

TEST_F(FaturaEditoru, YuklenemeyenFaturaKaydedilmez)
{
    cevap("/Fatura/FaturaGetirID", FakeApiServer::fail(500, "Bağlantı koptu"));
    FaturaAcilisi a;
    a.faturaId = 41;
    FaturaOlustur* s = ac(a);
    ASSERT_TRUE(bekleyin([&] { return s->durum()->yuklenemedi(); }));
    EXPECT_EQ(etiket("hataMetni"), k("Fatura yüklenemedi."));
    EXPECT_FALSE(bul("kaydet")->isVisible());

    veri("/Fatura/FaturaGetirID",
         R"({"fis":{"id":41,"cariId":7,"girisCikisTur":3,"dovizKuru":40},"detaylar":[{"id":1,"stokId":4,"stokAdi":"Kablo","miktar":2,"birimFiyat":50,"kdvOrani":20}]})");
    veri("/Cari/CariGetirID", R"({"id":7,"unvan":"Ak Gıda Ltd."})");
    tikla(bul("tekrarDene"));
    ASSERT_TRUE(bekleyin([] { return bul("kaydet") && bul("kaydet")->isVisible(); }));
    EXPECT_EQ(s->durum()->baslik(), k("Ak Gıda Ltd."));
    EXPECT_EQ(etiket("genelToplam"), k("120,00 ₺"));
    EXPECT_EQ(bul<QLineEdit>("kur")->text(), k("40,00"));
}

// Leaving with unsaved changes asks, "Vazgeç" first; an untouched invoice leaves at once.
TEST_F(FaturaEditoru, AyrilirkenSorar)
{
    gozcu.bas = false;
    FaturaOlustur* s = ac();
    QTest::keyClick(s, Qt::Key_Escape);
    ASSERT_TRUE(bekleyin([&] { return sonuc.hazir(); }, 5000));
    EXPECT_EQ(ustDialog("secim"), nullptr);
    ASSERT_TRUE(bekleyin([&] { return nav->depth() == 1; }));
    const auto cikis = [&] { QTest::keyClick(s, Qt::Key_Escape); };

    FaturaAcilisi a;
    a.cari = ornekCari(7, "Ak Gıda Ltd.");
    s = ac(a);
    auto* odeme = bul<QComboBox>("odemeTuru");
    odeme->setFocus();
    tusaBas(odeme, Qt::Key_Down);
    for (int kez = 0; kez < 2; ++kez) {
        SCOPED_TRACE(kez);
        cikis();
        ASSERT_TRUE(bekleyin([] { return ustDialog("secim") != nullptr; }, 5000));
        const QList<QPushButton*> dugmeler = ustDialog("secim")->findChildren<QPushButton*>();
        ASSERT_FALSE(dugmeler.isEmpty());
        EXPECT_EQ(dugmeler.first()->objectName(), k("vazgec"));
        basGorunce("vazgec");
        ASSERT_TRUE(bekleyin([] { return ustDialog("secim") == nullptr; }, 5000));
        dolas(300);  // the answer reaches the editor on a later turn
        EXPECT_FALSE(sonuc.hazir());
    }
    cikis();
    basGorunce("cik");
    ASSERT_TRUE(bekleyin([&] { return sonuc.hazir(); }, 5000));
    EXPECT_EQ(server.count(kKaydet), 0);
    ASSERT_TRUE(bekleyin([&] { return nav->depth() == 1; }));

    // An invoice made from a quote's lines is unsaved work from the start.
    FaturaAcilisi t;
    t.cari = ornekCari(7, "Ak Gıda Ltd.");
    EntFisDetay d;
    d.stokId = 4;
    d.miktar = 1;
    d.birimFiyat = 50;
    t.detaylar = {d};
    t.teklifId = 12;
    s = ac(t);
    cikis();
    ASSERT_TRUE(bekleyin([] { return ustDialog("secim") != nullptr; }, 5000));
    basGorunce("cik");
    ASSERT_TRUE(bekleyin([&] { return sonuc.hazir(); }, 5000));
}

// The title is the chosen account's; Enter on the account field opens the picker; the rate's
// refresh button follows the rate in the Tab order.
TEST_F(FaturaEditoru, BaslikCariVeKlavye)
{
    FaturaOlustur* s = ac();
    EXPECT_EQ(s->baslik(), k("Satış Faturası"));
    secilecekCari = ornekCari(7, "Ege Ambalaj Ltd.");
    auto* cari = bul<QPushButton>("cari");
    cari->setFocus();
    tusaBas(cari, Qt::Key_Return);
    ASSERT_TRUE(bekleyin([&] { return s->durum()->cari().id == 7; }));
    EXPECT_EQ(cariSecimi, 1);
    EXPECT_EQ(s->baslik(), k("Ege Ambalaj Ltd."));
    EXPECT_EQ(server.count(kKaydet), 0);

    auto* kur = bul<QLineEdit>("kur");
    kur->setFocus();
    tusaBas(kur, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), bul("kurYenile"));

    // An existing invoice shows its account's name as well.
    veri("/Fatura/FaturaGetirID", R"({"fis":{"id":41,"cariId":9,"girisCikisTur":3,"dovizKuru":40},"detaylar":[]})");
    veri("/Cari/CariGetirID", R"({"id":9,"unvan":"Deniz Ltd."})");
    FaturaAcilisi a;
    a.faturaId = 41;
    FaturaOlustur* v = ac(a);
    ASSERT_TRUE(bekleyin([&] { return v->durum()->cari().id == 9; }));
    EXPECT_EQ(v->baslik(), k("Deniz Ltd."));
}

// Pictures for looking at the editor: VELOR_EKRAN_DIR=<folder>.
TEST_F(FaturaEditoru, Gorunum)
{
    const QString dizin = qEnvironmentVariable("VELOR_EKRAN_DIR");
    if (dizin.isEmpty()) GTEST_SKIP() << "VELOR_EKRAN_DIR is not set";
    FaturaAcilisi a;
    a.cari = ornekCari(7, "Ak Gıda Ltd.");
    a.stoklar = {ornekStok(3, "Şarj Adaptörü 65W USB-C", 10, 2), ornekStok(4, "Kablo", 50)};
    FaturaOlustur* s = ac(a);
    ASSERT_TRUE(bekleyin([&] { return s->durum()->detaylar().size() == 2; }));
    for (const int w : {1280, 1000, 700}) {
        nav->resize(w, 900);
        dolas(100);
        nav->grab().save(QDir(dizin).filePath(QStringLiteral("fatura_editoru_%1.png").arg(w)));
    }
}

// The payment drop-down as the program shows it: the app's theme and the drag-to-scroll of every
// list the program turns on at start. Opened with a click (the box takes the keyboard and its
// thicker focus border), it shows every kind whole, with no scroll arrow over the last one. The
// drag stays on for the rest of the process: a suite of its own.
class FaturaOdemeListesi : public FaturaOrtami {};

TEST_F(FaturaOdemeListesi, AcilinceHepsiGorunur)
{
    CorporateTheme::apply(*qApp);
    enableDragScrollEverywhere();
    auto* s = new FaturaOlustur(FaturaAcilisi{});
    baslat(Kit::sayfaAc<qint64>(s));
    ASSERT_TRUE(bekleyin([&] { return s->isVisible() && !s->durum()->kurYukleniyor(); }));
    auto* odeme = bul<QComboBox>("odemeTuru");
    ASSERT_NE(odeme, nullptr);
    for (int tur : {0, 3}) {
        SCOPED_TRACE(tur);
        QTest::mouseClick(odeme, Qt::LeftButton);
        QAbstractItemView* v = odeme->view();
        QWidget* kutu = v->window();
        ASSERT_TRUE(bekleyin([&] { return kutu->isVisible(); }));
        dolas(50);
        ASSERT_EQ(odeme->count(), 4);
        EXPECT_EQ(odeme->itemText(3), k("Kredi Kartı"));
        // Nothing to scroll, and every row inside the list's own visible part: no scroll arrow
        // laid over it.
        EXPECT_EQ(v->verticalScrollBar()->maximum(), 0);
        for (int i = 0; i < odeme->count(); ++i) {
            const QRect r = v->visualRect(v->model()->index(i, 0));
            EXPECT_TRUE(r.top() >= 0 && r.bottom() < v->viewport()->height()) << odeme->itemText(i).toStdString() << " is cut";
            const QRect ekranda(v->viewport()->mapTo(kutu, r.topLeft()), r.size());
            for (QWidget* w : kutu->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (w != v && w->isVisible()) {
                    EXPECT_FALSE(w->geometry().intersects(ekranda)) << odeme->itemText(i).toStdString() << " is covered";
                }
            }
        }
        // The entry chosen with the keyboard closes the list and shows in the box.
        QTest::keyClick(v, tur == 0 ? Qt::Key_End : Qt::Key_Home);
        QTest::keyClick(v, Qt::Key_Return);
        ASSERT_TRUE(bekleyin([&] { return !kutu->isVisible(); }));
        EXPECT_EQ(odeme->currentText(), tur == 0 ? k("Kredi Kartı") : k("Açık Hesap (Veresiye)"));
    }
}

}  // namespace
