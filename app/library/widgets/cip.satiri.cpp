/*
 * Keeps a row of checkable buttons in a sideways scrolling area with one of them chosen. The
 * choice is held by name in secili_, and isaretle() copies it to the buttons, so it has to run
 * after each change of the name. Clicks and arrow keys both go through sec(), which alone emits
 * secildi; setSecenekler and setSecili change the choice silently. adlar_ and cipler_ run in
 * parallel, the same index meaning the same chip, and are rebuilt together.
 */
#include "library/widgets/cip.satiri.h"

#include "library/theme/corporate.theme.h"
#include "library/theme/tema.metin.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

QString cipSatiriStili()
{
    // The arg calls fill the places in order: the first takes %1 to %3, the number %4, the last %5
    // to %7. A new place has to fit into that order.
    return QStringLiteral("QPushButton#cip { border: 1px solid %1; border-radius: 16px; padding: 0 14px; min-height: 32px; max-height: 32px;"
                          " background: %2; color: %3; font-size: %4px; }"
                          "QPushButton#cip:checked { background: %5; border-color: %5; color: %2; }"
                          "QPushButton#cip:focus { border: 2px solid %6; }"
                          // a light ring shows the keyboard on the dark chosen chip
                          "QPushButton#cip:checked:focus { border: 2px solid %7; }")
        .arg(CorporateTheme::grey.name(), CorporateTheme::card.name(), CorporateTheme::tableText.name())
        .arg(Tema::pikselBoyu(Tema::MetinRolu::Govde))
        .arg(CorporateTheme::primary.name(), CorporateTheme::secondary.name(), Tema::Renk::bilgiKenar.name());
}

}  // namespace

CipSatiri::CipSatiri(QWidget* parent) : QScrollArea(parent)
{
    setFixedHeight(yukseklik);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    viewport()->setAutoFillBackground(false);
    ic_ = new QWidget(this);
    ic_->setAutoFillBackground(false);
    ic_->setStyleSheet(cipSatiriStili());
    duzen_ = new QHBoxLayout(ic_);
    duzen_->setContentsMargins(16, 10, 16, 10);
    duzen_->setSpacing(8);
    // This stretch stays last: chips are inserted before it, so they pack to the left and spare
    // width falls at the right.
    duzen_->addStretch(1);
    setWidget(ic_);
}

void CipSatiri::setSecenekler(const QStringList& adlar)
{
    // Asked before the old chips are deleted, since the focus goes with them; at the end it is
    // given to the chosen chip.
    const bool odakBizde = ic_->isAncestorOf(QApplication::focusWidget());
    // A deleted button also leaves the layout, so only the stretch remains and the new chips can
    // be inserted from 0.
    qDeleteAll(cipler_);
    cipler_.clear();
    adlar_ = adlar;
    adlar_.removeDuplicates();  // two chips of one name could not be told apart
    for (int i = 0; i < adlar_.size(); ++i) {
        const QString ad = adlar_.at(i);
        auto* c = new QPushButton(ad, ic_);
        c->setObjectName(QStringLiteral("cip"));
        c->setCheckable(true);
        c->setAutoDefault(false);
        c->setCursor(Qt::PointingHandCursor);
        c->installEventFilter(this);
        connect(c, &QPushButton::clicked, this, [this, ad] { sec(ad, false); });
        duzen_->insertWidget(i, c);
        c->show();  // a layout shows a new child only on a later turn of the loop
        cipler_.append(c);
    }
    // With "B" chosen and a new list of "A" and "C", the choice becomes "A"; an empty list leaves
    // an empty choice.
    if (!adlar_.contains(secili_)) secili_ = adlar_.value(0);
    isaretle();
    if (odakBizde)
        if (QPushButton* c = cip(secili_)) c->setFocus(Qt::OtherFocusReason);
}

void CipSatiri::setSecili(const QString& ad)
{
    if (!adlar_.contains(ad)) return;
    secili_ = ad;
    isaretle();
}

QPushButton* CipSatiri::cip(const QString& ad) const
{
    const int i = adlar_.indexOf(ad);
    return i < 0 ? nullptr : cipler_.at(i);
}

void CipSatiri::sec(const QString& ad, bool odakla)
{
    const bool degisti = ad != secili_;
    secili_ = ad;
    isaretle();  // a click on the chosen chip unticked it: tick it again
    QPushButton* c = cip(ad);
    if (c && odakla) c->setFocus(Qt::OtherFocusReason);
    if (c) ensureWidgetVisible(c, 16, 0);
    // Emitted last, so a receiver that asks secili() already gets the new name.
    if (degisti) Q_EMIT secildi(ad);
}

void CipSatiri::isaretle()
{
    for (int i = 0; i < cipler_.size(); ++i) {
        const bool secili = adlar_.at(i) == secili_;
        // setChecked emits toggled but not clicked, so marking the chips never leads back into
        // sec().
        cipler_.at(i)->setChecked(secili);
        // One Tab stop for the row; the mouse still focuses any chip.
        cipler_.at(i)->setFocusPolicy(secili ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

bool CipSatiri::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        // An object that is not a chip gives -1 here and its keys pass on.
        const int i = cipler_.indexOf(qobject_cast<QPushButton*>(o));
        const int tus = static_cast<QKeyEvent*>(e)->key();
        if (i >= 0 && (tus == Qt::Key_Left || tus == Qt::Key_Right)) {
            // The ends do not wrap: of 4 chips, Right on index 2 gives 3, and on index 3 the 4 is
            // clamped back to 3. The key is swallowed there too, so it does not reach the scroll
            // area.
            const int yeni = std::clamp(i + (tus == Qt::Key_Right ? 1 : -1), 0, int(cipler_.size()) - 1);
            if (yeni != i) sec(adlar_.at(yeni), true);
            return true;
        }
    } else if (e->type() == QEvent::FocusIn) {
        if (auto* c = qobject_cast<QPushButton*>(o)) ensureWidgetVisible(c, 16, 0);
    }
    // QScrollArea watches its inner widget through this same filter, so other events must reach it
    // or the scroll range would not follow the content.
    return QScrollArea::eventFilter(o, e);
}

void CipSatiri::wheelEvent(QWheelEvent* e)
{
    // A plain wheel scrolls the row sideways.
    if (horizontalScrollBar()->maximum() == 0) {
        // Nothing to scroll: the ignored event goes on to the parent, so a page around the row can
        // still scroll.
        e->ignore();
        return;
    }
    const QPoint d = e->angleDelta();
    const int adim = d.x() != 0 ? d.x() : d.y();
    // A usual wheel notch is 120 units, which moves the row 60 px; setValue keeps the result
    // within the bar's range.
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - adim / 2);
    e->accept();
}
