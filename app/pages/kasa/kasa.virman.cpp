#include "library/classes/navigator.h"
#include "library/classes/showdialogs.h"
#include "library/classes/yetkiler.h"
#include "library/servisler/kasa/servis.kasa.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/liste.kart.model.h"
#include "library/widgets/yuzen.dugme.h"
#include "pages/kasa/kasa.liste.h"
#include "pages/kasa/kasa.ortak.h"
#include "pages/kasa/kasa.sayfalar.h"
#include "pages/kasa/kasa.virmanlari.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace KasaOrtak;

namespace {

using KasaArac::alanEtiketi;

QString virmanGunu(const QDateTime& t) { return QLocale::c().toString(t.date(), QStringLiteral("dd.MM.yyyy")); }

}  // namespace

// --- the dialog

QCoro::Task<bool> KasaVirmanDialog::ac(QWidget* cagiran)
{
    QPointer<QWidget> c(cagiran);
    const QList<EntKasa> kasalar = co_await KasaServis().kasaListesi();
    if (!c) co_return false;
    if (kasalar.size() < 2) {
        co_await ShowDialogs::instance().showAlert(
            QStringLiteral("Aktarım için en az iki kasa gerekli (ör. Nakit ve Banka). Önce kasa ekleyin."), QStringLiteral("Uyarı"));
        co_return false;
    }
    auto* nav = Navigator::current();
    if (!nav) co_return false;
    Navigator::DialogOptions o;
    o.minWidth = 460;
    o.maxWidth = 460;
    auto* d = new KasaVirmanDialog(kasalar);
    QWidget* route = nav->pushDialogRoute(d, o);
    // A save that runs is not left behind by Escape or a click outside: its answer decides.
    KasaArac::mesgulkenKapatma(d, [p = QPointer<KasaVirmanDialog>(d)] { return p && p->mesgul(); });
    const QVariant v = co_await nav->result(route);
    co_return v.typeId() == QMetaType::Bool && v.toBool();
}

KasaVirmanDialog::KasaVirmanDialog(QList<EntKasa> kasalar, QWidget* parent)
    : QWidget(parent), kasalar_(std::move(kasalar)), tarih_(QDateTime::currentDateTime())
{
    setObjectName(QStringLiteral("kasaVirmanDialog"));
    const VirmanSecimi s = varsayilanSecim(kasalar_);
    kaynak_ = s.kaynak;
    hedef_ = s.hedef;

    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    auto* ic = new QWidget;
    auto* l = new QVBoxLayout(ic);
    l->setContentsMargins(24, 22, 24, 8);
    l->setSpacing(8);

    auto* bas = new QHBoxLayout;
    auto* ikon = new QLabel(ic);
    ikon->setPixmap(Ikon::pixmap(QStringLiteral("swap_horiz"), CorporateTheme::primary, 24, devicePixelRatioF()));
    bas->addWidget(ikon);
    auto* baslik = KasaArac::etiket(QStringLiteral("Kasalar Arası Aktarım"), ic, QStringLiteral("baslik"));
    baslik->setStyleSheet(QStringLiteral("font-size: 20px; color: #212121;"));
    bas->addWidget(baslik, 1);
    l->addLayout(bas);
    l->addWidget(KasaArac::yardim(
        QStringLiteral("Örn. bankadan nakit çekme ya da kasadaki parayı bankaya yatırma. Cari hesapları etkilemez."), ic));

    l->addWidget(alanEtiketi(QStringLiteral("Nereden (kaynak kasa)"), ic));
    kaynakSecim_ = new QComboBox(ic);
    kaynakSecim_->setObjectName(QStringLiteral("kaynak"));
    l->addWidget(kaynakSecim_);
    yon_ = new QToolButton(ic);
    yon_->setObjectName(QStringLiteral("yonDegistir"));
    yon_->setIcon(Ikon::icon(QStringLiteral("swap_vert"), CorporateTheme::primary, 24));
    yon_->setIconSize(QSize(24, 24));
    yon_->setAutoRaise(true);
    yon_->setToolTip(QStringLiteral("Yönü değiştir"));
    l->addWidget(yon_, 0, Qt::AlignHCenter);
    l->addWidget(alanEtiketi(QStringLiteral("Nereye (hedef kasa)"), ic));
    hedefSecim_ = new QComboBox(ic);
    hedefSecim_->setObjectName(QStringLiteral("hedef"));
    l->addWidget(hedefSecim_);

    l->addWidget(alanEtiketi(QStringLiteral("Tutar"), ic));
    auto* ts = new QHBoxLayout;
    tutar_ = new QLineEdit(ic);
    tutar_->setObjectName(QStringLiteral("tutar"));
    tutar_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    KasaArac::suzgec(tutar_, QStringLiteral(".,"));
    connect(tutar_, &QLineEdit::textChanged, this, [this] { ciz(); });
    connect(tutar_, &QLineEdit::returnPressed, this, [this] { _kaydet(); });
    ts->addWidget(tutar_, 1);
    ts->addWidget(KasaArac::etiket(QStringLiteral("₺"), ic));
    l->addLayout(ts);

    l->addWidget(alanEtiketi(QStringLiteral("Açıklama (isteğe bağlı)"), ic));
    auto* as = new QHBoxLayout;
    aciklama_ = new QLineEdit(ic);
    aciklama_->setObjectName(QStringLiteral("aciklama"));
    aciklama_->setPlaceholderText(QStringLiteral("ör. ATM'den nakit çekim"));
    connect(aciklama_, &QLineEdit::returnPressed, this, [this] { _kaydet(); });
    as->addWidget(aciklama_, 1);
    tarihButonu_ = new QPushButton(Ikon::icon(QStringLiteral("calendar_today"), CorporateTheme::primary, 18), virmanGunu(tarih_), ic);
    tarihButonu_->setObjectName(QStringLiteral("tarih"));
    tarihButonu_->setProperty("rol", QStringLiteral("outlined"));
    connect(tarihButonu_, &QPushButton::clicked, this, [this] { _tarihSec(); });
    as->addWidget(tarihButonu_);
    l->addLayout(as);

    onizleme_ = new QFrame(ic);
    onizleme_->setObjectName(QStringLiteral("onizleme"));
    onizleme_->setStyleSheet(QStringLiteral("QFrame#onizleme { background: rgba(26,35,126,0.06); border-radius: 8px; }"));
    auto* ol = new QVBoxLayout(onizleme_);
    ol->setContentsMargins(10, 8, 10, 8);
    onizlemeKaynak_ = KasaArac::etiket(QString(), onizleme_, QStringLiteral("onizlemeKaynak"));
    onizlemeKaynak_->setStyleSheet(QStringLiteral("color: %1;").arg(kirmizi.name()));
    onizlemeHedef_ = KasaArac::etiket(QString(), onizleme_, QStringLiteral("onizlemeHedef"));
    onizlemeHedef_->setStyleSheet(QStringLiteral("color: %1;").arg(yesil.name()));
    ol->addWidget(onizlemeKaynak_);
    ol->addWidget(onizlemeHedef_);
    l->addWidget(onizleme_);
    uyari_ = KasaArac::etiket(QString(), ic, QStringLiteral("uyari"));
    uyari_->setWordWrap(true);
    uyari_->setStyleSheet(QStringLiteral("color: %1;").arg(turuncu.name()));
    l->addWidget(uyari_);
    hataEtiketi_ = KasaArac::hataEtiketi(ic);
    l->addWidget(hataEtiketi_);
    l->addStretch(1);
    dis->addWidget(KasaArac::kaydirma(ic, this), 1);

    const auto [vazgec, aktar] = KasaArac::dialogButonlari(this, dis, QStringLiteral("Aktar"), QStringLiteral("aktar"));
    vazgec_ = vazgec;
    aktar_ = aktar;
    connect(aktar_, &QPushButton::clicked, this, [this] { _kaydet(); });

    connect(kaynakSecim_, &QComboBox::activated, this, [this](int i) {
        const VirmanSecimi s = kaynakDegisti(kasalar_, {kaynak_, hedef_}, kaynakSecim_->itemData(i).toLongLong());
        kaynak_ = s.kaynak;
        hedef_ = s.hedef;
        secimleriKur();
        ciz();
    });
    connect(hedefSecim_, &QComboBox::activated, this, [this](int i) {
        hedef_ = hedefSecim_->itemData(i).toLongLong();
        ciz();
    });
    connect(yon_, &QToolButton::clicked, this, [this] {
        std::swap(kaynak_, hedef_);
        secimleriKur();
        ciz();
    });
    secimleriKur();
    ciz();
}

void KasaVirmanDialog::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    tutar_->setFocus();
}

void KasaVirmanDialog::secimleriKur()
{
    const auto doldur = [this](QComboBox* c, std::optional<qint64> secili, std::optional<qint64> haric) {
        c->clear();
        for (const EntKasa& k : kasalar_) {
            if (haric && k.id == haric) continue;
            const QString metin = k.ad.value_or(QString()) + QStringLiteral("   ") + tl(k.bakiye);
            c->addItem(Ikon::icon(turIkonu(k.tur), CorporateTheme::primary, 18), metin, k.id.value_or(0));
            if (k.bakiye.value_or(0.0) < 0) c->setItemData(c->count() - 1, kirmizi, Qt::ForegroundRole);
        }
        c->setCurrentIndex(secili ? c->findData(*secili) : -1);
    };
    doldur(kaynakSecim_, kaynak_, std::nullopt);
    doldur(hedefSecim_, hedef_, kaynak_);
}

void KasaVirmanDialog::ciz()
{
    const std::optional<double> tutar = virmanTutariOku(tutar_->text());
    const VirmanSecimi s{kaynak_, hedef_};
    const auto o = virmanOnizleme(kasalar_, s, tutar);
    onizleme_->setVisible(o.has_value());
    if (o) {
        onizlemeKaynak_->setText(o->first);
        onizlemeHedef_->setText(o->second);
    }
    const QString u = virmanUyarisi(kasalar_, s, tutar);
    uyari_->setText(u);
    uyari_->setVisible(!u.isEmpty());
    hataEtiketi_->setText(hata_);
    hataEtiketi_->setVisible(!hata_.isEmpty());
    for (QWidget* w : std::initializer_list<QWidget*>{kaynakSecim_, hedefSecim_, yon_, tutar_, aciklama_, tarihButonu_, vazgec_, aktar_})
        w->setEnabled(!mesgul_);
    aktar_->setIcon(mesgul_ ? Ikon::icon(QStringLiteral("hourglass_empty"), Qt::white, 18)
                            : Ikon::icon(QStringLiteral("check"), Qt::white, 18));
    tarihButonu_->setText(virmanGunu(tarih_));
    // The preview and the warning come and go: the dialog takes their height.
    if (auto* k = findChild<QScrollArea*>()) {
        k->widget()->adjustSize();
        k->updateGeometry();
    }
}

QCoro::Task<void> KasaVirmanDialog::_tarihSec()
{
    auto* nav = Navigator::current();
    if (!nav) co_return;
    auto* kart = new QWidget;
    kart->setObjectName(QStringLiteral("tarihSecici"));
    auto* l = new QVBoxLayout(kart);
    l->setContentsMargins(20, 18, 20, 14);
    l->addWidget(alanEtiketi(QStringLiteral("Aktarım tarihi"), kart));
    auto* takvim = new QCalendarWidget(kart);
    takvim->setObjectName(QStringLiteral("takvim"));
    takvim->setMinimumDate(QDate(2020, 1, 1));
    takvim->setMaximumDate(QDate::currentDate());
    takvim->setSelectedDate(tarih_.date());
    takvim->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    l->addWidget(takvim);
    auto* bl = new QHBoxLayout;
    bl->addStretch(1);
    auto* iptal = new QPushButton(QStringLiteral("İptal"), kart);
    iptal->setObjectName(QStringLiteral("iptal"));
    iptal->setProperty("rol", QStringLiteral("text"));
    auto* sec = new QPushButton(QStringLiteral("Seç"), kart);
    sec->setObjectName(QStringLiteral("sec"));
    sec->setDefault(true);
    bl->addWidget(iptal);
    bl->addWidget(sec);
    l->addLayout(bl);
    Navigator::DialogOptions o;
    o.minWidth = 360;
    QWidget* route = nav->pushDialogRoute(kart, o);
    connect(iptal, &QPushButton::clicked, kart, [kart] { KasaArac::kapat(kart, {}); });
    connect(sec, &QPushButton::clicked, kart, [kart, takvim] { KasaArac::kapat(kart, takvim->selectedDate()); });
    connect(takvim, &QCalendarWidget::activated, kart, [kart](QDate d) { KasaArac::kapat(kart, d); });
    takvim->setFocus();
    QPointer<KasaVirmanDialog> self(this);
    const QVariant v = co_await nav->result(route);
    if (!self || v.typeId() != QMetaType::QDate) co_return;
    // The picked day keeps the time of opening; the server takes the day only.
    tarih_ = QDateTime(v.toDate(), tarih_.time());
    ciz();
}

QCoro::Task<void> KasaVirmanDialog::_kaydet()
{
    if (mesgul_) co_return;  // one save at a time: a second click or Enter is dropped
    const std::optional<double> tutar = virmanTutariOku(tutar_->text());
    hata_ = virmanHatasi({kaynak_, hedef_}, tutar);
    if (!hata_.isEmpty()) {
        ciz();
        co_return;
    }
    const EntKasa* k = kasaBul(kasalar_, kaynak_);
    const EntKasa* h = kasaBul(kasalar_, hedef_);
    const QString kaynakAdi = k ? k->ad.value_or(QString()) : QString();
    const QString hedefAdi = h ? h->ad.value_or(QString()) : QString();
    mesgul_ = true;
    ciz();
    QPointer<KasaVirmanDialog> self(this);
    const VirmanKaydi sonuc = co_await KasaServis().virmanKaydi(*kaynak_, *hedef_, *tutar, aciklama_->text().trimmed(), tarih_);
    if (!self) co_return;
    mesgul_ = false;
    ciz();
    if (!sonuc.kaydedildi) co_return;  // the client has told the user why; the inputs stay for another try
    if (sonuc.virmanNo) {
        ShowDialogs::instance().showSnackBar(ShowDialogs::yesil, virmanKaydedildi(*sonuc.virmanNo, *tutar, kaynakAdi, hedefAdi));
    } else {
        // Booked, but the answer carried no number: close anyway, so the same transfer is not sent twice.
        ShowDialogs::instance().showSnackBar(ShowDialogs::turuncu,
                                             QStringLiteral("Aktarım kaydedildi, numarası alınamadı. Listeden kontrol edin."));
    }
    KasaArac::kapat(this, true);
}

// --- the list

KasaVirmanlari::KasaVirmanlari(QWidget* parent)
    : ListeSayfasi<JsonNesne>(QStringLiteral("Kasalar Arası Aktarım"), parent), yazar_(Yetkiler::yazar(u"kasa"))
{
    setObjectName(QStringLiteral("kasaVirmanlari"));
    aramasiz();
    kartlar([yazar = yazar_](const JsonNesne& o) { return kart(o, yazar); });
    liste()->setObjectName(QStringLiteral("virmanListesi"));

    QBoxLayout* satir = KasaListe::baslikSatiri(this);
    auto* ikon = new QLabel(this);
    ikon->setPixmap(Ikon::pixmap(QStringLiteral("swap_horiz"), Tema::Palet::birincil, 24, devicePixelRatioF()));
    satir->insertWidget(0, ikon);
    satir->insertWidget(1, KasaListe::baslik(QStringLiteral("Kasalar arası aktarımlar"), QStringLiteral("baslik"), this));
    auto* yardim = KasaListe::yardim(QStringLiteral("Bankadan nakit çekme, nakdi bankaya yatırma, kredi kartı borcunu bankadan "
                                                    "ödeme gibi işlemler."),
                                     this);
    yardim->setContentsMargins(16, 0, 16, 4);
    ustDuzen()->addWidget(yardim);

    yukleyici([] { return KasaServis().virmanListesi(); });
    setBosGorunum(QStringLiteral("Henüz aktarım yok."), QStringLiteral("swap_horiz"));
    if (yazar_) {
        eylemde = [this](const JsonNesne& o, const QString& eylem) {
            if (eylem == QStringLiteral("geriAl")) _geriAl(o);
        };
        silinecek = [this](const JsonNesne& o) { _geriAl(o); };
        satirMenusu = [this](const JsonNesne& o) {
            return QList<SatirMenuOgesi>{{QStringLiteral("Geri al"), QStringLiteral("undo"), true, [this, o] { _geriAl(o); }}};
        };
        auto* yeni = new YuzenDugme(QStringLiteral("Yeni Aktarım"), QStringLiteral("swap_horiz"), this);
        yeni->setObjectName(QStringLiteral("yeniAktarim"));
        yeni->birakYer(liste());
        connect(yeni, &QPushButton::clicked, this, [this] { _yeni(); });
    }
}

ListeKartListesi* KasaVirmanlari::liste() const
{
    return static_cast<ListeKartListesi*>(gorunum());
}

KartGorunumu KasaVirmanlari::kart(const JsonNesne& o, bool yazar)
{
    const VirmanSatiri v = virmanSatiri(o);
    QList<ListeKartSagOge> sag{KasaListe::tutarOgesi(v.tutar, Tema::Palet::metin)};
    if (yazar) sag.append(KasaListe::eylemOgesi(QStringLiteral("undo"), Tema::Palet::tehlike, QStringLiteral("Geri al"), QStringLiteral("geriAl")));
    KartGorunumu g;
    g.ikon = Ikon::icon(QStringLiteral("swap_horiz"), Tema::Palet::birincil, 24);
    g.baslik = v.baslik;
    g.altYazi = v.altYazi;
    g.sagOgeler = sag;
    g.ikonRengi = Tema::Palet::transfer;
    return g;
}

Kit::Gorev KasaVirmanlari::_yeni()
{
    const bool kaydedildi = co_await KasaVirmanDialog::ac(this);
    if (kaydedildi) yukle();
}

Kit::Gorev KasaVirmanlari::_geriAl(JsonNesne virman)
{
    if (!yazar_) co_return;
    const VirmanSatiri v = virmanSatiri(virman);
    OnayliIslem geriAl{.baslik = v.soruBaslik,
                       .mesaj = v.soruMetni,
                       .onayMetni = QStringLiteral("Geri al"),
                       .islem = [no = v.no] { return KasaServis().virmanSil(no); },
                       .basariMetni = QStringLiteral("Aktarım geri alındı.")};
    co_await onaylaVeYap(std::move(geriAl));
}
