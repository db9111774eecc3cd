/*
 * Shows a row of captioned figures on a rounded, tinted band. Each call to setOgeler keeps a copy
 * of the figures, discards the old labels and builds a new box per figure, while the band itself
 * is painted behind them.
 */
#include "library/widgets/ozet.seridi.h"

#include "library/theme/tema.metin.h"
#include "library/theme/tema.renk.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

OzetSeridi::OzetSeridi(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ozetSeridi"));
    duzen_ = new QHBoxLayout(this);
    duzen_->setContentsMargins(Tema::Aralik::l, Tema::Aralik::m, Tema::Aralik::l, Tema::Aralik::m);
    duzen_->setSpacing(Tema::Aralik::xl);
}

void OzetSeridi::setOgeler(const QList<OzetOgesi>& ogeler)
{
    ogeler_ = ogeler;
    // takeAt hands the item over, so it is deleted here. The old widgets go later, from the event
    // loop, and until then share their object names with the new ones.
    while (QLayoutItem* it = duzen_->takeAt(0)) {
        if (QWidget* w = it->widget()) w->deleteLater();
        delete it->layout();
        delete it;
    }
    for (const OzetOgesi& o : ogeler) {
        auto* kutu = new QWidget(this);
        auto* l = new QVBoxLayout(kutu);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(2);
        auto* e = new QLabel(o.etiket, kutu);
        e->setObjectName(QStringLiteral("ozetEtiketi"));
        e->setTextFormat(Qt::PlainText);
        e->setProperty("rol", QStringLiteral("aciklama"));
        auto* d = new QLabel(o.deger, kutu);
        d->setObjectName(QStringLiteral("ozetDegeri"));
        d->setTextFormat(Qt::PlainText);
        d->setFont(Tema::yazi(d->font(), 16, QFont::Bold));
        QPalette p = d->palette();
        p.setColor(QPalette::WindowText, o.renk.isValid() ? o.renk : Tema::Palet::metin);
        d->setPalette(p);
        l->addWidget(e);
        l->addWidget(d);
        // Equal stretch shares the spare width evenly among the figures.
        duzen_->addWidget(kutu, 1);
    }
}

void OzetSeridi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath yol;
    // The half pixel inset puts the 1 pixel outline on whole pixels: at a width of 200 the left
    // stroke covers 0 to 1.
    yol.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    p.fillPath(yol, Tema::Palet::bilgiKutusu);
    p.setPen(QPen(Tema::Palet::bilgiKenar, 1));
    p.drawPath(yol);
}
