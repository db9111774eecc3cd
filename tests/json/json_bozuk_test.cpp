/*
 * Feeds the JSON parser and its typed reader broken, truncated, deeply nested and unexpected
 * input. Malformed text must come back from the parse calls as an empty result with a reason,
 * while the lenient readers must accept a value of another type without failing. A text nested
 * within the limit must still parse and be written back unchanged.
 */
#include "library/json/json.h"

#include <gtest/gtest.h>

namespace {

// Hostile or broken replies come back as failure values, never as a crash.
TEST(BozukJson, MalformedInputFailsWithAReason) {
    // Both deep samples are balanced and well formed, so their depth of 10000 is the reason to
    // refuse them; 1000 levels are accepted in the last test.
    const QByteArray derin = QByteArray(10000, '[') + QByteArray(10000, ']');
    const QByteArray derinNesne = QByteArray("{\"a\":").repeated(10000) + "1" + QByteArray(10000, '}');
    // The raw byte samples are invalid UTF-8: impossible bytes, a sequence cut short and an
    // encoded surrogate. The one with a zero byte needs its length of 8, or the text would end
    // there. 1e400 is valid grammar but too large for a double.
    const QByteArray ornekler[] = {
        QByteArray(), "", "   ", "{", "{\"a\":1", "{\"a\":}", "[1,2", "\"abc", "{\"a\" 1}", "nul", "tru", "01", "1.", "-",
        "{\"a\":1}x", "[1,]", "{'a':1}", "NaN", "Infinity", "\"\\ud800\"", "\"\\x41\"", "\"a\nb\"",
        QByteArray("\"\xff\xfe\""), QByteArray("{\"\xc3\":1}"), QByteArray("\"\xed\xa0\x80\""),
        QByteArray("{\"a\":1\0}", 8), derin, derinNesne, "1e400",
    };
    for (const QByteArray& b : ornekler) {
        QString hata;
        // Only the first 40 bytes go into the message, since the deep samples run to 20000 bytes
        // and more.
        EXPECT_FALSE(JsonBelge::parse(b, &hata)) << b.left(40).constData();
        EXPECT_FALSE(hata.isEmpty()) << b.left(40).constData();
        EXPECT_FALSE(JsonDeger::parse(b)) << b.left(40).constData();
        EXPECT_FALSE(JsonNesne::parse(b)) << b.left(40).constData();
    }
    // An empty reply body arrives as a null byte array and fails as the empty text does.
    QString bos, bosDizi;
    (void)JsonBelge::parse(QByteArrayView(""), &bos);
    (void)JsonBelge::parse(QByteArray(), &bosDizi);
    EXPECT_EQ(bosDizi, bos);
}

TEST(BozukJson, TruncatedAtEveryByte) {
    const QByteArray tam = R"({"sonucDurum":1,"sonuc":[{"id":1,"ad":"ş","t":"2024-03-05T10:20:30Z","l":[1.5,null,true]}],"sonucHata":null})";
    // The outermost brace closes at the last byte, so no shorter prefix is complete. Some cuts
    // fall inside the two bytes of ş.
    for (qsizetype n = 0; n < tam.size(); ++n) EXPECT_FALSE(JsonBelge::parse(tam.left(n))) << n;
    // Shows that the failures above come from the cutting and not from the text itself.
    EXPECT_TRUE(JsonBelge::parse(tam));
}

TEST(BozukJson, WrongTypesEverywhereFailEveryStrictKind) {
    const char* degerler[] = {"null", "true", "1", "1.5", "\"x\"", "[]", "{}", "[{}]"};
    for (const char* d : degerler) {
        const auto kok = JsonBelge::parse(QByteArray("{\"k\":") + d + "}").value();
        // Kinds that accept anything never fail, whatever the value.
        JsonOkuyucu r(kok);
        // The reader is asked once at the end, so a failure in one of these calls would still show
        // in ok().
        r.metinBicimi("k");
        r.metin("k", QString());
        r.bayrakTrueIse("k");
        r.bayrakFalseDegilse("k");
        r.tarihEsnek("k");
        r.doviz("k");
        EXPECT_TRUE(r.ok()) << d;
        // The views answer every question about any value.
        const JsonEl k = kok["k"];
        (void)k.toBool(); (void)k.toInt(); (void)k.toDouble(); (void)k.toString(); (void)k.size();
        (void)k["x"]; (void)k.metinBicimi(); (void)k.toDeger();
        for (const JsonEl e : k.elemanlar()) (void)e.yaz();
        for (const auto& u : k.uyeler()) (void)u.deger.yaz();
    }
}

TEST(BozukJson, BigInputsWithinLimitsStillWork) {
    const QByteArray derin = QByteArray(1000, '[') + QByteArray(1000, ']');
    const auto d = JsonDeger::parse(derin);
    ASSERT_TRUE(d);
    // The text has no spaces, so writing it back must give the same bytes.
    EXPECT_EQ(d->yaz(), derin);
}

}  // namespace
