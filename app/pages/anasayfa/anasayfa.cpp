#include "anasayfa.h"

#include "library/servisler/ayar/ayar.bildirimi.h"
#include "library/theme/tema.kabuk.h"

#include "library/gezinme/const.h"
#include "library/gezinme/navigator.h"
#include "library/gezinme/static.h"
#include "library/kit/sayfa.cercevesi.h"
#include "library/kit/sayfa.tabani.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"
#include "pages/anasayfa/kabuk.h"
#include "pages/anasayfa/cekmece.katmani.h"
#include "pages/anasayfa/drawer.menu.h"
#include "pages/anasayfa/kullanici.menu.h"
#include "pages/sayfa.kayitlari.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kAppBarYuksekligi = 56;
constexpr int kKaliciDrawerGenisligi = 280;

// The app bar's background, painted so it does not depend on the style sheet being applied.
class AppBar : public QWidget {
public:
    explicit AppBar(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("appBar"));
        setFixedHeight(kAppBarYuksekligi);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Tema::Palet::birincil);
    }
};

// Round icon button of the app bar.
class AppBarIkonu : public QAbstractButton {
public:
    AppBarIkonu(const QString& ikon, QWidget* parent) : QAbstractButton(parent), ikon_(ikon)
    {
        setFixedSize(48, 48);
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (underMouse() || isDown() || hasFocus()) {
            p.setPen(Qt::NoPen);
            p.setBrush(isDown() ? Tema::Kabuk::ustOrtuBasili : Tema::Kabuk::ustOrtu);
            p.drawEllipse(QRectF(rect()).adjusted(4, 4, -4, -4));
        }
        p.drawPixmap(QPointF(12, 12), Ikon::pixmap(ikon_, Qt::white, 24, devicePixelRatioF()));
    }

private:
    QString ikon_;
};

}  // namespace

Anasayfa::Anasayfa(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("anasayfa"));
    anasayfaKey().attach(this);
    // Saved settings may change the title's company; the drawer follows them by itself.
    connect(&AyarBildirimi::instance(), &AyarBildirimi::kaydedildi, this, [this] { basligiYaz(); });
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Tema::Palet::zemin);
    setPalette(pal);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);

    appBar_ = new AppBar(this);
    auto* bl = new QHBoxLayout(appBar_);
    barDuzeni_ = bl;
    bl->setContentsMargins(4, 0, 8, 0);
    bl->setSpacing(4);
    menuButonu_ = new AppBarIkonu(QStringLiteral("menu"), appBar_);
    menuButonu_->setObjectName(QStringLiteral("menuButonu"));
    menuButonu_->setToolTip(QStringLiteral("Menü"));
    connect(menuButonu_, &QAbstractButton::clicked, this, &Anasayfa::drawerAc);
    bl->addWidget(menuButonu_);
    baslik_ = new QLabel(appBar_);
    baslik_->setObjectName(QStringLiteral("appBarBaslik"));
    baslik_->setProperty("rol", QStringLiteral("appBarBaslik"));
    baslik_->setTextFormat(Qt::PlainText);
    QFont bf = Tema::yazi(baslik_->font(), 18, QFont::DemiBold);
    bf.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    baslik_->setFont(bf);
    QPalette bp = baslik_->palette();
    bp.setColor(QPalette::WindowText, Qt::white);
    baslik_->setPalette(bp);
    baslik_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bl->addSpacing(12);
    bl->addWidget(baslik_, 1);
    bl->addWidget(_kullaniciMenu());
    l->addWidget(appBar_);

    satir_ = new QHBoxLayout;
    satir_->setContentsMargins(0, 0, 0, 0);
    satir_->setSpacing(0);
    govde_ = new QWidget(this);
    govde_->setObjectName(QStringLiteral("govde"));
    govdeDuzeni_ = new QVBoxLayout(govde_);
    govdeDuzeni_->setContentsMargins(0, 0, 0, 0);
    satir_->addWidget(govde_, 1);
    l->addLayout(satir_, 1);

    genis_ = platformDesktop(this);
    duzeniKur();
    govdeyiKur();
    basligiYaz();
}

Anasayfa::~Anasayfa()
{
    anasayfaKey().detach(this);
    // The page before the bar that holds its actions.
    delete govdeSayfasi_.data();
}

QString Anasayfa::_kullaniciAdi() const
{
    return Static::getKullanici().adiSoyadi.value_or(QString());
}

QString Anasayfa::_basHarfler() const
{
    return Kabuk::basHarfler(_kullaniciAdi());
}

QWidget* Anasayfa::_kullaniciMenu()
{
    kullaniciButonu_ = new KullaniciMenuButonu(appBar_);
    connect(kullaniciButonu_, &QAbstractButton::clicked, this, [this] { _kullaniciMenuAc(); });
    return kullaniciButonu_;
}

Kit::Gorev Anasayfa::_kullaniciMenuAc()
{
    if (menuAcik_) co_return;
    menuAcik_ = true;
    const QVariant secim = co_await Kit::capayaAc(new KullaniciMenu(_basHarfler(), _kullaniciAdi()), kullaniciButonu_);
    menuAcik_ = false;
    switch (secim.toInt()) {
    case KullaniciMenu::sifre:
        Kabuk::sifreDegistirAc(this);
        break;
    case KullaniciMenu::oturumlar:
        Kabuk::aktifOturumlariAc();
        break;
    case KullaniciMenu::cikis:
        Kabuk::cikisYap(this);
        break;
    default:
        break;
    }
}

KapanmaKorumasi* Anasayfa::govdeKorumasi() const
{
    return dynamic_cast<KapanmaKorumasi*>(govdeSayfasi_.data());
}

bool Anasayfa::kapanmaEngelli() const
{
    const KapanmaKorumasi* k = govdeKorumasi();
    return soruluyor_ || (k && k->kapanmaEngelli());
}

bool Anasayfa::sorulmali() const
{
    const KapanmaKorumasi* k = govdeKorumasi();
    return k && k->sorulmali();
}

QCoro::Task<bool> Anasayfa::kapanabilir()
{
    KapanmaKorumasi* k = govdeKorumasi();
    if (!k) co_return true;
    co_return co_await k->kapanabilir();
}

void Anasayfa::sayfaSec(const std::optional<EntSayfa>& sayfa)
{
    // Compared without a temporary optional: GCC's -O2 flags one as maybe uninitialised.
    const bool istenenVar = sayfa && sayfa->sayfa;
    const bool ayni = govdeSayfasi_ && (istenenVar ? govdeSayfaId_ == sayfa->id : !govdeSayfaId_);
    // Another entry throws the body away: typed work is not dropped without asking.
    if (!ayni && (kapanmaEngelli() || sorulmali())) {
        sorupSec(sayfa);
        return;
    }
    sayfayiGoster(sayfa);
}

Kit::Gorev Anasayfa::sorupSec(std::optional<EntSayfa> sayfa)
{
    // The drawer marked the entry it was asked for: it shows the body's own again until the
    // answer lets the body go.
    if (DrawerMenu* d = drawerKey().currentState()) d->yenile();
    if (soruluyor_) co_return;
    KapanmaKorumasi* k = govdeKorumasi();
    if (!k || k->kapanmaEngelli()) co_return;  // a save on its way: nothing leaves now
    QPointer<QWidget> govde = govdeSayfasi_;
    soruluyor_ = true;
    const bool tamam = co_await k->kapanabilir();
    soruluyor_ = false;
    // The body changed meanwhile (the answer's save, a sign-out): the choice is stale.
    if (!tamam || govde != govdeSayfasi_) co_return;
    sayfayiGoster(sayfa);
}

void Anasayfa::sayfayiGoster(const std::optional<EntSayfa>& sayfa)
{
    const bool dashboardGosteriliyor = govdeSayfasi_ && !govdeSayfaId_;
    const bool sayfaVar = sayfa && sayfa->sayfa;
    if (!sayfaVar && dashboardGosteriliyor) {
        // A fresh dashboard loads by itself; the one already shown reloads.
        if (auto* d = qobject_cast<Dashboard*>(govdeSayfasi_.data())) d->yenile();
    }
    seciliSayfa_ = sayfa;
    govdeyiKur();
    basligiYaz();
    if (DrawerMenu* d = drawerKey().currentState()) d->yenile();
}

void Anasayfa::sayfaSecId(int id)
{
    for (const EntSayfa& s : Static().sayfalar()) {
        if (s.id == id) {
            sayfaSec(s);
            return;
        }
    }
}

void Anasayfa::govdeyiKur()
{
    const bool sayfaVar = seciliSayfa_ && seciliSayfa_->sayfa;
    const std::optional<int> anahtar = sayfaVar ? std::optional<int>(seciliSayfa_->id) : std::nullopt;
    if (govdeSayfasi_ && govdeSayfaId_ == anahtar) return;

    QWidget* yeni = sayfaVar ? seciliSayfa_->sayfa() : nullptr;
    if (!yeni) {
        yeni = new Dashboard(
            &dashboardDurumu_, [this](int id) { sayfaSecId(id); }, [this](const EntSayfa& s) { sayfaSec(s); });
    }
    // The old body may be the sender of the click that brought us here: let it finish first.
    if (govdeSayfasi_) {
        govdeDuzeni_->removeWidget(govdeSayfasi_);
        govdeSayfasi_->hide();
        // Its actions leave the bar now; they go with the page.
        if (barSayfasi_) barSayfasi_->eylemSatiri()->hide();
        govdeSayfasi_->deleteLater();
    }
    barSayfasi_ = nullptr;
    yeni->setParent(govde_);
    govdeDuzeni_->addWidget(yeni);
    // A page that leaves its actions to its host has this bar as its app bar: its title (which
    // may change, the invoice editor's account) and its actions, before the user menu.
    if (auto* s = qobject_cast<SayfaTabani*>(yeni);
        s && SayfaCercevesi::of(s)->kabukBarinaKur(barDuzeni_, barDuzeni_->indexOf(kullaniciButonu_), baslik_))
        barSayfasi_ = s;
    yeni->show();
    govdeSayfasi_ = yeni;
    govdeSayfaId_ = anahtar;
}

void Anasayfa::basligiYaz()
{
    baslik_->setText(barSayfasi_ ? barSayfasi_->baslik() : seciliSayfa_ ? seciliSayfa_->baslik : QStringLiteral("Anasayfa"));
    kullaniciButonu_->ayarla(_basHarfler(), _kullaniciAdi(), genis_);
}

void Anasayfa::yenile()
{
    basligiYaz();
    if (DrawerMenu* d = drawerKey().currentState()) d->yenile();
}

void Anasayfa::duzeniKur()
{
    menuButonu_->setVisible(!genis_);
    if (genis_) {
        if (cekmece_) cekmece_->kapat(false);
        if (!kaliciDrawer_) {
            auto* d = new DrawerMenu(this);
            d->setFixedWidth(kKaliciDrawerGenisligi);
            satir_->insertWidget(0, d);
            // Keyboard order as on screen: the app bar, the drawer, the page.
            d->setTabOncesi(kullaniciButonu_);
            kaliciDrawer_ = d;
        }
    } else if (kaliciDrawer_) {
        satir_->removeWidget(kaliciDrawer_);
        kaliciDrawer_->hide();
        kaliciDrawer_->deleteLater();
        kaliciDrawer_ = nullptr;
    }
    kullaniciButonu_->ayarla(_basHarfler(), _kullaniciAdi(), genis_);
}

void Anasayfa::drawerAc()
{
    if (genis_) return;
    if (cekmece_ && !cekmece_->kapaniyor()) return;
    cekmece_ = new CekmeceKatmani(this);
    cekmece_->ac();
}

void Anasayfa::drawerKapat(bool animasyonlu)
{
    if (cekmece_) cekmece_->kapat(animasyonlu);
}

bool Anasayfa::drawerAcik() const
{
    return cekmece_ && !cekmece_->kapaniyor();
}

void Anasayfa::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const bool genis = platformDesktop(this);
    if (genis != genis_) {
        genis_ = genis;
        duzeniKur();
    }
}

void Anasayfa::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Built before it had its final size: settle the layout for the window it is shown in.
    const bool genis = platformDesktop(this);
    if (genis != genis_) {
        genis_ = genis;
        duzeniKur();
    }
}

QWidget* anasayfaOlustur() { return new Anasayfa; }
