#include "library/widgets/yuzen.dugme.h"

#include "library/theme/ikon.h"
#include "library/theme/tema.renk.h"

#include "library/widgets/liste.kart.delegate.h"
#include "library/widgets/liste.kart.model.h"

#include <QAbstractScrollArea>
#include <QEvent>

YuzenDugme::YuzenDugme(const QString& metin, const QString& ikon, QWidget* parent) : QPushButton(metin, parent)
{
    setObjectName(QStringLiteral("yuzenDugme"));
    setProperty("rol", QStringLiteral("fab"));
    if (!ikon.isEmpty()) {
        setIcon(Ikon::icon(ikon, Tema::Palet::kart, 20));
        setIconSize(QSize(20, 20));
    }
    setCursor(Qt::PointingHandCursor);
    if (parent) parent->installEventFilter(this);
    yerlestir();
}

int YuzenDugme::kenarPayi()
{
    return Tema::Aralik::l;
}

void YuzenDugme::birakYer(QAbstractScrollArea* alan)
{
    alan_ = alan;
    yerlestir();
}

bool YuzenDugme::eventFilter(QObject* o, QEvent* e)
{
    if (o == parentWidget() && (e->type() == QEvent::Resize || e->type() == QEvent::LayoutRequest || e->type() == QEvent::Show))
        yerlestir();
    return QPushButton::eventFilter(o, e);
}

void YuzenDugme::yerlestir()
{
    QWidget* p = parentWidget();
    if (!p) return;
    const QSize boyut = sizeHint();
    resize(boyut);
    move(p->width() - boyut.width() - kenarPayi(), p->height() - boyut.height() - kenarPayi());
    raise();
    // The list's last row can scroll above the button: a card list gets the room below its
    // last card (the cards still scroll under the button), another scroll area ends above it.
    if (!alan_) return;
    const int pay = boyut.height() + 2 * kenarPayi();
    if (auto* l = qobject_cast<ListeKartListesi*>(alan_)) {
        ListeKartGorunum g = l->kartDelegate()->gorunum();
        if (g.listeAltBosluk != pay) {
            g.listeAltBosluk = pay;
            l->kartDelegate()->setGorunum(g);
            l->doItemsLayout();
        }
        return;
    }
    const QMargins m = alan_->contentsMargins();
    if (m.bottom() != pay) alan_->setContentsMargins(m.left(), m.top(), m.right(), pay);
}
