/*
 * A private layout places two widgets by the width it is given, and AlanCifti is the widget that
 * owns it. Measuring (heightForWidth) and placing (setGeometry) both rest on yanYana, paylar and
 * yukseklik, so they must change together or the reserved height stops matching what is drawn.
 * Hidden widgets count as empty and take neither room nor gap.
 */
#include "library/widgets/alan.cifti.h"

#include <QLayout>
#include <QPointer>
#include <QWidgetItem>

#include <algorithm>

namespace {

// Height of one item at the given width, never below its minimum. Items whose height depends on
// width, such as wrapping labels, are asked for that width; others give their size hint.
int yukseklik(QLayoutItem* i, int genislik)
{
    if (i->isEmpty()) return 0;
    const int h = i->hasHeightForWidth() ? i->heightForWidth(genislik) : i->sizeHint().height();
    return std::max(h, i->minimumSize().height());
}

// Lays the two out by the width it is given: across in shares from the threshold up, else down.
class CiftDuzeni : public QLayout {
public:
    CiftDuzeni(QWidget* sahip, AlanCifti::Ayar ayar) : QLayout(sahip), ayar_(ayar)
    {
        setContentsMargins(0, 0, 0, 0);
        // Shares of at least 1 keep the divisor in paylar above zero.
        ayar_.solPay = std::max(1, ayar_.solPay);
        ayar_.sagPay = std::max(1, ayar_.sagPay);
    }
    ~CiftDuzeni() override
    {
        while (QLayoutItem* i = takeAt(0)) delete i;
    }

    void addItem(QLayoutItem* item) override
    {
        // A layout owns the items it is handed, so a third one is deleted rather than leaked.
        if (ogeler_.size() < 2) ogeler_ << item;
        else delete item;
    }
    int count() const override { return int(ogeler_.size()); }
    QLayoutItem* itemAt(int i) const override { return i >= 0 && i < ogeler_.size() ? ogeler_[i] : nullptr; }
    // Gives ownership to the caller, which is why the destructor deletes what it takes. Returning
    // null past the end also ends that loop.
    QLayoutItem* takeAt(int i) override { return i >= 0 && i < ogeler_.size() ? ogeler_.takeAt(i) : nullptr; }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }

    QSize sizeHint() const override
    {
        int w = 0, h = 0;
        for (QLayoutItem* i : ogeler_) {
            if (i->isEmpty()) continue;
            w += i->sizeHint().width();
            h = std::max(h, i->sizeHint().height());
        }
        // Asking for at least the threshold makes the pair prefer to stand side by side when there
        // is room.
        w = std::max(w + (gorunen() == 2 ? ayar_.bosluk : 0), ayar_.esik);
        return {w, hasHeightForWidth() ? heightForWidth(w) : h};
    }
    // As narrow as the wider of the two: below the threshold they stack.
    QSize minimumSize() const override
    {
        int w = 0;
        for (QLayoutItem* i : ogeler_)
            if (!i->isEmpty()) w = std::max(w, i->minimumSize().width());
        return {w, heightForWidth(w)};
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override
    {
        const auto [solW, sagW] = paylar(w);
        QLayoutItem* a = itemAt(0);
        QLayoutItem* b = itemAt(1);
        const int ha = a ? yukseklik(a, yanYana(w) ? solW : w) : 0;
        const int hb = b ? yukseklik(b, yanYana(w) ? sagW : w) : 0;
        // Side by side the taller one decides; stacked, the heights add up, with the gap only when
        // both are visible.
        if (yanYana(w)) return std::max(ha, hb);
        return ha + hb + (gorunen() == 2 ? ayar_.bosluk : 0);
    }

    void setGeometry(const QRect& r) override
    {
        QLayout::setGeometry(r);
        QLayoutItem* a = itemAt(0);
        QLayoutItem* b = itemAt(1);
        if (!a || !b) {
            if (a) a->setGeometry(QRect(r.topLeft(), QSize(r.width(), yukseklik(a, r.width()))));
            return;
        }
        // When one is hidden, the other gets the full width at any size, not just its share.
        if (a->isEmpty() || b->isEmpty()) {
            QLayoutItem* tek = a->isEmpty() ? b : a;
            tek->setGeometry(QRect(r.topLeft(), QSize(r.width(), yukseklik(tek, r.width()))));
            return;
        }
        if (yanYana(r.width())) {
            const auto [solW, sagW] = paylar(r.width());
            a->setGeometry(QRect(r.left(), r.top(), solW, yukseklik(a, solW)));
            b->setGeometry(QRect(r.left() + solW + ayar_.bosluk, r.top(), sagW, yukseklik(b, sagW)));
        } else {
            const int ha = yukseklik(a, r.width());
            a->setGeometry(QRect(r.left(), r.top(), r.width(), ha));
            b->setGeometry(QRect(r.left(), r.top() + ha + ayar_.bosluk, r.width(), yukseklik(b, r.width())));
        }
    }

private:
    bool yanYana(int w) const { return w >= ayar_.esik && gorunen() == 2; }
    int gorunen() const
    {
        int n = 0;
        for (QLayoutItem* i : ogeler_) n += i->isEmpty() ? 0 : 1;
        return n;
    }
    std::pair<int, int> paylar(int w) const
    {
        // The gap comes off first and the right side takes the rounding remainder, so the parts
        // always fill the width. At 528 wide with shares 3 and 2 and a gap of 12, 516 is split
        // into 309 and 207.
        const int kalan = std::max(0, w - ayar_.bosluk);
        const int sol = kalan * ayar_.solPay / (ayar_.solPay + ayar_.sagPay);
        return {sol, kalan - sol};
    }

    AlanCifti::Ayar ayar_;
    QList<QLayoutItem*> ogeler_;
};

}  // namespace

AlanCifti::AlanCifti(QWidget* sol, QWidget* sag, Ayar ayar, QWidget* parent) : QWidget(parent), ayar_(ayar), sol_(sol), sag_(sag)
{
    auto* d = new CiftDuzeni(this, ayar);
    // Order matters: the first item added is the left or upper one. Adding also makes the widget a
    // child of this pair.
    d->addWidget(sol);
    d->addWidget(sag);
}
