/*
 * Supplies the statement list with its rows and paints them. ayarla receives the full movement
 * list by pointer, the indexes to show and an optional carried-forward day, which adds one extra
 * row at the top. hareket translates a view row back to a movement, and both data and the delegate
 * go through it. The delegate reads the model directly instead of through roles and takes its
 * movement texts from EkstreHesap.
 */
#include "pages/cariler/cari.ekstre.model.h"

#include "library/bicim/bakiye.gosterimi.h"
#include "library/bicim/islemler.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "library/theme/tema.renk.h"
#include "pages/cariler/cari.ekstre.hesap.h"

#include <QApplication>
#include <QPainter>

void EkstreModel::ayarla(const QList<EntCariHareket>* tum, QList<int> satirlar, std::optional<QDate> devirGunu, double devir,
                         int doviz)
{
    beginResetModel();
    // Only the pointer is kept, so the list must outlive its use here. After it changes, ayarla
    // has to run again, because the stored indexes refer to the old contents.
    tum_ = tum;
    satirlar_ = std::move(satirlar);
    devirGunu_ = devirGunu;
    devir_ = devir;
    doviz_ = doviz;
    endResetModel();
}

const EntCariHareket* EkstreModel::hareket(int row) const
{
    // With a carried-forward row, row 0 becomes -1 and yields null, and row 1 is the first shown
    // movement; without it, row 0 is that movement.
    const int i = row - (devirGunu_ ? 1 : 0);
    if (!tum_ || i < 0 || i >= satirlar_.size()) return nullptr;
    return &tum_->at(satirlar_.at(i));
}

int EkstreModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent has no children, which keeps the list flat.
    return parent.isValid() ? 0 : int(satirlar_.size()) + (devirGunu_ ? 1 : 0);
}

QVariant EkstreModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    // Answered before the role filter below, which would otherwise return an empty value for this
    // role.
    if (role == DevirRol) return devirSatiri(index.row());
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) return {};
    if (devirSatiri(index.row())) return QStringLiteral("Devir (önceki bakiye)");
    const EntCariHareket* h = hareket(index.row());
    return h ? EkstreHesap::baslik(*h) : QVariant();
}

QSize EkstreDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return {option.rect.width(), satirYuksekligi};
}

void EkstreDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The cast is unchecked, so the delegate works only on a view attached straight to an
    // EkstreModel; a proxy model in between would break it.
    auto* m = static_cast<const EkstreModel*>(index.model());
    const QRect r = option.rect;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    if (option.state & (QStyle::State_MouseOver | QStyle::State_HasFocus)) p->fillRect(r, Tema::alfa(Qt::black, 10 / 255.0));
    // Thin divider under each row.
    p->setPen(Tema::Palet::kartCizgi);
    p->drawLine(r.left() + 16, r.bottom(), r.right() - 16, r.bottom());

    const QString sembol = BakiyeGosterimi::sembol(m->doviz());
    const QFont taban = QApplication::font();
    QFont baslikF = Tema::yazi(taban, 14, taban.weight());
    const QFont altF = Tema::yazi(taban, 12, taban.weight());
    const QFont kalinF = Tema::yazi(taban, 14, QFont::Bold);
    const QFont kucukF = Tema::yazi(taban, 11, taban.weight());

    QString baslik, alt, sag1, sag2;
    QColor sagRenk;
    QString ikon;
    QColor ikonRenk;
    bool italik = false;
    if (m->devirSatiri(index.row())) {
        ikon = QStringLiteral("history");
        ikonRenk = Tema::Palet::notr;
        baslik = QStringLiteral("Devir (önceki bakiye)");
        italik = true;
        alt = Islemler::tarihFormat(*m->devirGunu());
        sag1 = BakiyeGosterimi::isaretli(m->devir(), sembol);
        sagRenk = Tema::Palet::notr;
    } else if (const EntCariHareket* h = m->hareket(index.row())) {
        // Other document types leave the icon name empty, and nothing is drawn for them.
        if (h->belgeTur == 5) {
            ikon = QStringLiteral("compare_arrows");
            ikonRenk = Tema::Palet::mahsup;
        }
        baslik = EkstreHesap::baslik(*h);
        alt = EkstreHesap::altYazi(*h, m->doviz());
        bool borc = false;
        sag1 = EkstreHesap::tutarMetni(*h, sembol, &borc);
        sagRenk = borc ? BakiyeGosterimi::kirmizi : BakiyeGosterimi::yesil;
        sag2 = EkstreHesap::bakiyeMetni(*h);
    }

    int sol = r.left() + 16;
    if (!ikon.isEmpty()) {
        Ikon::ciz(*p, QRectF(sol, r.top(), 24, r.height()), ikon, ikonRenk, 22);
    }
    // The icon column is reserved even when no icon is drawn, so all titles start at the same x.
    sol += 40;
    // The right column is measured first, as wide as its longer text, and the title gets what
    // remains. In a row 400 wide starting at 0, with amounts 90 wide, that column starts at 293
    // and the title has 293 - 12 - 56 = 225.
    const int sagGenislik = std::max(QFontMetrics(kalinF).horizontalAdvance(sag1), QFontMetrics(kucukF).horizontalAdvance(sag2));
    const QRect sagAlan(r.right() - 16 - sagGenislik, r.top() + 8, sagGenislik, r.height() - 16);
    p->setFont(kalinF);
    p->setPen(sagRenk);
    // The carried-forward row has no second line on the right, so its amount is centred vertically
    // instead of sitting at the top.
    p->drawText(sagAlan, Qt::AlignRight | (sag2.isEmpty() ? Qt::AlignVCenter : Qt::AlignTop), sag1);
    if (!sag2.isEmpty()) {
        p->setFont(kucukF);
        p->setPen(Tema::Palet::ikincil);
        p->drawText(sagAlan, Qt::AlignRight | Qt::AlignBottom, sag2);
    }
    // In a very narrow row the remainder would be negative; it is held at 0 before it serves as
    // the eliding width.
    const QRect metin(sol, r.top() + 8, std::max(0, sagAlan.left() - 12 - sol), r.height() - 16);
    baslikF.setItalic(italik);
    p->setFont(baslikF);
    p->setPen(Tema::Palet::metin);
    p->drawText(metin, Qt::AlignLeft | Qt::AlignTop, QFontMetrics(baslikF).elidedText(baslik, Qt::ElideRight, metin.width()));
    p->setFont(altF);
    p->setPen(Tema::Palet::ikincil);
    p->drawText(metin, Qt::AlignLeft | Qt::AlignBottom, QFontMetrics(altF).elidedText(alt, Qt::ElideRight, metin.width()));
    p->restore();
}
