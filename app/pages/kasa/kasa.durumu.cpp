#include "library/classes/islemler.h"
#include "library/classes/navigator.h"
#include "library/classes/yetkiler.h"
#include "library/servisler/kasa/servis.kasa.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "pages/kasa/kasa.liste.h"
#include "pages/kasa/kasa.ortak.h"
#include "pages/kasa/kasa.sayfalar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace KasaOrtak;

KasaDurumu::KasaDurumu(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("kasaDurumu"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, CorporateTheme::background);
    setPalette(pal);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    const KasaArac::Baslik bar = KasaArac::sayfaBasligi(QStringLiteral("Kasa Durumu"), false, this);
    if (Yetkiler::yazar(u"kasa")) {
        auto* aktar = new QPushButton(QStringLiteral("Kasalar arası aktar"), bar.bar);
        aktar->setObjectName(QStringLiteral("kasalarArasiAktar"));
        aktar->setProperty("rol", QStringLiteral("text"));
        aktar->setIcon(Ikon::icon(QStringLiteral("swap_horiz"), CorporateTheme::primary, 20));
        aktar->setCursor(Qt::PointingHandCursor);
        connect(aktar, &QPushButton::clicked, this, [this] { _aktar(); });
        bar.eylemler->addWidget(aktar);
    }
    auto* yenile = KasaArac::yenileButonu(CorporateTheme::primary, bar.bar);
    connect(yenile, &QToolButton::clicked, this, [this] { _yukle(); });
    bar.eylemler->addWidget(yenile);
    l->addWidget(bar.bar);

    toplamKart_ = new QFrame(this);
    toplamKart_->setObjectName(QStringLiteral("toplamKart"));
    toplamKart_->setStyleSheet(QStringLiteral("QFrame#toplamKart { background: %1; border-radius: 14px; }").arg(CorporateTheme::primary.name()));
    auto* tl_ = new QHBoxLayout(toplamKart_);
    tl_->setContentsMargins(20, 18, 20, 18);
    tl_->setSpacing(14);
    auto* cuzdan = new QLabel(toplamKart_);
    cuzdan->setPixmap(Ikon::pixmap(QStringLiteral("account_balance_wallet"), Qt::white, 36, devicePixelRatioF()));
    tl_->addWidget(cuzdan);
    auto* tk = new QVBoxLayout;
    tk->setSpacing(2);
    auto* etiket = KasaArac::etiket(QStringLiteral("Toplam Bakiye"), toplamKart_);
    etiket->setStyleSheet(QStringLiteral("color: rgba(255,255,255,0.8); font-size: 14px;"));
    tk->addWidget(etiket);
    toplam_ = KasaArac::etiket(QString(), toplamKart_, QStringLiteral("toplam"));
    toplam_->setStyleSheet(QStringLiteral("color: white; font-size: 28px; font-weight: bold;"));
    tk->addWidget(toplam_);
    tl_->addLayout(tk, 1);
    // The total card sits over the list and over the empty text alike.
    auto* kartSarici = new QHBoxLayout;
    kartSarici->setContentsMargins(12, 12, 12, 4);
    kartSarici->addWidget(toplamKart_);
    l->addLayout(kartSarici);

    liste_ = new KasaListesi(this);
    liste_->setObjectName(QStringLiteral("kasaListesi"));
    connect(liste_, &KasaListesi::tiklandi, this, &KasaDurumu::_ac);

    govde_ = new KasaGovde(liste_, QStringLiteral("account_balance_wallet"), QStringLiteral("Henüz kasa tanımlı değil."), this);
    if (Yetkiler::yazar(u"kasa")) {
        tanimla_ = new QPushButton(QStringLiteral("Kasa tanımla"), govde_->bosAlani());
        tanimla_->setObjectName(QStringLiteral("kasaTanimla"));
        tanimla_->setIcon(Ikon::icon(QStringLiteral("add"), Qt::white, 20));
        tanimla_->setCursor(Qt::PointingHandCursor);
        connect(tanimla_, &QPushButton::clicked, this, [this] { _tanimla(); });
        auto* bl = static_cast<QVBoxLayout*>(govde_->bosAlani()->layout());
        bl->insertWidget(bl->count() - 1, tanimla_, 0, Qt::AlignHCenter);
    }
    l->addWidget(govde_, 1);

    KasaArac::f5(this, [this] { _yukle(); });
    ciz();
    QTimer::singleShot(0, this, [this] { _yukle(); });
}

void KasaDurumu::ciz()
{
    toplam_->setText(tl(toplamBakiye(kasalar_)));
    QList<KasaSatir> satirlar;
    for (const EntKasa& k : kasalar_) {
        KasaSatir s;
        s.ikon = turIkonu(k.tur);
        s.daire = CorporateTheme::primary;
        s.baslik = k.ad.value_or(QString());
        s.altYazi = QStringLiteral("Hareketleri gör");
        s.sag = tl(k.bakiye);
        s.sagRenk = k.bakiye.value_or(0.0) < 0 ? kirmizi : CorporateTheme::primary;
        s.chevron = true;
        satirlar << s;
    }
    liste_->setSatirlar(std::move(satirlar));
    toplamKart_->setVisible(!yukleniyor_);
    govde_->goster(yukleniyor_ ? KasaGovde::Hal::Yukleniyor : kasalar_.isEmpty() ? KasaGovde::Hal::Bos : KasaGovde::Hal::Icerik);
}

QCoro::Task<void> KasaDurumu::_yukle()
{
    const int benim = ++nesil_;
    yukleniyor_ = true;
    ciz();
    QPointer<KasaDurumu> self(this);
    QList<EntKasa> l = co_await KasaServis().kasaListesi();
    if (!self || benim != nesil_) co_return;
    kasalar_ = std::move(l);
    yukleniyor_ = false;
    ciz();
}

QCoro::Task<void> KasaDurumu::_aktar()
{
    QPointer<KasaDurumu> self(this);
    const bool kaydedildi = co_await KasaVirmanDialog::ac(this);
    if (self && kaydedildi) self->_yukle();
}

QCoro::Task<void> KasaDurumu::_tanimla()
{
    auto* nav = Navigator::current();
    if (!nav) co_return;
    QPointer<KasaDurumu> self(this);
    co_await nav->push(new KasaTanimlari(true));
    if (self) self->_yukle();
}

void KasaDurumu::_ac(int row)
{
    if (row < 0 || row >= kasalar_.size()) return;
    auto* nav = Navigator::current();
    if (!nav) return;
    // The balances are not reloaded when the movements page closes.
    nav->pushRoute(new KasaHareketleri(kasalar_[row].id.value_or(0), true));
}
