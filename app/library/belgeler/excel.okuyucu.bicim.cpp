#include "library/belgeler/excel.okuyucu.h"

#include <QRegularExpression>

#include <cmath>

BicimTuru bicimTuru(int bicimId, const QString& bicimKodu)
{
    if (bicimKodu.isEmpty()) {
        // Built-in formats: 14-17 and 27-36, 50-58 (East Asian) dates, 18-21 and 45-47 times.
        if ((bicimId >= 14 && bicimId <= 17) || (bicimId >= 27 && bicimId <= 36) || (bicimId >= 50 && bicimId <= 58))
            return BicimTuru::Tarih;
        if ((bicimId >= 18 && bicimId <= 21) || (bicimId >= 45 && bicimId <= 47)) return BicimTuru::Saat;
        if (bicimId == 22) return BicimTuru::TarihSaat;
        return BicimTuru::Sayi;
    }
    // Only the first section counts; quoted text, escaped and padding characters and bracketed
    // parts (colours, locales) say nothing about dates, elapsed-time brackets do.
    QString kod;
    bool tirnak = false;
    for (qsizetype i = 0; i < bicimKodu.size(); ++i) {
        const QChar c = bicimKodu[i];
        if (tirnak) {
            if (c == u'"') tirnak = false;
            continue;
        }
        if (c == u'"') { tirnak = true; continue; }
        if (c == u';') break;
        if (c == u'\\' || c == u'_' || c == u'*') { ++i; continue; }
        if (c == u'[') {
            const qsizetype son = bicimKodu.indexOf(u']', i);
            if (son < 0) break;
            const QString ic = bicimKodu.mid(i + 1, son - i - 1).toLower();
            if (!ic.isEmpty() && (ic[0] == u'h' || ic[0] == u'm' || ic[0] == u's') &&
                ic.count(ic[0]) == ic.size())
                kod += u'h';
            i = son;
            continue;
        }
        kod += c.toLower();
    }
    const bool tarih = kod.contains(u'y') || kod.contains(u'd');
    const bool saat = kod.contains(u'h') || kod.contains(u's') || kod.contains(QLatin1String("am/pm"));
    if (tarih && saat) return BicimTuru::TarihSaat;
    if (tarih) return BicimTuru::Tarih;
    if (saat) return BicimTuru::Saat;
    // "mmm yy" is caught above; a lone month ("mmmm") is still a date.
    if (kod.contains(u'm') && !kod.contains(QLatin1String("general"))) return BicimTuru::Tarih;
    return BicimTuru::Sayi;
}

QDate seriTarih(double seri, bool tarih1904)
{
    if (!std::isfinite(seri) || seri < 0) return {};
    const double gun = std::floor(seri);
    if (tarih1904) {
        if (gun > 2957003) return {};
        return QDate(1904, 1, 1).addDays(qint64(gun));
    }
    if (gun > 2958465) return {};
    // Day 60 is 29 February 1900, which the format counts but never was: it reads as the 28th,
    // and every later day is one less than a plain count from 31 December 1899.
    if (gun < 60) return QDate(1899, 12, 31).addDays(qint64(gun));
    if (gun == 60) return QDate(1900, 2, 28);
    return QDate(1899, 12, 30).addDays(qint64(gun));
}

QString formulKaydir(const QString& formul, int satirFarki, int sutunFarki)
{
    static const QRegularExpression adres(
        QStringLiteral(R"((?<![A-Za-z0-9_.$])(\$?)([A-Z]{1,3})(\$?)([0-9]{1,7})(?![A-Za-z0-9_(]))"));
    auto kaydir = [&](const QString& parca) {
        QString sonuc;
        qsizetype son = 0;
        for (auto it = adres.globalMatch(parca); it.hasNext();) {
            const auto m = it.next();
            sonuc += QStringView(parca).mid(son, m.capturedStart() - son);
            son = m.capturedEnd();
            int sutun = 0;
            for (const QChar c : m.capturedView(2)) sutun = sutun * 26 + (c.unicode() - 'A' + 1);
            qint64 satir = m.capturedView(4).toLongLong();
            if (m.capturedView(1).isEmpty()) sutun += sutunFarki;
            if (m.capturedView(3).isEmpty()) satir += satirFarki;
            if (sutun < 1 || sutun > 16384 || satir < 1 || satir > 1048576) {
                sonuc += QStringLiteral("#REF!");
                continue;
            }
            QString harf;
            for (int s = sutun; s > 0; s = (s - 1) / 26) harf.prepend(QChar(u'A' + (s - 1) % 26));
            sonuc += m.captured(1) + harf + m.captured(3) + QString::number(satir);
        }
        sonuc += QStringView(parca).mid(son);
        return sonuc;
    };
    // Text in double quotes and sheet names in single quotes are copied as they are.
    QString sonuc;
    qsizetype bas = 0;
    for (qsizetype i = 0; i < formul.size(); ++i) {
        const QChar c = formul[i];
        if (c != u'"' && c != u'\'') continue;
        sonuc += kaydir(formul.mid(bas, i - bas));
        qsizetype j = i + 1;
        while (j < formul.size()) {
            if (formul[j] == c) {
                if (j + 1 < formul.size() && formul[j + 1] == c) { j += 2; continue; }
                break;
            }
            ++j;
        }
        sonuc += formul.mid(i, j - i + 1);
        i = j;
        bas = j + 1;
    }
    if (bas < formul.size()) sonuc += kaydir(formul.mid(bas));
    return sonuc;
}
