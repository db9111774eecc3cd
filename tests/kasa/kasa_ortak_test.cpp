// What the cash screens compute from their records: amount readers, totals, order and texts of
// registers, movement rows, transfer defaults, checks, preview and warning, collection texts.
#include "library/theme/tema.renk.h"
#include "pages/kasa/kasa.ortak.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <ctime>

using namespace KasaOrtak;

namespace {

// Builds a register record for the cases below. An empty name is stored as no name at all, and a
// balance left out stays unset, so the tests can tell a missing balance from one of 0.
EntKasa kasa(qint64 id, std::optional<qint64> tur, const QString& ad = {}, std::optional<double> bakiye = std::nullopt,
             bool aktif = true)
{
    EntKasa k;
    k.id = id;
    k.tur = tur;
    k.ad = ad.isEmpty() ? std::optional<QString>() : ad;
    k.bakiye = bakiye;
    k.aktif = aktif;
    return k;
}

// Turns an optional amount into text so that "no value" and 0 compare as different. 17 significant
// digits are enough to tell any two doubles apart, so comparing the texts is as strict as
// comparing the numbers, and a failure prints something readable.
QString d(std::optional<double> v) { return v ? QString::number(*v, 'g', 17) : QStringLiteral("yok"); }

}  // namespace

TEST(KasaTutar, OkuyucularKuralinaGore)
{
    // One typed text with the result expected from each of the three readers. They share the
    // number rules and differ in what blank or unreadable input gives.
    struct Durum {
        const char* metin;
        std::optional<double> acilis;  // empty 0, signed
        std::optional<double> virman;  // empty none
        double tahsilat;               // unreadable 0
    };
    const std::optional<double> yok;
    // A comma, when present, is the decimal mark and the dots are dropped: "1.234,56" gives
    // 1234.56, and "1,500.75" becomes 1.50075. Without a comma a single dot is the decimal mark,
    // so "2.000" is 2, not two thousand. Two dots without a comma, or two commas, are unreadable.
    const Durum durumlar[] = {
        {"1.234,56", 1234.56, 1234.56, 1234.56},
        {"1.234,50", 1234.5, 1234.5, 1234.5},
        {"1.5", 1.5, 1.5, 1.5},
        {"2.000", 2, 2, 2},
        {"-1.500,00", -1500, -1500, -1500},
        {"-250", -250, -250, -250},
        {"", 0, yok, 0},
        {"   ", 0, yok, 0},
        {"1.234.567", yok, yok, 0},
        {"1,2,3", yok, yok, 0},
        {"1.500,75", 1500.75, 1500.75, 1500.75},
        {"1500.75", 1500.75, 1500.75, 1500.75},
        {"1,500.75", 1.50075, 1.50075, 1.50075},
        {"abc", yok, yok, 0},
        {" 41,5 ", 41.5, 41.5, 41.5},
        {"-", yok, yok, 0},
    };
    for (const Durum& c : durumlar) {
        const QString m = QString::fromUtf8(c.metin);
        EXPECT_EQ(d(acilisOku(m)), d(c.acilis)) << c.metin;
        EXPECT_EQ(d(virmanTutariOku(m)), d(c.virman)) << c.metin;
        // This reader returns a plain double, so an unreadable text and a typed 0 look the same to
        // its caller.
        EXPECT_EQ(tahsilatTutariOku(m), c.tahsilat) << c.metin;
    }
}

TEST(KasaTanim, SiraOzetVeAltYazi)
{
    // The inactive register is of type 1 and stands second in the input, so it can only end up
    // last if being active outranks the type. Among the active ones cash (1) precedes bank (2),
    // and the missing type and the unknown type 7 follow.
    QList<EntKasa> l{kasa(1, 2, "B", 10), kasa(2, 1, "N pasif", 50, false), kasa(3, std::nullopt, "?", 5),
                     kasa(4, 1, "N", 100), kasa(5, 7, "yedi", 0)};
    tanimSirasi(l);
    QList<qint64> sira;
    for (const EntKasa& k : l) sira << *k.id;
    EXPECT_EQ(sira, (QList<qint64>{4, 1, 3, 5, 2}));

    // The total is 100 + 10 + 5 + 0 = 115: the 50 of the inactive register is counted in the
    // passive text but not in the sum.
    const TanimOzeti o = tanimOzeti(l);
    EXPECT_EQ(o.aktif, "4 aktif kasa");
    EXPECT_EQ(o.pasif, "  ·  1 pasif");
    EXPECT_EQ(o.toplam, "Toplam 115,00 ₺");
    EXPECT_EQ(tanimOzeti({kasa(1, 1, "A", 100), kasa(2, 1, "P", 50, false)}).toplam, "Toplam 100,00 ₺");
    // The passive text carries its own leading separator, so it has to be empty when no register
    // is inactive.
    EXPECT_TRUE(tanimOzeti({kasa(1, 1)}).pasif.isEmpty());

    EntKasa b = kasa(1, 2, "Ziraat");
    b.aciklama = QStringLiteral("  TR12 0001  ");
    b.hareketAdet = 1;
    EXPECT_EQ(tanimAltYazi(b), "Banka  ·  TR12 0001  ·  1 hareket");
    // A description of spaces only counts as none and brings no separator. Type 9 has no label, so
    // the text starts directly with the separator before the movement count.
    b.aciklama = QStringLiteral("   ");
    b.hareketAdet = 0;
    b.tur = 9;
    EXPECT_EQ(tanimAltYazi(b), "  ·  hareket yok");

    EXPECT_EQ(acilisMetni(std::nullopt), "");
    // An opening balance of 0 is shown as an empty field. This loses nothing, because acilisOku
    // reads an empty field back as 0.
    EXPECT_EQ(acilisMetni(0.0), "");
    EXPECT_EQ(acilisMetni(1250.5), "1.250,50");
    EXPECT_EQ(acilisOku(acilisMetni(1250.5)), 1250.5);
}

TEST(KasaDurum, ToplamBosBakiyeSifirSayilir)
{
    // 1500 - 200 + 0 = 1300: a negative balance reduces the total and the register without one
    // adds nothing.
    EXPECT_EQ(tl(toplamBakiye({kasa(1, 1, "A", 1500), kasa(2, 2, "B", -200), kasa(3, 3, "C")})), "1.300,00 ₺");
    EXPECT_EQ(tl(toplamBakiye({})), "0,00 ₺");
    EXPECT_EQ(tl(std::nullopt), "0,00 ₺");
    EXPECT_EQ(turIkonu(2), "account_balance");
    EXPECT_EQ(turIkonu(3), "credit_card");
    EXPECT_EQ(turIkonu(1), "payments");
    EXPECT_EQ(turIkonu(std::nullopt), "payments");
}

TEST(KasaHareket, SatirMetinleriVeRenkleri)
{
    // A fixed day stands in for today, so the row without a date has a predictable text,
    // 04.03.2026.
    const QDate bugun(2026, 3, 4);
    struct Durum {
        std::optional<qint64> tur;
        std::optional<qint64> belgeTur;
        std::optional<double> tutar;
        QString cari;
        std::optional<QString> aciklama;
        bool tarihVar;
        bool yazar;
        QString ikon;
        QColor daire;
        QString baslik;
        QString altYazi;
        QString tutarMetni;
        QColor renk;
        bool geriAl;
    };
    const QString e = eksi;
    const std::optional<QString> yok;
    // Type 1 is incoming; anything else, a missing type included, is shown as outgoing. Document
    // type 5 marks a transfer: it changes the icon, the circle and the subtitle, while sign and
    // amount colour still follow the direction. The title falls back from the account name to the
    // description, and to "-" only if the description is absent; an empty one stays empty. Undo
    // needs both a transfer and a user who may write.
    const Durum durumlar[] = {
        {1, 2, 250, "Acme", QStringLiteral("Tahsilat"), true, true, "south_west", Tema::Palet::giris, "Acme",
         "Merkez • 05.02.2026 • Tahsilat", "+250,00 ₺", Tema::Palet::giris, false},
        {2, 4, 1234.5, "", QStringLiteral("Kira"), true, true, "north_east", Tema::Palet::cikis, "Kira",
         "Merkez • 05.02.2026 • Kira", e + "1.234,50 ₺", Tema::Palet::cikis, false},
        {std::nullopt, 1, std::nullopt, "", yok, true, false, "north_east", Tema::Palet::cikis, "-", "Merkez • 05.02.2026", e + "0,00 ₺",
         Tema::Palet::cikis, false},
        {2, 1, 10, "", QStringLiteral(""), false, false, "north_east", Tema::Palet::cikis, "", "Merkez • 04.03.2026", e + "10,00 ₺", Tema::Palet::cikis,
         false},
        {1, 5, 300, "", QStringLiteral("ATM"), true, true, "swap_horiz", Tema::Palet::transfer, "ATM",
         "Merkez • 05.02.2026 • Aktarım (geri almak için basılı tutun)", "+300,00 ₺", Tema::Palet::giris, true},
        {2, 5, 300, "", QStringLiteral("ATM"), true, false, "swap_horiz", Tema::Palet::transfer, "ATM", "Merkez • 05.02.2026 • Aktarım",
         e + "300,00 ₺", Tema::Palet::cikis, false},
    };
    for (const Durum& c : durumlar) {
        EntKasaHareket h;
        h.tur = c.tur;
        h.belgeTur = c.belgeTur;
        h.tutar = c.tutar;
        h.cariUnvan = c.cari;
        h.aciklama = c.aciklama;
        h.kasaAdi = QStringLiteral("Merkez");
        if (c.tarihVar) h.tarih = Tarih(QDateTime(QDate(2026, 2, 5), QTime(10, 30)));
        const HareketSatiri s = hareketSatiri(h, c.yazar, bugun);
        // Names the row in every failure below, since those checks carry no message of their own.
        SCOPED_TRACE(c.altYazi.toStdString());
        EXPECT_EQ(s.ikon, c.ikon);
        EXPECT_EQ(s.daire, c.daire);
        EXPECT_EQ(s.baslik, c.baslik);
        EXPECT_EQ(s.altYazi, c.altYazi);
        EXPECT_EQ(s.tutar, c.tutarMetni);
        EXPECT_EQ(s.tutarRengi, c.renk);
        EXPECT_EQ(s.geriAlinabilir, c.geriAl);
    }
    // A record with nothing set counts as outgoing, so its amount does carry a minus sign for this
    // check to look at.
    EXPECT_FALSE(hareketSatiri(EntKasaHareket{}, true, bugun).tutar.contains('-')) << "the minus is U+2212, not a hyphen";

    EntKasaHareket v;
    v.belgeId = 17;
    v.aciklama = QStringLiteral("ATM");
    EXPECT_EQ(hareketGeriAlSorusu(v), (std::pair<QString, QString>{"Aktarım #17 geri alınsın mı?",
                                                                   "ATM\n\nİki kasadaki hareket de silinir."}));
}

TEST(KasaVirman, VarsayilanKaynakVeHedef)
{
    struct Durum {
        const char* ad;
        QList<EntKasa> kasalar;
        qint64 kaynak;
        qint64 hedef;
    };
    // The source is the first bank, or the first register if there is no bank. The target prefers
    // cash other than the source: with card 5, cash 1 and bank 2 the target is 1, although the
    // card comes first. Without such cash it is the first other register.
    const Durum durumlar[] = {
        {"nakit A, banka B", {kasa(1, 1), kasa(2, 2)}, 2, 1},
        {"nakit A, nakit C", {kasa(1, 1), kasa(3, 1)}, 1, 3},
        {"banka B, banka D", {kasa(2, 2), kasa(4, 2)}, 2, 4},
        {"kart P, nakit A, banka B", {kasa(5, 3), kasa(1, 1), kasa(2, 2)}, 2, 1},
        {"bilinmeyen tür", {kasa(7, std::nullopt), kasa(8, 3)}, 7, 8},
    };
    for (const Durum& c : durumlar) {
        const VirmanSecimi s = varsayilanSecim(c.kasalar);
        EXPECT_EQ(s.kaynak, c.kaynak) << c.ad;
        EXPECT_EQ(s.hedef, c.hedef) << c.ad;
    }
    // A bank without an id cannot be chosen: the first register with one becomes the source.
    EntKasa bosId = kasa(0, 2);
    bosId.id.reset();
    const VirmanSecimi s = varsayilanSecim({bosId, kasa(1, 1), kasa(3, 1)});
    EXPECT_EQ(s.kaynak, 1);
    EXPECT_EQ(s.hedef, 3);

    // Choosing the target as source moves the target to the first other register.
    const QList<EntKasa> uc{kasa(1, 1), kasa(2, 2), kasa(3, 3)};
    const VirmanSecimi t = kaynakDegisti(uc, {2, 1}, 1);
    EXPECT_EQ(t.kaynak, 1);
    EXPECT_EQ(t.hedef, 2);
    const VirmanSecimi u = kaynakDegisti(uc, {2, 1}, 3);
    EXPECT_EQ(u.hedef, 1) << "a target that differs stays";
}

TEST(KasaVirman, DenetimSirasiOnizlemeVeUyari)
{
    struct Hata {
        VirmanSecimi secim;
        const char* tutar;
        QString hata;
    };
    // The checks run in a fixed order: both registers chosen, then different, then an amount above
    // 0. The rows with {none, 2} and {1, 1} also have an empty amount, which shows that the
    // earlier message wins. An empty result means the transfer may go ahead.
    const Hata hatalar[] = {
        {{std::nullopt, 2}, "", "Kaynak ve hedef kasayı seçin."},
        {{1, std::nullopt}, "5", "Kaynak ve hedef kasayı seçin."},
        {{1, 1}, "", "Kaynak ve hedef kasa aynı olamaz."},
        {{1, 2}, "", "Tutarı yazın."},
        {{1, 2}, "0", "Tutarı yazın."},
        {{1, 2}, "1,2,3", "Tutarı yazın."},
        {{1, 2}, "1.234,50", ""},
    };
    for (const Hata& c : hatalar) EXPECT_EQ(virmanHatasi(c.secim, virmanTutariOku(QString::fromUtf8(c.tutar))), c.hata) << c.tutar;

    const QList<EntKasa> l{kasa(1, 2, "Banka", 100), kasa(2, 1, "Nakit"), kasa(3, 1, "Eksi", -20)};
    // 100 - 150 = -50 for the source. The target has no balance, which counts as 0, so it ends at
    // 150.
    const auto o = virmanOnizleme(l, {1, 2}, 150);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->first, "Banka: 100,00 ₺ → -50,00 ₺");
    EXPECT_EQ(o->second, "Nakit: 0,00 ₺ → 150,00 ₺");
    EXPECT_EQ(virmanUyarisi(l, {1, 2}, 150), virmanUyariMetni);
    // Emptying the register exactly, 100 - 100 = 0, does not warn; only a result below 0 does.
    EXPECT_EQ(virmanUyarisi(l, {1, 2}, 100), "");
    EXPECT_FALSE(virmanOnizleme(l, {1, 2}, 0));
    EXPECT_FALSE(virmanOnizleme(l, {1, 9}, 5)) << "a target not among the registers";
    // Below zero already: any amount that reads warns, 0 included; the preview needs more than 0.
    EXPECT_EQ(virmanUyarisi(l, {3, 2}, 0), virmanUyariMetni);
    EXPECT_EQ(virmanUyarisi(l, {3, 2}, std::nullopt), "");

    EXPECT_EQ(virmanKaydedildi(17, 1500, "Banka", "Nakit"), "Aktarım #17: 1.500,00 ₺ Banka → Nakit");
}

TEST(KasaVirman, ListeSatiri)
{
    struct Durum {
        const char* json;
        QString baslik;
        QString altYazi;
        QString tutar;
    };
    // Only the part of the description after the first " · " is shown: "x · y · z" gives "y · z",
    // and "ATM'den", without a separator, gives nothing. An unreadable or null date is left out
    // along with its separator, a missing amount reads as 0 and a null name as empty.
    const Durum durumlar[] = {
        {R"({"virmanNo":17,"kaynak":"Banka","hedef":"Nakit","tarih":"2026-03-04T09:05:00","tutar":1500,"aciklama":"Kasalar arası aktarım · ATM"})",
         "Banka  →  Nakit", "#17  ·  04.03.2026 09:05  ·  ATM", "1.500,00 ₺"},
        {R"({"virmanNo":18,"kaynak":"A","hedef":"B","tarih":"dün","aciklama":"ATM'den"})", "A  →  B", "#18", "0,00 ₺"},
        {R"({"virmanNo":19,"kaynak":null,"hedef":"B","tarih":null,"tutar":2.5,"aciklama":"x · y · z"})", "  →  B",
         "#19  ·  y · z", "2,50 ₺"},
        // Dated in UTC: that day and hour, whatever the local zone (UTC+3 below).
        {R"({"virmanNo":20,"kaynak":"A","hedef":"B","tarih":"2024-03-05T23:30:00Z","tutar":1})", "A  →  B",
         "#20  ·  05.03.2024 23:30", "1,00 ₺"},
    };
    const QByteArray eskiTz = qgetenv("TZ");
    // qgetenv returns an empty value both for an unset and for an empty variable, so this flag is
    // needed to restore the right one of the two.
    const bool tzVardi = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "Europe/Istanbul");
    // Makes the C library read the changed TZ. At UTC+3 the last row would become 06.03.2024 02:30
    // if it were converted to local time, so a conversion would show.
    tzset();
    for (const Durum& c : durumlar) {
        const auto o = JsonNesne::parse(QByteArray(c.json));
        ASSERT_TRUE(o) << c.json;
        const VirmanSatiri s = virmanSatiri(*o);
        EXPECT_EQ(s.baslik, c.baslik);
        EXPECT_EQ(s.altYazi, c.altYazi);
        EXPECT_EQ(s.tutar, c.tutar);
    }
    // The variable belongs to the whole process, so it is put back for the tests that run
    // afterwards.
    if (tzVardi) qputenv("TZ", eskiTz);
    else qunsetenv("TZ");
    tzset();
    const VirmanSatiri s = virmanSatiri(*JsonNesne::parse(QByteArray(durumlar[0].json)));
    EXPECT_EQ(s.no, 17);
    EXPECT_EQ(s.soruBaslik, "Aktarım #17 geri alınsın mı?");
    EXPECT_EQ(s.soruMetni,
              "1.500,00 ₺ Banka → Nakit\n\nİki kasadaki hareket de silinir; bakiyeler aktarımdan önceki haline döner.");
}

TEST(KasaTahsilat, DolarBilgisiVeKur)
{
    struct Durum {
        bool tahsilat;
        const char* tutar;
        const char* kur;
        QString satir;
    };
    const QString genel = QStringLiteral("Dolar carisi: tutar kurla Dolar'a çevrilip cariye işlenir. Kasaya TL girer.");
    // 4150 ÷ 41.5 = 100 dollars, credited for a collection and debited otherwise. The general text
    // appears when the rate is empty or the amount is empty or negative; the last two rows have a
    // valid rate, so the amount alone causes it.
    const Durum durumlar[] = {
        {true, "4150", "41,5", "Dolar carisi: 4.150,00 ₺ ÷ 41,50 = 100,00 $ cariye alacak işlenecek."},
        {false, "4150", "41,5", "Dolar carisi: 4.150,00 ₺ ÷ 41,50 = 100,00 $ cariye borç işlenecek."},
        {true, "4150", "", genel},
        {true, "", "41.5", genel},
        {false, "-5", "41.5", genel},
    };
    for (const Durum& c : durumlar)
        EXPECT_EQ(dolarBilgisi(c.tahsilat, QString::fromUtf8(c.tutar), QString::fromUtf8(c.kur)), c.satir) << c.tutar << c.kur;
    // A rate shows at least two decimals but keeps further ones: 42 becomes "42,00", while 38.2512
    // is not rounded to "38,25".
    EXPECT_EQ(kurMetni(41.5), "41,50");
    EXPECT_EQ(kurMetni(42), "42,00");
    EXPECT_EQ(kurMetni(38.2512), "38,2512");
}
