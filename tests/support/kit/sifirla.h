#pragma once

// Every process-wide state a test can leave behind, put back as a fresh start has it. Called
// before and after each test of the kit's environment, so no test sees another's leftovers.

#include "library/istek/sunucu.adresi.h"
#include "library/istek/httpislemler.h"
#include "library/istek/kimlik.deposu.h"
#include "library/depo/localstorage.h"
#include "library/gezinme/navigator.h"
#include "library/istek/oturum.h"
#include "library/gezinme/static.h"

#include <QCoreApplication>

#include <memory>

namespace testortam {

inline void surecDurumunuSifirla()
{
    // A navigator a test left behind would receive the next test's alerts; it goes first, and
    // the coroutines awaiting its routes end now.
    delete Navigator::current();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    HttpIslemler::instance().bayraklariSifirla();
    SunucuAyarlari::varsayilanaDon();
    Oturum::bellegiSifirla();
    // Never the system's credential store in tests; a fresh one, so no remembered token leaks on.
    Oturum::setKimlikDeposu(std::make_shared<BellekKimlikDeposu>());
    Oturum::servisDurumlariYukle = []() -> QCoro::Task<void> { co_return; };
    LocalStorage::setAcilisAdimi(&Oturum::acilisAdimi);
    LocalStorage::instance().closeForTests();
    Static::durumListesi.clear();
}

}  // namespace testortam
