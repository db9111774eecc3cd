#include "pages/kasa/kasa.liste.h"

#include "library/classes/navigator.h"
#include "library/kit/sayfa.tabani.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/liste.kart.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace KasaListe {

QBoxLayout* baslikSatiri(SayfaTabani* sayfa)
{
    QWidget* eylemler = sayfa->eylemSatiri();
    QLayout* ust = sayfa->ustDuzen();
    QBoxLayout* arama = nullptr;
    for (int i = 0; i < ust->count() && !arama; ++i)
        if (auto* s = qobject_cast<QBoxLayout*>(ust->itemAt(i)->layout()); s && s->indexOf(eylemler) >= 0) arama = s;
    // A row of the page's own that holds the actions: the page keeps them where it put them.
    auto* satir = new QWidget(sayfa);
    satir->setObjectName(QStringLiteral("baslikSatiri"));
    auto* l = new QHBoxLayout(satir);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(Tema::Aralik::s);
    l->addStretch(1);
    l->addWidget(eylemler);
    eylemler->show();
    if (arama) {
        arama->insertWidget(0, satir, 1);
        arama->setStretch(1, 0);  // the row the search box left: the header takes its width
    } else {
        ust->addWidget(satir);
    }
    return l;
}

QLabel* baslik(const QString& metin, const QString& ad, QWidget* parent)
{
    auto* l = new QLabel(metin, parent);
    l->setObjectName(ad);
    l->setTextFormat(Qt::PlainText);
    l->setFont(Tema::yazi(l->font(), 18, QFont::DemiBold));
    Tema::renkVer(l, Tema::Palet::birincil);
    return l;
}

QLabel* yardim(const QString& metin, QWidget* parent)
{
    QLabel* l = Tema::duzYazi(metin, Tema::MetinRolu::Ikincil, parent);
    l->setObjectName(QStringLiteral("yardim"));
    return l;
}

ListeKartSagOge tutarOgesi(const QString& metin, const QColor& renk)
{
    ListeKartSagOge o;
    o.metin = metin;
    o.renk = renk;
    return o;
}

ListeKartSagOge eylemOgesi(const QString& ikon, const QColor& renk, const QString& ipucu, const QString& eylem)
{
    ListeKartSagOge o;
    o.ikon = Ikon::icon(ikon, renk, 24);
    o.renk = renk;
    o.ipucu = ipucu;
    o.eylem = eylem;
    return o;
}

}  // namespace KasaListe
