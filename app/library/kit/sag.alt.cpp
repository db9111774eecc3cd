/*
 * Keeps a button in its page's corner with one event filter on both widgets: a resize or show of
 * the page, a show of the button or a layout request of either places it again. The filter is a
 * child of the button and goes with it.
 */
#include "library/kit/sag.alt.h"

#include "library/widgets/yuzen.dugme.h"

#include <QEvent>
#include <QWidget>

namespace {

class SagAltYeri : public QObject {
public:
    SagAltYeri(QWidget* dugme, QWidget* sayfa) : QObject(dugme), dugme_(dugme), sayfa_(sayfa)
    {
        sayfa->installEventFilter(this);
        dugme->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if ((o == sayfa_ && (t == QEvent::Resize || t == QEvent::Show)) || t == QEvent::LayoutRequest ||
            (o == dugme_ && t == QEvent::Show))
            yerlestir();
        // False passes the event on; the filter only watches.
        return false;
    }

private:
    void yerlestir()
    {
        // The size comes first because the position depends on it: a 100 px wide button on a 400
        // px page lands at x = 284.
        dugme_->adjustSize();
        dugme_->move(sayfa_->width() - dugme_->width() - 16, sayfa_->height() - dugme_->height() - 16);
        dugme_->raise();
        YuzenDugme::listelereYerAc(dugme_, sayfa_);
    }
    QWidget* dugme_;
    QWidget* sayfa_;
};

}  // namespace

namespace Kit {

void sagAltta(QWidget* dugme, QWidget* sayfa)
{
    new SagAltYeri(dugme, sayfa);
}

}  // namespace Kit
