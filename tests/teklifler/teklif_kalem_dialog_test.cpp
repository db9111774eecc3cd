// The quote's line dialog on its own: every box tall enough to draw its text whole, at a wide
// and a narrow window; pictures on request (VELOR_EKRAN_DIR=<folder>).
#include "kit/ortam.h"

#include "kit/bekle.h"
#include "library/theme/corporate.theme.h"
#include "pages/teklifler/teklif.kalem.dialog.h"

#include <QDir>
#include <QLineEdit>

using namespace testortam;

namespace {

class TeklifKalemDialogu : public Ortam {};

// The line edit of field `ad` (the field itself or the one inside it).
QLineEdit* kutusu(const char* ad)
{
    QWidget* w = bul(ad);
    if (!w) return nullptr;
    auto* e = qobject_cast<QLineEdit*>(w);
    return e ? e : w->findChild<QLineEdit*>();
}

TEST_F(TeklifKalemDialogu, KutularMetniTamCizer)
{
    CorporateTheme::apply(*qApp);
    EntTeklifDetay satir;
    satir.stokAdi = k("Şarj Adaptörü 65W USB-C");
    satir.stokMarka = k("Velor");
    satir.stokBirimAdi = k("Adet");
    satir.stokMiktar = 2;
    satir.stokBirimFiyat = 1250.5;
    satir.stokSatirToplam = 2501;
    const QString dizin = qEnvironmentVariable("VELOR_EKRAN_DIR");
    for (const int genislik : {1280, 700}) {
        SCOPED_TRACE(genislik);
        nav->resize(genislik, 800);
        Sonuc<std::optional<EntTeklifDetay>> s = baslat(TeklifKalemDialog::ac(satir));
        ASSERT_NE(bekleBul("kalemDialog"), nullptr);
        dolas(100);
        EXPECT_EQ(kutusu("birimFiyat")->text(), k("1250,50"));  // no thousands mark while editing
        EXPECT_EQ(kutusu("satirToplam")->text(), k("2501,00"));
        for (const char* ad : {"stokAdi", "marka", "miktar", "birim", "birimFiyat", "satirToplam"}) {
            QLineEdit* e = kutusu(ad);
            ASSERT_NE(e, nullptr) << ad;
            EXPECT_TRUE(e->isVisible()) << ad;
            EXPECT_GE(e->height(), e->minimumSizeHint().height()) << ad << " draws only a strip of its text";
        }
        if (!dizin.isEmpty()) nav->grab().save(QDir(dizin).filePath(QStringLiteral("teklif-kalem-dialog-%1.png").arg(genislik)));
        basGorunce("iptal");
        ASSERT_TRUE(bekleyin([&] { return s.hazir(); }));
        EXPECT_FALSE(s->has_value());
    }
}

}  // namespace
