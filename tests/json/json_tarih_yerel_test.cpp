// Local times read from texts must be exactly what QDateTime makes of the same date and time,
// also on the days a zone skips or repeats an hour.
#include "library/json/json.tarih.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

class SaatDilimi {
public:
    explicit SaatDilimi(const char* tz) : eski_(qgetenv("TZ")), vardi_(qEnvironmentVariableIsSet("TZ")) { qputenv("TZ", tz); }
    ~SaatDilimi()
    {
        if (vardi_) qputenv("TZ", eski_);
        else qunsetenv("TZ");
    }

private:
    QByteArray eski_;
    bool vardi_;
};

TEST(TarihYerel, GecisGunlerindeQtIleAyni)
{
    // Each zone on days of its own: the reader keeps what it learnt about a day.
    const struct {
        const char* tz;
        QDate gunler[4];
    } durumlar[] = {
        {"Europe/Berlin", {QDate(2024, 3, 31), QDate(2024, 10, 27), QDate(2024, 7, 1), QDate(1975, 6, 1)}},
        {"America/New_York", {QDate(2023, 3, 12), QDate(2023, 11, 5), QDate(2023, 1, 15), QDate(2040, 3, 11)}},
        {"Australia/Lord_Howe", {QDate(2022, 4, 3), QDate(2022, 10, 2), QDate(2022, 6, 1), QDate(2022, 12, 25)}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.tz);
        SaatDilimi dilim(d.tz);
        for (const QDate& gun : d.gunler) {
            for (int dakika = 0; dakika < 24 * 60; dakika += 5) {
                const QTime saat(dakika / 60, dakika % 60, dakika % 60, 250);
                const QDateTime beklenen(gun, saat, Qt::LocalTime);
                const QString metin = gun.toString(Qt::ISODate) + u'T' + saat.toString(QStringLiteral("HH:mm:ss.zzz"));
                SCOPED_TRACE(metin.toStdString());
                const std::optional<Tarih> t = Tarih::parse(metin);
                ASSERT_EQ(t.has_value(), beklenen.isValid());
                if (!t) continue;
                EXPECT_EQ(t->zaman, beklenen);
                EXPECT_EQ(t->zaman.offsetFromUtc(), beklenen.offsetFromUtc());
                EXPECT_EQ(t->zaman.timeSpec(), Qt::LocalTime);
                EXPECT_EQ(t->yaz(), metin);
            }
        }
    }
}

}  // namespace
