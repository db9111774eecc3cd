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
#include "pages/kasa/kasa.tanimlari.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace KasaOrtak;

using KasaArac::alanEtiketi;
using KasaArac::suzgec;

// --- the list

KasaTanimlari::KasaTanimlari(QWidget* parent)
    : ListeSayfasi<EntKasa>(QStringLiteral("Kasa Tanımları"), parent), yazar_(Yetkiler::yazar(u"kasa"))
{
    setObjectName(QStringLiteral("kasaTanimlari"));
    aramasiz();
    kartlar([yazar = yazar_](const EntKasa& k) { return kart(k, yazar); });
    liste()->setObjectName(QStringLiteral("kasaListesi"));

    QBoxLayout* satir = KasaListe::baslikSatiri(this);
    auto* ikon = new QLabel(this);
    ikon->setPixmap(Ikon::pixmap(QStringLiteral("account_balance_wallet"), Tema::Palet::birincil, 24, devicePixelRatioF()));
    satir->insertWidget(0, ikon);
    satir->insertWidget(1, KasaListe::baslik(QStringLiteral("Kasa tanımları"), QStringLiteral("baslik"), this));
    auto* yardim = KasaListe::yardim(
        QStringLiteral("Nakit kasa, banka hesapları ve kredi kartı / POS hesapları. Tahsilat, ödeme ve faturalarda bu "
                       "kasalar seçilir. Hareketi olan kasa silinemez; kullanılmayacaksa pasife alın."),
        this);
    yardim->setContentsMargins(16, 0, 16, 4);
    ustDuzen()->addWidget(yardim);

    // The counts and the total of the loaded registers, over the cards only.
    ozet_ = new QWidget(this);
    ozet_->setObjectName(QStringLiteral("ozet"));
    auto* ol = new QHBoxLayout(ozet_);
    ol->setContentsMargins(16, 4, 16, 0);
    ol->setSpacing(0);
    const auto ozetEtiketi = [this](const QString& ad, const QColor& renk, bool kalin) {
        auto* l = new QLabel(ozet_);
        l->setObjectName(ad);
        l->setTextFormat(Qt::PlainText);
        if (kalin) {
            QFont f = l->font();
            f.setWeight(QFont::DemiBold);
            l->setFont(f);
        }
        Tema::renkVer(l, renk);
        return l;
    };
    ozetAktif_ = ozetEtiketi(QStringLiteral("ozetAktif"), Tema::Palet::metin, true);
    ozetPasif_ = ozetEtiketi(QStringLiteral("ozetPasif"), Tema::Palet::soluk, false);
    ozetToplam_ = ozetEtiketi(QStringLiteral("ozetToplam"), Tema::Palet::birincil, true);
    ol->addWidget(ozetAktif_);
    ol->addWidget(ozetPasif_);
    ol->addStretch(1);
    ol->addWidget(ozetToplam_);
    ustDuzen()->addWidget(ozet_);
    connect(this, &SayfaTabani::durumDegisti, ozet_, [this](Durum d) { ozet_->setVisible(d == Durum::Icerik); });
    ozet_->hide();

    // The summary comes with the registers it counts.
    yanliYukleyici([] { return KasaServis().kasaListesi(true, false); },
                   [this](QList<EntKasa> l) {
                       tanimSirasi(l);
                       ozetiYaz(l);
                       return l;
                   });
    setBosGorunum(QStringLiteral("Henüz kasa yok. 'Yeni Kasa' ile ekleyin (ör. Nakit Kasa, Ziraat Bankası)."),
                  QStringLiteral("account_balance_wallet"));

    if (yazar_) {
        acildi = [this](const EntKasa& k) { _duzenle(k); };
        eylemde = [this](const EntKasa& k, const QString& eylem) {
            if (eylem == QStringLiteral("sil")) _sil(k);
        };
        silinecek = [this](const EntKasa& k) { _sil(k); };
        satirMenusu = [this](const EntKasa& k) {
            QList<SatirMenuOgesi> ogeler{{QStringLiteral("Düzenle"), QStringLiteral("edit"), false, [this, k] { _duzenle(k); }}};
            if (k.hareketAdet == 0) ogeler.append({QStringLiteral("Sil"), QStringLiteral("delete"), true, [this, k] { _sil(k); }});
            return ogeler;
        };
        auto* yeni = new YuzenDugme(QStringLiteral("Yeni Kasa"), QStringLiteral("add"), this);
        yeni->setObjectName(QStringLiteral("yeniKasa"));
        yeni->birakYer(liste());
        connect(yeni, &QPushButton::clicked, this, [this] { _duzenle(std::nullopt); });
    }
}

ListeKartListesi* KasaTanimlari::liste() const
{
    return static_cast<ListeKartListesi*>(gorunum());
}

KartGorunumu KasaTanimlari::kart(const EntKasa& k, bool yazar)
{
    QList<ListeKartSagOge> sag{KasaListe::tutarOgesi(tl(k.bakiye), k.bakiye.value_or(0.0) < 0 ? Tema::Palet::tehlike : Tema::Palet::metin)};
    if (yazar && k.hareketAdet == 0)
        sag.append(KasaListe::eylemOgesi(QStringLiteral("delete"), Tema::Palet::tehlike, QStringLiteral("Sil"), QStringLiteral("sil")));
    KartGorunumu g;
    g.ikon = Ikon::icon(turIkonu(k.tur), Tema::Palet::birincil, 24);
    g.baslik = k.ad.value_or(QString());
    g.altYazi = tanimAltYazi(k);
    g.sagOgeler = sag;
    if (!k.aktif) {
        g.rozet = QStringLiteral("Pasif");
        g.rozetRengi = Tema::Palet::ikincil;
        g.soluk = true;
    }
    return g;
}

void KasaTanimlari::ozetiYaz(const QList<EntKasa>& kasalar)
{
    const TanimOzeti o = tanimOzeti(kasalar);
    ozetAktif_->setText(o.aktif);
    ozetPasif_->setText(o.pasif);
    ozetPasif_->setVisible(!o.pasif.isEmpty());
    ozetToplam_->setText(o.toplam);
}

Kit::Gorev KasaTanimlari::_duzenle(std::optional<EntKasa> kasa)
{
    auto* nav = Navigator::current();
    if (!nav) co_return;
    Navigator::DialogOptions o;
    o.minWidth = 440;
    o.maxWidth = 440;
    auto* dialog = new KasaDialog(std::move(kasa));
    QWidget* route = nav->pushDialogRoute(dialog, o);
    KasaArac::mesgulkenKapatma(dialog, [d = QPointer<KasaDialog>(dialog)] { return d && d->mesgul(); });
    const QVariant v = co_await nav->result(route);
    if (v.typeId() == QMetaType::Bool && v.toBool()) yukle();
}

Kit::Gorev KasaTanimlari::_sil(EntKasa kasa)
{
    if (!yazar_ || kasa.hareketAdet != 0) co_return;
    const qint64 id = kasa.id.value_or(0);
    OnayliIslem sil{.baslik = QStringLiteral("'") + kasa.ad.value_or(QString()) + QStringLiteral("' silinsin mi?"),
                    .mesaj = QStringLiteral("Bu kasanın hiç hareketi yok; kalıcı olarak silinecek."),
                    .islem = [id] { return KasaServis().kasaSil(id); },
                    .basariMetni = QStringLiteral("Kasa silindi.")};
    co_await onaylaVeYap(std::move(sil));
}

// --- the register dialog

KasaDialog::KasaDialog(std::optional<EntKasa> kasa, QWidget* parent) : QWidget(parent), kasa_(std::move(kasa))
{
    setObjectName(QStringLiteral("kasaDialog"));
    // An unknown type shows no segment and is saved as it was unless one is chosen.
    tur_ = _yeni() ? 1 : kasa_->tur.value_or(1);

    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    auto* ic = new QWidget;
    ic->setObjectName(QStringLiteral("kasaDialogIcerik"));
    auto* l = new QVBoxLayout(ic);
    l->setContentsMargins(24, 22, 24, 12);
    l->setSpacing(8);
    auto* baslik = KasaArac::etiket(_yeni() ? QStringLiteral("Yeni Kasa") : QStringLiteral("Kasayı Düzenle"), ic, QStringLiteral("baslik"));
    baslik->setStyleSheet(QStringLiteral("font-size: 20px; color: #212121;"));
    l->addWidget(baslik);
    l->addSpacing(6);

    // Segmented type choice.
    auto* segmentler = new QWidget(ic);
    segmentler->setObjectName(QStringLiteral("turlar"));
    segmentler->setStyleSheet(QStringLiteral(
        "QPushButton { background: white; color: #1A237E; border: 1px solid #79747E; padding: 8px 10px; border-radius: 0; }"
        "QPushButton:checked { background: #C5CAE9; }"
        "QPushButton:disabled { color: #9E9E9E; }"
        "QPushButton#tur1 { border-top-left-radius: 16px; border-bottom-left-radius: 16px; }"
        "QPushButton#tur3 { border-top-right-radius: 16px; border-bottom-right-radius: 16px; }"
        "QPushButton#tur2, QPushButton#tur3 { border-left: none; }"));
    auto* sl = new QHBoxLayout(segmentler);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->setSpacing(0);
    turlar_ = new QButtonGroup(this);
    const QStringList etiketler{QStringLiteral("Nakit"), QStringLiteral("Banka"), QStringLiteral("Kart / POS")};
    for (int t = 1; t <= 3; ++t) {
        auto* b = new QPushButton(Ikon::icon(turIkonu(t), CorporateTheme::primary, 18), etiketler[t - 1], segmentler);
        b->setObjectName(QStringLiteral("tur%1").arg(t));
        b->setCheckable(true);
        b->setChecked(tur_ == t);
        b->setCursor(Qt::PointingHandCursor);
        turlar_->addButton(b, t);
        sl->addWidget(b, 1);
    }
    connect(turlar_, &QButtonGroup::idClicked, this, [this](int id) { turSec(id); });
    l->addWidget(segmentler);
    l->addSpacing(6);

    l->addWidget(alanEtiketi(QStringLiteral("Kasa adı"), ic));
    ad_ = new QLineEdit(kasa_ ? kasa_->ad.value_or(QString()) : QString(), ic);
    ad_->setObjectName(QStringLiteral("ad"));
    ad_->setMaxLength(100);
    l->addWidget(ad_);

    aciklamaEtiketi_ = alanEtiketi(QString(), ic, QStringLiteral("aciklamaEtiketi"));
    l->addWidget(aciklamaEtiketi_);
    aciklama_ = new QLineEdit(kasa_ ? kasa_->aciklama.value_or(QString()) : QString(), ic);
    aciklama_->setObjectName(QStringLiteral("aciklama"));
    l->addWidget(aciklama_);

    l->addWidget(alanEtiketi(QStringLiteral("Açılış bakiyesi"), ic));
    auto* acilisSatiri = new QHBoxLayout;
    acilis_ = new QLineEdit(acilisMetni(kasa_ ? kasa_->acilisBakiye : std::nullopt), ic);
    acilis_->setObjectName(QStringLiteral("acilis"));
    acilis_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    suzgec(acilis_, QStringLiteral(".,-"));
    acilisSatiri->addWidget(acilis_, 1);
    acilisSatiri->addWidget(KasaArac::etiket(QStringLiteral("₺"), ic));
    l->addLayout(acilisSatiri);
    l->addWidget(KasaArac::yardim(QStringLiteral("Programa geçiş günündeki bakiye (kart borcu için eksi yazın)."), ic));

    if (!_yeni()) {
        aktif_ = new QCheckBox(QStringLiteral("Aktif"), ic);
        aktif_->setObjectName(QStringLiteral("aktif"));
        aktif_->setChecked(kasa_->aktif);
        l->addSpacing(4);
        l->addWidget(aktif_);
        l->addWidget(KasaArac::yardim(
            QStringLiteral("Kapalıysa tahsilat / ödeme / fatura ekranlarında listelenmez; geçmiş hareketleri korunur."), ic));
    }

    hata_ = KasaArac::hataEtiketi(ic);
    hata_->hide();
    l->addWidget(hata_);
    l->addStretch(1);
    dis->addWidget(KasaArac::kaydirma(ic, this), 1);

    const auto [vazgec, kaydet] = KasaArac::dialogButonlari(this, dis, QStringLiteral("Kaydet"), QStringLiteral("kaydet"));
    vazgec_ = vazgec;
    kaydet_ = kaydet;
    connect(kaydet_, &QPushButton::clicked, this, [this] { _kaydet(); });
    for (QLineEdit* e : {ad_, aciklama_, acilis_}) connect(e, &QLineEdit::returnPressed, this, [this] { _kaydet(); });
    turSec(tur_);
}

bool KasaDialog::_yeni() const { return !kasa_ || !kasa_->id || *kasa_->id == 0; }

void KasaDialog::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (_yeni()) ad_->setFocus();
}

void KasaDialog::turSec(std::optional<qint64> tur)
{
    tur_ = tur;
    ad_->setPlaceholderText(tur == 2 ? QStringLiteral("ör. Ziraat Bankası TL")
                            : tur == 3 ? QStringLiteral("ör. Garanti POS")
                                       : QStringLiteral("ör. Merkez Kasa"));
    aciklamaEtiketi_->setText(tur == 2 ? QStringLiteral("IBAN / açıklama (isteğe bağlı)") : QStringLiteral("Açıklama (isteğe bağlı)"));
}

void KasaDialog::durumuYaz()
{
    for (QWidget* w : std::initializer_list<QWidget*>{ad_, aciklama_, acilis_, aktif_, vazgec_, kaydet_})
        if (w) w->setEnabled(!mesgul_);
    for (QAbstractButton* b : turlar_->buttons()) b->setEnabled(!mesgul_);
    kaydet_->setIcon(mesgul_ ? Ikon::icon(QStringLiteral("hourglass_empty"), Qt::white, 18)
                             : Ikon::icon(QStringLiteral("check"), Qt::white, 18));
}

QCoro::Task<void> KasaDialog::_kaydet()
{
    if (mesgul_) co_return;  // one save at a time: a second click or Enter is dropped
    const QString ad = ad_->text().trimmed();
    const std::optional<double> acilis = acilisOku(acilis_->text());
    hata_->hide();
    QString hata;
    if (ad.isEmpty()) hata = QStringLiteral("Kasa adını yazın.");
    else if (!acilis) hata = QStringLiteral("Açılış bakiyesi geçersiz.");
    if (!hata.isEmpty()) {
        hata_->setText(hata);
        hata_->show();
        co_return;
    }
    EntKasa k;
    k.id = _yeni() ? 0 : kasa_->id.value_or(0);
    k.ad = ad;
    k.tur = tur_;
    k.aciklama = aciklama_->text().trimmed();
    k.acilisBakiye = *acilis;
    k.aktif = aktif_ ? aktif_->isChecked() : true;
    const bool yeni = _yeni();
    mesgul_ = true;
    durumuYaz();
    QPointer<KasaDialog> self(this);
    const bool tamam = co_await KasaServis().kasaKaydet(k);
    if (!self) co_return;
    mesgul_ = false;
    durumuYaz();
    if (!tamam) co_return;  // the client has told the user why; the inputs stay
    ShowDialogs::instance().showSnackBar(ShowDialogs::yesil,
                                         QStringLiteral("'") + ad + (yeni ? QStringLiteral("' eklendi.") : QStringLiteral("' güncellendi.")));
    KasaArac::kapat(this, true);
}
