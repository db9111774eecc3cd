#include "library/rapor/rapor.bicim.h"

#include "library/bicim/islemler.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const QLocale& _miktar()
{
    static const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    return tr;
}

// Drops the zeros after the decimal comma, and the comma when nothing is left after it.
QString sifirlariAt(QString s)
{
    const qsizetype virgul = s.indexOf(QLatin1Char(','));
    if (virgul < 0) return s;
    qsizetype son = s.size();
    while (son > virgul + 1 && s[son - 1] == QLatin1Char('0')) --son;
    if (son == virgul + 1) son = virgul;
    s.truncate(son);
    return s;
}

// A sign left over from rounding a tiny negative ("-0") goes.
QString eksiSifirsiz(QString s)
{
    if (s == QStringLiteral("-0")) return QStringLiteral("0");
    return s;
}

// The locale's text of x at three places, grouped, trailing zeros dropped (miktar), or at one
// place, ungrouped, after "%" (yuzde); rounded from the binary value as the locale rounds it,
// without the locale's per-call work. Empty when |x| × 10^places lies within a few units of its
// last place of a half (0.0625 at three places, where the locale's rounding of a tie decides) or
// is too large for whole numbers in a double.
std::optional<QString> hizli(double x, bool miktar)
{
    const int olcek = miktar ? 1000 : 10;
    const double t = std::fabs(x) * olcek;
    if (!(t < 1e15)) return std::nullopt;
    const double taban = std::floor(t);
    const double kesir = t - taban;
    if (!(std::fabs(kesir - 0.5) > t * 1e-14)) return std::nullopt;
    const quint64 r = quint64(taban) + (kesir > 0.5 ? 1 : 0);
    quint64 tam = r / quint64(olcek);
    quint64 ondalik = r % quint64(olcek);
    char16_t b[40];
    int n = 0;
    // Written backwards: the places, the comma, the grouped integer digits, the sign.
    int basamak = miktar ? 3 : 1;
    bool yazildi = false;
    for (; basamak > 0; --basamak) {
        const auto c = char16_t(u'0' + ondalik % 10);
        ondalik /= 10;
        if (!yazildi && c == u'0' && miktar) continue;
        yazildi = true;
        b[n++] = c;
    }
    if (yazildi) b[n++] = u',';
    int rakam = 0;
    do {
        if (miktar && rakam > 0 && rakam % 3 == 0) b[n++] = u'.';
        b[n++] = char16_t(u'0' + tam % 10);
        tam /= 10;
        ++rakam;
    } while (tam);
    if (x < 0 && r != 0) b[n++] = u'-';
    if (!miktar) b[n++] = u'%';
    QString s(n, Qt::Uninitialized);
    QChar* p = s.data();
    while (n) *p++ = b[--n];
    return s;
}

}  // namespace

QString paraTL(double x)
{
    return Islemler::fiyatFormat(x, u" ₺");
}

QString paraDoviz(qint64 dovizId, double x)
{
    if (dovizId == 2) return Islemler::fiyatFormat(x, u" $");
    return paraTL(x);
}

QString tarihKisa(const std::optional<QDate>& tarih)
{
    if (!tarih || !tarih->isValid()) return QStringLiteral("-");
    int y = 0, a = 0, g = 0;
    tarih->getDate(&y, &a, &g);
    // The pattern is read afresh at every toString call; a report writes one per row.
    if (y < 1 || y > 9999) return tarih->toString(QStringLiteral("dd.MM.yyyy"));
    const char16_t m[10] = {char16_t(u'0' + g / 10), char16_t(u'0' + g % 10), u'.', char16_t(u'0' + a / 10), char16_t(u'0' + a % 10), u'.',
                            char16_t(u'0' + y / 1000), char16_t(u'0' + y / 100 % 10), char16_t(u'0' + y / 10 % 10), char16_t(u'0' + y % 10)};
    return QString(reinterpret_cast<const QChar*>(m), 10);
}

QString tarihKisa(const std::optional<QDateTime>& tarih)
{
    if (!tarih || !tarih->isValid()) return QStringLiteral("-");
    return tarihKisa(std::optional<QDate>(tarih->date()));
}

QString miktarFormat(double x)
{
    if (!std::isfinite(x)) return QStringLiteral("—");  // unknown, not zero
    if (auto h = hizli(x, true)) return *std::move(h);
    QString s = _miktar().toString(x, 'f', 3);
    // The locale's own minus may be a typographic one; the pattern writes the plain hyphen.
    s.replace(_miktar().negativeSign(), QStringLiteral("-"));
    return eksiSifirsiz(sifirlariAt(s));
}

QString yuzde(double x)
{
    if (!std::isfinite(x)) return QStringLiteral("—");
    if (auto h = hizli(x, false)) return *std::move(h);
    QLocale l = _miktar();
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    QString s = l.toString(x, 'f', 1);
    s.replace(l.negativeSign(), QStringLiteral("-"));
    if (s == QStringLiteral("-0,0")) s = QStringLiteral("0,0");
    return QStringLiteral("%") + s;
}

QString duzMiktar(double x)
{
    if (!std::isfinite(x)) return QStringLiteral("0");
    if (x == std::floor(x) && std::fabs(x) < 9e15) return QString::number(qint64(x));
    return QString::number(x, 'f', QLocale::FloatingPointShortest);
}

bool miktarEsit(double a, double b)
{
    // On the typed decimals, not their binary images: 5.0005 - 5 comes out as 0.00049999...
    return std::round(std::fabs(a - b) * 1e9) < miktarToleransi * 1e9;
}

QString dosyaTarihi(const std::optional<QDateTime>& tarih)
{
    return tarihKisa(tarih).replace(QLatin1Char('.'), QLatin1Char('-'));
}
