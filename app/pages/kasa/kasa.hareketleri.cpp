#include "library/classes/showdialogs.h"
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

namespace {

// One load: the filter's registers the first time, then the movements.
struct HareketPaketi {
    std::optional<QList<EntKasa>> kasalar;
    QList<EntKasaHareket> hareketler;
};

QCoro::Task<HareketPaketi> getir(qint64 kasaId, bool kasalarda)
{
    HareketPaketi p;
    if (kasalarda) p.kasalar = co_await KasaServis().kasaListesi();
    p.hareketler = co_await KasaServis().hareketListesi(kasaId);
    co_return p;
}

}  // namespace

KasaHareketleri::KasaHareketleri(qint64 kasaId, QWidget* parent)
    : SayfaTabani(QStringLiteral("Kasa Hareketleri"), parent), kasaId_(kasaId)
{
    setObjectName(QStringLiteral("kasaHareketleri"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, CorporateTheme::background);
    setPalette(pal);

    // The filter's registers load once; refreshes and filter changes reload the movements only.
    yukleyici([this] { return getir(kasaId_, !filtreYuklendi_); },
              [this](HareketPaketi p) {
                  if (p.kasalar) {
                      kasalar_ = std::move(*p.kasalar);
                      filtreYuklendi_ = true;
                      filtreyiKur();
                  }
                  hareketler_ = std::move(p.hareketler);
                  ciz();
                  return hareketler_.isEmpty() ? Durum::Bos : Durum::Icerik;
              });

    auto* ust = new QWidget(this);
    auto* filtreSatiri = new QHBoxLayout(ust);
    filtreSatiri->setContentsMargins(16, 8, 8, 8);
    filtreSatiri->setSpacing(8);
    auto* ikon = new QLabel(ust);
    ikon->setPixmap(Ikon::pixmap(QStringLiteral("filter_list"), CorporateTheme::primary, 22, devicePixelRatioF()));
    filtreSatiri->addWidget(ikon);
    auto* etiket = KasaArac::etiket(QStringLiteral("Kasa"), ust);
    etiket->setStyleSheet(QStringLiteral("color: #757575;"));
    filtreSatiri->addWidget(etiket);
    filtre_ = new QComboBox(ust);
    filtre_->setObjectName(QStringLiteral("kasaFiltresi"));
    filtre_->setMinimumWidth(200);
    filtreSatiri->addWidget(filtre_, 1);
    filtreSatiri->addWidget(eylemSatiri());
    eylemSatiri()->show();  // the page placed its actions row itself
    ustDuzen()->addWidget(ust);
    connect(filtre_, &QComboBox::activated, this, [this](int i) {
        kasaId_ = filtre_->itemData(i).toLongLong();
        yukle();
    });

    liste_ = new KasaListesi(this);
    liste_->setObjectName(QStringLiteral("hareketListesi"));
    connect(liste_, &KasaListesi::menuIstendi, this, &KasaHareketleri::menu);
    setIcerik(liste_);
    setBosGorunum(QStringLiteral("Hareket yok."), QStringLiteral("receipt_long"));
    filtreyiKur();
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
    if (!bulundu && filtreYuklendi_) filtre_->addItem(QStringLiteral("Kasa #") + QString::number(kasaId_), kasaId_);
    filtre_->setCurrentIndex(std::max(0, filtre_->findData(kasaId_)));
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
    connect(geriAl, &QAction::triggered, this, [this, h] { _virmanGeriAl(h); });
    m->popup(global);
}

Kit::Gorev KasaHareketleri::_virmanGeriAl(EntKasaHareket h)
{
    if (islemde_) co_return;
    const auto [baslik, metin] = hareketGeriAlSorusu(h);
    const bool evet = co_await ShowDialogs::instance().showOnay(baslik, metin, QStringLiteral("Geri al"), true);
    if (!evet || islemde_) co_return;
    islemde_ = true;
    const bool tamam = co_await KasaServis().virmanSil(h.belgeId.value_or(0));
    islemde_ = false;
    if (tamam) yukle();  // both halves go; no snack bar here
}
