/*
 * Checks how JsonOkuyucu turns the members of a JSON object into typed fields, and how whole
 * records, lists and maps are built on it. A reader is made over one element, asked for keys one
 * by one, and checked with ok() at the end, because the first bad value stops it for good. A table
 * of small documents covers the read kinds first. Two sample records then use the same pattern
 * with nesting, and the last tests cover listeOku, haritaOku and okMu, which take an element
 * directly.
 */
#include "library/json/json.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// Each kind's outcome as a text: "fail", "empty", or the value read.
using Tur = std::function<QString(JsonOkuyucu&)>;

// Gives results of different types one comparable text. Strings are put in quotes, so an empty
// string shows as "" and can't be mistaken for the word empty. The bool branch has to come before
// the last one, which would print 1 or 0.
template<class T>
QString goster(const std::optional<T>& v) {
    if (!v) return QStringLiteral("empty");
    if constexpr (std::is_same_v<T, QString>) return u'"' + *v + u'"';
    else if constexpr (std::is_same_v<T, Tarih>) return v->yaz();
    else if constexpr (std::is_same_v<T, bool>) return *v ? QStringLiteral("true") : QStringLiteral("false");
    else if constexpr (std::is_same_v<T, double>) return sayiMetni(*v);
    else return QString::number(*v);
}
// Takes the readers that return a plain value, such as those with a default. An optional argument
// still picks the overload above, which is the more specialized one.
template<class T>
QString goster(const T& v) { return goster(std::optional<T>(v)); }

// Maps the labels used in the rows to a read of key "k". The map is built on the first call and
// then shared. A row with an unknown label makes at() throw.
const std::map<std::string, Tur>& turler() {
    static const std::map<std::string, Tur> t = {
        {"int", [](JsonOkuyucu& r) { return goster(r.tamsayi("k")); }},
        {"int d7", [](JsonOkuyucu& r) { return goster(r.tamsayi("k", 7)); }},
        {"trunc", [](JsonOkuyucu& r) { return goster(r.tamsayiKirp("k")); }},
        {"trunc d0", [](JsonOkuyucu& r) { return goster(r.tamsayiKirp("k", 0)); }},
        {"number", [](JsonOkuyucu& r) { return goster(r.sayi("k")); }},
        {"number0", [](JsonOkuyucu& r) { return goster(r.sayi0("k")); }},
        {"text", [](JsonOkuyucu& r) { return goster(r.metin("k")); }},
        {"textform", [](JsonOkuyucu& r) { return goster(r.metinBicimi("k")); }},
        {"text ds", [](JsonOkuyucu& r) { return goster(r.metin("k", QStringLiteral("s"))); }},
        {"flag", [](JsonOkuyucu& r) { return goster(r.bayrak("k")); }},
        {"trueonly", [](JsonOkuyucu& r) { return goster(r.bayrakTrueIse("k")); }},
        {"unlessfalse", [](JsonOkuyucu& r) { return goster(r.bayrakFalseDegilse("k")); }},
        {"lenient", [](JsonOkuyucu& r) { return goster(r.tarihEsnek("k")); }},
        {"strict", [](JsonOkuyucu& r) { return goster(r.tarihKati("k")); }},
        {"currency", [](JsonOkuyucu& r) { return goster<qint64>(r.doviz("k")); }},
    };
    return t;
}

// One row: which read to do, on what value, and the text expected from goster, or "fail" when the
// reader must end up failed.
struct Ornek {
    const char* tur;
    const char* deger;  // JSON text of "k"; nullptr: key absent
    const char* beklenen;
};

// "int" goes by the literal, so 12.0 and 1e2 fail although they are whole, and so does a number
// above the qint64 maximum. "trunc" cuts toward zero (-5.9 gives -5) but fails on 1e300, which
// doesn't fit. "text" refuses a number, yet "text ds", which has a default, takes 12 as "12".
// "lenient" turns bad dates into empty where "strict" fails. "currency" gives 2 for 2 or 2.0, and
// 1 for the other rows, without failing.
TEST(JsonOkuyucu, ReadKinds) {
    const Ornek ornekler[] = {
        {"int", "12", "12"}, {"int", "-3", "-3"}, {"int", "12.0", "fail"}, {"int", "1e2", "fail"},
        {"int", "\"12\"", "fail"}, {"int", "true", "fail"}, {"int", "null", "empty"}, {"int", nullptr, "empty"},
        {"int", "18446744073709551615", "fail"}, {"int", "9223372036854775807", "9223372036854775807"},
        {"int d7", nullptr, "7"}, {"int d7", "null", "7"}, {"int d7", "5", "5"}, {"int d7", "5.5", "fail"},
        {"trunc", "12.7", "12"}, {"trunc", "-5.9", "-5"}, {"trunc", "5.9", "5"}, {"trunc", "3", "3"},
        {"trunc", "1e300", "fail"}, {"trunc", "\"5\"", "fail"}, {"trunc", "null", "empty"},
        {"trunc d0", nullptr, "0"}, {"trunc d0", "8.9", "8"},
        {"number", "1500", "1500.0"}, {"number", "0.1", "0.1"}, {"number", "18446744073709551615", "18446744073709552000.0"},
        {"number", "\"1\"", "fail"}, {"number", "null", "empty"},
        {"number0", nullptr, "0.0"}, {"number0", "null", "0.0"}, {"number0", "2.5", "2.5"}, {"number0", "false", "fail"},
        {"text", "\"a\"", "\"a\""}, {"text", "5", "fail"}, {"text", "null", "empty"}, {"text", "\"\"", "\"\""},
        {"textform", "5", "\"5\""}, {"textform", "5.0", "\"5.0\""}, {"textform", "1e-7", "\"1e-7\""},
        {"textform", "true", "\"true\""}, {"textform", "\"x\"", "\"x\""}, {"textform", "[1, {\"a\" : 2}]", "\"[1,{\"a\":2}]\""},
        {"textform", "null", "empty"}, {"textform", nullptr, "empty"},
        {"text ds", nullptr, "\"s\""}, {"text ds", "null", "\"s\""}, {"text ds", "12", "\"12\""}, {"text ds", "\"\"", "\"\""},
        {"flag", "true", "true"}, {"flag", "false", "false"}, {"flag", "1", "fail"}, {"flag", "\"true\"", "fail"},
        {"flag", "null", "empty"},
        {"trueonly", "true", "true"}, {"trueonly", "\"true\"", "false"}, {"trueonly", "1", "false"}, {"trueonly", nullptr, "false"},
        {"unlessfalse", "false", "false"}, {"unlessfalse", "0", "true"}, {"unlessfalse", "null", "true"}, {"unlessfalse", nullptr, "true"},
        {"lenient", "\"05.03.2024\"", "empty"}, {"lenient", "\"2024-03-05T10:20:30\"", "2024-03-05T10:20:30.000"},
        {"lenient", "\"2024-03-05T07:20:30Z\"", "2024-03-05T07:20:30.000Z"},
        {"lenient", "\"2024-03-05T07:20:30.123456Z\"", "2024-03-05T07:20:30.123456Z"},
        {"lenient", "20240305", "2024-03-05T00:00:00.000"}, {"lenient", "true", "empty"}, {"lenient", "{}", "empty"},
        {"strict", "\"05.03.2024\"", "fail"}, {"strict", "20240305", "fail"}, {"strict", "null", "empty"},
        {"strict", "\"2024-03-05T10:20:30\"", "2024-03-05T10:20:30.000"},
        {"currency", "2", "2"}, {"currency", "2.0", "2"}, {"currency", "\"2\"", "1"}, {"currency", "3", "1"},
        {"currency", nullptr, "1"}, {"currency", "null", "1"}, {"currency", "2.5", "1"},
    };
    // Each row gets its own document and reader, since a failed reader would spoil the rows after
    // it.
    for (const Ornek& o : ornekler) {
        const QByteArray json = o.deger ? QByteArray("{\"once\":0,\"k\":") + o.deger + "}" : QByteArray("{\"once\":0}");
        const auto kok = JsonBelge::parse(json);
        ASSERT_TRUE(kok) << json.constData();
        JsonOkuyucu r(*kok);
        // A successful read of another key comes first, so "k" is not looked up by an untouched
        // reader.
        r.tamsayi("once");
        const QString sonuc = turler().at(o.tur)(r);
        // A failed read can return empty too, so the result alone can't tell a wrong type from
        // null or an absent key. ok() decides.
        EXPECT_EQ(r.ok() ? sonuc : QStringLiteral("fail"), QString::fromUtf8(o.beklenen))
            << o.tur << " " << (o.deger ? o.deger : "(absent)");
    }
}

// "c" holds a valid 5 but reads as empty after the failure on "a". The 1.5 in "b" would be an
// error of its own, yet hata() still names "a".
TEST(JsonOkuyucu, FailureIsStickyAndNamesTheFirstKey) {
    const auto kok = JsonBelge::parse(R"({"a":"x","b":1.5,"c":5})").value();
    JsonOkuyucu r(kok);
    EXPECT_FALSE(r.tamsayi("a"));
    EXPECT_FALSE(r.tamsayi("c"));  // nothing more is read once failed
    r.tamsayi("b");
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.hata(), QString::fromUtf8("\"a\": tamsayı değil"));

    // A reader over anything but an object has failed before its first read.
    JsonOkuyucu dizi(JsonBelge::parse("[1]").value());
    EXPECT_FALSE(dizi.ok());
    // The braces matter: with parentheses this line would declare a function.
    JsonOkuyucu bos{JsonEl()};
    EXPECT_FALSE(bos.ok());
}

// Keys are asked for forwards, backwards and twice over. The absent "e" in between gives empty,
// leaves the reader ok and must not disturb the reads that follow.
TEST(JsonOkuyucu, FindsKeysInAnyOrder) {
    const auto kok = JsonBelge::parse(R"({"a":1,"b":2,"c":3,"d":4})").value();
    JsonOkuyucu r(kok);
    EXPECT_EQ(r.tamsayi("c"), 3);
    EXPECT_EQ(r.tamsayi("d"), 4);
    EXPECT_EQ(r.tamsayi("a"), 1);
    EXPECT_FALSE(r.tamsayi("e"));
    EXPECT_EQ(r.tamsayi("b"), 2);
    EXPECT_EQ(r.tamsayi("b"), 2);
    EXPECT_EQ(r.tamsayi("d"), 4);
    EXPECT_TRUE(r.ok());
}

// A record as the service layer writes them: plain value, straight-line reader and writer.
struct EntOrnekSatir {
    // Optional fields keep a missing or null value apart from zero, and it goes back out as null.
    std::optional<qint64> id;
    std::optional<double> miktar;
    static std::optional<EntOrnekSatir> fromJson(const JsonEl& el) {
        JsonOkuyucu r(el);
        EntOrnekSatir s;
        s.id = r.tamsayi("id");
        s.miktar = r.sayi("miktar");
        // One check after the last read is enough, because a failure anywhere before it sticks.
        if (!r.ok()) return std::nullopt;
        return s;
    }
    JsonNesne toJson() const { return JsonNesne().ekle("id", id).ekle("miktar", miktar); }
};

struct EntOrnek {
    // This default counts only for records made in code. fromJson overwrites it, so a null id
    // becomes empty, not 0.
    std::optional<qint64> id = 0;
    std::optional<QString> ad;
    std::optional<Tarih> tarih;
    bool aktif = true;
    qint64 adet = 0;
    int dovizTuru = 1;
    QList<EntOrnekSatir> satirlar;

    static std::optional<EntOrnek> fromJson(const JsonEl& el) {
        JsonOkuyucu r(el);
        EntOrnek e;
        e.id = r.tamsayi("id");
        // metin has no default here, so a number such as 5 fails the record instead of becoming
        // text.
        e.ad = r.metin("ad");
        r.tamsayi("tur");  // checked only
        e.tarih = r.tarihEsnek("tarih");
        // Only a JSON false turns this off; null or a missing key leaves it true.
        e.aktif = r.bayrakFalseDegilse("aktif");
        e.adet = r.tamsayiKirp("adet", 0);
        e.dovizTuru = r.doviz("dovizTuru");
        // Runs the row type's own fromJson on the elements. A single refused row fails this reader
        // and with it the whole record, while null gives an empty list.
        e.satirlar = r.liste<EntOrnekSatir>("satirlar");
        if (!r.ok()) return std::nullopt;
        return e;
    }
    // Keys come out in the order of the ekle calls. "tur" and "adet" are read but not written, and
    // a dovizTuru other than 2 is written as 1.
    JsonNesne toJson() const {
        return JsonNesne()
            .ekle("id", id)
            .ekle("ad", ad)
            .ekle("tarih", tarih)
            .ekle("aktif", aktif)
            .ekle("dovizTuru", dovizTuru == 2 ? 2 : 1)
            .ekle("satirlar", diziYaz(satirlar));
    }
};

// The text written back differs from the one read: "tur" and "adet" are gone, the null "aktif" has
// become true, and 1500 is now 1500.0.
TEST(OrnekKayit, ReadsAndWritesBack) {
    const QByteArray json = R"({"id":4,"ad":"Merkez","tur":1,"tarih":"2024-03-05T07:20:30.000250Z","aktif":null,)"
                            R"("adet":3.9,"dovizTuru":2,"satirlar":[{"id":1,"miktar":1500},{"id":2,"miktar":null}]})";
    const auto e = EntOrnek::fromJson(JsonBelge::parse(json).value());
    ASSERT_TRUE(e);
    EXPECT_EQ(e->adet, 3);
    EXPECT_EQ(e->satirlar.size(), 2);
    EXPECT_EQ(e->toJson().yaz(), R"({"id":4,"ad":"Merkez","tarih":"2024-03-05T07:20:30.000250Z","aktif":true,)"
                                 R"("dovizTuru":2,"satirlar":[{"id":1,"miktar":1500.0},{"id":2,"miktar":null}]})");

    // A new record written from its defaults.
    EXPECT_EQ(EntOrnek().toJson().yaz(), R"({"id":0,"ad":null,"tarih":null,"aktif":true,"dovizTuru":1,"satirlar":[]})");
}

TEST(OrnekKayit, AnyBadFieldFailsTheWholeRecord) {
    const char* kotu[] = {
        R"({"id":12.0})",                         // int given a fraction literal
        R"({"tur":"1"})",                         // checked-only key of the wrong type
        R"({"ad":5})",
        R"({"satirlar":{}})",                     // list that is not an array
        R"({"satirlar":[{"id":1},2]})",           // element that is not an object
        R"({"satirlar":[{"id":1},{"id":"x"}]})",  // element its reader refuses
        R"([])",
    };
    // value() would throw on text that doesn't parse, so a refusal here comes from fromJson, not
    // from broken JSON.
    for (const char* j : kotu) EXPECT_FALSE(EntOrnek::fromJson(JsonBelge::parse(j).value())) << j;
    // The lenient date gives up quietly and the rest is read.
    const auto e = EntOrnek::fromJson(JsonBelge::parse(R"({"id":1,"tarih":"05.03.2024","satirlar":null})").value());
    ASSERT_TRUE(e);
    EXPECT_FALSE(e->tarih);
    EXPECT_TRUE(e->satirlar.isEmpty());
}

TEST(ListeOku, PayloadListsAndMaps) {
    const auto kok = JsonBelge::parse(R"({"sonuc":[{"id":1},{"id":2}],"bos":[],"karisik":[{"id":1},null]})").value();
    const auto liste = listeOku<EntOrnekSatir>(kok["sonuc"]);
    ASSERT_TRUE(liste);
    ASSERT_EQ(liste->size(), 2);
    EXPECT_EQ(liste->at(1).id, 2);
    EXPECT_TRUE(listeOku<EntOrnekSatir>(kok["bos"]).value().isEmpty());
    // A null element refuses the whole list. A missing list is refused as well, unlike in
    // JsonOkuyucu::liste, where null counts as empty.
    EXPECT_FALSE(listeOku<EntOrnekSatir>(kok["karisik"]));
    EXPECT_FALSE(listeOku<EntOrnekSatir>(kok["yok"]));

    // Key 5 gets 10 first and 2.5 from the third row. Key 3 has no "bakiye" and is entered with
    // 0.0 instead of failing the map.
    const auto harita = JsonBelge::parse(R"([{"kasaId":5,"bakiye":10},{"kasaId":3},{"kasaId":5,"bakiye":2.5}])").value();
    const auto h = haritaOku(harita, "kasaId", "bakiye");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->size(), 2);
    EXPECT_EQ(h->begin()->first, 5);
    EXPECT_EQ(h->begin()->second, 2.5);  // later duplicate replaces, first place kept
    EXPECT_EQ(h->bul(3), 0.0);
    EXPECT_FALSE(h->bul(4));
    // The key must be present and an integer literal, so null and 1.0 are refused. A value given
    // as text, a row that is not an object and a payload that is not an array are refused too.
    const char* kotuHarita[] = {
        R"([{"bakiye":1}])", R"([{"kasaId":null,"bakiye":1}])", R"([{"kasaId":1.0}])",
        R"([{"kasaId":1,"bakiye":"1"}])", R"([1])", R"({})",
    };
    for (const char* j : kotuHarita) EXPECT_FALSE(haritaOku(JsonBelge::parse(j).value(), "kasaId", "bakiye")) << j;
}

// The text "true", the number 1, a missing key and payloads that are not objects all count as not
// ok, without an error.
TEST(OkMu, OnlyJsonTrueCounts) {
    const std::pair<const char*, bool> ornekler[] = {
        {R"({"ok":true,"mesaj":"x"})", true}, {R"({"ok":"true"})", false}, {R"({"ok":1})", false},
        {R"({"ok":false})", false}, {R"({"mesaj":"x"})", false}, {R"([true])", false}, {"null", false},
    };
    for (const auto& [j, beklenen] : ornekler) EXPECT_EQ(okMu(JsonBelge::parse(j).value()), beklenen) << j;
}

}  // namespace
