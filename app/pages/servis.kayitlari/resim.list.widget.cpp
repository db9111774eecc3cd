#include "pages/servis.kayitlari/resim.list.widget.h"

#include "library/classes/platform.kanal.h"
#include "library/classes/showdialogs.h"
#include "library/classes/yetkiler.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "pages/servis.kayitlari/resim.istekleri.h"
#include "library/kit/ipucu.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <QSet>

#include <algorithm>

namespace {

constexpr int kSutun = 3;
constexpr int kAralik = 8;
const QString kUyari = QStringLiteral("Uyarı");

}  // namespace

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
    secilenListesi_ = new QListWidget(kutu_);
    secilenListesi_->setObjectName(QStringLiteral("secilenler"));
    secilenListesi_->setAccessibleName(QStringLiteral("Yüklenecek Görseller"));
    secilenListesi_->setFlow(QListView::LeftToRight);
    secilenListesi_->setWrapping(false);
    secilenListesi_->setViewMode(QListView::IconMode);
    secilenListesi_->setIconSize(QSize(72, 72));
    secilenListesi_->setSpacing(4);
    secilenListesi_->setFixedHeight(90 + 24);
    kl->addWidget(secilenListesi_);
    auto* satir = new QHBoxLayout;
    kaldir_ = new QPushButton(Ikon::icon(QStringLiteral("close"), CorporateTheme::tehlike, 18), QStringLiteral("Seçileni Kaldır"), kutu_);
    kaldir_->setObjectName(QStringLiteral("kaldir"));
    Tema::rolVer(kaldir_, QStringLiteral("outlined"));
    connect(kaldir_, &QPushButton::clicked, this, [this] {
        const int r = secilenListesi_->currentRow();
        if (r < 0 || r >= secilen_.size()) return;
        secilen_.removeAt(r);
        kutuyuYaz();
    });
    satir->addWidget(kaldir_);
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

void ResimListWidget::kutuyuYaz()
{
    kutu_->setVisible(!secilen_.isEmpty());
    kutuBasligi_->setText(QStringLiteral("Yüklenecek Görseller (%1)").arg(secilen_.size()));
    const int r = secilenListesi_->currentRow();
    secilenListesi_->clear();
    for (const Secilen& s : std::as_const(secilen_)) {
        const auto onizleme = onizlemeler_.constFind(s.no);
        const QIcon ikon = onizleme != onizlemeler_.cend() ? *onizleme : Ikon::icon(QStringLiteral("image"), CorporateTheme::label, 64);
        auto* i = new QListWidgetItem(ikon, QFileInfo(s.yol).fileName(), secilenListesi_);
        i->setToolTip(Kit::duzIpucu(s.yol));
    }
    if (!secilen_.isEmpty()) secilenListesi_->setCurrentRow(std::clamp(r, 0, int(secilen_.size()) - 1));
    yukle_->setEnabled(!yukleniyor_);
    yukle_->setText(yukleniyor_ ? QStringLiteral("Yükleniyor...") : QStringLiteral("Yükle"));
    yukle_->setIcon(yukleniyor_ ? QIcon() : Ikon::icon(QStringLiteral("cloud_upload"), Qt::white, 20));
}

void ResimListWidget::secilenleriEkle(const QStringList& yollar)
{
    if (!yazar_) return;
    for (const QString& y : yollar) {
        secilen_.append({++sonNo_, y});
        onizlemeYukle(sonNo_, y);
    }
    kutuyuYaz();
    fetchImages();
}

Kit::Gorev ResimListWidget::onizlemeYukle(int no, QString yol)
{
    const std::optional<QImage> r = co_await ResimIstekleri::dosyaGetir(yol, QSize(72, 72));
    if (!r) co_return;
    const int k = std::min(r->width(), r->height());
    const QImage kare = r->copy((r->width() - k) / 2, (r->height() - k) / 2, k, k);
    onizlemeler_.insert(no, QIcon(QPixmap::fromImage(kare.scaled(72, 72, Qt::KeepAspectRatio, Qt::SmoothTransformation))));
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

int ResimListWidget::hucreBoyu() const
{
    // Three square cells in a row, across the area the grid fills (shown or not yet).
    const int genislik = alan_->width() - grid_->frameWidth() * 2 - grid_->verticalScrollBar()->sizeHint().width();
    return std::max(60, (genislik - kAralik * (kSutun + 1)) / kSutun);
}

void ResimListWidget::hucreleriOlc()
{
    const int w = hucreBoyu();
    if (grid_->iconSize() == QSize(w, w)) return;
    grid_->setIconSize(QSize(w, w));
    grid_->setGridSize(QSize(w + kAralik, w + kAralik));
    for (int i = 0; i < grid_->count(); ++i) hucreyiCiz(grid_->item(i));
}

void ResimListWidget::hucreyiCiz(QListWidgetItem* oge)
{
    // The picture cropped to a square, scaled to fill the cell whatever its own size.
    const QImage kare = oge->data(Qt::UserRole + 1).value<QImage>();
    if (kare.isNull()) return;
    const int w = grid_->iconSize().width();
    oge->setIcon(QIcon(QPixmap::fromImage(kare.scaled(w, w, Qt::IgnoreAspectRatio, Qt::SmoothTransformation))));
}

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
    grid_->clear();
    const std::optional<QString> sunucu = ResimIstekleri::sunucu();
    const QIcon bekliyor = Ikon::icon(QStringLiteral("hourglass_empty"), CorporateTheme::grey, 48);
    for (int i = 0; i < yollar->size(); ++i) {
        auto* oge = new QListWidgetItem(bekliyor, QString(), grid_);
        oge->setData(Qt::UserRole, (*yollar)[i]);
        oge->setToolTip(Kit::duzIpucu(QFileInfo((*yollar)[i]).fileName()));
        const std::optional<QUrl> adres = sunucu ? ResimIstekleri::gorselAdresi(*sunucu, (*yollar)[i]) : std::nullopt;
        if (adres) resimYukle(nesil, i, *adres);
        else oge->setIcon(Ikon::icon(QStringLiteral("broken_image"), CorporateTheme::grey, 48));
    }
    alan_->setCurrentWidget(grid_);
    hucreleriOlc();
}

Kit::Gorev ResimListWidget::resimYukle(int nesil, int satir, QUrl adres)
{
    const std::optional<QImage> r = co_await ResimIstekleri::gorselGetir(adres, QSize(360, 360));
    if (nesil != nesil_ || satir >= grid_->count()) co_return;
    QListWidgetItem* oge = grid_->item(satir);
    if (!r) {
        oge->setIcon(Ikon::icon(QStringLiteral("broken_image"), CorporateTheme::grey, 48));
        co_return;
    }
    // Cropped to fill the square cell.
    const int k = std::min(r->width(), r->height());
    oge->setData(Qt::UserRole + 1, r->copy((r->width() - k) / 2, (r->height() - k) / 2, k, k));
    hucreyiCiz(oge);
}

Kit::Gorev ResimListWidget::yukleIs()
{
    if (!yazar_ || yukleniyor_ || secilen_.isEmpty()) co_return;
    yukleniyor_ = true;
    kutuyuYaz();
    // What goes out now; pictures chosen meanwhile stay for the next upload.
    const QList<Secilen> gonderilen = secilen_;
    QStringList yollar;
    for (const Secilen& s : gonderilen) yollar << s.yol;
    const ResimIstekleri::Yukleme y = co_await ResimIstekleri::yukle(kayitId_, yollar);
    yukleniyor_ = false;
    if (y.tamam) {
        QSet<int> giden;
        for (const Secilen& s : gonderilen) giden.insert(s.no);
        secilen_.removeIf([&](const Secilen& s) { return giden.contains(s.no); });
        bildir(ShowDialogs::yesil, QStringLiteral("Görseller yüklendi!"));
    }
    kutuyuYaz();
    fetchImages();
    if (!y.tamam) co_await ShowDialogs::instance().showAlert(y.hata, kUyari);
}

void ResimListWidget::kaynakSec()
{
    if (!yazar_) return;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("gorselKaynagi"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setTitle(QStringLiteral("Görsel Ekle"));
    QAction* kamera = menu->addAction(Ikon::icon(QStringLiteral("photo_camera"), CorporateTheme::primary, 20), QStringLiteral("Kamera — Fotoğraf çek"));
    QAction* galeri = menu->addAction(Ikon::icon(QStringLiteral("photo_library"), CorporateTheme::primary, 20),
                                      QStringLiteral("Galeri — Galeriden seç (çoklu)"));
    connect(kamera, &QAction::triggered, this, [this] { kameradanCek(); });
    connect(galeri, &QAction::triggered, this, [this] { galeridenSec(); });
    // Above the button, its right edge on the button's: the page's corner keeps it inside the window.
    const QSize boyut = menu->sizeHint();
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
    QCoro::Task<KanalYaniti> cagri = PlatformKanal(QStringLiteral("velor/file_selection")).cagir(QStringLiteral("openFiles"), arg);
    const KanalYaniti y = co_await std::move(cagri);
    if (!y.basarili()) {
        const QString neden = y.hataMesaji.isEmpty() ? QStringLiteral("dosya seçimi kullanılamıyor.") : y.hataMesaji;
        co_await ShowDialogs::instance().showAlert(QStringLiteral("Galeri açılamadı: ") + neden, kUyari);
        co_return;
    }
    QStringList yollar;
    for (const QVariant& d : y.deger.toList()) {
        const QString yol = d.toMap().value(QStringLiteral("path")).toString();
        if (!yol.isEmpty()) yollar << yol;
    }
    if (!yollar.isEmpty()) secilenleriEkle(yollar);
}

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
    kaydirma->viewport()->installEventFilter(this);
    setIcerik(kaydirma);
    QToolButton* kapat = eylemEkle(QStringLiteral("close"), QStringLiteral("Kapat"), QStringLiteral("kapat"));
    connect(kapat, &QToolButton::clicked, this, [this] { this->kapat(); });
    getir(std::move(adres));
}

Kit::Gorev GorselBuyuk::getir(QUrl adres)
{
    const std::optional<QImage> r = co_await ResimIstekleri::gorselGetir(adres);
    if (!r) {
        resim_->setPixmap(Ikon::pixmap(QStringLiteral("broken_image"), CorporateTheme::grey, 64, devicePixelRatioF()));
        resim_->adjustSize();
        co_return;
    }
    kaynakResim_ = QPixmap::fromImage(*r);
    // Fitted whole at first.
    const QSize alan = icerik()->size();
    olcek_ = std::clamp(std::min(alan.width() / double(std::max(1, r->width())), alan.height() / double(std::max(1, r->height()))), 0.5, 4.0);
    olcek_ = std::min(olcek_, 1.0);
    ciz();
}

void GorselBuyuk::ciz()
{
    if (kaynakResim_.isNull()) return;
    resim_->setPixmap(kaynakResim_.scaled(kaynakResim_.size() * olcek_, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    resim_->adjustSize();
}

void GorselBuyuk::yakinlastir(double carpan)
{
    olcek_ = std::clamp(olcek_ * carpan, 0.5, 4.0);
    ciz();
}

void GorselBuyuk::keyPressEvent(QKeyEvent* e)
{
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
            return true;
        }
    }
    return SayfaTabani::eventFilter(o, e);
}
