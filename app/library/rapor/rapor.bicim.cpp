#include "library/rapor/rapor.bicim.h"

#include "library/classes/islemler.h"

#include <QLocale>

#include <cmath>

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

}  // namespace

QString paraTL(double x)
{
    return Islemler::fiyatFormat(x) + QStringLiteral(" ₺");
}

QString paraDoviz(qint64 dovizId, double x)
{
    if (dovizId == 2) return Islemler::fiyatFormat(x) + QStringLiteral(" $");
    return paraTL(x);
}

QString tarihKisa(const std::optional<QDate>& tarih)
{
    if (!tarih || !tarih->isValid()) return QStringLiteral("-");
    return tarih->toString(QStringLiteral("dd.MM.yyyy"));
}

QString tarihKisa(const std::optional<QDateTime>& tarih)
{
    if (!tarih || !tarih->isValid()) return QStringLiteral("-");
    return tarihKisa(std::optional<QDate>(tarih->date()));
}

QString miktarFormat(double x)
{
    if (!std::isfinite(x)) x = 0;
    QString s = _miktar().toString(x, 'f', 3);
    // The locale's own minus may be a typographic one; the pattern writes the plain hyphen.
    s.replace(_miktar().negativeSign(), QStringLiteral("-"));
    return eksiSifirsiz(sifirlariAt(s));
}

QString yuzde(double x)
{
    if (!std::isfinite(x)) x = 0;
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

QString aramaKatla(const QString& metin)
{
    QString s = metin.trimmed().toLower();
    for (QChar& c : s) {
        if (c == QChar(0x0131)) c = QLatin1Char('i');  // ı
    }
    // "İ" lower-cases to "i" and a combining dot above; the dot goes.
    s.remove(QChar(0x0307));
    return s;
}

QString dosyaTarihi(const std::optional<QDateTime>& tarih)
{
    return tarihKisa(tarih).replace(QLatin1Char('.'), QLatin1Char('-'));
}
