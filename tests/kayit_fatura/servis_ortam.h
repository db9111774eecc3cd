/*
 * Runs coroutine calls of the services to their end on one thread by turning the Qt event loop by
 * hand. kos and kosVoid wrap a task so that its end shows in shared state, and bekle turns the
 * loop until that state is set or time runs out. Before each check of the condition Gozcu looks at
 * the navigator and clicks away an alert on top, so a call that waits for the user's answer can go
 * on. ServisOrtami builds the store, session, server and navigator in that order and takes the
 * navigator down before the rest.
 */
#pragma once

// Surroundings of the service tests: a local store in a temporary folder, a shown navigator with
// one page, and a fake server that is the one active address. Alerts are answered like a user
// and recorded, and so is every loading overlay.

#include "fakeserver.h"
#include "library/classes/httpislemler.h"
#include "library/classes/kimlik.deposu.h"
#include "library/classes/localstorage.h"
#include "library/classes/navigator.h"
#include "library/classes/oturum.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace servisortam {

struct Uyari {
    QString baslik;
    QString mesaj;
};

inline QWidget* icerik(QWidget* route) { return route ? Navigator::contentOf(route) : nullptr; }

// A null route or one without content is simply no match, so bak can pass on top() unchecked.
inline bool adiMi(QWidget* route, const char* ad)
{
    QWidget* c = icerik(route);
    return c && c->objectName() == QLatin1String(ad);
}

// Looks at the navigator at every turn of the event loop while a call runs.
struct Gozcu {
    std::vector<Uyari> uyarilar;
    // An alert can stay on top for some turns after its click. Remembering the widget keeps it
    // from being recorded and clicked twice; the pointers are compared, never followed.
    QSet<QWidget*> gorulenUyarilar;
    QSet<QWidget*> gorulenYuklemeler;

    // Also called at every route change: an overlay may come and go within one turn.
    void yuklemelereBak()
    {
        Navigator* nav = Navigator::current();
        if (!nav) return;
        for (QWidget* r : nav->routes())
            if (adiMi(r, "yukleniyor")) gorulenYuklemeler.insert(r);
    }

    // Deals with the top route alone: an alert lying under another one is recorded and answered
    // once it comes to the top.
    void bak()
    {
        Navigator* nav = Navigator::current();
        if (!nav) return;
        yuklemelereBak();
        QWidget* top = nav->top();
        if (adiMi(top, "alert") && !gorulenUyarilar.contains(top)) {
            gorulenUyarilar.insert(top);
            Uyari u;
            if (auto* l = icerik(top)->findChild<QLabel*>(QStringLiteral("baslik"))) u.baslik = l->text();
            if (auto* l = icerik(top)->findChild<QLabel*>(QStringLiteral("mesaj"))) u.mesaj = l->text();
            uyarilar.push_back(u);
            // Comes after both texts are read, because the click may start closing the alert.
            if (auto* b = icerik(top)->findChild<QPushButton*>(QStringLiteral("tamam"))) b->click();
        }
    }
    void sifirla()
    {
        uyarilar.clear();
        gorulenUyarilar.clear();
        gorulenYuklemeler.clear();
    }
};

// Returns false on timeout. The watcher looks before the condition is tested, so an alert raised
// in the last turn is still recorded, and the condition is tested before the clock, so it gets one
// chance even with ms = 0.
inline bool bekle(const std::function<bool()>& kosul, Gozcu& gozcu, int ms = 10000)
{
    QElapsedTimer t;
    t.start();
    for (;;) {
        gozcu.bak();
        if (kosul()) return true;
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

// An empty result means that the task did not finish within bekle's default time.
template<class T>
std::optional<T> kos(QCoro::Task<T> task, Gozcu& gozcu)
{
    // The state is shared, and the lambda takes parameters instead of captures, because a
    // coroutine may outlive this call after a timeout. Parameters are kept in the coroutine frame;
    // captures would die with the closure.
    auto sonuc = std::make_shared<std::optional<T>>();
    auto sar = [](QCoro::Task<T> t, std::shared_ptr<std::optional<T>> s) -> QCoro::Task<void> {
        *s = co_await std::move(t);
    };
    auto w = sar(std::move(task), sonuc);
    bekle([&] { return sonuc->has_value(); }, gozcu);
    return *sonuc;
}

inline bool kosVoid(QCoro::Task<void> task, Gozcu& gozcu)
{
    auto bitti = std::make_shared<bool>(false);
    auto sar = [](QCoro::Task<void> t, std::shared_ptr<bool> b) -> QCoro::Task<void> {
        co_await std::move(t);
        *b = true;
    };
    auto w = sar(std::move(task), bitti);
    return bekle([&] { return *bitti; }, gozcu);
}

using Alanlar = std::vector<std::pair<std::string, std::string>>;

class ServisOrtami : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        LocalStorage::instance().openAtForTests(dir.filePath(QStringLiteral("ayarlar.ini")));
        Oturum::bellegiSifirla();
        Oturum::setKimlikDeposu(std::make_shared<BellekKimlikDeposu>());
        ASSERT_TRUE(server.start());
        HttpIslemler::tekAdresAyarla(server.url());
        nav = std::make_unique<Navigator>();
        nav->resize(1000, 700);
        nav->show();
        auto* sayfa = new QWidget;
        sayfa->setObjectName(QStringLiteral("ilkSayfa"));
        nav->pushRoute(sayfa);
        // Connected after the first page is pushed. The navigator is also the context object, so
        // the connection ends with it.
        QObject::connect(nav.get(), &Navigator::routesChanged, nav.get(), [this] { gozcu.yuklemelereBak(); });
    }

    void TearDown() override
    {
        // Routes that are still closing go first; the navigator does not take them down well.
        bekle([&] { return nav->depth() <= 1; }, gozcu, 2000);
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 50) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Turning the loop by hand can leave deleteLater objects pending, so they are destroyed
        // here while the navigator still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        nav.reset();
        QCoreApplication::processEvents();
        server.stop();
        Oturum::bellegiSifirla();
        LocalStorage::instance().closeForTests();
    }

    // A timeout fails the test but does not stop it: the caller goes on with T{}, so T needs a
    // default constructor.
    template<class T>
    T calistir(QCoro::Task<T> task)
    {
        std::optional<T> s = kos(std::move(task), gozcu);
        EXPECT_TRUE(s.has_value()) << "the call did not complete";
        return s ? std::move(*s) : T{};
    }

    QTemporaryDir dir;
    FakeApiServer server;
    std::unique_ptr<Navigator> nav;
    Gozcu gozcu;
};

}  // namespace servisortam
