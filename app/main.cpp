#include "main.h"

#include "library/gezinme/const.h"
#include "library/json/json.tarih.h"
#include "library/depo/localstorage.h"
#include "library/istek/oturum.h"
#include "library/servisler/durum/servis.durum.h"
#include "myapp.h"
#include "pages/sayfa.kayitlari.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>
#include <clocale>

namespace {

QCoro::Task<void> baslat(QPointer<QWidget> view, QPointer<QWidget> bekleme)
{
    co_await LocalStorage::instance().ready();
    if (!view) co_return;
    // The root is built on a later turn of the loop, in the window the view ends up in: the host
    // puts the view into its window right after the entry returns, and moving a built page
    // there would style every widget of it a second time. Posted before the engine's first
    // frame, so that frame is the root's.
    QMetaObject::invokeMethod(
        view,
        [view, bekleme] {
            auto* root = new MyApp(view);
            view->layout()->addWidget(root);
            if (bekleme) bekleme->deleteLater();
            view->window()->setWindowTitle(QStringLiteral("Velor Dervo"));
        },
        Qt::QueuedConnection);
}

// VELOR_ODAK_GUNLUGU=<file>: every keyboard focus change appends a line
// "class objectName@parentObjectName" and, for buttons, their text (never what an input holds),
// so a test driving the real window knows where the keyboard is.
void odakGunluguKur()
{
    const QString yol = qEnvironmentVariable("VELOR_ODAK_GUNLUGU");
    if (yol.isEmpty()) return;
    auto* dosya = new QFile(yol, qApp);
    if (!dosya->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) return;
    QObject::connect(qApp, &QApplication::focusChanged, dosya, [dosya](QWidget*, QWidget* simdi) {
        if (!simdi) return;
        QString satir = QString::fromLatin1(simdi->metaObject()->className()) + u' ' + simdi->objectName() + u'@'
            + (simdi->parentWidget() ? simdi->parentWidget()->objectName() : QString());
        if (auto* b = qobject_cast<QAbstractButton*>(simdi)) satir += u' ' + b->text().simplified();
        dosya->write(satir.toUtf8() + '\n');
        dosya->flush();
    });
}

}  // namespace

extern "C" void velorAppMain(QWidget* view, int, const char* const*)
{
    // C libraries that print numbers (the spreadsheet writer) need the C numeric locale.
    std::setlocale(LC_NUMERIC, "C");
    Tarih::yerelSaatDiliminiSabitle();
    Oturum::servisDurumlariYukle = &DurumServis::durumlariYukle;
    sayfaKayitlariniKur();
    odakGunluguKur();
    auto* layout = view->layout();
    if (!layout) {
        layout = new QVBoxLayout(view);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    auto* bekleme = new BeklemeEkrani(view);
    layout->addWidget(bekleme);
    baslat(view, bekleme);
}
