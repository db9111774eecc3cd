#include "library/json/json.tarih.h"

#include <QFileInfo>
#include <QTimeZone>

#include <array>
#include <limits>

namespace {

// A local day without a zone change in it, with its offset (seconds east of UTC).
struct YerelGun {
    qint64 jd = std::numeric_limits<qint64>::min();
    int fark = 0;
    bool sabit = false;
};

YerelGun yerelGun(QDate d)
{
    YerelGun g;
    g.jd = d.toJulianDay();
    const QDateTime bas(d, QTime(0, 0), Qt::LocalTime);
    const QDateTime orta(d, QTime(12, 0), Qt::LocalTime);
    const QDateTime son(d, QTime(23, 59, 59, 999), Qt::LocalTime);
    if (!bas.isValid() || !orta.isValid() || !son.isValid()) return g;
    g.fark = bas.offsetFromUtc();
    g.sabit = orta.offsetFromUtc() == g.fark && son.offsetFromUtc() == g.fark;
    return g;
}

// QDateTime(d, t, Qt::LocalTime), made faster: that constructor searches for the instant through
// the C library (mktime) at every call, while mapping an instant to local time is cheap. On a day
// whose offset stays the same the instant is known, so only the mapping back is asked for, and
// its answer is checked; days with a zone change (skipped or repeated times) take the slow way.
QDateTime yerelZaman(QDate d, QTime t)
{
    thread_local std::array<YerelGun, 1024> gunler;
    const qint64 jd = d.toJulianDay();
    YerelGun& g = gunler[static_cast<size_t>(jd) & 1023];
    if (g.jd != jd) g = yerelGun(d);
    if (g.sabit) {
        constexpr qint64 kEpochJd = 2440588;  // 1970-01-01
        const qint64 utc = (jd - kEpochJd) * 86400000LL + t.msecsSinceStartOfDay() - g.fark * 1000LL;
        QDateTime z = QDateTime::fromMSecsSinceEpoch(utc, Qt::LocalTime);
        if (z.date() == d && z.time() == t) return z;
    }
    return QDateTime(d, t, Qt::LocalTime);
}

struct Okuma {
    std::string_view s;
    size_t i = 0;
    [[nodiscard]] bool son() const { return i >= s.size(); }
    [[nodiscard]] char c() const { return son() ? '\0' : s[i]; }
    [[nodiscard]] bool rakam(size_t k = 0) const { return i + k < s.size() && s[i + k] >= '0' && s[i + k] <= '9'; }
    bool al(char x) {
        if (c() != x) return false;
        ++i;
        return true;
    }
    // Exactly two digits.
    bool iki(int& n) {
        if (!rakam() || !rakam(1)) return false;
        n = (s[i] - '0') * 10 + (s[i + 1] - '0');
        i += 2;
        return true;
    }
};

// Proleptic Gregorian with a year 0 (as the server writes) against QDate, which has none.
inline int qtYili(int y) { return y > 0 ? y : y - 1; }
inline int takvimYili(int y) { return y > 0 ? y : y + 1; }

std::optional<Tarih> cozYilUzunlugu(std::string_view s, size_t isaretBoyu, int yilBoyu) {
    Okuma r{s, isaretBoyu};
    int yil = 0;
    for (int k = 0; k < yilBoyu; ++k) {
        if (!r.rakam()) return std::nullopt;
        yil = yil * 10 + (s[r.i++] - '0');
    }
    if (isaretBoyu && s[0] == '-') yil = -yil;
    int ay = 0, gun = 0;
    r.al('-');
    if (!r.iki(ay)) return std::nullopt;
    r.al('-');
    if (!r.iki(gun)) return std::nullopt;

    int saat = 0, dakika = 0, saniye = 0, mikroToplam = 0;
    bool bolge = false;
    int fark = 0;  // seconds east of UTC
    if (!r.son()) {
        if (!r.al('T') && !r.al(' ')) return std::nullopt;
        if (!r.iki(saat)) return std::nullopt;
        const size_t once = r.i;
        r.al(':');
        if (r.iki(dakika)) {
            const size_t once2 = r.i;
            r.al(':');
            if (r.iki(saniye)) {
                if (r.c() == '.' || r.c() == ',') {
                    ++r.i;
                    if (!r.rakam()) return std::nullopt;
                    int k = 0;
                    for (; r.rakam(); ++r.i, ++k)
                        if (k < 6) mikroToplam = mikroToplam * 10 + (s[r.i] - '0');
                    for (; k < 6; ++k) mikroToplam *= 10;
                }
            } else {
                r.i = once2;
            }
        } else {
            r.i = once;
        }
        if (r.al('Z')) {
            bolge = true;
        } else if (r.c() == '+' || r.c() == '-') {
            const int isaret = r.c() == '-' ? -1 : 1;
            ++r.i;
            int fs = 0, fd = 0;
            if (!r.iki(fs)) return std::nullopt;
            const size_t once3 = r.i;
            r.al(':');
            if (!r.iki(fd)) r.i = once3;
            if (fs > 23 || fd > 59) return std::nullopt;
            bolge = true;
            fark = isaret * (fs * 3600 + fd * 60);
        }
        if (!r.son()) return std::nullopt;
    }
    if (ay < 1 || ay > 12 || saat > 23 || dakika > 59 || saniye > 59) return std::nullopt;
    const QDate d(qtYili(yil), ay, gun);
    if (!d.isValid()) return std::nullopt;
    const QTime t(saat, dakika, saniye, mikroToplam / 1000);
    QDateTime z = bolge ? QDateTime(d, t, Qt::UTC).addSecs(-fark) : yerelZaman(d, t);
    if (!z.isValid()) return std::nullopt;
    // An offset can carry the instant past the six-digit years the writer and this reader know.
    if (std::abs(takvimYili(z.date().year())) > 999999) return std::nullopt;
    return Tarih(z, mikroToplam % 1000);
}

void ikiHane(QString& out, int n) {
    out.append(QChar(u'0' + n / 10));
    out.append(QChar(u'0' + n % 10));
}

QString yilMetni(int takvim) {
    // Four digits within ±9999, else a sign and six digits.
    const int a = std::abs(takvim);
    QString s;
    if (a > 9999) s = (takvim < 0 ? QStringLiteral("-") : QStringLiteral("+")) + QString::number(a).rightJustified(6, u'0');
    else s = (takvim < 0 ? QStringLiteral("-") : QString()) + QString::number(a).rightJustified(4, u'0');
    return s;
}

}  // namespace

std::optional<Tarih> Tarih::parse(std::string_view s) {
    size_t isaret = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
    // Without dashes the year's length is ambiguous: take the longest that lets the rest match.
    for (int boy = 6; boy >= 4; --boy)
        if (auto t = cozYilUzunlugu(s, isaret, boy)) return t;
    return std::nullopt;
}

std::optional<Tarih> Tarih::parse(QStringView metin) {
    const QByteArray b = metin.toUtf8();
    return parse(std::string_view(b.constData(), static_cast<size_t>(b.size())));
}

QString Tarih::yaz() const {
    if (!zaman.isValid()) return {};
    // Offsets other than local and UTC have no form of their own: send the instant in UTC.
    const QDateTime z = (zaman.timeSpec() == Qt::LocalTime || zaman.timeSpec() == Qt::UTC) ? zaman : zaman.toUTC();
    const QDate d = z.date();
    const QTime t = z.time();
    QString s = yilMetni(takvimYili(d.year()));
    s.reserve(s.size() + 24);
    s.append(u'-');
    ikiHane(s, d.month());
    s.append(u'-');
    ikiHane(s, d.day());
    s.append(u'T');
    ikiHane(s, t.hour());
    s.append(u':');
    ikiHane(s, t.minute());
    s.append(u':');
    ikiHane(s, t.second());
    s.append(u'.');
    s.append(QString::number(t.msec()).rightJustified(3, u'0'));
    if (mikro != 0) s.append(QString::number(mikro).rightJustified(3, u'0'));
    if (z.timeSpec() == Qt::UTC) s.append(u'Z');
    return s;
}

QString Tarih::gun() const { return gunMetni(zaman); }

void Tarih::yerelSaatDiliminiSabitle()
{
#if defined(Q_OS_LINUX)
    // Qt has the C library reload the zone at every local conversion (tzset); with TZ unset the
    // C library then looks at /etc/localtime again each time. Naming that same file in TZ keeps
    // the zone and lets it keep what it has read. Qt reads ":/etc/localtime" as the system zone.
    static const char* const kVarsayilan = "/etc/localtime";
    if (qEnvironmentVariableIsSet("TZ") || !QFileInfo::exists(QString::fromLatin1(kVarsayilan))) return;
    qputenv("TZ", QByteArray(":") + kVarsayilan);
#endif
}

QString gunMetni(QDate d) {
    if (!d.isValid()) return {};
    QString s = QString::number(takvimYili(d.year()));
    s.append(u'-');
    ikiHane(s, d.month());
    s.append(u'-');
    ikiHane(s, d.day());
    return s;
}

QString gunMetni(const QDateTime& t) { return gunMetni(t.date()); }
