#include "pages/cariler/cari.mahsup.h"

#include "library/classes/bakiye.gosterimi.h"
#include "library/classes/dairesel.gosterge.h"
#include "library/classes/islemler.h"
#include "library/classes/json.h"
#include "library/classes/navigator.h"
#include "library/classes/showdialogs.h"
#include "library/classes/tutar.okuma.h"
#include "library/servisler/kasa/servis.kasa.h"
#include "library/servisler/kur/servis.kur.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/widgets/form.bolum.h"
#include "library/widgets/form.govde.h"
#include "library/widgets/sayfa.app.bar.h"
#include "library/widgets/tarih.secici.h"
#include "library/widgets/textbox.widget.h"
#include "pages/cariler/cari.ortak.h"
#include "pages/cariler/cariler.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QColor kKoyuYesil{0x1B, 0x5E, 0x20};

// An outlined field that opens something on a tap: icon, a small label above the value, and
// an optional trailing icon.
QPushButton* dokunmaAlani(const QString& ad, const QString& etiket, const QString& ikon, const QString& sonIkon,
                          QLabel** deger, QWidget* parent)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(ad);
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(56);
    b->setStyleSheet(QStringLiteral("QPushButton#%1 { background: white; border: 1px solid #9E9E9E; border-radius: 8px; text-align: left; }"
                                    "QPushButton#%1:focus, QPushButton#%1:hover { border: 2px solid #1A237E; }")
                         .arg(ad));
    auto* l = new QHBoxLayout(b);
    l->setContentsMargins(12, 6, 12, 6);
    l->setSpacing(12);
    auto* on = new QLabel(b);
    on->setPixmap(Ikon::pixmap(ikon, CorporateTheme::label, 22, b->devicePixelRatioF()));
    l->addWidget(on);
    auto* sutun = new QVBoxLayout;
    sutun->setSpacing(0);
    sutun->addWidget(CariOrtak::etiket(etiket, 12, CorporateTheme::label, b));
    *deger = CariOrtak::etiket(QString(), 15, QColor(0x21, 0x21, 0x21), b, ad + QStringLiteral("Metni"));
    sutun->addWidget(*deger);
    l->addLayout(sutun, 1);
    if (!sonIkon.isEmpty()) {
        auto* son = new QLabel(b);
        son->setPixmap(Ikon::pixmap(sonIkon, CorporateTheme::label, 22, b->devicePixelRatioF()));
        l->addWidget(son);
    }
    for (QLabel* c : b->findChildren<QLabel*>()) c->setAttribute(Qt::WA_TransparentForMouseEvents);
    return b;
}

}  // namespace

CariMahsup::CariMahsup(std::optional<EntCari> cari, bool popup, QWidget* parent)
    : QWidget(parent), cari_(cari.value_or(EntCari{})), popup_(popup)
{
    setObjectName(QStringLiteral("cariMahsup"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, CorporateTheme::background);
    setPalette(pal);
    ekraniKur();
    connect(&tutar_, &TextController::textChanged, this, [this] { yansit(); });
    connect(&kur_, &TextController::textChanged, this, [this] { yansit(); });
    cariYansit();
    yansit();
    _kurGetir();
}

QString CariMahsup::kurMetni(double kur) { return sayiMetni(kur); }

QString CariMahsup::dolarSatiri(const QString& tutarMetni, const QString& kurMetni)
{
    const double tutar = Tutar::okuSifir(tutarMetni);
    const double kur = Tutar::okuSifir(kurMetni);
    if (tutar > 0 && kur > 0)
        return QStringLiteral("Dolar carisi: ") + Islemler::fiyatFormat(tutar) + QStringLiteral(" $ = ") +
               Islemler::fiyatFormat(tutar * kur) + QStringLiteral(" ₺ (kur ") + Islemler::fiyatFormat(kur) + QLatin1Char(')');
    return QStringLiteral("Dolar carisi: tutarı Dolar olarak girin.");
}

QColor CariMahsup::renk() const { return tur_ == 1 ? BakiyeGosterimi::kirmizi : BakiyeGosterimi::yesil; }

void CariMahsup::ekraniKur()
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    // Inside the home shell the shell shows the title; pushed or as a dialog it has its own bar.
    if (popup_) l->addWidget(sayfaAppBar(QStringLiteral("Cari Mahsup"), this).bar);

    auto* icerik = new QWidget(this);
    cariAlani_ = dokunmaAlani(QStringLiteral("cariAlani"), QStringLiteral("Cari"), QStringLiteral("person"),
                              QStringLiteral("search"), &cariMetni_, icerik);
    connect(cariAlani_, &QPushButton::clicked, this, [this] { _cariSec(); });

    auto* segmentler = new QWidget(icerik);
    auto* sl = new QHBoxLayout(segmentler);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->setSpacing(0);
    borc_ = new QPushButton(Ikon::icon(QStringLiteral("arrow_upward"), CorporateTheme::primary, 18), QStringLiteral("Borç Kaydı"), segmentler);
    borc_->setObjectName(QStringLiteral("borcKaydi"));
    alacak_ = new QPushButton(Ikon::icon(QStringLiteral("arrow_downward"), CorporateTheme::primary, 18), QStringLiteral("Alacak Kaydı"), segmentler);
    alacak_->setObjectName(QStringLiteral("alacakKaydi"));
    auto* grup = new QButtonGroup(segmentler);
    for (auto [b, id] : {std::pair{borc_, 1}, std::pair{alacak_, 2}}) {
        b->setCheckable(true);
        b->setCursor(Qt::PointingHandCursor);
        grup->addButton(b, id);
        sl->addWidget(b, 1);
    }
    segmentler->setStyleSheet(QStringLiteral(
        "QPushButton { background: white; color: #1A237E; border: 1px solid #79747E; padding: 9px 14px; }"
        "QPushButton:checked { background: #C5CAE9; }"
        "QPushButton#borcKaydi { border-top-left-radius: 18px; border-bottom-left-radius: 18px; border-right: none; }"
        "QPushButton#alacakKaydi { border-top-right-radius: 18px; border-bottom-right-radius: 18px; }"));
    connect(grup, &QButtonGroup::idClicked, this, [this](int id) {
        tur_ = id;
        yansit();
    });

    aciklamaKutusu_ = CariOrtak::etiket(QString(), 12.5, renk(), icerik, QStringLiteral("turAciklamasi"));
    aciklamaKutusu_->setWordWrap(true);
    aciklamaKutusu_->setMargin(10);

    tutarYeri_ = new QWidget(icerik);
    auto* ty = new QVBoxLayout(tutarYeri_);
    ty->setContentsMargins(0, 0, 0, 0);

    dolarAlani_ = new QWidget(icerik);
    auto* dl = new QVBoxLayout(dolarAlani_);
    dl->setContentsMargins(0, 0, 0, 0);
    dl->setSpacing(8);
    auto* yenile = new QToolButton;
    yenile->setObjectName(QStringLiteral("kurYenile"));
    yenile->setIcon(Ikon::icon(QStringLiteral("refresh"), CorporateTheme::primary, 22));
    yenile->setToolTip(QStringLiteral("Güncel TCMB kuru"));
    yenile->setAutoRaise(true);
    yenile->setCursor(Qt::PointingHandCursor);
    connect(yenile, &QToolButton::clicked, this, [this] { _kurGetir(); });
    TextBoxAyarlari ka;
    ka.labelText = QStringLiteral("Dolar Kuru (TL karşılığı için)");
    ka.controller = &kur_;
    ka.prefixIcon = Ikon::icon(QStringLiteral("currency_exchange"), CorporateTheme::label, 22);
    ka.suffixIcon = yenile;
    auto* kurKutusu = new TextBoxWidget(std::move(ka), dolarAlani_);
    kurKutusu->setObjectName(QStringLiteral("kur"));
    connect(kurKutusu->lineEdit(), &QLineEdit::returnPressed, this, [this] { _kaydet(); });
    dl->addWidget(kurKutusu);
    dolarSatiri_ = CariOrtak::etiket(QString(), 12.5, kKoyuYesil, dolarAlani_, QStringLiteral("dolarSatiri"));
    dolarSatiri_->setWordWrap(true);
    dl->addWidget(dolarSatiri_);

    TextBoxAyarlari aa;
    aa.labelText = QStringLiteral("Açıklama");
    aa.controller = &aciklama_;
    aa.prefixIcon = Ikon::icon(QStringLiteral("notes"), CorporateTheme::label, 22);
    auto* aciklama = new TextBoxWidget(std::move(aa), icerik);
    aciklama->setObjectName(QStringLiteral("aciklama"));
    // Enter in any box saves, as the dialog's default button would.
    connect(aciklama->lineEdit(), &QLineEdit::returnPressed, this, [this] { _kaydet(); });

    tarihAlani_ = dokunmaAlani(QStringLiteral("tarihAlani"), QStringLiteral("Tarih"), QStringLiteral("calendar_today"), QString(),
                               &tarihMetni_, icerik);
    connect(tarihAlani_, &QPushButton::clicked, this, [this] { _tarihSec(); });

    auto* not_ = CariOrtak::etiket(QStringLiteral("Kasayı etkilemez. Para kasaya girdi/çıktıysa Tahsilat veya Ödeme kullanın."), 11.5,
                                   CorporateTheme::label, icerik, QStringLiteral("not"));
    not_->setWordWrap(true);

    auto* bolum = new FormBolum({.baslik = QStringLiteral("Cari Mahsup"), .ikon = Ikon::icon(QStringLiteral("compare_arrows"), CorporateTheme::primary, 18)},
                                {cariAlani_, segmentler, aciklamaKutusu_, tutarYeri_, dolarAlani_, aciklama, tarihAlani_, not_}, icerik);
    auto* il = new QVBoxLayout(icerik);
    il->setContentsMargins(0, 0, 0, 0);
    il->addWidget(bolum);
    l->addWidget(new FormGovde(icerik, this), 1);

    kaydet_ = CariOrtak::fab(QStringLiteral("save"), QStringLiteral("Mahsup Kaydet"), renk(), QStringLiteral("mahsupKaydet"), this);
    kaydet_->setDefault(true);
    connect(kaydet_, &QPushButton::clicked, this, [this] { _kaydet(); });
    bekleme_ = new DaireselGosterge(kaydet_, 18);
    bekleme_->setObjectName(QStringLiteral("bekleme"));
    bekleme_->move(18, 0);
    bekleme_->hide();
    tarihMetni_->setText(Islemler::tarihFormat(tarih_));
}

void CariMahsup::cariYansit()
{
    const QString unvan = cari_.unvan.value_or(QString());
    cariMetni_->setText(unvan.isEmpty() ? QStringLiteral("Cari seçmek için dokunun") : unvan);
    QPalette p = cariMetni_->palette();
    p.setColor(QPalette::WindowText, unvan.isEmpty() ? CorporateTheme::grey : QColor(0x21, 0x21, 0x21));
    cariMetni_->setPalette(p);
    tutarKutusunuKur();
    dolarAlani_->setVisible(dolar());
    yansit();
}

// The label and icon follow the account's currency; the text stays in its holder.
void CariMahsup::tutarKutusunuKur()
{
    const bool d = dolar();
    if (tutarKutusu_ && tutarKutusu_->property("dolar").toBool() == d) return;
    const bool odakta = tutarKutusu_ && tutarKutusu_->editor()->hasFocus();
    TextBoxAyarlari ta;
    ta.labelText = QStringLiteral("Tutar (") + (d ? QStringLiteral("$") : QStringLiteral("₺")) + QLatin1Char(')');
    ta.controller = &tutar_;
    ta.prefixIcon = Ikon::icon(d ? QStringLiteral("attach_money") : QStringLiteral("payments"), CorporateTheme::label, 22);
    auto* yeni = new TextBoxWidget(std::move(ta), tutarYeri_);
    yeni->setObjectName(QStringLiteral("tutar"));
    yeni->setProperty("dolar", d);
    connect(yeni->lineEdit(), &QLineEdit::returnPressed, this, [this] { _kaydet(); });
    if (tutarKutusu_) {
        tutarYeri_->layout()->replaceWidget(tutarKutusu_, yeni);
        tutarKutusu_->hide();
        tutarKutusu_->setObjectName(QString());
        tutarKutusu_->deleteLater();
    } else {
        tutarYeri_->layout()->addWidget(yeni);
    }
    tutarKutusu_ = yeni;
    if (odakta) yeni->editor()->setFocus();
}

void CariMahsup::yansit()
{
    const QColor r = renk();
    borc_->setChecked(tur_ == 1);
    alacak_->setChecked(tur_ == 2);
    aciklamaKutusu_->setText(tur_ == 1 ? QStringLiteral("Cari BORÇLANDIRILIR → bakiyesi artar (bize borçlanır).\n"
                                                        "Örn: hizmet bedeli, kur farkı, açılış borcu.")
                                       : QStringLiteral("Cari ALACAKLANDIRILIR → bakiyesi azalır.\n"
                                                        "Örn: indirim / iskonto, iade, açılış alacağı, borç mahsubu."));
    aciklamaKutusu_->setStyleSheet(QStringLiteral("QLabel { color: %1; background: rgba(%2,%3,%4,0.07); border-radius: 8px; }")
                                       .arg(r.name())
                                       .arg(r.red())
                                       .arg(r.green())
                                       .arg(r.blue()));
    dolarSatiri_->setText(dolarSatiri(tutar_.text(), kur_.text()));
    CariOrtak::fabRengi(kaydet_, r);
    kaydet_->setIcon(kaydediyor_ ? QIcon() : Ikon::icon(QStringLiteral("save"), Qt::white, 22));
    bekleme_->setVisible(kaydediyor_);
    if (kaydediyor_) bekleme_->move(16, (kaydet_->height() - bekleme_->height()) / 2);
}

void CariMahsup::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (ilkGosterim_) {
        ilkGosterim_ = false;
        tutarKutusu_->editor()->setFocus();
    }
}

QCoro::Task<void> CariMahsup::_kurGetir()
{
    if (!dolar()) co_return;
    QPointer<CariMahsup> self(this);
    const UsdKur k = co_await KurServis::usd();
    if (!self) co_return;
    if (k.kur && *k.kur > 0) kur_.setText(kurMetni(*k.kur));
}

QCoro::Task<void> CariMahsup::_cariSec()
{
    QPointer<CariMahsup> self(this);
    const std::optional<EntCari> c = co_await Cariler::sec();
    if (!self || !c) co_return;
    cari_ = *c;
    cariYansit();
    co_await _kurGetir();
}

QCoro::Task<void> CariMahsup::_tarihSec()
{
    QPointer<CariMahsup> self(this);
    TarihSeciciAyarlari a;
    a.baslangic = tarih_.date();
    const std::optional<QDate> d = co_await tarihSec(std::move(a));
    if (!self || !d) co_return;
    tarih_ = QDateTime(*d, QTime(0, 0));
    tarihMetni_->setText(Islemler::tarihFormat(tarih_));
}

QCoro::Task<void> CariMahsup::_kaydet()
{
    if (kaydediyor_) co_return;
    if (cari_.id.value_or(0) <= 0) {
        ShowDialogs::instance().showSnackBar(ShowDialogs::kirmizi, QStringLiteral("Cari seçiniz."));
        co_return;
    }
    const double tutar = Tutar::okuSifir(tutar_.text());
    if (!(tutar > 0)) {
        ShowDialogs::instance().showSnackBar(ShowDialogs::kirmizi, QStringLiteral("Geçerli bir tutar girin."));
        co_return;
    }
    kaydediyor_ = true;
    yansit();
    QString aciklama = aciklama_.text().trimmed();
    if (aciklama.isEmpty()) aciklama = tur_ == 1 ? QStringLiteral("Cari mahsup (borç)") : QStringLiteral("Cari mahsup (alacak)");
    std::optional<double> kur;
    if (dolar()) {
        const double k = Tutar::okuSifir(kur_.text());
        if (k > 0) kur = k;
    }
    const bool dolarMi = dolar();
    const int tur = tur_;
    QPointer<CariMahsup> self(this);
    KasaServis servis;
    const auto [tamam, mesaj] = co_await servis.manuelHareket(*cari_.id, tur, tutar, aciklama, tarih_, kur);
    if (!self) co_return;
    kaydediyor_ = false;
    yansit();
    if (!tamam) {
        ShowDialogs::instance().showSnackBar(ShowDialogs::kirmizi, mesaj.isEmpty() ? QStringLiteral("Kaydedilemedi.") : mesaj);
        co_return;
    }
    ShowDialogs::instance().showSnackBar(
        ShowDialogs::yesil, QStringLiteral("Mahsup kaydedildi: ") + (tur == 1 ? QStringLiteral("Borç") : QStringLiteral("Alacak")) +
                                QLatin1Char(' ') + Islemler::fiyatFormat(tutar) + QLatin1Char(' ') +
                                (dolarMi ? QStringLiteral("$") : QStringLiteral("₺")));
    Navigator* nav = Navigator::current();
    QWidget* route = nav ? nav->routeOf(this) : nullptr;
    // Pushed or shown as a dialog it closes; as the menu page inside the home shell it stays.
    if (nav && route && (popup_ || (Navigator::contentOf(route) == this && nav->canPop()))) {
        nav->closeRoute(this, true);
        co_return;
    }
    tutar_.clear();
    aciklama_.clear();
}
