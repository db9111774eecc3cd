#include "pages/cariler/cari.ortak.h"

#include "library/kit/buton.grubu.h"
#include "library/theme/ikon.h"

#include <QLabel>
#include <QPushButton>

namespace CariOrtak {

QPushButton* cizgiliButon(const QString& ikon, const QString& metin, const QColor& renk, const QString& ad, QWidget* parent)
{
    return Kit::cizgiliButon(ikon, metin, renk, ad, parent);
}

void fabRengi(QPushButton* b, const QColor& renk)
{
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 16px;"
                                    " padding: 14px 20px; font-size: 14px; font-weight: 600; }"
                                    "QPushButton:focus { border: 2px solid %2; }")
                         .arg(renk.name(), renk.darker(150).name()));
}

QPushButton* fab(const QString& ikon, const QString& metin, const QColor& renk, const QString& ad, QWidget* sayfa)
{
    auto* b = new QPushButton(Ikon::icon(ikon, Qt::white, 22), metin, sayfa);
    b->setObjectName(ad);
    b->setIconSize(QSize(22, 22));
    b->setCursor(Qt::PointingHandCursor);
    fabRengi(b, renk);
    if (metin.isEmpty()) b->setFixedSize(56, 56);
    Kit::sagAltta(b, sayfa);
    return b;
}

QLabel* etiket(const QString& metin, qreal px, const QColor& renk, QWidget* parent, const QString& ad, bool kalin)
{
    auto* l = new QLabel(metin, parent);
    l->setTextFormat(Qt::PlainText);
    if (!ad.isEmpty()) l->setObjectName(ad);
    QFont f = l->font();
    f.setPixelSize(qRound(px));
    if (kalin) f.setWeight(QFont::Bold);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, renk);
    l->setPalette(p);
    return l;
}

}  // namespace CariOrtak
