#include "library/bicim/islemler.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <charconv>
#include <cmath>

namespace {

// The value as text, the way the server and the JSON writer print it.
QString metin(const QVariant& deger)
{
    if (!deger.isValid() || deger.isNull()) return {};
    switch (deger.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(deger.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QString:
        return deger.toString();
    case QMetaType::QByteArray:
        return QString::fromUtf8(deger.toByteArray());
    default:
        return deger.canConvert<QString>() ? deger.toString() : QString();
    }
}

// A decimal with a point, optional sign and exponent; anything else (a Turkish comma, words,
// "NaN", "Infinity") is not a number here. A number too big for a double ("1e400") is one that
// does not fit: infinity, which shows as "—".
std::optional<double> sayiOku(const QString& text)
{
    static const QRegularExpression re(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    const QString t = text.trimmed();
    if (!re.match(t).hasMatch()) return std::nullopt;
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (ok && std::isfinite(d)) return d;
    // Qt reports overflow as a failure; the text was a number all the same.
    const bool buyuk = !t.contains(QLatin1String("e-"), Qt::CaseInsensitive);
    if (!buyuk) return 0.0;  // an underflow is zero
    return t.startsWith(u'-') ? -HUGE_VAL : HUGE_VAL;
}

// Numbers are taken as they are: their text would read back to the same value.
double sayiDegeri(const QVariant& deger)
{
    switch (deger.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return deger.toDouble();  // not finite: fiyatFormat says "—"
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return deger.toDouble();
    default:
        return sayiOku(metin(deger)).value_or(0.0);
    }
}

// The money text from the number's shortest decimal text: exact for every finite double, and
// what the quick path below falls back to when it cannot decide.
QString fiyatKesin(double d, QStringView sonEk)
{
    // Round the shortest decimal text of the number, half away from zero, so 1.005 gives 1,01 as
    // it reads rather than as its binary value. Finite doubles need at most 309 integer digits.
    char metinBuf[400];
    const auto [metinSon, hata] = std::to_chars(metinBuf, metinBuf + sizeof metinBuf, std::fabs(d), std::chars_format::fixed);
    if (hata != std::errc()) return QStringLiteral("0,00").append(sonEk);
    const std::string_view s(metinBuf, static_cast<size_t>(metinSon - metinBuf));
    const size_t nokta = s.find('.');
    const std::string_view tam = s.substr(0, nokta);
    const std::string_view kesir = nokta == std::string_view::npos ? std::string_view() : s.substr(nokta + 1);

    // One spare place in front for a carry.
    char rakam[400];
    size_t n = 1;
    rakam[0] = '0';
    for (char c : tam) rakam[n++] = c;
    rakam[n++] = kesir.size() > 0 ? kesir[0] : '0';
    rakam[n++] = kesir.size() > 1 ? kesir[1] : '0';
    if (kesir.size() > 2 && kesir[2] >= '5') {
        for (size_t i = n; i-- > 0;) {
            if (rakam[i] != '9') { ++rakam[i]; break; }
            rakam[i] = '0';
        }
    }
    size_t bas = 0;
    while (bas < n - 3 && rakam[bas] == '0') ++bas;  // at least one integer digit stays
    bool sifir = true;
    for (size_t i = bas; i < n; ++i) sifir = sifir && rakam[i] == '0';

    const size_t tamBoy = n - 2 - bas;
    QString out;
    out.reserve(static_cast<qsizetype>(tamBoy + tamBoy / 3 + 4) + sonEk.size());
    if (d < 0 && !sifir) out += QLatin1Char('-');
    // Groups of three with ".".
    for (size_t i = 0; i < tamBoy; ++i) {
        if (i > 0 && (tamBoy - i) % 3 == 0) out += QLatin1Char('.');
        out += QLatin1Char(rakam[bas + i]);
    }
    out += QLatin1Char(',');
    out += QLatin1Char(rakam[n - 2]);
    out += QLatin1Char(rakam[n - 1]);
    out += sonEk;
    return out;
}

}  // namespace

QString Islemler::fiyatFormat(const QVariant& deger) { return fiyatFormat(sayiDegeri(deger), {}); }

QString Islemler::fiyatFormat(double deger) { return fiyatFormat(deger, {}); }

QString Islemler::fiyatFormat(double d, QStringView sonEk)
{
    // An amount that is no number (a total that overflowed, a NaN) is unknown, not zero.
    if (!std::isfinite(d)) return QStringLiteral("—");
    // Rounding the shortest text at two places is rounding |d| × 100 to a whole number, unless
    // d × 100 lies within a few units of its last place of a half: the shortest text and the
    // product each stray from the true value by less than 3e-16 of it. Away from the half the
    // product decides; at it (1.005, 0.125) and for amounts of 10^13 and more the exact path does.
    const double t = std::fabs(d) * 100;
    if (!(t < 1e15)) return fiyatKesin(d, sonEk);
    const double taban = std::floor(t);
    const double kesir = t - taban;  // exact below 2^52
    if (!(std::fabs(kesir - 0.5) > t * 1e-14)) return fiyatKesin(d, sonEk);
    const quint64 kurus = quint64(taban) + (kesir > 0.5 ? 1 : 0);

    // Integer digits backwards, then the sign, "." between groups of three.
    char16_t tam[24];
    int n = 0;
    quint64 lira = kurus / 100;
    do {
        if (n % 4 == 3) tam[n++] = u'.';
        tam[n++] = char16_t(u'0' + lira % 10);
        lira /= 10;
    } while (lira);
    const bool eksi = d < 0 && kurus != 0;
    QString out(n + (eksi ? 1 : 0) + 3 + sonEk.size(), Qt::Uninitialized);
    QChar* p = out.data();
    if (eksi) *p++ = u'-';
    while (n) *p++ = tam[--n];
    *p++ = u',';
    *p++ = char16_t(u'0' + kurus % 100 / 10);
    *p++ = char16_t(u'0' + kurus % 10);
    std::copy(sonEk.begin(), sonEk.end(), p);
    return out;
}

namespace {

// ISO-8601 date, date and time, with or without fractions and a zone ("Z", "+03", "+03:00",
// "-0500"). A time with a zone is taken to UTC and shown in UTC; one without is shown as written.
std::optional<QDateTime> tarihOku(const QString& text)
{
    static const QRegularExpression re(QStringLiteral(
        R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[ T](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?$)"));
    const auto m = re.match(text.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!date.isValid()) return std::nullopt;
    int ms = 0;
    if (m.hasCaptured(7)) ms = (m.captured(7) + QStringLiteral("00")).left(3).toInt();
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), ms);
    if (!time.isValid()) return std::nullopt;
    // Fields are shown as read, so they are kept in UTC terms: no time-zone rules apply.
    QDateTime dt(date, time, Qt::UTC);
    if (m.hasCaptured(9)) {
        const int dakika = m.captured(10).toInt() * 60 + m.captured(11).toInt();
        dt = dt.addSecs((m.captured(9) == QLatin1String("-") ? 1 : -1) * dakika * 60);
    }
    return dt;
}

void ikiHaneEkle(QString& out, int n)
{
    out += QLatin1Char(char('0' + n / 10));
    out += QLatin1Char(char('0' + n % 10));
}

// The two patterns of the screens, written directly: QLocale reads its pattern at every call.
// Years outside 1..9999 go the locale's way.
std::optional<QString> hazirDesen(const QDate& g, const QTime& t, bool saatli)
{
    const int yil = g.year();
    if (yil < 1 || yil > 9999) return std::nullopt;
    QString s;
    s.reserve(16);
    ikiHaneEkle(s, g.day());
    s += QLatin1Char('.');
    ikiHaneEkle(s, g.month());
    s += QLatin1Char('.');
    ikiHaneEkle(s, yil / 100);
    ikiHaneEkle(s, yil % 100);
    if (saatli) {
        s += QLatin1Char(' ');
        ikiHaneEkle(s, t.hour());
        s += QLatin1Char(':');
        ikiHaneEkle(s, t.minute());
    }
    return s;
}

const QLocale& turkce()
{
    static const QLocale l(QLocale::Turkish, QLocale::Turkey);
    return l;
}

}  // namespace

QString Islemler::gosterimMetni(const QString& metin, qsizetype enCok)
{
    if (metin.size() <= enCok) return metin;
    qsizetype n = enCok;
    if (n > 0 && metin.at(n - 1).isHighSurrogate()) --n;
    return metin.left(n) + QChar(0x2026);
}

QString Islemler::dosyaAdiParcasi(const QString& metin, qsizetype enCokBayt, bool kenarlarda)
{
    QString s;
    s.reserve(std::min<qsizetype>(metin.size(), enCokBayt));
    qsizetype bayt = 0;
    bool bosluk = false;  // a blank waits to be written as "_" before the next character
    for (qsizetype i = 0; i < metin.size();) {
        char32_t kod = metin.at(i).unicode();
        qsizetype boy = 1;
        if (QChar::isHighSurrogate(kod) && i + 1 < metin.size() && metin.at(i + 1).isLowSurrogate()) {
            kod = QChar::surrogateToUcs4(metin.at(i), metin.at(i + 1));
            boy = 2;
        }
        const QStringView c = QStringView(metin).mid(i, boy);
        i += boy;
        if (boy == 1 && QChar::isSurrogate(kod)) continue;  // half a pair: no character
        // Tabs and line breaks are blanks between words; other control and format characters go.
        if ((kod < 0x80 && QStringView(u"\\/:*?\"<>|").contains(QChar(char16_t(kod)))) || QChar::isSpace(kod)) {
            bosluk = true;
            continue;
        }
        const QChar::Category tur = QChar::category(kod);
        if (tur == QChar::Other_Control || tur == QChar::Other_Format) continue;
        // The "_" of a blank goes in only with the character after it: a cut name never ends in one.
        const bool alt = bosluk && (kenarlarda || !s.isEmpty());
        const qsizetype n = c.toUtf8().size() + (alt ? 1 : 0);
        if (bayt + n > enCokBayt) break;
        if (alt) s += u'_';
        s += c;
        bayt += n;
        bosluk = false;
    }
    if (bosluk && kenarlarda && bayt < enCokBayt) s += u'_';
    return s;
}

QString Islemler::tarihFormat(const QVariant& deger, const QString& format, bool saatGoster)
{
    std::optional<QDateTime> dt;
    if (deger.typeId() == QMetaType::QDateTime) {
        const QDateTime v = deger.toDateTime();
        if (v.isValid()) dt = QDateTime(v.date(), v.time(), Qt::UTC);
    } else if (deger.typeId() == QMetaType::QDate) {
        if (deger.toDate().isValid()) dt = QDateTime(deger.toDate(), QTime(0, 0), Qt::UTC);
    } else {
        dt = tarihOku(metin(deger));
    }
    const QDateTime goster = dt.value_or(QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC));
    if (format.isEmpty()) {
        if (auto s = hazirDesen(goster.date(), goster.time(), saatGoster)) return *std::move(s);
    }
    const QString desen = !format.isEmpty() ? format
        : saatGoster                        ? QStringLiteral("dd.MM.yyyy HH:mm")
                                            : QStringLiteral("dd.MM.yyyy");
    return turkce().toString(goster, desen);
}
