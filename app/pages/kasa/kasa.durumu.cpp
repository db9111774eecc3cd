#include "library/classes/islemler.h"
#include "library/classes/yetkiler.h"
#include "library/servisler/kasa/servis.kasa.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "pages/kasa/kasa.liste.h"
#include "pages/kasa/kasa.ortak.h"
#include "pages/kasa/kasa.sayfalar.h"
#include "pages/kasa/kasa.virman.dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace KasaOrtak;

KasaDurumu::KasaDurumu(QWidget* parent) : SayfaTabani(QStringLiteral("Kasa Durumu"), parent)
{
    setObjectName(QStringLiteral("kasaDurumu"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, CorporateTheme::background);
    setPalette(pal);

    yukleyici([] { return KasaServis().kasaListesi(); },
              [this](QList<EntKasa> l) {
                  kasalar_ = std::move(l);
                  ciz();
                  return kasalar_.isEmpty() ? Durum::Bos : Durum::Icerik;
              });
    // The page's own title row: the title, the transfer action for writers, the refresh button.
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("sayfaBasligi"));
    auto* bl = new QHBoxLayout(bar);
    bl->setContentsMargins(16, 6, 8, 0);
    auto* baslik = KasaArac::etiket(QStringLiteral("Kasa Durumu"), bar, QStringLiteral("sayfaBaslik"));
    baslik->setStyleSheet(QStringLiteral("color: #1A237E; font-size: 18px; font-weight: 600;"));
    bl->addWidget(baslik, 1);
    if (Yetkiler::yazar(u"kasa")) {
        auto* aktar = new QPushButton(QStringLiteral("Kasalar arası aktar"), bar);
        aktar->setObjectName(QStringLiteral("kasalarArasiAktar"));
        aktar->setProperty("rol", QStringLiteral("text"));
        aktar->setIcon(Ikon::icon(QStringLiteral("swap_horiz"), CorporateTheme::primary, 20));
        aktar->setCursor(Qt::PointingHandCursor);
        connect(aktar, &QPushButton::clicked, this, [this] { _aktar(); });
        bl->addWidget(aktar);
    }
    bl->addWidget(eylemSatiri());
    eylemSatiri()->show();  // the page placed its actions row itself
    ustDuzen()->addWidget(bar);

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
    // The total card sits over the list and over the empty text alike; while loading only the
    // progress circle shows.
    auto* kartSarici = new QWidget(this);
    auto* kl = new QHBoxLayout(kartSarici);
    kl->setContentsMargins(12, 12, 12, 4);
    kl->addWidget(toplamKart_);
    ustDuzen()->addWidget(kartSarici);
    connect(this, &SayfaTabani::durumDegisti, kartSarici, [kartSarici](Durum d) { kartSarici->setVisible(d != Durum::Yukleniyor); });

    liste_ = new KasaListesi(this);
    liste_->setObjectName(QStringLiteral("kasaListesi"));
    connect(liste_, &KasaListesi::tiklandi, this, &KasaDurumu::_ac);
    setIcerik(liste_);
    setBosGorunum(QStringLiteral("Henüz kasa tanımlı değil."), QStringLiteral("account_balance_wallet"));
    if (Yetkiler::yazar(u"kasa")) {
        QWidget* bos = findChild<QWidget*>(QStringLiteral("bos"));
        auto* tanimla = new QPushButton(QStringLiteral("Kasa tanımla"), bos);
        tanimla->setObjectName(QStringLiteral("kasaTanimla"));
        tanimla->setIcon(Ikon::icon(QStringLiteral("add"), Qt::white, 20));
        tanimla->setCursor(Qt::PointingHandCursor);
        connect(tanimla, &QPushButton::clicked, this, [this] { _tanimla(); });
        auto* bl2 = static_cast<QVBoxLayout*>(bos->layout());
        bl2->insertWidget(bl2->count() - 1, tanimla, 0, Qt::AlignHCenter);
    }
    ciz();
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
}

Kit::Gorev KasaDurumu::_aktar()
{
    const bool kaydedildi = co_await KasaVirmanDialog::ac(this);
    if (kaydedildi) yukle();
}

Kit::Gorev KasaDurumu::_tanimla()
{
    co_await Kit::sayfaAcDegeri(new KasaTanimlari);
    yukle();  // however the definitions page was closed
}

void KasaDurumu::_ac(int row)
{
    if (row < 0 || row >= kasalar_.size()) return;
    // The balances are not reloaded when the movements page closes.
    Kit::sayfaAcDegeri(new KasaHareketleri(kasalar_[row].id.value_or(0)));
}
