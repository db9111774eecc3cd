/*
 * Small helpers for buttons and labels, shared so that colour and font are set the same way
 * wherever they are used.
 */
#include "pages/cariler/cari.ortak.h"

#include "library/kit/buton.grubu.h"
#include "library/theme/tema.metin.h"

#include <QLabel>
#include <QPushButton>

namespace CariOrtak {

QPushButton* cizgiliButon(const QString& ikon, const QString& metin, const QColor& renk, const QString& ad, QWidget* parent)
{
    return Kit::cizgiliButon(ikon, metin, renk, ad, parent);
}

QLabel* etiket(const QString& metin, qreal px, const QColor& renk, QWidget* parent, const QString& ad, bool kalin)
{
    auto* l = new QLabel(metin, parent);
    // Keeps Qt from reading markup in the text, so a name containing tags appears as typed.
    l->setTextFormat(Qt::PlainText);
    if (!ad.isEmpty()) l->setObjectName(ad);
    l->setFont(Tema::yazi(l->font(), px, kalin ? QFont::Bold : l->font().weight()));
    renkVer(l, renk);
    return l;
}

void renkVer(QLabel* etiket, const QColor& renk)
{
    // Works on a copy of the palette, leaving its other colours unchanged.
    QPalette p = etiket->palette();
    p.setColor(QPalette::WindowText, renk);
    etiket->setPalette(p);
}

}  // namespace CariOrtak
