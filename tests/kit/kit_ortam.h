#pragma once

// Surroundings of the screen kit's tests: a shown navigator against the fake server, and loads
// the test finishes by hand so their order is the test's choice.
#include "kit/ortam.h"

#include "library/gezinme/showdialogs.h"
#include "library/gezinme/snackbar.h"
#include "library/kit/kit.h"
#include "library/theme/corporate.theme.h"
#include "library/bicim/islemler.h"

#include <QLabel>
#include <QTest>

#include <coroutine>
#include <memory>
#include <utility>
#include <vector>

namespace kitortam {

using namespace testortam;

// One answer the test gives when it likes.
struct ElleCevap {
    std::coroutine_handle<> bekleyen;
    std::optional<QString> deger;

    void ver(const QString& v)
    {
        deger = v;
        if (auto h = std::exchange(bekleyen, {})) h.resume();
    }
};

struct ElleBekleme {
    std::shared_ptr<ElleCevap> c;
    bool await_ready() const noexcept { return c->deger.has_value(); }
    void await_suspend(std::coroutine_handle<> h) noexcept { c->bekleyen = h; }
    QString await_resume() const { return *c->deger; }
};

// Every answer handed out, so the surroundings can finish the loads a test left waiting: a
// coroutine never resumed keeps its frames, which the leak check counts against the test.
inline std::vector<std::weak_ptr<ElleCevap>>& verilenCevaplar()
{
    static std::vector<std::weak_ptr<ElleCevap>> v;
    return v;
}

inline QCoro::Task<QString> elleGorev(std::shared_ptr<ElleCevap> c)
{
    verilenCevaplar().push_back(c);
    ElleBekleme b{c};  // g++ 12: no braced list inside the co_await operand
    co_return co_await b;
}

class KitOrtami : public Ortam {
protected:
    void TearDown() override
    {
        Ortam::TearDown();  // the pages go first, so a finished load finds its page gone
        for (const auto& z : std::exchange(verilenCevaplar(), {}))
            if (auto c = z.lock(); c && !c->deger && c->bekleyen) c->ver(QString());
        QCoreApplication::processEvents();
    }

    // Runs the event loop a little (queued resumes, deferred deletes).
    static void donder(int ms = 30) { QTest::qWait(ms); }
};

}  // namespace kitortam
