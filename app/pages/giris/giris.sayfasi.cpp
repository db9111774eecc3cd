#include "pages/giris/giris.sayfasi.h"

#include "library/theme/tema.kabuk.h"

#include "library/gezinme/const.h"
#include "library/istek/httpislemler.h"
#include "library/depo/localstorage.h"
#include "library/istek/oturum.h"
#include "library/gezinme/showdialogs.h"
#include "library/istek/sunucu.adresi.h"
#include "library/kit/sayfa.tabani.h"
#include "library/servisler/noauth/servis.noauth.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/textbox.widget.h"
#include "library/widgets/dolu.kutu.h"
#include "pages/giris/giris.ayarlar.h"
#include "pages/giris/giris.parcalari.h"
#include "pages/sayfa.kayitlari.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString k(const char* anahtar) { return QString::fromLatin1(anahtar); }

QLabel* baslikEtiketi(const QString& s, QWidget* parent)
{
    auto* l = girisEtiketi(s, 12, 600, Tema::Palet::ikincil, parent);
    QFont f = l->font();
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    l->setFont(f);
    return l;
}

// The white card of the form.
// Tells once when it was first painted: the form is then on screen.
class GirisKarti : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void()> ilkKare;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (ilkKare) QTimer::singleShot(0, this, std::exchange(ilkKare, {}));
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 0; i < 6; ++i) {  // a soft shadow under the card
            p.setPen(Qt::NoPen);
            p.setBrush(Tema::Kabuk::satirUzerinde);
            p.drawRoundedRect(QRectF(rect()).adjusted(6 - i, 8 - i, i - 6, i - 4), 18, 18);
        }
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(rect()).adjusted(6, 4, -6, -8), 16, 16);
    }
};

// The scrolled content: the dark-blue diagonal gradient behind everything.
class GirisZemini : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient g(QPointF(0, 0), QPointF(width(), height()));
        g.setColorAt(0.0, Tema::Kabuk::gece);
        g.setColorAt(0.55, Tema::Palet::birincil);
        g.setColorAt(1.0, Tema::Palet::ikinci);
        p.fillRect(rect(), g);
    }
};

// The sign-in request; what it tells of the credential store is said even when the page has
// gone meanwhile.
QCoro::Task<bool> oturumAc(NoAuthServis::GirisFormu form)
{
    NoAuthServis servis;
    const bool ok = co_await servis.girisYap(form);
    if (ok && Oturum::hatirlanamadiIlkKez())
        ShowDialogs::instance().showSnackBar(Tema::Palet::uyariZemin,
                                             QStringLiteral("Bu bilgisayarda parola deposu kullanılamadı; \"Beni Hatırla\" "
                                                            "saklanamadı. Bir sonraki açılışta yeniden giriş yapmanız gerekecek."));
    co_return ok;
}

}  // namespace

bool GirisSayfasi::firmaKoduGecerli(const QString& normalKod)
{
    static const QRegularExpression desen(QStringLiteral("^[a-z0-9]([a-z0-9-]*[a-z0-9])?$"));
    return desen.match(normalKod).hasMatch();
}

GirisSayfasi::GirisSayfasi(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("girisSayfasi"));
    setWindowTitle(QStringLiteral("Velor Dervo"));

    LocalStorage& ls = LocalStorage::instance();
    formVerisi_.kullaniciAdi = ls.getString(k(Anahtar::kullaniciAdi)).value_or(QString());
    if (const auto kod = ls.getString(k(Anahtar::firmaKodu))) formVerisi_.firmaKodu = *kod;
    else formVerisi_.firmaKodu = SunucuAdresi::adrestenFirmaKodu(SunucuAdresi::etkinAdres()).value_or(QString());
    formVerisi_.beniHatirla = ls.getBool(k(Anahtar::beniHatirla)).value_or(true);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    kaydirma_ = new QScrollArea(this);
    kaydirma_->setObjectName(QStringLiteral("girisKaydirma"));
    kaydirma_->setFrameShape(QFrame::NoFrame);
    // No Tab stop of its own: it shows no focus, and it scrolls to whichever field takes the keyboard.
    kaydirma_->setFocusPolicy(Qt::NoFocus);
    kaydirma_->setWidgetResizable(true);
    kaydirma_->viewport()->setAutoFillBackground(false);
    l->addWidget(kaydirma_);

    icerik_ = new GirisZemini;
    icerik_->setObjectName(QStringLiteral("girisIcerik"));
    auto* dikey = new QVBoxLayout(icerik_);
    // 24 around the card's visible edge; the card's shadow takes 6 at the sides.
    dikey->setContentsMargins(18, 20, 18, 16);
    dikey->addStretch(1);
    satir_ = new QHBoxLayout;
    satir_->setSpacing(48);  // between the panel and the card; with the panel hidden there is none
    dikey->addLayout(satir_);
    dikey->addStretch(1);
    kaydirma_->setWidget(icerik_);

    panel_ = new GirisBilgiPaneli(icerik_);
    panel_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    satir_->addWidget(panel_, 1, Qt::AlignVCenter);

    auto* kart = new GirisKarti(icerik_);
    kart->ilkKare = [this] { ilkKareBitti(); };
    kart_ = kart;
    kart_->setObjectName(QStringLiteral("girisKarti"));
    satir_->addWidget(kart_, 0, Qt::AlignVCenter);
    auto* kl = new QVBoxLayout(kart_);
    kl->setContentsMargins(6 + 32, 4 + 32, 6 + 32, 8 + 28);
    kl->setSpacing(0);

    auto* baslik = girisEtiketi(QStringLiteral("Giriş Yap"), 28, 700, Tema::Palet::metin, kart_);
    baslik->setObjectName(QStringLiteral("girisBaslik"));
    kl->addWidget(baslik);
    kl->addSpacing(4);
    kl->addWidget(girisEtiketi(QStringLiteral("Hesabınıza giriş yapın"), 16, 400, Tema::Palet::ikincil, kart_));
    kl->addSpacing(28);

    const QColor ikonRenk = Tema::Palet::ikincil;
    auto yazildi = [this](QString FormVerisi::*alan) {
        return [this, alan](const QString& s) { formVerisi_.*alan = s; };
    };
    auto gonder = [this](const QString&) { girisYap(); };

    kl->addWidget(baslikEtiketi(QStringLiteral("FİRMA KODU"), kart_));
    kl->addSpacing(8);
    firmaKutusu_ = new TextBoxWidget({.value = formVerisi_.firmaKodu,
                                      .labelText = QString(),
                                      .hintText = QStringLiteral("ör. abcltd"),
                                      .prefixIcon = Ikon::icon(QStringLiteral("business"), ikonRenk),
                                      .onChanged = yazildi(&FormVerisi::firmaKodu),
                                      .onSubmit = gonder},
                                     kart_);
    firmaKutusu_->setObjectName(QStringLiteral("firmaKodu"));
    kl->addWidget(firmaKutusu_);
    kl->addSpacing(6);
    const QString ornek = QStringLiteral("abcltd.") + SunucuAyarlari::alanAdi();
    auto* ipucu = girisEtiketi(QStringLiteral("Giriş adresinizin ilk kısmı: ") + ornek + QStringLiteral("  ·  Deneme için: demo"), 12,
                               400, Tema::Palet::soluk, kart_);
    ipucu->setObjectName(QStringLiteral("firmaKoduIpucu"));
    kl->addWidget(ipucu);
    kl->addSpacing(18);

    kl->addWidget(baslikEtiketi(QStringLiteral("KULLANICI ADI"), kart_));
    kl->addSpacing(8);
    adKutusu_ = new TextBoxWidget({.value = formVerisi_.kullaniciAdi,
                                   .hintText = QStringLiteral("Kullanıcı adınızı girin"),
                                   .prefixIcon = Ikon::icon(QStringLiteral("person"), ikonRenk),
                                   .onChanged = yazildi(&FormVerisi::kullaniciAdi),
                                   .onSubmit = gonder},
                                  kart_);
    adKutusu_->setObjectName(QStringLiteral("kullaniciAdi"));
    kl->addWidget(adKutusu_);
    kl->addSpacing(18);

    kl->addWidget(baslikEtiketi(QStringLiteral("ŞİFRE"), kart_));
    kl->addSpacing(8);
    sifreKutusu_ = new TextBoxWidget({.hintText = QStringLiteral("Şifrenizi girin"),
                                      .prefixIcon = Ikon::icon(QStringLiteral("lock"), ikonRenk),
                                      .password = true,
                                      .onChanged = yazildi(&FormVerisi::kullaniciSifre),
                                      .onSubmit = gonder},
                                     kart_);
    sifreKutusu_->setObjectName(QStringLiteral("kullaniciSifre"));
    kl->addWidget(sifreKutusu_);
    kl->addSpacing(12);

    hatirla_ = new QCheckBox(QStringLiteral("Beni Hatırla"), kart_);
    hatirla_->setObjectName(QStringLiteral("beniHatirla"));
    hatirla_->setChecked(formVerisi_.beniHatirla);
    hatirla_->setCursor(Qt::PointingHandCursor);
    hatirla_->setFont(Tema::font(Tema::MetinRolu::Govde, hatirla_->font()));
    connect(hatirla_, &QCheckBox::toggled, this, [this](bool v) { formVerisi_.beniHatirla = v; });
    kl->addWidget(hatirla_, 0, Qt::AlignLeft);
    kl->addSpacing(20);

    girisButonu_ = new GirisButonu(QStringLiteral("GİRİŞ YAP"), kart_);
    girisButonu_->setObjectName(QStringLiteral("girisYap"));
    connect(girisButonu_, &QPushButton::clicked, this, [this] { girisYap(); });
    kl->addWidget(girisButonu_);
    kl->addSpacing(10);

    ayarlarButonu_ = new QPushButton(Ikon::icon(QStringLiteral("settings"), Tema::Palet::birincil, 20),
                                     QStringLiteral("Sunucu Ayarları"), kart_);
    ayarlarButonu_->setObjectName(QStringLiteral("sunucuAyarlari"));
    ayarlarButonu_->setProperty("rol", QStringLiteral("text"));
    ayarlarButonu_->setCursor(Qt::PointingHandCursor);
    ayarlarButonu_->setIconSize(QSize(20, 20));
    ayarlarButonu_->setFont(Tema::yazi(ayarlarButonu_->font(), 14));
    connect(ayarlarButonu_, &QPushButton::clicked, this, &GirisSayfasi::ayarlar);
    kl->addWidget(ayarlarButonu_, 0, Qt::AlignHCenter);
    kl->addSpacing(14);

    auto* not_ = new DoluKutu(Tema::Palet::zemin, 8, kart_);  // the grey note at the card's foot
    auto* nl = new QHBoxLayout(not_);
    nl->setContentsMargins(12, 10, 12, 10);
    nl->setSpacing(10);
    not_->setObjectName(QStringLiteral("girisNotu"));
    auto* bilgi = new QLabel(not_);
    bilgi->setPixmap(Ikon::pixmap(QStringLiteral("info_outline"), Tema::Palet::ikincil, 18, devicePixelRatioF()));
    bilgi->setFixedSize(18, 18);
    nl->addWidget(bilgi, 0, Qt::AlignTop);
    nl->addWidget(girisEtiketi(QStringLiteral("Giriş bilgilerinizi firma yöneticiniz verir. Sorun yaşarsanız ") + SunucuAyarlari::alanAdi()
                                   + QStringLiteral(" üzerinden bize ulaşın."),
                               12, 400, Tema::Palet::ikincil, not_),
                  1);
    kl->addWidget(not_);

    // Tab goes down the form in reading order.
    setTabOrder(firmaKutusu_->lineEdit(), adKutusu_->lineEdit());
    setTabOrder(adKutusu_->lineEdit(), sifreKutusu_->lineEdit());
    setTabOrder(sifreKutusu_->lineEdit(), hatirla_);
    setTabOrder(hatirla_, girisButonu_);
    setTabOrder(girisButonu_, ayarlarButonu_);

    // A remembered session may sign in by itself after the first frame; until that attempt
    // ends the button stays busy. Without remember-me there is nothing to try (and no keychain
    // is touched).
    if (Oturum::beniHatirla()) setYukleniyor(true);

    duzeniSec();

    // The first empty field takes the keyboard once the page is on screen.
    QTimer::singleShot(0, this, [this] {
        TextBoxWidget* ilk = sifreKutusu_;
        if (formVerisi_.firmaKodu.isEmpty() && SunucuAdresi::etkinAdres().isEmpty()) ilk = firmaKutusu_;
        else if (formVerisi_.kullaniciAdi.isEmpty()) ilk = adKutusu_;
        ilk->lineEdit()->setFocus(Qt::OtherFocusReason);
    });
}

void GirisSayfasi::ilkKareBitti()
{
    if (yukleniyor_) _otomatikGiris();
}

void GirisSayfasi::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    duzeniSec();
}

void GirisSayfasi::duzeniSec()
{
    const int genis = platformDesktop(this) ? 1 : 0;
    if (genis == genisDuzen_) return;
    genisDuzen_ = genis;
    panel_->setVisible(genis);
    if (genis) {
        kart_->setFixedWidth(450 + 12);  // 450 of visible card plus the shadow's room
        kart_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    } else {
        kart_->setMinimumWidth(0);
        kart_->setMaximumWidth(QWIDGETSIZE_MAX);
        kart_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
}

void GirisSayfasi::setYukleniyor(bool v)
{
    yukleniyor_ = v;
    if (v && girisButonu_->hasFocus()) {
        // Disabling the focused button would hand the keyboard to "Sunucu Ayarları", where the
        // next Space opens the settings: the page holds it, taking no key, until the attempt ends.
        odakButonaDoner_ = true;
        setFocus(Qt::OtherFocusReason);
    }
    girisButonu_->setMesgul(v);
    if (!v && std::exchange(odakButonaDoner_, false)) {
        // A failed attempt leaves the keyboard on the button it was started from, unless
        // something over the page has it.
        QWidget* f = QApplication::focusWidget();
        if (!f || isAncestorOf(f) || f == this) girisButonu_->setFocus(Qt::OtherFocusReason);
    }
}

Kit::Gorev GirisSayfasi::girisYap()
{
    // Enter in a field must not start a second sign-in beside a running one.
    if (yukleniyor_) co_return;
    const QString kod = formVerisi_.firmaKodu.trimmed().toLower();
    if (!kod.isEmpty()) {
        if (!firmaKoduGecerli(kod)) {
            co_await ShowDialogs::instance().showAlert(QStringLiteral("Firma kodu yalnız küçük harf, rakam ve tire içerebilir (ör. abcltd)."),
                                                       QStringLiteral("Uyarı"));
            co_return;
        }
        SunucuAdresi::firmaKoduAyarla(kod);
    } else if (SunucuAdresi::etkinAdres().isEmpty()) {
        co_await ShowDialogs::instance().showAlert(
            QStringLiteral("Firma kodunuzu girin (size iletilen giriş adresinin ilk kısmı, ör. abcltd)."), QStringLiteral("Uyarı"));
        co_return;
    }
    setYukleniyor(true);
    NoAuthServis::GirisFormu form;
    form.kullaniciAdi = formVerisi_.kullaniciAdi;
    form.kullaniciSifre = formVerisi_.kullaniciSifre;
    form.beniHatirla = formVerisi_.beniHatirla;
    form.firmaKodu = formVerisi_.firmaKodu;
    if (co_await oturumAc(form)) _anasayfayaGec();
    else setYukleniyor(false);
}

Kit::Gorev GirisSayfasi::_otomatikGiris()
{
    NoAuthServis servis;
    if (co_await servis.otomatikGiris()) _anasayfayaGec();
    else setYukleniyor(false);
}

void GirisSayfasi::_anasayfayaGec()
{
    // A session that ended in the steps after the sign-in (its calls refused) has put a fresh
    // login in this one's place: this page is on its way out and opens nothing.
    if (!isVisible()) return;
    Kit::tekBasinaAc(anasayfaOlustur());
}

void GirisSayfasi::ayarlar()
{
    // A dialog page with the shared app bar: a window too narrow for margins leaves no outside
    // to tap, so the back arrow is the way out. Nothing here waits for it.
    Kit::DialogBoyutu boyut;
    boyut.appBar = true;
    Kit::dialogAc(new GirisAyarlar, boyut);
}

QWidget* girisSayfasiOlustur() { return new GirisSayfasi; }
