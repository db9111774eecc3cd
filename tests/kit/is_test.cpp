// Guarded value coroutines (an awaiter ends with the owner, nested too), the guarded await of
// an optional value, the single-flight action and the confirm-then-act helper.
#include "kit_ortam.h"

#include <QPushButton>

using namespace kitortam;

namespace {

// A page-like owner whose value coroutines await answers the test gives.
class Sahip : public QObject {
public:
    // The trace is written after the await, so an entry in iz proves that the coroutine was
    // resumed. Both pointers are taken by value and live in the coroutine's frame, which keeps
    // them valid after the caller's scope ends.
    Kit::Is<QString> deger(std::shared_ptr<ElleCevap> c, std::shared_ptr<QStringList> iz)
    {
        const QString v = co_await elleGorev(c);
        iz->append(QStringLiteral("deger ") + v);
        co_return v + QStringLiteral("!");
    }
    // An Is awaiting an Is: the inner one's end ends this one too.
    Kit::Is<int> uzunluk(std::shared_ptr<ElleCevap> c, std::shared_ptr<QStringList> iz)
    {
        const QString v = co_await deger(c, iz);
        iz->append(QStringLiteral("uzunluk"));
        // The inner coroutine has added "!", so the answer "ab" arrives as "ab!" and gives 3, the
        // number in the trace entry "gorev 3".
        co_return int(v.size());
    }
    Kit::Gorev calis(std::shared_ptr<ElleCevap> c, std::shared_ptr<QStringList> iz)
    {
        const int n = co_await uzunluk(c, iz);
        iz->append(QStringLiteral("gorev %1").arg(n));
    }
};

TEST_F(KitOrtami, IsSahibiyleBiterBekleyenDeBiter)
{
    for (const bool sahipKalir : {true, false}) {
        SCOPED_TRACE(sahipKalir);
        auto c = std::make_shared<ElleCevap>();
        auto iz = std::make_shared<QStringList>();
        auto* s = new Sahip;
        // Runs through uzunluk() and deger() down to the await on c and comes back here with all
        // three suspended. The returned Gorev is not kept.
        s->calis(c, iz);
        // Outside a guarded coroutine: nothing when the owner went away.
        auto c2 = std::make_shared<ElleCevap>();
        // Two layers with different meanings: the outer optional is filled once the await has
        // ended, the inner one holds the value or nothing when the owner went away.
        auto disaridan = std::make_shared<std::optional<std::optional<QString>>>();
        // The lambda captures nothing and gets its state as parameters. The closure is a temporary
        // that dies at the end of this statement, so a capture read after the await would dangle,
        // while parameters are kept in the coroutine's frame.
        [](Kit::Is<QString> is, std::shared_ptr<std::optional<std::optional<QString>>> r) -> QCoro::Task<void> {
            *r = co_await Kit::bekle(std::move(is));
        }(s->deger(c2, iz), disaridan);
        EXPECT_TRUE(iz->isEmpty());
        // The owner goes while both chains are suspended; the answers that follow then arrive for
        // an owner that no longer exists.
        if (!sahipKalir) delete s;
        c->ver(QStringLiteral("ab"));
        c2->ver(QStringLiteral("x"));
        // Checked right after ver() with no wait in between, so the chain must have finished by
        // the time ver() returns. It must also end for a deleted owner: the outside awaiter gets
        // an empty value and is not left hanging.
        ASSERT_TRUE(disaridan->has_value());
        if (sahipKalir) {
            // c is answered before c2, so the whole nested chain of calis() is logged, innermost
            // first, before "deger x".
            EXPECT_EQ(*iz, (QStringList{"deger ab", "uzunluk", "gorev 3", "deger x"}));
            EXPECT_EQ(**disaridan, "x!");
            delete s;
        } else {
            EXPECT_TRUE(iz->isEmpty()) << "nothing after an await runs, in the Is or in what awaits it";
            EXPECT_FALSE(disaridan->value().has_value());
        }
    }
    // An Is whose value is ready before it is awaited, and one nobody awaits.
    auto iz = std::make_shared<QStringList>();
    Sahip s;
    auto hazir = std::make_shared<ElleCevap>();
    // Answered before deger() is called, so the Is already holds its value when bekle() gets it.
    hazir->ver(QStringLiteral("a"));
    EXPECT_EQ(calistir(Kit::bekle(s.deger(hazir, iz))), std::optional<QString>("a!"));
    // The Is returned for this answer is thrown away while its coroutine still waits. Dropping it
    // must not cancel the work: the later answer "b" still has to reach the trace.
    auto yalniz = std::make_shared<ElleCevap>();
    (void)s.deger(yalniz, iz);
    yalniz->ver(QStringLiteral("b"));
    EXPECT_EQ(iz->last(), "deger b") << "runs to its end alone";
}

// A task awaited for an owner that may go meanwhile: its value (or, without one, true) only
// while the owner is still there.
TEST_F(KitOrtami, SahipliSahipGidinceBosDoner)
{
    for (const bool sahipKalir : {true, false}) {
        SCOPED_TRACE(sahipKalir);
        auto* sahip = new QObject;
        auto c = std::make_shared<ElleCevap>();
        auto c2 = std::make_shared<ElleCevap>();
        auto deger = std::make_shared<std::optional<std::optional<QString>>>();
        // A task without a value reports through a bool: true when the owner is still there at the
        // end, false when it went meanwhile.
        auto bosBitti = std::make_shared<std::optional<bool>>();
        [](QObject* s, std::shared_ptr<ElleCevap> c, std::shared_ptr<std::optional<std::optional<QString>>> r) -> QCoro::Task<void> {
            *r = co_await Kit::sahipli(s, elleGorev(c));
        }(sahip, c, deger);
        [](QObject* s, std::shared_ptr<ElleCevap> c, std::shared_ptr<std::optional<bool>> r) -> QCoro::Task<void> {
            *r = co_await Kit::sahipli(s, [](std::shared_ptr<ElleCevap> c) -> QCoro::Task<void> { co_await elleGorev(c); }(c));
        }(sahip, c2, bosBitti);
        if (!sahipKalir) delete sahip;
        c->ver(QStringLiteral("a"));
        c2->ver(QStringLiteral("b"));
        // Both awaits have to end even when the owner is gone; a coroutine left suspended would
        // leave these outer optionals empty.
        ASSERT_TRUE(deger->has_value());
        ASSERT_TRUE(bosBitti->has_value());
        EXPECT_EQ(**deger, sahipKalir ? std::optional<QString>("a") : std::nullopt);
        EXPECT_EQ(**bosBitti, sahipKalir);
        if (sahipKalir) delete sahip;
    }
}

// A task or an Is whose value is itself optional: the hand's answer, or nothing.
QCoro::Task<std::optional<QString>> belki(std::shared_ptr<ElleCevap> c, bool degerli)
{
    // The answer is awaited even when no value will be given, so the owner can be deleted before
    // either outcome is known.
    const QString v = co_await elleGorev(c);
    if (!degerli) co_return std::nullopt;
    co_return v;
}
class BelkiSahibi : public QObject {
public:
    // The same choice as belki(), but as a member coroutine bound to its owner, so that both ways
    // through the guard can be compared on equal input.
    Kit::Is<std::optional<QString>> belkiIs(std::shared_ptr<ElleCevap> c, bool degerli)
    {
        const QString v = co_await elleGorev(c);
        if (!degerli) co_return std::nullopt;
        co_return v;
    }
};

// Through the guard a task of an optional gives one optional, not two: nothing when the owner
// went or when the task gave nothing, so the caller's `if (!v) co_return;` is right either way.
static_assert(std::is_same_v<decltype(Kit::sahipli(nullptr, belki({}, true))), QCoro::Task<std::optional<QString>>>);
// Inside decltype nothing is run: the null owner, the empty answer and declval serve the types
// alone. A second optional layer in the result would stop the build here.
static_assert(std::is_same_v<decltype(Kit::bekle(std::declval<Kit::Is<std::optional<QString>>>())), QCoro::Task<std::optional<QString>>>);

TEST_F(KitOrtami, OptionalDegerSahipliTekKatKalir)
{
    struct Durum {
        const char* ad;
        bool sahipKalir;
        bool degerli;
        std::optional<QString> beklenen;
    };
    // Three of the four cases give nullopt. With a single layer the caller cannot tell a missing
    // owner from a task that gave nothing.
    for (const Durum& d : {Durum{"a value", true, true, QStringLiteral("a")}, Durum{"no value", true, false, std::nullopt},
                           Durum{"owner gone", false, true, std::nullopt}, Durum{"owner gone, no value", false, false, std::nullopt}}) {
        SCOPED_TRACE(d.ad);
        auto* sahip = new BelkiSahibi;
        auto c = std::make_shared<ElleCevap>();
        auto c2 = std::make_shared<ElleCevap>();
        using Kutu = std::shared_ptr<std::optional<std::optional<QString>>>;  // outer: the await has ended
        auto gorevden = std::make_shared<std::optional<std::optional<QString>>>();
        auto isten = std::make_shared<std::optional<std::optional<QString>>>();
        [](QObject* s, std::shared_ptr<ElleCevap> c, bool degerli, Kutu r) -> QCoro::Task<void> {
            *r = co_await Kit::sahipli(s, belki(c, degerli));
        }(sahip, c, d.degerli, gorevden);
        [](Kit::Is<std::optional<QString>> is, Kutu r) -> QCoro::Task<void> {
            *r = co_await Kit::bekle(std::move(is));
        }(sahip->belkiIs(c2, d.degerli), isten);
        if (!d.sahipKalir) delete sahip;
        c->ver(QStringLiteral("a"));
        c2->ver(QStringLiteral("a"));
        // The outer layer is checked first because an empty result is a valid answer here; without
        // it, "gave nothing" and "never finished" would look the same.
        ASSERT_TRUE(gorevden->has_value());
        ASSERT_TRUE(isten->has_value());
        EXPECT_EQ(**gorevden, d.beklenen);
        EXPECT_EQ(**isten, d.beklenen);
        if (d.sahipKalir) delete sahip;
    }
}

// Awaits of tasks already done when awaited (an answer at hand): the coroutine goes on in order.
class Hazir : public QObject {
public:
    // Never suspends, so the task is already done when it is awaited.
    static QCoro::Task<int> hemen(int v) { co_return v; }
    Kit::Gorev topla(std::shared_ptr<QList<int>> iz)
    {
        for (int i = 1; i <= 3; ++i) iz->append(co_await hemen(i));
        // Awaits an Is that itself awaits a finished task: 2 * 4 = 8, which must come after 1, 2
        // and 3.
        iz->append(co_await ikiKat());
    }
    Kit::Is<int> ikiKat() { co_return 2 * co_await hemen(4); }
};

TEST_F(KitOrtami, HazirGorevBeklenirkenSiraBozulmaz)
{
    Hazir h;
    auto iz = std::make_shared<QList<int>>();
    h.topla(iz);
    // Read straight after the call with no event processing between, so the whole chain must have
    // run inside topla().
    EXPECT_EQ(*iz, (QList<int>{1, 2, 3, 8}));
    EXPECT_EQ(calistir(Kit::bekle(h.ikiKat())), std::optional<int>(8));
}

TEST_F(KitOrtami, TekIslemIkinciBasmayiDusurur)
{
    TestPenceresi p;
    auto* b = p.ekle(new QPushButton(QStringLiteral("Gönder")));
    // The busy indicator is looked up below as "gonderGostergesi", which is this name followed by
    // "Gostergesi".
    b->setObjectName(QStringLiteral("gonder"));
    auto* kutu = p.ekle(new QLineEdit);
    // Each run of the action adds its own answer, so the size counts the runs and each run can be
    // ended separately.
    auto cevaplar = std::make_shared<std::vector<std::shared_ptr<ElleCevap>>>();
    auto* is = new Kit::TekIslem(&p.pencere, [cevaplar]() -> QCoro::Task<void> {
        cevaplar->push_back(std::make_shared<ElleCevap>());
        co_await elleGorev(cevaplar->back());
    });
    is->dugme(b);
    // The box is locked during a run but does not start one by itself; its Enter is connected by
    // hand on the next line.
    is->kilitle(kutu);
    QObject::connect(kutu, &QLineEdit::returnPressed, is, &Kit::TekIslem::calistir);
    ASSERT_TRUE(p.goster());
    // Four attempts in a row, two clicks and two Returns, while the first run still waits for its
    // answer. Only the first may start the action.
    QTest::mouseDClick(b, Qt::LeftButton);
    tusaBas(kutu, Qt::Key_Return);
    tusaBas(kutu, Qt::Key_Return);
    EXPECT_EQ(cevaplar->size(), 1u);
    EXPECT_TRUE(is->calisiyor());
    EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(kutu->isEnabled());
    EXPECT_TRUE(b->findChild<QWidget*>(k("gonderGostergesi"))->isVisible());
    // Ends the first run. The checks below follow directly, so the unlocking must be done by the
    // time ver() returns.
    cevaplar->front()->ver({});
    EXPECT_FALSE(is->calisiyor());
    EXPECT_TRUE(b->isEnabled());
    EXPECT_TRUE(kutu->isEnabled());
    // The indicator is hidden at the end of a run, not removed, and can still be found here.
    EXPECT_FALSE(b->findChild<QWidget*>(k("gonderGostergesi"))->isVisible());
    tikla(b);
    EXPECT_EQ(cevaplar->size(), 2u) << "a press after the end runs again";
    cevaplar->back()->ver({});
}

TEST_F(KitOrtami, OnaylaVeYapSoruCagriBildirimYenileme)
{
    auto* s = new SayfaTabani(QStringLiteral("Liste"));
    // Counts the loads of the page; the loader raises it each time it runs and the second function
    // turns any result into the content state.
    auto yuklemeler = std::make_shared<int>(0);
    s->yukleyici([yuklemeler]() -> QCoro::Task<int> { co_return ++*yuklemeler; }, [](int) { return SayfaTabani::Durum::Icerik; });
    nav->pushRoute(s);
    // The first load has to be over before the question is asked, or the count of 2 at the end
    // could not be pinned on the action.
    ASSERT_TRUE(bekleyin([&] { return s->tamamlananYukleme() == 1; }));
    auto cagri = std::make_shared<int>(0);
    auto islem = [cagri]() -> QCoro::Task<bool> {
        ++*cagri;
        co_return true;
    };
    OnayliIslem o{.baslik = QStringLiteral("Silinsin mi?"), .mesaj = QStringLiteral("Geri alınamaz."), .islem = islem,
                  .basariMetni = QStringLiteral("Silindi.")};
    // Returns the top dialog only when it is the confirmation, so another dialog on top is not
    // mistaken for it.
    auto onay = [&]() -> QWidget* { return ustDialog() && ustDialog()->objectName() == QLatin1String("onay") ? ustDialog() : nullptr; };
    // The refusal comes first: it must leave the call count at 0, and the accepted round then
    // raises it to 1. The counter is not reset between the rounds.
    for (const bool evet : {false, true}) {
        SCOPED_TRACE(evet);
        auto sonuc = std::make_shared<std::optional<bool>>();
        [](Kit::Is<bool> is, std::shared_ptr<std::optional<bool>> r) -> QCoro::Task<void> {
            const std::optional<bool> v = co_await Kit::bekle(std::move(is));
            *r = v.value_or(false);
        }(s->onaylaVeYap(o), sonuc);
        ASSERT_TRUE(bekleyin([&] { return onay() != nullptr; }));
        // The second call is answered false while the first question is still open, and that first
        // question stays on top for the button press below.
        EXPECT_EQ(calistir(Kit::bekle(s->onaylaVeYap(o))), std::optional<bool>(false)) << "a second one while the first runs is dropped";
        butonaBas(evet ? "onayla" : "vazgec");
        ASSERT_TRUE(bekleyin([&] { return sonuc->has_value(); }));
        EXPECT_EQ(**sonuc, evet);
        EXPECT_EQ(*cagri, evet ? 1 : 0);
    }
    // One load at the start and one after the confirmed action make 2; neither the refusal nor the
    // dropped calls may add another.
    ASSERT_TRUE(bekleyin([&] { return s->tamamlananYukleme() == 2; })) << "reloaded after the action";
    ASSERT_NE(ShowDialogs::instance().currentSnackBar(), nullptr);
    EXPECT_EQ(ShowDialogs::instance().currentSnackBar()->mesaj(), "Silindi.");
}

}  // namespace
