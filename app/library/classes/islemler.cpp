#include "library/classes/islemler.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>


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
// "NaN", "Infinity") is not a number here.
std::optional<double> sayiOku(const QString& text)
{
    static const QRegularExpression re(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)"));
    const QString t = text.trimmed();
    if (!re.match(t).hasMatch()) return std::nullopt;
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

// Groups of three with ".".
QString grupla(const QString& digits)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += QLatin1Char('.');
        out += digits[i];
    }
    return out;
}

}  // namespace

QString Islemler::fiyatFormat(const QVariant& deger)
{
    const double d = sayiOku(metin(deger)).value_or(0.0);
    // Round the shortest decimal text of the number, half away from zero, so 1.005 gives 1,01 as
    // it reads rather than as its binary value.
    QString s = QString::number(std::fabs(d), 'f', QLocale::FloatingPointShortest);
    QString tam = s.section(QLatin1Char('.'), 0, 0);
    QString kesir = s.section(QLatin1Char('.'), 1);
    kesir += QStringLiteral("000");
    bool yukari = kesir[2] >= QLatin1Char('5');
    QString rakamlar = tam + kesir.left(2);
    if (yukari) {
        qsizetype i = rakamlar.size() - 1;
        for (; i >= 0; --i) {
            if (rakamlar[i] == QLatin1Char('9')) {
                rakamlar[i] = QLatin1Char('0');
            } else {
                rakamlar[i] = QChar(rakamlar[i].unicode() + 1);
                break;
            }
        }
        if (i < 0) rakamlar.prepend(QLatin1Char('1'));
    }
    tam = rakamlar.left(rakamlar.size() - 2);
    kesir = rakamlar.right(2);
    while (tam.size() > 1 && tam.startsWith(QLatin1Char('0'))) tam.remove(0, 1);
    if (tam.isEmpty()) tam = QStringLiteral("0");
    const bool sifir = !rakamlar.contains(QRegularExpression(QStringLiteral("[1-9]")));
    return (d < 0 && !sifir ? QStringLiteral("-") : QString()) + grupla(tam) + QLatin1Char(',') + kesir;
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

}  // namespace

QString Islemler::tarihFormat(const QVariant& deger, const QString& format, bool saatGoster)
{
    const QString desen = !format.isEmpty() ? format
        : saatGoster                        ? QStringLiteral("dd.MM.yyyy HH:mm")
                                            : QStringLiteral("dd.MM.yyyy");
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
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(goster, desen);
}
