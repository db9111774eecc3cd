#pragma once

#include "library/classes/json.h"
#include "library/models/ent.cari.h"

#include <QAbstractListModel>
#include <QHash>
#include <QSet>
#include <QStyledItemDelegate>

class QListView;

// The accounts of the last load and their balances. Answers the card roles of ListeKartRol (the
// picker draws it with the shared card delegate) and the roles below (the management cards).
class CariListeModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Rol : int { BakiyeRol = Qt::UserRole + 80, AcikRol, IdRol };

    using QAbstractListModel::QAbstractListModel;

    void setCariler(QList<EntCari> cariler);
    void setBakiyeler(SayiHaritasi bakiyeler);
    [[nodiscard]] const QList<EntCari>& cariler() const { return cariler_; }
    [[nodiscard]] const EntCari& cari(int row) const { return cariler_.at(row); }
    [[nodiscard]] static qint64 idOf(const EntCari& c) { return c.id.value_or(0); }
    // The balance map's entry for the account, 0 when absent.
    [[nodiscard]] double bakiye(int row) const;
    [[nodiscard]] int satirBul(qint64 id) const { return satir_.value(id, -1); }

    // Which cards are open, by account id, so a card stays open across reloads.
    [[nodiscard]] bool acik(int row) const;
    void setAcik(int row, bool acik);
    [[nodiscard]] QList<int> acikSatirlar() const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<EntCari> cariler_;
    QHash<qint64, int> satir_;
    SayiHaritasi bakiyeler_;
    QSet<qint64> aciklar_;
};

// Paints the closed management card; an open card is its panel widget (CariKartPaneli) lying over
// the row, whose height the delegate reports.
class CariKartDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int basYuksekligi = 72;  // the card's head, margins included

    explicit CariKartDelegate(QListView* view);

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void boyutDegisti(const QModelIndex& index) { emit sizeHintChanged(index); }
    // The open card's panel covers the whole row.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        editor->setGeometry(option.rect);
    }

    // The head of a card (avatar, title, balance and status, subtitle) inside `kart`.
    static void basCiz(QPainter& p, const QRect& kart, const EntCari& cari, double bakiye, bool acik, bool odak);

private:
    QListView* view_;
};
