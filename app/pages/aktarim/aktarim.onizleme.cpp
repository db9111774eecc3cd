/*
 * Prepares the import preview in two independent halves: the rows to show and the columns that
 * show them. Rows are ranked by outcome, sorted and then cut to the limit. Columns are small
 * functions that read one row each, and the status column takes its text and its colour from two
 * functions that test the same outcomes in the same order.
 */
#include "pages/aktarim/aktarim.onizleme.h"

#include "library/bicim/islemler.h"

#include <algorithm>

namespace {

// The sort rank, lowest first. A read error counts as a failure whatever durum says; a row with no
// durum yet falls into the last group.
int grup(const AktarimSatiri& s)
{
    if (s.hata || s.durum == QStringLiteral("hata")) return 0;
    if (s.durum == QStringLiteral("atlandi")) return 1;
    return 2;
}

}  // namespace

QList<AktarimSatiri> onizlemeSatirlari(const QList<AktarimSatiri>& satirlar, int sinir)
{
    // Positions are sorted rather than the rows, so whole rows are copied only for those shown.
    // With row 2 added, 3 skipped, 4 failed and sinir 2, the result is rows 4 and 3.
    QList<int> sira;
    sira.reserve(satirlar.size());
    for (int i = 0; i < satirlar.size(); ++i) sira.append(i);
    std::stable_sort(sira.begin(), sira.end(), [&](int a, int b) {
        const int ga = grup(satirlar[a]), gb = grup(satirlar[b]);
        return ga != gb ? ga < gb : satirlar[a].satirNo < satirlar[b].satirNo;
    });
    QList<AktarimSatiri> l;
    for (int i = 0; i < sira.size() && i < sinir; ++i) l.append(satirlar[sira[i]]);
    return l;
}

QVariant OnizlemeModeli::headerData(int section, Qt::Orientation o, int role) const
{
    // Asks for the display text when the tooltip is wanted; other roles pass unchanged.
    return KayitModeli<AktarimSatiri>::headerData(section, o, role == Qt::ToolTipRole ? int(Qt::DisplayRole) : role);
}

QString durumMetni(const AktarimSatiri& s)
{
    // A read error hides any result. A durum that is missing or unknown ends as "Hazır".
    if (s.hata) return *s.hata;
    const QString d = s.durum.value_or(QString());
    if (d == QStringLiteral("eklendi")) return QStringLiteral("Eklendi");
    if (d == QStringLiteral("guncellendi")) return QStringLiteral("Güncellendi");
    if (d == QStringLiteral("atlandi")) return s.mesaj ? QStringLiteral("Atlandı — ") + *s.mesaj : QStringLiteral("Atlandı");
    if (d == QStringLiteral("hata")) return QStringLiteral("Hata: ") + s.mesaj.value_or(QString());
    return QStringLiteral("Hazır");
}

// Keep the cases in step with durumMetni, or a text appears in another outcome's colour.
QColor durumRengi(const AktarimSatiri& s)
{
    if (s.hata) return AktarimRenk::kirmizi;
    const QString d = s.durum.value_or(QString());
    if (d == QStringLiteral("eklendi")) return AktarimRenk::yesil;
    if (d == QStringLiteral("guncellendi")) return AktarimRenk::mavi;
    if (d == QStringLiteral("atlandi")) return AktarimRenk::turuncu;
    if (d == QStringLiteral("hata")) return AktarimRenk::kirmizi;
    return AktarimRenk::gri;
}

QList<Kolon<AktarimSatiri>> onizlemeKolonlari(bool stokMu, const QStringList& taninanSutunlar)
{
    const AktarimSutunu& ad = aktarimAdSutunu(stokMu);
    QList<Kolon<AktarimSatiri>> k;
    k.append({QStringLiteral("Satır"), [](const AktarimSatiri& s) { return QVariant(s.satirNo); }, Qt::AlignLeft,
              KolonBicimi::tamSayi});
    Kolon<AktarimSatiri> durum{QStringLiteral("Durum"), [](const AktarimSatiri& s) { return QVariant(durumMetni(s)); }};
    durum.renk = durumRengi;
    k.append(durum);
    Kolon<AktarimSatiri> kod{QStringLiteral("Kod"), [](const AktarimSatiri& s) {
                                 // The code in the result comes before the one read from the file;
                                 // with neither, the cell is empty.
                                 if (s.kod) return QVariant(*s.kod);
                                 const JsonDeger* d = s.degerler.find("kod");
                                 return QVariant(d ? d->metinBicimi() : QString());
                             }};
    // A code the server gave to a row that had none.
    kod.renk = [](const AktarimSatiri& s) { return s.kod && !s.degerler.contains("kod") ? AktarimRenk::yesil : QColor(); };
    k.append(kod);
    // The lambda holds its own copy of the field name, so it does not depend on the column table.
    const QString adAlani = ad.alan;
    k.append({ad.baslik, [adAlani](const AktarimSatiri& s) { return QVariant(s.degerler.value(adAlani).toString()); }});
    // Every recognised column: the currency and the opening amount are what the import books,
    // so none is left out (the table scrolls sideways).
    for (const AktarimSutunu& c : aktarimSutunlari(stokMu)) {
        // The code and the name already have their columns above. Recognised columns are matched
        // by heading, not by field name.
        if (c.alan == QStringLiteral("kod") || c.alan == ad.alan || !taninanSutunlar.contains(c.baslik)) continue;
        const QString alan = c.alan;
        const bool sayisal = c.sayisal, tamSayi = c.tamSayi;
        k.append({c.baslik,
                  [alan, sayisal, tamSayi](const AktarimSatiri& s) {
                      const JsonDeger* d = s.degerler.find(alan);
                      if (!d) return QVariant(QString());
                      // Tested before sayisal, so a whole number that is marked as both is not
                      // written as a price.
                      if (tamSayi) return QVariant(QString::number(d->toInt()));
                      if (sayisal) return QVariant(Islemler::fiyatFormat(d->toDouble()));
                      return QVariant(d->metinBicimi());
                  },
                  sayisal ? Qt::AlignRight : Qt::AlignLeft});
    }
    return k;
}
