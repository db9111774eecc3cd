/*
 * Runs a row of checkable buttons as a single choice. The exclusive button group holds the state,
 * with each button's id equal to its index in the row. Clicks arrive through the group and arrow
 * keys through an event filter on the buttons; both end in secildi, while the setters change the
 * choice silently. After a change of choice sekilleriKur moves the Tab stop to the chosen segment.
 */
#include "library/widgets/segmentli.secim.h"

#include "library/theme/ikon.h"
#include "library/theme/tema.renk.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

SegmentliSecim::SegmentliSecim(const QStringList& secenekler, QWidget* parent) : QWidget(parent)
{
    duzen_ = new QHBoxLayout(this);
    duzen_->setContentsMargins(0, 0, 0, 0);
    duzen_->setSpacing(0);
    grup_ = new QButtonGroup(this);
    grup_->setExclusive(true);
    // The group reports clicks only, not setChecked, which is why setSecili emits nothing and sec
    // emits for itself.
    connect(grup_, &QButtonGroup::idClicked, this, [this](int i) {
        sekilleriKur();
        Q_EMIT secildi(i);
    });
    setSecenekler(secenekler);
}

void SegmentliSecim::setSecenekler(const QStringList& secenekler, const QStringList& ikonlar)
{
    // Read before the old buttons leave the group, since the group is what knows the choice.
    const int once = secili();
    for (QPushButton* b : std::as_const(dugmeler_)) {
        // Leaves the group at once because deleteLater keeps the button alive for a while, and its
        // id is about to be given to a new one.
        grup_->removeButton(b);
        b->deleteLater();
    }
    dugmeler_.clear();
    metinler_ = secenekler;
    for (int i = 0; i < secenekler.size(); ++i) {
        auto* b = new QPushButton(secenekler[i], this);
        b->setObjectName(adlar_.value(i).isEmpty() ? QStringLiteral("segment") : adlar_.value(i));
        b->setCheckable(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setProperty("rol", QStringLiteral("segment"));
        // Three segments become "ilk", "orta", "son"; a lone one is "tek".
        b->setProperty("konum", secenekler.size() == 1 ? QStringLiteral("tek")
                                : i == 0                ? QStringLiteral("ilk")
                                : i == secenekler.size() - 1 ? QStringLiteral("son")
                                                             : QStringLiteral("orta"));
        if (i < ikonlar.size() && !ikonlar[i].isEmpty()) b->setIcon(Ikon::icon(ikonlar[i], Tema::Palet::birincil, 18));
        // Key presses go to the focused button, not to this widget, so they are caught there.
        b->installEventFilter(this);
        grup_->addButton(b, i);
        duzen_->addWidget(b, 1);
        dugmeler_.append(b);
    }
    // With index 2 chosen, a new list of three keeps it and a list of two ends with none.
    setSecili(once < secenekler.size() ? once : -1);
}

void SegmentliSecim::setAdlar(const QStringList& adlar)
{
    adlar_ = adlar;
    for (int i = 0; i < dugmeler_.size(); ++i)
        dugmeler_[i]->setObjectName(adlar_.value(i).isEmpty() ? QStringLiteral("segment") : adlar_.value(i));
}

void SegmentliSecim::setSecili(int i)
{
    if (i < 0 || i >= dugmeler_.size()) {
        // An exclusive group keeps one button checked: let go of it for a moment.
        grup_->setExclusive(false);
        for (QPushButton* b : std::as_const(dugmeler_)) b->setChecked(false);
        grup_->setExclusive(true);
    } else {
        dugmeler_[i]->setChecked(true);
    }
    sekilleriKur();
}

int SegmentliSecim::secili() const
{
    return grup_->checkedId();
}

QPushButton* SegmentliSecim::segment(int i) const
{
    return i >= 0 && i < dugmeler_.size() ? dugmeler_[i] : nullptr;
}

void SegmentliSecim::sekilleriKur()
{
    // One Tab stop: the chosen segment, or the first while none is chosen.
    const int s = secili();
    for (int i = 0; i < dugmeler_.size(); ++i)
        dugmeler_[i]->setFocusPolicy(i == (s < 0 ? 0 : s) ? Qt::StrongFocus : Qt::ClickFocus);
}

void SegmentliSecim::sec(int i, bool odakla)
{
    // Nothing is reported for the segment already chosen, as when an arrow is pressed at the end
    // of the row.
    if (i < 0 || i >= dugmeler_.size() || i == secili()) return;
    dugmeler_[i]->setChecked(true);
    sekilleriKur();
    if (odakla) dugmeler_[i]->setFocus(Qt::TabFocusReason);
    Q_EMIT secildi(i);
}

bool SegmentliSecim::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        // The pointer is only compared, so an object that is no segment just gives -1.
        const int i = int(dugmeler_.indexOf(static_cast<QPushButton*>(o)));
        auto* k = static_cast<QKeyEvent*>(e);
        if (i >= 0 && k->modifiers() == Qt::NoModifier) {
            const int yon = k->key() == Qt::Key_Right ? 1 : k->key() == Qt::Key_Left ? -1 : 0;
            if (yon != 0) {
                // In a row of three, Right on index 1 chooses 2, and Right on 2 is clamped to 2
                // and changes nothing. The key is consumed in both cases, so the button's own
                // arrow handling does not run.
                sec(std::clamp(i + yon, 0, int(dugmeler_.size()) - 1), true);
                return true;
            }
        }
    }
    return QWidget::eventFilter(o, e);
}
