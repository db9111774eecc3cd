/*
 * Builds the small pieces the cash list pages have in common: titles, help lines, and the amounts
 * and buttons on their cards. The functions keep no state; the labels belong to the parent passed
 * in, and the card items are plain values that the caller puts into a card.
 */
#include "pages/kasa/kasa.liste.h"

#include "library/gezinme/navigator.h"
#include "library/kit/liste.sayfasi.h"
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

QLabel* baslik(const QString& metin, const QString& ad, QWidget* parent)
{
    auto* l = new QLabel(metin, parent);
    l->setObjectName(ad);
    // Plain text keeps Qt from reading markup into a title that happens to contain tags.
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

void baslikKur(ListeSayfasiTabani* sayfa, const QString& ikon, const QString& baslikMetni, const QString& yardimMetni)
{
    QBoxLayout* satir = sayfa->aramaSatiri();
    auto* i = new QLabel(sayfa);
    i->setPixmap(Ikon::pixmap(ikon, Tema::Palet::birincil, 24, sayfa->devicePixelRatioF()));
    // Inserting at 0 and 1 pushes whatever the row already holds to the right, so the actions stay
    // after the title.
    satir->insertWidget(0, i);
    satir->insertWidget(1, baslik(baslikMetni, QStringLiteral("baslik"), sayfa));
    QLabel* y = yardim(yardimMetni, sayfa);
    y->setContentsMargins(16, 0, 16, 4);
    sayfa->ustDuzen()->addWidget(y);
}

ListeKartSagOge tutarOgesi(const QString& metin, const QColor& renk)
{
    ListeKartSagOge o;
    o.metin = metin;
    o.renk = renk;
    return o;
}

// The item only carries the action's name in eylem; the page that shows the card has to react to
// it.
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
