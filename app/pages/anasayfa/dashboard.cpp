/*
 * Builds the dashboard page: a greeting, quick-action cards and module cards stacked in one
 * vertical scroll area. The constructor wires it all; page choices leave through the two
 * callbacks, either of which may be empty. The open groups and the last summary live in the
 * caller's DashboardDurumu, so they outlast this widget, and a null pointer merely means nothing
 * is remembered. Loaded summaries pass through ozetiGoster(), which stores them there and hands
 * them to the greeting.
 */
#include "dashboard.h"

#include "library/gezinme/sayfa.tanimlari.h"
#include "library/gezinme/static.h"
#include "library/istek/yetkiler.h"
#include "library/theme/corporate.theme.h"
#include "library/servisler/dashboard/servis.dashboard.h"
#include "pages/anasayfa/dashboard.duzen.h"
#include "pages/anasayfa/dashboard.parcalar.h"

#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace DashboardParca;

Dashboard::Dashboard(DashboardDurumu* durum, std::function<void(int)> sayfaSecId,
                     std::function<void(const EntSayfa&)> sayfaSec, QWidget* parent)
    : SayfaTabani(QStringLiteral("Anasayfa"), parent), durum_(durum), sayfaSecId_(std::move(sayfaSecId)), sayfaSec_(std::move(sayfaSec)),
      raporGorur_(Yetkiler::gorur(u"rapor"))
{
    setObjectName(QStringLiteral("dashboard"));
    kaydirma_ = new QScrollArea(this);
    kaydirma_->setObjectName(QStringLiteral("dashboardKaydirma"));
    kaydirma_->setWidgetResizable(true);
    kaydirma_->setFrameShape(QFrame::NoFrame);
    kaydirma_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // No Tab stop of its own (it would show nothing): the keyboard goes to the buttons, which
    // scroll themselves into view.
    kaydirma_->setFocusPolicy(Qt::NoFocus);

    // Made without a parent; the scroll area takes ownership in setWidget() below.
    auto* icerik = new QWidget;
    icerik->setObjectName(QStringLiteral("dashboardIcerik"));
    icerik->setAutoFillBackground(true);
    QPalette pal = icerik->palette();
    pal.setColor(QPalette::Window, Tema::Palet::zemin);
    icerik->setPalette(pal);
    auto* l = new QVBoxLayout(icerik);
    l->setContentsMargins(20, 20, 20, 24);
    l->setSpacing(0);

    karsilama_ = new Karsilama(raporGorur_, icerik);
    connect(karsilama_, &Karsilama::gunlukRaporIstendi, this, [this] {
        if (sayfaSecId_) sayfaSecId_(sayfaNo(SayfaId::GunlukRapor));
    });
    l->addWidget(karsilama_);

    const Static st;
    QList<int> idler;
    for (const EntSayfa& s : st.sayfalar()) idler.push_back(s.id);
    const QList<DashboardDuzen::HizliIslem> hizlilar = DashboardDuzen::gorunenHizliIslemler(idler);
    // With no permitted quick action the heading and its spacing are left out as well, and hizli_
    // is not assigned here.
    if (!hizlilar.isEmpty()) {
        l->addSpacing(24);
        l->addWidget(new BolumBaslik(QStringLiteral("Hızlı İşlemler"), QStringLiteral("bolt"), icerik));
        l->addSpacing(12);
        hizli_ = new HizliAlan(icerik);
        for (const auto& h : hizlilar) {
            auto* kart = new HizliKart(h.id, h.metin, h.ikon, h.renk);
            // The lambda keeps its own copy of the id, because hizlilar, which h refers into, is
            // gone once the constructor returns.
            const int id = h.id;
            connect(kart, &QAbstractButton::clicked, this, [this, id] {
                if (sayfaSecId_) sayfaSecId_(id);
            });
            hizli_->ekle(kart);
        }
        l->addWidget(hizli_);
    }

    l->addSpacing(24);
    l->addWidget(new BolumBaslik(QStringLiteral("Modüller"), QStringLiteral("apps"), icerik));
    l->addSpacing(12);
    moduller_ = new ModulIzgarasi(icerik);
    for (const EntMenuGrup& g : st.menuGruplari()) {
        // Groups are remembered by title, so one left open is open again when the dashboard is
        // rebuilt. Two groups with the same title would share one entry.
        auto* kart = new ModulKart(g, durum_ && durum_->acikGruplar.contains(g.baslik));
        connect(kart, &ModulKart::acikDegisti, this, [this](const QString& baslik, bool acik) {
            if (!durum_) return;
            if (acik) durum_->acikGruplar.insert(baslik);
            else durum_->acikGruplar.remove(baslik);
        });
        connect(kart, &ModulKart::sayfaSecildi, this, [this](const EntSayfa& s) {
            if (sayfaSec_) sayfaSec_(s);
        });
        moduller_->ekle(kart);
    }
    l->addWidget(moduller_);
    // Takes up the spare height of a tall window, so the sections stay together at the top.
    l->addStretch(1);
    kaydirma_->setWidget(icerik);
    setIcerik(kaydirma_);

    // The greeting's round button is the refresh action; F5 is the desktop's pull-to-refresh.
    setIcerikteYukle(true);
    setKendiYenileButonu(karsilama_->yenileButonu());
    connect(this, &SayfaTabani::durumDegisti, karsilama_, [this](Durum d) { karsilama_->setYukleniyor(d == Durum::Yukleniyor); });
    // Without the report right no loader is registered here, so no summary is requested and the
    // greeting stays with what it is given below.
    if (raporGorur_) {
        yukleyici([] { return DashboardServis().ozet(); }, [this](std::optional<EntDashboard> o) { return ozetiGoster(std::move(o)); });
    }

    metinleriYaz();
    // Shows the summary kept from an earlier dashboard at once, before a new load has answered. It
    // may be empty, as on the first visit.
    if (durum_) karsilama_->setOzet(durum_->panelOzeti);
}

Dashboard::~Dashboard() = default;

// Also reached when the dashboard is chosen while already on screen, through
// Anasayfa::sayfayiGoster(). The texts are written anew because the hour or the day may have
// changed since the page was built.
void Dashboard::yenile()
{
    metinleriYaz();
    yukle();
}

void Dashboard::keyPressEvent(QKeyEvent* event)
{
    // The page itself has the keyboard when no button inside has it; a button's Page Up and Page
    // Down reach the scroll area on their own.
    if (event->matches(QKeySequence::MoveToPreviousPage) || event->matches(QKeySequence::MoveToNextPage)) {
        event->accept();
        kaydirma_->verticalScrollBar()->triggerAction(event->matches(QKeySequence::MoveToNextPage) ? QAbstractSlider::SliderPageStepAdd
                                                                                                   : QAbstractSlider::SliderPageStepSub);
        return;
    }
    SayfaTabani::keyPressEvent(event);
}

void Dashboard::metinleriYaz()
{
    // The clock is read once for both lines, so around midnight the date and the greeting still
    // belong to the same moment.
    const QDateTime simdi = DashboardDuzen::saat()();
    const auto kullanici = Static::getKullanici();
    karsilama_->setMetinler(DashboardDuzen::tarihSatiri(simdi.date()),
                            DashboardDuzen::selamSatiri(simdi.time().hour(), kullanici.adiSoyadi.value_or(QString())));
}

SayfaTabani::Durum Dashboard::ozetiGoster(std::optional<EntDashboard> ozet)
{
    // A failed load drops the kept summary: the gauges wait again.
    if (durum_) durum_->panelOzeti = ozet;
    karsilama_->setOzet(ozet);
    // Reported for an empty summary too: the quick actions and modules do not depend on it.
    return Durum::Icerik;
}
