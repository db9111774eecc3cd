// The invoice's line dialog on its own: every box tall enough to draw its text whole, at a wide
// and a narrow window; pictures on request (VELOR_EKRAN_DIR=<folder>).
#include "fatura_ortam.h"

#include "kit/bekle.h"
#include "pages/fatura/fatura.olustur.durum.h"
#include "pages/fatura/kalem.dialog.h"

#include <QDir>
#include <QLineEdit>

namespace {

using namespace faturaortam;

class FaturaKalemDialogu : public FaturaOrtami {};

TEST_F(FaturaKalemDialogu, KutularMetniTamCizer)
{
    CorporateTheme::apply(*qApp);
    SayfaBaglantilari::FaturaAcilisi a;
    a.stoklar = {ornekStok(3, "Şarj Adaptörü 65W USB-C", 1250.5), ornekStok(4, "Kablo", 50)};
    auto* durum = new FaturaOlusturDurum(a, nav.get());
    // Both stocks handed in have become invoice lines once doldur has finished. The count is
    // checked fatally because anahtar(0) below takes the key of the first line.
    ASSERT_TRUE(kosVoid(durum->doldur(), gozcu));
    ASSERT_EQ(durum->detaylar().size(), 2);
    const QString dizin = qEnvironmentVariable("VELOR_EKRAN_DIR");
    for (const int genislik : {1280, 700}) {
        SCOPED_TRACE(genislik);
        nav->resize(genislik, 800);
        Sonuc<std::optional<bool>> s = baslat(Kit::dialogAc<bool>(new KalemDialogu(durum, durum->anahtar(0)), {.genislik = 400}));
        QWidget* d = bekleBul("kalemDialogu");
        ASSERT_NE(d, nullptr);
        dolas(100);
        EXPECT_EQ(bul<QLineEdit>("fiyat")->text(), k("1250,50"));  // no thousands mark while editing
        for (const char* ad : {"aciklama", "miktar", "kdv", "fiyat", "iskonto"}) {
            auto* e = bul<QLineEdit>(ad);
            ASSERT_NE(e, nullptr) << ad;
            EXPECT_TRUE(e->isVisible()) << ad;
            // minimumSizeHint is the least height the box asks for under the applied theme, its
            // line of text included, so a layout that squeezes the box below it fails here.
            EXPECT_GE(e->height(), e->minimumSizeHint().height()) << ad << " draws only a strip of its text";
        }
        if (!dizin.isEmpty()) nav->grab().save(QDir(dizin).filePath(QStringLiteral("fatura-kalem-dialog-%1.png").arg(genislik)));
        tikla(bul("iptal"));
        // The dialog must be finished before the next width: bekleBul looks by name, and a dialog
        // left open from the 1280 round could answer for the one opened at 700.
        ASSERT_TRUE(bekleyin([&] { return s.hazir(); }));
    }
}

}  // namespace
