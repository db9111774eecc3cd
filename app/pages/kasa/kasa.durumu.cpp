#include "pages/kasa/kasa.durumu.h"

#include "library/istek/yetkiler.h"
#include "library/servisler/kasa/servis.kasa.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/dolu.kutu.h"
#include "library/widgets/liste.kart.delegate.h"
#include "library/widgets/liste.kart.model.h"
#include "library/widgets/widget.ikonlari.h"
#include "pages/kasa/kasa.hareketleri.h"
#include "pages/kasa/kasa.liste.h"
#include "pages/kasa/kasa.ortak.h"
#include "pages/kasa/kasa.tanimlari.h"
#include "pages/kasa/kasa.virman.dialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace KasaOrtak;

namespace P = Tema::Palet;

KasaDurumu::KasaDurumu(QWidget* parent) : ListeSayfasi<EntKasa>(QStringLiteral("Kasa Durumu"), parent)
{
    setObjectName(QStringLiteral("kasaDurumu"));
    aramasiz();

    // The header row: the title, the transfer action for writers, the refresh button.
    QBoxLayout* satir = aramaSatiri();
    satir->insertWidget(0, KasaListe::baslik(QStringLiteral("Kasa Durumu"), QStringLiteral("sayfaBaslik"), this));
    const bool yazar = Yetkiler::yazar(u"kasa");
    QPushButton* aktar = nullptr;
    if (yazar) {
        aktar = new QPushButton(QStringLiteral("Kasalar arası aktar"), this);
        aktar->setObjectName(QStringLiteral("kasalarArasiAktar"));
        Tema::rolVer(aktar, QStringLiteral("text"));
        aktar->setIcon(Ikon::icon(QStringLiteral("swap_horiz"), P::birincil, 20));
        aktar->setCursor(Qt::PointingHandCursor);
        connect(aktar, &QPushButton::clicked, this, [this] { _aktar(); });
        satir->insertWidget(satir->indexOf(eylemSatiri()), aktar);
    }

    // Made after the header's controls, so the Tab order stays: the header, then the cards.
    kartlar(&KasaDurumu::kart);
    liste()->setObjectName(QStringLiteral("kasaListesi"));

    // The total card stands over the list and over the empty text alike; while loading only the
    // progress circle shows.
    auto* kartKabi = new QWidget(this);
    auto* kk = new QHBoxLayout(kartKabi);
    kk->setContentsMargins(12, 4, 12, 4);
    auto* kart = new DoluKutu(P::birincil, 14, kartKabi);
    kart->setObjectName(QStringLiteral("toplamKart"));
    auto* tl_ = new QHBoxLayout(kart);
    tl_->setContentsMargins(20, 18, 20, 18);
    tl_->setSpacing(14);
    auto* cuzdan = new QLabel(kart);
    cuzdan->setPixmap(Ikon::pixmap(QStringLiteral("account_balance_wallet"), P::kart, 36, devicePixelRatioF()));
    tl_->addWidget(cuzdan);
    auto* metinler = new QVBoxLayout;
    metinler->setSpacing(2);
    auto* etiket = new QLabel(QStringLiteral("Toplam Bakiye"), kart);
    etiket->setFont(Tema::yazi(etiket->font(), 14));
    Tema::renkVer(etiket, Tema::alfa(P::kart, 0.8));
    metinler->addWidget(etiket);
    toplam_ = new QLabel(tl(0.0), kart);
    toplam_->setObjectName(QStringLiteral("toplam"));
    toplam_->setTextFormat(Qt::PlainText);
    toplam_->setFont(Tema::yazi(toplam_->font(), 28, QFont::Bold));
    Tema::renkVer(toplam_, P::kart);
    metinler->addWidget(toplam_);
    tl_->addLayout(metinler, 1);
    kk->addWidget(kart);
    ustDuzen()->addWidget(kartKabi);
    connect(this, &SayfaTabani::durumDegisti, kartKabi, [kartKabi](Durum d) { kartKabi->setVisible(d == Durum::Icerik || d == Durum::Bos); });

    // The total comes with the list it sums, so an older load's total never shows.
    yanliYukleyici([] { return KasaServis().kasaListesi(); },
                   [this](ListeYaniti<EntKasa> l) {
                       // An answer that failed is said in the failed state, not summed to 0,00.
                       toplam_->setText(l.basarisiz() ? QStringLiteral("—") : tl(toplamBakiye(l)));
                       return l;
                   });
    // The balances are not loaded again when the movements page closes.
    acildi = [](const EntKasa& k) { Kit::sayfaAc(new KasaHareketleri(k.id.value_or(0))); };

    setBosGorunum(QStringLiteral("Henüz kasa tanımlı değil."), QStringLiteral("account_balance_wallet"));
    if (yazar) {
        setBosEylemi(QStringLiteral("Kasa tanımla"), [this] { _tanimla(); });
        bosEylemiButonu()->setObjectName(QStringLiteral("kasaTanimla"));
        bosEylemiButonu()->setIcon(Ikon::icon(QStringLiteral("add"), P::kart, 20));
        QWidget::setTabOrder(aktar, bosEylemiButonu());  // after the header's controls, as before
    }
}

ListeKartListesi* KasaDurumu::liste() const
{
    return static_cast<ListeKartListesi*>(gorunum());
}

KartGorunumu KasaDurumu::kart(const EntKasa& k)
{
    const bool eksi = k.bakiye.value_or(0.0) < 0;
    ListeKartSagOge ok;
    ok.ikon = WidgetIkonlari::sagOk(ListeKartGorunum{}.okRenk);
    KartGorunumu g;
    g.ikon = Ikon::icon(turIkonu(k.tur), P::birincil, 24);
    g.baslik = k.ad.value_or(QString());
    g.altYazi = QStringLiteral("Hareketleri gör");
    g.sagOgeler = QList<ListeKartSagOge>{KasaListe::tutarOgesi(tl(k.bakiye), eksi ? P::tehlike : P::birincil), ok};
    return g;
}

Kit::Gorev KasaDurumu::_aktar()
{
    const bool kaydedildi = co_await KasaVirmanDialog::ac(this);
    if (kaydedildi) yukle();
}

Kit::Gorev KasaDurumu::_tanimla()
{
    co_await Kit::sayfaAc(new KasaTanimlari);
    yukle();  // however the definitions page was closed
}
