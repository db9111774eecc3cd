// The invoice pages as the drawer shows them, in the program's shell against the sample books:
// their actions stand in the shell's app bar beside the user menu, under the page's own title,
// and nothing of them is left in the body above the form or the list.
#include "kit/ortam.h"
#include "sampledata.h"

#include "library/gezinme/const.h"
#include "library/gezinme/sayfa.tanimlari.h"
#include "library/kit/sayfa.tabani.h"
#include "pages/anasayfa/anasayfa.h"
#include "pages/sayfa.kayitlari.h"

#include <QLabel>
#include <QToolButton>

namespace {

using namespace testortam;

class FaturaKabukta : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        installSampleData(server);
        auto& ls = LocalStorage::instance();
        ls.setString(QString::fromLatin1(Anahtar::kullanici), QStringLiteral(R"({"id":1,"adiSoyadi":"Sistem Yöneticisi"})"));
        ls.setString(QString::fromLatin1(Anahtar::yetkiJson), QStringLiteral(R"({"tamYetki":true})"));
        ls.setString(QString::fromLatin1(Anahtar::eFaturaKullanimi), QStringLiteral("1"));
    }

    Anasayfa* kabukAc(int genislik)
    {
        nav->resize(genislik, 800);
        nav->pushAndRemoveAll(anasayfaOlustur());
        EXPECT_TRUE(bekleyin([&] { return anasayfaKey().currentState() && anasayfaKey().currentState()->isVisible(); }));
        return anasayfaKey().currentState();
    }

    // The page of the drawer entry, once its load has answered.
    SayfaTabani* sec(Anasayfa* a, SayfaId id)
    {
        a->sayfaSecId(int(id));
        // The page before goes at the next turn: let it go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SayfaTabani* s = nullptr;
        EXPECT_TRUE(bekleyin([&] {
            s = qobject_cast<SayfaTabani*>(a->govdeSayfasi());
            return s && s->isVisible() && s->calisanYukleme() == 0 && !s->yukleniyor();
        }, 15000));
        dolas(30);
        return s;
    }

    static QWidget* bar(Anasayfa* a) { return a->findChild<QWidget*>(QStringLiteral("appBar")); }
    static QString barBasligi(Anasayfa* a) { return a->findChild<QLabel*>(QStringLiteral("appBarBaslik"))->text(); }

    // A shown action of the app bar, right of the title and left of the user menu, in white.
    static QToolButton* barEylemi(Anasayfa* a, const char* ad)
    {
        auto* b = bar(a)->findChild<QToolButton*>(QLatin1String(ad));
        if (!b || !b->isVisible()) return nullptr;
        QWidget* kullanici = a->findChild<QWidget*>(QStringLiteral("kullaniciMenuButonu"));
        const int x = b->mapTo(bar(a), QPoint(0, 0)).x();
        EXPECT_GT(x, a->findChild<QLabel*>(QStringLiteral("appBarBaslik"))->mapTo(bar(a), QPoint(0, 0)).x());
        if (kullanici) {
            EXPECT_LT(x, kullanici->mapTo(bar(a), QPoint(0, 0)).x());
        }
        return b;
    }

    // Nothing of the page stands above its body (the form, the list or the empty state): the
    // first thing shown starts at the page's top.
    static void ustuBos(SayfaTabani* s, const char* nerede)
    {
        auto* durumlar = s->findChild<QWidget*>(QStringLiteral("durumlar"));
        ASSERT_NE(durumlar, nullptr);
        EXPECT_EQ(durumlar->mapTo(s, QPoint(0, 0)).y(), 0) << nerede << ": a band above the body";
        for (QToolButton* b : s->findChildren<QToolButton*>()) {
            EXPECT_FALSE(b->isVisible() && b->mapTo(s, QPoint(0, 0)).y() < 8 && !durumlar->isAncestorOf(b))
                << nerede << ": " << b->objectName().toStdString() << " alone at the top of the body";
        }
    }
};

// "Satış Faturası" of the drawer: the preview stands in the app bar (and works from there), not as
// a lone icon at the top right of the body; the title follows the chosen account.
TEST_F(FaturaKabukta, EditorunPdfEylemiAppBarda)
{
    for (int genislik : {1280, 700}) {
        SCOPED_TRACE(genislik);
        Anasayfa* a = kabukAc(genislik);
        SayfaTabani* s = sec(a, SayfaId::SatisFaturasi);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(barBasligi(a), k("Satış Faturası"));
        QToolButton* pdf = barEylemi(a, "pdfOnizle");
        ASSERT_NE(pdf, nullptr) << "no preview in the app bar";
        EXPECT_EQ(pdf->toolTip(), k("PDF Önizle"));
        ustuBos(s, "Satış Faturası");

        // Pressed there, it saves first: with nothing chosen the editor says what is missing.
        gozcu.uyarilar.clear();
        tikla(pdf);
        ASSERT_TRUE(bekleyin([&] { return !gozcu.uyarilar.empty(); }));
        EXPECT_EQ(gozcu.uyarilar.front().baslik, k("Uyarı"));
        EXPECT_EQ(gozcu.uyarilar.front().mesaj, k("- Cari seçiniz\n- Kalem ekleyiniz"));

        // Another entry takes the preview away with its page.
        sec(a, SayfaId::FaturaListesi);
        EXPECT_EQ(bar(a)->findChild<QToolButton*>(QStringLiteral("pdfOnizle")), nullptr);
    }
}

// "Alış Faturası" of the drawer: the list titled "Alış Faturaları", its refresh and date range in
// the app bar, the list right under it; both work from there.
TEST_F(FaturaKabukta, AlisListesininEylemleriAppBarda)
{
    for (int genislik : {1280, 700}) {
        SCOPED_TRACE(genislik);
        Anasayfa* a = kabukAc(genislik);
        SayfaTabani* s = sec(a, SayfaId::AlisFaturasi);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(barBasligi(a), k("Alış Faturaları"));
        QToolButton* yenile = barEylemi(a, "yenile");
        QToolButton* tarih = barEylemi(a, "tarih");
        ASSERT_NE(yenile, nullptr) << "no refresh in the app bar";
        ASSERT_NE(tarih, nullptr) << "no date range in the app bar";
        EXPECT_EQ(tarih->toolTip(), k("Tarih"));
        ustuBos(s, "Alış Faturaları");

        server.clearRequests();
        tikla(yenile);
        ASSERT_TRUE(bekleyin([&] { return server.count("/api/Fatura/FaturaListesi") == 1 && !s->yukleniyor(); }));
        EXPECT_EQ(tekIstek("/Fatura/FaturaListesi"), (Alanlar{{"gun", "1"}, {"tur", "1"}}));
        tikla(tarih);
        menudenSec(k("Tümü"));
        ASSERT_TRUE(bekleyin([&] { return server.count("/api/Fatura/FaturaListesi") == 2 && !s->yukleniyor(); }));
        EXPECT_EQ(server.requests("/api/Fatura/FaturaListesi").back().field("gun"), "0");

        // The sales list has its own title; the dashboard gives the bar back to the shell alone.
        sec(a, SayfaId::FaturaListesi);
        EXPECT_EQ(barBasligi(a), k("Fatura Listesi"));
        EXPECT_NE(barEylemi(a, "tarih"), nullptr);
        a->sayfaSec(std::nullopt);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dolas(30);
        EXPECT_EQ(barBasligi(a), k("Anasayfa"));
        EXPECT_EQ(bar(a)->findChild<QToolButton*>(QStringLiteral("tarih")), nullptr);
    }
}

}  // namespace
