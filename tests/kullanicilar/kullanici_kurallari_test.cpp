// The user editor's checks and texts, apart from the screen.
#include "pages/kullanicilar/kullanici.kurallari.h"

#include <gtest/gtest.h>

namespace {

// Hands users built in memory to the rule functions and compares the returned texts, with no
// window or server involved. This helper fills only the three fields the checks depend on; a test
// that needs a full name or a date sets it on the result. Since all three are optionals, a case
// can tell a missing value from an empty one: {} for the password means none was given, QString()
// means an empty box. An id of 0 or -1 stands for a user not saved yet, a positive one for an
// existing user.
EntKullanici kullanici(std::optional<qint64> id, std::optional<QString> ad, std::optional<QString> sifre)
{
    EntKullanici k;
    k.id = id;
    k.kullaniciAdi = std::move(ad);
    k.kullaniciSifre = std::move(sifre);
    return k;
}

TEST(KullaniciKurallari, KayitDenetimleriIlkHataKazanir)
{
    struct Durum {
        std::optional<qint64> id;
        std::optional<QString> ad;
        std::optional<QString> sifre;
        const char* hata;  // nullptr: passes
    };
    // The first row has two faults, a blank name and a five-character password, and expects only
    // the name's message, which fixes the order of the checks. The passing rows sit right at the
    // limit: six characters are enough, five are not, and a leading blank counts, so " 1234" is
    // still five.
    const Durum durumlar[] = {
        {0, QStringLiteral("   "), QStringLiteral("12345"), "Kullanıcı adı boş olamaz."},  // the name comes first
        {std::nullopt, std::nullopt, QStringLiteral("abcdef"), "Kullanıcı adı boş olamaz."},
        {0, QStringLiteral("ali"), QString(), "Yeni kullanıcı için şifre girin."},
        {-1, QStringLiteral("ali"), std::nullopt, "Yeni kullanıcı için şifre girin."},
        {0, QStringLiteral("ali"), QStringLiteral("12345"), "Şifre en az 6 karakter olmalı."},
        {4, QStringLiteral("ali"), QStringLiteral(" 1234"), "Şifre en az 6 karakter olmalı."},  // counted as typed
        {0, QStringLiteral("ali"), QStringLiteral("123456"), nullptr},
        {0, QStringLiteral("  ali  "), QStringLiteral("      "), nullptr},  // six blanks are a password
        {4, QStringLiteral("ali"), QString(), nullptr},                     // an existing user keeps its password
        {4, QStringLiteral("ali"), std::nullopt, nullptr},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad.value_or(QStringLiteral("<none>")).toStdString() + "/" + d.sifre.value_or(QStringLiteral("<none>")).toStdString());
        const auto hata = KullaniciKurallari::kaydetHatasi(kullanici(d.id, d.ad, d.sifre));
        if (d.hata) { EXPECT_EQ(hata, QString::fromUtf8(d.hata)); }
        else EXPECT_EQ(hata, std::nullopt);
    }
}

TEST(KullaniciKurallari, Metinler)
{
    const QString sifreli = QStringLiteral("Kaydedildi. Şifre değiştiği için kullanıcının açık oturumları kapatıldı.");
    const QString duz = QStringLiteral("İşlem başarıyla tamamlandı!");
    // The message about closed sessions needs both an existing id and a new password; the next two
    // cases take away one of these each and get the plain text.
    EXPECT_EQ(KullaniciKurallari::kayitMesaji(kullanici(3, {}, QStringLiteral("yenisifre"))), sifreli);
    EXPECT_EQ(KullaniciKurallari::kayitMesaji(kullanici(3, {}, QString())), duz);
    EXPECT_EQ(KullaniciKurallari::kayitMesaji(kullanici(0, {}, QStringLiteral("yenisifre"))), duz);  // a new user keeps id 0

    EXPECT_EQ(KullaniciKurallari::sifreEtiketi(kullanici(0, {}, {})), QStringLiteral("Şifre (en az 6 karakter)"));
    EXPECT_EQ(KullaniciKurallari::sifreEtiketi(kullanici(2, {}, {})), QStringLiteral("Yeni Şifre (boş bırakılırsa değişmez)"));
    EXPECT_EQ(KullaniciKurallari::editorBasligi(std::nullopt), QStringLiteral("Yeni"));
    EXPECT_EQ(KullaniciKurallari::editorBasligi(kullanici(2, {}, {})), QString());

    EntKullanici k = kullanici(2, QStringLiteral("mehmet"), {});
    k.eklemeTarihi = Tarih::parse(QStringLiteral("2024-02-14T11:05:00"));
    EXPECT_EQ(KullaniciKurallari::altYazi(k), QStringLiteral("@mehmet  ·  14.02.2024"));
    // With the user name empty, its "@" and the separating dot go too, leaving the date alone.
    k.kullaniciAdi = QString();
    k.eklemeTarihi.reset();
    EXPECT_EQ(KullaniciKurallari::altYazi(k), QStringLiteral("01.01.1970"));  // the formatter's date for none

    // The question names the user by full name and falls back to the user name once the full name
    // is empty, as the second half shows.
    k.adiSoyadi = QStringLiteral("Mehmet Yıldırım");
    EXPECT_TRUE(KullaniciKurallari::oturumKapatSorusu(k).startsWith(QStringLiteral("Mehmet Yıldırım kullanıcısı bütün cihazlardan")));
    k.adiSoyadi = QString();
    k.kullaniciAdi = QStringLiteral("mehmet");
    EXPECT_EQ(KullaniciKurallari::oturumKapatSorusu(k),
              QStringLiteral("mehmet kullanıcısı bütün cihazlardan çıkarılsın mı?\n\nEn geç 1 dakika içinde giriş ekranına döner; "
                             "tekrar girmek için şifresi gerekir."));
    EXPECT_EQ(KullaniciKurallari::oturumKapatMesaji(0), QStringLiteral("Açık oturumu yoktu."));
    EXPECT_EQ(KullaniciKurallari::oturumKapatMesaji(3), QStringLiteral("3 oturum kapatıldı."));
}

}  // namespace
