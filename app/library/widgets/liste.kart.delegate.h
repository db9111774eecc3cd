#pragma once

#include <QStyledItemDelegate>

#include <functional>
#include <memory>

#include "library/widgets/liste.kart.h"

// Paints one ListeKart per row of any model that answers ListeKartRol.
class ListeKartDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit ListeKartDelegate(QObject* parent = nullptr, ListeKartGorunum gorunum = {});
    ~ListeKartDelegate() override;

    [[nodiscard]] const ListeKartGorunum& gorunum() const { return g_; }
    void setGorunum(const ListeKartGorunum& g);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // Open cards: the height of the panel under the card's head for a row (0: closed), at the
    // panel's width. The head keeps its closed layout, the card's outline goes round the panel,
    // and the row's index widget (the panel) is placed in panelAlani.
    using PanelYuksekligi = std::function<int(const QModelIndex& index, int genislik)>;
    void setPanelYuksekligi(PanelYuksekligi f) { panelYuksekligi_ = std::move(f); }
    [[nodiscard]] QRect panelAlani(const QRect& satir, const QModelIndex& index, const QWidget* widget) const;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where things are inside a row's rectangle (for hit tests and tests).
    struct Yerlesim {
        QRectF kart;
        QRectF avatar;
        QRectF baslik;
        QRectF altYazi;       // empty without a subtitle line
        QStringList altYaziSatirlari;
        QList<QRectF> sagOgeler;  // one per element, or the chevron
    };
    [[nodiscard]] Yerlesim yerlesim(const QRect& satir, const QModelIndex& index, const QWidget* widget) const;
    // The action of the element at `pos`, or empty when it is no button.
    [[nodiscard]] QString eylemAt(const QRect& satir, const QModelIndex& index, const QWidget* widget,
                                  const QPoint& pos) const;

private:
    // The cards' fonts and their metrics for one view font, the card faces and tinted icons
    // drawn so far (liste.kart.delegate.cpp).
    struct Yazilar;
    struct Onbellek;
    // Made once for the widget's font and kept until it or the look changes: every card of a
    // load is measured and painted in them, and making fonts and metrics per card cost more
    // than the card's layout.
    [[nodiscard]] const Yazilar& yazilar(const QWidget* w) const;
    // olcum: only the heights are wanted (sizeHint), so the subtitle's lines are counted, not cut,
    // and the right elements are measured only where the subtitle's width depends on them.
    [[nodiscard]] Yerlesim yerlesimHesapla(const QRect& satir, const QModelIndex& index, const QWidget* widget,
                                           bool olcum) const;
    [[nodiscard]] int altYaziSatirSayisi(const QString& metin, const Yazilar& y, qreal genislik) const;
    [[nodiscard]] QSizeF sagOgeBoyutu(const ListeKartSagOge& oge, const Yazilar& y, bool genislikle) const;
    [[nodiscard]] QStringList altYaziSatirlari(const QString& metin, const QFont& font, qreal genislik) const;
    // The card's fill, hover shade and outline (`kart`: the card's rectangle, its panel
    // included), drawn once per size and state and painted as a picture after that: an
    // antialiased rounded outline cost more than all the card's texts.
    void kartYuzuCiz(QPainter* p, const QRectF& kart, const QRectF& bas, const QColor& zemin, int golge,
                     const QColor& kenarRengi, qreal kenar) const;
    // An icon tinted in one colour, kept by icon, size, colour and pixel ratio.
    [[nodiscard]] QPixmap boyali(const QIcon& ikon, const QSize& boyut, const QColor& renk, qreal dpr) const;
    [[nodiscard]] Onbellek& onbellek() const;
    [[nodiscard]] static bool ilkSatir(const QModelIndex& index);
    [[nodiscard]] static bool sonSatir(const QModelIndex& index);
    [[nodiscard]] int panelYuksekligi(const QModelIndex& index, int satirGenisligi) const;

    ListeKartGorunum g_;
    PanelYuksekligi panelYuksekligi_;
    mutable std::unique_ptr<Onbellek> onbellek_;
};
