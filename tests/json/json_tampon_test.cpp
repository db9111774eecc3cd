// The parser's buffers: kept for the next reply whatever its size, cut back to what a parse
// wrote, let go after the idle time.
#include "library/json/json.h"
#include "library/json/json.tampon.h"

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

// The i-th element of an array (null past its end).
JsonEl eleman(const JsonEl& dizi, qsizetype i)
{
    for (const JsonEl& e : dizi.elemanlar())
        if (i-- == 0) return e;
    return {};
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

TEST_F(JsonTamponlari, WhatIsKeptIsWhatTheParseWroteNotTheWorstCase)
{
    // The worst case the parser makes room for is about 14 bytes a reply byte; this reply
    // writes about 1.5 (its strings, its tape, its index).
    const QByteArray yanit = metinDizisi(200'000);
    const QByteArray dolgulu = JsonTampon::dolguluKopya(yanit);
    ASSERT_EQ(dolgulu, yanit);
    for (const auto& [ad, dolguyla] : {std::pair{"copied", false}, std::pair{"where it lies", true}}) {
        SCOPED_TRACE(ad);
        {
            const auto kok = dolguyla ? JsonTampon::yanitParse(dolgulu) : JsonBelge::parse(yanit);
            ASSERT_TRUE(kok);
            ASSERT_EQ(kok->size(), 200'001);
            // Strings read back whole after the cut, the last one too.
            EXPECT_EQ(eleman(*kok, 199'999).toString(), QStringLiteral("abcdefghijklmnopqrstuvwxyz012345"));
            EXPECT_EQ(eleman(*kok, 200'000).toInt(), 0);
        }
        const double kat = double(JsonTampon::tutulanBellek()) / double(yanit.size());
        // A copy of the reply is kept only when the reply had no room after it.
        EXPECT_LE(kat, dolguyla ? 1.7 : 2.7);
        EXPECT_GE(kat, dolguyla ? 1.2 : 2.2);
        EXPECT_GE(JsonBelge::tutulanKapasite(), 2 * size_t(yanit.size()));
    }
}

TEST_F(JsonTamponlari, TheLastStringSurvivesTheCutWhereverItLies)
{
    // Padded so the whole document is big enough that a cut short would land in another page.
    const QByteArray dolgu = "\"" + QByteArray(20'000, 'x') + "\"";
    struct Durum {
        const char* ad;
        QByteArray json;
        const char* yol;  // where the last string is: keys and indexes, '/'-separated
        QString beklenen;
    };
    const Durum durumlar[] = {
        {"last key, null value", "{\"a\":" + dolgu + ",\"sonKey\":null}", "", {}},
        {"deep in the last value", "{\"a\":" + dolgu + ",\"b\":[1,{\"c\":[2,\"son\\u00e7\"]}]}", "b/1/c/1", QStringLiteral("sonç")},
        {"before a container of numbers", "[" + dolgu + ",\"son\",[1,2,[3.5]],{\"k\":4}]", "1", QStringLiteral("son")},
        {"in an earlier sibling's depth", "[" + dolgu + ",[[\"ic\"],[1]],[[2]]]", "1/0/0", QStringLiteral("ic")},
        {"a root string", dolgu, nullptr, QString(20'000, u'x')},
        {"escapes", "[" + dolgu + ",\"a\\\"b\\\\c\\n\"]", "1", QStringLiteral("a\"b\\c\n")},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        for (const bool dolguyla : {false, true}) {
            const auto kok = dolguyla ? JsonTampon::yanitParse(JsonTampon::dolguluKopya(d.json)) : JsonBelge::parse(d.json);
            ASSERT_TRUE(kok);
            // The document reads back as written, every string in it.
            EXPECT_EQ(kok->yaz(), JsonDeger::parse(d.json)->yaz());
            if (!d.yol) {
                EXPECT_EQ(kok->toString(), d.beklenen);
                continue;
            }
            JsonEl el = *kok;
            for (const QByteArray& parca : QByteArray(d.yol).split('/')) {
                if (parca.isEmpty()) continue;
                bool sayi = false;
                const int i = parca.toInt(&sayi);
                el = sayi ? eleman(el, i) : el[std::string_view(parca.constData(), size_t(parca.size()))];
            }
            if (!d.beklenen.isNull()) {
                EXPECT_EQ(el.toString(), d.beklenen);
            }
        }
    }
}

TEST_F(JsonTamponlari, BuffersGrowAndShrinkBetweenRepliesAndStillRead)
{
    // Big, small, bigger, small: each grows the kept buffers from what the last one wrote.
    for (const qsizetype n : {50'000, 10, 120'000, 3, 60'000}) {
        SCOPED_TRACE(n);
        const QByteArray y = JsonTampon::dolguluKopya(metinDizisi(n));
        const auto kok = JsonTampon::yanitParse(y);
        ASSERT_TRUE(kok);
        ASSERT_EQ(kok->size(), n + 1);
        EXPECT_EQ(eleman(*kok, n - 1).toString(), QStringLiteral("abcdefghijklmnopqrstuvwxyz012345"));
    }
    // A reply that fails leaves buffers that read the next one.
    QString hata;
    EXPECT_FALSE(JsonBelge::parse(metinDizisi(30'000).chopped(3), &hata));
    EXPECT_FALSE(hata.isEmpty());
    const auto kok = JsonBelge::parse(metinDizisi(40'000));
    ASSERT_TRUE(kok);
    EXPECT_EQ(eleman(*kok, 39'999).toString(), QStringLiteral("abcdefghijklmnopqrstuvwxyz012345"));
}

}  // namespace
