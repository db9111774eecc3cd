#include "kit/kullanici.h"

#include "pages/servis.kayitlari/servis.panosu.h"

#include "library/theme/tema.renk.h"

#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

namespace {

using namespace testortam;

EntDurum sutunDurumu(qint64 id, const char* ad)
{
    EntDurum d;
    d.id = id;
    d.durumAdi = QString::fromUtf8(ad);
    return d;
}

EntVwServisKayit panoKaydi(qint64 id, const char* baslik, const char* durumAdi, const char* teslimAlan = "")
{
    EntVwServisKayit k;
    k.kayitId = id;
    k.kayitBaslik = QString::fromUtf8(baslik);
    k.durumAdi = QString::fromUtf8(durumAdi);
    k.musteriUnvani = QStringLiteral("Yıldız Gıda Sanayi ve Ticaret Ltd. Şti.");
    k.teslimAlan = QString::fromUtf8(teslimAlan);
    k.guncellemeTarihi = Tarih::parse(QStringLiteral("2026-05-10T14:05:00"));
    return k;
}

class Pano : public ::testing::Test {
protected:
    void SetUp() override
    {
        pencere.pencere.resize(1000, 600);
        pano = pencere.ekle(new ServisPanosu);
        pano->setVeri({sutunDurumu(1, "Teslim Alındı"), sutunDurumu(2, "Onarımda"), sutunDurumu(3, "Hazır")},
                      {panoKaydi(10, "Yazıcı kağıt sıkıştırıyor", "Teslim Alındı", "Mehmet Yıldırım"),
                       panoKaydi(11, "Dizüstü bilgisayar açılmıyor, adaptör de çalışmıyor, ekran kırık", "Teslim Alındı"),
                       panoKaydi(12, "Sunucu disk değişimi", "Onarımda")});
        ASSERT_TRUE(pencere.goster());
        ASSERT_TRUE(bekle([&] { return pano->sutun(0)->liste()->model()->rowCount() == 2; }, 2000));
    }

    QWidget* kart(int sutun, int satir, QPoint* merkez)
    {
        PanoListesi* l = pano->sutun(sutun)->liste();
        *merkez = l->visualRect(l->model()->index(satir, 0)).center();
        return l->viewport();
    }
    QPoint sutunOrtasi(int sutun)
    {
        PanoListesi* l = pano->sutun(sutun)->liste();
        return l->viewport()->rect().center();
    }

    TestPenceresi pencere{1000};
    ServisPanosu* pano = nullptr;
};

TEST_F(Pano, UzunBasipBaskaSutunaBirakmakTasimayiIster)
{
    QSignalSpy tasindi(pano, &ServisPanosu::tasindi);
    QSignalSpy acildi(pano, &ServisPanosu::acildi);
    QPoint m;
    QWidget* v = kart(0, 0, &m);
    QTest::mousePress(v, Qt::LeftButton, {}, m);
    ASSERT_TRUE(bekle([&] { return pano->surukleniyor(); }, 2000));
    ASSERT_NE(pano->kopya(), nullptr);
    EXPECT_EQ(pano->kopya()->width(), ServisPanosu::kopyaGenisligi + 2 * ServisPanosu::kopyaGolgesi);
    EXPECT_EQ(pano->sutun(0)->liste()->soluk(), 0);

    // Over its own column nothing would take it; over the next one that column lights up.
    QTest::mouseMove(v, m + QPoint(0, 10));
    EXPECT_EQ(pano->hedefSutun(), -1);
    EXPECT_FALSE(pano->sutun(0)->vurgulu());
    QWidget* hedef = pano->sutun(1)->liste()->viewport();
    QTest::mouseMove(hedef, sutunOrtasi(1));
    EXPECT_EQ(pano->hedefSutun(), 1);
    EXPECT_TRUE(pano->sutun(1)->vurgulu());
    if (const char* d = qgetenv("VELOR_EKRAN_DIR").isEmpty() ? nullptr : "x"; d)
        pencere.pencere.grab().save(QString::fromLocal8Bit(qgetenv("VELOR_EKRAN_DIR")) + QStringLiteral("/pano-surukleme.png"));
    QTest::mouseRelease(hedef, Qt::LeftButton, {}, sutunOrtasi(1));

    ASSERT_EQ(tasindi.size(), 1);
    EXPECT_EQ(tasindi[0][0].value<EntVwServisKayit>().kayitId, 10);
    EXPECT_EQ(tasindi[0][1].value<EntDurum>().id, 2);
    EXPECT_FALSE(pano->surukleniyor());
    EXPECT_EQ(pano->kopya(), nullptr);
    EXPECT_EQ(pano->sutun(0)->liste()->soluk(), -1);
    EXPECT_FALSE(pano->sutun(1)->vurgulu());
    EXPECT_EQ(acildi.size(), 0);
}

TEST_F(Pano, KendiSutununaBirakmakVeKisaTiklamak)
{
    QSignalSpy tasindi(pano, &ServisPanosu::tasindi);
    QSignalSpy acildi(pano, &ServisPanosu::acildi);
    QPoint m;
    QWidget* v = kart(0, 1, &m);
    QTest::mousePress(v, Qt::LeftButton, {}, m);
    ASSERT_TRUE(bekle([&] { return pano->surukleniyor(); }, 2000));
    QTest::mouseMove(v, m + QPoint(20, 0));
    QTest::mouseRelease(v, Qt::LeftButton, {}, m + QPoint(20, 0));
    EXPECT_EQ(tasindi.size(), 0);
    EXPECT_FALSE(pano->surukleniyor());

    // A click shorter than the long press opens the record, nothing more.
    tikla(v);  // the middle of an empty part of the column: nothing
    QTest::mouseClick(v, Qt::LeftButton, {}, m);
    ASSERT_EQ(acildi.size(), 1);
    EXPECT_EQ(acildi[0][0].value<EntVwServisKayit>().kayitId, 11);
    EXPECT_FALSE(pano->surukleniyor());
}

TEST_F(Pano, KlavyeIleTasima)
{
    QSignalSpy tasindi(pano, &ServisPanosu::tasindi);
    QSignalSpy acildi(pano, &ServisPanosu::acildi);
    PanoListesi* l = pano->sutun(0)->liste();
    l->setFocus();
    l->setCurrentIndex(l->model()->index(0, 0));
    tusaBas(l, Qt::Key_Space);
    ASSERT_TRUE(pano->surukleniyor());
    EXPECT_EQ(pano->hedefSutun(), -1);  // its own column to begin with
    tusaBas(l, Qt::Key_Left);
    EXPECT_EQ(pano->hedefSutun(), -1);
    tusaBas(l, Qt::Key_Right);
    tusaBas(l, Qt::Key_Right);
    EXPECT_EQ(pano->hedefSutun(), 2);
    EXPECT_TRUE(pano->sutun(2)->vurgulu());
    tusaBas(l, Qt::Key_Escape);
    EXPECT_FALSE(pano->surukleniyor());
    EXPECT_EQ(tasindi.size(), 0);

    tusaBas(l, Qt::Key_Space);
    tusaBas(l, Qt::Key_Right);
    tusaBas(l, Qt::Key_Return);
    ASSERT_EQ(tasindi.size(), 1);
    EXPECT_EQ(tasindi[0][1].value<EntDurum>().id, 2);
    EXPECT_EQ(acildi.size(), 0);

    // Once the board shows the move, the card keeps the keyboard in its new column.
    pano->setVeri({sutunDurumu(1, "Teslim Alındı"), sutunDurumu(2, "Onarımda"), sutunDurumu(3, "Hazır")},
                  {panoKaydi(10, "Yazıcı kağıt sıkıştırıyor", "Onarımda"), panoKaydi(11, "Dizüstü", "Teslim Alındı"),
                   panoKaydi(12, "Sunucu disk değişimi", "Onarımda")});
    PanoListesi* yeni = pano->sutun(1)->liste();
    ASSERT_TRUE(bekle([&] { return yeni->hasFocus(); }, 2000));
    EXPECT_EQ(yeni->model()->kayit(yeni->currentIndex().row()).kayitId, 10);

    // Enter opens the current card; arrows go between columns.
    tusaBas(yeni, Qt::Key_Return);
    ASSERT_EQ(acildi.size(), 1);
    EXPECT_EQ(acildi[0][0].value<EntVwServisKayit>().kayitId, 10);
    tusaBas(yeni, Qt::Key_Left);
    EXPECT_TRUE(pano->sutun(0)->liste()->hasFocus());
}

// A reload paints the cards from the records it brings, whatever was laid out for the same
// records before: pixel for pixel what a board given only the new records paints.
TEST_F(Pano, YenidenYuklemeKartlariYeniMetinlerleCizer)
{
    const QList<EntDurum> sutunlar{sutunDurumu(1, "Teslim Alındı"), sutunDurumu(2, "Onarımda"), sutunDurumu(3, "Hazır")};
    EntVwServisKayit uzun = panoKaydi(11, "Dizüstü", "Teslim Alındı", "Ayşe Kılıç");
    uzun.guncellemeTarihi = Tarih::parse(QStringLiteral("2026-06-01T09:30:00"));
    uzun.musteriUnvani = QStringLiteral("Öztürk İnşaat Taahhüt A.Ş.");
    const QList<EntVwServisKayit> yeniler{panoKaydi(10, "Yazıcı kağıt sıkıştırıyor, toner de bitti, kağıt yolu temizlenecek", "Teslim Alındı"),
                                          uzun, panoKaydi(12, "Sunucu disk değişimi", "Onarımda")};
    pano->setVeri(sutunlar, yeniler);
    TestPenceresi ikinci{1000};
    ikinci.pencere.resize(1000, 600);
    ServisPanosu* taze = ikinci.ekle(new ServisPanosu);
    taze->setVeri(sutunlar, yeniler);
    ASSERT_TRUE(ikinci.goster());
    dolas(100);
    // No card drawn with the keyboard's outline in either.
    if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
    for (int s = 0; s < 2; ++s) {
        QWidget* eski = pano->sutun(s)->liste()->viewport();
        QWidget* yeni = taze->sutun(s)->liste()->viewport();
        ASSERT_EQ(eski->size(), yeni->size());
        EXPECT_EQ(eski->grab().toImage(), yeni->grab().toImage()) << "column " << s;
    }
}

// What the window shows, as painted: its backing store, not a fresh paint.
QImage ekrandaki(QWidget* w)
{
    QWidget* p = w->window();
    const QPoint yer = w->mapTo(p, QPoint());
    return p->screen()->grabWindow(p->winId(), yer.x(), yer.y(), w->width(), w->height()).toImage();
}

// Cards painted once keep their pictures between frames, and the columns their headers: a reload
// that changes a card's date, moves a card and adds one shows, in the window's own frame, what a
// board given only the new records paints; the keyboard's outline is not taken from a kept picture.
TEST_F(Pano, TutulanResimlerYenidenYuklemedeYeniHaliGosterir)
{
    const QList<EntDurum> sutunlar{sutunDurumu(1, "Teslim Alındı"), sutunDurumu(2, "Onarımda"), sutunDurumu(3, "Hazır")};
    if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
    dolas(100);  // the first frame painted, the pictures drawn after it
    EntVwServisKayit degisen = panoKaydi(11, "Dizüstü bilgisayar açılmıyor, adaptör de çalışmıyor, ekran kırık", "Teslim Alındı");
    degisen.guncellemeTarihi = Tarih::parse(QStringLiteral("2026-06-01T09:30:00"));
    const QList<EntVwServisKayit> yeniler{panoKaydi(10, "Yazıcı kağıt sıkıştırıyor", "Teslim Alındı", "Mehmet Yıldırım"), degisen,
                                          panoKaydi(12, "Sunucu disk değişimi", "Teslim Alındı"),
                                          panoKaydi(13, "Klima kumandası", "Hazır")};
    pano->setVeri(sutunlar, yeniler);
    TestPenceresi ikinci{1000};
    ikinci.pencere.resize(1000, 600);
    ServisPanosu* taze = ikinci.ekle(new ServisPanosu);
    taze->setVeri(sutunlar, yeniler);
    ASSERT_TRUE(ikinci.goster());
    dolas(100);
    if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
    dolas(50);
    for (int s = 0; s < 3; ++s) {
        ASSERT_EQ(pano->sutun(s)->size(), taze->sutun(s)->size());
        EXPECT_EQ(ekrandaki(pano->sutun(s)), ekrandaki(taze->sutun(s))) << "column " << s;
    }

    // The keyboard on the first card outlines it; off it again, the card is as before.
    PanoListesi* l = pano->sutun(0)->liste();
    const QRect kart = l->visualRect(l->model()->index(0, 0));
    const QImage once = ekrandaki(l->viewport()).copy(kart);
    pencere.pencere.activateWindow();  // the keyboard's window again, not the second board's
    ASSERT_TRUE(bekle([&] { return pencere.pencere.isActiveWindow(); }, 2000));
    ASSERT_TRUE(pano->kayitaOdaklan(10));
    ASSERT_TRUE(l->hasFocus());
    dolas(50);
    EXPECT_NE(ekrandaki(l->viewport()).copy(kart), once);
    l->clearFocus();
    dolas(50);
    EXPECT_EQ(ekrandaki(l->viewport()).copy(kart), once);
}

// A column that first painted only its edge, or a card cut off at its bottom, paints the rest
// as it comes into sight (the board scrolled sideways, the column down) pixel for pixel as a
// board that showed it whole from the start: the texts left out are laid out and drawn then.
TEST_F(Pano, KenariGorunenSutunVeKesikKartSonradanTamCizilir)
{
    const QList<EntDurum> sutunlar{sutunDurumu(1, "Teslim Alındı"), sutunDurumu(2, "Onarımda"), sutunDurumu(3, "Hazır")};
    QList<EntVwServisKayit> kayitlar;
    for (int i = 0; i < 12; ++i)
        kayitlar.append(panoKaydi(200 + i, i % 2 ? "Yazıcı kağıt sıkıştırıyor" : "Dizüstü bilgisayar açılmıyor, adaptör de çalışmıyor, ekran kırık",
                                  "Hazır", i % 3 ? "Mehmet Yıldırım" : ""));
    // 650 wide the third column shows only its edge; 940 wide it shows whole (both scroll sideways,
    // so their columns are as tall).
    TestPenceresi dar{650}, genis{940};
    ServisPanosu* kenar = dar.ekle(new ServisPanosu);
    ServisPanosu* tam = genis.ekle(new ServisPanosu);
    for (auto [t, p] : {std::pair{&dar, kenar}, std::pair{&genis, tam}}) {
        t->pencere.resize(t->pencere.width(), 600);
        p->setVeri(sutunlar, kayitlar);
        ASSERT_TRUE(t->goster());
    }
    dolas(100);
    if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
    dolas(50);
    QScrollBar* yatay = kenar->kaydirma()->horizontalScrollBar();
    ASSERT_GT(yatay->maximum(), 0);
    yatay->setValue(yatay->maximum());
    dolas(100);
    QWidget* a = kenar->sutun(2)->liste()->viewport();
    QWidget* b = tam->sutun(2)->liste()->viewport();
    ASSERT_EQ(a->size(), b->size());
    EXPECT_EQ(ekrandaki(a), ekrandaki(b)) << "scrolled sideways";
    // Down by part of a card: the one cut off at the bottom shows whole.
    for (ServisPanosu* p : {kenar, tam}) p->sutun(2)->liste()->verticalScrollBar()->setValue(70);
    dolas(100);
    EXPECT_EQ(ekrandaki(a), ekrandaki(b)) << "scrolled down";
}

// A long column places the cards in sight before its first frame and the rest between frames;
// the keyboard still reaches a card far below them at once.
TEST_F(Pano, UzunSutunIlkKaredeKartlariGosterirKlavyeAltakiKartaUlasir)
{
    QList<EntVwServisKayit> kayitlar;
    for (int i = 0; i < 400; ++i) kayitlar.append(panoKaydi(100 + i, i % 3 ? "Yazıcı" : "Klima kumandası çalışmıyor", "Onarımda", i % 2 ? "Mehmet" : ""));
    pano->setVeri({sutunDurumu(1, "Teslim Alındı"), sutunDurumu(2, "Onarımda")}, kayitlar);
    PanoListesi* l = pano->sutun(1)->liste();
    EXPECT_FALSE(l->visualRect(l->model()->index(0, 0)).isEmpty());
    // The first frame shows cards, not the empty column: inside a card's padding its face.
    const QImage ilk = l->viewport()->grab().toImage();
    const QRect kart = l->visualRect(l->model()->index(0, 0));
    const QRgb yuz = QColor(Tema::Palet::kart).rgb();
    EXPECT_EQ(ilk.pixel(kart.topLeft() + QPoint(6, 10)), yuz);
    EXPECT_NE(ilk.pixel(kart.bottomLeft() + QPoint(6, -2)), yuz);  // the gap under it
    EXPECT_LT(l->yerlesenSatir(), 400);

    ASSERT_TRUE(pano->kayitaOdaklan(100 + 350));
    EXPECT_EQ(l->currentIndex().row(), 350);
    EXPECT_TRUE(l->hasFocus());
    EXPECT_TRUE(l->viewport()->rect().intersects(l->visualRect(l->currentIndex())));
    ASSERT_TRUE(bekle([&] { return l->yerlesenSatir() == 400; }, 5000));
}

TEST_F(Pano, TasimaHakkiYoksaKartlarYalnizAcilir)
{
    pano->setTasinabilir(false);
    QPoint m;
    QWidget* v = kart(0, 0, &m);
    QTest::mousePress(v, Qt::LeftButton, {}, m);
    QTest::qWait(ServisPanosu::uzunBasmaMs + 150);
    EXPECT_FALSE(pano->surukleniyor());
    QTest::mouseRelease(v, Qt::LeftButton, {}, m);
    PanoListesi* l = pano->sutun(0)->liste();
    tusaBas(l, Qt::Key_Space);
    EXPECT_FALSE(pano->surukleniyor());

    pano->setVeri({}, {});
    EXPECT_TRUE(bul<QLabel>("panoBos")->isVisible());
    EXPECT_EQ(bul<QLabel>("panoBos")->text(), k("Tanımlı durum bulunmuyor."));
}

}  // namespace
