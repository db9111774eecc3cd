/*
 * A list view that turns keys, clicks and drags into callbacks taking row numbers. baglariKur
 * stores the callbacks and has to run after the model is set, because it connects to the model and
 * its selection model. A press notes the row and what was hit, a move may turn it into a drag, and
 * the release decides between opening, deleting and moving. Deletes by key and by mouse meet in
 * silmeyiSor, moves by key and by drag in tasi.
 */
#include "library/kit/satir.listesi.h"

#include "library/gezinme/showdialogs.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollArea>

namespace {

bool enterMi(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

}  // namespace

SatirListesi::SatirListesi(QWidget* parent) : QListView(parent)
{
    setMouseTracking(true);  // delegates draw the row under the pointer
    birakmaYeri_ = new QFrame(viewport());
    birakmaYeri_->setObjectName(QStringLiteral("birakmaYeri"));
    birakmaYeri_->setAttribute(Qt::WA_StyledBackground);
    birakmaYeri_->setAttribute(Qt::WA_TransparentForMouseEvents);
    birakmaYeri_->hide();
}

void SatirListesi::baglariKur(Baglar b)
{
    b_ = std::move(b);
    if (QAbstractItemModel* m = model()) {
        // UniqueConnection keeps a repeated call with the same model from running boyKur several
        // times per signal.
        connect(m, &QAbstractItemModel::modelReset, this, &SatirListesi::boyKur, Qt::UniqueConnection);
        connect(m, &QAbstractItemModel::rowsInserted, this, &SatirListesi::boyKur, Qt::UniqueConnection);
        connect(m, &QAbstractItemModel::rowsRemoved, this, &SatirListesi::boyKur, Qt::UniqueConnection);
        connect(m, &QAbstractItemModel::layoutChanged, this, &SatirListesi::boyKur, Qt::UniqueConnection);
    }
    if (QItemSelectionModel* s = selectionModel())
        connect(s, &QItemSelectionModel::currentChanged, this, &SatirListesi::gorunureGetir, Qt::UniqueConnection);
    imleciKur();
    boyKur();
}

void SatirListesi::setSaltOkunur(bool on)
{
    saltOkunur_ = on;
    // Turning read-only in the middle of a drag ends it without a move.
    if (on) surukleBitir(false);
    imleciKur();
}

void SatirListesi::imleciKur()
{
    viewport()->setCursor(!saltOkunur_ && (b_.ac || b_.silYeri) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void SatirListesi::setBoyuSatirlarca(QWidget* bos)
{
    boyuSatirlarca_ = true;
    bos_ = bos;
    // Without a parent it would be a window of its own once shown.
    bosIcinde_ = bos && !bos->parentWidget();
    if (bosIcinde_) bos->setParent(viewport());
    // The form scrolls, not the list.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    boyKur();
}

// Takes all rows to be as high as the first: 3 rows of 40 px with a frame width of 1 give 120 + 2
// + 2 = 124. Without rows, a bos_ inside the list sets the height; otherwise the whole list hides.
void SatirListesi::boyKur()
{
    if (!boyuSatirlarca_) return;
    const int n = model() ? model()->rowCount() : 0;
    if (bos_) bos_->setVisible(n == 0);
    int yukseklik = n > 0 ? n * sizeHintForRow(0) : 0;
    if (bosIcinde_) {
        bos_->setGeometry(viewport()->rect());
        const int w = viewport()->width();
        // A wrapped height needs a real width, so at width 0 the size hint stands in.
        if (n == 0) yukseklik = bos_->hasHeightForWidth() && w > 0 ? bos_->heightForWidth(w) : bos_->sizeHint().height();
    } else {
        setVisible(n > 0);
    }
    setFixedHeight(yukseklik + 2 * frameWidth() + 2);
}

void SatirListesi::resizeEvent(QResizeEvent* e)
{
    QListView::resizeEvent(e);
    if (bosIcinde_ && bos_) bos_->setGeometry(viewport()->rect());
}

// A list as tall as its rows has nothing to scroll itself, so the nearest scroll area around it is
// asked instead.
void SatirListesi::gorunureGetir(const QModelIndex& i)
{
    if (!boyuSatirlarca_ || !i.isValid()) return;
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        auto* sa = qobject_cast<QScrollArea*>(w);
        if (!sa || !sa->widget() || !sa->widget()->isAncestorOf(this)) continue;
        const QRect r = visualRect(i);
        const QPoint p = viewport()->mapTo(sa->widget(), r.center());
        // The margin of one row height around the centre brings the whole row in: 40 px centred at
        // y = 300 asks for 260 to 340.
        sa->ensureVisible(p.x(), p.y(), 0, r.height());
        return;
    }
}

void SatirListesi::keyPressEvent(QKeyEvent* e)
{
    // Keypad keys carry KeypadModifier; left in, it would make the keypad's Enter count as a
    // modified key.
    const Qt::KeyboardModifiers ek = e->modifiers() & ~Qt::KeypadModifier;
    const bool ac = ek == Qt::NoModifier && (enterMi(e) || e->key() == Qt::Key_Space);
    const bool sil = ek == Qt::NoModifier && e->key() == Qt::Key_Delete;
    const bool tasi = ek == Qt::AltModifier && (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down);
    // A reader's keys stop here: nothing opens, and Enter never reaches a form around the list.
    if (saltOkunur_ && (ac || sil || tasi || enterMi(e))) {
        e->accept();
        return;
    }
    const QModelIndex i = currentIndex();
    if (i.isValid() && ac && b_.ac) {
        e->accept();
        b_.ac(i.row());
        return;
    }
    if (i.isValid() && sil && b_.sil) {
        e->accept();
        silmeyiSor(i.row(), true);
        return;
    }
    if (i.isValid() && tasi && b_.tasi) {
        e->accept();
        // The local bool tasi hides the method, hence this->.
        this->tasi(i.row(), i.row() + (e->key() == Qt::Key_Up ? -1 : 1));
        return;
    }
    QListView::keyPressEvent(e);
}

// A coroutine: it can suspend at co_await and go on once the dialog is answered. soruyor_ spans
// that wait, so another request meanwhile ends at the first check. With sor false there is no
// wait.
Kit::Gorev SatirListesi::silmeyiSor(int satir, bool sor)
{
    if (soruyor_ || !b_.sil || !model() || satir < 0 || satir >= model()->rowCount()) co_return;
    const qint64 id = b_.kimlik(satir);
    if (sor) {
        const SilmeSorusu s = b_.soru(satir);
        soruyor_ = true;
        bool evet = false;
        // Only a result holding true deletes; an empty one keeps the line just as false does.
        if (s.evetHayir) evet = co_await ShowDialogs::instance().showAlert(s.mesaj, s.baslik, true) == std::optional<bool>(true);
        else evet = co_await ShowDialogs::instance().showOnay(s.baslik, s.mesaj, s.onayMetni, true);
        soruyor_ = false;
        // The list may have become read-only during the wait, so this is checked again.
        if (!evet || saltOkunur_) co_return;
    }
    // The rows may have moved while the question was open: the line asked about, by its id.
    const int r = b_.satir(id);
    if (r < 0) co_return;
    b_.sil(r);
    const int n = model() ? model()->rowCount() : 0;
    // When the delete left no current row, the row that took place r becomes current, or the last
    // one: r = 3 with 3 rows left gives row 2.
    if (n > 0 && !currentIndex().isValid()) setCurrentIndex(model()->index(std::min(r, n - 1), 0));
}

// hedef is the row the line ends on. Alt+Up on row 0 asks for -1, which is clamped to 0 and does
// nothing. The check on eski also rules out an empty model, for which std::clamp would get an
// upper bound below its lower one.
void SatirListesi::tasi(int eski, int hedef)
{
    const int n = model() ? model()->rowCount() : 0;
    if (!b_.tasi || saltOkunur_ || eski < 0 || eski >= n) return;
    hedef = std::clamp(hedef, 0, n - 1);
    if (hedef == eski) return;
    b_.tasi(eski, hedef);
    // The callback may have changed the model, so the row count is read afresh.
    if (hedef < model()->rowCount()) setCurrentIndex(model()->index(hedef, 0));
}

void SatirListesi::mousePressEvent(QMouseEvent* e)
{
    basilan_ = QPersistentModelIndex();
    silYerindeBasildi_ = false;
    surukleBitir(false);
    const QPoint p = e->position().toPoint();
    const QModelIndex i = indexAt(p);
    if (e->button() == Qt::LeftButton && i.isValid() && !saltOkunur_) {
        basilan_ = i;
        // Kept for the release, which must fall in the same zone as the press to count.
        silYerindeBasildi_ = b_.silYeri && b_.sil && b_.silYeri(visualRect(i), i).contains(p);
        if (b_.tasi && !silYerindeBasildi_) {
            surukle_ = i.row();
            surukleBasi_ = p;
            // The handle takes the row at once; the press is no tap.
            if (b_.tutamak && b_.tutamak(visualRect(i), i).contains(p)) {
                surukluyor_ = true;
                basilan_ = QPersistentModelIndex();
                setCurrentIndex(i);
                e->accept();
                return;
            }
            // Where rows have a handle, a press beside it can still be a tap but never a drag.
            if (b_.tutamak) surukle_ = -1;
        }
    }
    QListView::mousePressEvent(e);
}

void SatirListesi::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (surukle_ >= 0 && !surukluyor_ && (e->buttons() & Qt::LeftButton) &&
        (p - surukleBasi_).manhattanLength() >= QApplication::startDragDistance()) {
        surukluyor_ = true;
        basilan_ = QPersistentModelIndex();  // a drag is no tap
    }
    if (surukluyor_) {
        birakmaYeriniGoster(bosluk(p));
        e->accept();
        return;
    }
    QListView::mouseMoveEvent(e);
}

void SatirListesi::mouseReleaseEvent(QMouseEvent* e)
{
    if (surukluyor_) {
        e->accept();
        surukleBitir(e->button() == Qt::LeftButton);
        return;
    }
    surukle_ = -1;
    QListView::mouseReleaseEvent(e);
    // The persistent index follows its row through model changes and turns invalid when the row is
    // removed, so a vanished row gets no tap.
    if (e->button() != Qt::LeftButton || !basilan_.isValid() || saltOkunur_) return;
    const QPoint p = e->position().toPoint();
    const QModelIndex i = indexAt(p);
    const QModelIndex basilan = basilan_;
    basilan_ = QPersistentModelIndex();
    if (i != basilan) return;  // pressed on one row, let go on another
    const bool silYerinde = b_.silYeri && b_.sil && b_.silYeri(visualRect(i), i).contains(p);
    // Pressing on the delete button and letting go beside it, or the reverse, does nothing.
    if (silYerinde != silYerindeBasildi_) return;
    if (silYerinde) silmeyiSor(i.row(), b_.silYeriSorar);
    else if (b_.ac) b_.ac(i.row());
}

// Returns a gap from 0 to n, where gap b lies above row b: the upper half of row 2 gives 2, its
// lower half 3. The lookup uses the viewport's middle for x, so only the pointer's height matters.
int SatirListesi::bosluk(const QPoint& p) const
{
    const int n = model() ? model()->rowCount() : 0;
    if (n == 0) return 0;
    const QModelIndex i = indexAt(QPoint(viewport()->width() / 2, p.y()));
    if (i.isValid()) return visualRect(i).center().y() <= p.y() ? i.row() + 1 : i.row();
    return p.y() < visualRect(model()->index(0, 0)).top() ? 0 : n;
}

void SatirListesi::birakmaYeriniGoster(int b)
{
    const int n = model()->rowCount();
    if (n == 0) return;
    // The gap after the last row has no row below it to measure. QRect::bottom() is the last pixel
    // inside the row, hence the + 1.
    const int y = b < n ? visualRect(model()->index(b, 0)).top() : visualRect(model()->index(n - 1, 0)).bottom() + 1;
    birakmaYeri_->setGeometry(8, y - 1, std::max(0, viewport()->width() - 16), 3);
    // surukleBitir reads the gap back from this property at the drop.
    birakmaYeri_->setProperty("bosluk", b);
    birakmaYeri_->show();
    birakmaYeri_->raise();
}

// The drag state is cleared before tasi runs the callback, so the callback finds no drag under
// way.
void SatirListesi::surukleBitir(bool birak)
{
    const int eski = std::exchange(surukle_, -1);
    const bool suruklendi = std::exchange(surukluyor_, false);
    // Read before hiding: a handle pressed and released without moving never showed the line, so
    // nothing moves.
    const bool gosterildi = birakmaYeri_->isVisible();
    birakmaYeri_->hide();
    if (!birak || !suruklendi || !gosterildi || eski < 0) return;
    // The gap the line was dropped into, as the row it ends on.
    const int b = birakmaYeri_->property("bosluk").toInt();
    // Taking the row out shifts later gaps up by one: row 1 dropped into gap 4 ends on row 3. Gaps
    // 1 and 2 both give row 1, which tasi ignores.
    tasi(eski, b > eski ? b - 1 : b);
}
