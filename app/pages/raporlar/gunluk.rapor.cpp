/*
 * Shows the day's dashboard: summary cards, four charts and the latest invoices. The constructor
 * builds the fixed widgets once and registers the loader; each reply is stored in ozet_ and
 * goster() then pushes it into those widgets and rebuilds the invoice lines. A resize touches only
 * the arrangement of the charts, never their data. Tapping an invoice line goes through faturaAc()
 * to the invoice editor.
 */
#include "pages/raporlar/gunluk.rapor.h"

#include "library/istek/yetkiler.h"
#include "library/gezinme/dairesel.gosterge.h"
#include "library/bicim/islemler.h"
#include "library/gezinme/sayfa.baglantilari.h"
#include "library/rapor/rapor.bicim.h"
#include "library/rapor/rapor.ozet.h"
#include "library/rapor/rapor.renk.h"
#include "library/servisler/dashboard/servis.dashboard.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/grafik/cizgi.grafik.h"
#include "library/widgets/grafik/cubuk.grafik.h"
#include "library/widgets/grafik/grafik.kart.h"
#include "library/widgets/grafik/grafik.ortak.h"
#include "library/widgets/grafik/halka.grafik.h"
#include "library/widgets/grafik/karsilastirma.cubugu.h"
#include "pages/raporlar/ozet.rapor.hesap.h"
#include "pages/raporlar/rapor.ac.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Reads the clock on each call, so goster() brings the heading to the current date when a page
// left open past midnight loads again.
QString gunlukBaslik() { return QStringLiteral("Günlük Rapor — ") + Islemler::tarihFormat(QDateTime::currentDateTime()); }

}  // namespace

// The order matters at two points: the chart cards and their grid must exist before
// grafikleriYerlestir(), and every widget must exist before the closing goster().
GunlukRapor::GunlukRapor(QWidget* parent) : SayfaTabani(gunlukBaslik(), parent)
{
    setObjectName(QStringLiteral("gunlukRapor"));
    // The figures stay while a reload runs.
    setIcerikteYukle(true);

    auto* kaydirma = new QScrollArea;
    kaydirma->setFrameShape(QFrame::NoFrame);
    // The body follows the width of the viewport, so with the horizontal bar off the content has
    // to fit by rearranging itself.
    kaydirma->setWidgetResizable(true);
    kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* govde = new QWidget;
    auto* gl = new QVBoxLayout(govde);
    gl->setContentsMargins(16, 8, 16, 16);
    gl->setSpacing(14);

    auto* bas = new QHBoxLayout;
    baslik_ = new QLabel(gunlukBaslik());
    baslik_->setObjectName(QStringLiteral("gunlukBaslik"));
    Tema::uygula(baslik_, Tema::MetinRolu::SayfaBasligi);
    bas->addWidget(baslik_, 1);
    bas->addWidget(eylemSatiri());
    gl->addLayout(bas);

    // Made without data so the cards already stand in place during the first load; goster()
    // replaces their contents later.
    kartlar_ = new RaporOzet(OzetDuzeni{.birim = 260, .enFazla = 6, .aralik = 14, .yukseklik = 76, .kareIkon = true, .degerUstte = true},
                             OzetRaporHesap::gunlukKartlar(std::nullopt));
    gl->addWidget(kartlar_);
    gosterge_ = new DaireselGosterge;
    gosterge_->setObjectName(QStringLiteral("gunlukYukleniyor"));
    gl->addWidget(gosterge_, 0, Qt::AlignHCenter);

    grafikler_ = new QWidget;
    grafikler_->setObjectName(QStringLiteral("gunlukGrafikler"));
    grafikDuzeni_ = new QGridLayout(grafikler_);
    grafikDuzeni_->setContentsMargins(0, 0, 0, 0);
    grafikDuzeni_->setSpacing(14);
    // The charts start empty and get their figures from goster().
    aylik_ = new GrupluCubukGrafik({}, {}, {}, GrafikRenk::lacivert, GrafikRenk::turuncu, QStringLiteral("Satış"), QStringLiteral("Alış"), 200);
    kasalar_ = new HalkaGrafik({}, {}, 150);
    gunluk_ = new CizgiGrafik({}, {}, GrafikRenk::lacivert, 170);
    cari_ = new KarsilastirmaCubugu(QStringLiteral("Alacak (müşteri)"), QStringLiteral("Borç (tedarikçi)"), 0, 0, GrafikRenk::teal,
                                    GrafikRenk::kirmiziAccent);
    kartA_ = new GrafikKart(QStringLiteral("Son 6 Ay Satış / Alış"), aylik_);
    kartB_ = new GrafikKart(QStringLiteral("Kasa Dağılımı"), kasalar_);
    kartC_ = new GrafikKart(QStringLiteral("Son 14 Gün Satış"), gunluk_);
    kartD_ = new GrafikKart(QStringLiteral("Cari Durum"), cari_);
    // The letters in these object names are the ones grafikSirasi() reports.
    for (auto [k, ad] : {std::pair{kartA_, "A"}, {kartB_, "B"}, {kartC_, "C"}, {kartD_, "D"}}) k->setObjectName(QStringLiteral("grafik") + QLatin1String(ad));
    grafikleriYerlestir();
    gl->addWidget(grafikler_);

    sonFaturalar_ = new QWidget;
    sonFaturalar_->setObjectName(QStringLiteral("sonFaturalar"));
    auto* sl = new QVBoxLayout(sonFaturalar_);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->setSpacing(8);
    auto* sb = new QLabel(QStringLiteral("Son Faturalar"));
    Tema::uygula(sb, Tema::MetinRolu::KartBasligi);
    sl->addWidget(sb);
    auto* kutu = new QFrame;
    kutu->setProperty("rol", QStringLiteral("kart"));
    faturaListesi_ = new QVBoxLayout(kutu);
    faturaListesi_->setContentsMargins(0, 4, 0, 4);
    faturaListesi_->setSpacing(0);
    sl->addWidget(kutu);
    gl->addWidget(sonFaturalar_);
    gl->addStretch(1);
    kaydirma->setWidget(govde);
    setIcerik(kaydirma);

    // The reply is kept even when it is empty: ozet_ then loses its earlier figures and goster()
    // hides the charts and the invoices. yuklendi_ turns true either way, so the spinner stops
    // after the first reply.
    yukleyici([] { return DashboardServis().ozet(); },
              [this](std::optional<EntDashboard> d) {
                  ozet_ = std::move(d);
                  yuklendi_ = true;
                  goster();
                  return Durum::Icerik;
              });
    // Puts the page in its waiting state before a reply arrives: spinner visible, charts and
    // invoice section hidden.
    goster();
}

// Reads the order of the charts back from the grid itself, row by row and left to right, so it
// reports what is really laid out.
QStringList GunlukRapor::grafikSirasi() const
{
    QList<std::pair<int, QString>> l;
    for (auto [k, ad] : {std::pair{kartA_, "A"}, {kartB_, "B"}, {kartC_, "C"}, {kartD_, "D"}}) {
        int satir = 0, sutun = 0, rs = 0, cs = 0;
        grafikDuzeni_->getItemPosition(grafikDuzeni_->indexOf(k), &satir, &sutun, &rs, &cs);
        // Row times 10 plus column is a unique reading order while there are fewer than 10
        // columns. Wide gives A 0, B 1, C 10, D 11; narrow gives A 0, C 10, B 20, D 30, so the
        // result is A, C, B, D.
        l.append({satir * 10 + sutun, QString::fromLatin1(ad)});
    }
    std::sort(l.begin(), l.end());
    QStringList s;
    for (const auto& [_, ad] : l) s.append(ad);
    return s;
}

void GunlukRapor::resizeEvent(QResizeEvent* e)
{
    SayfaTabani::resizeEvent(e);
    grafikleriYerlestir();
}

void GunlukRapor::grafikleriYerlestir()
{
    // From 760 wide two lines of two, three parts to two; narrower one column A, C, B, D.
    const int w = width() - 32;  // the body's margins
    // A page 792 wide leaves exactly 760 and gets two columns; at 791 it gets one.
    const bool genis = w >= 760;
    // Resizing calls this constantly, so nothing moves unless the width crosses the limit. The
    // count lets the first call through, when the grid is still empty and genis_ says nothing
    // about it yet.
    if (genis == genis_ && grafikDuzeni_->count() == 4) return;
    genis_ = genis;
    // Taking a card out of the layout does not delete it; the same four are added again below.
    for (GrafikKart* k : {kartA_, kartB_, kartC_, kartD_}) grafikDuzeni_->removeWidget(k);
    // A grid keeps its column stretches after its widgets leave. Without the reset, the second
    // column would hold on to its 2 in the narrow layout and take width from the cards.
    for (int c = 0; c < 2; ++c) grafikDuzeni_->setColumnStretch(c, 0);
    if (genis) {
        grafikDuzeni_->addWidget(kartA_, 0, 0, Qt::AlignTop);
        grafikDuzeni_->addWidget(kartB_, 0, 1, Qt::AlignTop);
        grafikDuzeni_->addWidget(kartC_, 1, 0, Qt::AlignTop);
        grafikDuzeni_->addWidget(kartD_, 1, 1, Qt::AlignTop);
        grafikDuzeni_->setColumnStretch(0, 3);
        grafikDuzeni_->setColumnStretch(1, 2);
    } else {
        grafikDuzeni_->addWidget(kartA_, 0, 0);
        grafikDuzeni_->addWidget(kartC_, 1, 0);
        grafikDuzeni_->addWidget(kartB_, 2, 0);
        grafikDuzeni_->addWidget(kartD_, 3, 0);
        grafikDuzeni_->setColumnStretch(0, 1);
    }
}

// Can be run again at any time, since it replaces contents instead of adding to them. It runs once
// from the constructor and then after each reply.
void GunlukRapor::goster()
{
    baslik_->setText(gunlukBaslik());
    kartlar_->setKartlar(OzetRaporHesap::gunlukKartlar(ozet_));
    gosterge_->setVisible(!yuklendi_);
    grafikler_->setVisible(ozet_.has_value());
    // takeAt() hands over the layout item but leaves its widget alive, so both are deleted;
    // otherwise the old lines would remain beside the new ones.
    while (QLayoutItem* i = faturaListesi_->takeAt(0)) {
        delete i->widget();
        delete i;
    }
    // Hides the heading along with the list, so no empty box is left when there are no invoices.
    sonFaturalar_->setVisible(ozet_ && !ozet_->sonFaturalar.isEmpty());
    if (!ozet_) return;
    const EntDashboard& d = *ozet_;
    QStringList aylar;
    QList<double> satis, alis;
    for (const EntAylik& a : d.aylik) {
        aylar.append(ayKisa(a.ay.date()));
        satis.append(a.satis);
        alis.append(a.alis);
    }
    // The three lists are parallel: one index is one month in all of them. The cash boxes and days
    // below are paired the same way.
    aylik_->setVeri(aylar, satis, alis);
    QStringList kasaAdlari;
    QList<double> bakiyeler;
    for (const EntKasaPay& k : d.kasalar) {
        kasaAdlari.append(k.ad);
        bakiyeler.append(k.bakiye);
    }
    kasalar_->setVeri(kasaAdlari, bakiyeler);
    QList<QDate> gunler;
    QList<double> gunSatis;
    for (const EntGunluk& g : d.gunluk) {
        gunler.append(g.gun.date());
        gunSatis.append(g.satis);
    }
    gunluk_->setVeri(gunler, gunSatis);
    cari_->setDegerler(d.acikAlacak, d.acikBorc);

    // Read once, so every line's subtitle is worked out against the same day.
    const QDate bugun = QDate::currentDate();
    // Both the read right and a registered editor are needed. Without either, the lines still show
    // but take no focus and no click.
    const bool faturaGorur = Yetkiler::gorur(u"fatura") && SayfaBaglantilari::faturaOlustur;
    for (const EntSonFatura& f : d.sonFaturalar) {
        // One dense line a button, so Tab and Enter reach every invoice as well as the mouse.
        auto* b = new QPushButton;
        b->setObjectName(QStringLiteral("sonFatura"));
        b->setProperty("rol", QStringLiteral("text"));
        b->setAutoDefault(false);
        // Opening the invoice needs the read right on invoices.
        if (faturaGorur) b->setCursor(Qt::PointingHandCursor);
        else b->setFocusPolicy(Qt::NoFocus);
        // The visible text sits in child labels and the button has none itself, so assistive tools
        // need the name set here.
        b->setAccessibleName(OzetRaporHesap::sonFaturaBasligi(f));
        auto* l = new QHBoxLayout(b);
        l->setContentsMargins(12, 6, 12, 6);
        l->setSpacing(12);
        auto* ikon = new QLabel;
        // Type 1 is a purchase, the same test faturaAc() makes; every other type is drawn as a
        // sale.
        ikon->setPixmap(Ikon::pixmap(f.tur == 1 ? QStringLiteral("download") : QStringLiteral("upload"),
                                     f.tur == 1 ? RaporRenk::turuncu : RaporRenk::lacivert, 22, devicePixelRatioF()));
        l->addWidget(ikon);
        auto* metinler = new QVBoxLayout;
        metinler->setSpacing(0);
        auto* ad = new QLabel(OzetRaporHesap::sonFaturaBasligi(f));
        ad->setObjectName(QStringLiteral("sonFaturaBasligi"));
        // The title comes from data, so a "<" in it must appear as typed and not be taken for
        // markup.
        ad->setTextFormat(Qt::PlainText);
        Tema::uygula(ad, Tema::MetinRolu::Govde);
        auto* alt = new QLabel(OzetRaporHesap::sonFaturaAltYazisi(f, bugun));
        alt->setObjectName(QStringLiteral("sonFaturaAltYazisi"));
        Tema::uygula(alt, Tema::MetinRolu::Ikincil);
        metinler->addWidget(ad);
        metinler->addWidget(alt);
        l->addLayout(metinler, 1);
        auto* tutar = new QLabel(paraTL(f.tutar));
        QFont tf = Tema::font(Tema::MetinRolu::Govde, tutar->font());
        tf.setBold(true);
        tutar->setFont(tf);
        QPalette p = tutar->palette();
        p.setColor(QPalette::WindowText, RaporRenk::lacivert);
        tutar->setPalette(p);
        l->addWidget(tutar);
        // Lets presses and hovering pass through the labels, so the whole line acts as one button.
        for (QLabel* e : {ikon, ad, alt, tutar}) e->setAttribute(Qt::WA_TransparentForMouseEvents);
        // A push button takes its size from its own text and icon, not from the layout inside it,
        // so the two text lines need this height reserved.
        b->setMinimumHeight(52);
        // The invoice is captured by copy, because a later reply replaces ozet_ and the record the
        // loop refers to.
        if (faturaGorur) connect(b, &QPushButton::clicked, this, [this, f] { faturaAc(f); });
        faturaListesi_->addWidget(b);
    }
}

// Taking the invoice by value keeps it in the coroutine's own frame, independent of the button
// that started it.
Kit::Gorev GunlukRapor::faturaAc(EntSonFatura f)
{
    if (!SayfaBaglantilari::faturaOlustur) co_return;
    SayfaBaglantilari::FaturaAcilisi a;
    a.faturaId = f.id;
    a.alis = f.tur == 1;
    SayfaTabani* editor = raporAcilacakSayfa(SayfaBaglantilari::faturaOlustur(std::move(a)));
    // When no page comes back there is nothing to open and the task simply ends.
    if (editor) co_await Kit::sayfaAc<bool>(editor, Kit::Yenile::kapaninca(this));
}
