#pragma once
// Inside the document builder: the parts of a page shared by the three documents.

#include "library/models/ent.cari.h"
#include "library/models/ent.efatura.h"

#include <QList>
#include <QPair>
#include <QString>

namespace belge_ic {

using Bilgi = QList<QPair<QString, QString>>;  // label (escaped here), value (already safe HTML)

QString css(int tasarim, const QString& vurgu);
QString firmaHtml(const EntEFaturaAyar& firma);
QString cariHtml(const EntCari& cari, const QString& baslik);
QString altBlok();
// title: plain text; every other argument is safe HTML already.
QString belge(const QString& baslik, const Bilgi& bilgi, const QString& cariKutu, const EntEFaturaAyar& firma,
              const QString& notlar, const QString& tablo, int tasarim, const QString& toplamlar);
// Accent colour of the designs: "#1a237e" unless the setting is six hex digits.
QString renk();
// Non-blank parts joined.
QString birlestir(const QStringList& parcalar, const QString& ayirac);

}  // namespace belge_ic
