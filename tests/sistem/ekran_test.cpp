// Pictures of company management and its dialogs at 1280 and 700 wide, for a person to look at:
// written only when VELOR_EKRAN_DIR names a folder.
#include "kit/ortam.h"
#include "sampledata.h"

#include "library/theme/corporate.theme.h"
#include "pages/sistem/firma.yonetimi.h"

#include <QDir>
#include <QPushButton>

using namespace testortam;

namespace {

// Walks company management through three pictures per width: the list, the new-company dialog and
// the edit dialog. Each step waits for its page or dialog to appear before grabbing it, and closes
// what it opened so that the next width starts from the same stack. Without the folder variable
// the test is skipped.
class SistemEkran : public Ortam {};

TEST_F(SistemEkran, EkranGoruntuleri)
{
    const QString klasor = qEnvironmentVariable("VELOR_EKRAN_DIR");
    if (klasor.isEmpty()) GTEST_SKIP() << "set VELOR_EKRAN_DIR to write the pictures";
    QDir().mkpath(klasor);
    CorporateTheme::apply(*qApp);
    installSampleData(server);

    for (const QSize boyut : {QSize(1280, 800), QSize(700, 800)}) {
        nav->resize(boyut);
        auto* sayfa = new FirmaYonetimi;
        nav->pushRoute(sayfa);
        ASSERT_TRUE(bekleyin([&] { return sayfa->tamamlananYukleme() > 0; }));
        // Lets the event loop run a little longer, so that layout and painting catch up with the
        // loaded data.
        QTest::qWait(50);
        nav->grab().save(QStringLiteral("%1/firmalar-%2.png").arg(klasor).arg(boyut.width()));
        tikla(sayfa->yeniButonu());
        ASSERT_TRUE(bekleyin([&] { return qobject_cast<YeniFirmaDialog*>(ustDialog()) != nullptr; }));
        QTest::qWait(50);
        nav->grab().save(QStringLiteral("%1/yeni-firma-%2.png").arg(klasor).arg(boyut.width()));
        nav->pop();
        QTest::qWait(30);
        // Opens the dialog directly for the second company, so the sample data must hold at least
        // two.
        sayfa->_duzenle(sayfa->firmalar().at(1));
        ASSERT_TRUE(bekleyin([&] { return qobject_cast<FirmaDuzenleDialog*>(ustDialog()) != nullptr; }));
        QTest::qWait(50);
        nav->grab().save(QStringLiteral("%1/firma-duzenle-%2.png").arg(klasor).arg(boyut.width()));
        nav->pop();
        QTest::qWait(30);
        nav->closeRoute(sayfa);
        QTest::qWait(30);
    }
}

}  // namespace
