// Pictures of the controls for a person to look at: run with --gtest_also_run_disabled_tests
// and WIDGET_RESIM_DIZINI set to a folder; the files land there.
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "library/theme/corporate.theme.h"
#include "library/widgets/dropdown.button.widget.h"
#include "library/widgets/form.bolum.h"
#include "library/widgets/form.govde.h"
#include "library/widgets/liste.kart.model.h"
#include "library/widgets/new.dropdown.widget.h"
#include "library/widgets/table.widget.h"
#include "library/widgets/text.controller.h"
#include "library/widgets/textbox.widget.h"
#include "library/widgets/widget.ikonlari.h"
#include "library/theme/ikon.h"

namespace {

// Makes a top-level page in the theme's background colour. The caller fills it, saves it and
// deletes it; the height of 900 is only a start that the list and table pictures replace.
QWidget* sayfa(int genislik)
{
    auto* w = new QWidget;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, CorporateTheme::background);
    w->setPalette(p);
    w->resize(genislik, 900);
    return w;
}

// Shows the page, waits until it is exposed and writes what it looks like to a file. It may be
// called again on a page already shown, as the form test does for its focus picture.
void kaydet(QWidget* w, const QString& ad)
{
    // A static initialiser runs once per process, so the first call applies the theme and later
    // calls skip it. It sits inside the function because apply needs the application object to
    // exist.
    static const bool tema = [] {
        CorporateTheme::apply(*qApp);
        return true;
    }();
    // The variable is there only for its initialiser; this stops the warning about an unused one.
    Q_UNUSED(tema);
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    // Lets layout and focus changes that are still queued take effect before the grab.
    QCoreApplication::processEvents();
    // Without the variable the files go to /tmp. The image format follows from the suffix of the
    // name, here .png.
    const QString dizin = qEnvironmentVariable("WIDGET_RESIM_DIZINI", QStringLiteral("/tmp"));
    w->grab().save(QDir(dizin).filePath(ad));
}

TEST(DISABLED_Gorunum, Form)
{
    for (int genislik : {720, 400, 1000}) {
        // The text boxes get pointers to these controllers, so both must outlive the page. They
        // do, because the page is deleted at the end of the same pass, before they go out of
        // scope.
        TextController tutar(QStringLiteral("1.500,00"));
        TextController tel;
        auto* sayfaW = sayfa(genislik);
        auto* duzen = new QVBoxLayout(sayfaW);
        duzen->setContentsMargins(0, 0, 0, 0);
        auto* aciklama = new TextBoxWidget({.labelText = "Açıklama", .minLines = 3, .maxLines = 5});
        // Plain, phone, password, several-line and disabled text boxes stand beside both
        // dropdowns, so one picture compares their heights, borders and label positions.
        auto* bolum = new FormBolum(
            {.baslik = "Cari Mahsup", .ikon = Ikon::icon("compare_arrows")},
            {new TextBoxWidget({.labelText = "Tutar (₺)", .controller = &tutar, .prefixIcon = Ikon::icon("payments", QColor(0x75, 0x75, 0x75))}),
             new TextBoxWidget({.labelText = "Telefon", .controller = &tel, .phoneFormat = true}),
             new TextBoxWidget({.hintText = "ör. abcltd", .prefixIcon = Ikon::icon("business", QColor(0x75, 0x75, 0x75))}),
             new TextBoxWidget({.value = "gizli", .labelText = "Şifre", .password = true}),
             aciklama,
             new TextBoxWidget({.value = "değiştirilemez", .labelText = "Kapalı alan", .enabled = false}),
             new NewDropdownWidget({"2", "Dolar"}, {{"1", "TL"}, {"2", "Dolar"}}, [](const SecenekModel&) {}),
             new DropdownButtonWidget("1", {QVariantMap{{"id", 1}, {"durumAdi", "Bekliyor"}}}, [](const QString&) {}, true)});
        duzen->addWidget(new TextBoxWidget({.aramaKutusu = true}));
        duzen->addWidget(new FormGovde(bolum));
        kaydet(sayfaW, QStringLiteral("form_%1.png").arg(genislik));
        // The same page is saved a second time with a text box focused, so the pair of pictures
        // shows what focus changes.
        auto* odak = bolum->findChildren<TextBoxWidget*>().value(0);
        odak->lineEdit()->setFocus();
        kaydet(sayfaW, QStringLiteral("form_odak_%1.png").arg(genislik));
        // Deleting the page also deletes the widgets in its layout, so each width starts from new
        // ones.
        delete sayfaW;
    }
}

TEST(DISABLED_Gorunum, Liste)
{
    for (int genislik : {720, 400}) {
        auto* sayfaW = sayfa(genislik);
        sayfaW->resize(genislik, 420);
        auto* duzen = new QVBoxLayout(sayfaW);
        duzen->setContentsMargins(0, 0, 0, 0);
        auto* liste = new ListeKartListesi(nullptr, {.listeUstBosluk = 6, .listeAltBosluk = 90});
        const QIcon is = Ikon::icon("business");
        // The cards cover the cases that look different: a joined subtitle, a selected card, two
        // action buttons, a text badge beside a title and subtitle too long for their lines, and a
        // card with no subtitle. At a width of 400 the long texts have even less room.
        liste->kartModeli()->setKartlar({
            {.ikon = is, .baslik = "Demir Ticaret Ltd. Şti.", .altYazi = listeAltYazi({"0532 111 22 33", "1234567890", "Kadıköy / İstanbul"})},
            {.ikon = is, .baslik = "Seçili Müşteri A.Ş.", .altYazi = "0212 444 55 66", .secili = true},
            {.ikon = Ikon::icon("straighten"), .baslik = "Kilogram  (KG)",
             .altYazi = "e-Fatura: KGM – Kilogram  •  12 stokta kullanılıyor",
             .sagWidget = QList<ListeKartSagOge>{{.ikon = Ikon::icon("edit"), .renk = CorporateTheme::primary, .ipucu = "Düzenle", .eylem = "duzenle"},
                                                 {.ikon = Ikon::icon("delete"), .renk = Qt::gray, .ipucu = "Stoklarda kullanılıyor", .eylem = "sil"}}},
            {.ikon = is, .baslik = "Çok uzun bir ünvan ki tek satıra sığmayacak kadar uzun olan bir ticari işletme adı",
             .altYazi = QString("Atatürk Mahallesi Cumhuriyet Caddesi No 12 Daire 4 ").repeated(4),
             .sagWidget = QList<ListeKartSagOge>{{.metin = "3 stok", .renk = QColor(0x2E, 0x7D, 0x32)}}},
            {.ikon = is, .baslik = "Alt yazısız"},
        });
        duzen->addWidget(liste);
        kaydet(sayfaW, QStringLiteral("liste_%1.png").arg(genislik));
        delete sayfaW;
    }
}

TEST(DISABLED_Gorunum, Tablo)
{
    for (int genislik : {720, 400}) {
        auto* sayfaW = sayfa(genislik);
        sayfaW->resize(genislik, 300);
        auto* duzen = new QVBoxLayout(sayfaW);
        duzen->setContentsMargins(0, 0, 0, 0);
        // The rows mix a fraction, a negative whole number and ISO date text that the fourth
        // column field formats. The last row has no "tutar" or "tarih" key, so the picture shows
        // how missing values look.
        duzen->addWidget(new TableWidget(
            {{"Fiş No", "fisNo", EnumType::text}, {"Cari", "cari", EnumType::text},
             {"Tutar", "tutar", EnumType::paraSutunu}, {"Tarih", "tarih", EnumType::tarih, "dd.MM.yyyy HH:mm"}},
            {QVariantMap{{"fisNo", "SRV-0001"}, {"cari", "Demir Ticaret"}, {"tutar", 1234.5}, {"tarih", "2026-03-01T14:05:00"}},
             QVariantMap{{"fisNo", "SRV-0002"}, {"cari", "Yıldız Elektronik"}, {"tutar", -50}, {"tarih", "2026-03-02T09:30:00"}},
             QVariantMap{{"fisNo", "SRV-0003"}, {"cari", "Boş"}}},
            {}));
        kaydet(sayfaW, QStringLiteral("tablo_%1.png").arg(genislik));
        delete sayfaW;
    }
}

}  // namespace
