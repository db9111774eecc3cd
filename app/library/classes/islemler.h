#pragma once

#include <QString>
#include <QVariant>

// Display formats used everywhere. Results never depend on the system locale.
struct Islemler {
    // Money text ",##0.00" the Turkish way: 1234.5 -> "1.234,50". Unreadable input gives "0,00".
    static QString fiyatFormat(const QVariant& deger);
    static QString fiyatFormat(double deger);
    // The same with a text after it in the one string: fiyatFormat(x, u" ₺").
    static QString fiyatFormat(double deger, QStringView sonEk);
    // Date text; pattern "dd.MM.yyyy" (+ " HH:mm" with saatGoster) unless format is given.
    // Unreadable input gives 1 January 1970, 00:00.
    static QString tarihFormat(const QVariant& deger, const QString& format = {}, bool saatGoster = false);
};
