#pragma once

#include <QString>
#include <QVariant>

// Display formats used everywhere. Results never depend on the system locale.
struct Islemler {
    // Money text ",##0.00" the Turkish way: 1234.5 -> "1.234,50". Unreadable input gives "0,00";
    // a number that is not finite (NaN, an overflowed total) gives "—", without the suffix.
    static QString fiyatFormat(const QVariant& deger);
    static QString fiyatFormat(double deger);
    // The same with a text after it in the one string: fiyatFormat(x, u" ₺").
    static QString fiyatFormat(double deger, QStringView sonEk);
    // Date text; pattern "dd.MM.yyyy" (+ " HH:mm" with saatGoster) unless format is given.
    // Unreadable input gives 1 January 1970, 00:00.
    static QString tarihFormat(const QVariant& deger, const QString& format = {}, bool saatGoster = false);
    // A record's or the server's text as a screen shows it: cut to `enCok` characters (a pair of
    // surrogates is never split) with "…" behind, so a field of megabytes never reaches text
    // layout whole (laying out 10 MB stops the window for seconds). Shorter texts come back as
    // they are.
    static constexpr qsizetype gosterimSiniri = 2000;
    static QString gosterimMetni(const QString& metin, qsizetype enCok = gosterimSiniri);
    // The part of a file name made from a record's text (an account's title, an invoice number):
    // the characters file systems refuse (\ / : * ? " < > |) become blanks, control and format
    // characters (the bidirectional marks and overrides, U+202E among them, which would make a name
    // read as something else) go, runs of blanks become one "_", and the result is cut to
    // `enCokBayt` bytes of UTF-8 without splitting a character. Blanks at the ends go, unless
    // `kenarlarda` keeps them as "_" too (the quote's PDF name has always kept them).
    static QString dosyaAdiParcasi(const QString& metin, qsizetype enCokBayt = 200, bool kenarlarda = false);
};
