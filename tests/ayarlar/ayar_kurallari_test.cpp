// The settings page's rules: how server and local values meet, what is sent, the swatches and
// the fill from the e-invoice settings; and the error log's texts, search and counts.
#include "pages/ayarlar/ayarlar.kurallari.h"
#include "pages/ayarlar/hata.kayitlari.kurallari.h"

#include <gtest/gtest.h>

namespace {

using namespace AyarKurallari;

// The local side of the merge, passed to birlestir as a lookup function. Only three keys are
// known; any other gives a null QString, which stands for "no local copy".
QString yerelDeger(const QString& anahtar)
{
    static const QHash<QString, QString> yerel{{QStringLiteral("firmaUnvan"), QStringLiteral("Yerel Ünvan")},
                                               {QStringLiteral("firmaIl"), QStringLiteral("Yerel İl")},
                                               {QStringLiteral("vurguRengi"), QStringLiteral("#c62828")}};
    return yerel.value(anahtar);
}

TEST(AyarKurallari, SunucuDegeriAnahtarBasinaKazanir)
{
    AyarServis::Ayarlar sunucu;
    sunucu.insert(QStringLiteral("firmaUnvan"), QString());  // an empty server text still wins
    sunucu.insert(QStringLiteral("vurguRengi"), QStringLiteral("#1a237e"));
    sunucu.insert(QStringLiteral("yabanci"), QStringLiteral("x"));
    // The choice is made key by key on whether the server sent the key, not on whether its text is
    // filled: the null firmaUnvan beats "Yerel Ünvan", while firmaIl was not sent and falls back.
    const QHash<QString, QString> d = birlestir(sunucu, yerelDeger);
    EXPECT_EQ(d.value(QStringLiteral("firmaUnvan")), QString());
    EXPECT_EQ(d.value(QStringLiteral("firmaIl")), QStringLiteral("Yerel İl"));  // missing key: the local copy
    EXPECT_EQ(d.value(QStringLiteral("eFaturaKullanimi")), QStringLiteral("1"));  // missing on both sides: on
    // The result has a fixed set of keys: "yabanci" is dropped although the server sent it, and
    // keys known to neither side are still present. These are as many as gonderilecek sends.
    EXPECT_EQ(d.size(), 17);

    // A stored "#1a237e" marks the "#1A237E" swatch and is sent back unchanged.
    EXPECT_TRUE(vurguSecili(QStringLiteral("#1A237E"), d.value(QStringLiteral("vurguRengi"))));
    EXPECT_FALSE(vurguSecili(QStringLiteral("#0D47A1"), d.value(QStringLiteral("vurguRengi"))));

    // No accent anywhere: the default; "0" turns e-invoicing off, anything else keeps it on.
    AyarServis::Ayarlar bos{{QStringLiteral("vurguRengi"), QString()}, {QStringLiteral("eFaturaKullanimi"), QStringLiteral("0")}};
    // An empty accent is replaced by the default, unlike an empty firmaUnvan, which stays empty.
    const QHash<QString, QString> v = birlestir(bos, [](const QString&) { return QString(); });
    EXPECT_EQ(v.value(QStringLiteral("vurguRengi")), QStringLiteral("#007aff"));
    EXPECT_EQ(v.value(QStringLiteral("eFaturaKullanimi")), QStringLiteral("0"));
    EXPECT_EQ(birlestir({{QStringLiteral("eFaturaKullanimi"), QStringLiteral("hayir")}}, yerelDeger).value("eFaturaKullanimi"),
              QStringLiteral("1"));
}

TEST(AyarKurallari, GonderimSirasiVeKirpma)
{
    // With nothing on either side this still yields the full set of keys, so the test only
    // overwrites the ones it is about.
    QHash<QString, QString> d = birlestir({}, [](const QString&) { return QString(); });
    d.insert(QStringLiteral("firmaUnvan"), QStringLiteral("  ABC Ltd.  "));
    d.insert(QStringLiteral("firmaWeb"), QStringLiteral("  www.abc.example "));
    d.insert(QStringLiteral("firmaIlce"), QStringLiteral(" Kadıköy\n"));
    // The input is a QHash, which has no order of its own, so the sequence has to come from
    // gonderilecek. The indexes used below are positions in that sequence.
    const AyarServis::Sirali s = gonderilecek(d);
    QStringList sira;
    for (const auto& [k, v] : s) sira << k;
    EXPECT_EQ(sira, (QStringList{"firmaUnvan", "firmaVergiDairesi", "firmaVkn", "firmaIl", "firmaIlce", "eFaturaKullanimi",
                                 "firmaWeb", "firmaEmail", "firmaTelefon", "firmaAdres", "odemeBilgisi", "varsayilanSartlar",
                                 "fisNoOnEk", "altYazi", "firmaLogo", "altGorsel", "vurguRengi"}));
    // Trimming depends on the key: the title and the district (index 4, with its newline) lose
    // their outer white space, while the web address (index 6) is sent just as typed.
    EXPECT_EQ(s[0].second, QStringLiteral("ABC Ltd."));
    EXPECT_EQ(s[4].second, QStringLiteral("Kadıköy"));
    EXPECT_EQ(s[6].second, QStringLiteral("  www.abc.example "));
    // Nobody set this key; the "1" is the default that birlestir filled in.
    EXPECT_EQ(s[5].second, QStringLiteral("1"));
}

TEST(AyarKurallari, RenkOrnekleri)
{
    ASSERT_EQ(vurguRenkleri().size(), 9);
    // The first swatch is the same colour that birlestir falls back to when no accent is stored.
    EXPECT_EQ(vurguRenkleri().first(), QStringLiteral("#007aff"));
    EXPECT_EQ(_hex(QStringLiteral("#1A237E")), QColor(0x1A, 0x23, 0x7E));
    EXPECT_EQ(_hex(QStringLiteral("#1A#237E")), QColor(0x1A, 0x23, 0x7E));  // every "#" goes
    // Anything that is not six hex digits once the "#" is gone gives the default accent: empty,
    // three digits, eight digits, and six characters that are not hex.
    for (const char* kotu : {"", "#abc", "#1A237E00", "#zzzzzz"}) EXPECT_EQ(_hex(QString::fromLatin1(kotu)), QColor(0x00, 0x7A, 0xFF)) << kotu;
    EXPECT_EQ(_hex(QStringLiteral("#212121")).alpha(), 255);
}

// Covers each way a field can count as blank: only spaces (firmaUnvan), a null text (firmaIl) and
// no key at all (firmaEmail). A typed value must survive.
TEST(AyarKurallari, EFaturadanYalnizBosAlanlarDolar)
{
    EntEFaturaAyar e;
    e.gonderenUnvan = QStringLiteral("  E-Ünvan ");
    e.vergiDairesi = QStringLiteral("Moda");
    e.gonderenVkn = QStringLiteral("   ");  // blank: fills nothing
    e.il = QStringLiteral("İstanbul");
    e.email = QStringLiteral("e@x.example");

    QHash<QString, QString> alanlar{{QStringLiteral("firmaUnvan"), QStringLiteral("  ")},
                                    {QStringLiteral("firmaVergiDairesi"), QStringLiteral("Kadıköy")},
                                    {QStringLiteral("firmaIl"), QString()}};
    // Fills the hash in place and returns how many fields changed. The 3 are firmaUnvan, firmaIl
    // and firmaEmail; the tax office was already typed and the blank VKN has nothing to give.
    EXPECT_EQ(_eFaturadanDoldur(alanlar, e), 3);
    EXPECT_EQ(alanlar.value(QStringLiteral("firmaUnvan")), QStringLiteral("E-Ünvan"));
    EXPECT_EQ(alanlar.value(QStringLiteral("firmaVergiDairesi")), QStringLiteral("Kadıköy"));
    EXPECT_EQ(alanlar.value(QStringLiteral("firmaIl")), QStringLiteral("İstanbul"));
    EXPECT_EQ(alanlar.value(QStringLiteral("firmaEmail")), QStringLiteral("e@x.example"));
    EXPECT_EQ(doldurmaMesaji(3), QStringLiteral("3 alan dolduruldu; kaydetmeyi unutmayın."));

    // Everything already typed: nothing changes.
    EXPECT_EQ(_eFaturadanDoldur(alanlar, e), 0);
    EXPECT_EQ(doldurmaMesaji(0), QStringLiteral("Doldurulacak boş alan ya da e-Fatura bilgisi yok."));
}

using namespace HataKayitlariKurallari;

// Only the code, user, id and date vary. The firm, operation, context and summary are the same in
// every record, so a search for one of those texts must match all of them.
EntHataKaydi kayit(const char* kod, std::optional<QString> kullanici, std::optional<qint64> id, std::optional<Tarih> tarih)
{
    EntHataKaydi k;
    k.kod = QString::fromLatin1(kod);
    k.firma = QStringLiteral("ORNEK");
    k.islem = QStringLiteral("POST /api/Cari/CariListesi");
    k.baglam = QStringLiteral("CariServis.listele");
    k.ozet = QStringLiteral("Zaman aşımı");
    k.kullaniciAdi = std::move(kullanici);
    k.kullaniciId = id;
    k.tarih = std::move(tarih);
    return k;
}

TEST(HataKayitlari, IslemSatiri)
{
    // Pairs of raw operation and readable form. The method in front, an "api" segment in either
    // case, empty segments and whatever follows a space after the path are dropped, and the rest
    // is joined with " › ". "GET /API//Stok/" thus leaves only "Stok".
    const std::pair<const char*, const char*> durumlar[] = {
        {"POST /api/Cari/CariListesi", "Cari › CariListesi"},
        {"Cari/CariListesi", "Cari › CariListesi"},
        {"GET /API//Stok/", "Stok"},
        {"POST /api/", "POST /api/"},  // nothing but "api" and slashes: unchanged
        {"", ""},
        {"POST /api/Kasa/Tahsilat extra", "Kasa › Tahsilat"},
    };
    for (const auto& [ham, okunur] : durumlar) EXPECT_EQ(_islem(QString::fromUtf8(ham)), QString::fromUtf8(okunur)) << ham;
}

TEST(HataKayitlari, AramaOzetVeMetinler)
{
    // A fixed day handed to ozet, so the count for today does not depend on when the test runs.
    const QDate bugun(2024, 3, 15);
    const Tarih sabah(QDateTime(bugun, QTime(9, 5, 7)));
    // The four records cover a full one, one without user, id and date, one from the day before
    // with an id but no name, and a second one of "depo" to test distinct users.
    const QList<EntHataKaydi> kayitlar{
        kayit("H-AB12CD", QStringLiteral("depo"), 2, sabah),
        kayit("H-XY0001", std::nullopt, std::nullopt, std::nullopt),
        kayit("H-XY0002", std::nullopt, 9, Tarih(QDateTime(bugun.addDays(-1), QTime(23, 0)))),
        kayit("H-XY0003", QStringLiteral("depo"), 2, sabah),
    };
    EXPECT_EQ(_filtreli(kayitlar, QStringLiteral(" h-ab12 ")).size(), 1);  // case aside, both sides
    // Finds records 0 and 3 by user name; the two without a name do not match.
    EXPECT_EQ(_filtreli(kayitlar, QStringLiteral("DEPO")).size(), 2);
    EXPECT_EQ(_filtreli(kayitlar, QStringLiteral("cari/carilistesi")).size(), 4);
    EXPECT_EQ(_filtreli(kayitlar, QStringLiteral("ornek")).size(), 4);
    // A search of only spaces filters nothing out.
    EXPECT_EQ(_filtreli(kayitlar, QStringLiteral("   ")).size(), 4);

    const Ozet o = ozet(kayitlar, bugun);
    EXPECT_EQ(o.toplam, 4);
    // Records 0 and 3 count. Record 1 has no date, and record 2 falls at 23:00 on the 14th.
    EXPECT_EQ(o.bugun, 2);
    EXPECT_EQ(o.kullanici, 2);  // "depo" and "?" for both records without a name

    EXPECT_EQ(altSatir(kayitlar[0], false), QStringLiteral("15.03.2024 09:05:07  ·  depo"));
    // The flag adds the firm. A missing date drops its part together with the separator, and with
    // neither name nor id the line says that nobody was signed in.
    EXPECT_EQ(altSatir(kayitlar[1], true), QStringLiteral("Giriş yapılmamış  ·  Firma: ORNEK"));
    // Without a name the id stands in for it.
    EXPECT_EQ(kartKullanici(kayitlar[2]), QStringLiteral("Kullanıcı #9"));
    EXPECT_EQ(islemSatiri(kayitlar[0]), QStringLiteral("POST /api/Cari/CariListesi  [CariServis.listele]"));

    EntHataKaydi ayrintili = kayitlar[0];
    ayrintili.ayrinti = QStringLiteral("at X()\nat Y()");
    // The detail follows after a blank line and keeps its own line breaks.
    EXPECT_EQ(_kopyaMetni(ayrintili), QStringLiteral("Kod: H-AB12CD\nTarih: 15.03.2024 09:05:07\nFirma: ORNEK\nKullanıcı: depo\n"
                                                     "İşlem: POST /api/Cari/CariListesi [CariServis.listele]\nHata: Zaman aşımı\n"
                                                     "\nat X()\nat Y()"));
    // Unlike the list line, the copied text keeps every label and writes "-" for a missing date or
    // user. With no detail it ends right after the error, with no blank line left over.
    EXPECT_EQ(_kopyaMetni(kayitlar[1]), QStringLiteral("Kod: H-XY0001\nTarih: -\nFirma: ORNEK\nKullanıcı: -\n"
                                                       "İşlem: POST /api/Cari/CariListesi [CariServis.listele]\nHata: Zaman aşımı"));
    // The copied text uses the bare id where the card writes "Kullanıcı #9".
    EXPECT_TRUE(_kopyaMetni(kayitlar[2]).contains(QStringLiteral("\nKullanıcı: 9\n")));
}

}  // namespace
