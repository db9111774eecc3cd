// The company-management rules: the code suggested from a name, the code and new-company checks,
// the password generator, the list's reading, search and card lines, and the copied access data.
#include "pages/sistem/firma.kurallari.h"

#include <QRandomGenerator>
#include <QSet>

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using namespace FirmaKurallari;

// Tests the rules as plain functions, without window or server: fixed inputs go in and exact
// texts, values or error messages are compared. The order follows the making of a company, from
// code and form to password, list and final message. Where chance is involved, the number source
// is passed in, so the password tests give the same result on every run.
TEST(FirmaKurallari, KodOnerisi)
{
    const std::pair<const char*, const char*> durumlar[] = {
        {"ABC Makine Ltd. Şti.", "abcmakine"},
        {"Örnek Gıda Sanayi ve Ticaret A.Ş.", "ornekgidasanayiticar"},  // the first 20 of ...ticaret
        {"Deneme A.Ş.", "deneme"},
        {"Deneme AŞ", "deneme"},
        {"Ltd. Şti.", ""},
        {"İSTANBUL IŞIK Çağ Ürün", "istanbulisikcagurun"},
        {"Vesta Tic. San. Limited Şirketi", "vesta"},
        {"Sanayi Ticaret Veri", "sanayiticaretveri"},  // only whole words are dropped
        {"ast_ve 3D Baskı", "astve3dbaski"},         // "ve" after "_" is part of a word
        {"Anonim Şirketi 42", "42"},
    };
    // In the cut example, ornekgida (9) and sanayi (6) leave five letters for ticaret, which makes
    // "ticar". A name made up only of legal forms gives an empty suggestion.
    for (const auto& [ad, kod] : durumlar) EXPECT_EQ(_kodOner(QString::fromUtf8(ad)), QString::fromUtf8(kod)) << ad;
}

// kodGecerli judges a finished code: small ASCII letters, digits and hyphens, with no hyphen at
// either end. kodSuz works on text being typed: it lowers capitals, drops other characters and
// cuts at kodEnFazla.
TEST(FirmaKurallari, KodDenetimiVeYazimSuzgeci)
{
    for (const char* iyi : {"a", "a-b", "abcmakine", "9", "ab-12-cd"}) EXPECT_TRUE(kodGecerli(QString::fromLatin1(iyi))) << iyi;
    for (const char* kotu : {"", "-a", "a-", "-", "ab c", "Abc", "a_b", "ç"}) EXPECT_FALSE(kodGecerli(QString::fromUtf8(kotu))) << kotu;

    EXPECT_EQ(kodSuz(QStringLiteral("ABC-Makine_2 ş!")), QStringLiteral("abc-makine2"));
    EXPECT_EQ(kodSuz(QString(40, QLatin1Char('x'))).size(), kodEnFazla);
}

TEST(FirmaKurallari, YeniFirmaDenetimleriVeAlanSirasi)
{
    // The blanks show what is cleaned: every text is trimmed and the code also lowered, but the
    // password is left alone.
    YeniFirma f{.ad = QStringLiteral("  ABC Makine  "), .kod = QStringLiteral(" AbcMakine "), .email = QStringLiteral(" a@b.c "),
                .telefon = QStringLiteral(" 0212 "), .yoneticiAdSoyad = QStringLiteral(" Ali Veli "),
                .kullaniciAdi = QStringLiteral(" admin "), .sifre = QStringLiteral("      "), .eFatura = true};
    EXPECT_EQ(f.denetle(), std::nullopt);  // six blanks are a password, sent as typed
    const FormAlanlari beklenen{{"kod", "abcmakine"},         {"ad", "ABC Makine"},    {"yoneticiAdSoyad", "Ali Veli"},
                                {"kullaniciAdi", "admin"},    {"sifre", "      "},     {"email", "a@b.c"},
                                {"telefon", "0212"},          {"eFatura", "1"}};
    EXPECT_EQ(f.alanlar(), beklenen);

    struct Durum {
        YeniFirma f;
        const char* hata;
    };
    const YeniFirma iyi{.ad = QStringLiteral("A"), .kod = QStringLiteral("a"), .kullaniciAdi = QStringLiteral("admin"),
                        .sifre = QStringLiteral("123456")};
    // Copies a valid company and spoils it, so that an error can only come from the change made in
    // that row.
    auto ile = [&](auto degistir) {
        YeniFirma y = iyi;
        degistir(y);
        return y;
    };
    // The first row breaks both code and name, yet only the code message comes back: denetle()
    // stops at the first error and looks at the code first.
    const Durum durumlar[] = {
        {ile([](YeniFirma& y) { y.kod = QStringLiteral("-ab"); y.ad.clear(); }), "Firma kodu: küçük harf, rakam ve tire (ör. abcmakine)."},
        {ile([](YeniFirma& y) { y.kod.clear(); }), "Firma kodu: küçük harf, rakam ve tire (ör. abcmakine)."},
        {ile([](YeniFirma& y) { y.ad = QStringLiteral("   "); }), "Firma adını yazın."},
        {ile([](YeniFirma& y) { y.kullaniciAdi = QStringLiteral(" "); }), "Yönetici kullanıcı adını yazın."},
        {ile([](YeniFirma& y) { y.sifre = QStringLiteral("12345"); }), "Şifre en az 6 karakter olmalı."},
    };
    for (const Durum& d : durumlar) EXPECT_EQ(d.f.denetle(), QString::fromUtf8(d.hata));
}

TEST(FirmaKurallari, SifreUreticiUzunlukVeAlfabe)
{
    const QString& alfabe = sifreAlfabesi();
    // 26 small letters, 26 capitals and 10 digits make 62; without the seven that are easily
    // confused, 55 remain.
    EXPECT_EQ(alfabe.size(), 55);
    for (const QChar c : QStringLiteral("ilIoO01")) EXPECT_FALSE(alfabe.contains(c)) << c.toLatin1();
    // A set drops repeats, so the same size proves that no character occurs twice and is favoured.
    EXPECT_EQ(QSet<QChar>(alfabe.begin(), alfabe.end()).size(), 55);

    for (int i = 0; i < 50; ++i) {
        const QString s = _sifreUret();
        ASSERT_EQ(s.size(), sifreUzunlugu);
        for (const QChar c : s) EXPECT_TRUE(alfabe.contains(c)) << s.toStdString();
    }

    // Values in the short last stretch of the 32-bit range are drawn again, not folded onto the
    // first letters: the top value is refused, 0 gives "a", 54 the last letter.
    std::vector<quint32> degerler{0xFFFFFFFFu, 0u, 54u, 55u, 0xFFFFFFFFu - 1, 1u, 2u, 3u, 4u, 5u, 6u, 7u};
    std::size_t i = 0;
    const QString s = _sifreUret([&] { return degerler.at(i++); });
    EXPECT_EQ(s, QStringLiteral("a9abcdefgh"));
    // All twelve were used and no more; a further draw would have thrown in at().
    EXPECT_EQ(i, degerler.size());
}

TEST(FirmaKurallari, SifreUreticiEsitDagilir)
{
    // 100,000 characters from a fixed seed: each of the 55 comes up, none more than 8 % away from
    // an even share (one share's sampling noise is 2.3 %; folding bytes by modulo would put the
    // first 36 letters 25 % above it), and the counts together pass a chi-square test at 54
    // degrees of freedom (90 is exceeded by chance once in about 600 seeds).
    QRandomGenerator uretec(20240315u);
    // Indexed by character code, so the alphabet has to stay below 128.
    std::array<int, 128> sayac{};
    constexpr int parola = 10000;
    for (int i = 0; i < parola; ++i) {
        for (const QChar c : _sifreUret([&] { return uretec.generate(); })) ++sayac[c.unicode()];
    }
    // 10,000 passwords of 10 characters over 55 letters give about 1818 each, so the 8 % limit
    // allows a distance of roughly 145.
    const double beklenen = parola * sifreUzunlugu / 55.0;
    double kiKare = 0;
    for (const QChar c : sifreAlfabesi()) {
        const int n = sayac[c.unicode()];
        EXPECT_GT(n, 0) << c.toLatin1();
        EXPECT_LT(std::abs(n - beklenen) / beklenen, 0.08) << c.toLatin1() << " " << n;
        // Squared distance from the even share, divided by that share, summed over the alphabet.
        kiKare += (n - beklenen) * (n - beklenen) / beklenen;
    }
    EXPECT_LT(kiKare, 90.0);
}

// Reading is lenient about a single company and strict about the root. The bare 5 in the list is
// skipped, a missing name becomes empty and "evet" does not count as active, but a root that is no
// object gives no list at all.
TEST(FirmaKurallari, ListeOkumaAramaVeKart)
{
    const auto kok = JsonBelge::parse(
        R"({"alanAdi":"ornek.example","kurulumHazir":true,"firmalar":[
              {"kod":"abc","ad":"ABC Makine","veritabani":"Dervo_abc","aktif":true,"buFirma":true,"kullanici":3,"cari":12,
               "fatura":7.0,"sonGiris":"2024-03-15T10:20:00"},
              {"kod":"kuzey","aktif":"evet","kullanici":null,"cari":"cok"},
              5]})");
    ASSERT_TRUE(kok);
    const auto l = FirmaListesi::oku(*kok);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->alanAdi, QStringLiteral("ornek.example"));
    EXPECT_TRUE(l->kurulumHazir);
    ASSERT_EQ(l->firmalar.size(), 2);
    const Firma& a = l->firmalar[0];
    const Firma& b = l->firmalar[1];
    EXPECT_TRUE(a.aktif && a.buFirma);
    EXPECT_FALSE(b.aktif);  // only true is active
    EXPECT_EQ(b.ad, QString());

    EXPECT_EQ(kartAdresi(a, QStringLiteral("ornek.example")), QStringLiteral("abc.ornek.example  ·  Dervo_abc"));
    // The 7.0 of the input is shown as a whole number.
    EXPECT_EQ(kartSayilari(a), QStringLiteral("3 kullanıcı  ·  12 cari  ·  7 fatura  ·  son giriş 15.03.2024 10:20"));
    // Neither count of this company is a number, and the card then says that its database could
    // not be reached instead of showing zeros.
    EXPECT_EQ(kartSayilari(b), QStringLiteral("veritabanına ulaşılamadı"));

    EXPECT_TRUE(aramayaUyar(a, QStringLiteral("  MAKINE ")));
    EXPECT_TRUE(aramayaUyar(a, QStringLiteral(" ABC ")));
    EXPECT_TRUE(aramayaUyar(a, QStringLiteral("MAKİNE"))) << "a Turkish capital finds its small letter";
    // This company has no name, so the match must come from its code.
    EXPECT_TRUE(aramayaUyar(b, QStringLiteral("KUZ")));
    EXPECT_FALSE(aramayaUyar(b, QStringLiteral("abc")));
    // An empty search keeps every company in the list.
    EXPECT_TRUE(aramayaUyar(b, QString()));

    EXPECT_EQ(FirmaListesi::oku(*JsonBelge::parse("[1]")), std::nullopt);
}

// The reply contains the password, but neither the result text nor the text to copy may repeat it.
TEST(FirmaKurallari, SonucVeKopyaSifreyiIcermez)
{
    const auto cevap = JsonBelge::parse(
        R"({"ad":"ABC Makine","kod":"abcmakine","adres":"https://abcmakine.ornek.example","kullaniciAdi":"admin","sifre":"Gizli-123"})");
    ASSERT_TRUE(cevap);
    EXPECT_EQ(sonucBasligi(*cevap), QStringLiteral("ABC Makine hazır"));
    EXPECT_EQ(sonucMetni(*cevap), QStringLiteral("Adres: https://abcmakine.ornek.example\nFirma kodu (mobil / Windows girişi): abcmakine"
                                                 "\nYönetici kullanıcı: admin\n\nŞifreyi müşteriye güvenli bir yoldan iletin; "
                                                 "ilk girişte değiştirmesini önerin."));
    EXPECT_EQ(kopyaMetni(*cevap), QStringLiteral("Velor Dervo hesabınız hazır.\nAdres: https://abcmakine.ornek.example\n"
                                                 "Firma kodu: abcmakine\nKullanıcı adı: admin"));
    // Holds even if the wording above is changed together with its expected text.
    EXPECT_FALSE(kopyaMetni(*cevap).contains(QStringLiteral("Gizli")));
}

}  // namespace
