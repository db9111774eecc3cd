/*
 * Checks the settings store: opening it, typed reads and writes, JSON maps, and starting from a
 * damaged file. The store is one object for the whole process, so the fixture gives each test its
 * own temporary folder and closes the store afterwards. A test points the store at a path, either
 * through setPathForTests followed by ready(), which also runs the opening step, or directly with
 * openAtForTests. Closing and opening the same path again is how a test gets to see what reached
 * the disk.
 */
#include "library/json/json.h"
#include "library/depo/localstorage.h"

#include <QAction>
#include <QCoro/QCoroTimer>
#include <QCoro/QCoroSignal>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Store : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without a
        // folder to write to.
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("VelorDervo.ini"));
    }
    void TearDown() override
    {
        // Runs before dir_ is destroyed, so the store lets go of its file before the folder is
        // deleted.
        LocalStorage::instance().closeForTests();
        // The step captures a test's local variables by reference. It must not stay registered
        // after that test, or a later ready() would run it on variables that are gone.
        LocalStorage::setAcilisAdimi({});
    }
    LocalStorage& ls() { return LocalStorage::instance(); }
    void dosyaYaz(const QByteArray& bytes)
    {
        // The file is closed when f goes out of scope, so the bytes are written out before the
        // store opens the path.
        QFile f(path_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir dir_;
    QString path_;
};

TEST_F(Store, ClosedUntilReadyThenOpeningStepRunsOnceWithTheStoreUsable)
{
    // Only names the path; until ready() opens the store, reads give nothing.
    ls().setPathForTests(path_);
    EXPECT_FALSE(ls().getString(QStringLiteral("x")));
    ls().remove(QStringLiteral("x"));  // does nothing, must not fail

    int calisti = 0;
    QAction tetik;  // a public signal: the coroutine library cannot await a private one
    bool adimdaAcik = false;
    LocalStorage::setAcilisAdimi([&]() -> QCoro::Task<void> {
        ++calisti;
        adimdaAcik = ls().isOpen();
        ls().setString(QStringLiteral("adim"), QStringLiteral("1"));
        co_await qCoro(&tetik, &QAction::triggered);
    });
    // The opening starts with the call and runs up to the step's first wait, so adimdaAcik is
    // already set below although nothing has been awaited yet. The second call joins the opening
    // in progress instead of starting the step again.
    auto ilk = ls().ready();
    auto ikinci = ls().ready();  // while the step still waits
    EXPECT_TRUE(adimdaAcik);
    // Open and ready are two states: the step can already read and write, while callers of ready()
    // wait until it has finished.
    EXPECT_FALSE(ls().isReady());
    EXPECT_FALSE(ilk.isReady());
    EXPECT_FALSE(ikinci.isReady());
    // Lets the step continue; the task objects must be kept until both waits are over.
    tetik.trigger();
    QCoro::waitFor(ilk);
    QCoro::waitFor(ikinci);
    EXPECT_TRUE(ls().isReady());
    // A call after the opening has finished returns without another run, hence the count of 1.
    QCoro::waitFor(ls().ready());
    EXPECT_EQ(calisti, 1);
    EXPECT_EQ(ls().getString(QStringLiteral("adim")), QStringLiteral("1"));
}

TEST_F(Store, UnawaitedWritesAreSeenAtOnceAndReachTheDisk)
{
    ls().openAtForTests(path_);
    ls().setString(QStringLiteral("x"), QStringLiteral("1"));
    EXPECT_EQ(ls().getString(QStringLiteral("x")), QStringLiteral("1"));
    ls().setBool(Anahtar::beniHatirla, true);
    ls().setInt(Anahtar::servisKayitGorunum, 2);
    // Key and value hold characters with a meaning in an ini file (equals sign, semicolon, comma,
    // quotes, line break) and must come back unchanged.
    ls().setString(QStringLiteral("a=b;c,d"), QStringLiteral("çğış, \"tırnak\"\nsatır"));
    ls().remove(QStringLiteral("x"));
    EXPECT_FALSE(ls().getString(QStringLiteral("x")));
    // The disk follows on its own on the next turn of the loop.
    QTest::qWait(50);
    ls().closeForTests();
    ls().openAtForTests(path_);
    EXPECT_FALSE(ls().getString(QStringLiteral("x")));
    EXPECT_EQ(ls().getBool(Anahtar::beniHatirla), true);
    EXPECT_EQ(ls().getInt(Anahtar::servisKayitGorunum), 2);
    EXPECT_EQ(ls().getString(QStringLiteral("a=b;c,d")), QStringLiteral("çğış, \"tırnak\"\nsatır"));
}

TEST_F(Store, KindsDoNotMix)
{
    ls().openAtForTests(path_);
    ls().setString(QStringLiteral("k"), QStringLiteral("abc"));
    EXPECT_FALSE(ls().getBool(QStringLiteral("k")));
    EXPECT_FALSE(ls().getInt(QStringLiteral("k")));
    EXPECT_FALSE(ls().getBool(QStringLiteral("yok")));
    ls().setBool(QStringLiteral("b"), false);
    // Compares the optional itself with false: an absent value would fail here, so a stored false
    // is told apart from none.
    EXPECT_EQ(ls().getBool(QStringLiteral("b")), false);
    // This is -(2^53 + 1), which a double cannot hold; a detour through floating point would
    // change the last digit.
    ls().setInt(QStringLiteral("i"), -9007199254740993LL);
    EXPECT_EQ(ls().getInt(QStringLiteral("i")), -9007199254740993LL);
}

TEST_F(Store, GetMapGivesObjectsOnly)
{
    ls().openAtForTests(path_);
    // No size means that no map may come back, while 0 stands for an empty object, which is a
    // result. Only top-level members count, so the nested array adds one.
    const struct {
        const char* metin;
        std::optional<qsizetype> boy;
    } vakalar[] = {
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"not json", std::nullopt},
        {"[1,2]", std::nullopt},
        {"\"text\"", std::nullopt},
        {"{\"a\":1", std::nullopt},
        {"{}", 0},
        {"{\"a\":1,\"b\":[true,null]}", 2},
    };
    for (const auto& v : vakalar) {
        ls().setString(QStringLiteral("m"), QString::fromUtf8(v.metin));
        const auto m = ls().getMap(QStringLiteral("m"));
        // Presence is asserted first, because the next line reads the expected size whenever a map
        // came back.
        ASSERT_EQ(m.has_value(), v.boy.has_value()) << v.metin;
        if (m) { EXPECT_EQ(m->size(), *v.boy) << v.metin; }
    }
    EXPECT_FALSE(ls().getMap(QStringLiteral("absent")));
}

TEST_F(Store, SetMapStoresCompactJsonInOrder)
{
    ls().openAtForTests(path_);
    const auto kaynak = JsonNesne::parse(QByteArrayView("{\"z\": 1, \"a\": \"ş\", \"SERVIS_ADRESLERI\": [{\"X\": 1.5}]}"));
    ASSERT_TRUE(kaynak);
    ls().setMap(Anahtar::ayarlar, *kaynak);
    // Members stay in the order of the source, z before a, and only the blanks between them go;
    // sorted keys would fail here.
    EXPECT_EQ(ls().getString(Anahtar::ayarlar), QStringLiteral("{\"z\":1,\"a\":\"ş\",\"SERVIS_ADRESLERI\":[{\"X\":1.5}]}"));
    const auto geri = ls().getMap(Anahtar::ayarlar);
    ASSERT_TRUE(geri);
    EXPECT_EQ(geri->yaz(), kaynak->yaz());
}

TEST_F(Store, DamagedOrForeignFileDoesNotStopTheStart)
{
    // Values of another kind in a readable file read as absent.
    dosyaYaz("[General]\nayarlar=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x6QRect)\nliste=a, b, c\nfirmaKodu=demo\n");
    // The lambda object lives until waitFor returns, so its captures stay valid while the
    // coroutine is suspended.
    QCoro::waitFor([&]() -> QCoro::Task<void> {
        ls().setPathForTests(path_);
        co_await ls().ready();
    }());
    EXPECT_FALSE(ls().getString(Anahtar::ayarlar));
    EXPECT_FALSE(ls().getMap(Anahtar::ayarlar));
    // Commas without quotes make QSettings read a list, which is not a text and so counts as
    // absent.
    EXPECT_FALSE(ls().getString(QStringLiteral("liste")));
    EXPECT_EQ(ls().getString(Anahtar::firmaKodu), QStringLiteral("demo"));
    ls().closeForTests();

    // Bytes that are no settings file at all.
    QByteArray cop;
    // 7919 is odd, so each run of 256 bytes holds every byte value once, nulls and line breaks
    // included.
    for (int i = 0; i < 4096; ++i) cop.append(char((i * 7919) % 256));
    dosyaYaz(cop);
    ls().openAtForTests(path_);
    EXPECT_FALSE(ls().getString(Anahtar::ayarlar));
    // The store must still accept and return values after such a start.
    ls().setString(Anahtar::firmaKodu, QStringLiteral("yeni"));
    EXPECT_EQ(ls().getString(Anahtar::firmaKodu), QStringLiteral("yeni"));
    ls().closeForTests();

    // A folder where the file should be: reads give nothing, writes live in memory.
    const QString klasor = dir_.filePath(QStringLiteral("klasor.ini"));
    // Creates a directory under the file's name, which can be neither read nor written as
    // settings.
    ASSERT_TRUE(QDir().mkpath(klasor));
    ls().openAtForTests(klasor);
    EXPECT_TRUE(ls().isOpen());
    EXPECT_FALSE(ls().getString(Anahtar::firmaKodu));
    ls().setString(Anahtar::firmaKodu, QStringLiteral("bellek"));
    EXPECT_EQ(ls().getString(Anahtar::firmaKodu), QStringLiteral("bellek"));
    // There is no file to write to; the call only has to return.
    ls().sync();
}

}  // namespace
