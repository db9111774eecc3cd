#pragma once

#include "library/models/ent.cari.h"

#include <QAbstractListModel>
#include <QDate>
#include <QStyledItemDelegate>

// The rows of a statement's period: the carried-forward line first when the period has a
// start, then the period's movements. Holds indexes into the page's full movement list.
class EkstreModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Rol : int { DevirRol = Qt::UserRole + 90 };

    using QAbstractListModel::QAbstractListModel;

    void ayarla(const QList<EntCariHareket>* tum, QList<int> satirlar, std::optional<QDate> devirGunu, double devir,
                int doviz);
    [[nodiscard]] bool devirSatiri(int row) const { return devirGunu_.has_value() && row == 0; }
    // The movement of a row; null for the carried-forward line.
    [[nodiscard]] const EntCariHareket* hareket(int row) const;
    [[nodiscard]] int doviz() const { return doviz_; }
    [[nodiscard]] double devir() const { return devir_; }
    [[nodiscard]] const std::optional<QDate>& devirGunu() const { return devirGunu_; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    // DisplayRole: the row's title; the delegate reads the rest from the movement.
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

private:
    const QList<EntCariHareket>* tum_ = nullptr;
    QList<int> satirlar_;
    std::optional<QDate> devirGunu_;
    double devir_ = 0;
    int doviz_ = 1;
};

// One dense row: the compare-arrows icon for manual entries, title and subtitle, and at the
// right the amount (red debit, green credit) over the running balance.
class EkstreDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int satirYuksekligi = 56;
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
