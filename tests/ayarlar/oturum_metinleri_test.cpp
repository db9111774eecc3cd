// The texts of a session row: relative times, the device icon, the grey line's parts.
#include "pages/ayarlar/aktif.oturumlar.sayfa.h"

#include <gtest/gtest.h>

namespace {

// Checks the text helpers of the sessions page with no window and no server. The time helpers are
// handed this fixed moment as the present instead of reading the clock, so the limits between the
// relative phrases can be tested to the second.
const QDateTime kSimdi(QDate(2024, 3, 15), QTime(12, 0, 0));

TEST(OturumMetinleri, GoreliZamanSinirlari)
{
    struct Durum {
        qint64 saniyeOnce;
        const char* beklenen;
    };
    // The rows sit on both sides of the limits: 59 seconds is still "az önce" and 60 is one
    // minute, while 59 minutes 59 seconds is cut down to 59. From 7 days on the date itself is
    // shown, here 15 March less 7 days.
    const Durum durumlar[] = {
        {0, "az önce"},
        {59, "az önce"},
        {-3600, "az önce"},  // a time in the future
        {60, "1 dk önce"},
        {59 * 60 + 59, "59 dk önce"},
        {60 * 60, "1 saat önce"},
        {23 * 3600 + 59 * 60, "23 saat önce"},
        {24 * 3600, "1 gün önce"},
        {6 * 86400 + 23 * 3600, "6 gün önce"},
        {7 * 86400, "08.03.2024 12:00"},
    };
    for (const Durum& d : durumlar) {
        // The offset is subtracted, so -3600 gives a moment one hour after kSimdi.
        const Tarih t(kSimdi.addSecs(-d.saniyeOnce));
        EXPECT_EQ(AktifOturumlar::_once(t, kSimdi), QString::fromUtf8(d.beklenen)) << d.saniyeOnce;
    }
    EXPECT_EQ(AktifOturumlar::_once(std::nullopt, kSimdi), QStringLiteral("-"));
}

TEST(OturumMetinleri, CihazIkonuIlkEslesmeyiAlir)
{
    // "Windows" alone does not decide: with a browser name beside it the browser icon is expected.
    const std::pair<const char*, const char*> durumlar[] = {
        {"Android uygulaması", "phone_android"},  // both words: the first match wins
        {"iPhone 15", "phone_iphone"},
        {"Safari (iOS 17)", "phone_iphone"},
        {"iPad Air", "tablet"},
        {"Windows uygulaması", "desktop_windows"},
        {"Chrome / Windows", "language"},
        {"Bilinmeyen cihaz", "language"},
    };
    for (const auto& [cihaz, ikon] : durumlar) EXPECT_EQ(AktifOturumlar::_ikon(QString::fromUtf8(cihaz)), QLatin1String(ikon)) << cihaz;
}

TEST(OturumMetinleri, AltSatirSonEtkinlikYoksaGirisiKullanir)
{
    EntOturum o;
    EXPECT_EQ(AktifOturumlar::altYazi(o, kSimdi), QStringLiteral("Son etkinlik: -"));
    o.girisTarihi = Tarih(kSimdi.addSecs(-3 * 3600));
    o.ip = QString();
    EXPECT_EQ(AktifOturumlar::altYazi(o, kSimdi), QStringLiteral("Son etkinlik: 3 saat önce  ·  Giriş: 15.03.2024 09:00"));
    // 90 seconds are cut to one minute, and the sign-in time no longer stands in for the last
    // activity.
    o.sonEtkinlik = Tarih(kSimdi.addSecs(-90));
    o.ip = QStringLiteral("10.1.1.9");
    EXPECT_EQ(AktifOturumlar::altYazi(o, kSimdi),
              QStringLiteral("Son etkinlik: 1 dk önce  ·  Giriş: 15.03.2024 09:00  ·  IP: 10.1.1.9"));
}

}  // namespace
