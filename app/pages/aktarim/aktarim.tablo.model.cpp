/*
 * A table model over a list of import rows that it does not own. ayarla stores the pointer, builds
 * the sorted row positions and chooses the columns; the view's calls then go through those two
 * lists. The caller must keep the list alive and unchanged until the next ayarla, because the
 * stored positions point into it. Cell texts are worked out on each request, not stored.
 */
#include "pages/aktarim/aktarim.tablo.model.h"

#include "library/classes/islemler.h"

#include <QColor>

#include <algorithm>

namespace {

const QColor kYesil{0x2E, 0x7D, 0x32};
const QColor kMavi{0x02, 0x77, 0xBD};
const QColor kTuruncu{0xF5, 0x7C, 0x00};
const QColor kKirmizi{0xC6, 0x28, 0x28};
const QColor kGri{0x9E, 0x9E, 0x9E};

// The sort rank: failures 0, skipped rows 1, everything else 2, including rows that have no result
// yet.
int grup(const AktarimSatiri& s)
{
    if (s.hata || s.durum == QStringLiteral("hata")) return 0;
    if (s.durum == QStringLiteral("atlandi")) return 1;
    return 2;
}

}  // namespace

AktarimTabloModeli::AktarimTabloModeli(bool stokMu, QObject* parent) : QAbstractTableModel(parent), stokMu_(stokMu) {}

// Everything changes between the reset calls, so the view never sees new rows with old columns. A
// null list leaves no rows but still sets the columns.
void AktarimTabloModeli::ayarla(const QList<AktarimSatiri>* satirlar, const QStringList& taninanSutunlar)
{
    beginResetModel();
    satirlar_ = satirlar;
    sira_.clear();
    if (satirlar_) {
        for (int i = 0; i < satirlar_->size(); ++i) sira_.append(i);
        std::stable_sort(sira_.begin(), sira_.end(), [this](int a, int b) {
            const AktarimSatiri& x = (*satirlar_)[a];
            const AktarimSatiri& y = (*satirlar_)[b];
            const int gx = grup(x), gy = grup(y);
            return gx != gy ? gx < gy : x.satirNo < y.satirNo;
        });
        // Cut after sorting, so a failure far down the file is kept: with 1000 rows and one error
        // in row 900, that row comes first and 299 others follow.
        if (sira_.size() > 300) sira_.resize(300);
    }
    const AktarimSutunu& ad = aktarimAdSutunu(stokMu_);
    // data() picks the first three by position, so their order must not change. They have no field
    // name; the name column has one and is read like the extra ones.
    sutunlar_ = {{QStringLiteral("Satır"), {}}, {QStringLiteral("Durum"), {}}, {QStringLiteral("Kod"), {}}, {ad.baslik, ad.alan}};
    int ek = 0;
    for (const AktarimSutunu& c : aktarimSutunlari(stokMu_)) {
        // Counts only the columns added, not those skipped, so the table has at most 4 + 5 = 9
        // columns.
        if (ek == 5) break;
        if (c.alan == QStringLiteral("kod") || c.alan == ad.alan || !taninanSutunlar.contains(c.baslik)) continue;
        sutunlar_.append({c.baslik, c.alan, c.sayisal, c.tamSayi});
        ++ek;
    }
    endResetModel();
}

int AktarimTabloModeli::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent gives 0.
    return parent.isValid() ? 0 : int(sira_.size());
}

int AktarimTabloModeli::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(sutunlar_.size());
}

const AktarimSatiri* AktarimTabloModeli::satir(int i) const
{
    // Turns a view row into a list position: with sira_ {4, 0, 1}, row 0 shows element 4. Only i
    // is checked; a list shortened since ayarla would be read past its end.
    return satirlar_ && i >= 0 && i < sira_.size() ? &(*satirlar_)[sira_[i]] : nullptr;
}

QString AktarimTabloModeli::durumMetni(const AktarimSatiri& s)
{
    if (s.hata) return *s.hata;
    // No result yet, so the row is still waiting to be imported.
    if (!s.durum) return QStringLiteral("Hazır");
    const QString& d = *s.durum;
    if (d == QStringLiteral("eklendi")) return QStringLiteral("Eklendi");
    if (d == QStringLiteral("guncellendi")) return QStringLiteral("Güncellendi");
    if (d == QStringLiteral("atlandi"))
        return s.mesaj ? QStringLiteral("Atlandı — ") + *s.mesaj : QStringLiteral("Atlandı");
    if (d == QStringLiteral("hata")) return QStringLiteral("Hata: ") + s.mesaj.value_or(QString());
    return QStringLiteral("Hazır");
}

QColor AktarimTabloModeli::durumRengi(const AktarimSatiri& s)
{
    if (s.hata) return kKirmizi;
    // A missing durum becomes an empty string, matches no case and ends grey, as an unknown one
    // does.
    const QString d = s.durum.value_or(QString());
    if (d == QStringLiteral("eklendi")) return kYesil;
    if (d == QStringLiteral("guncellendi")) return kMavi;
    if (d == QStringLiteral("atlandi")) return kTuruncu;
    if (d == QStringLiteral("hata")) return kKirmizi;
    return kGri;
}

QVariant AktarimTabloModeli::data(const QModelIndex& index, int role) const
{
    const AktarimSatiri* s = satir(index.row());
    // An invalid index has row -1, so satir gives null and the answer is empty.
    if (!s || index.column() < 0 || index.column() >= sutunlar_.size()) return {};
    const Sutun& c = sutunlar_[index.column()];
    const QString dosyaKodu = s->degerler.value("kod").metinBicimi();
    const bool kodVar = s->degerler.contains("kod");
    switch (index.column()) {
    case 0:
        if (role == Qt::DisplayRole) return s->satirNo;
        return {};
    case 1:
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole) return durumMetni(*s);
        if (role == Qt::ForegroundRole) return durumRengi(*s);
        return {};
    case 2:
        // The code from the result wins over the one in the file; with neither, the cell is empty.
        if (role == Qt::DisplayRole) return s->kod ? *s->kod : (kodVar ? dosyaKodu : QString());
        // A code the server gave to a row that had none.
        if (role == Qt::ForegroundRole && s->kod && !kodVar) return kYesil;
        return {};
    default:
        break;
    }
    const JsonDeger* d = s->degerler.find(c.alan);
    // Answered before the value is looked at, so an empty cell keeps its column's alignment.
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(c.sayisal ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    if (!d) return QString();
    // Comes before sayisal: a column marked as both shows 12 as "12", without the price format.
    if (c.tamSayi) return QString::number(d->toInt());
    if (c.sayisal) return Islemler::fiyatFormat(d->toDouble());
    return d->metinBicimi();
}

QVariant AktarimTabloModeli::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headings are left empty; the row number has its own column.
    if (orientation != Qt::Horizontal || section < 0 || section >= sutunlar_.size()) return {};
    if (role == Qt::DisplayRole) return sutunlar_[section].baslik;
    if (role == Qt::TextAlignmentRole && sutunlar_[section].sayisal) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}
