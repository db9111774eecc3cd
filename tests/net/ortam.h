#pragma once

// Test surroundings for the API client and the session: a local store in a temporary folder,
// an in-memory credential store, a shown navigator with one page, and a fake server that is
// the one active address. Alerts are answered through the navigator's top route like a user.

#include "fakeserver.h"
#include "library/classes/httpislemler.h"
#include "library/classes/kimlik.deposu.h"
#include "library/classes/localstorage.h"
#include "library/classes/navigator.h"
#include "library/classes/oturum.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace testortam {

struct Uyari {
    QString baslik;
    QString mesaj;
};

inline QWidget* icerik(QWidget* route) { return route ? Navigator::contentOf(route) : nullptr; }

inline bool yukleniyorMu(QWidget* route)
{
    QWidget* c = icerik(route);
    return c && c->objectName() == QLatin1String("yukleniyor");
}

inline bool uyariMi(QWidget* route)
{
    QWidget* c = icerik(route);
    return c && c->objectName() == QLatin1String("alert");
}

inline Uyari uyariOku(QWidget* route)
{
    Uyari u;
    QWidget* c = icerik(route);
    if (auto* l = c->findChild<QLabel*>(QStringLiteral("baslik"))) u.baslik = l->text();
    if (auto* l = c->findChild<QLabel*>(QStringLiteral("mesaj"))) u.mesaj = l->text();
    return u;
}

// Watches the navigator while something runs: records every alert (pressing "Tamam" when
// `bas` is set) and every loading overlay route it sees.
struct Gozcu {
    bool bas = true;
    std::vector<Uyari> uyarilar;
    QSet<QWidget*> gorulenUyarilar;
    QSet<QWidget*> gorulenYuklemeler;
    int enFazlaYukleme = 0;

    // Also called at every route change: an overlay may come and go within one turn.
    void yuklemelereBak()
    {
        Navigator* nav = Navigator::current();
        if (!nav) return;
        int yukleme = 0;
        for (QWidget* r : nav->routes()) {
            if (yukleniyorMu(r)) {
                ++yukleme;
                gorulenYuklemeler.insert(r);
            }
        }
        enFazlaYukleme = std::max(enFazlaYukleme, yukleme);
    }

    void bak()
    {
        Navigator* nav = Navigator::current();
        if (!nav) return;
        yuklemelereBak();
        QWidget* top = nav->top();
        if (uyariMi(top) && !gorulenUyarilar.contains(top)) {
            gorulenUyarilar.insert(top);
            uyarilar.push_back(uyariOku(top));
            if (bas) tamamaBas(top);
        }
    }

    static void tamamaBas(QWidget* route)
    {
        if (auto* b = icerik(route)->findChild<QPushButton*>(QStringLiteral("tamam"))) b->click();
    }
};

// Spins the event loop until kosul holds or the time is up; the watcher looks at every turn.
inline bool bekle(const std::function<bool()>& kosul, Gozcu* gozcu = nullptr, int ms = 60000)
{
    QElapsedTimer t;
    t.start();
    QObject baglam;
    if (Navigator* nav = Navigator::current(); nav && gozcu)
        QObject::connect(nav, &Navigator::routesChanged, &baglam, [gozcu] { gozcu->yuklemelereBak(); });
    for (;;) {
        if (gozcu) gozcu->bak();
        if (kosul()) return true;
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

// Runs a task to its end, answering alerts through the watcher.
template<class T>
std::optional<T> kos(QCoro::Task<T> task, Gozcu* gozcu = nullptr, int ms = 60000)
{
    auto sonuc = std::make_shared<std::optional<T>>();
    auto sar = [](QCoro::Task<T> t, std::shared_ptr<std::optional<T>> s) -> QCoro::Task<void> {
        *s = co_await std::move(t);
    };
    auto w = sar(std::move(task), sonuc);
    Gozcu yedek;
    bekle([&] { return sonuc->has_value(); }, gozcu ? gozcu : &yedek, ms);
    return *sonuc;
}

inline bool kosVoid(QCoro::Task<void> task, Gozcu* gozcu = nullptr, int ms = 60000)
{
    auto bitti = std::make_shared<bool>(false);
    auto sar = [](QCoro::Task<void> t, std::shared_ptr<bool> b) -> QCoro::Task<void> {
        co_await std::move(t);
        *b = true;
    };
    auto w = sar(std::move(task), bitti);
    Gozcu yedek;
    return bekle([&] { return *bitti; }, gozcu ? gozcu : &yedek, ms);
}

class Ortam : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        LocalStorage::instance().openAtForTests(dosya());
        Oturum::bellegiSifirla();
        depo = std::make_shared<BellekKimlikDeposu>();
        Oturum::setKimlikDeposu(depo);
        ASSERT_TRUE(server.start());
        HttpIslemler::tekAdresAyarla(server.url());
        nav = std::make_unique<Navigator>();
        nav->resize(1000, 700);
        nav->show();
        auto* sayfa = new QWidget;
        sayfa->setObjectName(QStringLiteral("ilkSayfa"));
        nav->pushRoute(sayfa);
    }

    void TearDown() override
    {
        // Whatever a failed test left on screen goes with the navigator.
        nav.reset();
        QCoreApplication::processEvents();
        server.stop();
        Oturum::bellegiSifirla();
        LocalStorage::instance().closeForTests();
    }

    QString dosya() const { return dir.filePath(QStringLiteral("ayarlar.ini")); }

    // A restart: memory forgotten, the store file opened anew and its opening step run.
    void yenidenBaslat()
    {
        LocalStorage::instance().sync();
        Oturum::bellegiSifirla();
        LocalStorage::instance().openAtForTests(dosya());
        ASSERT_TRUE(kosVoid(Oturum::acilisAdimi()));
    }

    HttpSonuc cagir(const QString& path, std::optional<FormAlanlari> body = std::nullopt, bool overlay = false)
    {
        auto s = kos(HttpIslemler::instance().httpMtd(path, std::move(body), overlay), &gozcu);
        EXPECT_TRUE(s.has_value()) << "call did not complete";
        return s.value_or(HttpSonuc{});
    }

    [[nodiscard]] QString sayfaAdi() const
    {
        QWidget* c = icerik(nav->top());
        return c ? c->objectName() : QString();
    }

    QTemporaryDir dir;
    FakeApiServer server;
    std::shared_ptr<BellekKimlikDeposu> depo;
    std::unique_ptr<Navigator> nav;
    Gozcu gozcu;
};

}  // namespace testortam
