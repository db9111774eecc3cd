#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

// Hand-made workbooks for the reader's tests: parts written as XML and zipped with libzip.

using Parca = std::pair<QString, QByteArray>;  // path in the archive, content

// The archive of the given parts; with a password every part is encrypted (empty when this
// libzip cannot encrypt).
[[nodiscard]] QByteArray arsiv(const QList<Parca>& parcalar, const char* parola = nullptr);

// A workbook of these sheets (their <sheetData> inner XML), with optional styles and shared
// strings parts (whole XML).
struct ElSayfa {
    QString ad;
    QByteArray veri;  // rows, as in <sheetData>…</sheetData>
};
[[nodiscard]] QByteArray elKitabi(const QList<ElSayfa>& sayfalar, const QByteArray& stiller = {},
                                  const QByteArray& paylasilan = {}, const QByteArray& kitapEki = {});

// Rows of typed values as sheet data: a QString is an inline string, a number a number cell,
// a bool a true/false cell, an invalid QVariant no cell. Row i of the list is sheet row i + 1,
// unless numbers are given.
[[nodiscard]] QByteArray satirlarXml(const QList<QVariantList>& satirlar, const QList<int>& numaralar = {});
[[nodiscard]] QString sutunHarfi(int sutun);  // 0 → "A"
