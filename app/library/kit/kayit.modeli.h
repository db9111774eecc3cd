#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

#include "library/arkaplan/arkada.birak.h"
#include "library/widgets/liste.kart.h"
#include "library/kit/ipucu.h"

// Column of a record table: header, the value of a record, alignment and how the value is
// written. TableWidget shows a KayitModeli through these.
//   Kolon<EntCari>{"Bakiye", [](const EntCari& c) { return c.bakiye; }, Qt::AlignRight, KolonBicimi::para}
enum class KolonBicimi { metin, para, tarih, tamSayi };

// The text of a value in a column format ("1.234,50" for money, "dd.MM.yyyy" for dates).
[[nodiscard]] QString kolonMetni(const QVariant& deger, KolonBicimi bicim, const QString& tarihKalibi = {});

template<typename T>
struct Kolon {
    QString baslik;
    std::function<QVariant(const T&)> deger;
    Qt::Alignment hizalama = Qt::AlignLeft;
    KolonBicimi bicim = KolonBicimi::metin;
    QString tarihKalibi;  // empty: "dd.MM.yyyy"
    // Text colour of a cell (a status, a code the server gave); an invalid colour keeps the view's.
    std::function<QColor(const T&)> renk;
    // Makes the column editable: writes a typed value into the record, false when it refuses it.
    std::function<bool(T&, const QVariant&)> yaz;
};

// What a card shows of a record: the delegate paints it, the record is not copied into texts.
struct KartGorunumu {
    QIcon ikon;
    QString baslik;
    std::optional<QString> altYazi;
    std::optional<QList<ListeKartSagOge>> sagOgeler;  // none: the chevron
    QColor ikonRengi;                                 // invalid: the theme's
    QString rozet;                                    // a small badge right after the title
    QColor rozetRengi;                                // invalid: the theme's primary colour
    bool soluk = false;                               // dimmed (a passive or closed record)
    bool ayirici = false;                             // a section row: its title only, no card, no tap
};

// A card's texts cut for the screen (Islemler::gosterimMetni): a record's field of megabytes is
// laid out as a few lines, never whole.
void gosterimeKes(KartGorunumu& g);

// Roles beside ListeKartRol's that every record model answers.
namespace KayitRol {
enum : int {
    Kimlik = Qt::UserRole + 80,  // qint64, the record's id
    AramaMetni,                  // QString the search box filters on
    Rozet = ListeKartRol::Rozet,  // the card's badge, dimming and section row (KartGorunumu)
    RozetRengi = ListeKartRol::RozetRengi,
    Soluk = ListeKartRol::Soluk,
    Ayirici = ListeKartRol::Ayirici,
    Degisti = Qt::UserRole + 86,  // bool, the row holds an edit not yet saved
};
}

// Rows of one record type with an id->row index. Answers the card roles through a projection
// and the table columns through column descriptors, both read from the stored record at paint
// time. Records without an id (statement lines, report rows) are made with a null KimlikFn: a
// row's id is then its position.
//
// Editable: a column with a setter (Kolon::yaz, or setYazici for a card list's fields) takes
// Qt::EditRole writes into its record and marks the row changed, until the next setKayitlar or
// degisiklikleriUnut(); degisenler() gives the changed records for a save of only those.
//   m->setYazici(0, [](EntFiyat& f, const QVariant& v) { return Kit::tutarOku(v.toString(), f.fiyat); },
//                [](const EntFiyat& f) { return Islemler::fiyatFormat(f.fiyat); });
//   ... co_await servis.kaydet(m->degisenler());  m->degisiklikleriUnut();
//   auto* m = new KayitModeli<EntCari>([](const EntCari& c) { return c.id; }, this);
//   m->setKart([](const EntCari& c) { return KartGorunumu{.baslik = c.unvan}; });
//   m->setKolonlar({{"Ünvan", [](const EntCari& c) { return c.unvan; }}});
//   m->setKayitlar(liste);
// Below this many rows a reload's previous records are freed where they are.
inline constexpr qsizetype kArkadaBirakmaEsigi = 2000;

template<typename T>
class KayitModeli : public QAbstractTableModel {
public:
    using KimlikFn = std::function<qint64(const T&)>;

    // A setter of one column: writes the typed value, false when it refuses it.
    using Yazici = std::function<bool(T&, const QVariant&)>;
    // The text an editor starts from (Qt::EditRole).
    using Okuyucu = std::function<QVariant(const T&)>;

    explicit KayitModeli(KimlikFn kimlik, QObject* parent = nullptr)
        : QAbstractTableModel(parent), kimlik_(std::move(kimlik))
    {
    }
    // Rows without an id: each row is known by its position.
    explicit KayitModeli(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
    [[nodiscard]] bool konumla() const { return !kimlik_; }

    void setKart(std::function<KartGorunumu(const T&)> kart) { kart_ = std::move(kart); onbellek_ = -1; }
    void setKolonlar(QList<Kolon<T>> kolonlar)
    {
        beginResetModel();
        kolonlar_ = std::move(kolonlar);
        for (int i = 0; i < kolonlar_.size(); ++i)
            if (kolonlar_.at(i).yaz) yazicilar_.insert(i, {kolonlar_.at(i).yaz, {}});
        endResetModel();
    }
    // An editable column of a card list (or a table column's setter given apart).
    void setYazici(int kolon, Yazici yaz, Okuyucu oku = {}) { yazicilar_.insert(kolon, {std::move(yaz), std::move(oku)}); }
    // Called after each accepted edit with the row's id (a page's "unsaved" mark, its save button).
    std::function<void(qint64)> degisince;
    void setAramaMetni(std::function<QString(const T&)> f) { arama_ = std::move(f); }

    void setKayitlar(QList<T> kayitlar)
    {
        beginResetModel();
        QList<T> eski = std::exchange(kayitlar_, std::move(kayitlar));
        degisen_.clear();
        dizinle();
        endResetModel();
        // A reload's previous records go on a worker: freeing 80,000 accounts took 170 ms of
        // the page's thread, between the reply and the first frame.
        if (eski.size() >= kArkadaBirakmaEsigi) arkadaBirak(std::move(eski));
    }
    // The projection also reads state beside the records (balances that come after them): every
    // row is painted again.
    void gorunumYenile()
    {
        onbellek_ = -1;
        if (!kayitlar_.isEmpty())
            Q_EMIT dataChanged(index(0, 0), index(int(kayitlar_.size()) - 1, std::max(0, columnCount() - 1)));
    }
    [[nodiscard]] const QList<T>& kayitlar() const { return kayitlar_; }
    [[nodiscard]] const T& kayit(int row) const { return kayitlar_.at(row); }
    [[nodiscard]] int satirBul(qint64 id) const
    {
        if (konumla()) return id >= 0 && id < kayitlar_.size() ? int(id) : -1;
        return dizin_.value(id, -1);
    }
    [[nodiscard]] const T* kimlikle(qint64 id) const
    {
        const int r = satirBul(id);
        return r < 0 ? nullptr : &kayitlar_.at(r);
    }
    // The record's id; by position, a record of this model (one got from kayit()), else -1.
    [[nodiscard]] qint64 kimlik(const T& k) const
    {
        if (!konumla()) return kimlik_(k);
        const qsizetype i = &k - kayitlar_.constData();
        return i >= 0 && i < kayitlar_.size() ? qint64(i) : -1;
    }
    [[nodiscard]] qint64 satirKimligi(int row) const { return konumla() ? qint64(row) : kimlik_(kayitlar_.at(row)); }

    // Replaces the row with the same id, or appends the record (by position: always appends).
    void koy(T kayit)
    {
        const int r = konumla() ? -1 : satirBul(kimlik_(kayit));
        if (r < 0) {
            beginInsertRows({}, int(kayitlar_.size()), int(kayitlar_.size()));
            if (!konumla()) dizin_.insert(kimlik_(kayit), int(kayitlar_.size()));
            kayitlar_.append(std::move(kayit));
            endInsertRows();
            return;
        }
        kayitlar_[r] = std::move(kayit);
        if (onbellek_ == r) onbellek_ = -1;
        Q_EMIT dataChanged(index(r, 0), index(r, std::max(0, columnCount() - 1)));
    }
    bool sil(qint64 id)
    {
        const int r = satirBul(id);
        if (r < 0) return false;
        beginRemoveRows({}, r, r);
        kayitlar_.removeAt(r);
        // By position the rows after it move up: their marks go with them.
        if (konumla()) {
            degisen_ = kaydir(degisen_, r);
            secili_ = kaydir(secili_, r);
            for (qint64& s : siraKimlik_)
                if (s > r) --s;
        } else {
            degisen_.remove(id);
        }
        dizinle();
        endRemoveRows();
        return true;
    }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(kayitlar_.size());
    }
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : std::max<int>(1, int(kolonlar_.size()));
    }
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= kayitlar_.size()) return {};
        const T& k = kayitlar_.at(index.row());
        const qint64 id = satirKimligi(index.row());
        if (role == KayitRol::Kimlik) return id;
        if (role == KayitRol::AramaMetni) return arama_ ? arama_(k) : QString();
        if (role == ListeKartRol::Secili) return secili_.contains(id);
        if (role == ListeKartRol::Veri) return id;
        if (role == KayitRol::Degisti) return degisen_.contains(id);
        if (role == Qt::EditRole) {
            const auto y = yazicilar_.constFind(index.column());
            if (y != yazicilar_.cend() && y->oku) return y->oku(k);
            if (index.column() < kolonlar_.size() && kolonlar_.at(index.column()).deger) return kolonlar_.at(index.column()).deger(k);
            return {};
        }
        if (!kolonlar_.isEmpty()) {
            if (index.column() >= kolonlar_.size()) return {};
            const Kolon<T>& c = kolonlar_.at(index.column());
            if (role == Qt::DisplayRole) return kolonMetni(c.deger ? c.deger(k) : QVariant(), c.bicim, c.tarihKalibi);
            if (role == Qt::ToolTipRole) return Kit::duzIpucu(kolonMetni(c.deger ? c.deger(k) : QVariant(), c.bicim, c.tarihKalibi));
            if (role == Qt::TextAlignmentRole) return QVariant::fromValue(c.hizalama | Qt::AlignVCenter);
            if (role == Qt::ForegroundRole && c.renk) {
                const QColor r = c.renk(k);
                return r.isValid() ? QVariant(r) : QVariant();
            }
            return {};
        }
        if (!kart_) return role == Qt::DisplayRole ? QVariant(QString::number(id)) : QVariant();
        const KartGorunumu& g = gorunum(index.row());
        switch (role) {
        case ListeKartRol::Baslik: return g.baslik;
        case ListeKartRol::Ikon: return g.ikon;
        case ListeKartRol::AltYazi: return g.altYazi ? QVariant(*g.altYazi) : QVariant();
        case ListeKartRol::SagOgeler: return g.sagOgeler ? QVariant::fromValue(*g.sagOgeler) : QVariant();
        case ListeKartRol::IkonRengi: return g.ikonRengi.isValid() ? QVariant(g.ikonRengi) : QVariant();
        case KayitRol::Rozet: return g.rozet.isEmpty() ? QVariant() : QVariant(g.rozet);
        case KayitRol::RozetRengi: return g.rozetRengi.isValid() ? QVariant(g.rozetRengi) : QVariant();
        case KayitRol::Soluk: return g.soluk;
        case KayitRol::Ayirici: return g.ayirici;
        default: return {};
        }
    }
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags f = QAbstractTableModel::flags(index);
        if (index.isValid() && yazicilar_.contains(index.column())) f |= Qt::ItemIsEditable;
        return f;
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::EditRole || !index.isValid() || index.row() >= kayitlar_.size()) return false;
        const auto y = yazicilar_.constFind(index.column());
        if (y == yazicilar_.cend() || !y->yaz) return false;
        // On a copy: a refused value leaves the record as it was.
        T kopya = kayitlar_.at(index.row());
        if (!y->yaz(kopya, value)) return false;
        kayitlar_[index.row()] = std::move(kopya);
        const qint64 id = satirKimligi(index.row());
        degisen_.insert(id);
        if (onbellek_ == index.row()) onbellek_ = -1;
        Q_EMIT dataChanged(this->index(index.row(), 0), this->index(index.row(), std::max(0, columnCount() - 1)));
        if (degisince) degisince(id);
        return true;
    }

    // Rows edited since the last load or degisiklikleriUnut(), in row order.
    [[nodiscard]] bool degisiklikVar() const { return !degisen_.isEmpty(); }
    [[nodiscard]] bool degisti(qint64 id) const { return degisen_.contains(id); }
    [[nodiscard]] QList<T> degisenler() const
    {
        QList<T> out;
        for (int i = 0; i < kayitlar_.size(); ++i)
            if (degisen_.contains(satirKimligi(i))) out.append(kayitlar_.at(i));
        return out;
    }
    // After a save: the rows are what the server has now.
    void degisiklikleriUnut()
    {
        if (degisen_.isEmpty()) return;
        degisen_.clear();
        gorunumYenile();
    }
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kolonlar_.size())
            return kolonlar_.at(section).baslik;
        return {};
    }

    // Rows marked as chosen (the picker's multiple choice), by id.
    [[nodiscard]] bool secili(qint64 id) const { return secili_.contains(id); }
    void setSecili(qint64 id, bool on)
    {
        if (on) {
            if (!secili_.contains(id))
                if (const T* k = kimlikle(id)) {
                    sira_.append(*k);
                    siraKimlik_.append(id);
                }
            secili_.insert(id);
        } else {
            secili_.remove(id);
            for (qsizetype i = siraKimlik_.size() - 1; i >= 0; --i)
                if (siraKimlik_.at(i) == id) {
                    siraKimlik_.removeAt(i);
                    sira_.removeAt(i);
                }
        }
        onbellek_ = -1;  // the card may show the mark
        const int r = satirBul(id);
        if (r >= 0) Q_EMIT dataChanged(index(r, 0), index(r, std::max(0, columnCount() - 1)));
    }
    [[nodiscard]] QList<T> seciliKayitlar() const
    {
        QList<T> out;
        for (int i = 0; i < kayitlar_.size(); ++i)
            if (secili_.contains(satirKimligi(i))) out.append(kayitlar_.at(i));
        return out;
    }
    // The marked records in the order they were marked, as they were then; marks outlive reloads
    // (they go by id), so this holds records a new search no longer shows.
    [[nodiscard]] const QList<T>& secimSirasiyla() const { return sira_; }

private:
    static QSet<qint64> kaydir(const QSet<qint64>& kume, int silinen)
    {
        QSet<qint64> out;
        for (const qint64 v : kume)
            if (v != silinen) out.insert(v > silinen ? v - 1 : v);
        return out;
    }
    void dizinle()
    {
        dizin_.clear();
        onbellek_ = -1;
        if (konumla()) return;
        dizin_.reserve(kayitlar_.size());
        for (int i = 0; i < kayitlar_.size(); ++i) dizin_.insert(kimlik_(kayitlar_.at(i)), i);
        onbellek_ = -1;
    }
    // The delegate asks several roles of one row in a row: project it once.
    const KartGorunumu& gorunum(int row) const
    {
        if (onbellek_ != row) {
            son_ = kart_(kayitlar_.at(row));
            gosterimeKes(son_);
            onbellek_ = row;
        }
        return son_;
    }

    KimlikFn kimlik_;
    std::function<KartGorunumu(const T&)> kart_;
    std::function<QString(const T&)> arama_;
    QList<Kolon<T>> kolonlar_;
    QList<T> kayitlar_;
    QHash<qint64, int> dizin_;
    QSet<qint64> secili_;
    QList<T> sira_;
    QList<qint64> siraKimlik_;
    struct YaziciCifti {
        Yazici yaz;
        Okuyucu oku;
    };
    QHash<int, YaziciCifti> yazicilar_;
    QSet<qint64> degisen_;
    mutable int onbellek_ = -1;
    mutable KartGorunumu son_;
};
