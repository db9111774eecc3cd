#pragma once

#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QStyledItemDelegate>

// An editable text field inside a painted list row. The page's delegate derives from it, paints
// its row and says where the field sits (alanYeri). The line edit is made only when the user
// enters the field (a click on it, a key or F2 on the current row) and writes each keystroke
// into the model's Qt::EditRole, so the text lives in the model: it outlives the editor, the
// scrolling and the rebuilding of the rows; the model decides what the text means.
//
//   class FiyatDelegate : public HucreDuzenleyici {
//       QRect alanYeri(const QRect& satir, const QModelIndex&) const override { return satir.adjusted(satir.width() - 140, 8, -8, -8); }
//       void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override { /* row */ alanCiz(p, o, i); }
//   };
//   view->setItemDelegate(new FiyatDelegate({.ipucu = "—", .sonEk = "₺", .izinli = ",."}, view));
struct HucreAlani {
    Qt::Alignment hiza = Qt::AlignRight | Qt::AlignVCenter;
    QString ipucu;   // shown while the text is empty
    QString sonEk;   // a unit drawn after the text ("₺")
    QString izinli;  // characters allowed besides digits; empty: any text
    int genislik = 130;
};

// The editor: a line edit that draws its unit at the right, named "hucreDuzenleyici".
class HucreMetinKutusu : public QLineEdit {
    Q_OBJECT
public:
    HucreMetinKutusu(const HucreAlani& alan, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString sonEk_;
};

class HucreDuzenleyici : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit HucreDuzenleyici(HucreAlani alan, QObject* parent = nullptr);

    [[nodiscard]] const HucreAlani& alan() const { return alan_; }
    // Where the field sits in a row's rectangle.
    [[nodiscard]] virtual QRect alanYeri(const QRect& satir, const QModelIndex& index) const = 0;
    // Outline of the field (a marked row shows another colour); default: the card line.
    [[nodiscard]] virtual QColor cerceveRengi(const QModelIndex& index) const;
    // Whether the row's field takes input; default: yes.
    [[nodiscard]] virtual bool duzenlenir(const QModelIndex& index) const { return true; }

    // Draws the field with the model's text (or the hint) where no editor is open.
    void alanCiz(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index) override;

private:
    HucreAlani alan_;
};
