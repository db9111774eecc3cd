#include "pages/pdf/belge.onizleme.h"

#include "library/classes/dairesel.gosterge.h"
#include "library/classes/showdialogs.h"
#include "library/classes/yazdirma.islemleri.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/widgets/sayfa.app.bar.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfView>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString cipStili()
{
    const QString p = CorporateTheme::primary.name();
    return QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 16px; padding: 4px 14px; background: %2; color: %3; }"
                          "QPushButton:checked { background: %3; color: %2; }"
                          "QPushButton:disabled { border-color: %4; color: %4; }"
                          "QPushButton:checked:disabled { background: %4; color: %2; }"
                          "QPushButton:focus { border-width: 2px; }")
        .arg(CorporateTheme::border.name(), CorporateTheme::card.name(), p, CorporateTheme::grey.name());
}

QToolButton* eylem(const QString& ad, const QString& ikon, const QString& ipucu, QWidget* ebeveyn)
{
    auto* b = new QToolButton(ebeveyn);
    b->setObjectName(ad);
    b->setIcon(Ikon::icon(ikon, Qt::white, 24));
    b->setIconSize(QSize(24, 24));
    b->setFixedSize(44, 44);
    b->setToolTip(ipucu);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 22px; background: transparent; }"
                                    "QToolButton:hover, QToolButton:focus { background: rgba(255,255,255,0.16); }"));
    return b;
}

}  // namespace

BelgeOnizleme::BelgeOnizleme(QString baslik, QString dosyaAdi, BelgeTasarim::Tasarimlar tasarimlar, QString anahtar,
                             BelgeTasarim::Olusturucu olustur, int ilkTasarim, QByteArray ilkPdf, QWidget* parent)
    : QWidget(parent),
      baslik_(std::move(baslik)),
      dosyaAdi_(std::move(dosyaAdi)),
      tasarimlar_(std::move(tasarimlar)),
      anahtar_(std::move(anahtar)),
      olustur_(std::move(olustur)),
      secili_(ilkTasarim)
{
    setObjectName(QStringLiteral("belgeOnizleme"));
    onbellek_.insert(ilkTasarim, std::move(ilkPdf));

    auto* kok = new QVBoxLayout(this);
    kok->setContentsMargins(0, 0, 0, 0);
    kok->setSpacing(0);

    SayfaAppBar bar = sayfaAppBar(baslik_, this);
    // One line, cut with an ellipsis by the label's width.
    bar.baslik->setMinimumWidth(40);
    bar.baslik->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar.baslik->setToolTip(baslik_);
    auto* yazdir = eylem(QStringLiteral("yazdir"), QStringLiteral("print"), QStringLiteral("Yazdır"), bar.bar);
    auto* paylas = eylem(QStringLiteral("paylas"), QStringLiteral("share"), QStringLiteral("Paylaş"), bar.bar);
    bar.duzen->addWidget(yazdir);
    bar.duzen->addWidget(paylas);
    kok->addWidget(bar.bar);
    connect(yazdir, &QToolButton::clicked, this, [this] {
        YazdirmaIslemleri::pdfYazdir(onbellek_.value(secili_), dosyaAdi_);
    });
    connect(paylas, &QToolButton::clicked, this, [this] {
        YazdirmaIslemleri::pdfPaylas(onbellek_.value(secili_), dosyaAdi_);
    });

    auto* serit = new QWidget(this);
    serit->setObjectName(QStringLiteral("tasarimSeridi"));
    serit->setFixedHeight(52);
    serit->setAttribute(Qt::WA_StyledBackground);
    serit->setStyleSheet(QStringLiteral("#tasarimSeridi { background: %1; border-bottom: 1px solid %2; }")
                             .arg(CorporateTheme::card.name(), CorporateTheme::border.name()));
    auto* sd = new QHBoxLayout(serit);
    sd->setContentsMargins(16, 0, 16, 0);
    sd->setSpacing(8);
    auto* palet = new QLabel(serit);
    palet->setPixmap(Ikon::pixmap(QStringLiteral("palette"), CorporateTheme::primary, 22, devicePixelRatioF()));
    sd->addWidget(palet);
    auto* etiket = new QLabel(QStringLiteral("Tasarım:"), serit);
    QFont kalin = etiket->font();
    kalin.setWeight(QFont::DemiBold);
    etiket->setFont(kalin);
    sd->addWidget(etiket);

    auto* kaydirma = new QScrollArea(serit);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setWidgetResizable(true);
    kaydirma->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    kaydirma->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    auto* satir = new QWidget(kaydirma);
    auto* cd = new QHBoxLayout(satir);
    cd->setContentsMargins(0, 0, 0, 0);
    cd->setSpacing(8);
    const QString stil = cipStili();
    for (const auto& [no, ad] : tasarimlar_) {
        auto* cip = new QPushButton(ad, satir);
        cip->setObjectName(QStringLiteral("tasarim%1").arg(no));
        cip->setCheckable(true);
        cip->setCursor(Qt::PointingHandCursor);
        cip->setStyleSheet(stil);
        const int n = no;
        // A click never unticks the chip itself: the selection follows secili_ only.
        connect(cip, &QPushButton::clicked, this, [this, n] {
            cipleriGuncelle();
            tasarimSec(n);
        });
        cd->addWidget(cip);
        cipler_.insert(no, cip);
    }
    gosterge_ = new DaireselGosterge(satir, 18);
    gosterge_->setObjectName(QStringLiteral("hazirlaniyor"));
    gosterge_->hide();
    cd->addWidget(gosterge_);
    cd->addStretch(1);
    kaydirma->setWidget(satir);
    sd->addWidget(kaydirma, 1);
    kok->addWidget(serit);

    belge_ = new QPdfDocument(this);
    tampon_ = new QBuffer(this);
    gorunum_ = new QPdfView(this);
    gorunum_->setObjectName(QStringLiteral("pdfGorunum"));
    gorunum_->setPageMode(QPdfView::PageMode::MultiPage);
    gorunum_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    gorunum_->setDocument(belge_);
    kok->addWidget(gorunum_, 1);

    cipleriGuncelle();
    goster();
}

BelgeOnizleme::~BelgeOnizleme()
{
    // The document reads from the buffer: close it first.
    if (belge_) belge_->close();
}

void BelgeOnizleme::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (QPushButton* c = cipler_.value(secili_)) c->setFocus(Qt::OtherFocusReason);
}

void BelgeOnizleme::cipleriGuncelle()
{
    for (auto it = cipler_.cbegin(); it != cipler_.cend(); ++it) {
        it.value()->setChecked(it.key() == secili_);
        it.value()->setEnabled(!hazirlaniyor_);
    }
    gosterge_->setVisible(hazirlaniyor_);
}

void BelgeOnizleme::goster()
{
    belge_->close();
    tampon_->close();
    tampon_->setData(onbellek_.value(secili_));
    tampon_->open(QIODevice::ReadOnly);
    belge_->load(tampon_);
}

QCoro::Task<void> BelgeOnizleme::tasarimSec(int tasarim)
{
    if (tasarim == secili_ || hazirlaniyor_) co_return;
    QPointer<BelgeOnizleme> self(this);
    if (!onbellek_.contains(tasarim)) {
        hazirlaniyor_ = true;
        cipleriGuncelle();
        BelgeTasarim::Olusturucu olustur = olustur_;
        const std::optional<QByteArray> pdf = co_await olustur(tasarim);
        if (!self) co_return;
        hazirlaniyor_ = false;
        cipleriGuncelle();
        if (!pdf) co_return;
        onbellek_.insert(tasarim, *pdf);
    }
    secili_ = tasarim;
    cipleriGuncelle();
    goster();
    BelgeTasarim::yaz(anahtar_, tasarim);
}

QCoro::Task<void> BelgeOnizleme::ac(QString anahtar, QString baslik, QString dosyaAdi, BelgeTasarim::Tasarimlar tasarimlar,
                                    BelgeTasarim::Olusturucu olustur)
{
    if (tasarimlar.isEmpty() || !olustur) co_return;
    int tasarim = BelgeTasarim::oku(anahtar);
    bool var = false;
    for (const auto& t : tasarimlar) var = var || t.first == tasarim;
    if (!var) tasarim = tasarimlar.first().first;
    std::optional<QByteArray> pdf;
    try {
        pdf = co_await olustur(tasarim);
    } catch (...) {
        pdf.reset();
    }
    if (!pdf) co_return;
    auto* sayfa = new BelgeOnizleme(std::move(baslik), std::move(dosyaAdi), std::move(tasarimlar), std::move(anahtar),
                                    std::move(olustur), tasarim, std::move(*pdf));
    co_await ShowDialogs::instance().showDialogPage(sayfa, false, 16, 6);
}
