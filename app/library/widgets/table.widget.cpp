/*
 * Shows rows in a flat table with its own cell and header painting, and reports a tap on a row by
 * click or Enter. The table either owns a TabloModeli of maps or is put over another model; kur
 * sets up both kinds in the same way. Column widths are measured once per load in kolonlariSigdir.
 * When the table is to fit its width, that method also records a natural and a narrowest width per
 * column, and genislikleriDagit shares the viewport's width between them on each resize. The
 * delegate and the header read the sizes, the row under the pointer and the wrap setting straight
 * from the table.
 */
#include "library/widgets/table.widget.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include <cmath>
#include <numeric>

#include "library/gezinme/const.h"
#include "library/theme/corporate.theme.h"
#include "library/kit/ipucu.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.renk.h"

namespace {

// Horizontal padding of a cell: the table's margin outside, half the column gap inside.
QPair<int, int> hucreBoslugu(const TabloGorunum& g, int kolon, int kolonSayisi)
{
    // With a margin of 16 and a column gap of 24, three columns get (16, 12), (12, 12) and (12,
    // 16); a single column gets (16, 16).
    const int ic = g.kolonAraligi / 2;
    return {kolon == 0 ? g.kenarBosluk : ic, kolon == kolonSayisi - 1 ? g.kenarBosluk : ic};
}

// Whole pixels a text needs: the rounded advance can fall short of what the text takes, and the
// elision below then cuts a text that was measured to fit.
int tabloMetinGenisligi(const QFont& f, const QString& metin) { return int(std::ceil(QFontMetricsF(f).horizontalAdvance(metin))); }

// A text wrapped to as many lines as fit in r, the last one cut with an ellipsis when text is left.
void tabloSarili(QPainter* p, const QRect& r, Qt::Alignment a, const QString& metin)
{
    const QFontMetricsF fm(p->font());
    // A height of 40 with lines of 18 gives two lines. There is at least one, even in a row lower
    // than a line.
    const int satirSayisi = std::max(1, int(r.height() / fm.lineSpacing()));
    QTextLayout duzen(metin, p->font());
    QTextOption secenek;
    secenek.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    duzen.setTextOption(secenek);
    QStringList satirlar;
    duzen.beginLayout();
    for (QTextLine satir = duzen.createLine(); satir.isValid(); satir = duzen.createLine()) {
        satir.setLineWidth(r.width());
        // On the last line allowed, all the text that remains is taken and elided; it stays whole
        // if it fits. Line breaks inside it are turned into spaces first.
        if (satirlar.size() == satirSayisi - 1) {
            satirlar.append(fm.elidedText(metin.mid(satir.textStart()).simplified(), Qt::ElideRight, r.width()));
            break;
        }
        satirlar.append(metin.mid(satir.textStart(), satir.textLength()).trimmed());
    }
    duzen.endLayout();
    // The lines are joined by hand and drawn without a wrap flag, so the painter breaks only where
    // the layout above did.
    p->drawText(r, int(a), satirlar.join(QLatin1Char('\n')));
}

// The narrowest width that holds a text on two lines broken between words (one word: its own).
int ikiSatirGenisligi(const QFont& f, const QString& metin)
{
    // Tries every break between two words and keeps the one whose wider line is narrowest. Words
    // of 30, 50 and 20 with a space of 5 total 110: breaking after the first gives max(30, 75) =
    // 75, after the second max(85, 20) = 85, so the result is 75 + 1 = 76.
    const QStringList kelimeler = metin.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (kelimeler.size() < 2) return tabloMetinGenisligi(f, metin.simplified());
    const QFontMetricsF fm(f);
    const qreal bosluk = fm.horizontalAdvance(QLatin1Char(' '));
    QList<qreal> g;
    g.reserve(kelimeler.size());
    qreal toplam = 0;
    for (const QString& k : kelimeler) {
        g.append(fm.horizontalAdvance(k));
        toplam += g.back();
    }
    toplam += bosluk * (kelimeler.size() - 1);
    qreal en = toplam;
    qreal sol = 0;
    for (int i = 0; i + 1 < kelimeler.size(); ++i) {
        sol += g.at(i) + (i > 0 ? bosluk : 0);
        en = std::min(en, std::max(sol, toplam - sol - bosluk));
    }
    // Rounding and kerning: a pixel to spare, so the break falls where it was measured.
    return int(std::ceil(en)) + 1;
}

// Both measuring and painting take their font from here; a difference between the two would cut
// texts that were measured to fit.
QFont metinFontu(const QFont& taban, const TabloGorunum& g, bool kalin)
{
    QFont f = taban;
    f.setPixelSize(g.metinPx);
    if (kalin)
        f.setWeight(QFont::DemiBold);
    return f;
}

// Paints the cells and gives their one-line size. The const is cast away only so that the table
// can be the parent that deletes the delegate; the table is read, not changed.
class HucreDelegate : public QStyledItemDelegate {
public:
    HucreDelegate(const TableWidget* tablo) : QStyledItemDelegate(const_cast<TableWidget*>(tablo)), tablo_(tablo) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const TabloGorunum& g = tablo_->gorunum();
        p->save();
        // The card colour goes first because the hover and keyboard shades are translucent and lie
        // on top of it. A row that is both hovered and current gets both shades.
        p->fillRect(option.rect, CorporateTheme::card);
        if (index.row() == tablo_->uzerindekiSatir())
            p->fillRect(option.rect, QColor(0, 0, 0, 10));
        // The keyboard's row, across all its cells.
        if (tablo_->hasFocus() && index.row() == tablo_->currentIndex().row())
            p->fillRect(option.rect, Tema::alfa(Tema::Palet::birincil, 0.08));
        // The divider takes the bottom pixel row of the cell, which the text rectangle below
        // leaves out.
        p->fillRect(QRect(option.rect.left(), option.rect.bottom(), option.rect.width(), 1), CorporateTheme::border);
        const auto [sol, sag] = hucreBoslugu(g, index.column(), index.model()->columnCount());
        const QRect r = option.rect.adjusted(sol, 0, -sag, -1);
        const QFont f = metinFontu(option.font, g, false);
        p->setFont(f);
        // A model may colour a cell (a status); the table's text colour otherwise.
        const QVariant renk = index.data(Qt::ForegroundRole);
        // A missing value, one that is no colour and an invalid colour all fall back to the
        // table's text colour.
        const QColor kalem = renk.canConvert<QColor>() ? renk.value<QColor>() : QColor();
        p->setPen(kalem.isValid() ? kalem : CorporateTheme::tableText);
        const QString metin = index.data().toString();
        const QVariant hiza = index.data(Qt::TextAlignmentRole);
        const Qt::Alignment a = hiza.isValid() ? Qt::Alignment(hiza.toInt()) : (Qt::AlignLeft | Qt::AlignVCenter);
        const QFontMetrics fm(f);
        if (tablo_->wordWrap() && fm.horizontalAdvance(metin) > r.width())
            tabloSarili(p, r, a, metin);  // as many lines as the row is tall
        else
            p->drawText(r, a, fm.elidedText(metin, Qt::ElideRight, r.width()));
        p->restore();
    }

    // The width of the text on one line, even when wrapping is on. resizeColumnsToContents relies
    // on this to find the natural column widths.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const TabloGorunum& g = tablo_->gorunum();
        const auto [sol, sag] = hucreBoslugu(g, index.column(), index.model()->columnCount());
        return QSize(sol + tabloMetinGenisligi(metinFontu(option.font, g, false), index.data().toString()) + sag, g.satirYuksekligi);
    }

private:
    const TableWidget* tablo_;
};

// The header row, with the same paddings as the cells so that titles stand exactly above their
// columns.
class BaslikSatiri : public QHeaderView {
public:
    BaslikSatiri(const TableWidget* tablo) : QHeaderView(Qt::Horizontal, const_cast<TableWidget*>(tablo)), tablo_(tablo) {}

protected:
    void paintSection(QPainter* p, const QRect& rect, int kolon) const override
    {
        const TabloGorunum& g = tablo_->gorunum();
        p->save();
        p->fillRect(rect, CorporateTheme::card);
        QColor ton = CorporateTheme::primary;
        ton.setAlphaF(0.05);
        p->fillRect(rect, ton);
        p->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), CorporateTheme::border);
        const auto [sol, sag] = hucreBoslugu(g, kolon, count());
        const QRect r = rect.adjusted(sol, 0, -sag, -1);
        const QFont f = metinFontu(font(), g, true);
        p->setFont(f);
        p->setPen(CorporateTheme::tableText);
        const QString metin = model()->headerData(kolon, Qt::Horizontal).toString();
        // A table that shares its width wraps a long header rather than cutting it.
        if (tablo_->wordWrap() && QFontMetrics(f).horizontalAdvance(metin) > r.width())
            tabloSarili(p, r, Qt::AlignLeft | Qt::AlignVCenter, metin);
        else
            p->drawText(r, Qt::AlignLeft | Qt::AlignVCenter, QFontMetrics(f).elidedText(metin, Qt::ElideRight, r.width()));
        p->restore();
    }

    // Enters the column measurement too: a column is as wide as its title or its widest measured
    // cell, whichever is more.
    QSize sectionSizeFromContents(int kolon) const override
    {
        const TabloGorunum& g = tablo_->gorunum();
        const auto [sol, sag] = hucreBoslugu(g, kolon, count());
        return QSize(sol + tabloMetinGenisligi(metinFontu(font(), g, true), model()->headerData(kolon, Qt::Horizontal).toString()) + sag,
                     g.baslikYuksekligi);
    }

private:
    const TableWidget* tablo_;
};

}  // namespace

TabloModeli::TabloModeli(QList<EntCell> kolonlar, QList<QVariantMap> satirlar, QObject* parent)
    : QAbstractTableModel(parent), kolonlar_(std::move(kolonlar)), satirlar_(std::move(satirlar))
{
}

// The reset also clears the view's current index, so no row is the keyboard's row until one is
// chosen again.
void TabloModeli::setSatirlar(QList<QVariantMap> satirlar)
{
    beginResetModel();
    satirlar_ = std::move(satirlar);
    endResetModel();
}

int TabloModeli::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(satirlar_.size()); }

int TabloModeli::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(kolonlar_.size()); }

QVariant TabloModeli::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= satirlar_.size() || index.column() >= kolonlar_.size())
        return {};
    if (role == Qt::DisplayRole) return getValue(satirlar_[index.row()], kolonlar_[index.column()]);
    // Made from the same value as the cell's text, so a text cut in the cell can still be read
    // under the pointer.
    if (role == Qt::ToolTipRole) return Kit::duzIpucu(getValue(satirlar_[index.row()], kolonlar_[index.column()]));
    return {};
}

QVariant TabloModeli::headerData(int section, Qt::Orientation o, int role) const
{
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < kolonlar_.size())
        return kolonlar_[section].baslik;
    return {};
}

// This form owns its model and hands the tapped row over as its map.
TableWidget::TableWidget(QList<EntCell> kolonlar, QList<QVariantMap> satirlar,
                         std::function<void(const QVariantMap&)> onTap, QWidget* parent, TabloGorunum gorunum)
    : QTableView(parent), g_(gorunum), onTap_(std::move(onTap))
{
    model_ = new TabloModeli(std::move(kolonlar), std::move(satirlar), this);
    setModel(model_);
    // Has to come after setModel and with the tap callback in place: it measures the columns and
    // picks the focus policy by whether rows can be tapped.
    kur();
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& i) { dokun(i); });
}

// This form shows a model made elsewhere and hands over the row number. It does not set model_,
// and setSatirlar does nothing while that is null.
TableWidget::TableWidget(QAbstractItemModel* model, std::function<void(int)> onTap, QWidget* parent, TabloGorunum gorunum)
    : QTableView(parent), g_(gorunum), satirTap_(std::move(onTap))
{
    setModel(model);
    kur();
    connect(this, &QTableView::clicked, this, [this](const QModelIndex& i) { dokun(i); });
}

bool TableWidget::dokunulur() const { return bool(onTap_) || bool(satirTap_); }

void TableWidget::dokun(const QModelIndex& i)
{
    if (!i.isValid()) return;
    // Any cell of the row hands over the same row.
    if (onTap_) onTap_(model_->satirlar().at(i.row()));
    else if (satirTap_) satirTap_(i.row());
}

void TableWidget::kur()
{
    // Replaces the header before the settings below, which would otherwise go to the one being
    // replaced. The delegate too must be in place before the columns are measured at the end.
    setHorizontalHeader(new BaslikSatiri(this));
    setItemDelegate(new HucreDelegate(this));
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A table whose rows open something is reached by Tab; the arrows move its row, Enter opens it.
    // One that only shows rows is no stop.
    setFocusPolicy(dokunulur() ? Qt::StrongFocus : Qt::NoFocus);
    // Tab leaves the table instead of walking through its cells.
    setTabKeyNavigation(false);
    setShowGrid(false);
    setWordWrap(false);
    setSortingEnabled(false);
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    // Every row has the same fixed height, so no row is measured; wrapped text has to make do with
    // that height.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(g_.satirYuksekligi);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setFixedHeight(g_.baslikYuksekligi);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    setStyleSheet(QStringLiteral("TableWidget { background: white; border: none; }"));
    kolonlariSigdir();
    enableDragScroll(this);
}

void TableWidget::setSatirlar(QList<QVariantMap> satirlar)
{
    if (!model_) return;
    // The old row number could point to a different record after the load; the next mouse move
    // sets it again.
    uzerinde_ = -1;
    model_->setSatirlar(std::move(satirlar));
    kolonlariSigdir();
}

void TableWidget::kolonlariSigdir()
{
    // Columns as wide as their widest cell, measured once per load rather than per paint.
    horizontalHeader()->setResizeContentsPrecision(500);
    resizeColumnsToContents();
    // Without width sharing the natural widths stand, and a table that is too wide scrolls
    // sideways.
    if (!sigsin_ || !model()) return;
    const int n = model()->columnCount();
    // Bounds the cost of a large load. A longer text beyond these rows does not widen its column
    // and is wrapped or cut when painted.
    const int satirlar = std::min(model()->rowCount(), 500);
    const QFont hucre = metinFontu(font(), g_, false);
    const QFont baslik = metinFontu(horizontalHeader()->font(), g_, true);
    dogal_.clear();
    enAz_.clear();
    for (int c = 0; c < n; ++c) {
        const auto [sol, sag] = hucreBoslugu(g_, c, n);
        // Starts from the title, so a column does not get too narrow for its header on two lines
        // even when the cells are short.
        int enAz = ikiSatirGenisligi(baslik, model()->headerData(c, Qt::Horizontal).toString());
        for (int r = 0; r < satirlar; ++r) enAz = std::max(enAz, ikiSatirGenisligi(hucre, model()->index(r, c).data().toString()));
        dogal_.append(columnWidth(c));
        // The narrowest width never exceeds the natural one. A natural width of 120 and a two-line
        // text of 70 with paddings of 12 and 12 give min(120, 94) = 94.
        enAz_.append(std::min(columnWidth(c), sol + enAz + sag));
    }
    // Forces a new distribution: the viewport may be as wide as before, but the measured widths
    // are new.
    dagitilan_ = -1;
    genislikleriDagit();
}

// The flag must be set before kolonlariSigdir, which reads it. Word wrap doubles as the sign for
// the delegate and the header to wrap texts that are too wide. Switching off brings back the
// natural widths.
void TableWidget::setGenisligeSigsin(bool on)
{
    sigsin_ = on;
    setWordWrap(on);
    kolonlariSigdir();
}

void TableWidget::genislikleriDagit()
{
    const int w = viewport()->width();
    // Also skips when the column count no longer matches the measured lists, and when this width
    // was already handled, so resizes caused by the new column widths do not repeat the work.
    if (!sigsin_ || dogal_.isEmpty() || dogal_.size() != horizontalHeader()->count() || w == dagitilan_) return;
    dagitilan_ = w;
    const auto topla = [](const QList<int>& l) { return std::accumulate(l.begin(), l.end(), 0); };
    const int dogal = topla(dogal_);
    const int enAz = topla(enAz_);
    // If the natural widths fit they are kept and the rest of the viewport stays empty. If not
    // even the narrowest ones fit, those are used and the table scrolls sideways.
    QList<int> g = dogal <= w ? dogal_ : enAz_;
    if (dogal > w && enAz < w) {
        // What is left over the narrowest widths, shared by how much more each would take.
        const double pay = double(w - enAz) / double(dogal - enAz);
        int kalan = w;
        for (int c = 0; c < g.size(); ++c) {
            g[c] = enAz_.at(c) + int((dogal_.at(c) - enAz_.at(c)) * pay);
            kalan -= g.at(c);
        }
        // The shares are rounded down, so a few pixels can remain; the last column takes them and
        // the columns fill the width exactly.
        g.last() += std::max(0, kalan);
    }
    for (int c = 0; c < g.size(); ++c) setColumnWidth(c, g.at(c));
}

bool TableWidget::viewportEvent(QEvent* event)
{
    // A scroll bar coming or going changes the width to share as much as a resize does.
    if (event->type() == QEvent::Resize) genislikleriDagit();
    return QTableView::viewportEvent(event);
}

void TableWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Below the last row indexAt is invalid and its row is -1, the same value that stands for no
    // hovered row.
    const int satir = indexAt(event->position().toPoint()).row();
    // Repaints only when the pointer enters another row, and then the whole viewport, because the
    // shade spans all cells of both rows.
    if (satir != uzerinde_) {
        uzerinde_ = satir;
        viewport()->update();
    }
    QTableView::mouseMoveEvent(event);
}

void TableWidget::keyPressEvent(QKeyEvent* event)
{
    // Enter opens the current row; the arrows and other keys go on to the base class, which moves
    // the current cell.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier
        && currentIndex().isValid()) {
        event->accept();
        dokun(currentIndex());
        return;
    }
    QTableView::keyPressEvent(event);
}

void TableWidget::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // The shade covers the whole row: both rows are drawn again, not only the two cells.
    if (previous.row() != current.row()) viewport()->update();
}

// The keyboard shade depends on focus and covers a whole row, so gaining focus repaints more than
// the current cell.
void TableWidget::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    viewport()->update();
}

// Takes the keyboard shade off the whole row; the current row itself is kept for when focus
// returns.
void TableWidget::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
}

void TableWidget::leaveEvent(QEvent* event)
{
    // No mouse move arrives once the pointer is outside, so the hover shade has to be dropped
    // here.
    uzerinde_ = -1;
    viewport()->update();
    QTableView::leaveEvent(event);
}
