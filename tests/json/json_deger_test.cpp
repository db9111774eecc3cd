/*
 * Checks two ways of holding JSON: value trees that are built, changed and written back
 * (JsonDeger, JsonNesne), and views into a parsed document (JsonEl, from JsonBelge::parse). Texts
 * go in through parse or ekle and come out through yaz. Comparing the whole written text pins key
 * order, number kinds and escaping in one step.
 */
#include "library/json/json.h"

#include <gtest/gtest.h>

namespace {

// A number's kind follows its spelling and its size: 12 is Int, 12.0 is Double, and
// 18446744073709551615 is UInt because it exceeds the qint64 maximum. Keys stay in source order,
// so "z" comes before "a".
TEST(JsonDeger, ParseKeepsKindsAndOrder) {
    const auto d = JsonDeger::parse(R"({"z":12,"a":12.0,"m":18446744073709551615,"n":-9223372036854775808,)"
                                    R"("b":true,"s":"ş\u00e7\ud83d\ude00","x":null,"l":[1,"2",[]],"o":{}})");
    ASSERT_TRUE(d);
    ASSERT_TRUE(d->isObject());
    EXPECT_EQ(d->toObject().keys(), (QStringList{"z", "a", "m", "n", "b", "s", "x", "l", "o"}));
    EXPECT_EQ(d->value("z").tur(), JsonDeger::Tur::Int);
    EXPECT_EQ(d->value("a").tur(), JsonDeger::Tur::Double);
    EXPECT_EQ(d->value("m").tur(), JsonDeger::Tur::UInt);
    EXPECT_EQ(d->value("n").toInt(), std::numeric_limits<qint64>::min());
    EXPECT_EQ(d->value("s").toString(), QString::fromUtf8("şç😀"));
    EXPECT_TRUE(d->value("x").isNull());
    // An absent key reads as null, just like "x", so isNull alone can't tell the two apart.
    EXPECT_TRUE(d->value("yok").isNull());
    EXPECT_EQ(d->value("l").toArray().size(), 3u);
    // Compact writing keeps every kind as it was read.
    EXPECT_EQ(d->yaz(), QByteArray(R"({"z":12,"a":12.0,"m":18446744073709551615,"n":-9223372036854775808,)"
                                   R"("b":true,"s":"şç😀","x":null,"l":[1,"2",[]],"o":{}})"));
}

TEST(JsonDeger, WriterEscapesStrings) {
    // The "z" after 0xD800 keeps that surrogate unpaired; a low surrogate there would form a valid
    // character.
    const QString s = QStringLiteral("a\"b\\c\n\t\r\b\f") + QChar(0x01) + QChar(0x1f) + QStringLiteral("/ü€") +
                      QChar(0xD800) + QStringLiteral("z");
    EXPECT_EQ(JsonDeger(s).yaz(), QByteArray("\"a\\\"b\\\\c\\n\\t\\r\\b\\f\\u0001\\u001f/ü€\\ud800z\""));
    // The escapes read back to the same text, lone surrogate included.
    EXPECT_EQ(JsonDeger::parse(JsonDeger(s).yaz().replace("\\ud800", "")).value().toString(),
              QString(s).remove(QChar(0xD800)));
}

// Replacing "b" keeps it first even though its value changes from an integer to 2.5. Removing "a"
// closes the gap without reordering the rest.
TEST(JsonNesne, InsertReplacesInPlaceAndRemoveKeepsOrder) {
    JsonNesne n;
    n.ekle("b", 1).ekle("a", "x").ekle("c", nullptr);
    n.insert("b", 2.5);
    n["d"] = JsonDizi{1, true};
    EXPECT_EQ(n.yaz(), R"({"b":2.5,"a":"x","c":null,"d":[1,true]})");
    EXPECT_TRUE(n.remove("a"));
    EXPECT_FALSE(n.remove("a"));
    EXPECT_FALSE(n.contains("a"));
    EXPECT_EQ(n.size(), 3);
    EXPECT_EQ(n.yaz(), R"({"b":2.5,"c":null,"d":[1,true]})");
    ASSERT_NE(n.find(u"d"), nullptr);
    // find and dizi lead to the stored array itself, so the push_back shows up in n.
    n.find("d")->dizi()->push_back(JsonNesne());
    EXPECT_EQ(n.value("d").yaz(), "[1,true,{}]");
}

TEST(JsonNesne, WriterHelpersForRecords) {
    JsonNesne n;
    // An empty optional still writes its key, with null as the value.
    const std::optional<qint64> bos;
    const std::optional<double> tutar = 1500;
    const std::optional<Tarih> tarih = Tarih::parse(QStringLiteral("2024-03-05T07:20:30.000250Z"));
    const std::optional<QString> ad = QStringLiteral("Kasa");
    n.ekle("id", bos).ekle("tutar", tutar).ekle("tarih", tarih).ekle("ad", ad).ekle("aktif", true)
        .ekle("sayilar", diziYaz(QList<int>{1, 2}));
    EXPECT_EQ(n.yaz(), R"({"id":null,"tutar":1500.0,"tarih":"2024-03-05T07:20:30.000250Z","ad":"Kasa","aktif":true,"sayilar":[1,2]})");
}

TEST(JsonNesne, ParseAcceptsObjectsOnlyAndDuplicatesTakeTheLastValue) {
    QString hata;
    EXPECT_FALSE(JsonNesne::parse("[1]", &hata));
    EXPECT_FALSE(hata.isEmpty());
    EXPECT_FALSE(JsonNesne::parse("12"));
    const auto kucuk = JsonNesne::parse(R"({"a":1,"b":2,"a":3})");
    ASSERT_TRUE(kucuk);
    EXPECT_EQ(kucuk->yaz(), R"({"a":3,"b":2})");
    // Large objects take another path; same rule.
    QByteArray buyuk = "{";
    for (int i = 0; i < 50; ++i) buyuk += "\"k" + QByteArray::number(i) + "\":" + QByteArray::number(i) + ",";
    // k0 to k49 are in place already, so this repeat must leave the size at 50 and put the text at
    // index 7, over the number 7.
    buyuk += "\"k7\":\"son\"}";
    const auto b = JsonNesne::parse(buyuk);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->size(), 50);
    EXPECT_EQ(b->keys().at(7), "k7");
    EXPECT_EQ(b->value("k7").toString(), "son");
}

TEST(JsonEl, ViewsKeepTheDocumentAliveAndIterate) {
    std::optional<JsonEl> kalem;
    {
        const auto kok = JsonBelge::parse(R"({"liste":[{"a":1},{"a":2.5},3],"n":{"x":"y","z":[]}})");
        ASSERT_TRUE(kok);
        // kok ends with this block, so the view must hold on to what it needs from the document.
        kalem = (*kok)["liste"];
    }
    ASSERT_TRUE(kalem->isArray());
    EXPECT_EQ(kalem->size(), 3);
    QStringList goruldu;
    for (const JsonEl e : kalem->elemanlar()) goruldu << e.yaz();
    EXPECT_EQ(goruldu, (QStringList{R"({"a":1})", R"({"a":2.5})", "3"}));

    const auto kok = JsonBelge::parse(R"({"n":{"x":"y","z":[]}})").value();
    QStringList anahtarlar;
    for (const auto& u : kok["n"].uyeler()) anahtarlar << QString::fromUtf8(u.anahtar.data(), qsizetype(u.anahtar.size()));
    EXPECT_EQ(anahtarlar, (QStringList{"x", "z"}));
    EXPECT_EQ(kok["n"]["x"].toString(), "y");
    // Looking up inside a missing member is allowed and finds nothing, so lookups can be chained
    // without a check at every step.
    EXPECT_FALSE(kok["yok"].bul("x"));
    EXPECT_TRUE(kok["yok"].isNull());
    EXPECT_TRUE(kok["n"]["x"].elemanlar().isEmpty());  // ranges over non-containers are empty
    EXPECT_EQ(kok["n"].toDeger().yaz(), R"({"x":"y","z":[]})");
    EXPECT_EQ(JsonEl().yaz(), "null");
}

}  // namespace
