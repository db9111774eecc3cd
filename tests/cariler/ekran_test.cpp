// Pictures of the account screens at three widths, for a person to look at: written only when
// VELOR_EKRAN_DIR names a folder.
#include "cari_ortam.h"
#include "sampledata.h"

#include "library/gezinme/sayfa.baglantilari.h"
#include "library/theme/corporate.theme.h"
#include "pages/cariler/cari.ekstre.h"
#include "pages/cariler/cari.mahsup.h"
#include "pages/cariler/cari.yonetim.h"
#include "pages/cariler/cariler.h"

#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

using namespace cariortam;

// The empty subclass gives the pictures a suite name of their own, so a test filter can pick them
// out from the other tests built on CariOrtami.
class CariEkran : public CariOrtami {};

TEST_F(CariEkran, EkranGoruntuleri)
{
    const QString klasor = qEnvironmentVariable("VELOR_EKRAN_DIR");
    // The skip returns from the test body at once, so without a folder neither the theme nor the
    // invoice hook below is touched.
    if (klasor.isEmpty()) GTEST_SKIP() << "set VELOR_EKRAN_DIR to write the pictures";
    QDir().mkpath(klasor);
    CorporateTheme::apply(*qApp);
    installSampleData(server);
    auto resim = [&](const QString& ad, int w) {
        // The wait comes before the grab so the picture shows the screen after pending work. The
        // name joins screen and width: "liste" at 1280 becomes cari_liste_1280.png.
        testortam::dolas(150);
        nav->grab().save(klasor + QStringLiteral("/cari_%1_%2.png").arg(ad).arg(w));
    };
    // The full card: the invoice shortcuts show once an invoice editor is registered.
    const auto faturaGirisi = SayfaBaglantilari::faturaOlustur;
    SayfaBaglantilari::faturaOlustur = [](SayfaBaglantilari::FaturaAcilisi) -> SayfaTabani* { return new SayfaTabani(QString()); };
    for (const int w : {1280, 1000, 700}) {
        nav->resize(w, 760);
        auto* liste = new Cariler(Cariler::Mod::Yonetim);
        nav->pushRoute(liste);
        // The request count adds up over the widths, so from the second width on it is the row
        // count that does the waiting. More than five rows are needed because rows 0, 1 and 4 are
        // used below.
        ASSERT_TRUE(bekleyin([&] { return server.count("/api/CariHareket/Bakiyeler") >= 1 && liste->model()->rowCount() > 5; }));
        testortam::dolas(100);
        satiraTikla(liste->liste(), 1);
        resim(QStringLiteral("liste"), w);
        {
            // The count is taken before the picker opens, so that an earlier request for the same
            // list cannot pass for the picker's own.
            const int once = server.count("/api/Cari/CariListesi");
            Sonuc<std::optional<EntCari>> secici = baslat(Cariler::sec());
            ASSERT_TRUE(bekleyin([&] { return server.count("/api/Cari/CariListesi") > once; }));
            resim(QStringLiteral("secici"), w);
            QTest::keyClick(nav->top(), Qt::Key_Escape);
            // The picker must have finished before the next dialog goes on top of the list.
            ASSERT_TRUE(bekleyin([&] { return secici.hazir(); }));
        }

        auto yonetim = Kit::dialogAc(new CariYonetim(liste->model()->kayit(1)), {.tamForm = true});
        resim(QStringLiteral("yonetim"), w);
        // The currency and price list at the end of the form.
        if (auto* alan = gorunen<QScrollArea>(k("formGovdeAlani"))) alan->verticalScrollBar()->setValue(alan->verticalScrollBar()->maximum());
        resim(QStringLiteral("yonetim_alt"), w);
        nav->pop();

        auto mahsup = Kit::dialogAc(new CariMahsup(liste->model()->kayit(4), true), {.tamForm = true});
        // The rate box is filled some time after the dialog opens. It is looked up first and read
        // second because it may not be there yet.
        ASSERT_TRUE(bekleyin([&] { return gorunen<TextBoxWidget>(k("kur")) && !gorunen<TextBoxWidget>(k("kur"))->text().isEmpty(); }));
        yaz(k("tutar"), k("100"));
        resim(QStringLiteral("mahsup"), w);
        nav->pop();

        // The menu page inside the shell's body, a credit chosen.
        auto* kabuk = new QWidget;
        auto* kl = new QVBoxLayout(kabuk);
        kl->setContentsMargins(0, 0, 0, 0);
        kl->addWidget(new CariMahsup(std::nullopt, false, kabuk));
        nav->pushRoute(kabuk);
        tikla(k("alacakKaydi"));
        resim(QStringLiteral("mahsup_menu"), w);
        nav->pop();

        auto* ekstre = new CariEkstre(liste->model()->kayit(0));
        auto ekstreAcik = Kit::sayfaAc(ekstre);
        // Depth 3 is the root page, the list and this statement.
        ASSERT_TRUE(bekleyin([&] { return !ekstre->yukleniyor() && nav->depth() == 3; }));
        resim(QStringLiteral("ekstre_tum"), w);
        tikla(k("hizli_3ay"));
        resim(QStringLiteral("ekstre"), w);
        tikla(k("aralik"));
        resim(QStringLiteral("aralik"), w);
        // Three pops undo three layers in turn: the period picker, the statement and the list. The
        // next width then starts from the root page again.
        nav->pop();
        testortam::dolas(50);
        nav->pop();
        nav->pop();
        testortam::dolas(50);

        // The menu page before an account is picked.
        nav->pushRoute(new CariEkstre(std::nullopt, false));
        resim(QStringLiteral("ekstre_bos"), w);
        nav->pop();
        testortam::dolas(50);
    }
    SayfaBaglantilari::faturaOlustur = faturaGirisi;
}

}  // namespace
