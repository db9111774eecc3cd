#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QCoro/QCoroTask>
#include <QListView>
#include <QPointer>
#include <QStyledItemDelegate>

#include <functional>

class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;

// What the cash pages share beside the screen kit: one row kind with its model, delegate and
// view, the header row, the floating button and the busy guard of dialogs.

// One row of a cash list.
struct KasaSatir {
    QString ikon;         // glyph in the tinted circle
    QColor daire;         // tint of the circle and the glyph
    QString baslik;
    QString altYazi;      // empty: none
    QString rozet;        // small grey badge after the title ("Pasif")
    QString sag;          // trailing text
    QColor sagRenk;       // invalid: the normal text colour
    bool chevron = false; // a grey chevron after the trailing text
    QString eylemIkon;    // a red button at the end; empty: none
    QString eylemIpucu;
    bool soluk = false;   // drawn at 60 % opacity
    bool ayirici = false; // a thin line under the row instead of a card
};

class KasaSatirModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    enum Rol { SatirRol = Qt::UserRole + 1 };

    void setSatirlar(QList<KasaSatir> satirlar);
    [[nodiscard]] const QList<KasaSatir>& satirlar() const { return satirlar_; }
    [[nodiscard]] const KasaSatir* satir(int row) const;
    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<KasaSatir> satirlar_;
};

class KasaSatirDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
    // Where the row's end button is, empty when it has none.
    [[nodiscard]] static QRect eylemYeri(const QRect& satir, const KasaSatir& s);
};

// The list view: a click or Enter taps a row, a click on the end button (or Delete) runs its
// action, the context menu key, a right click or a long press asks for the row's menu.
class KasaListesi : public QListView {
    Q_OBJECT
public:
    explicit KasaListesi(QWidget* parent = nullptr);
    [[nodiscard]] KasaSatirModel* satirModeli() const { return model_; }
    void setSatirlar(QList<KasaSatir> satirlar) { model_->setSatirlar(std::move(satirlar)); }
    // Free space under the last row, clear of a floating button.
    void altBosluk(int px) { setViewportMargins(0, 0, 0, px); }
    // Where a row's end button sits in the viewport (for tests and hit tests).
    [[nodiscard]] QRect eylemYeri(int row) const;

signals:
    void tiklandi(int row);
    void eylem(int row);
    void menuIstendi(int row, const QPoint& global);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    KasaSatirModel* model_;
    int basilan_ = -1;
    bool eylemeBasildi_ = false;
};

namespace KasaArac {

// A header row: icon, title and, when given, a button at its end (the page's actions row).
QWidget* baslikSatiri(const QString& ikon, const QString& baslik, QWidget* son, QWidget* parent);
// A small grey help line.
QLabel* yardim(const QString& metin, QWidget* parent);
// An extended floating button kept at the bottom right of `sayfa`.
QPushButton* fab(const QString& metin, const QString& ikon, QWidget* sayfa);
// While mesgul() holds, Escape and a click outside do not close the dialog route holding `w`.
void mesgulkenKapatma(QWidget* w, std::function<bool()> mesgul);
// Closes the route that holds w with the value.
void kapat(QWidget* w, const QVariant& sonuc);
// A scrolling frame around a dialog's content that asks for the content's whole height (at most
// `enFazla`), so a dialog opens at its full size and scrolls only when the window is short.
QScrollArea* kaydirma(QWidget* icerik, QWidget* parent, int enFazla = 620);
// The small grey label over a dialog's field.
QLabel* alanEtiketi(const QString& metin, QWidget* parent, const QString& ad = {});
// Lets only digits and the given characters into the box, typed or pasted.
void suzgec(class QLineEdit* e, const QString& izinli);
// A plain-text label.
QLabel* etiket(const QString& metin, QWidget* parent, const QString& ad = {});
// The red, wrapping error line of a dialog (object name "hata").
QLabel* hataEtiketi(QWidget* parent);
// A dialog's bottom row: "Vazgeç" (closes the route with false) and the default confirm button
// with a tick, right-aligned; both parented to `dialog` and added to `dis`.
struct DialogButonlari {
    QPushButton* vazgec;
    QPushButton* onay;
};
DialogButonlari dialogButonlari(QWidget* dialog, class QBoxLayout* dis, const QString& onayMetni, const QString& onayAdi);

}  // namespace KasaArac
