#pragma once

// Waiting in tests: spin the event loop until a condition holds, with a time limit, and run a
// coroutine to its end. A watcher looks at the navigator at every turn, records the alerts and
// loading overlays it sees and answers alerts with "Tamam" like a user.

#include "library/gezinme/navigator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QCoro/QCoroTask>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace testortam {

struct Uyari {
    QString baslik;
    QString mesaj;
};

inline QWidget* icerik(QWidget* route) { return route ? Navigator::contentOf(route) : nullptr; }

// The content of the route is the widget named `ad` ("alert", "yukleniyor", a page's name).
inline bool adiMi(QWidget* route, const char* ad)
{
    QWidget* c = icerik(route);
    return c && c->objectName() == QLatin1String(ad);
}
inline bool yukleniyorMu(QWidget* route) { return adiMi(route, "yukleniyor"); }
inline bool uyariMi(QWidget* route) { return adiMi(route, "alert"); }

inline Uyari uyariOku(QWidget* route)
{
    Uyari u;
    QWidget* c = icerik(route);
    if (!c) return u;
    if (auto* l = c->findChild<QLabel*>(QStringLiteral("baslik"))) u.baslik = l->text();
    if (auto* l = c->findChild<QLabel*>(QStringLiteral("mesaj"))) u.mesaj = l->text();
    return u;
}

struct Gozcu {
    bool bas = true;  // press "Tamam" on every alert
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
            if (!yukleniyorMu(r)) continue;
            ++yukleme;
            gorulenYuklemeler.insert(r);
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

    void sifirla()
    {
        uyarilar.clear();
        gorulenUyarilar.clear();
        gorulenYuklemeler.clear();
        enFazlaYukleme = 0;
    }

    static void tamamaBas(QWidget* route)
    {
        if (QWidget* c = icerik(route))
            if (auto* b = c->findChild<QPushButton*>(QStringLiteral("tamam"))) b->click();
    }
};

inline constexpr int kBeklemeSiniri = 30000;

// Spins the event loop until kosul holds or the time is up; the watcher looks at every turn.
inline bool bekle(const std::function<bool()>& kosul, Gozcu* gozcu = nullptr, int ms = kBeklemeSiniri)
{
    QElapsedTimer t;
    t.start();
    for (;;) {
        if (gozcu) gozcu->bak();
        if (kosul()) return true;
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}
inline bool bekle(const std::function<bool()>& kosul, Gozcu& gozcu, int ms = kBeklemeSiniri)
{
    return bekle(kosul, &gozcu, ms);
}
inline bool bekle(const std::function<bool()>& kosul, int ms)
{
    return bekle(kosul, static_cast<Gozcu*>(nullptr), ms);
}

// Lets the loop run for a while (animations, timers of the code under test).
inline void dolas(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// A started task and its result, so a test can click through what it opened and then look.
template<class T>
struct Sonuc {
    std::shared_ptr<std::optional<T>> deger = std::make_shared<std::optional<T>>();
    [[nodiscard]] bool hazir() const { return deger->has_value(); }
    const T& operator*() const { return **deger; }
    const T* operator->() const { return &**deger; }
};

template<class T>
Sonuc<T> baslat(QCoro::Task<T> task)
{
    Sonuc<T> s;
    [](QCoro::Task<T> t, std::shared_ptr<std::optional<T>> out) -> QCoro::Task<void> {
        *out = co_await std::move(t);
    }(std::move(task), s.deger);
    return s;
}

inline Sonuc<bool> baslat(QCoro::Task<void> task)
{
    Sonuc<bool> s;
    [](QCoro::Task<void> t, std::shared_ptr<std::optional<bool>> out) -> QCoro::Task<void> {
        co_await std::move(t);
        *out = true;
    }(std::move(task), s.deger);
    return s;
}

// Runs a task to its end (alerts answered by the watcher); nothing when the time ran out.
template<class T>
std::optional<T> kos(QCoro::Task<T> task, Gozcu* gozcu = nullptr, int ms = kBeklemeSiniri)
{
    Sonuc<T> s = baslat(std::move(task));
    Gozcu yedek;
    bekle([&] { return s.hazir(); }, gozcu ? gozcu : &yedek, ms);
    return *s.deger;
}
template<class T>
std::optional<T> kos(QCoro::Task<T> task, Gozcu& gozcu, int ms = kBeklemeSiniri)
{
    return kos(std::move(task), &gozcu, ms);
}

inline bool kosVoid(QCoro::Task<void> task, Gozcu* gozcu = nullptr, int ms = kBeklemeSiniri)
{
    Sonuc<bool> s = baslat(std::move(task));
    Gozcu yedek;
    return bekle([&] { return s.hazir(); }, gozcu ? gozcu : &yedek, ms);
}
inline bool kosVoid(QCoro::Task<void> task, Gozcu& gozcu, int ms = kBeklemeSiniri)
{
    return kosVoid(std::move(task), &gozcu, ms);
}

}  // namespace testortam
