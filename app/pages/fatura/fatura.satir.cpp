/*
 * Paints one invoice line from both edges inwards: the number on the left, the delete button and
 * the total on the right, the name and detail in the room between them. The row's data comes from
 * the model by row index, and the row height is fixed. The delete button's place is worked out in
 * one function, so that what is drawn and what a click is tested against agree.
 */
#include "pages/fatura/fatura.satir.h"

#include "library/bicim/islemler.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "library/theme/tema.renk.h"
#include "pages/fatura/fatura.hesap.h"

#include <QPainter>

FaturaSatirDelegate::FaturaSatirDelegate(const FaturaSatirModeli* model, QObject* parent)
    : QStyledItemDelegate(parent), model_(model)
{
}

// The + 1 is there because QRect::right() is the last pixel inside. For a 400 by 60 row at 0,0
// right() is 399, so the box starts at 360, ends at 391 and leaves 8 pixels free; its top is 14.
QRect FaturaSatirDelegate::silYeri(const QRect& satir)
{
    const int kutu = 32;
    return {satir.right() - 8 - kutu + 1, satir.top() + (satir.height() - kutu) / 2, kutu, kutu};
}

QSize FaturaSatirDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return {option.rect.width(), yukseklik};
}

void FaturaSatirDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= model_->rowCount()) return;
    const FaturaSatiri& s = model_->kayit(index.row());
    const QRect r = option.rect;
    const QFont taban = option.widget ? option.widget->font() : QFont();
    // The view hands the same painter to the next row, so font, pen and hints are put back by the
    // restore at the end.
    p->save();
    p->setRenderHint(QPainter::Antialiasing);

    // The current row (the keyboard's) on a light tint; the divider under every row.
    const bool guncel = option.state & QStyle::State_HasFocus;
    if (guncel || (option.state & QStyle::State_MouseOver)) p->fillRect(r, Tema::alfa(Tema::Palet::birincil, guncel ? 0.08 : 0.04));
    p->setPen(Tema::Palet::kartCizgi);
    p->drawLine(r.bottomLeft(), r.bottomRight());

    const int sol = r.left() + 12;
    const QRect no(sol, r.top(), 28, r.height());
    p->setFont(Tema::yazi(taban, 15, QFont::DemiBold));
    p->setPen(Tema::Palet::birincil);
    p->drawText(no, Qt::AlignLeft | Qt::AlignVCenter, QString::number(s.sira + 1));

    const QRect sil = silYeri(r);
    if (silinebilir_) Tema::ikonCiz(*p, QRectF(sil).adjusted(6, 6, -6, -6), QStringLiteral("delete_outline"), Tema::Palet::silIkonu, 20);

    const QString toplam = Islemler::fiyatFormat(s.d.satirToplam()) + QStringLiteral(" ₺");
    const QFont tf = Tema::yazi(taban, 14, QFont::Bold);
    // Measured in the font it is drawn with, so the total gets its full width and the name gives
    // way.
    const int toplamGenislik = QFontMetrics(tf).horizontalAdvance(toplam);
    const QRect tutar(sil.left() - 8 - toplamGenislik, r.top(), toplamGenislik, r.height());
    p->setFont(tf);
    p->drawText(tutar, Qt::AlignRight | Qt::AlignVCenter, toplam);

    const int metinSol = no.right() + 8;
    // With the button at 360 and a total 90 wide, the total starts at 262 and the text gets 262 -
    // 12 - 47 = 203. The floor of 10 keeps the width positive in a very narrow row.
    const int metinGenislik = std::max(10, tutar.left() - 12 - metinSol);
    const QFont ad = Tema::font(Tema::MetinRolu::Govde, taban);
    QFont adKalin = ad;
    adKalin.setWeight(QFont::DemiBold);
    p->setPen(Tema::Palet::metin);
    Tema::tekSatirCiz(*p, QRect(metinSol, r.top() + 10, metinGenislik, 20), FaturaHesap::satirAdi(s.d), adKalin);
    p->setPen(Tema::renk(Tema::MetinRolu::Ikincil));
    Tema::tekSatirCiz(*p, QRect(metinSol, r.top() + 31, metinGenislik, 18), FaturaHesap::satirDetayi(s.d),
                      Tema::font(Tema::MetinRolu::Ikincil, taban));
    p->restore();
}
