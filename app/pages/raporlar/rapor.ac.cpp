#include "pages/raporlar/rapor.ac.h"

#include "library/classes/navigator.h"
#include "library/kit/sayfa.tabani.h"

QCoro::Task<void> raporSayfasiAc(QWidget* sayfa)
{
    if (!sayfa) co_return;
    if (auto* kitSayfasi = qobject_cast<SayfaTabani*>(sayfa)) {
        co_await Kit::sayfaAcDegeri(kitSayfasi);
        co_return;
    }
    Navigator* nav = Navigator::current();
    if (!nav) {
        delete sayfa;
        co_return;
    }
    co_await nav->push(sayfa);
}
