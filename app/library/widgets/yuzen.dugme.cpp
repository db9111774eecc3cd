#include "library/widgets/yuzen.dugme.h"

#include "library/theme/ikon.h"
#include "library/theme/tema.renk.h"

#include "library/widgets/liste.kart.delegate.h"
#include "library/widgets/liste.kart.model.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QEvent>
#include <QPointer>

#include <algorithm>

namespace {

const char* const kPayOzelligi = "yuzenDugmePayi";

// The room one list gives: a card delegate's after its last card, else the area's bottom margin.
void payVer(QAbstractScrollArea* alan, int pay)
{
    if (auto* v = qobject_cast<QAbstractItemView*>(alan)) {
        if (auto* d = qobject_cast<ListeKartDelegate*>(v->itemDelegate())) {
            ListeKartGorunum g = d->gorunum();
            if (g.listeAltBosluk != pay) {
                g.listeAltBosluk = pay;
                d->setGorunum(g);
                v->doItemsLayout();
            }
            alan->setProperty(kPayOzelligi, pay);
            return;
        }
    }
    // What was ours of the bottom margin goes first: the area may have a margin of its own.
    const int eski = alan->property(kPayOzelligi).toInt();
    if (eski == pay) return;
    const QMargins m = alan->contentsMargins();
    alan->setContentsMargins(m.left(), m.top(), m.right(), std::max(0, m.bottom() - eski) + pay);
    alan->setProperty(kPayOzelligi, pay);
}

// Watches the lists of a page for their showing and resizing (a list the load shows later).
class ListeGozcusu : public QObject {
public:
    ListeGozcusu(QWidget* dugme, QWidget* sayfa) : QObject(dugme), dugme_(dugme), sayfa_(sayfa) {}
    void izle(QAbstractScrollArea* a)
    {
        for (const QPointer<QAbstractScrollArea>& p : std::as_const(izlenen_))
            if (p == a) return;
        izlenen_.append(a);
        a->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if ((e->type() == QEvent::Show || e->type() == QEvent::Resize || e->type() == QEvent::Move) && dugme_ && sayfa_ && !hesapta_) {
            hesapta_ = true;
            YuzenDugme::listelereYerAc(dugme_, sayfa_);
            hesapta_ = false;
        }
        return false;
    }

private:
    QPointer<QWidget> dugme_;
    QPointer<QWidget> sayfa_;
    QList<QPointer<QAbstractScrollArea>> izlenen_;
    bool hesapta_ = false;
};

}  // namespace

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

void YuzenDugme::listelereYerAc(QWidget* dugme, QWidget* sayfa)
{
    if (!dugme || !sayfa) return;
    ListeGozcusu* gozcu = nullptr;
    for (QObject* c : dugme->children())
        if (auto* g = dynamic_cast<ListeGozcusu*>(c)) gozcu = g;
    if (!gozcu) gozcu = new ListeGozcusu(dugme, sayfa);
    const QRect d(dugme->pos(), dugme->size());
    const QList<QAbstractScrollArea*> alanlar = sayfa->findChildren<QAbstractScrollArea*>();
    for (QAbstractScrollArea* a : alanlar) {
        gozcu->izle(a);
        if (!a->isVisibleTo(sayfa)) continue;
        // A list inside another scrolling area moves with it: the outer one gives the room.
        bool icte = false;
        for (QWidget* p = a->parentWidget(); p && p != sayfa; p = p->parentWidget())
            if (qobject_cast<QAbstractScrollArea*>(p)) icte = true;
        if (icte) continue;
        const QRect r(a->mapTo(sayfa, QPoint(0, 0)), a->size());
        const int eski = a->property(kPayOzelligi).toInt();
        const bool altinda = r.left() < d.right() && r.right() > d.left() && r.bottom() >= d.top();
        // The room: from the button's top, with a gap above it, to the list's end.
        const int pay = altinda && !dugme->isHidden() ? std::max(0, r.bottom() + 1 - d.top() + kenarPayi()) : 0;
        if (pay > 0 || eski > 0) payVer(a, pay);
    }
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
    if (!alan_) {
        listelereYerAc(this, p);
        return;
    }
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
