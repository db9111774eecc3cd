/*
 * Builds a page's bar in one of four shapes and keeps it in step with the page. Each builder
 * claims the page through barAl, which succeeds once, then sets the label pointers, moves the
 * page's actions row into the bar and calls guncelle. Later baslikDegisti signals run guncelle
 * again, which skips labels the chosen shape lacks.
 */
#include "library/kit/sayfa.cercevesi.h"

#include "library/kit/sayfa.tabani.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"
#include "library/theme/tema.renk.h"
#include "library/widgets/sayfa.app.bar.h"

#include <QBoxLayout>
#include <QLabel>
#include <QToolButton>

SayfaCercevesi::SayfaCercevesi(SayfaTabani* sayfa) : QObject(sayfa), sayfa_(sayfa)
{
    connect(sayfa, &SayfaTabani::baslikDegisti, this, &SayfaCercevesi::guncelle);
}

// The page itself stores the pointer, so later calls return the same object; as its QObject parent
// the page also deletes it.
SayfaCercevesi* SayfaCercevesi::of(SayfaTabani* sayfa)
{
    if (!sayfa) return nullptr;
    if (!sayfa->cerceve_) sayfa->cerceve_ = new SayfaCercevesi(sayfa);
    return sayfa->cerceve_;
}

const SayfaCercevesi* SayfaCercevesi::bul(const SayfaTabani* sayfa)
{
    return sayfa ? sayfa->cerceve_ : nullptr;
}

// Can't be undone, so callers make their other checks first. eylemYerlesti_ tells the page that
// its actions row has a place.
bool SayfaCercevesi::barAl(bool appBar)
{
    if (barli_) return false;
    barli_ = true;
    appBarli_ = appBar;
    sayfa_->eylemYerlesti_ = true;
    return true;
}

void SayfaCercevesi::guncelle()
{
    // The labels are QPointers: one deleted along with its bar reads as null here and is passed
    // over.
    if (baslik_) baslik_->setText(sayfa_->baslik());
    if (altBaslik_) {
        const QString metin = sayfa_->altBaslik();
        altBaslik_->setText(metin);
        altBaslik_->setVisible(!metin.isEmpty());
    }
    if (ikon_) {
        const QString ikon = sayfa_->ikon();
        if (!ikon.isEmpty()) ikon_->setPixmap(Ikon::pixmap(ikon, CorporateTheme::primary, 22, sayfa_->devicePixelRatioF()));
        ikon_->setVisible(!ikon.isEmpty());
    }
}

// Every condition is tested before barAl, so a false return leaves the page free to get another
// bar.
bool SayfaCercevesi::kabukBarinaKur(QBoxLayout* duzen, int sira, QLabel* baslik)
{
    // A page without actions leaves the bar as it was, the menu's title included.
    if (barli_ || sayfa_->eylemYerlesti_ || !sayfa_->eylemiVar() || !duzen || !baslik) return false;
    barAl(false);
    baslik_ = baslik;
    duzen->insertWidget(sira, sayfa_->eylemler_);
    // Qt hides a widget when it moves to a new parent, so the row has to be shown again.
    sayfa_->eylemler_->show();
    sayfa_->eylemRenginiKur(Qt::white);
    guncelle();
    return true;
}

void SayfaCercevesi::govdeBasligiKur()
{
    if (!barAl(false)) return;
    auto* bar = new QWidget(sayfa_);
    bar->setObjectName(QStringLiteral("sayfaBasligi"));
    auto* l = new QHBoxLayout(bar);
    l->setContentsMargins(Tema::Aralik::l, Tema::Aralik::m, Tema::Aralik::m, Tema::Aralik::s);
    l->setSpacing(Tema::Aralik::m);
    ikon_ = new QLabel(bar);
    ikon_->setObjectName(QStringLiteral("sayfaIkonu"));
    ikon_->setFixedSize(40, 40);
    ikon_->setAlignment(Qt::AlignCenter);
    ikon_->setProperty("rol", QStringLiteral("ikonKutusu"));
    l->addWidget(ikon_, 0, Qt::AlignTop);
    auto* metinler = new QVBoxLayout;
    metinler->setContentsMargins(0, 0, 0, 0);
    metinler->setSpacing(2);
    baslik_ = new QLabel(bar);
    baslik_->setObjectName(QStringLiteral("sayfaBasligiMetni"));
    baslik_->setTextFormat(Qt::PlainText);
    baslik_->setFont(Tema::font(Tema::MetinRolu::SayfaBasligi, baslik_->font()));
    metinler->addWidget(baslik_);
    altBaslik_ = new QLabel(bar);
    altBaslik_->setObjectName(QStringLiteral("sayfaAltBasligi"));
    altBaslik_->setTextFormat(Qt::PlainText);  // may carry a record's name
    altBaslik_->setWordWrap(true);
    altBaslik_->setProperty("rol", QStringLiteral("aciklama"));
    metinler->addWidget(altBaslik_);
    // Only the text column stretches, which keeps the actions at the right edge.
    l->addLayout(metinler, 1);
    l->addWidget(sayfa_->eylemler_, 0, Qt::AlignTop);
    // Index 0 puts the bar above whatever the page's layout already holds.
    sayfa_->duzen_->insertWidget(0, bar);
    sayfa_->eylemler_->show();
    guncelle();
    sayfa_->eylemRenginiKur(CorporateTheme::primary);
}

void SayfaCercevesi::appBarKur()
{
    if (!barAl(true)) return;
    const SayfaAppBar ab = sayfaAppBar(sayfa_->baslik(), sayfa_);
    baslik_ = ab.baslik;
    altBaslik_ = ab.altBaslik;
    // The back arrow asks the page first (an editor's leave guard) instead of closing its route.
    if (auto* geri = ab.bar->findChild<QToolButton*>(QStringLiteral("geri"))) {
        // Drops all connections from the arrow to the page, so that the one made next is the only
        // one between them.
        geri->disconnect(sayfa_);
        connect(geri, &QToolButton::clicked, sayfa_, [s = sayfa_] { s->geriIstendi(); });
    }
    ab.duzen->addWidget(sayfa_->eylemler_);
    sayfa_->duzen_->insertWidget(0, ab.bar);
    sayfa_->eylemler_->show();
    guncelle();
    sayfa_->eylemRenginiKur(Qt::white);
}

// This shape has no icon or subtitle label; both pointers stay null, so guncelle updates the title
// alone.
void SayfaCercevesi::dialogBasligiKur()
{
    if (!barAl(false)) return;
    auto* bar = new QWidget(sayfa_);
    bar->setObjectName(QStringLiteral("dialogBasligi"));
    auto* l = new QHBoxLayout(bar);
    l->setContentsMargins(20, 12, 12, 4);
    baslik_ = new QLabel(bar);
    baslik_->setObjectName(QStringLiteral("dialogBasligiMetni"));
    baslik_->setTextFormat(Qt::PlainText);
    baslik_->setFont(Tema::font(Tema::MetinRolu::SayfaBasligi, baslik_->font()));
    l->addWidget(baslik_, 1);
    l->addWidget(sayfa_->eylemler_);
    sayfa_->duzen_->insertWidget(0, bar);
    sayfa_->eylemler_->show();
    guncelle();
    sayfa_->eylemRenginiKur(CorporateTheme::primary);
}
