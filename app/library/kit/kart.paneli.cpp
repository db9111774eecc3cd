/*
 * Builds the content of an open card as one column: captioned groups of outlined buttons, and flat
 * text buttons. KartPaneli makes the groups, a group makes its buttons through cizgiliButon, and
 * the new widget is returned so that the caller can connect to it. Qt's parent chain owns them.
 * Rows appear in call order, so text buttons end up below the groups only when they are added
 * last.
 */
#include "library/kit/kart.paneli.h"

#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/grafik/akis.duzeni.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace Kit {

QPushButton* cizgiliButon(const QString& ikon, const QString& metin, const QColor& renk, const QString& ad, QWidget* parent)
{
    auto* b = new QPushButton(Ikon::icon(ikon, renk, 18), metin, parent);
    b->setObjectName(ad);
    b->setIconSize(QSize(18, 18));
    b->setCursor(Qt::PointingHandCursor);
    // The three strings fill %1 to %3 in one pass; the font size, a number, then takes the
    // remaining %4. Keyboard focus gets the same tint as hovering.
    b->setStyleSheet(QStringLiteral("QPushButton { color: %1; border: 1px solid %2; border-radius: 16px; background: transparent;"
                                    " padding: 5px 12px; font-size: %4px; }"
                                    "QPushButton:hover, QPushButton:focus { background: %3; }")
                         .arg(renk.name(), Tema::rgba(renk, 0.45), Tema::rgba(renk, 0.08))
                         .arg(qRound(Tema::pikselBoyu(Tema::MetinRolu::Aciklama))));
    return b;
}

}  // namespace Kit

ButonGrubu::ButonGrubu(const QString& baslik, QWidget* parent) : QWidget(parent)
{
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(8);
    baslik_ = new QLabel(baslik, this);
    baslik_->setTextFormat(Qt::PlainText);
    // With one width for each caption, the buttons of stacked groups start at the same x: 58 + 8 =
    // 66.
    baslik_->setFixedWidth(baslikGenisligi);
    // A style sheet: the theme's sheet would override a palette colour.
    baslik_->setStyleSheet(QStringLiteral("color: %1; font-size: 11px; font-weight: 600;").arg(CorporateTheme::label.name()));
    // The caption sits level with the first line of buttons.
    baslik_->setMinimumHeight(32);
    baslik_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->addWidget(baslik_, 0, Qt::AlignTop);
    butonlar_ = new QWidget(this);
    new AkisDuzeni(8, 8, butonlar_);
    QSizePolicy sp(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The height depends on how many lines the buttons wrap onto, so the outer layout has to ask
    // for it at the given width.
    sp.setHeightForWidth(true);
    butonlar_->setSizePolicy(sp);
    l->addWidget(butonlar_, 1);
}

QPushButton* ButonGrubu::ekle(const QString& ikon, const QString& metin, const QString& ad, const QColor& renk)
{
    QPushButton* b = Kit::cizgiliButon(ikon, metin, renk, ad, butonlar_);
    butonlar_->layout()->addWidget(b);
    return b;
}

int ButonGrubu::butonSayisi() const
{
    // The layout is the only record of the buttons; ekle puts one item into it per call.
    return butonlar_->layout()->count();
}

KartPaneli::KartPaneli(QWidget* parent) : QWidget(parent)
{
    // Without its own cursor the panel would show the one set on its parent.
    setCursor(Qt::ArrowCursor);
    duzen_ = new QVBoxLayout(this);
    // Under the head's avatar column, inside the card's outline.
    duzen_->setContentsMargins(12 + 40 + 16, 0, 14, 10);
    duzen_->setSpacing(6);
}

ButonGrubu* KartPaneli::grup(const QString& baslik)
{
    auto* g = new ButonGrubu(baslik, this);
    duzen_->addWidget(g);
    return g;
}

QPushButton* KartPaneli::metinButonu(const QString& ikon, const QString& metin, const QString& ad, const QColor& renk)
{
    auto* b = new QPushButton(Ikon::icon(ikon, renk, 18), metin, this);
    b->setObjectName(ad);
    b->setProperty("rol", QStringLiteral("text"));
    b->setStyleSheet(QStringLiteral("color: %1;").arg(renk.name()));
    b->setCursor(Qt::PointingHandCursor);
    // The alignment keeps the button at its own width instead of stretching it across the column.
    duzen_->addWidget(b, 0, Qt::AlignRight);
    return b;
}
