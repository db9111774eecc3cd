#pragma once

#include <QStyledItemDelegate>

#include <functional>

#include "library/widgets/liste.kart.h"

// Paints one ListeKart per row of any model that answers ListeKartRol.
class ListeKartDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit ListeKartDelegate(QObject* parent = nullptr, ListeKartGorunum gorunum = {});

    [[nodiscard]] const ListeKartGorunum& gorunum() const { return g_; }
    void setGorunum(const ListeKartGorunum& g) { g_ = g; }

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
    // olcum: only the heights are wanted (sizeHint), so the subtitle's lines are counted, not cut.
    [[nodiscard]] Yerlesim yerlesimHesapla(const QRect& satir, const QModelIndex& index, const QWidget* widget,
                                           bool olcum) const;
    [[nodiscard]] int altYaziSatirSayisi(const QString& metin, const QFont& font, qreal genislik) const;
    [[nodiscard]] QFont baslikFontu(const QWidget* w) const;
    [[nodiscard]] QFont altYaziFontu(const QWidget* w) const;
    [[nodiscard]] QSizeF sagOgeBoyutu(const ListeKartSagOge& oge, const QWidget* w) const;
    [[nodiscard]] static QFont degerFontu(const QWidget* w);
    [[nodiscard]] static QFont durumFontu(const QWidget* w);
    [[nodiscard]] QStringList altYaziSatirlari(const QString& metin, const QFont& font, qreal genislik) const;
    [[nodiscard]] static bool ilkSatir(const QModelIndex& index);
    [[nodiscard]] static bool sonSatir(const QModelIndex& index);
    [[nodiscard]] int panelYuksekligi(const QModelIndex& index, int satirGenisligi) const;

    ListeKartGorunum g_;
    PanelYuksekligi panelYuksekligi_;
};
