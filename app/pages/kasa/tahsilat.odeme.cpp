#include "pages/kasa/tahsilat.odeme.h"

#include "library/classes/dairesel.gosterge.h"
#include "library/classes/islemler.h"
#include "library/classes/navigator.h"
#include "library/classes/sayfa.baglantilari.h"
#include "library/classes/showdialogs.h"
#include "library/servisler/kasa/servis.kasa.h"
#include "library/servisler/kur/servis.kur.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/widgets/form.bolum.h"
#include "library/widgets/form.govde.h"
#include "library/widgets/new.dropdown.widget.h"
#include "library/widgets/text.controller.h"
#include "library/widgets/textbox.widget.h"
#include "pages/kasa/kasa.liste.h"
#include "pages/kasa/kasa.ortak.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace KasaOrtak;

TahsilatOdeme::TahsilatOdeme(bool tahsilat, std::optional<EntCari> cari, QWidget* parent)
    : SayfaTabani(tahsilat ? QStringLiteral("Tahsilat") : QStringLiteral("Ödeme"), parent),
      tahsilat_(tahsilat),
      tutar_(new TextController(this)),
      aciklama_(new TextController(this)),
      kur_(new TextController(this))
{
    setObjectName(QStringLiteral("tahsilatOdeme"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, CorporateTheme::background);
    setPalette(pal);
    if (cari) cari_ = *cari;
    else cari_.id = 0;

    kaydet_ = KasaArac::fab(_baslik() + QStringLiteral(" Kaydet"), QStringLiteral("save"), this);
    kaydet_->setObjectName(QStringLiteral("kaydet"));
    connect(kaydet_, &QPushButton::clicked, this, [this] { _kaydet(); });
    connect(tutar_, &TextController::textChanged, this, [this] { ciz(); });
    connect(kur_, &TextController::textChanged, this, [this] { ciz(); });

    // The registers load once, when the screen is made; the first rate fetch starts with them.
    durumGoster(Durum::Yukleniyor);
    _yukle();
    _kurGetir();
}

TahsilatOdeme::~TahsilatOdeme()
{
    // The boxes go before their text holders.
    delete form_;
    form_ = nullptr;
}

QString TahsilatOdeme::_baslik() const { return tahsilat_ ? QStringLiteral("Tahsilat") : QStringLiteral("Ödeme"); }

QWidget* TahsilatOdeme::ilkOdak() const { return tutarKutusu_ ? tutarKutusu_->lineEdit() : nullptr; }

Kit::Gorev TahsilatOdeme::_yukle()
{
    QList<EntKasa> l = co_await KasaServis().kasaListesi();
    kasalar_ = std::move(l);
    kasaId_ = kasalar_.isEmpty() ? std::nullopt : kasalar_.front().id;
    formuKur();
    ciz();
}

void TahsilatOdeme::formuKur()
{
    form_ = new QWidget(this);
    form_->setObjectName(QStringLiteral("form"));

    cariAlani_ = new QPushButton(form_);
    cariAlani_->setObjectName(QStringLiteral("cariAlani"));
    cariAlani_->setCursor(Qt::PointingHandCursor);
    cariAlani_->setMinimumHeight(52);
    cariAlani_->setStyleSheet(QStringLiteral(
        "QPushButton { background: white; border: 1px solid #BDBDBD; border-radius: 4px; padding: 6px 12px; text-align: left; }"
        "QPushButton:hover, QPushButton:focus { border: 1px solid #1A237E; }"));
    auto* cl = new QHBoxLayout(cariAlani_);
    cl->setContentsMargins(12, 4, 12, 4);
    cl->setSpacing(12);
    auto* kisi = new QLabel(cariAlani_);
    kisi->setPixmap(Ikon::pixmap(QStringLiteral("person"), CorporateTheme::label, 22, devicePixelRatioF()));
    cl->addWidget(kisi);
    auto* cm = new QVBoxLayout;
    cm->setSpacing(0);
    auto* ce = KasaArac::etiket(QStringLiteral("Cari"), cariAlani_);
    ce->setStyleSheet(QStringLiteral("color: #757575; font-size: 12px;"));
    cm->addWidget(ce);
    cm->addWidget(KasaArac::etiket(QString(), cariAlani_, QStringLiteral("cariMetni")));
    cl->addLayout(cm, 1);
    auto* ara = new QLabel(cariAlani_);
    ara->setPixmap(Ikon::pixmap(QStringLiteral("search"), CorporateTheme::label, 22, devicePixelRatioF()));
    cl->addWidget(ara);
    for (QWidget* w : cariAlani_->findChildren<QWidget*>()) w->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(cariAlani_, &QPushButton::clicked, this, [this] { _cariSec(); });

    QList<SecenekModel> secenekler;
    for (const EntKasa& k : kasalar_) secenekler.append({QString::number(k.id.value_or(0)), k.ad.value_or(QString())});
    const SecenekModel secili = kasaId_ ? SecenekModel{QString::number(*kasaId_), QString()} : SecenekModel{};
    auto* kasa = new NewDropdownWidget(
        secili, secenekler, [this](const SecenekModel& s) { kasaId_ = s.kod.toLongLong(); }, {.label = QStringLiteral("Kasa")}, form_);
    kasa->setObjectName(QStringLiteral("kasa"));
    kasaSecim_ = kasa;

    tutarKutusu_ = new TextBoxWidget({.labelText = QStringLiteral("Tutar (₺)"),
                                      .controller = tutar_,
                                      .prefixIcon = Ikon::icon(QStringLiteral("payments"), CorporateTheme::label, 22),
                                      .onSubmit = [this](const QString&) { _kaydet(); }},
                                     form_);
    tutarKutusu_->setObjectName(QStringLiteral("tutar"));

    dolarAlani_ = new QWidget(form_);
    dolarAlani_->setObjectName(QStringLiteral("dolarAlani"));
    auto* dl = new QVBoxLayout(dolarAlani_);
    dl->setContentsMargins(0, 0, 0, 0);
    dl->setSpacing(14);
    auto* son = new QWidget;
    auto* sl = new QHBoxLayout(son);
    sl->setContentsMargins(0, 0, 0, 0);
    auto* g = new DaireselGosterge(son, 18);
    g->setObjectName(QStringLiteral("kurGostergesi"));
    g->setContentsMargins(12, 12, 12, 12);
    kurGostergesi_ = g;
    sl->addWidget(g);
    kurYenile_ = new QToolButton(son);
    kurYenile_->setObjectName(QStringLiteral("kurYenile"));
    kurYenile_->setIcon(Ikon::icon(QStringLiteral("refresh"), CorporateTheme::primary, 22));
    kurYenile_->setAutoRaise(true);
    kurYenile_->setToolTip(QStringLiteral("Güncel TCMB kuru"));
    connect(kurYenile_, &QToolButton::clicked, this, [this] { _kurGetir(); });
    sl->addWidget(kurYenile_);
    auto* kurKutusu = new TextBoxWidget({.labelText = QStringLiteral("Dolar Kuru (TL → $ çevirme)"),
                                         .controller = kur_,
                                         .prefixIcon = Ikon::icon(QStringLiteral("currency_exchange"), CorporateTheme::label, 22),
                                         .suffixIcon = son,
                                         .onSubmit = [this](const QString&) { _kaydet(); }},
                                        dolarAlani_);
    kurKutusu->setObjectName(QStringLiteral("kur"));
    dl->addWidget(kurKutusu);
    bilgi_ = KasaArac::etiket(QString(), dolarAlani_, QStringLiteral("dolarBilgisi"));
    bilgi_->setWordWrap(true);
    bilgi_->setStyleSheet(QStringLiteral("QLabel { background: rgba(46,125,50,0.07); border-radius: 8px; padding: 10px;"
                                         " color: %1; font-size: 12.5px; }")
                              .arg(koyuYesil.name()));
    dl->addWidget(bilgi_);

    auto* aciklama = new TextBoxWidget({.labelText = QStringLiteral("Açıklama"),
                                        .controller = aciklama_,
                                        .prefixIcon = Ikon::icon(QStringLiteral("notes"), CorporateTheme::label, 22),
                                        .onSubmit = [this](const QString&) { _kaydet(); }},
                                       form_);
    aciklama->setObjectName(QStringLiteral("aciklama"));

    auto* bolum = new FormBolum({.baslik = _baslik(),
                                 .ikon = Ikon::icon(tahsilat_ ? QStringLiteral("south_west") : QStringLiteral("north_east"),
                                                    CorporateTheme::primary, 18)},
                                {cariAlani_, kasa, tutarKutusu_, dolarAlani_, aciklama});
    auto* fl = new QVBoxLayout(form_);
    fl->setContentsMargins(0, 0, 0, 0);
    fl->addWidget(new FormGovde(bolum, form_));
    setIcerik(form_);
    durumGoster(Durum::Icerik);
    kaydet_->raise();
    if (isVisible()) tutarKutusu_->lineEdit()->setFocus();
}

void TahsilatOdeme::ciz()
{
    if (!form_) return;
    const bool dolar = cari_.dolarMi();
    auto* cariMetni = cariAlani_->findChild<QLabel*>(QStringLiteral("cariMetni"));
    const QString unvan = cari_.unvan.value_or(QString());
    cariMetni->setText(unvan.isEmpty() ? QStringLiteral("Cari seçmek için dokunun") : unvan);
    cariMetni->setStyleSheet(unvan.isEmpty() ? QStringLiteral("color: #9E9E9E; font-size: 15px;")
                                             : QStringLiteral("color: #212121; font-size: 15px;"));
    dolarAlani_->setVisible(dolar);
    kurGostergesi_->setVisible(kurAliniyor_);
    kurYenile_->setVisible(!kurAliniyor_);
    bilgi_->setText(dolarBilgisi(tahsilat_, tutar_->text(), kur_->text()));
    kaydet_->setEnabled(!mesgul_);
}

Kit::Gorev TahsilatOdeme::_kurGetir()
{
    if (!cari_.dolarMi()) co_return;
    kurAliniyor_ = true;
    ciz();
    const UsdKur k = co_await KurServis::usd();
    kurAliniyor_ = false;
    if (k.kur && *k.kur > 0) kur_->setText(kurMetni(*k.kur));
    ciz();
}

Kit::Gorev TahsilatOdeme::_cariSec()
{
    if (!SayfaBaglantilari::cariSec) co_return;  // the account pages are not registered
    const std::optional<EntCari> c = co_await SayfaBaglantilari::cariSec();
    if (!c) co_return;
    cari_ = *c;
    ciz();
    _kurGetir();
}

Kit::Gorev TahsilatOdeme::_kaydet()
{
    // Money is never posted twice: from the first click until the answer, further clicks and
    // Enter presses are dropped.
    if (mesgul_ || !form_) co_return;
    // Money paid out of a register to no account cannot be booked against anyone.
    if (!tahsilat_ && cari_.id.value_or(0) <= 0) {
        bildir(ShowDialogs::kirmizi, QStringLiteral("Cari seçiniz."));
        co_return;
    }
    const double tutar = tahsilatTutariOku(tutar_->text());
    if (!kasaId_) {
        bildir(ShowDialogs::kirmizi, QStringLiteral("Tutar ve kasa seçiniz."));
        co_return;
    }
    if (!(tutar > 0)) {
        bildir(ShowDialogs::kirmizi, QStringLiteral("Geçerli bir tutar girin."));
        co_return;
    }
    mesgul_ = true;
    ciz();
    // A rate still loading is waited for: the server refuses a dollar account's entry without it.
    std::optional<double> kur;
    if (cari_.dolarMi()) {
        const double k = tahsilatTutariOku(kur_->text());
        kur = co_await KurServis::kayitKuru(k > 0 ? std::optional<double>(k) : std::nullopt);
        if (kur && !(k > 0)) kur_->setText(kurMetni(*kur));
    }
    QString aciklama = aciklama_->text().trimmed();
    if (aciklama.isEmpty()) aciklama = _baslik();
    const qint64 cariId = cari_.id.value_or(0);
    KasaServis servis;
    bool tamam = false;
    if (tahsilat_) tamam = co_await servis.tahsilat(cariId, *kasaId_, tutar, aciklama, kur);
    else tamam = co_await servis.odeme(cariId, *kasaId_, tutar, aciklama, kur);
    mesgul_ = false;
    ciz();
    if (!tamam) {
        bildir(ShowDialogs::kirmizi, QStringLiteral("Kaydedilemedi."));
        co_return;
    }
    // A dialog page closes (its opener reloads); the menu page stays for the next entry.
    if (barVar()) {
        ShowDialogs::instance().showSnackBar(ShowDialogs::yesil, _baslik() + QStringLiteral(" kaydedildi."));
        kapat(true);
        co_return;
    }
    bildir(ShowDialogs::yesil, _baslik() + QStringLiteral(" kaydedildi."));
    tutar_->clear();
    aciklama_->clear();
}
