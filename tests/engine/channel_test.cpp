// The app's channel client against the engine's messenger.
#include "library/istek/platform.kanal.h"
#include "velor/engine_core.h"

#include <QCoro/QCoroTask>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Runs an event loop until the coroutine finishes, so timers and queued replies are still
// delivered during the wait. The task has to be moved in because a QCoro task cannot be copied.
KanalYaniti await(QCoro::Task<KanalYaniti> task)
{
    return QCoro::waitFor(std::move(task));
}

} // namespace

TEST(Channels, WithoutAnEngineTheReplyIsUndefined)
{
    // Holds only while no engine is alive in the process; a test that left one behind would break
    // this one.
    ASSERT_FALSE(PlatformKanal::motorVar());
    EXPECT_EQ(await(PlatformKanal(QStringLiteral("x")).cagir(QStringLiteral("m"))).durum, KanalYaniti::Durum::Tanimsiz);
}

TEST(Channels, RepliesOfAHandlerReachTheApp)
{
    velor::EngineCore engine;
    velor::Messenger* messenger = velor::registrarMessenger(engine.registrar(QStringLiteral("Plugin")));
    // The handler fills this by reference on each call, so after an await it shows the arguments
    // as the engine's side saw them.
    QVariant seenArguments;
    velor::setMethodHandler(messenger, QStringLiteral("test/echo"),
                            [&](const velor::MethodCall& call, velor::Messenger::Reply reply) {
                                seenArguments = call.arguments;
                                // Adds one, so that 41 comes back as 42 and a plain echo of the
                                // argument could not pass.
                                if (call.method == QLatin1String("ok"))
                                    reply(velor::successReply(call.arguments.toMap().value(QStringLiteral("n")).toInt() + 1));
                                else if (call.method == QLatin1String("fail"))
                                    reply(velor::errorReply(QStringLiteral("bad"), QStringLiteral("olmadı")));
                                else if (call.method == QLatin1String("twice")) {
                                    // The two values differ so that the caller can tell which
                                    // reply arrived.
                                    reply(velor::successReply(1));
                                    reply(velor::successReply(2));
                                } else if (call.method == QLatin1String("later")) {
                                    // Copying the reply into the timer's lambda keeps it usable
                                    // after the handler has returned. The timer fires in the loop
                                    // that await runs.
                                    QTimer::singleShot(10, [reply] { reply(velor::successReply(QStringLiteral("geç"))); });
                                } else if (call.method == QLatin1String("unknown")) {
                                    reply(velor::notImplementedReply());
                                }
                                // "drop" gives no reply at all
                            });
    PlatformKanal kanal(QStringLiteral("test/echo"));
    ASSERT_TRUE(PlatformKanal::motorVar());

    const auto ok = await(kanal.cagir(QStringLiteral("ok"), QVariantMap{{QStringLiteral("n"), 41}}));
    EXPECT_EQ(ok.durum, KanalYaniti::Durum::Basarili);
    EXPECT_EQ(ok.deger.toInt(), 42);
    EXPECT_EQ(seenArguments.toMap().value(QStringLiteral("n")).toInt(), 41);

    const auto fail = await(kanal.cagir(QStringLiteral("fail")));
    EXPECT_EQ(fail.durum, KanalYaniti::Durum::Hata);
    EXPECT_EQ(fail.hataKodu, QStringLiteral("bad"));
    EXPECT_EQ(fail.hataMesaji, QStringLiteral("olmadı"));

    EXPECT_EQ(await(kanal.cagir(QStringLiteral("twice"))).deger.toInt(), 1) << "only the first reply counts";
    EXPECT_EQ(await(kanal.cagir(QStringLiteral("later"))).deger.toString(), QStringLiteral("geç"));
    EXPECT_EQ(await(kanal.cagir(QStringLiteral("unknown"))).durum, KanalYaniti::Durum::Tanimsiz);

    // The handler returns without calling or keeping its reply. The wait must still end, with an
    // error of its own code, and not hang.
    const auto dropped = await(kanal.cagir(QStringLiteral("drop")));
    EXPECT_EQ(dropped.durum, KanalYaniti::Durum::Hata);
    EXPECT_EQ(dropped.hataKodu, QStringLiteral("no_reply"));

    // A name without a handler gives the same result as a handler that answers "not implemented",
    // even though an engine is running.
    EXPECT_EQ(await(PlatformKanal(QStringLiteral("test/none")).cagir(QStringLiteral("ok"))).durum,
              KanalYaniti::Durum::Tanimsiz);
}

TEST(Channels, ReplyNeverArrivesInsideTheSendCall)
{
    velor::EngineCore engine;
    engine.messenger()->setHandler(QStringLiteral("c"), [](const QVariant& message, velor::Messenger::Reply reply) {
        reply(message);
    });
    bool replied = false;
    // The handler replies at once, yet the flag must still be false when send returns. The
    // callback runs only when the event loop turns, so a caller can finish its own setup after
    // sending.
    engine.messenger()->send(QStringLiteral("c"), 5, [&replied](const QVariant&) { replied = true; });
    EXPECT_FALSE(replied);
    EXPECT_TRUE(QTest::qWaitFor([&] { return replied; }, 1000));
}

TEST(Channels, AnEngineThatGoesAwayEndsTheWait)
{
    auto engine = std::make_unique<velor::EngineCore>();
    // Holding the reply here keeps the call open after the handler returns; otherwise it would end
    // as "no_reply", like the dropped one above.
    velor::Messenger::Reply kept;
    engine->messenger()->setHandler(QStringLiteral("slow"), [&kept](const QVariant&, velor::Messenger::Reply reply) {
        kept = std::move(reply);
    });
    auto task = PlatformKanal(QStringLiteral("slow")).cagir(QStringLiteral("m"));
    // Fires inside the loop of the await below, so the engine is destroyed while the app is
    // waiting. The result is then undefined, not an error.
    QTimer::singleShot(10, [&] { engine.reset(); });
    EXPECT_EQ(await(std::move(task)).durum, KanalYaniti::Durum::Tanimsiz);
    // The reply is let go only after the engine is gone, so releasing it must work without one.
    kept = nullptr;
}
