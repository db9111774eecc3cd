/*
 * Shows a row of checkable buttons, one per option, in a strip that scrolls sideways when it is
 * wider than the widget. seceneklerKur() sets the options and the selected index, fits the
 * existing buttons to them and then sets the height. A click comes in through the button group,
 * which puts the check marks back to the selected index and passes a different choice to
 * secildi(). The selection moves only when seceneklerKur() is called again.
 */
#include "library/rapor/rapor.sekme.h"

#include "library/rapor/rapor.renk.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "library/theme/tema.renk.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QPushButton>

RaporSekmeTabani::RaporSekmeTabani(QWidget* parent)
    : QWidget(parent), kaydirma_(new QScrollArea(this)), serit_(new QWidget), duzen_(new QHBoxLayout(serit_)),
      grup_(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("raporSekme"));
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    kaydirma_->setFrameShape(QFrame::NoFrame);
    // Tab goes to the chosen segment, not to the strip that scrolls them.
    kaydirma_->setFocusPolicy(Qt::NoFocus);
    // The strip grows to the width of the viewport, and the stretch added below takes what the
    // segments leave over.
    kaydirma_->setWidgetResizable(true);
    kaydirma_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kaydirma_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    kaydirma_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    kaydirma_->viewport()->setAutoFillBackground(false);
    serit_->setAutoFillBackground(false);
    kaydirma_->setWidget(serit_);
    duzen_->setContentsMargins(0, 0, 0, 0);
    duzen_->setSpacing(0);
    duzen_->addStretch(1);
    l->addWidget(kaydirma_);
    grup_->setExclusive(false);  // the caller decides what is selected
    connect(grup_, &QButtonGroup::idClicked, this, [this](int i) {
        // Undo the button's own toggle: the selection follows guncelle() only.
        const QList<QAbstractButton*> d = dugmeler();
        for (qsizetype k = 0; k < d.size(); ++k) d[k]->setChecked(k == secili_);
        // Called last, because the receiver may call back into seceneklerKur(), which changes
        // secili_ and the buttons.
        if (i != secili_) secildi(i);
    });
}

QString RaporSekmeTabani::metni(const Secenek& s)
{
    return s.etiket + QStringLiteral(" (") + QString::number(s.adet) + QStringLiteral(")");
}

// Walks the group's ids from 0 to the first one missing, so it relies on the ids having no holes.
QList<QAbstractButton*> RaporSekmeTabani::dugmeler() const
{
    QList<QAbstractButton*> d;
    for (int i = 0;; ++i) {
        QAbstractButton* b = grup_->button(i);
        if (!b) break;
        d.append(b);
    }
    return d;
}

// Buttons are reused by position, so a change of counts alone keeps the same widgets and the
// keyboard focus. An index of -1 leaves them all unchecked.
void RaporSekmeTabani::seceneklerKur(const QList<Secenek>& secenekler, int secili)
{
    secili_ = secili;
    QList<QAbstractButton*> d = dugmeler();
    while (d.size() > secenekler.size()) {
        // Surplus buttons go from the end, which keeps the remaining ids running from 0 as
        // dugmeler() needs.
        QAbstractButton* b = d.takeLast();
        grup_->removeButton(b);
        delete b;
    }
    for (qsizetype i = 0; i < secenekler.size(); ++i) {
        QPushButton* b = nullptr;
        if (i < d.size()) {
            b = static_cast<QPushButton*>(d[i]);
        } else {
            b = new QPushButton(serit_);
            b->setObjectName(QStringLiteral("sekme%1").arg(i));
            b->setCheckable(true);
            b->setAutoDefault(false);
            b->setCursor(Qt::PointingHandCursor);
            b->setFocusPolicy(Qt::StrongFocus);
            b->setIconSize(QSize(18, 18));
            Tema::rolVer(b, QStringLiteral("segment"));
            // Inserting at i puts the segment before the closing stretch, so the segments stay
            // packed to the left.
            duzen_->insertWidget(int(i), b);
            grup_->addButton(b, int(i));
        }
        // One segmented strip: the outer corners rounded.
        const bool ilk = i == 0, son = i == secenekler.size() - 1;
        // A lone option is both first and last and gets "tek"; three options get "ilk", "orta" and
        // "son".
        Tema::rolVer(b, "konum", ilk && son ? QStringLiteral("tek") : ilk ? QStringLiteral("ilk") : son ? QStringLiteral("son") : QStringLiteral("orta"));
        b->setText(metni(secenekler[i]));
        b->setIcon(Ikon::icon(secenekler[i].ikon, Tema::Palet::koyuMetin, 18));
        b->setAccessibleName(metni(secenekler[i]));
        b->setChecked(int(i) == secili);
    }
    yukseklikKur();
}

void RaporSekmeTabani::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    yukseklikKur();
}

// Run after a change of options and after a resize, since both can decide whether the strip
// overflows. Without options the height is 0.
void RaporSekmeTabani::yukseklikKur()
{
    // As tall as a segment, plus the scroll bar while the strip is wider than the row.
    QAbstractButton* ilk = grup_->button(0);
    const int h = ilk ? ilk->sizeHint().height() : 0;
    const bool tasar = ilk && serit_->sizeHint().width() > width();
    kaydirma_->setFixedHeight(h + (tasar ? kaydirma_->horizontalScrollBar()->sizeHint().height() : 0));
}
