#pragma once

// Surroundings of the screen kit's tests: a shown navigator against the fake server, and loads
// the test finishes by hand so their order is the test's choice.
#include "kit/ortam.h"

#include "library/classes/showdialogs.h"
#include "library/classes/snackbar.h"
#include "library/kit/kit.h"
#include "library/theme/corporate.theme.h"
#include "library/classes/islemler.h"

#include <QLabel>
#include <QTest>

#include <coroutine>
#include <memory>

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

inline QCoro::Task<QString> elleGorev(std::shared_ptr<ElleCevap> c)
{
    ElleBekleme b{c};  // g++ 12: no braced list inside the co_await operand
    co_return co_await b;
}

class KitOrtami : public Ortam {
protected:
    static void tikla(QWidget* w)
    {
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    bool bekleyin(const std::function<bool()>& kosul, int ms = 20000) { return bekle(kosul, &gozcu, ms); }
    // Runs the event loop a little (queued resumes, deferred deletes).
    static void donder(int ms = 30) { QTest::qWait(ms); }
};

}  // namespace kitortam
