#include "library/widgets/form.govde.h"

#include <QCoreApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "library/gezinme/const.h"

FormGovde::FormGovde(QWidget* child, QWidget* parent) : FormGovde(child, FormGovdeAyarlari{}, parent) {}

FormGovde::FormGovde(QWidget* child, FormGovdeAyarlari ayarlar, QWidget* parent)
    : QWidget(parent), a_(ayarlar), child_(child)
{
    alan_ = new QScrollArea(this);
    alan_->setObjectName(QStringLiteral("formGovdeAlani"));
    alan_->setFrameShape(QFrame::NoFrame);
    alan_->setWidgetResizable(true);
    alan_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No Tab stop of its own: it shows no focus and scrolls to the field that takes the keyboard.
    alan_->setFocusPolicy(Qt::NoFocus);
    alan_->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget#formGovdeIcerik { background: transparent; }"));
    alan_->viewport()->setAutoFillBackground(false);

    auto* icerik = new QWidget;
    icerik->setObjectName(QStringLiteral("formGovdeIcerik"));
    icerik->setAutoFillBackground(false);
    auto* duzen = new QVBoxLayout(icerik);
    duzen->setContentsMargins(a_.bosluk);
    duzen->setSpacing(0);
    if (child_)
        duzen->addWidget(child_);
    duzen->addStretch(1);
    alan_->setWidget(icerik);
    enableDragScroll(alan_);
    yerlestir();
}

void FormGovde::setAyarlar(FormGovdeAyarlari ayarlar)
{
    a_ = ayarlar;
    if (QLayout* l = alan_->widget()->layout()) l->setContentsMargins(a_.bosluk);
    yerlestir();
}

void FormGovde::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Sections added after the body was made (an editor's) are laid out as it shows, not a turn
    // later: the first click lands where the field is drawn. Parents first, then their children.
    QWidget* icerik = alan_->widget();
    if (!icerik) return;
    const auto etkinlestir = [icerik] {
        if (QLayout* l = icerik->layout()) l->activate();
        for (QWidget* w : icerik->findChildren<QWidget*>())
            if (QLayout* l = w->layout()) l->activate();
    };
    etkinlestir();
    // The scroll area sizes the content to its hint on this request, and the layouts follow.
    QEvent istek(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(alan_, &istek);
    etkinlestir();
}

void FormGovde::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    yerlestir();
}

void FormGovde::yerlestir()
{
    // At most maxGenislik wide, centred at the top; a narrower space is used in full.
    const int w = qMin(width(), a_.maxGenislik);
    alan_->setGeometry((width() - w) / 2, 0, w, height());
}
