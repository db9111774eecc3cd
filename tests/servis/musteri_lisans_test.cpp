#include "kit/ortam.h"

#include "library/gezinme/const.h"
#include "library/gezinme/showdialogs.h"
#include "library/gezinme/snackbar.h"
#include "library/rapor/rapor.ozet.h"
#include "library/widgets/cip.satiri.h"
#include "library/widgets/liste.kart.delegate.h"
#include "library/widgets/liste.kart.model.h"
#include "library/widgets/textbox.widget.h"
#include "pages/lisans.takibi/lisans.takibi.h"
#include "pages/musteriler/musteri.yonetim.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTabBar>

namespace {

using namespace testortam;

QString gunSonra(int gun, const char* saat = "00:00:00.000")
{
    return QDate::currentDate().addDays(gun).toString(Qt::ISODate) + u'T' + QString::fromUtf8(saat);
}

// Two customers: one with an overdue product, one ending today and one long active; another
// with a product ending in 30 days. A third carries text that is no list and is left out.
std::string musteriler()
{
    auto urun = [](const char* ad, const QString& bitis) {
        return QJsonObject{{"urunId", 1}, {"urunAdi", QString::fromUtf8(ad)}, {"baslangicTarihi", gunSonra(-300)}, {"bitisTarihi", bitis}};
    };
    QJsonArray a{urun("Yedekleme", gunSonra(-1, "23:59:00.000")), urun("  ", gunSonra(0, "08:00:00.000")), urun("Ön Muhasebe", gunSonra(200))};
    QJsonArray b{urun("Antivirüs", gunSonra(30))};
    QJsonArray liste{
        QJsonObject{{"id", 5}, {"musteriKodu", "M-1"}, {"musteriUnvani", "Işık Yazılım"}, {"musteriTel", "(532) 111 22 33"},
                    {"musteriUrunleriJson", QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact))}},
        QJsonObject{{"id", 6}, {"musteriUnvani", "Ege Mermer"},
                    {"musteriUrunleriJson", QString::fromUtf8(QJsonDocument(b).toJson(QJsonDocument::Compact))}},
        QJsonObject{{"id", 7}, {"musteriUnvani", "Bozuk"}, {"musteriUrunleriJson", "{}"}},
    };
    return QJsonDocument(liste).toJson(QJsonDocument::Compact).toStdString();
}

class MusteriLisans : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        LocalStorage::instance().setString(Anahtar::yetkiJson, k(R"({"rol":"x","moduller":{"ayarlar":2,"servis":2},"sayfalar":[]})"));
        veri("/Musteri/MusteriListesi", musteriler());
        veri("/Musteri/MusteriEkleGuncelle", "5");
    }

    LisansTakibi* ac()
    {
        auto* s = new LisansTakibi;
        nav->pushRoute(s);
        EXPECT_TRUE(bekleyin([&] { return s->tamamlananYukleme() == 1; }));
        return s;
    }
    QStringList kartlar(LisansTakibi* s)
    {
        QStringList l;
        QAbstractItemModel* m = s->gorunum()->model();
        for (int i = 0; i < m->rowCount(); ++i) l << m->index(i, 0).data(ListeKartRol::Baslik).toString();
        return l;
    }
    void kartaBas(QAbstractItemView* v, int satir)
    {
        ASSERT_TRUE(bekleyin([&] { return v->isVisible() && !v->visualRect(v->model()->index(satir, 0)).isEmpty(); }));
        satiraTikla(v, satir);
    }
    MusteriYonetim* musteriAc(LisansTakibi* s, int satir)
    {
        kartaBas(s->gorunum(), satir);
        EXPECT_TRUE(bekleyin([] { return ustte<MusteriYonetim>("musteriYonetim") || qobject_cast<MusteriYonetim*>(ustDialog()); }));
        return qobject_cast<MusteriYonetim*>(ustDialog());
    }
    QJsonObject gonderilen()
    {
        const auto istekler = server.requests("/api/Musteri/MusteriEkleGuncelle");
        if (istekler.empty()) return {};
        return QJsonDocument::fromJson(QByteArray::fromStdString(istekler.back().field("data"))).object();
    }
    SnackBar* bar() { return ShowDialogs::instance().currentSnackBar(); }
    // Presses the button of the dialog on top once it is on screen.
    void bas(const char* ad)
    {
        ASSERT_TRUE(bekleyin([&] {
            QWidget* d = ustDialog();
            auto* b = d ? d->findChild<QPushButton*>(k(ad)) : nullptr;
            return b && b->isVisible();
        })) << ad;
        butonaBas(ad);
    }
};

TEST_F(MusteriLisans, BantlarSayilarCiplerVeArama)
{
    LisansTakibi* s = ac();
    // The longest overdue first; a blank name shows as unnamed; the bad customer is left out.
    EXPECT_EQ(kartlar(s), (QStringList{"Yedekleme", "(İsimsiz ürün)", "Antivirüs", "Ön Muhasebe"}));
    QAbstractItemModel* m = s->gorunum()->model();
    auto sag = [&](int i) { return m->index(i, 0).data(ListeKartRol::SagOgeler).value<QList<ListeKartSagOge>>().value(0).metin; };
    EXPECT_EQ(sag(0), k("1 gün geçti"));
    EXPECT_EQ(sag(1), k("Bugün doluyor"));
    EXPECT_EQ(sag(2), k("30 gün kaldı"));
    EXPECT_EQ(sag(3), k("200 gün kaldı"));
    EXPECT_EQ(m->index(2, 0).data(ListeKartRol::AltYazi).toString(),
              k("Ege Mermer  ·  Bitiş: ") + QDate::currentDate().addDays(30).toString(QStringLiteral("dd.MM.yyyy")));
    const QList<OzetKarti> ozet = s->ozet()->kartlar();
    ASSERT_EQ(ozet.size(), 3);
    EXPECT_EQ(ozet[0].etiket + u'=' + ozet[0].deger, k("Süresi Dolmuş=1"));
    EXPECT_EQ(ozet[1].etiket + u'=' + ozet[1].deger, k("Yakında (30 gün)=2"));
    EXPECT_EQ(ozet[2].etiket + u'=' + ozet[2].deger, k("Aktif=1"));
    // The bands' colours: dark red, dark orange, dark green, on the cards and on the rows.
    const QColor kirmizi(0xC6, 0x28, 0x28), turuncu(0xF5, 0x7C, 0x00), yesil(0x2E, 0x7D, 0x32);
    EXPECT_EQ(ozet[0].renk, kirmizi);
    EXPECT_EQ(ozet[1].renk, turuncu);
    EXPECT_EQ(ozet[2].renk, yesil);
    auto sagRenk = [&](int i) { return m->index(i, 0).data(ListeKartRol::SagOgeler).value<QList<ListeKartSagOge>>().value(0).renk; };
    EXPECT_EQ(sagRenk(0), kirmizi);
    EXPECT_EQ(sagRenk(1), turuncu);
    EXPECT_EQ(sagRenk(2), turuncu);
    EXPECT_EQ(sagRenk(3), yesil);
    EXPECT_EQ(m->index(2, 0).data(ListeKartRol::IkonRengi).value<QColor>(), turuncu);

    tikla(s->cipler()->cip(k("Yakında Dolacak")));
    EXPECT_EQ(kartlar(s), (QStringList{"(İsimsiz ürün)", "Antivirüs"}));
    // The search on top of the chip, however the Turkish i is typed; counts stay those of all rows.
    yaz(bul("arama"), k("IŞIK"));
    EXPECT_EQ(kartlar(s), (QStringList{"(İsimsiz ürün)"}));
    EXPECT_EQ(s->ozet()->kartlar()[1].deger, k("2"));
    yaz(bul("arama"), k("yok böyle"));
    EXPECT_TRUE(bul<QLabel>("aramaBosMetni")->isVisible());
    EXPECT_EQ(bul<QLabel>("aramaBosMetni")->text(), k("Kayıt bulunamadı."));

    // Chip and search survive a reload.
    yaz(bul("arama"), k("anti"));
    s->yukle();
    ASSERT_TRUE(bekleyin([&] { return s->tamamlananYukleme() == 2; }));
    EXPECT_EQ(kartlar(s), (QStringList{"Antivirüs"}));
    EXPECT_EQ(s->cipler()->secili(), k("Yakında Dolacak"));
}

// With the keys alone: Enter opens the customer, Escape closes the untouched editor; the list
// loads again with its rows on screen and the keyboard back on that row, not in the search box.
TEST_F(MusteriLisans, EditorKapanincaKlavyeSatiraDoner)
{
    LisansTakibi* s = ac();
    QAbstractItemView* v = s->gorunum();
    ASSERT_TRUE(bekleyin([&] { return v->isVisible(); }));
    v->setFocus();
    v->setCurrentIndex(v->model()->index(1, 0));
    tusaBas(v, Qt::Key_Return);
    ASSERT_TRUE(bekleyin([] {
        QWidget* d = qobject_cast<MusteriYonetim*>(ustDialog());
        return d && QApplication::focusWidget() && d->isAncestorOf(QApplication::focusWidget());
    }));
    const auto ilk = server.count("/api/Musteri/MusteriListesi");
    tusaBas(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(bekleyin([&] {
        return !qobject_cast<MusteriYonetim*>(ustDialog()) && server.count("/api/Musteri/MusteriListesi") == ilk + 1 && !s->yukleniyor();
    }));
    const auto satirda = [&] {
        QWidget* f = QApplication::focusWidget();
        return f && (f == v || v->isAncestorOf(f));
    };
    EXPECT_TRUE(bekleyin(satirda)) << adi(QApplication::focusWidget());
    EXPECT_EQ(v->currentIndex().row(), 1) << "on the row it came from";
}

TEST_F(MusteriLisans, MusteriyeUrunEklenirDuzenlenirSilinirVeKaydedilir)
{
    LisansTakibi* s = ac();
    MusteriYonetim* y = musteriAc(s, 0);
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(y->baslik(), k("Işık Yazılım"));
    yaz(bul<TextBoxWidget>("musteriMail")->editor(), k("bilgi@isik.com.tr"));
    tikla(bul<QTabBar>("musteriSekmeleri"));  // the bar itself: its first tab stays
    y->sekmeler()->setCurrentIndex(1);
    ASSERT_TRUE(bul("urunListesi")->isVisible());
    EXPECT_EQ(y->urunListesi()->model()->rowCount(), 3);

    // A new product: a blank name is refused on the editor, the dialog stays.
    tikla(bul<QPushButton>("yeniUrun"));
    ASSERT_TRUE(bekleyin([] { return ustte<UrunDialog>("urunDialog") || qobject_cast<UrunDialog*>(ustDialog()); }));
    auto* d = qobject_cast<UrunDialog*>(ustDialog());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->baslik(), k("Yeni Ürün Ekle"));
    EXPECT_EQ(d->bitis(), QDateTime(QDate(QDate::currentDate().year() + 1, 1, 1), QTime(0, 0)));
    yaz(bul<QLineEdit>("urunAdi"), k("   "));
    bas("kaydet");
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(bar()->mesaj(), k("Ürün adı boş olamaz!"));
    EXPECT_GT(bar()->kalanMs(), 3000);
    EXPECT_EQ(ustDialog(), d);

    // The end date from the picker: the banner follows it.
    tikla(bul("bitisTarihi"));
    ASSERT_TRUE(bekleyin([] { return ustte<QCalendarWidget>("takvim") != nullptr; }));
    ustte<QCalendarWidget>("takvim")->setSelectedDate(QDate::currentDate().addDays(-2));
    bas("sec");
    ASSERT_TRUE(bekleyin([] { return bul("bitisBandi")->accessibleName() == k("Süresi doldu"); }));
    yaz(bul<QLineEdit>("urunAdi"), k("  Bakım Sözleşmesi "));
    // A tap outside the dialog, on the dimmed window, keeps it and what was typed.
    QTest::mouseClick(nav->top(), Qt::LeftButton, {}, QPoint(5, 5));
    dolas(50);
    ASSERT_EQ(ustDialog(), d);
    EXPECT_EQ(bul<QLineEdit>("urunAdi")->text(), k("  Bakım Sözleşmesi "));
    bas("kaydet");
    ASSERT_TRUE(bekleyin([&] { return y->urunler().size() == 4u; }));
    EXPECT_EQ(ustDialog(), y);
    EXPECT_EQ(y->urunler()[3].value("urunAdi").toString(), k("Bakım Sözleşmesi"));
    EXPECT_EQ(y->urunler()[3].value("bitisTarihi").toString(), gunSonra(-2));

    // Edit: "İptal" leaves the product as it was, even after typing.
    y->_urunDialog(0);
    ASSERT_TRUE(bekleyin([] { return qobject_cast<UrunDialog*>(ustDialog()) != nullptr; }));
    EXPECT_EQ(qobject_cast<UrunDialog*>(ustDialog())->baslik(), k("Ürünü Düzenle"));
    yaz(bul<QLineEdit>("urunAdi"), k("Başka"));
    bas("iptal");
    ASSERT_TRUE(bekleyin([&] { return ustDialog() == y; }));
    EXPECT_EQ(y->urunler()[0].value("urunAdi").toString(), k("Yedekleme"));

    // Delete asks; "Hayır" keeps it, "Evet" takes it off the list.
    gozcu.bas = false;
    y->_urunSil(1);
    ASSERT_TRUE(bekleyin([] { return ustUyari().has_value(); }));
    EXPECT_EQ(ustUyari()->baslik, k("Ürünü Sil"));
    EXPECT_EQ(ustUyari()->mesaj, k("\"  \" listeden kaldırılacak. Onaylıyor musunuz?"));
    bas("hayir");
    ASSERT_TRUE(bekleyin([&] { return ustDialog() == y; }));
    EXPECT_EQ(y->urunler().size(), 4u);
    y->_urunSil(1);
    ASSERT_TRUE(bekleyin([] { return ustUyari().has_value(); }));
    bas("evet");
    ASSERT_TRUE(bekleyin([&] { return y->urunler().size() == 3u; }));
    gozcu.bas = true;
    EXPECT_EQ(server.count("/api/Musteri/MusteriEkleGuncelle"), 0);  // nothing sent before "Kaydet"

    tikla(y->kaydetButonu());
    ASSERT_TRUE(bekleyin([&] { return ustDialog() == nullptr && s->tamamlananYukleme() == 2; }));
    const QJsonObject g = gonderilen();
    EXPECT_EQ(g.value("id").toInt(), 5);
    EXPECT_EQ(g.value("musteriMail").toString(), k("bilgi@isik.com.tr"));
    EXPECT_EQ(g.value("musteriTel").toString(), k("(532) 111 22 33"));
    const QJsonArray urunler = QJsonDocument::fromJson(g.value("musteriUrunleriJson").toString().toUtf8()).array();
    ASSERT_EQ(urunler.size(), 3);
    EXPECT_EQ(urunler[2].toObject().value("urunAdi").toString(), k("Bakım Sözleşmesi"));
    EXPECT_EQ(urunler[2].toObject().keys().size(), 4);
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(bar()->mesaj(), k("İşlem başarıyla tamamlandı!"));
}

// Whether a colour near `renk` is painted somewhere in the picture.
bool renkVar(const QImage& resim, const QColor& renk, int tolerans = 30)
{
    for (int y = 0; y < resim.height(); ++y)
        for (int x = 0; x < resim.width(); ++x) {
            const QColor c = resim.pixelColor(x, y);
            if (std::abs(c.red() - renk.red()) <= tolerans && std::abs(c.green() - renk.green()) <= tolerans
                && std::abs(c.blue() - renk.blue()) <= tolerans)
                return true;
        }
    return false;
}

// The product rows in the editor's narrow dialog: a long name wraps rather than being cut, and
// the dates with the days left are green for an active product, red for an expired one.
TEST_F(MusteriLisans, UrunSatirlariKesilmezKalanGunRenkli)
{
    nav->resize(1280, 800);
    LisansTakibi* s = ac();
    MusteriYonetim* y = musteriAc(s, 0);  // Işık Yazılım: Yedekleme (expired), a blank one, Ön Muhasebe
    ASSERT_NE(y, nullptr);
    y->sekmeler()->setCurrentIndex(1);
    ListeKartListesi* l = y->urunListesi();
    ASSERT_TRUE(bekleyin([&] { return l->isVisible() && l->model()->rowCount() == 3; }));
    dolas(30);
    const auto satir = [&](int r) {
        const QModelIndex i = l->model()->index(r, 0);
        const auto yer = l->kartDelegate()->yerlesim(l->visualRect(i), i, l->viewport());
        const QRect metin = QRectF(yer.baslik.left(), yer.kart.top(), yer.baslik.width(), yer.kart.height()).toRect();
        return l->viewport()->grab(metin).toImage();
    };
    const QColor yesil(0x2E, 0x7D, 0x32), kirmizi(0xC6, 0x28, 0x28);
    EXPECT_TRUE(renkVar(satir(0), kirmizi));
    EXPECT_FALSE(renkVar(satir(0), yesil, 20));
    EXPECT_TRUE(renkVar(satir(2), yesil));
    EXPECT_FALSE(renkVar(satir(2), kirmizi, 20));

    // A long name: the row takes a second line for it.
    const int tekSatir = l->visualRect(l->model()->index(2, 0)).height();
    y->_urunDialog(2);
    ASSERT_TRUE(bekleyin([] { return qobject_cast<UrunDialog*>(ustDialog()) != nullptr; }));
    yaz(bul<QLineEdit>("urunAdi"), k("Muhasebe Yazılımı Kurumsal Lisans ve Bakım Sözleşmesi"));
    bas("kaydet");
    ASSERT_TRUE(bekleyin([&] { return ustDialog() == y; }));
    dolas(30);
    EXPECT_GT(l->visualRect(l->model()->index(2, 0)).height(), tekSatir + 10);
    if (const char* dizin = std::getenv("VELOR_EKRAN_DIR")) nav->grab().save(QStringLiteral("%1/musteri-urunler-uzun-1280.png").arg(k(dizin)));
}

TEST_F(MusteriLisans, KayitHatasiVeYazmaHakkiYok)
{
    LisansTakibi* s = ac();
    ret("/Musteri/MusteriEkleGuncelle");
    MusteriYonetim* y = musteriAc(s, 2);
    ASSERT_NE(y, nullptr);
    yaz(bul<TextBoxWidget>("musteriUnvani")->editor(), k("Ege Mermer A.Ş."));
    tikla(y->kaydetButonu());
    ASSERT_TRUE(bekleyin([&] { return !gozcu.uyarilar.empty(); }));
    EXPECT_EQ(gozcu.uyarilar[0].baslik, k("Uyarı"));
    EXPECT_EQ(gozcu.uyarilar[0].mesaj, k("İşlem sırasında bir hata oluştu!"));
    ASSERT_TRUE(bekleyin([&] { return !y->kaydediyor(); }));
    EXPECT_EQ(ustDialog(), y);  // still open, with what was typed
    EXPECT_EQ(bul<TextBoxWidget>("musteriUnvani")->text(), k("Ege Mermer A.Ş."));
    nav->closeRoute(nav->top());
    ASSERT_TRUE(bekleyin([&] { return s->tamamlananYukleme() == 2; }));

    // Reading only: nothing to change, nothing to send.
    LocalStorage::instance().setString(Anahtar::yetkiJson, k(R"({"rol":"x","moduller":{"ayarlar":1},"sayfalar":[]})"));
    y = musteriAc(s, 0);
    ASSERT_NE(y, nullptr);
    EXPECT_FALSE(y->kaydetButonu()->isVisible());
    EXPECT_FALSE(bul<TextBoxWidget>("musteriKodu")->editor()->isEnabled());
    y->sekmeler()->setCurrentIndex(1);
    EXPECT_FALSE(bul("yeniUrun")->isVisible());
}

}  // namespace

namespace {

// Pictures of the screens for looking at them: VELOR_EKRAN_DIR=<folder>.
TEST_F(MusteriLisans, Gorunum)
{
    const QString dizin = qEnvironmentVariable("VELOR_EKRAN_DIR");
    if (dizin.isEmpty()) GTEST_SKIP() << "VELOR_EKRAN_DIR not set";
    for (int genislik : {1280, 700}) {
        nav->resize(genislik, 760);
        LisansTakibi* s = ac();
        dolas(50);
        nav->grab().save(dizin + QStringLiteral("/lisans-%1.png").arg(genislik));
        MusteriYonetim* y = musteriAc(s, 0);
        ASSERT_NE(y, nullptr);
        dolas(50);
        nav->grab().save(dizin + QStringLiteral("/musteri-genel-%1.png").arg(genislik));
        y->sekmeler()->setCurrentIndex(1);
        dolas(50);
        nav->grab().save(dizin + QStringLiteral("/musteri-urunler-%1.png").arg(genislik));
        y->_urunDialog(0);
        ASSERT_TRUE(bekleyin([] { return qobject_cast<UrunDialog*>(ustDialog()) != nullptr; }));
        dolas(50);
        nav->grab().save(dizin + QStringLiteral("/urun-dialog-%1.png").arg(genislik));
        while (nav->depth() > 1) nav->closeRoute(nav->top());
        dolas(20);
    }
}

}  // namespace
