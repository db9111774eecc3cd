#pragma once

#include "library/json/json.h"
#include "library/models/ent.stok.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QStyledItemDelegate>

#include <optional>

// The rows of the stock count: every stock card with its recorded quantity, the listed subset
// (search and "only counted") and the typed count texts. The texts are kept by stock id, so a
// reload, a search or the chip never loses them; the inputs on screen only mirror them.
class StokSayimModeli : public QAbstractListModel {
    Q_OBJECT
public:
    // State of a row, which gives its colours.
    enum class Durum { Bos, Ayni, Artti, Azaldi };

    enum Rol : int {
        Kimlik = Qt::UserRole + 1,  // qint64 stock id
        AltSatir,                   // "STK-1 · Kayıtta: 5 Adet"
        KayittaEksi,                // bool: the recorded quantity is below zero
        FarkMetni,                  // "+2", "−3", "aynı"; empty while nothing is counted
        DurumRol,                   // int of Durum
        Girdi,                      // the typed text
    };

    explicit StokSayimModeli(QObject* parent = nullptr);

    // A load's answer; typed texts stay.
    void verileriKoy(QList<EntStok> stoklar, SayiHaritasi bakiyeler);
    void setArama(const QString& arama);
    void setYalnizSayilanlar(bool on);
    [[nodiscard]] bool yalnizSayilanlar() const { return yalniz_; }

    // The stock's text; an entry is made on the first call (first display of its input) and
    // keeps its place in the order the counted stocks are sent.
    void girdiAc(qint64 stokId);
    [[nodiscard]] QString girdi(qint64 stokId) const { return girdiler_.value(stokId); }
    void girdiYaz(qint64 stokId, const QString& metin);
    // After a saved count: every text empty.
    void girdileriTemizle();

    // Stock id -> counted quantity, in the order the inputs were first made; unreadable or
    // empty texts are left out.
    [[nodiscard]] SayiHaritasi sayilanlar() const;
    [[nodiscard]] int sayilanSayisi() const { return sayilan_; }
    [[nodiscard]] int farkliSayisi() const { return farkli_; }
    [[nodiscard]] double kayitli(qint64 stokId) const { return bakiyeler_.value(stokId); }
    [[nodiscard]] Durum durum(qint64 stokId) const;

    [[nodiscard]] int stokSayisi() const { return int(stoklar_.size()); }
    [[nodiscard]] const EntStok& stok(int row) const { return stoklar_.at(gorunen_.at(row)); }
    [[nodiscard]] qint64 kimlik(int row) const;
    [[nodiscard]] int satirBul(qint64 stokId) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The row's texts, for the painter and for anyone reading a row.
    [[nodiscard]] static QString altSatir(const EntStok& s, double kayitli);
    [[nodiscard]] static QString farkMetni(std::optional<double> sayilan, double kayitli);

Q_SIGNALS:
    // The counters changed (counted, differing).
    void sayilarDegisti();

private:
    struct Okunan {
        bool sayildi = false;
        double deger = 0;
    };
    [[nodiscard]] static Okunan oku(const QString& metin);
    [[nodiscard]] Durum durumu(qint64 stokId, const Okunan& o) const;
    void say(qint64 stokId, const Okunan& o, int yon);
    void sayilariKur();
    void suz();
    [[nodiscard]] bool listelenir(int i) const;

    QList<EntStok> stoklar_;
    QList<QString> aramaMetinleri_;  // lower-cased name, code, category and brand
    SayiHaritasi bakiyeler_;
    QList<int> gorunen_;             // indexes into stoklar_
    QHash<qint64, int> gorunenSira_; // stock id -> listed row
    QString arama_;
    bool yalniz_ = false;

    QHash<qint64, QString> girdiler_;
    QList<qint64> girdiSirasi_;
    QHash<qint64, Okunan> okunan_;
    int sayilan_ = 0;
    int farkli_ = 0;
};

// Paints a stock's row: its frame in the state colour, name, code and recorded line, the
// difference label; the count input itself is an editor widget over the row's right end.
class StokSayimDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int satirYuksekligi = 62;
    static constexpr int girdiGenisligi = 110;

    explicit StokSayimDelegate(StokSayimModeli* model, QObject* parent = nullptr);

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    [[nodiscard]] static QColor durumRengi(StokSayimModeli::Durum d);
    // Where a row's input sits.
    [[nodiscard]] static QRect girdiKutusu(const QRect& satir);

Q_SIGNALS:
    // Enter in a stock's input.
    void sonrakiIstendi(qint64 stokId);
    // Tab (ileri) or Shift+Tab in an input: the keyboard leaves the rows.
    void disariIstendi(bool ileri);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    StokSayimModeli* model_;
};
