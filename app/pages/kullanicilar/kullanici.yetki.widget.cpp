/*
 * The controls of this permission editor write to one state object, durum_, and are painted back
 * from it. The constructor stacks a role card, a full-rights card and one card per menu group,
 * then calls yansit() for the first painting. Choosing a role, switching full rights or moving a
 * level changes durum_ first and calls yansit() after; a page chip only writes its own change.
 * While yansit() runs, yansitiyor_ is set so that the switch and the page chips don't take the
 * painting for user input.
 */
#include "pages/kullanicilar/kullanici.yetki.widget.h"

#include "library/gezinme/static.h"
#include "library/kit/sag.alt.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/form.govde.h"
#include "library/widgets/grafik/akis.duzeni.h"
#include "library/widgets/segmentli.secim.h"

#include "library/widgets/anahtar.dugmesi.h"
#include "library/kit/ipucu.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A checkable button flips its own mark before clicked is emitted. Role chips therefore rely on
// the yansit() that follows each click to show what the state says.
QPushButton* cip(const QString& metin, const QIcon& ikon, QWidget* parent)
{
    auto* b = new QPushButton(ikon, metin, parent);
    b->setCheckable(true);
    b->setCursor(Qt::PointingHandCursor);
    Tema::rolVer(b, QStringLiteral("cip"));
    return b;
}

// The top test is a threshold, so a level above 2 would still get the full-rights colour, and
// anything below 1 the pale one.
QColor seviyeRengi(int seviye)
{
    if (seviye >= 2) return Tema::Palet::basari;
    if (seviye == 1) return Tema::Palet::ikinci;
    return Tema::Palet::soluk;
}

}  // namespace

// The title falls back to "Kullanıcı" when the name is missing or empty. durum_ is built in the
// initialiser list because the cards made in the body already read its groups.
KullaniciYetkiWidget::KullaniciYetkiWidget(const EntKullanici& kullanici, QWidget* parent)
    : SayfaTabani((kullanici.adiSoyadi && !kullanici.adiSoyadi->isEmpty() ? *kullanici.adiSoyadi : QStringLiteral("Kullanıcı"))
                      + QStringLiteral(" · Yetkiler"),
                  parent),
      durum_(kullanici, Static().tumMenuGruplari())
{
    setObjectName(QStringLiteral("kullaniciYetki"));
    auto* kolon = new QWidget;
    auto* l = new QVBoxLayout(kolon);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(12);
    l->addWidget(rolKarti());
    l->addWidget(tamKarti());

    // One container for the module cards lets yansit() hide them all with a single call while full
    // rights are on.
    moduller_ = new QWidget(kolon);
    moduller_->setObjectName(QStringLiteral("moduller"));
    auto* ml = new QVBoxLayout(moduller_);
    ml->setContentsMargins(0, 0, 0, 0);
    ml->setSpacing(12);
    auto* aciklama = Tema::duzYazi(QStringLiteral("Kapalı: menüde görünmez  ·  Görüntüle: bakar, değiştiremez  ·  Tam: ekler, düzenler, siler"),
                          Tema::MetinRolu::Aciklama, moduller_);
    aciklama->setObjectName(QStringLiteral("seviyeAciklamasi"));
    ml->addWidget(aciklama);
    for (const EntMenuGrup& g : durum_._gruplar()) ml->addWidget(_modulKart(g));
    l->addWidget(moduller_);

    auto* govde = new FormGovde(kolon, this);
    setIcerik(govde);

    auto* tamam = new QPushButton(Ikon::icon(QStringLiteral("check"), Qt::white, 20), QStringLiteral("Tamam"), this);
    tamam->setObjectName(QStringLiteral("tamam"));
    tamam->setProperty("rol", QStringLiteral("fab"));
    tamam->setIconSize(QSize(20, 20));
    tamam->setCursor(Qt::PointingHandCursor);
    Kit::sagAltta(tamam, this);
    // The JSON is made at the click, not earlier, so it holds the latest page chip changes too,
    // although those trigger no repaint.
    connect(tamam, &QPushButton::clicked, this, [this] { kapat(QString::fromUtf8(durum_._json().yaz())); });
    // Must come last: it dereferences ozel_, tam_, moduller_ and the module views, which exist
    // only once the cards above are built.
    yansit();
}

// The card has no parent here; the layout it is added to gives it one. Callers cast its layout to
// QVBoxLayout with static_cast, so another layout type here would break them without a compile
// error.
QWidget* KullaniciYetkiWidget::_kart(const QString& ad)
{
    auto* k = new QFrame;
    k->setObjectName(ad);
    k->setProperty("rol", QStringLiteral("kart"));
    auto* l = new QVBoxLayout(k);
    l->setContentsMargins(16, 14, 16, 14);
    l->setSpacing(10);
    return k;
}

QWidget* KullaniciYetkiWidget::rolKarti()
{
    QWidget* k = _kart(QStringLiteral("rolKarti"));
    auto* l = static_cast<QVBoxLayout*>(k->layout());
    auto* baslik = Tema::duzYazi(QStringLiteral("Hazır rol"), Tema::MetinRolu::KartBasligi, k);
    l->addWidget(baslik);
    l->addWidget(Tema::duzYazi(QStringLiteral("Bir rol seçin, isterseniz aşağıdan kişiye özel değiştirin."), Tema::MetinRolu::Aciklama, k));
    auto* satir = new QWidget(k);
    auto* akis = new AkisDuzeni(8, 8, satir);
    for (const YetkiRolu& r : KullaniciYetkiDurumu::roller()) {
        const QString metin = r.anahtar == QLatin1String(KullaniciYetkiDurumu::yoneticiRolu) ? QStringLiteral("Yönetici (tam yetki)") : r.ad;
        QPushButton* b = cip(metin, {}, satir);
        b->setObjectName(QStringLiteral("rol_") + r.anahtar);
        // The key is captured by copy because r is gone when the click comes. No yansitiyor_ test
        // is needed: setChecked() doesn't emit clicked. Tapping the role already chosen unchecks
        // its chip, and yansit() sets it again from the state.
        connect(b, &QPushButton::clicked, this, [this, anahtar = r.anahtar] {
            durum_._rolSec(anahtar);
            yansit();
        });
        akis->addWidget(b);
        rolCipleri_.insert(r.anahtar, b);
    }
    // Shown while the levels match no role; a tap does nothing.
    ozel_ = cip(QStringLiteral("Özel"), Ikon::icon(QStringLiteral("tune"), Tema::Palet::birincil, 16), satir);
    ozel_->setObjectName(QStringLiteral("rol_ozel"));
    // cip() made it checkable. Left so, a tap would leave a check mark behind, as yansit() sets
    // only this chip's visibility.
    ozel_->setCheckable(false);
    akis->addWidget(ozel_);
    l->addWidget(satir);
    return k;
}

QWidget* KullaniciYetkiWidget::tamKarti()
{
    QWidget* k = _kart(QStringLiteral("tamKarti"));
    auto* l = static_cast<QVBoxLayout*>(k->layout());
    auto* ust = new QHBoxLayout;
    ust->setSpacing(12);
    auto* ikon = new QLabel(k);
    ikon->setPixmap(Ikon::pixmap(QStringLiteral("admin_panel_settings"), Tema::Palet::birincil, 24, devicePixelRatioF()));
    ust->addWidget(ikon, 0, Qt::AlignTop);
    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(2);
    tam_ = new AnahtarDugmesi(QStringLiteral("Tam yetkili yönetici"), k);
    tam_->setObjectName(QStringLiteral("tamYetki"));
    tam_->setCursor(Qt::PointingHandCursor);
    connect(tam_, &AnahtarDugmesi::toggled, this, [this](bool on) {
        // yansit() sets this switch as well, which raises toggled. Without the return, the
        // painting would write to the state and start a second painting inside the first.
        if (yansitiyor_) return;
        durum_.tamYetkiDegis(on);
        yansit();
    });
    yazilar->addWidget(tam_);
    yazilar->addWidget(Tema::duzYazi(QStringLiteral("Tüm modüller açık; kullanıcı ekleyebilir ve yetki düzenleyebilir."), Tema::MetinRolu::Aciklama, k));
    ust->addLayout(yazilar, 1);
    l->addLayout(ust);
    return k;
}

// Gathers the card's widgets in a local ModulGorunumu and files it under grup.modul, where
// yansit() finds it. Module names have to be unique among the groups: a repeated one would replace
// the earlier entry, and the first card would no longer be updated.
QWidget* KullaniciYetkiWidget::_modulKart(const EntMenuGrup& grup)
{
    QWidget* k = _kart(QStringLiteral("modul_") + grup.modul);
    auto* l = static_cast<QVBoxLayout*>(k->layout());
    ModulGorunumu g;
    g.grupIkonu = grup.ikon;

    auto* ust = new QHBoxLayout;
    ust->setSpacing(10);
    g.ikon = new QLabel(k);
    ust->addWidget(g.ikon);
    ust->addWidget(Tema::duzYazi(KullaniciYetkiDurumu::modulBasligi(grup), Tema::MetinRolu::KartBasligi, k), 1);

    // Segment s is level s.
    auto* secim = new SegmentliSecim({}, k);
    secim->setObjectName(QStringLiteral("seviye_") + grup.modul);
    QStringList adlar, metinler;
    // The order has to stay ascending: the index that secildi reports goes to _seviyeDegis() as a
    // level, and yansit() hands a level to setSecili() as an index.
    for (int s = 0; s <= 2; ++s) {
        adlar << QStringLiteral("seviye%1").arg(s);
        metinler << KullaniciYetkiDurumu::seviyeAdi(s);
    }
    secim->setAdlar(adlar);
    secim->setSecenekler(metinler);
    g.seviye = secim;
    connect(secim, &SegmentliSecim::secildi, this, [this, modul = grup.modul](int s) {
        durum_._seviyeDegis(modul, s);
        yansit();
    });
    l->addLayout(ust);
    // Under the title, so that the card fits the narrow dialog too.
    l->addWidget(secim, 0, Qt::AlignLeft);

    g.sayfalar = new QWidget(k);
    g.sayfalar->setObjectName(QStringLiteral("sayfalar_") + grup.modul);
    auto* akis = new AkisDuzeni(8, 8, g.sayfalar);
    for (const EntSayfa& s : grup.sayfalar) {
        // A page skipped here is absent from g.cipler too, so yansit() never asks the state about
        // it.
        if (!KullaniciYetkiDurumu::cipGosterilir(s.id)) continue;
        QPushButton* b = cip(s.baslik, Ikon::icon(s.ikon, Tema::Palet::birincil, 16), g.sayfalar);
        b->setObjectName(QStringLiteral("sayfa_%1").arg(s.id));
        connect(b, &QPushButton::toggled, this, [this, id = s.id](bool on) {
            // After a role or level change yansit() checks and unchecks these chips, and each flip
            // raises toggled. Without the return those flips would be stored as page choices made
            // by the user.
            if (yansitiyor_) return;
            durum_.sayfaDegis(id, on);
        });
        akis->addWidget(b);
        g.cipler.insert(s.id, b);
    }
    l->addWidget(g.sayfalar);
    // The map keeps a copy of g, so the chips must all be in it by now; later additions to the
    // local would not reach yansit().
    modulGorunumleri_.insert(grup.modul, g);
    return k;
}

// Repaints everything instead of the changed part, because one edit shows in several places: a new
// level recolours the icon, shows or hides the pages and may change which role matches.
void KullaniciYetkiWidget::yansit()
{
    yansitiyor_ = true;
    const std::optional<QString> rol = durum_.seciliRol();
    // An empty rol equals no key, so every role chip is unchecked and the "Özel" chip appears on
    // the next line instead.
    for (auto it = rolCipleri_.cbegin(); it != rolCipleri_.cend(); ++it) it.value()->setChecked(rol == it.key());
    ozel_->setVisible(!rol);
    tam_->setChecked(durum_._tam());
    moduller_->setVisible(!durum_._tam());
    for (const EntMenuGrup& grup : durum_._gruplar()) {
        // operator[] would add an entry with null pointers for an unknown module. The constructor
        // made a card for each group of the same state, so the lookup finds a filled one.
        ModulGorunumu& g = modulGorunumleri_[grup.modul];
        const int seviye = durum_.seviye(grup.modul);
        g.ikon->setPixmap(Ikon::pixmap(g.grupIkonu, seviyeRengi(seviye), 22, devicePixelRatioF()));
        g.seviye->setSecili(seviye);
        // Level 0 hides the pages of the module; levels 1 and 2 show them.
        g.sayfalar->setVisible(seviye > 0);
        for (auto it = g.cipler.cbegin(); it != g.cipler.cend(); ++it) {
            QPushButton* b = it.value();
            b->setEnabled(durum_.cipEtkin(it.key(), grup.modul));
            b->setChecked(durum_.cipSecili(it.key(), grup.modul));
            b->setToolTip(Kit::duzIpucu(durum_.cipIpucu(it.key(), grup.modul)));
        }
    }
    // Cleared only after the last setChecked(). A return added above this line would leave the
    // switch and the page chips ignoring the user.
    yansitiyor_ = false;
}
