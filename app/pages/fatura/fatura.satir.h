#pragma once

#include "library/kit/kayit.modeli.h"
#include "library/models/ent.fatura.h"

#include <QStyledItemDelegate>

// One line of the invoice editor as its list shows it: the editor's key for it, its position
// and the line itself.
struct FaturaSatiri {
    quint64 anahtar = 0;
    int sira = 0;
    EntFisDetay d;
};

using FaturaSatirModeli = KayitModeli<FaturaSatiri>;

// Paints a line row: its number, its name and grey detail line, its total and the red delete
// button at the right. The page asks silYeri() where a click deletes.
class FaturaSatirDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int yukseklik = 60;

    FaturaSatirDelegate(const FaturaSatirModeli* model, QObject* parent);

    [[nodiscard]] static QRect silYeri(const QRect& satir);
    // Without it (a read-only invoice) no delete button is drawn.
    void setSilinebilir(bool on) { silinebilir_ = on; }
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const FaturaSatirModeli* model_;
    bool silinebilir_ = true;
};
