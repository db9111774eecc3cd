// The compact dialog's options: what a short form typed from top to bottom needs. Enter walks
// the fields and saves in the last one; a refusal's line has its room from the start, so the
// buttons stay under the pointer, and a line shown later grows the dialog downwards; while
// saving the inputs rest and a tap outside may still close it, the save going on alone.
#include "kit_ortam.h"

#include "library/kit/kayit.formu.h"
#include "library/servisler/kasa/servis.kasa.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace kitortam;

namespace {

struct KfSifreler {
    QString ad;
    QString sifre;
    QString tekrar;
    QString gizli;
};

struct KfAcilan {
    std::optional<std::optional<bool>> sonuc;  // set once the dialog closed
};

// A save the test answers by hand; its values live in its own frame, so it may outlive the page.
QCoro::Task<KayitSonucu> kfElleKayit(std::shared_ptr<ElleCevap> cevap, std::shared_ptr<bool> bitti)
{
    co_await elleGorev(cevap);
    *bitti = true;  // what must follow the answer, the dialog gone or not
    co_return KayitSonucu::basarili(true);
}

class KompaktFormTest : public KitOrtami {
protected:
    // Three text fields (the last two passwords with a lock), a hidden one between them and a
    // check box after them.
    KayitFormu<KfSifreler>* ac(const std::function<void(KayitFormu<KfSifreler>*)>& ayarla)
    {
        auto* s = new KayitFormu<KfSifreler>(QStringLiteral("Şifre"), KfSifreler{});
        not_ = new QLabel(QStringLiteral("1\n2\n3\n4\n5\n6"), s);
        not_->hide();
        const Kit::MetinAyari sifre{.sifre = true, .ikon = QStringLiteral("lock")};
        QWidget* gizli = s->metin(QStringLiteral("gizli"), QStringLiteral("Gizli"), &KfSifreler::gizli);
        gizli->hide();
        s->ekle({s->metin(QStringLiteral("ad"), QStringLiteral("Ad"), &KfSifreler::ad), gizli,
                 s->metin(QStringLiteral("sifre"), QStringLiteral("Şifre"), &KfSifreler::sifre, sifre),
                 s->metin(QStringLiteral("tekrar"), QStringLiteral("Tekrar"), &KfSifreler::tekrar, sifre), new QCheckBox(QStringLiteral("Göster"), s),
                 not_});
        s->setAyrilmaKorumasi(false);
        ayarla(s);
        [](KayitFormu<KfSifreler>* f, std::shared_ptr<KfAcilan> a) -> QCoro::Task<void> {
            a->sonuc = co_await Kit::dialogAc<bool>(f, {.genislik = 400});
        }(s, acilan);
        EXPECT_TRUE(bekleyin([&] { return ustDialog() == s && kutu("ad")->hasFocus(); }));
        donder(50);
        return s;
    }
    QLineEdit* kutu(const char* ad) { return bul<QLineEdit>(ad); }

    std::shared_ptr<KfAcilan> acilan = std::make_shared<KfAcilan>();
    QLabel* not_ = nullptr;
};

TEST_F(KompaktFormTest, EnterSonrakiAlanaGiderSondaKaydeder)
{
    std::vector<KfSifreler> gonderilen;
    KayitFormu<KfSifreler>* s = ac([&](KayitFormu<KfSifreler>* f) {
        f->setEnterIlerler(true);
        f->kaydedici([&](KfSifreler k) {
            gonderilen.push_back(k);
            return Kit::hazirSonuc(KayitSonucu::basarili(true));
        });
    });
    EXPECT_EQ(kutu("sifre")->echoMode(), QLineEdit::Password);
    EXPECT_EQ(kutu("ad")->echoMode(), QLineEdit::Normal);
    EXPECT_FALSE(kutu("sifre")->actions().isEmpty()) << "the lock in the box";

    // Enter on the first field moves on and sends nothing; the hidden field is passed by.
    yaz(kutu("ad"), QStringLiteral("  Ali "));
    tusaBas(kutu("ad"), Qt::Key_Return);
    EXPECT_EQ(nav->window()->focusWidget(), kutu("sifre"));
    yaz(kutu("sifre"), QStringLiteral("  ab  "));
    tusaBas(kutu("sifre"), Qt::Key_Enter);
    EXPECT_EQ(nav->window()->focusWidget(), kutu("tekrar"));
    donder();
    EXPECT_TRUE(gonderilen.empty());
    EXPECT_FALSE(acilan->sonuc.has_value());

    // The last field's Enter saves, once; a password goes as typed, a name trimmed.
    yaz(kutu("tekrar"), QStringLiteral("  ab  "));
    tusaBas(kutu("tekrar"), Qt::Key_Return);
    ASSERT_TRUE(bekleyin([&] { return acilan->sonuc.has_value(); }));
    ASSERT_EQ(gonderilen.size(), 1u);
    EXPECT_EQ(gonderilen[0].ad, "Ali");
    EXPECT_EQ(gonderilen[0].sifre, "  ab  ");
    EXPECT_EQ(gonderilen[0].tekrar, "  ab  ");
    Q_UNUSED(s);
}

// Tab walks the dialog's controls only: the scroll area round the fields shows no focus and is no
// stop of its own (it scrolls to whichever field takes the keyboard).
TEST_F(KompaktFormTest, TabYalnizDenetimlerdeDurur)
{
    ac([](KayitFormu<KfSifreler>* f) { f->kaydedici([](KfSifreler) { return Kit::hazirSonuc(KayitSonucu::basarili(true)); }); });
    for (const Qt::Key tus : {Qt::Key_Tab, Qt::Key_Backtab}) {
        kutu("ad")->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 12; ++i) {
            tusaBas(QApplication::focusWidget(), tus);
            QWidget* odak = QApplication::focusWidget();
            ASSERT_NE(odak, nullptr);
            EXPECT_EQ(qobject_cast<QAbstractScrollArea*>(odak), nullptr)
                << (tus == Qt::Key_Tab ? "Tab " : "Shift+Tab ") << i << ": " << odak->objectName().toStdString();
        }
    }
}

// Without the option Enter in any field saves, as every form does.
TEST_F(KompaktFormTest, SecenekYokkenEnterKaydeder)
{
    int kayit = 0;
    ac([&](KayitFormu<KfSifreler>* f) {
        f->kaydedici([&](KfSifreler) {
            ++kayit;
            return Kit::hazirSonuc(KayitSonucu::basarili(true));
        });
    });
    tusaBas(kutu("ad"), Qt::Key_Return);
    ASSERT_TRUE(bekleyin([&] { return acilan->sonuc.has_value(); }));
    EXPECT_EQ(kayit, 1);
}

// A refusal after a click on the save button: with the line's room kept, neither the dialog nor
// its buttons move; without it they do. A line shown later grows the dialog downwards, whole.
TEST_F(KompaktFormTest, HataYeriAyrikkenDugmelerYerindeKalir)
{
    for (const bool ayrik : {true, false}) {
        SCOPED_TRACE(ayrik ? "room kept" : "no room");
        acilan = std::make_shared<KfAcilan>();
        KayitFormu<KfSifreler>* s = ac([&](KayitFormu<KfSifreler>* f) {
            f->setHataYeriAyrik(ayrik);
            f->kaydedici([](KfSifreler k) {
                return Kit::hazirSonuc(k.ad.isEmpty() ? KayitSonucu::basarisiz(QStringLiteral("Adı yazın.")) : KayitSonucu::basarili(true));
            });
        });
        QPushButton* kaydet = s->kaydetButonu();
        QPushButton* iptal = s->iptalButonu();
        const QPoint kaydetYeri = kaydet->mapToGlobal(QPoint(0, 0));
        const QPoint iptalYeri = iptal->mapToGlobal(QPoint(0, 0));
        const QRect once = s->geometry();
        tikla(kaydet);
        donder(60);
        auto* hata = s->findChild<QLabel*>(k("formHatasi"));
        ASSERT_TRUE(hata->isVisible());
        EXPECT_EQ(hata->text(), "Adı yazın.");
        EXPECT_TRUE(hata->visibleRegion().boundingRect().height() >= hata->height()) << "drawn whole";
        EXPECT_EQ(kaydet->mapToGlobal(QPoint(0, 0)) == kaydetYeri, ayrik);
        EXPECT_EQ(iptal->mapToGlobal(QPoint(0, 0)) == iptalYeri, ayrik);
        EXPECT_EQ(s->geometry() == once, ayrik);

        const QRect hataylaBirlikte = s->geometry();
        const QPoint adYeri = kutu("ad")->mapToGlobal(QPoint(0, 0));
        not_->show();
        ASSERT_TRUE(bekleyin([&] { return s->height() > hataylaBirlikte.height() + 3 * not_->fontMetrics().height(); }))
            << hataylaBirlikte.height() << " " << s->height();
        auto* kaydirma = s->findChild<QScrollArea*>(k("formKaydirma"));
        ASSERT_NE(kaydirma, nullptr);
        EXPECT_FALSE(kaydirma->verticalScrollBar()->isVisible());
        EXPECT_TRUE(not_->visibleRegion().boundingRect().height() >= not_->height()) << "drawn whole";
        EXPECT_EQ(kutu("ad")->mapToGlobal(QPoint(0, 0)), adYeri) << "what is above the new line stays";
        tusaBas(kutu("ad"), Qt::Key_Escape);
        ASSERT_TRUE(bekleyin([&] { return acilan->sonuc.has_value(); }));
        donder();
    }
}

// While saving: the inputs rest, Escape and the buttons do nothing, and with the option a tap
// outside closes the dialog while the save runs on to its end. After a failed request the
// keyboard is back in its field; the request's line shows only without setIstekHatasiSatirsiz.
TEST_F(KompaktFormTest, KaydederkenKilitliDisaridanKapanir)
{
    server.setReply("/api/Kasa/KasaEkleGuncelle", FakeApiServer::fail(400, "Olmadı."));
    for (const bool satirsiz : {true, false}) {
        SCOPED_TRACE(satirsiz ? "no line" : "the line");
        acilan = std::make_shared<KfAcilan>();
        KayitFormu<KfSifreler>* s = ac([&](KayitFormu<KfSifreler>* f) {
            f->setKaydederkenKilitli(true);
            f->setIstekHatasiSatirsiz(satirsiz);
            f->kaydedici([](KfSifreler) -> QCoro::Task<KayitSonucu> {
                const bool tamam = co_await KasaServis().kasaKaydet(EntKasa{});
                co_return Kit::kayitSonucu(tamam);
            });
        });
        tusaBas(kutu("ad"), Qt::Key_Return);
        ASSERT_TRUE(bekleyin([&] { return server.count("/api/Kasa/KasaEkleGuncelle") > 0 && !s->kaydediyor(); }));
        donder(60);
        EXPECT_EQ(s->findChild<QLabel*>(k("formHatasi"))->isVisible(), !satirsiz);
        if (!satirsiz) { EXPECT_EQ(s->findChild<QLabel*>(k("formHatasi"))->text(), Kit::kaydedilemedi); }
        EXPECT_TRUE(kutu("ad")->isEnabled());
        EXPECT_EQ(nav->window()->focusWidget(), kutu("ad")) << "the keyboard is back where it was";
        server.clearRequests();
        tusaBas(kutu("ad"), Qt::Key_Escape);
        ASSERT_TRUE(bekleyin([&] { return acilan->sonuc.has_value(); }));
        donder();
    }

    for (const bool kapanir : {true, false}) {
        SCOPED_TRACE(kapanir ? "closes" : "stays");
        acilan = std::make_shared<KfAcilan>();
        auto cevap = std::make_shared<ElleCevap>();
        auto bitti = std::make_shared<bool>(false);
        KayitFormu<KfSifreler>* s = ac([&](KayitFormu<KfSifreler>* f) {
            f->setKaydederkenKilitli(true);
            f->setKaydederkenKapanir(kapanir);
            f->kaydedici([cevap, bitti](KfSifreler) { return kfElleKayit(cevap, bitti); });
        });
        QPointer<QWidget> sayfa(s);
        tikla(s->kaydetButonu());
        ASSERT_TRUE(s->kaydediyor());
        for (const char* ad : {"ad", "sifre", "tekrar"}) EXPECT_FALSE(kutu(ad)->isEnabled()) << ad;
        EXPECT_FALSE(s->findChild<QCheckBox*>()->isEnabled());
        EXPECT_FALSE(s->iptalButonu()->isEnabled());
        QTest::keyClick(nav->top(), Qt::Key_Escape);
        donder();
        EXPECT_FALSE(acilan->sonuc.has_value()) << "Escape waits for the save";
        QTest::mouseClick(nav->top(), Qt::LeftButton, {}, QPoint(5, 5));  // the barrier
        donder(60);
        EXPECT_EQ(acilan->sonuc.has_value(), kapanir);
        cevap->ver(QStringLiteral("1"));
        ASSERT_TRUE(bekleyin([&] { return acilan->sonuc.has_value(); }));
        EXPECT_TRUE(*bitti) << "the save ran to its end";
        EXPECT_EQ(acilan->sonuc->has_value(), !kapanir) << "a save that ended on a closed dialog gives it nothing";
        donder();
    }
}

}  // namespace
