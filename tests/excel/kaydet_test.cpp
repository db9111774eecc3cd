/*
 * Drives the Excel exports through their save step with a real Navigator, while a lambda stands in
 * for the file dialog. A test sets cevap as the dialog's answer, runs an export coroutine with
 * calistir and then looks at four traces: the requests in sorulan, the alert texts in uyarilar,
 * the snack bar and the files in dizin. calistir runs the event loop and clicks the alerts'
 * buttons, without which a suspended export would not finish. sorulan and uyarilar keep growing
 * within a test, so a test with several exports clears them or counts on the total.
 */
#include "okunan.h"

#include "library/belgeler/excel.islemleri.h"
#include "library/gezinme/navigator.h"
#include "library/gezinme/showdialogs.h"
#include "library/gezinme/snackbar.h"
#include "library/models/ent.cari.h"
#include "library/models/ent.teklif.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

class Kaydet : public ::testing::Test {
protected:
    void SetUp() override
    {
        nav = std::make_unique<Navigator>();
        nav->resize(1000, 700);
        nav->show();
        // A plain page at the bottom gives nav->top() a route that is not a dialog, which calistir
        // relies on to tell when an alert is open.
        nav->pushRoute(new QLabel(QStringLiteral("ana")));
        // ShowDialogs is shared by the whole process, so a bar left by an earlier test would be
        // read as this test's message.
        if (auto* bar = ShowDialogs::instance().currentSnackBar()) bar->ayril();
        ExcelIslemleri::kayitDiyaloguAyarla([this](QString baslik, QString ad, QString uzanti)
                                                -> QCoro::Task<ExcelIslemleri::KayitSecimi> {
            sorulan.append({baslik, ad, uzanti});
            // A copy: QCoro moves out of an lvalue given to co_return, which would empty the member.
            co_return ExcelIslemleri::KayitSecimi(cevap);
        });
    }
    // The handler captures this fixture and is kept outside it, so it has to be replaced before
    // the fixture is destroyed.
    void TearDown() override { ExcelIslemleri::kayitDiyaloguAyarla({}); }

    // Runs an export to its end, answering alerts with the given button names in turn.
    bool calistir(QCoro::Task<> is, QStringList butonlar = {})
    {
        // Shared with the wrapper coroutine, which can outlive this call when the wait below times
        // out.
        auto bitti = std::make_shared<bool>(false);
        // The lambda takes parameters and captures nothing: parameters are kept in the coroutine
        // frame, while captures would die with the temporary closure at the end of this statement.
        [](QCoro::Task<> t, std::shared_ptr<bool> b) -> QCoro::Task<> {
            co_await t;
            *b = true;
        }(std::move(is), bitti);
        while (!*bitti) {
            // Each round waits up to three seconds for either the end of the export or an alert.
            // Neither one arriving counts as a failed run.
            if (!QTest::qWaitFor([&] { return *bitti || Navigator::isDialogRoute(nav->top()); }, 3000)) return false;
            if (*bitti) break;
            auto* mesaj = nav->top()->findChild<QLabel*>(QStringLiteral("mesaj"));
            uyarilar.append(mesaj ? mesaj->text() : QString());
            // Buttons are found by object name. Once the list is used up, further alerts are
            // answered with "tamam", and an alert without that button ends the run with false.
            const QString ad = butonlar.isEmpty() ? QStringLiteral("tamam") : butonlar.takeFirst();
            auto* b = nav->top()->findChild<QPushButton*>(ad);
            if (!b) return false;
            QTest::mouseClick(b, Qt::LeftButton);
            // Gives the event loop a turn, so that the alert just answered can leave the top
            // before the next round looks there.
            QTest::qWait(1);
        }
        return true;
    }
    QString snack() const
    {
        auto* bar = ShowDialogs::instance().currentSnackBar();
        return bar ? bar->mesaj() : QString();
    }
    static QList<QVariantList> satirlar() { return {{QStringLiteral("Ad"), QStringLiteral("Tutar")}, {QStringLiteral("x"), 2.5}}; }

    struct Soru {
        QString baslik, ad, uzanti;
    };
    std::unique_ptr<Navigator> nav;
    QTemporaryDir dizin;
    // Left as constructed it acts as a cancelled dialog; yol is the chosen path and hata a failure
    // of the dialog itself.
    ExcelIslemleri::KayitSecimi cevap;
    QList<Soru> sorulan;
    QStringList uyarilar;
};

}  // namespace

TEST_F(Kaydet, UzantiEklerYazarVeBildirir)
{
    // Chosen without an extension, so the file must land at rapor.xlsx and nothing may appear
    // under the bare name.
    cevap.yol = dizin.filePath(QStringLiteral("rapor"));
    ASSERT_TRUE(calistir(ExcelIslemleri::raporExcel(QStringLiteral("Genel_Rapor.xlsx"), satirlar())));
    ASSERT_EQ(sorulan.size(), 1);
    EXPECT_EQ(sorulan[0].baslik, QStringLiteral("Excel olarak kaydet"));
    EXPECT_EQ(sorulan[0].ad, QStringLiteral("Genel_Rapor.xlsx"));
    EXPECT_EQ(sorulan[0].uzanti, QStringLiteral("xlsx"));
    EXPECT_TRUE(uyarilar.isEmpty());
    const QString yol = dizin.filePath(QStringLiteral("rapor.xlsx"));
    EXPECT_EQ(snack(), QStringLiteral("Excel kaydedildi: ") + yol);
    EXPECT_EQ(ShowDialogs::instance().currentSnackBar()->renk(), ShowDialogs::yesil);
    const Okunan k(dosyaOku(yol));
    ASSERT_TRUE(k.gecerli());
    // B2 is the second value of the second row given by satirlar(), 2.5.
    ASSERT_TRUE(k.hucre("B2"));
    EXPECT_EQ(k.hucre("B2")->tur, HucreTuru::Reel);
    EXPECT_EQ(k.hucre("B2")->reel, 2.5);
    EXPECT_FALSE(QFileInfo::exists(dizin.filePath(QStringLiteral("rapor"))));

    // An upper-case extension after a point stays as chosen, and an existing file is replaced.
    cevap.yol = dizin.filePath(QStringLiteral("Rapor.XLSX"));
    QFile eski(*cevap.yol);
    ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
    eski.write("eski");
    eski.close();
    ASSERT_TRUE(calistir(ExcelIslemleri::raporExcel(QStringLiteral("a.xlsx"), satirlar())));
    // No alert here: the path chosen in the dialog is already the final one, so the export
    // replaces the file without asking.
    EXPECT_TRUE(uyarilar.isEmpty());
    EXPECT_TRUE(Okunan(dosyaOku(*cevap.yol)).gecerli());
    EXPECT_EQ(snack(), QStringLiteral("Excel kaydedildi: ") + *cevap.yol);
}

TEST_F(Kaydet, UzantiliAdZatenVarsaSorar)
{
    const QString var = dizin.filePath(QStringLiteral("rapor.xlsx"));
    QFile f(var);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("korunacak");
    f.close();
    // The dialog returns "rapor", but the file that would be replaced is rapor.xlsx, a name the
    // dialog was never asked about. The export therefore has to ask by itself before overwriting.
    cevap.yol = dizin.filePath(QStringLiteral("rapor"));

    ASSERT_TRUE(calistir(ExcelIslemleri::raporExcel(QStringLiteral("r.xlsx"), satirlar()), {QStringLiteral("hayir")}));
    ASSERT_EQ(uyarilar.size(), 1);
    EXPECT_TRUE(uyarilar[0].contains(QStringLiteral("rapor.xlsx")));
    // Answering "hayir" must leave the old bytes alone and show no success message.
    EXPECT_EQ(dosyaOku(var), QByteArray("korunacak"));
    EXPECT_EQ(snack(), QString());

    uyarilar.clear();
    ASSERT_TRUE(calistir(ExcelIslemleri::raporExcel(QStringLiteral("r.xlsx"), satirlar()), {QStringLiteral("evet")}));
    EXPECT_EQ(uyarilar.size(), 1);
    EXPECT_TRUE(Okunan(dosyaOku(var)).gecerli());
    EXPECT_EQ(snack(), QStringLiteral("Excel kaydedildi: ") + var);
}

TEST_F(Kaydet, IptalHataVeOlusturulamayanKitap)
{
    // Cancel: nothing shown, nothing written.
    ASSERT_TRUE(calistir(ExcelIslemleri::raporExcel(QStringLiteral("r.xlsx"), satirlar())));
    EXPECT_EQ(sorulan.size(), 1);
    EXPECT_TRUE(uyarilar.isEmpty());
    EXPECT_EQ(snack(), QString());
    EXPECT_TRUE(QDir(dizin.path()).isEmpty());

    // A folder that cannot be written to: the system's reason in the alert.
    cevap.yol = dizin.filePath(QStringLiteral("yok/alt/rapor.xlsx"));
    ASSERT_TRUE(calistir(ExcelIslemleri::raporExcel(QStringLiteral("r.xlsx"), satirlar())));
    ASSERT_EQ(uyarilar.size(), 1);
    EXPECT_TRUE(uyarilar[0].startsWith(QStringLiteral("Excel kaydedilemedi: ")));
    // The reason's wording depends on the system, so the test checks only that some text follows
    // the prefix.
    EXPECT_GT(uyarilar[0].size(), QStringLiteral("Excel kaydedilemedi: ").size());
    EXPECT_EQ(snack(), QString());

    // The dialog itself failing.
    uyarilar.clear();
    // Drops the path from the previous case, so that only the error is set.
    cevap = {};
    cevap.hata = QStringLiteral("dialog yok");
    ASSERT_TRUE(calistir(ExcelIslemleri::raporExcel(QStringLiteral("r.xlsx"), satirlar())));
    EXPECT_EQ(uyarilar, QStringList{QStringLiteral("Excel kaydedilemedi: dialog yok")});

    // No workbook: the alert, and the dialog never opens.
    uyarilar.clear();
    sorulan.clear();
    // Square brackets are not allowed in Excel sheet names, which is what makes this workbook
    // impossible to build.
    ASSERT_TRUE(calistir(ExcelIslemleri::raporExcel(QStringLiteral("r.xlsx"), satirlar(), std::nullopt, QStringLiteral("a[b]"))));
    EXPECT_EQ(uyarilar, QStringList{QStringLiteral("Excel oluşturulamadı.")});
    EXPECT_TRUE(sorulan.isEmpty());
}

TEST_F(Kaydet, YazilamayanDosyaEskisiniBozmazVeSoyler)
{
    const QString yol = dizin.filePath(QStringLiteral("rapor.xlsx"));
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("eski içerik");
    f.close();
    cevap.yol = yol;

    // A file size limit makes the write itself fail halfway, as a full disk would.
    rlimit eskiSinir{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &eskiSinir), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error the
    // export can report.
    const auto eskiSinyal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit sinir = eskiSinir;
    // Only the soft limit is lowered, so an ordinary user can raise it again. The 65536 bytes
    // written below go well past these 4096.
    sinir.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &sinir), 0);
    const bool bitti = calistir(ExcelIslemleri::dosyaKaydet(QByteArray(64 * 1024, 'x'), QStringLiteral("Excel olarak kaydet"),
                                                           QStringLiteral("r.xlsx"), QStringLiteral("xlsx"), QStringLiteral("Excel")));
    // The limit covers the whole process, so it is lifted before any assertion: a fatal one would
    // return early and leave it in force for later tests.
    setrlimit(RLIMIT_FSIZE, &eskiSinir);
    std::signal(SIGXFSZ, eskiSinyal);

    ASSERT_TRUE(bitti);
    ASSERT_EQ(uyarilar.size(), 1);
    EXPECT_TRUE(uyarilar[0].startsWith(QStringLiteral("Excel kaydedilemedi: "))) << qPrintable(uyarilar[0]);
    EXPECT_EQ(snack(), QString());
    EXPECT_EQ(dosyaOku(yol), QByteArray("eski içerik"));
    // No half-written file is left beside it.
    EXPECT_EQ(QDir(dizin.path()).entryList(QDir::Files), QStringList{QStringLiteral("rapor.xlsx")});
}

TEST_F(Kaydet, TeklifVeListeOnerilenAdlarla)
{
    EntTeklif t;
    t.musteriAdi = QStringLiteral("Deniz Ltd");
    // cevap is untouched, so both saves are cancelled and only the suggested names matter. The
    // space in "Deniz Ltd" becomes an underscore.
    ASSERT_TRUE(calistir(ExcelIslemleri::teklifiAktar(t, {}, EntCari::bos())));
    ASSERT_TRUE(calistir(ExcelIslemleri::listeyiAktar({t})));
    ASSERT_EQ(sorulan.size(), 2);
    EXPECT_EQ(sorulan[0].ad, QStringLiteral("Teklif_Deniz_Ltd.xlsx"));
    EXPECT_EQ(sorulan[1].ad, QStringLiteral("Teklif_Listesi.xlsx"));
}

TEST_F(Kaydet, KitapIscideYapilirCagriHemenDongeyeDoner)
{
    QList<QVariantList> cok = satirlar();
    for (int i = 0; i < 20000; ++i) cok.append({QStringLiteral("satır %1").arg(i), i * 1.5});
    cevap.yol = dizin.filePath(QStringLiteral("buyuk"));
    auto bitti = std::make_shared<bool>(false);
    // calistir is not used here because the check has to fall between the call and the first turn
    // of the event loop. The task runs by itself up to its first suspension.
    [](QCoro::Task<> t, std::shared_ptr<bool> b) -> QCoro::Task<> {
        co_await t;
        *b = true;
    }(ExcelIslemleri::raporExcel(QStringLiteral("b.xlsx"), cok), bitti);
    // Built in place, the workbook would be done and the save asked for before the call returned.
    EXPECT_TRUE(sorulan.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return *bitti; }, 60000));
    ASSERT_EQ(sorulan.size(), 1);
    // The size shows that the many rows reached the file; the extension was again added to
    // "buyuk".
    EXPECT_GT(QFileInfo(dizin.filePath(QStringLiteral("buyuk.xlsx"))).size(), 100000);
}
