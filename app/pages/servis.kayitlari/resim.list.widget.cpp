/*
 * Shows a service record's pictures in a grid, lets a user with write rights choose and upload
 * more, and opens a picture large with zoom. Choices live in secilen_ under a running number that
 * also keys their previews, and kutuyuYaz rebuilds the upload box from them. yukleIs sends a copy
 * of the choice and then has fetchImages list the server's pictures again. Work resumes after
 * awaits, when the page may have moved on, so grid results carry the nesil_ they were started
 * under and are dropped once it has changed.
 */
#include "pages/servis.kayitlari/resim.list.widget.h"

#include "library/istek/platform.kanal.h"
#include "library/gezinme/showdialogs.h"
#include "library/istek/yetkiler.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "library/theme/tema.renk.h"
#include "pages/servis.kayitlari/resim.istekleri.h"
#include "library/kit/ipucu.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <QSet>

#include <algorithm>

namespace {

constexpr int kSutun = 3;
constexpr int kAralik = 8;
constexpr int kSeritBoyu = 90;  // the chosen pictures' strip
// Grid items hold the server path under Qt::UserRole, the image under the next role and the Hucre
// state under this one.
constexpr int kDurumRolu = Qt::UserRole + 2;
const QString kUyari = QStringLiteral("Uyarı");

// The picture cut to a square from its middle and scaled to `kenar`: it fills the cell whatever
// its own shape.
QPixmap kareDoldur(const QImage& resim, int kenar, qreal dpr)
{
    // The shorter side gives the square: 480 x 360 has k = 360 and is cut from x = 60, y = 0.
    const int k = std::min(resim.width(), resim.height());
    const QImage kare = resim.copy((resim.width() - k) / 2, (resim.height() - k) / 2, k, k);
    // Scaled to device pixels and then marked with the ratio: an edge of 90 at ratio 2 makes 180
    // pixels that still draw as 90, so the picture stays sharp on dense screens.
    QPixmap pm = QPixmap::fromImage(kare.scaled(QSize(kenar, kenar) * dpr, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pm.setDevicePixelRatio(dpr);
    return pm;
}

// A grid cell: the picture filling its square with slightly rounded corners; grey with a small
// turning circle while it loads, grey with a broken-picture icon when it cannot be loaded.
class HucreCizici : public QStyledItemDelegate {
public:
    // The grid is also the parent, so the delegate goes with it and does not outlive grid_. The
    // clock gives the loading circle its angle.
    explicit HucreCizici(QListWidget* grid) : QStyledItemDelegate(grid), grid_(grid) { saat_.start(); }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return grid_->gridSize(); }

    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        // hucreleriOlc stores the cell's edge as the icon size, which makes this the one place the
        // painter learns it from.
        const int kenar = grid_->iconSize().width();
        const QRectF kare(o.rect.left() + (o.rect.width() - kenar) / 2.0, o.rect.top() + (o.rect.height() - kenar) / 2.0, kenar, kenar);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        QPainterPath yol;
        yol.addRoundedRect(kare, 6, 6);
        const auto durum = ResimListWidget::Hucre(i.data(kDurumRolu).toInt());
        const QImage resim = i.data(Qt::UserRole + 1).value<QImage>();
        if (durum == ResimListWidget::Hucre::Gosteriliyor && !resim.isNull()) {
            p->setClipPath(yol);
            const QPixmap pm = kareDoldur(resim, kenar, p->device() ? p->device()->devicePixelRatioF() : 1.0);
            p->drawPixmap(kare.topLeft(), pm);
            p->setClipping(false);
        } else {
            p->fillPath(yol, Tema::Palet::kenar);
            const QPointF orta = kare.center();
            if (durum == ResimListWidget::Hucre::Bozuk) {
                Tema::ikonCiz(*p, QRectF(orta - QPointF(16, 16), QSizeF(32, 32)), QStringLiteral("broken_image"), Tema::Palet::ikincil, 32);
            } else {
                // The angle comes from the clock, not from a count of repaints, so the speed stays
                // even: 3 ms a degree, 1080 ms a turn. Qt measures arcs in sixteenths of a degree,
                // counter-clockwise, hence the 16 and the minus sign.
                const int aci = int(saat_.elapsed() / 3 % 360);
                p->setPen(QPen(Tema::Palet::ikincil, 2.5, Qt::SolidLine, Qt::RoundCap));
                p->drawArc(QRectF(orta - QPointF(10, 10), QSizeF(20, 20)), -aci * 16, 270 * 16);
            }
        }
        if (o.state & QStyle::State_HasFocus && grid_->hasFocus()) {
            p->setClipping(false);
            p->setPen(QPen(Tema::Palet::birincil, 2));
            p->setBrush(Qt::NoBrush);
            // Drawn one pixel inside the square so the two-pixel pen is not cut off at its edge.
            p->drawRoundedRect(kare.adjusted(1, 1, -1, -1), 6, 6);
        }
        p->restore();
    }

private:
    QListWidget* grid_;
    QElapsedTimer saat_;
};

// A chosen picture in the upload box: its thumbnail filling a square, a small dark round button
// at its top right that takes it out of the choice.
class SecilenKutu : public QWidget {
public:
    SecilenKutu(const QString& yol, QWidget* parent) : QWidget(parent)
    {
        // secilenKutulari finds the tiles by this name, and kutuyuYaz casts what it returns to
        // SecilenKutu, so no other widget in the strip may carry it.
        setObjectName(QStringLiteral("secilen"));
        setFixedSize(kSeritBoyu, kSeritBoyu);
        setToolTip(Kit::duzIpucu(QFileInfo(yol).fileName()));
        setAccessibleName(QFileInfo(yol).fileName());
        kaldir_ = new QToolButton(this);
        kaldir_->setObjectName(QStringLiteral("kaldir"));
        kaldir_->setToolTip(QStringLiteral("Kaldır"));
        kaldir_->setAccessibleName(QStringLiteral("Kaldır: ") + QFileInfo(yol).fileName());
        kaldir_->setIcon(Ikon::icon(QStringLiteral("close"), Qt::white, 14));
        kaldir_->setIconSize(QSize(14, 14));
        kaldir_->setFixedSize(22, 22);
        kaldir_->setAutoRaise(true);
        kaldir_->setCursor(Qt::PointingHandCursor);
        // Placed once, which works because both sizes are fixed above: 90 - 22 - 4 puts it at x =
        // 64.
        kaldir_->move(width() - kaldir_->width() - 4, 4);
    }
    [[nodiscard]] QToolButton* kaldirButonu() const { return kaldir_; }
    void setResim(const QImage& r)
    {
        resim_ = r;
        update();
    }
    [[nodiscard]] const QImage& resim() const { return resim_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath yol;
        yol.addRoundedRect(QRectF(rect()), 6, 6);
        if (resim_.isNull()) {
            p.fillPath(yol, Tema::Palet::kenar);
            Tema::ikonCiz(p, QRectF(rect()), QStringLiteral("image"), Tema::Palet::ikincil, 32);
        } else {
            p.setClipPath(yol);
            p.drawPixmap(0, 0, kareDoldur(resim_, width(), devicePixelRatioF()));
            p.setClipping(false);
        }
        // The remove button's dark disc, under its icon.
        p.setPen(Qt::NoPen);
        p.setBrush(Tema::alfa(Tema::Palet::koyuMetin, 0.72));
        // Child widgets paint after their parent, so the disc covers the picture but stays beneath
        // the button.
        p.drawEllipse(QRectF(kaldir_->geometry()));
    }

private:
    QToolButton* kaldir_;
    QImage resim_;
};

}  // namespace

// Write rights are read once, so a change while the page is open does not reach it. The widgets
// must be complete before the closing calls, since kutuyuYaz and fetchImages use them at once.
ResimListWidget::ResimListWidget(qint64 kayitId, QWidget* parent)
    : SayfaTabani(QStringLiteral("Görseller"), parent), kayitId_(kayitId), yazar_(Yetkiler::yazar(u"servis"))
{
    setObjectName(QStringLiteral("resimListWidget"));
    auto* icerik = new QWidget(this);
    auto* l = new QVBoxLayout(icerik);
    l->setContentsMargins(12, 12, 12, 12);
    l->setSpacing(12);

    // The upload box: only while pictures are chosen.
    kutu_ = new QWidget(icerik);
    kutu_->setObjectName(QStringLiteral("yuklemeKutusu"));
    auto* kl = new QVBoxLayout(kutu_);
    kl->setContentsMargins(12, 12, 12, 12);
    kutuBasligi_ = new QLabel(kutu_);
    kutuBasligi_->setObjectName(QStringLiteral("yuklemeBasligi"));
    Tema::uygula(kutuBasligi_, Tema::MetinRolu::KartBasligi);
    kl->addWidget(kutuBasligi_);
    // The chosen pictures side by side, scrolled sideways when they are many.
    auto* serit = new QScrollArea(kutu_);
    serit->setObjectName(QStringLiteral("secilenler"));
    serit->setAccessibleName(QStringLiteral("Yüklenecek Görseller"));
    serit->setFrameShape(QFrame::NoFrame);
    serit->setWidgetResizable(true);
    serit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Leaves room for the horizontal scroll bar beneath the tiles, so its appearance does not
    // cover them.
    serit->setFixedHeight(kSeritBoyu + serit->horizontalScrollBar()->sizeHint().height() + 2);
    secilenSeridi_ = new QWidget;
    secilenSeridi_->setAutoFillBackground(false);
    secilenDuzeni_ = new QHBoxLayout(secilenSeridi_);
    secilenDuzeni_->setContentsMargins(0, 0, 0, 0);
    secilenDuzeni_->setSpacing(kAralik);
    // The stretch stays last and pushes the tiles to the left; kutuyuYaz inserts them in front of
    // it.
    secilenDuzeni_->addStretch(1);
    serit->setWidget(secilenSeridi_);
    serit->viewport()->setAutoFillBackground(false);
    kl->addWidget(serit);
    auto* satir = new QHBoxLayout;
    yukle_ = new QPushButton(kutu_);
    yukle_->setObjectName(QStringLiteral("yukle"));
    connect(yukle_, &QPushButton::clicked, this, [this] { yukleIs(); });
    satir->addWidget(yukle_, 1);
    kl->addLayout(satir);
    l->addWidget(kutu_);

    // The pictures on the server.
    alan_ = new QStackedWidget(icerik);
    durumMetni_ = new QLabel(alan_);
    durumMetni_->setObjectName(QStringLiteral("gorselDurumu"));
    durumMetni_->setAlignment(Qt::AlignCenter);
    durumMetni_->setTextFormat(Qt::PlainText);
    durumMetni_->setWordWrap(true);
    Tema::uygula(durumMetni_, Tema::MetinRolu::Bos);
    alan_->addWidget(durumMetni_);
    grid_ = new QListWidget(alan_);
    grid_->setObjectName(QStringLiteral("gorseller"));
    grid_->setAccessibleName(QStringLiteral("Görseller"));
    grid_->setViewMode(QListView::IconMode);
    grid_->setResizeMode(QListView::Adjust);
    grid_->setMovement(QListView::Static);
    grid_->setSpacing(kAralik / 2);
    grid_->setUniformItemSizes(true);
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setFrameShape(QFrame::NoFrame);
    grid_->setItemDelegate(new HucreCizici(grid_));
    // Repaints the grid while a cell is still loading, which turns the circles by 20 degrees a
    // tick (60 ms at 3 ms a degree). It stops itself when no cell is waiting, and fetchImages
    // starts it again.
    donme_ = new QTimer(this);
    donme_->setInterval(60);
    connect(donme_, &QTimer::timeout, this, [this] {
        bool bekleyen = false;
        for (int i = 0; i < grid_->count() && !bekleyen; ++i)
            bekleyen = Hucre(grid_->item(i)->data(kDurumRolu).toInt()) == Hucre::Yukleniyor;
        if (bekleyen) grid_->viewport()->update();
        else donme_->stop();
    });
    alan_->addWidget(grid_);
    connect(grid_, &QListWidget::itemActivated, this, [this](QListWidgetItem* i) { buyukResim(i->data(Qt::UserRole).toString()); });
    connect(grid_, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { buyukResim(i->data(Qt::UserRole).toString()); });
    l->addWidget(alan_, 1);
    setIcerik(icerik);

    ekle_ = new QPushButton(Ikon::icon(QStringLiteral("add_a_photo"), Qt::white, 22), QStringLiteral("Görsel Ekle"), this);
    ekle_->setObjectName(QStringLiteral("gorselEkle"));
    Tema::rolVer(ekle_, QStringLiteral("fab"));
    ekle_->setCursor(Qt::PointingHandCursor);
    Kit::sagAltta(ekle_, this);
    connect(ekle_, &QPushButton::clicked, this, [this] { kaynakSec(); });
    // An upload writes to the record: without write rights the pictures are only shown.
    ekle_->setVisible(yazar_);

    // A full-screen page leaves no dimmed edge to tap: the header carries its way out.
    QToolButton* kapat = eylemEkle(QStringLiteral("close"), QStringLiteral("Kapat"), QStringLiteral("kapat"));
    connect(kapat, &QToolButton::clicked, this, [this] { this->kapat(); });

    setYenilenebilir(true);
    kutuyuYaz();
    fetchImages();
}

// Brings the box in line with secilen_, onizlemeler_ and yukleniyor_, and has to be called after a
// change to any of them. It compares instead of rebuilding, so tiles that stay are not touched.
void ResimListWidget::kutuyuYaz()
{
    kutu_->setVisible(!secilen_.isEmpty());
    kutuBasligi_->setText(QStringLiteral("Yüklenecek Görseller (%1)").arg(secilen_.size()));
    // The tiles follow the choice; a tile already made keeps its thumbnail.
    QHash<int, SecilenKutu*> mevcut;
    for (QWidget* w : secilenKutulari()) mevcut.insert(w->property("no").toInt(), static_cast<SecilenKutu*>(w));
    QSet<int> kalan;
    for (const Secilen& s : std::as_const(secilen_)) kalan.insert(s.no);
    for (auto it = mevcut.begin(); it != mevcut.end(); ++it)
        if (!kalan.contains(it.key())) {
            // The call may come from this tile's own remove button through kaldir, so the tile
            // must live until the click has been handled: it is taken out and hidden now and
            // deleted later.
            secilenDuzeni_->removeWidget(it.value());
            it.value()->hide();
            it.value()->deleteLater();
        }
    // With the dropped tiles gone, those left stand in the order of the choice, so i is also the
    // layout position: choices 1, 3, 4 with tiles for 1 and 3 put the new tile at 2, before the
    // stretch.
    for (int i = 0; i < secilen_.size(); ++i) {
        const Secilen& s = secilen_[i];
        SecilenKutu* k = mevcut.value(s.no);
        if (!k) {
            k = new SecilenKutu(s.yol, secilenSeridi_);
            k->setProperty("no", s.no);
            // The number is copied because s refers into secilen_, which can change before the
            // click comes.
            const int no = s.no;
            connect(k->kaldirButonu(), &QToolButton::clicked, this, [this, no] { kaldir(no); });
            secilenDuzeni_->insertWidget(i, k);
        }
        if (const auto o = onizlemeler_.constFind(s.no); o != onizlemeler_.cend() && k->resim().isNull()) k->setResim(*o);
    }
    yukle_->setEnabled(!yukleniyor_);
    yukle_->setText(yukleniyor_ ? QStringLiteral("Yükleniyor...") : QStringLiteral("Yükle"));
    yukle_->setIcon(yukleniyor_ ? QIcon() : Ikon::icon(QStringLiteral("cloud_upload"), Qt::white, 20));
}

// Follows the layout, so the tiles come in the order of the choice. The stretch has no widget and
// is passed over.
QList<QWidget*> ResimListWidget::secilenKutulari() const
{
    QList<QWidget*> l;
    for (int i = 0; i < secilenDuzeni_->count(); ++i)
        if (QWidget* w = secilenDuzeni_->itemAt(i)->widget(); w && !w->isHidden() && w->objectName() == QLatin1String("secilen")) l.append(w);
    return l;
}

// Works by number because positions shift as pictures go, and because a file chosen twice has two
// numbers and loses just the one tapped. An upload already running has its own copy and still
// sends the picture.
void ResimListWidget::kaldir(int no)
{
    secilen_.removeIf([no](const Secilen& s) { return s.no == no; });
    onizlemeler_.remove(no);
    kutuyuYaz();
}

void ResimListWidget::secilenleriEkle(const QStringList& yollar)
{
    if (!yazar_) return;
    for (const QString& y : yollar) {
        // Numbers only grow and are not reused, so a late preview cannot land on another picture.
        // The choice is stored before its preview starts, since onizlemeYukle looks the number up
        // when it finishes.
        secilen_.append({++sonNo_, y});
        onizlemeYukle(sonNo_, y);
    }
    kutuyuYaz();
    fetchImages();
}

Kit::Gorev ResimListWidget::onizlemeYukle(int no, QString yol)
{
    // Asks for twice the tile's edge, 180 pixels, which keeps the thumbnail sharp at a pixel ratio
    // of 2.
    const std::optional<QImage> r = co_await ResimIstekleri::dosyaGetir(yol, QSize(2 * kSeritBoyu, 2 * kSeritBoyu));
    // Without a preview the picture stays chosen and its tile keeps the placeholder icon.
    if (!r) co_return;
    onizlemeler_.insert(no, *r);
    // The picture may have been removed or uploaded while its preview was loading; then there is
    // no tile to update.
    const bool secili = std::any_of(secilen_.cbegin(), secilen_.cend(), [no](const Secilen& s) { return s.no == no; });
    if (secili) kutuyuYaz();
}

QStringList ResimListWidget::secilenler() const
{
    QStringList l;
    for (const Secilen& s : secilen_) l << s.yol;
    return l;
}

void ResimListWidget::resizeEvent(QResizeEvent* e)
{
    SayfaTabani::resizeEvent(e);
    hucreleriOlc();
}

// The scroll bar's width is taken off whether or not it shows, so its coming and going does not
// change the cell size.
int ResimListWidget::hucreBoyu() const
{
    // Three square cells in a row, across the area the grid fills (shown or not yet).
    const int genislik = alan_->width() - grid_->frameWidth() * 2 - grid_->verticalScrollBar()->sizeHint().width();
    // Three cells have four gaps: a width of 384 gives (384 - 32) / 3 = 117. The floor of 60 keeps
    // the size positive on a very narrow page or before the first layout.
    return std::max(60, (genislik - kAralik * (kSutun + 1)) / kSutun);
}

void ResimListWidget::hucreleriOlc()
{
    const int w = hucreBoyu();
    // Resizes that leave the cell size unchanged stop here, which spares the grid a new layout.
    if (grid_->iconSize() == QSize(w, w)) return;
    grid_->setIconSize(QSize(w, w));
    grid_->setGridSize(QSize(w + kAralik, w + kAralik));
    grid_->viewport()->update();
}

// Takes a new nesil_ and so cancels what older calls still have under way: of two quick refreshes,
// only the later fills the grid. The message stays in front until there are pictures to show.
Kit::Gorev ResimListWidget::fetchImages()
{
    const int nesil = ++nesil_;
    durumMetni_->setText(QStringLiteral("Görseller yükleniyor..."));
    alan_->setCurrentWidget(durumMetni_);
    const std::optional<QStringList> yollar = co_await ResimIstekleri::listele(kayitId_);
    if (nesil != nesil_) co_return;
    if (!yollar) {
        durumMetni_->setText(QStringLiteral("Görseller alınamadı"));
        co_return;
    }
    if (yollar->isEmpty()) {
        durumMetni_->setText(yazar_ ? QStringLiteral("Henüz görsel yok\nSağ alttan görsel ekleyebilirsiniz") : QStringLiteral("Henüz görsel yok"));
        co_return;
    }
    // Cleared only once a list with pictures has arrived; until then the old cells stay behind the
    // message.
    grid_->clear();
    const std::optional<QString> sunucu = ResimIstekleri::sunucu();
    for (int i = 0; i < yollar->size(); ++i) {
        // Creating the item with the grid as parent appends it, so its row equals i, which
        // resimYukle relies on to find it again.
        auto* oge = new QListWidgetItem(grid_);
        oge->setData(Qt::UserRole, (*yollar)[i]);
        oge->setToolTip(Kit::duzIpucu(QFileInfo((*yollar)[i]).fileName()));
        oge->setData(Qt::AccessibleTextRole, QFileInfo((*yollar)[i]).fileName());
        // A path that gives no acceptable address is marked broken at once and no request goes out
        // for it.
        const std::optional<QUrl> adres = sunucu ? ResimIstekleri::gorselAdresi(*sunucu, (*yollar)[i]) : std::nullopt;
        oge->setData(kDurumRolu, int(adres ? Hucre::Yukleniyor : Hucre::Bozuk));
        // Not awaited, so one slow picture does not hold back the others.
        if (adres) resimYukle(nesil, i, *adres);
    }
    alan_->setCurrentWidget(grid_);
    hucreleriOlc();
    donme_->start();
}

Kit::Gorev ResimListWidget::resimYukle(int nesil, int satir, QUrl adres)
{
    const std::optional<QImage> r = co_await ResimIstekleri::gorselGetir(adres, QSize(360, 360));
    // Checked before the row is touched: after a newer fetchImages the same row may belong to
    // another picture.
    if (nesil != nesil_ || satir >= grid_->count()) co_return;
    QListWidgetItem* oge = grid_->item(satir);
    // The image goes in before the state, so a cell marked as showing already has its picture.
    if (r) oge->setData(Qt::UserRole + 1, *r);
    oge->setData(kDurumRolu, int(r ? Hucre::Gosteriliyor : Hucre::Bozuk));
}

Kit::Gorev ResimListWidget::yukleIs()
{
    if (!yazar_ || yukleniyor_ || secilen_.isEmpty()) co_return;
    // Set before the first await, so a second click during the upload ends at the check above.
    yukleniyor_ = true;
    kutuyuYaz();
    // What goes out now; pictures chosen meanwhile stay for the next upload.
    const QList<Secilen> gonderilen = secilen_;
    QStringList yollar;
    for (const Secilen& s : gonderilen) yollar << s.yol;
    const ResimIstekleri::Yukleme y = co_await ResimIstekleri::yukle(kayitId_, yollar);
    // Cleared on failure too, otherwise the button would stay disabled.
    yukleniyor_ = false;
    if (y.tamam) {
        QSet<int> giden;
        for (const Secilen& s : gonderilen) giden.insert(s.no);
        // Only what was sent leaves the choice: with 1 and 2 sent and 3 added meanwhile, 3 stays.
        // After a failure nothing is removed and the user can try again.
        secilen_.removeIf([&](const Secilen& s) { return giden.contains(s.no); });
        bildir(Tema::Palet::basariZemin, QStringLiteral("Görseller yüklendi!"));
    }
    kutuyuYaz();
    // Listed again after a failure as well, because an upload that timed out may still have
    // reached the server.
    fetchImages();
    // The alert comes last because it waits for the user; the box and the list are already being
    // brought up to date behind it.
    if (!y.tamam) co_await ShowDialogs::instance().showAlert(y.hata, kUyari);
}

void ResimListWidget::kaynakSec()
{
    if (!yazar_) return;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("gorselKaynagi"));
    // popup returns while the menu is still open, so the menu lives on the heap and deletes itself
    // on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setTitle(QStringLiteral("Görsel Ekle"));
    QAction* kamera = menu->addAction(Ikon::icon(QStringLiteral("photo_camera"), Tema::Palet::birincil, 20), QStringLiteral("Kamera — Fotoğraf çek"));
    QAction* galeri = menu->addAction(Ikon::icon(QStringLiteral("photo_library"), Tema::Palet::birincil, 20),
                                      QStringLiteral("Galeri — Galeriden seç (çoklu)"));
    connect(kamera, &QAction::triggered, this, [this] { kameradanCek(); });
    connect(galeri, &QAction::triggered, this, [this] { galeridenSec(); });
    // Above the button, its right edge on the button's: the page's corner keeps it inside the window.
    const QSize boyut = menu->sizeHint();
    // For a button 140 wide and a menu of 220 x 80 the offset is (-80, -80): the right edges meet
    // and the menu ends at the button's top.
    menu->popup(ekle_->mapToGlobal(QPoint(ekle_->width() - boyut.width(), -boyut.height())));
}

Kit::Gorev ResimListWidget::kameradanCek()
{
    // This platform offers no camera to the app.
    co_await ShowDialogs::instance().showAlert(QStringLiteral("Kamera açılamadı: Bu platformda kamera desteklenmiyor."), kUyari);
}

Kit::Gorev ResimListWidget::galeridenSec()
{
    QVariantMap filtre{{QStringLiteral("label"), QStringLiteral("Resimler")},
                       {QStringLiteral("extensions"), QVariantList{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                                                   QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("webp")}}};
    QVariantMap arg{{QStringLiteral("multiple"), true}, {QStringLiteral("title"), QStringLiteral("Görsel Seç")},
                    {QStringLiteral("filters"), QVariantList{filtre}}};
    // The call is kept in a named task before the await, as in ResimIstekleri::gorselGetir.
    QCoro::Task<KanalYaniti> cagri = PlatformKanal(QStringLiteral("velor/file_selection")).cagir(QStringLiteral("openFiles"), arg);
    const KanalYaniti y = co_await std::move(cagri);
    if (!y.basarili()) {
        const QString neden = y.hataMesaji.isEmpty() ? QStringLiteral("dosya seçimi kullanılamıyor.") : y.hataMesaji;
        co_await ShowDialogs::instance().showAlert(QStringLiteral("Galeri açılamadı: ") + neden, kUyari);
        co_return;
    }
    QStringList yollar;
    // Entries without a path are skipped. If none is left, the choice and the grid stay as they
    // are.
    for (const QVariant& d : y.deger.toList()) {
        const QString yol = d.toMap().value(QStringLiteral("path")).toString();
        if (!yol.isEmpty()) yollar << yol;
    }
    if (!yollar.isEmpty()) secilenleriEkle(yollar);
}

// Checks the path again just as the grid did, so a cell whose address was refused opens nothing.
Kit::Gorev ResimListWidget::buyukResim(QString yol)
{
    const std::optional<QString> sunucu = ResimIstekleri::sunucu();
    const std::optional<QUrl> adres = sunucu ? ResimIstekleri::gorselAdresi(*sunucu, yol) : std::nullopt;
    if (!adres) co_return;
    co_await Kit::dialogAc<bool>(new GorselBuyuk(*adres), {.full = true});
}

// ---------------------------------------------------------------------------------------------

GorselBuyuk::GorselBuyuk(QUrl adres, QWidget* parent) : SayfaTabani(QStringLiteral("Görsel"), parent)
{
    setObjectName(QStringLiteral("gorselBuyuk"));
    auto* kaydirma = new QScrollArea(this);
    kaydirma->setAlignment(Qt::AlignCenter);
    // The label keeps the size ciz gives it, so a picture larger than the area can be scrolled.
    kaydirma->setWidgetResizable(false);
    QPalette p = kaydirma->palette();
    p.setColor(QPalette::Window, Qt::black);
    kaydirma->setPalette(p);
    kaydirma->setBackgroundRole(QPalette::Window);
    kaydirma->setAutoFillBackground(true);
    resim_ = new QLabel(kaydirma);
    resim_->setObjectName(QStringLiteral("buyukResim"));
    resim_->setAlignment(Qt::AlignCenter);
    kaydirma->setWidget(resim_);
    // Wheel events arrive at the viewport, so the filter has to sit there to see them before the
    // area scrolls.
    kaydirma->viewport()->installEventFilter(this);
    setIcerik(kaydirma);
    QToolButton* kapat = eylemEkle(QStringLiteral("close"), QStringLiteral("Kapat"), QStringLiteral("kapat"));
    connect(kapat, &QToolButton::clicked, this, [this] { this->kapat(); });
    getir(std::move(adres));
}

Kit::Gorev GorselBuyuk::getir(QUrl adres)
{
    // No size is given, so the picture arrives in full resolution for zooming in.
    const std::optional<QImage> r = co_await ResimIstekleri::gorselGetir(adres);
    if (!r) {
        resim_->setPixmap(Ikon::pixmap(QStringLiteral("broken_image"), Tema::Palet::soluk, 64, devicePixelRatioF()));
        resim_->adjustSize();
        co_return;
    }
    kaynakResim_ = QPixmap::fromImage(*r);
    // Fitted whole at first.
    const QSize alan = icerik()->size();
    // The tighter side decides: 1000 x 800 in an area of 800 x 600 gives min(0.8, 0.75) = 0.75.
    // The limits are those of yakinlastir, and the inner max avoids a division by zero.
    olcek_ = std::clamp(std::min(alan.width() / double(std::max(1, r->width())), alan.height() / double(std::max(1, r->height()))), 0.5, 4.0);
    // A small picture is not enlarged at first: 400 x 300 in the same area would give 2 and is
    // shown at 1.
    olcek_ = std::min(olcek_, 1.0);
    ciz();
}

// Scales from the untouched source, so repeated zooming does not add blur. The source is null
// while loading and after a failure, and then the label is left alone.
void GorselBuyuk::ciz()
{
    if (kaynakResim_.isNull()) return;
    resim_->setPixmap(kaynakResim_.scaled(kaynakResim_.size() * olcek_, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    resim_->adjustSize();
}

// The steps 1.25 and 0.8 cancel out, so one in and one out returns to the same scale, except at
// the limits: 0.5 stays 0.5 on the way out and becomes 0.625 on the way in.
void GorselBuyuk::yakinlastir(double carpan)
{
    olcek_ = std::clamp(olcek_ * carpan, 0.5, 4.0);
    ciz();
}

void GorselBuyuk::keyPressEvent(QKeyEvent* e)
{
    // The equals key counts as plus because many keyboards have both on one key, which spares the
    // user Shift.
    if (e->key() == Qt::Key_Plus || e->key() == Qt::Key_Equal) yakinlastir(1.25);
    else if (e->key() == Qt::Key_Minus) yakinlastir(0.8);
    else SayfaTabani::keyPressEvent(e);
}

bool GorselBuyuk::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::Wheel) {
        auto* w = static_cast<QWheelEvent*>(e);
        if (w->modifiers() & Qt::ControlModifier) {
            yakinlastir(w->angleDelta().y() > 0 ? 1.25 : 0.8);
            // Returning true keeps the scroll area from also scrolling on a Ctrl+wheel zoom; a
            // plain wheel turn goes on and scrolls as usual.
            return true;
        }
    }
    return SayfaTabani::eventFilter(o, e);
}
