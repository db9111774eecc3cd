// The platform's save and open dialogs as a user meets them: the first opens in the documents
// folder, the next in the folder chosen last (kept across a restart), a folder that is gone gives
// way to the documents again; a folder reads "Klasör" and, on a machine without a locale, the
// dates are Turkish.
#include "kit/ortam.h"

#include "library/belgeler/dosya.acma.h"
#include "library/belgeler/dosya.diyalogu.h"
#include "library/belgeler/excel.islemleri.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTreeView>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

using namespace testortam;

namespace {

class DosyaDiyalogTest : public Ortam {
protected:
    void SetUp() override
    {
        Ortam::SetUp();
        ASSERT_TRUE(ev.isValid());
        for (const char* ad : {"HOME", "XDG_CONFIG_HOME"}) eski.append({ad, qgetenv(ad)});
        qputenv("HOME", ev.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", ev.filePath(QStringLiteral("config")).toUtf8());  // no user-dirs file: ~/Documents
        belgeler = ev.filePath(QStringLiteral("Documents"));
        ASSERT_TRUE(QDir().mkpath(belgeler + QStringLiteral("/arsiv")));
        QFile tablo(belgeler + QStringLiteral("/Satis_Raporu.xlsx"));  // a file whose type has a long name
        ASSERT_TRUE(tablo.open(QIODevice::WriteOnly));
        ceviri = DosyaDiyalogu::eksikCeviriler(nullptr);
        QCoreApplication::installTranslator(ceviri);
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(ceviri);
        delete ceviri;
        for (const auto& [ad, deger] : eski) qputenv(ad, deger);
        Ortam::TearDown();
    }
    static QFileDialog* acikDiyalog()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) return d;
        return nullptr;
    }
    static QString klasoru(QFileDialog* d) { return QDir(d->directory()).canonicalPath(); }

    QTemporaryDir ev;
    QString belgeler;
    QList<std::pair<const char*, QByteArray>> eski;
    QTranslator* ceviri = nullptr;
};

TEST_F(DosyaDiyalogTest, IlkiBelgelerdeSonrakiSonKlasordeTurkce)
{
    auto secim = baslat(ExcelIslemleri::kayitYeriSor(QStringLiteral("Excel olarak kaydet"), QStringLiteral("rapor"), QStringLiteral("xlsx")));
    ASSERT_TRUE(bekleyin([&] { return acikDiyalog() != nullptr; }));
    QFileDialog* d = acikDiyalog();
    EXPECT_EQ(klasoru(d), QDir(belgeler).canonicalPath()) << "not the program's working folder";

    // The folder row as the list shows it.
    auto* liste = d->findChild<QAbstractItemView*>(QStringLiteral("treeView"));
    ASSERT_NE(liste, nullptr);
    const auto satir = [&]() -> int {
        QAbstractItemModel* m = liste->model();
        for (int i = 0; i < m->rowCount(liste->rootIndex()); ++i)
            if (m->index(i, 0, liste->rootIndex()).data().toString() == QStringLiteral("arsiv")) return i;
        return -1;
    };
    ASSERT_TRUE(bekleyin([&] { return satir() >= 0; }));
    const QModelIndex kok = liste->rootIndex();
    EXPECT_EQ(liste->model()->index(satir(), 2, kok).data().toString(), QStringLiteral("Klasör"));
    // The type column shows its texts whole.
    auto* detay = qobject_cast<QTreeView*>(liste);
    ASSERT_NE(detay, nullptr);
    ASSERT_TRUE(bekleyin([&] { return liste->model()->rowCount(kok) >= 2; }));
    for (int i = 0; i < liste->model()->rowCount(kok); ++i) {
        const QString tur = liste->model()->index(i, 2, kok).data().toString();
        EXPECT_GE(detay->columnWidth(2), detay->fontMetrics().horizontalAdvance(tur)) << tur.toStdString();
    }
    const QLocale::Language dil = QLocale::system().language();
    if (dil != QLocale::English && dil != QLocale::Turkish) {
        const QString tarih = liste->model()->index(satir(), 3, kok).data().toString();
        EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(^\d\d\.\d\d\.\d{4} \d\d:\d\d$)")).match(tarih).hasMatch()) << tarih.toStdString();
    }

    // A name in another folder, typed and confirmed with Enter.
    auto* ad = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(ad, nullptr);
    ad->selectAll();
    QTest::keyClicks(ad, belgeler + QStringLiteral("/arsiv/rapor.xlsx"));
    QTest::keyClick(ad, Qt::Key_Return);
    ASSERT_TRUE(bekleyin([&] { return secim.hazir(); }));
    EXPECT_EQ(secim->yol, belgeler + QStringLiteral("/arsiv/rapor.xlsx"));

    // After a restart the next dialog, an open one, starts in that folder; cancelled, it keeps it.
    yenidenBaslat();
    auto acilan = baslat(DosyaAcma::ac(QStringLiteral("Görsel seç"), QStringLiteral("Görseller (*.png)")));
    ASSERT_TRUE(bekleyin([&] { return acikDiyalog() != nullptr; }));
    EXPECT_EQ(klasoru(acikDiyalog()), QDir(belgeler + QStringLiteral("/arsiv")).canonicalPath());
    acikDiyalog()->reject();
    ASSERT_TRUE(bekleyin([&] { return acilan.hazir(); }));
    EXPECT_FALSE(acilan->has_value());

    // The remembered folder is gone: the documents folder again.
    ASSERT_TRUE(QDir(belgeler + QStringLiteral("/arsiv")).removeRecursively());
    auto ucuncu = baslat(ExcelIslemleri::kayitYeriSor(QStringLiteral("PDF olarak kaydet"), QStringLiteral("belge"), QStringLiteral("pdf")));
    ASSERT_TRUE(bekleyin([&] { return acikDiyalog() != nullptr; }));
    EXPECT_EQ(klasoru(acikDiyalog()), QDir(belgeler).canonicalPath());
    acikDiyalog()->reject();
    ASSERT_TRUE(bekleyin([&] { return ucuncu.hazir(); }));
    EXPECT_FALSE(ucuncu->yol.has_value());
}


// After any file dialog, chosen or cancelled, open or save, the window has the keyboard again
// in the field that had it, and typing goes there.
TEST_F(DosyaDiyalogTest, DiyalogdanSonraKlavyeYerindeKalir)
{
    QFile dosya(belgeler + QStringLiteral("/logo.png"));
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    dosya.write("png");
    dosya.close();
    auto* sayfa = new QWidget;
    auto* kutu = new QLineEdit(sayfa);
    kutu->setObjectName(QStringLiteral("kutu"));
    nav->pushRoute(sayfa);
    nav->window()->activateWindow();
    kutu->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(bekleyin([&] { return QApplication::focusWidget() == kutu; }));
    const struct {
        const char* ad;
        bool acma;
        bool sec;
    } tablo[] = {{"open, a file chosen", true, true}, {"open, cancelled", true, false},
                 {"save, a name given", false, true}, {"save, cancelled", false, false}};
    for (const auto& satir : tablo) {
        SCOPED_TRACE(satir.ad);
        Sonuc<bool> bitti = baslat([](bool acma) -> QCoro::Task<void> {
            if (acma) co_await DosyaAcma::ac(QStringLiteral("Logo seç"), QStringLiteral("Görseller (*.png)"));
            else co_await ExcelIslemleri::kayitYeriSor(QStringLiteral("Excel olarak kaydet"), QStringLiteral("rapor"), QStringLiteral("xlsx"));
        }(satir.acma));
        ASSERT_TRUE(bekleyin([&] { return acikDiyalog() != nullptr; }));
        QFileDialog* d = acikDiyalog();
        d->activateWindow();
        if (satir.sec) {
            d->selectFile(belgeler + (satir.acma ? QStringLiteral("/logo.png") : QStringLiteral("/rapor.xlsx")));
            static_cast<QDialog*>(d)->accept();  // the dialog checks the name as its own button does
        } else {
            d->reject();
        }
        ASSERT_TRUE(bekleyin([&] { return bitti.hazir(); }));
        EXPECT_EQ(QApplication::focusWidget(), kutu) << "the keyboard is not back in the field";
        EXPECT_EQ(QApplication::activeWindow(), nav->window());
        kutu->clear();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
        EXPECT_EQ(kutu->text(), QStringLiteral("abc"));
    }
}

}  // namespace
