#pragma once

#include "library/models/ent.kullanici.h"

#include <QAbstractListModel>
#include <QList>
#include <QStyledItemDelegate>

// One row of the sessions list: a session card, or a user's group header in the all-users view.
struct OturumSatiri {
    enum class Tur { Oturum, Grup };
    Tur tur = Tur::Oturum;
    EntOturum oturum;        // Oturum rows
    qint64 kullaniciId = 0;  // Grup rows
    QString ad;              // Grup rows: the display name
    int adet = 0;            // Grup rows: number of sessions
    bool kapatilabilir = false;  // Grup rows: none of them is this device's
    QString altYazi;         // Oturum rows: the grey line under the device text
};

class OturumSatirModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setSatirlar(QList<OturumSatiri> satirlar);
    [[nodiscard]] const QList<OturumSatiri>& satirlar() const { return satirlar_; }
    [[nodiscard]] const OturumSatiri* satir(int row) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QList<OturumSatiri> satirlar_;
};

// Paints session cards and group headers; a click on a row's close button reports the row.
class OturumSatirDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
    // Installed on the view's viewport: repaints the hovered button and shows the hand over it.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The close button of a row ("Çıkış yaptır" or "Tümünü kapat"); empty when the row has none.
    [[nodiscard]] QRect kapatButonu(const QRect& satir, const QModelIndex& index, const QWidget* widget) const;

Q_SIGNALS:
    void kapatTiklandi(int row);

private:
    [[nodiscard]] static const OturumSatiri* oku(const QModelIndex& index);
};
