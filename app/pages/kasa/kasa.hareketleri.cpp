#include "library/classes/yetkiler.h"
#include "library/servisler/kasa/servis.kasa.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "pages/kasa/kasa.liste.h"
#include "pages/kasa/kasa.ortak.h"
#include "pages/kasa/kasa.sayfalar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace KasaOrtak;

KasaHareketleri::KasaHareketleri(qint64 kasaId, bool ayriSayfa, QWidget* parent) : QWidget(parent), kasaId_(kasaId)
{
    setObjectName(QStringLiteral("kasaHareketleri"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, CorporateTheme::background);
    setPalette(pal);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    const KasaArac::Baslik bar = KasaArac::sayfaBasligi(QStringLiteral("Kasa Hareketleri"), ayriSayfa, this);
    auto* yenile = KasaArac::yenileButonu(ayriSayfa ? QColor(Qt::white) : CorporateTheme::primary, bar.bar);
    connect(yenile, &QToolButton::clicked, this, [this] { _yukle(); });
    bar.eylemler->addWidget(yenile);
    l->addWidget(bar.bar);

    filtreSatiri_ = new QHBoxLayout;
    filtreSatiri_->setContentsMargins(16, 12, 16, 8);
    filtreSatiri_->setSpacing(8);
    auto* ikon = new QLabel(this);
    ikon->setPixmap(Ikon::pixmap(QStringLiteral("filter_list"), CorporateTheme::primary, 22, devicePixelRatioF()));
    filtreSatiri_->addWidget(ikon);
    auto* etiket = KasaArac::etiket(QStringLiteral("Kasa"), this);
    etiket->setStyleSheet(QStringLiteral("color: #757575;"));
    filtreSatiri_->addWidget(etiket);
    filtre_ = new QComboBox(this);
    filtre_->setObjectName(QStringLiteral("kasaFiltresi"));
    filtre_->setMinimumWidth(220);
    filtre_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    filtreSatiri_->addWidget(filtre_, 1);
    l->addLayout(filtreSatiri_);
    connect(filtre_, &QComboBox::activated, this, [this](int i) {
        kasaId_ = filtre_->itemData(i).toLongLong();
        _yukle();
    });

    liste_ = new KasaListesi(this);
    liste_->setObjectName(QStringLiteral("hareketListesi"));
    connect(liste_, &KasaListesi::menuIstendi, this, &KasaHareketleri::menu);
    govde_ = new KasaGovde(liste_, QString(), QStringLiteral("Hareket yok."), this);
    l->addWidget(govde_, 1);

    KasaArac::f5(this, [this] { _yukle(); });
    filtreyiKur();
    ciz();
    QTimer::singleShot(0, this, [this] { _ilk(); });
}

void KasaHareketleri::filtreyiKur()
{
    filtre_->clear();
    filtre_->addItem(QStringLiteral("Tüm Kasalar"), qint64(0));
    bool bulundu = kasaId_ == 0;
    for (const EntKasa& k : kasalar_) {
        filtre_->addItem(Ikon::icon(turIkonu(k.tur), CorporateTheme::primary, 18), k.ad.value_or(QString()), k.id.value_or(0));
        bulundu = bulundu || k.id == kasaId_;
    }
    // A register switched off between the two loads still names itself in the filter.
    if (!bulundu) filtre_->addItem(QStringLiteral("Kasa #") + QString::number(kasaId_), kasaId_);
    filtre_->setCurrentIndex(filtre_->findData(kasaId_));
}

void KasaHareketleri::ciz()
{
    const bool yazar = Yetkiler::yazar(u"kasa");
    const QDate bugun = QDate::currentDate();
    QList<KasaSatir> satirlar;
    for (const EntKasaHareket& h : hareketler_) {
        const HareketSatiri r = hareketSatiri(h, yazar, bugun);
        KasaSatir s;
        s.ikon = r.ikon;
        s.daire = r.daire;
        s.baslik = r.baslik;
        s.altYazi = r.altYazi;
        s.sag = r.tutar;
        s.sagRenk = r.tutarRengi;
        s.ayirici = true;
        satirlar << s;
    }
    liste_->setSatirlar(std::move(satirlar));
    govde_->goster(yukleniyor_ ? KasaGovde::Hal::Yukleniyor
                               : hareketler_.isEmpty() ? KasaGovde::Hal::Bos : KasaGovde::Hal::Icerik);
}

QCoro::Task<void> KasaHareketleri::_ilk()
{
    QPointer<KasaHareketleri> self(this);
    const int benim = ++nesil_;
    QList<EntKasa> l = co_await KasaServis().kasaListesi();
    if (!self) co_return;
    kasalar_ = std::move(l);
    filtreyiKur();
    if (benim != nesil_) co_return;  // a refresh already started the movements
    co_await _yukle();
}

QCoro::Task<void> KasaHareketleri::_yukle()
{
    const int benim = ++nesil_;
    yukleniyor_ = true;
    ciz();
    QPointer<KasaHareketleri> self(this);
    QList<EntKasaHareket> l = co_await KasaServis().hareketListesi(kasaId_);
    if (!self || benim != nesil_) co_return;
    hareketler_ = std::move(l);
    yukleniyor_ = false;
    ciz();
}

void KasaHareketleri::menu(int row, const QPoint& global)
{
    if (row < 0 || row >= hareketler_.size()) return;
    const EntKasaHareket h = hareketler_[row];
    // Only transfers can be undone, and only by users who may write.
    if (!h.virmanMi() || !Yetkiler::yazar(u"kasa")) return;
    auto* m = new QMenu(this);
    m->setObjectName(QStringLiteral("hareketMenusu"));
    m->setAttribute(Qt::WA_DeleteOnClose);
    QAction* geriAl = m->addAction(Ikon::icon(QStringLiteral("undo"), kirmizi, 18), QStringLiteral("Aktarımı geri al"));
    geriAl->setObjectName(QStringLiteral("aktarimiGeriAl"));
    QPointer<KasaHareketleri> self(this);
    connect(geriAl, &QAction::triggered, this, [self, h] {
        if (self) self->_virmanGeriAl(h);
    });
    m->popup(global);
}

QCoro::Task<void> KasaHareketleri::_virmanGeriAl(EntKasaHareket h)
{
    QPointer<KasaHareketleri> self(this);
    const auto [baslik, metin] = hareketGeriAlSorusu(h);
    const bool evet = co_await KasaArac::onay(baslik, metin, QStringLiteral("Geri al"));
    if (!self || !evet) co_return;
    const bool tamam = co_await KasaServis().virmanSil(h.belgeId.value_or(0));
    if (!self || !tamam) co_return;
    self->_yukle();
}
