#include "library/kit/sayfa.tabani.h"

#include "library/gezinme/dairesel.gosterge.h"
#include "library/gezinme/navigator.h"
#include "library/gezinme/showdialogs.h"
#include "library/kit/sayfa.cercevesi.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "library/theme/tema.renk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

QString yuvarlakButonStili(const QColor& renk)
{
    // A text action's text takes the icon's colour, so it shows on the shell's blue bar too.
    return QStringLiteral("QToolButton { border: none; border-radius: 20px; background: transparent; color: %2; }"
                          "QToolButton:hover, QToolButton:focus { background: %1; }")
        .arg(Tema::rgba(renk, 0.12), renk.name());
}

}  // namespace

SayfaTabani::SayfaTabani(const QString& baslik, QWidget* parent)
    : QWidget(parent), baslik_(baslik), eylemRengi_(CorporateTheme::primary)
{
    // The page's own background, whatever it is laid over (a dialog host turns it off).
    setAutoFillBackground(true);
    QPalette zemin = palette();
    zemin.setColor(QPalette::Window, Tema::Palet::zemin);
    setPalette(zemin);
    duzen_ = new QVBoxLayout(this);
    duzen_->setContentsMargins(0, 0, 0, 0);
    duzen_->setSpacing(0);
    ust_ = new QVBoxLayout;
    ust_->setContentsMargins(0, 0, 0, 0);
    ust_->setSpacing(0);
    duzen_->addLayout(ust_);

    durumlar_ = new QStackedWidget(this);
    durumlar_->setObjectName(QStringLiteral("durumlar"));

    yukleniyorSayfasi_ = new QWidget(durumlar_);
    yukleniyorSayfasi_->setObjectName(QStringLiteral("yukleniyor"));
    auto* yl = new QVBoxLayout(yukleniyorSayfasi_);
    auto* gosterge = new DaireselGosterge(yukleniyorSayfasi_);
    gosterge->setObjectName(QStringLiteral("yukleniyorGostergesi"));
    yl->addWidget(gosterge, 0, Qt::AlignCenter);
    durumlar_->addWidget(yukleniyorSayfasi_);

    bos_ = new QWidget(durumlar_);
    bos_->setObjectName(QStringLiteral("bos"));
    auto* bl = new QVBoxLayout(bos_);
    bl->addStretch(1);
    bosIkon_ = new QLabel(bos_);
    bosIkon_->setAlignment(Qt::AlignCenter);
    bl->addWidget(bosIkon_);
    bosMetni_ = new QLabel(QStringLiteral("Kayıt yok"), bos_);
    bosMetni_->setObjectName(QStringLiteral("bosMetni"));
    bosMetni_->setAlignment(Qt::AlignCenter);
    bosMetni_->setTextFormat(Qt::PlainText);
    bosMetni_->setStyleSheet(Tema::stil(Tema::MetinRolu::Bos));
    bl->addWidget(bosMetni_);
    bosEylemi_ = new QPushButton(bos_);
    bosEylemi_->setObjectName(QStringLiteral("bosEylemi"));
    bosEylemi_->setCursor(Qt::PointingHandCursor);
    bosEylemi_->hide();
    connect(bosEylemi_, &QPushButton::clicked, this, [this] {
        if (auto e = bosEylem_) e();  // a copy: the action may set another one
    });
    bl->addSpacing(12);
    bl->addWidget(bosEylemi_, 0, Qt::AlignCenter);
    bl->addStretch(2);
    durumlar_->addWidget(bos_);
    setBosGorunum(QStringLiteral("Kayıt yok"));

    hata_ = new QWidget(durumlar_);
    hata_->setObjectName(QStringLiteral("hata"));
    auto* hl = new QVBoxLayout(hata_);
    hl->addStretch(1);
    auto* hataIkon = new QLabel(hata_);
    hataIkon->setAlignment(Qt::AlignCenter);
    hataIkon->setPixmap(Ikon::pixmap(QStringLiteral("cloud_off"), CorporateTheme::grey, 64, devicePixelRatioF()));
    hl->addWidget(hataIkon);
    hataMetni_ = new QLabel(hata_);
    hataMetni_->setObjectName(QStringLiteral("hataMetni"));
    hataMetni_->setAlignment(Qt::AlignCenter);
    hataMetni_->setTextFormat(Qt::PlainText);  // server texts
    hataMetni_->setWordWrap(true);
    hataMetni_->setStyleSheet(Tema::stil(Tema::MetinRolu::Bos));
    hl->addWidget(hataMetni_);
    auto* tekrar = new QPushButton(QStringLiteral("Tekrar dene"), hata_);
    tekrar->setObjectName(QStringLiteral("tekrarDene"));
    tekrar->setProperty("rol", QStringLiteral("text"));
    tekrar->setCursor(Qt::PointingHandCursor);
    connect(tekrar, &QPushButton::clicked, this, [this] { yenile(); });
    hl->addWidget(tekrar, 0, Qt::AlignCenter);
    hl->addStretch(2);
    durumlar_->addWidget(hata_);
    duzen_->addWidget(durumlar_, 1);

    eylemler_ = new QWidget(this);
    eylemler_->setObjectName(QStringLiteral("eylemler"));
    eylemDuzeni_ = new QHBoxLayout(eylemler_);
    eylemDuzeni_->setContentsMargins(0, 0, 0, 0);
    eylemDuzeni_->setSpacing(4);
    yenile_ = eylemEkle(QStringLiteral("refresh"), QStringLiteral("Yenile"), QStringLiteral("yenile"));
    connect(yenile_, &QToolButton::clicked, this, [this] { yenile(); });
    yenile_->setVisible(false);  // until the page sets its load
    eylemler_->hide();
}

SayfaTabani::~SayfaTabani()
{
    // Lent to the shell's app bar: it goes with the page.
    if (eylemler_ && !isAncestorOf(eylemler_)) delete eylemler_.data();
}

void SayfaTabani::eylemSatiriniBaraBirak()
{
    if (!cerceve_ || !cerceve_->barVar()) eylemYerlesti_ = false;
}

bool SayfaTabani::eylemiVar() const
{
    return (yukleyici_ && yenile_) || ikonlar_.size() > (yenile_ ? 1 : 0);
}

void SayfaTabani::yukleyiciKuruldu()
{
    if (yenile_) yenile_->setVisible(true);
    // Nothing to show before the first answer.
    if (nesil_ == 0 && !icerikteYukle_) durumGoster(Durum::Yukleniyor);
}

void SayfaTabani::setKendiYenileButonu(QAbstractButton* buton)
{
    if (yenile_) {
        ikonlar_.removeIf([this](const auto& p) { return p.first == yenile_; });
        delete yenile_;
        yenile_ = nullptr;
    }
    yenilenebilir_ = true;
    connect(buton, &QAbstractButton::clicked, this, [this] { yenile(); });
}

QToolButton* SayfaTabani::eylemEkle(const QString& ikon, const QString& ipucu, const QString& ad)
{
    auto* b = new QToolButton(eylemler_);
    b->setObjectName(ad);
    b->setIconSize(QSize(24, 24));
    b->setFixedSize(40, 40);
    b->setAutoRaise(true);
    b->setToolTip(ipucu);
    b->setCursor(Qt::PointingHandCursor);
    eylemDuzeni_->addWidget(b);
    ikonlar_.append({b, ikon});
    b->setIcon(Ikon::icon(ikon, eylemRengi_, 24));
    b->setStyleSheet(yuvarlakButonStili(eylemRengi_));
    return b;
}

void SayfaTabani::eylemRenginiKur(const QColor& renk)
{
    eylemRengi_ = renk;
    for (const auto& [b, ikon] : std::as_const(ikonlar_)) {
        b->setIcon(Ikon::icon(ikon, renk, 24));
        b->setStyleSheet(yuvarlakButonStili(renk));
    }
}

void SayfaTabani::setIcerik(QWidget* icerik)
{
    if (icerik_) {
        durumlar_->removeWidget(icerik_);
        icerik_->deleteLater();
    }
    icerik_ = icerik;
    durumlar_->addWidget(icerik_);
    durumGoster(durum_);
}

void SayfaTabani::setBosGorunum(const QString& metin, const QString& ikon)
{
    bosMetni_->setText(metin);
    bosIkon_->setPixmap(Ikon::pixmap(ikon, CorporateTheme::grey, 64, devicePixelRatioF()));
}

void SayfaTabani::setBosEylemi(const QString& metin, std::function<void()> eylem)
{
    bosEylem_ = std::move(eylem);
    bosEylemi_->setText(metin);
    bosEylemi_->setVisible(!metin.isEmpty() && bosEylem_);
}

void SayfaTabani::setAltAlan(QWidget* alan)
{
    if (alt_ == alan) return;
    if (alt_) alt_->deleteLater();
    alt_ = alan;
    if (!alan) return;
    alan->setParent(this);
    // Right under the states: a multiple picker's bar, added later, stays below it.
    duzen_->insertWidget(duzen_->indexOf(durumlar_) + 1, alan);
    alan->show();
}

void SayfaTabani::setIkon(const QString& ikon)
{
    ikon_ = ikon;
    Q_EMIT baslikDegisti();
}

void SayfaTabani::setAltBaslik(const QString& metin)
{
    altBaslik_ = metin;
    Q_EMIT baslikDegisti();
}

void SayfaTabani::durumGoster(Durum d, const QString& hataMetni)
{
    const bool degisti = d != durum_;
    durum_ = d;
    if (d == Durum::Hata) hataMetni_->setText(hataMetni.isEmpty() ? QStringLiteral("Liste alınamadı.") : hataMetni);
    // The content hides while a load runs: keep in mind who had the keyboard inside the page.
    const bool gizlenir = d == Durum::Yukleniyor && !icerikteYukle_;
    // The window's own focus widget, not the application's: a window that is not the active one
    // (another program came in front meanwhile) still gets it back when it is.
    if (gizlenir && !odakOncesi_) {
        QWidget* f = window()->focusWidget();
        if (f && f != this && isAncestorOf(f) && !yukleniyorSayfasi_->isAncestorOf(f)) odakOncesi_ = f;
    }
    QWidget* w = nullptr;
    switch (d) {
    case Durum::Yukleniyor: w = yukleniyorSayfasi_; break;
    case Durum::Bos: w = bos_; break;
    case Durum::Hata: w = hata_; break;
    case Durum::Icerik: w = icerik_; break;
    }
    // Loading in place leaves the content where it is.
    if (w && !(d == Durum::Yukleniyor && icerikteYukle_)) durumlar_->setCurrentWidget(w);
    if (gizlenir && odakOncesi_) odakAra_ = window()->focusWidget();
    if (d != Durum::Yukleniyor && odakOncesi_) odagiGeriVer();
    if (degisti) Q_EMIT durumDegisti(d);
    if (d != Durum::Yukleniyor) tutulanTablariVer();
}

bool SayfaTabani::focusNextPrevChild(bool next)
{
    // A Tab while a load hides the content, from a control of the page whose next stop is that
    // content: it would pass the content by (into the drawer, say). It waits for the load; a
    // fast typist's Tab after opening a page lands where it would once the page is shown.
    QWidget* f = QApplication::focusWidget();
    const bool bekle = next && f && (f == this || isAncestorOf(f))
                       && ((durum_ == Durum::Yukleniyor && calisan_ > 0 && tabGizliyeGider(f, icerik_))
                           || (yuklenenBolum_ && tabGizliyeGider(f, yuklenenBolum_)));
    // The page itself holds the keyboard for its first control, which shows with the rows: a Tab
    // meanwhile goes on from that control once it has the keyboard. Whether the key or the rows
    // are read first is chance; either way the Tab now lands where it does on the shown page.
    const bool yerineTutuyor = next && f == this && odakOncesi_ && odakAra_ == this && durum_ == Durum::Yukleniyor && calisan_ > 0;
    if (bekle || yerineTutuyor) {
        if (tabKaynagi_ != f) tutulanTab_ = 0;
        tabKaynagi_ = f;
        ++tutulanTab_;
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void SayfaTabani::bolumYukleniyor(QWidget* bolum, bool yukleniyor)
{
    if (yukleniyor) {
        yuklenenBolum_ = bolum;
        return;
    }
    if (yuklenenBolum_ != bolum) return;
    yuklenenBolum_ = nullptr;
    tutulanTablariVer();
}

bool SayfaTabani::tabGizliyeGider(QWidget* kaynak, QWidget* gizli)
{
    if (!gizli || gizli->isVisible()) return false;
    for (QWidget* w = kaynak->nextInFocusChain(); w && w != kaynak; w = w->nextInFocusChain()) {
        if (w == gizli || gizli->isAncestorOf(w)) return true;
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) return false;
    }
    return false;
}

void SayfaTabani::tutulanTablariVer()
{
    const int n = std::exchange(tutulanTab_, 0);
    QPointer<QWidget> kaynak = std::exchange(tabKaynagi_, nullptr);
    // Only while the keyboard is still where they were pressed: a click elsewhere meanwhile, or
    // the keyboard taken by what the load brought up (an alert), drops them.
    for (int i = 0; i < n && kaynak && QApplication::focusWidget() == kaynak; ++i) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(kaynak, &tab);
        kaynak = QApplication::focusWidget();
    }
}

void SayfaTabani::odagiGeriVer()
{
    QWidget* once = std::exchange(odakOncesi_, nullptr);
    QWidget* ara = std::exchange(odakAra_, nullptr);
    // The user moved the keyboard elsewhere meanwhile: it stays there.
    if (window()->focusWidget() != ara) return;
    QWidget* hedef = once && once->isVisibleTo(window()) && once->isEnabled() ? once : ilkOdak();
    if (hedef && (!hedef->isVisibleTo(window()) || !hedef->isEnabled())) hedef = nullptr;
    (hedef ? hedef : this)->setFocus(Qt::OtherFocusReason);
    // Tabs kept while the page held the keyboard in its place go on from where it is now.
    if (ara == this && tabKaynagi_ == this) tabKaynagi_ = window()->focusWidget();
}

QCoro::Task<void> SayfaTabani::yukle()
{
    if (!yukleyici_) co_return;
    const int benim = ++nesil_;
    durumGoster(Durum::Yukleniyor);
    QPointer<SayfaTabani> self(this);
    ++calisan_;
    auto gorev = yukleyici_();
    Uygulayici uygula = co_await std::move(gorev);
    if (!self) co_return;  // the page went away
    --calisan_;
    if (benim != nesil_) co_return;  // a newer load runs
    bekleyenHata_.clear();
    const Durum d = uygula();
    if (!self) co_return;
    ++tamamlanan_;
    durumGoster(d, d == Durum::Hata ? std::exchange(bekleyenHata_, QString()) : QString());
    yuklemeUygulandi();
}

QCoro::Task<void> SayfaTabani::yerindeYukle()
{
    const bool once = std::exchange(icerikteYukle_, true);
    QPointer<SayfaTabani> self(this);
    co_await yukle();
    if (self) icerikteYukle_ = once;
}

void SayfaTabani::setBaslik(const QString& baslik)
{
    baslik_ = baslik;
    Q_EMIT baslikDegisti();
}

QCoro::Task<bool> SayfaTabani::kapanabilir()
{
    co_return true;
}

Kit::Is<bool> SayfaTabani::onaylaVeYap(OnayliIslem o)
{
    if (onayliIslemde_ || !o.islem) co_return false;
    onayliIslemde_ = true;
    const bool evet = co_await ShowDialogs::instance().showOnay(o.baslik, o.mesaj, o.onayMetni, o.yikici);
    if (!evet) {
        onayliIslemde_ = false;
        co_return false;
    }
    const bool tamam = co_await o.islem();
    onayliIslemde_ = false;
    if (!tamam) co_return false;  // the request wrapper has said why
    if (!o.basariMetni.isEmpty()) bildir(Tema::Palet::basariZemin, o.basariMetni);
    if (o.yenile) yukle();
    co_return true;
}

bool SayfaTabani::kendiRotasi() const
{
    Navigator* nav = Navigator::current();
    return nav && Navigator::contentOf(nav->routeOf(this)) == this;
}

bool SayfaTabani::rotasiUstte() const
{
    Navigator* nav = Navigator::current();
    QWidget* rota = nav ? nav->routeOf(this) : nullptr;
    return rota && nav->top() == rota;
}

void SayfaTabani::rotayiKapat(const QVariant& v)
{
    if (auto* nav = Navigator::current()) nav->closeRoute(this, v);
}

SnackBar* SayfaTabani::bildir(const QColor& renk, const QString& mesaj)
{
    return ShowDialogs::instance().showSnackBar(renk, mesaj, this);
}

void SayfaTabani::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!std::exchange(ilkGosterim_, false)) return;
    if (!eylemYerlesti_) {
        eylemYerlesti_ = true;
        // Not placed by the page nor taken by a bar: a slim row at the top right.
        if (eylemler_->parentWidget() != this) {
            eylemler_->show();  // where the page put it
        } else if (eylemiVar()) {
            auto* satir = new QHBoxLayout;
            satir->setContentsMargins(8, 8, 8, 0);
            satir->addStretch(1);
            satir->addWidget(eylemler_);
            ust_->insertLayout(0, satir);
            eylemler_->show();
        }
    }
    // The page's own first control takes the keyboard now, before the host gives it to the first
    // line edit it finds (a segment or a picker field may come first).
    if (QWidget* hedef = ilkOdak(); hedef && hedef->isVisibleTo(this) && hedef->isEnabled())
        hedef->setFocus(Qt::OtherFocusReason);
    // Otherwise the first input unless something inside already has it; on the next turn,
    // after the host has given the focus to the route. Only while the page is still shown on the
    // top route: a dialog closed before that turn (Escape at once) would get the keyboard back
    // into its hidden field, lost when the dialog goes, and one opened over the page keeps it.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible()) return;
        if (Navigator* nav = Navigator::of(this); nav && nav->routeOf(this) && nav->top() != nav->routeOf(this)) return;
        QWidget* f = window()->focusWidget();
        if (f && (f == this || isAncestorOf(f)) && f != this && f->isVisibleTo(window())) return;
        QWidget* hedef = ilkOdak();
        if (hedef && !hedef->isVisibleTo(window()) && durum_ == Durum::Yukleniyor) {
            // The first control shows with the rows: the page holds the keyboard (F5 works)
            // and hands it over once they are in.
            setFocus(Qt::OtherFocusReason);
            odakOncesi_ = hedef;
            odakAra_ = window()->focusWidget();
            return;
        }
        (hedef ? hedef : this)->setFocus(Qt::OtherFocusReason);
    });
    // The first load runs once the page is on screen, not while it is built.
    if (yukleyici_) yukle();
}

void SayfaTabani::keyPressEvent(QKeyEvent* event)
{
    Navigator* nav = Navigator::of(this);
    QWidget* rota = nav ? nav->routeOf(this) : nullptr;
    const bool yalin = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (event->key() == Qt::Key_F5 && yalin) {
        // Under a dialog nothing reloads (a key sent to a widget of the page below).
        if (rota && nav->top() != rota) {
            event->accept();
            return;
        }
        // F5 reaches the innermost page around the focus: only that page reloads.
        if (yukleyici_ || yenilenebilir_) {
            event->accept();
            yenile();
            return;
        }
    }
    // Escape on a pushed page is its back arrow (through the leave guard of an editor), as
    // Escape closes a dialog. Not on the bottom route, where there is nowhere to go back to.
    if (event->key() == Qt::Key_Escape && yalin && cerceve_ && cerceve_->appBarVar() && rota && nav->top() == rota && !Navigator::isDialogRoute(rota)
        && Navigator::contentOf(rota) == this && nav->routes().indexOf(rota) > 0) {
        event->accept();
        geriIstendi();
        return;
    }
    QWidget::keyPressEvent(event);
}
