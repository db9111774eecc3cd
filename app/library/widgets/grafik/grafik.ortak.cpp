/*
 * Turns amounts, dates and item numbers into the texts, colours, fonts and scale limits that
 * charts share. The functions keep no changing state, so they can be called in any order. Short
 * amounts pick a unit first and leave the rounding to sabitOndalik, which works on whole digits
 * and puts the decimal mark in afterwards.
 */
#include "library/widgets/grafik/grafik.ortak.h"

#include "library/bicim/islemler.h"

#include <cmath>

QColor paletRengi(qsizetype i)
{
    static const QColor palet[] = {GrafikRenk::lacivert, GrafikRenk::teal,  GrafikRenk::turuncu, GrafikRenk::mor,
                                   GrafikRenk::indigo,   GrafikRenk::pembe, GrafikRenk::kahve};
    const qsizetype n = std::size(palet);
    // The second modulo brings negative numbers into range: −1 gives −1 + 7 = 6, the last colour.
    return palet[((i % n) + n) % n];
}

QString sabitOndalik(double mutlak, int basamak, QChar ayirac)
{
    double v = std::fabs(mutlak);
    if (!std::isfinite(v)) return QString::number(v);
    const double p = std::pow(10.0, basamak);
    const double y = v * p;
    QString rakamlar;
    if (y >= 4503599627370496.0) {  // 2^52: already a whole number, nothing to round
        rakamlar = QString::number(y, 'f', 0);
    } else {
        // k = floor of the exact product v·p, then compare v·p with k + ½ exactly through fma.
        double k = std::floor(y);
        // y is already rounded, so its floor can be one off; fma gives the sign of the exact
        // difference and corrects k both ways.
        if (std::fma(v, p, -k) < 0) k -= 1;
        if (std::fma(v, p, -(k + 1)) >= 0) k += 1;
        // 2.675 is stored slightly below its name, yet v * p rounds to 267.5. The exact test is
        // negative, so k stays 267 and the text is "2,67".
        if (std::fma(v, p, -(k + 0.5)) >= 0) k += 1;
        rakamlar = QString::number(qint64(k));
    }
    if (basamak <= 0) return rakamlar;
    // Zeros are added until one digit stands before the mark: "5" with two decimals becomes "005",
    // then "0,05".
    if (rakamlar.size() <= basamak) rakamlar = QString(basamak + 1 - rakamlar.size(), QLatin1Char('0')) + rakamlar;
    rakamlar.insert(rakamlar.size() - basamak, ayirac);
    return rakamlar;
}

QString kisaTutar(double tutar)
{
    const double m = std::fabs(tutar);
    const QString isaret = tutar < 0 ? QStringLiteral("-") : QString();
    const QChar virgul = QLatin1Char(',');
    // Unit and decimals follow from the unrounded size: 3 456 000 gives "3,46 Mn", 12 500 000
    // gives "13 Mn", 1 234 gives "1,2 B".
    if (m >= 1'000'000) return isaret + sabitOndalik(m / 1'000'000, m < 10'000'000 ? 2 : 0, virgul) + QStringLiteral(" Mn");
    if (m < 1'000) return isaret + sabitOndalik(m, 0, virgul);
    return isaret + sabitOndalik(m / 1'000, m < 100'000 ? 1 : 0, virgul) + QStringLiteral(" B");
}

QString ayKisa(const QDate& tarih)
{
    static const char* const aylar[] = {"Oca", "Şub", "Mar", "Nis", "May", "Haz",
                                        "Tem", "Ağu", "Eyl", "Eki", "Kas", "Ara"};
    if (!tarih.isValid()) return {};
    return QString::fromUtf8(aylar[tarih.month() - 1]);
}

QString paraEtiketi(double tutar)
{
    return Islemler::fiyatFormat(tutar) + QStringLiteral(" ₺");
}

double olcekTepesi(const QList<double>& degerler)
{
    // Starting at 1 gives an empty or all-negative list a positive top as well.
    double m = 1;
    for (double d : degerler)
        if (d > m) m = d;
    return m;
}

QFont grafikFontu(qreal piksel, QFont::Weight kalinlik)
{
    QFont f;
    f.setPointSizeF(piksel * 0.75);
    f.setWeight(kalinlik);
    return f;
}
