#include "main.h"

#include "library/classes/const.h"
#include "library/classes/json.tarih.h"
#include "library/classes/localstorage.h"
#include "library/classes/oturum.h"
#include "library/servisler/durum/servis.durum.h"
#include "myapp.h"
#include "pages/sayfa.kayitlari.h"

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
    auto* root = new MyApp(view);
    view->layout()->addWidget(root);
    if (bekleme) bekleme->deleteLater();
    view->window()->setWindowTitle(QStringLiteral("Velor Dervo"));
}

}  // namespace

extern "C" void velorAppMain(QWidget* view, int, const char* const*)
{
    // C libraries that print numbers (the spreadsheet writer) need the C numeric locale.
    std::setlocale(LC_NUMERIC, "C");
    Tarih::yerelSaatDiliminiSabitle();
    Oturum::servisDurumlariYukle = &DurumServis::durumlariYukle;
    sayfaKayitlariniKur();
    auto* layout = view->layout();
    if (!layout) {
        layout = new QVBoxLayout(view);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    auto* bekleme = new BeklemeEkrani(view);
    layout->addWidget(bekleme);
    baslat(view, bekleme);
}
