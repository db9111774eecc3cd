#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

#include "library/widgets/liste.kart.h"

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
};

// What a card shows of a record: the delegate paints it, the record is not copied into texts.
struct KartGorunumu {
    QIcon ikon;
    QString baslik;
    std::optional<QString> altYazi;
    std::optional<QList<ListeKartSagOge>> sagOgeler;  // none: the chevron
    QColor ikonRengi;                                 // invalid: the theme's
};

// Roles beside ListeKartRol's that every record model answers.
namespace KayitRol {
enum : int {
    Kimlik = Qt::UserRole + 80,  // qint64, the record's id
    AramaMetni,                  // QString the search box filters on
};
}

// Rows of one record type with an id->row index. Answers the card roles through a projection
// and the table columns through column descriptors, both read from the stored record at paint
// time.
//   auto* m = new KayitModeli<EntCari>([](const EntCari& c) { return c.id; }, this);
//   m->setKart([](const EntCari& c) { return KartGorunumu{.baslik = c.unvan}; });
//   m->setKolonlar({{"Ünvan", [](const EntCari& c) { return c.unvan; }}});
//   m->setKayitlar(liste);
template<typename T>
class KayitModeli : public QAbstractTableModel {
public:
    using KimlikFn = std::function<qint64(const T&)>;

    explicit KayitModeli(KimlikFn kimlik, QObject* parent = nullptr)
        : QAbstractTableModel(parent), kimlik_(std::move(kimlik))
    {
    }

    void setKart(std::function<KartGorunumu(const T&)> kart) { kart_ = std::move(kart); onbellek_ = -1; }
    void setKolonlar(QList<Kolon<T>> kolonlar)
    {
        beginResetModel();
        kolonlar_ = std::move(kolonlar);
        endResetModel();
    }
    void setAramaMetni(std::function<QString(const T&)> f) { arama_ = std::move(f); }

    void setKayitlar(QList<T> kayitlar)
    {
        beginResetModel();
        kayitlar_ = std::move(kayitlar);
        dizinle();
        endResetModel();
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
    [[nodiscard]] int satirBul(qint64 id) const { return dizin_.value(id, -1); }
    [[nodiscard]] const T* kimlikle(qint64 id) const
    {
        const int r = satirBul(id);
        return r < 0 ? nullptr : &kayitlar_.at(r);
    }
    [[nodiscard]] qint64 kimlik(const T& k) const { return kimlik_(k); }

    // Replaces the row with the same id, or appends the record.
    void koy(T kayit)
    {
        const int r = satirBul(kimlik_(kayit));
        if (r < 0) {
            beginInsertRows({}, int(kayitlar_.size()), int(kayitlar_.size()));
            dizin_.insert(kimlik_(kayit), int(kayitlar_.size()));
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
        if (role == KayitRol::Kimlik) return kimlik_(k);
        if (role == KayitRol::AramaMetni) return arama_ ? arama_(k) : QString();
        if (role == ListeKartRol::Secili) return secili_.contains(kimlik_(k));
        if (role == ListeKartRol::Veri) return kimlik_(k);
        if (!kolonlar_.isEmpty()) {
            if (index.column() >= kolonlar_.size()) return {};
            const Kolon<T>& c = kolonlar_.at(index.column());
            if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
                return kolonMetni(c.deger ? c.deger(k) : QVariant(), c.bicim, c.tarihKalibi);
            if (role == Qt::TextAlignmentRole) return QVariant::fromValue(c.hizalama | Qt::AlignVCenter);
            if (role == Qt::ForegroundRole && c.renk) {
                const QColor r = c.renk(k);
                return r.isValid() ? QVariant(r) : QVariant();
            }
            return {};
        }
        if (!kart_) return role == Qt::DisplayRole ? QVariant(QString::number(kimlik_(k))) : QVariant();
        const KartGorunumu& g = gorunum(index.row());
        switch (role) {
        case ListeKartRol::Baslik: return g.baslik;
        case ListeKartRol::Ikon: return g.ikon;
        case ListeKartRol::AltYazi: return g.altYazi ? QVariant(*g.altYazi) : QVariant();
        case ListeKartRol::SagOgeler: return g.sagOgeler ? QVariant::fromValue(*g.sagOgeler) : QVariant();
        case ListeKartRol::IkonRengi: return g.ikonRengi.isValid() ? QVariant(g.ikonRengi) : QVariant();
        default: return {};
        }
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
                if (const T* k = kimlikle(id)) sira_.append(*k);
            secili_.insert(id);
        } else {
            secili_.remove(id);
            sira_.removeIf([&](const T& k) { return kimlik_(k) == id; });
        }
        onbellek_ = -1;  // the card may show the mark
        const int r = satirBul(id);
        if (r >= 0) Q_EMIT dataChanged(index(r, 0), index(r, std::max(0, columnCount() - 1)));
    }
    [[nodiscard]] QList<T> seciliKayitlar() const
    {
        QList<T> out;
        for (const T& k : kayitlar_)
            if (secili_.contains(kimlik_(k))) out.append(k);
        return out;
    }
    // The marked records in the order they were marked, as they were then; marks outlive reloads
    // (they go by id), so this holds records a new search no longer shows.
    [[nodiscard]] const QList<T>& secimSirasiyla() const { return sira_; }

private:
    void dizinle()
    {
        dizin_.clear();
        dizin_.reserve(kayitlar_.size());
        for (int i = 0; i < kayitlar_.size(); ++i) dizin_.insert(kimlik_(kayitlar_.at(i)), i);
        onbellek_ = -1;
    }
    // The delegate asks several roles of one row in a row: project it once.
    const KartGorunumu& gorunum(int row) const
    {
        if (onbellek_ != row) {
            son_ = kart_(kayitlar_.at(row));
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
    mutable int onbellek_ = -1;
    mutable KartGorunumu son_;
};
