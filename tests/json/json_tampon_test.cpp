// The parser's buffers: kept for the next reply whatever its size, let go after the idle time.
#include "library/json/json.h"

#include "kit/bekle.h"

#include <QThread>
#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

// An array of n strings of 32 characters: about 35 bytes an element.
QByteArray metinDizisi(qsizetype n)
{
    return "[" + QByteArray("\"abcdefghijklmnopqrstuvwxyz012345\",").repeated(n) + "0]";
}

class JsonTamponlari : public ::testing::Test {
protected:
    void SetUp() override
    {
        JsonBelge::bosBeklemeAyarla(100ms);
        // Whatever earlier tests left goes first.
        ASSERT_TRUE(testortam::bekle([] { return JsonBelge::tutulanKapasite() == 0; }, 10000));
    }
    void TearDown() override { JsonBelge::bosBeklemeAyarla(3000ms); }
};

TEST_F(JsonTamponlari, BigReplyKeepsItsBuffersUntilIdleThenTheyGo)
{
    // Above 32 MB, where buffers used to be dropped after every read.
    const QByteArray buyuk = metinDizisi(1'100'000);
    ASSERT_GT(buyuk.size(), 33 << 20);
    {
        const std::optional<JsonEl> kok = JsonBelge::parse(buyuk);
        ASSERT_TRUE(kok);
        EXPECT_EQ(kok->size(), 1'100'001);
    }
    // The parser and the document, each sized for the reply.
    EXPECT_GE(JsonBelge::tutulanKapasite(), 2 * size_t(buyuk.size()));

    EXPECT_TRUE(testortam::bekle([] { return JsonBelge::tutulanKapasite() == 0; }, 10000));

    // Reading goes on as before after the release, and keeps again.
    const std::optional<JsonEl> kucuk = JsonBelge::parse(R"({"a":[1,2,3]})");
    ASSERT_TRUE(kucuk);
    EXPECT_EQ((*kucuk)["a"].size(), 3);
    EXPECT_GT(JsonBelge::tutulanKapasite(), 0u);
}

TEST_F(JsonTamponlari, ReadsFromSeveralThreadsShareOneSetAndKeepTheLargest)
{
    const QByteArray a = metinDizisi(20'000), b = metinDizisi(60'000);
    std::atomic<int> tamam{0};
    auto oku = [&](const QByteArray& y, qsizetype n) {
        for (int i = 0; i < 20; ++i) {
            const auto kok = JsonBelge::parse(y);
            if (kok && kok->size() == n + 1) ++tamam;
        }
    };
    std::unique_ptr<QThread> t1(QThread::create([&] { oku(a, 20'000); }));
    std::unique_ptr<QThread> t2(QThread::create([&] { oku(b, 60'000); }));
    t1->start();
    t2->start();
    t1->wait();
    t2->wait();
    EXPECT_EQ(tamam.load(), 40);
    // One parser and one document kept, not one per thread: at most twice the larger reply's
    // capacity (rounded up by the parser).
    const size_t tutulan = JsonBelge::tutulanKapasite();
    EXPECT_GE(tutulan, 2 * size_t(b.size()));
    EXPECT_LE(tutulan, 2 * size_t(b.size()) + 4096);
    EXPECT_TRUE(testortam::bekle([] { return JsonBelge::tutulanKapasite() == 0; }, 10000));
}

}  // namespace
