#include "pages/kasa/kasa.hareketleri.h"

#include "library/istek/yetkiler.h"
#include "library/servisler/kasa/servis.kasa.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/liste.kart.model.h"
#include "pages/kasa/kasa.liste.h"
#include "pages/kasa/kasa.ortak.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>

using namespace KasaOrtak;

namespace {

// One load: the filter's registers the first time, then the movements.
struct HareketPaketi {
    std::optional<QList<EntKasa>> kasalar;
    ListeYaniti<EntKasaHareket> hareketler;
};

QCoro::Task<HareketPaketi> getir(qint64 kasaId, bool kasalarda)
{
    HareketPaketi p;
    if (kasalarda) {
        // A register list that failed leaves the filter to the next load.
        ListeYaniti<EntKasa> kasalar = co_await KasaServis().kasaListesi();
        // One failure is one alert; the filter is asked for again with the next load.
        if (kasalar.basarisiz()) {
            p.hareketler = ListeYaniti<EntKasaHareket>::hatali(kasalar.hata());
            co_return p;
        }
        p.kasalar = std::move(kasalar);
    }
    p.hareketler = co_await KasaServis().hareketListesi(kasaId);
    co_return p;
}

}  // namespace

KasaHareketleri::KasaHareketleri(qint64 kasaId, QWidget* parent)
    : ListeSayfasi<EntKasaHareket>(QStringLiteral("Kasa Hareketleri"), parent), kasaId_(kasaId)
{
    setObjectName(QStringLiteral("kasaHareketleri"));
    aramasiz();
    // The filter row: the register to show, then the actions.
    QBoxLayout* satir = aramaSatiri();
    auto* ikon = new QLabel(this);
    ikon->setPixmap(Ikon::pixmap(QStringLiteral("filter_list"), Tema::Palet::birincil, 22, devicePixelRatioF()));
    auto* etiket = new QLabel(QStringLiteral("Kasa"), this);
    etiket->setTextFormat(Qt::PlainText);
    Tema::renkVer(etiket, Tema::Palet::ikincil);
    filtre_ = new QComboBox(this);
    filtre_->setObjectName(QStringLiteral("kasaFiltresi"));
    filtre_->setMinimumWidth(200);
    satir->insertWidget(0, ikon);
    satir->insertWidget(1, etiket);
    satir->insertWidget(2, filtre_, 1);
    satir->setStretch(3, 0);  // the box takes the width, not the room left of the actions
    connect(filtre_, &QComboBox::activated, this, [this](int i) {
        kasaId_ = filtre_->itemData(i).toLongLong();
        yukle();
    });

    // The writer's right is read when the cards are drawn, as the undo is offered then.
    kartlar([](const EntKasaHareket& h) {
        const HareketSatiri r = hareketSatiri(h, Yetkiler::yazar(u"kasa"), QDate::currentDate());
        KartGorunumu g;
        g.ikon = Ikon::icon(r.ikon, Tema::Palet::birincil, 24);
        g.baslik = r.baslik;
        g.altYazi = r.altYazi;
        g.sagOgeler = QList<ListeKartSagOge>{KasaListe::tutarOgesi(r.tutar, r.tutarRengi)};
        g.ikonRengi = r.daire;
        return g;
    });
    liste()->setObjectName(QStringLiteral("hareketListesi"));

    // The filter's registers load once; refreshes and filter changes reload the movements only.
    yanliYukleyici([this] { return getir(kasaId_, !filtreYuklendi_); },
                   [this](HareketPaketi p) {
                       if (p.kasalar) {
                           kasalar_ = std::move(*p.kasalar);
                           filtreYuklendi_ = true;
                           filtreyiKur();
                       }
                       return std::move(p.hareketler);
                   });
    // Only transfers can be undone, and only by users who may write.
    satirMenusu = [this](const EntKasaHareket& h) {
        if (!h.virmanMi() || !Yetkiler::yazar(u"kasa")) return QList<SatirMenuOgesi>{};
        return QList<SatirMenuOgesi>{{QStringLiteral("Aktarımı geri al"), QStringLiteral("undo"), true, [this, h] { _virmanGeriAl(h); }}};
    };
    setBosGorunum(QStringLiteral("Hareket yok."), QStringLiteral("receipt_long"));
    filtreyiKur();
}

ListeKartListesi* KasaHareketleri::liste() const
{
    return static_cast<ListeKartListesi*>(gorunum());
}

void KasaHareketleri::filtreyiKur()
{
    filtre_->clear();
    filtre_->addItem(QStringLiteral("Tüm Kasalar"), qint64(0));
    bool bulundu = kasaId_ == 0;
    for (const EntKasa& k : kasalar_) {
        filtre_->addItem(Ikon::icon(turIkonu(k.tur), Tema::Palet::birincil, 18), k.ad.value_or(QString()), k.id.value_or(0));
        bulundu = bulundu || k.id == kasaId_;
    }
    // A register switched off between the two loads still names itself in the filter.
    if (!bulundu && filtreYuklendi_) filtre_->addItem(QStringLiteral("Kasa #") + QString::number(kasaId_), kasaId_);
    filtre_->setCurrentIndex(std::max(0, filtre_->findData(kasaId_)));
}

Kit::Gorev KasaHareketleri::_virmanGeriAl(EntKasaHareket h)
{
    const auto [baslik, metin] = hareketGeriAlSorusu(h);
    // Both halves go with the reload; no snack bar here.
    OnayliIslem geriAl{.baslik = baslik,
                       .mesaj = metin,
                       .onayMetni = QStringLiteral("Geri al"),
                       .islem = [no = h.belgeId.value_or(0)] { return KasaServis().virmanSil(no); },
                       .basariMetni = {}};
    co_await onaylaVeYap(std::move(geriAl));
}
