/*
 * Feeds the account list from three stores and paints its closed cards. Accounts sit by row in
 * cariler_, while balances and open state are keyed by account id, so these two can arrive or
 * change apart from the accounts and outlive a reload. The delegate reads the model directly when
 * it paints, but leaves an open row to the widget set on the view and only reports its height.
 */
#include "pages/cariler/cari.liste.model.h"

#include "library/classes/bakiye.gosterimi.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/widgets/liste.kart.h"

#include <QListView>
#include <QPainter>
#include <QPainterPath>

// Rebuilds the id-to-row index inside the reset, so a view asking again afterwards finds rows and
// ids in step. Accounts without an id share key 0, and for a repeated id the last row wins in
// satirBul.
void CariListeModel::setCariler(QList<EntCari> cariler)
{
    beginResetModel();
    cariler_ = std::move(cariler);
    satir_.clear();
    satir_.reserve(cariler_.size());
    for (int i = 0; i < cariler_.size(); ++i) satir_.insert(idOf(cariler_[i]), i);
    endResetModel();
}

void CariListeModel::setBakiyeler(SayiHaritasi bakiyeler)
{
    bakiyeler_ = std::move(bakiyeler);
    // With no rows there is no first or last index to announce; the balances are still kept for
    // the accounts of a later setCariler.
    if (!cariler_.isEmpty()) emit dataChanged(index(0), index(int(cariler_.size()) - 1), {BakiyeRol});
}

double CariListeModel::bakiye(int row) const { return bakiyeler_.value(idOf(cariler_.at(row)), 0.0); }

bool CariListeModel::acik(int row) const { return aciklar_.contains(idOf(cariler_.at(row))); }

void CariListeModel::setAcik(int row, bool acik)
{
    // Stored by id and not by row, since a reload can move the account to another row.
    const qint64 id = idOf(cariler_.at(row));
    if (acik) aciklar_.insert(id);
    else aciklar_.remove(id);
    emit dataChanged(index(row), index(row), {AcikRol});
}

QList<int> CariListeModel::acikSatirlar() const
{
    QList<int> s;
    for (qint64 id : aciklar_)
        if (const int r = satirBul(id); r >= 0) s.push_back(r);
    // QSet has no order of its own; sorting gives the rows from top to bottom.
    std::sort(s.begin(), s.end());
    return s;
}

int CariListeModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(cariler_.size()); }

QVariant CariListeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= cariler_.size()) return {};
    const EntCari& c = cariler_.at(index.row());
    switch (role) {
    case ListeKartRol::Baslik: return c.unvan.value_or(QString());
    case ListeKartRol::Ikon: {
        // Built on the first request and then shared by every row.
        static const QIcon ikon = Ikon::icon(QStringLiteral("business"), CorporateTheme::primary, 20);
        return ikon;
    }
    case ListeKartRol::AltYazi: return listeAltYazi({c.telefon, c.vergiNo, c.adres});
    case ListeKartRol::Veri:
    case IdRol: return idOf(c);
    case BakiyeRol: return bakiye(index.row());
    case AcikRol: return acik(index.row());
    default: return {};
    }
}

CariKartDelegate::CariKartDelegate(QListView* view) : QStyledItemDelegate(view), view_(view) {}

// An open card is as tall as its widget needs at the viewport's width, but at least the head's
// height: a panel asking for 60 still gets 72. Until the widget is set on the row, an open card
// has the closed height.
QSize CariKartDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.data(CariListeModel::AcikRol).toBool()) {
        if (QWidget* w = view_->indexWidget(index)) {
            const int g = view_->viewport()->width();
            const int h = w->hasHeightForWidth() ? w->heightForWidth(g) : w->sizeHint().height();
            return {g, std::max(h, basYuksekligi)};
        }
    }
    return {option.rect.width(), basYuksekligi};
}

void CariKartDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (view_->indexWidget(index)) return;  // the open card draws itself
    // The cast needs the view to show CariListeModel itself; a proxy model in between would break
    // it.
    auto* m = static_cast<const CariListeModel*>(index.model());
    const int row = index.row();
    // basCiz changes pen, brush, font and render hints, and the view uses the same painter for the
    // next rows.
    p->save();
    basCiz(*p, option.rect, m->cari(row), m->bakiye(row), false, option.state & QStyle::State_HasFocus);
    p->restore();
}

void CariKartDelegate::basCiz(QPainter& p, const QRect& alan, const EntCari& cari, double bakiye, bool acik, bool odak)
{
    p.setRenderHint(QPainter::Antialiasing);
    // The margin around the card: a row 72 high leaves a card of 64, which is also the head's
    // height below.
    const QRect kart = alan.adjusted(10, 4, -10, -4);
    if (!acik) {
        QPainterPath yol;
        yol.addRoundedRect(QRectF(kart), 10, 10);
        p.fillPath(yol, CorporateTheme::card);
        p.setPen(QPen(odak ? CorporateTheme::primary : CorporateTheme::border, odak ? 1.5 : 1));
        p.drawPath(yol);
    }
    // The height is fixed and not taken from the card, so the head of a taller open card stays at
    // its top.
    const QRect bas(kart.left(), kart.top(), kart.width(), basYuksekligi - 8);
    // Avatar.
    const QRect avatar(bas.left() + 12, bas.center().y() - 20, 40, 40);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE8, 0xEA, 0xF6));
    p.drawEllipse(avatar);
    p.setFont(Ikon::font(22));
    p.setPen(CorporateTheme::primary);
    p.drawText(avatar, Qt::AlignCenter, QStringLiteral("business"));

    // Balance and status at the right.
    const BakiyeGosterimi::Durum d = BakiyeGosterimi::durum(bakiye);
    const QString tutar = BakiyeGosterimi::tutar(bakiye, BakiyeGosterimi::sembol(cari.dovizTuru));
    QFont kalin = QApplication::font();
    kalin.setPixelSize(14);
    kalin.setWeight(QFont::Bold);
    QFont kucuk = QApplication::font();
    kucuk.setPixelSize(11);
    // Both right-hand texts share one column as wide as the longer of them, and the title gets
    // what is left.
    const int sagGenislik = std::max(QFontMetrics(kalin).horizontalAdvance(tutar), QFontMetrics(kucuk).horizontalAdvance(d.metin));
    const int sag = bas.right() - 14;
    const QRect sagAlan(sag - sagGenislik, bas.top() + 12, sagGenislik, bas.height() - 24);
    p.setFont(kalin);
    p.setPen(d.renk);
    p.drawText(sagAlan, Qt::AlignRight | Qt::AlignTop, tutar);
    p.setFont(kucuk);
    p.drawText(sagAlan, Qt::AlignRight | Qt::AlignBottom, d.metin);

    // Title and subtitle.
    const int sol = avatar.right() + 16;
    // With a row 400 wide and a 90 wide amount, the right column starts at 285 and the title at
    // 77, which leaves 285 - 12 - 77 = 196. On a very narrow row the width stops at 0 instead of
    // going negative.
    const QRect metin(sol, bas.top() + 12, std::max(0, sagAlan.left() - 12 - sol), bas.height() - 24);
    QFont baslik = QApplication::font();
    baslik.setPixelSize(15);
    baslik.setWeight(QFont::DemiBold);
    p.setFont(baslik);
    p.setPen(CorporateTheme::tableText);
    const QString unvan = cari.unvan.value_or(QString());
    p.drawText(metin, Qt::AlignLeft | Qt::AlignTop, QFontMetrics(baslik).elidedText(unvan, Qt::ElideRight, metin.width()));
    QFont alt = QApplication::font();
    alt.setPixelSize(12);
    p.setFont(alt);
    p.setPen(CorporateTheme::label);
    const QString altYazi = listeAltYazi({BakiyeGosterimi::cariTipiMetni(cari.cariTipi), cari.telefon, cari.vergiNo, cari.adres});
    p.drawText(metin, Qt::AlignLeft | Qt::AlignBottom, QFontMetrics(alt).elidedText(altYazi, Qt::ElideRight, metin.width()));
}
