#include "pages/cariler/cari.yonetim.h"

#include "library/classes/navigator.h"
#include "library/classes/showdialogs.h"
#include "library/servisler/cari/servis.cari.h"
#include "library/servisler/fiyat.listesi/servis.fiyat.listesi.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/widgets/form.bolum.h"
#include "library/widgets/form.govde.h"
#include "library/widgets/new.dropdown.widget.h"
#include "library/widgets/sayfa.app.bar.h"
#include "library/widgets/textbox.widget.h"
#include "pages/cariler/cari.ortak.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kYok = QStringLiteral("Yok (stok kartı fiyatı)");

QPushButton* segment(const QString& metin, const QString& ikon, const QString& ad, QWidget* parent)
{
    auto* b = new QPushButton(Ikon::icon(ikon, CorporateTheme::primary, 18), metin, parent);
    b->setObjectName(ad);
    b->setCheckable(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

}  // namespace

CariYonetim::CariYonetim(std::optional<EntCari> cari, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cariYonetim"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, CorporateTheme::background);
    setPalette(pal);
    const bool yeni = !cari.has_value();
    if (cari) {
        // The list reloads when this form closes, so the form keeps its own copy of the record.
        cari_ = *cari;
        baslik_ = cari_.unvan.value_or(QStringLiteral("Cari"));
    } else {
        cari_ = EntCari{};
    }
    ilkDoviz_ = cari_.dovizTuru == 2 ? 2 : 1;

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(sayfaAppBar(baslik_, this).bar);

    auto* bolumler = new QWidget(this);
    auto* bl = new QVBoxLayout(bolumler);
    bl->setContentsMargins(0, 0, 0, 0);
    bl->setSpacing(0);
    kod_ = alan(QStringLiteral("cariKodu"), QStringLiteral("Cari Kodu"), QStringLiteral("tag"), &cari_.cariKodu);
    bl->addWidget(new FormBolum({.baslik = QStringLiteral("Kimlik Bilgileri"), .ikon = Ikon::icon(QStringLiteral("badge"), CorporateTheme::primary, 18)},
                                {kod_, alan(QStringLiteral("unvan"), QStringLiteral("Ünvan / Ad Soyad"), QStringLiteral("business"), &cari_.unvan)},
                                bolumler));
    bl->addWidget(new FormBolum(
        {.baslik = QStringLiteral("İletişim Bilgileri"), .ikon = Ikon::icon(QStringLiteral("contact_phone"), CorporateTheme::primary, 18)},
        {alan(QStringLiteral("email"), QStringLiteral("E-posta"), QStringLiteral("email"), &cari_.email),
         alan(QStringLiteral("telefon"), QStringLiteral("Telefon 1"), QStringLiteral("phone"), &cari_.telefon, true),
         alan(QStringLiteral("telefon2"), QStringLiteral("Telefon 2"), QStringLiteral("phone"), &cari_.telefon2, true),
         alan(QStringLiteral("adres"), QStringLiteral("Adres"), QStringLiteral("location_on"), &cari_.adres, false, 2),
         alan(QStringLiteral("il"), QStringLiteral("İl"), QStringLiteral("location_city"), &cari_.il),
         alan(QStringLiteral("ilce"), QStringLiteral("İlçe"), QStringLiteral("map"), &cari_.ilce)},
        bolumler));
    bl->addWidget(new FormBolum(
        {.baslik = QStringLiteral("Vergi Bilgileri"), .ikon = Ikon::icon(QStringLiteral("account_balance"), CorporateTheme::primary, 18)},
        {alan(QStringLiteral("vergiDairesi"), QStringLiteral("Vergi Dairesi"), QStringLiteral("account_balance"), &cari_.vergiDairesi),
         alan(QStringLiteral("vergiNo"), QStringLiteral("Vergi No (VKN)"), QStringLiteral("numbers"), &cari_.vergiNo),
         alan(QStringLiteral("tckn"), QStringLiteral("TCKN"), QStringLiteral("fingerprint"), &cari_.tckn)},
        bolumler));

    auto* listeKutusu = new QWidget(bolumler);
    listeYeri_ = new QVBoxLayout(listeKutusu);
    listeYeri_->setContentsMargins(0, 0, 0, 0);
    listeYeri_->setSpacing(4);
    listeKutusunuKur();
    auto* listeNotu = CariOrtak::etiket(QStringLiteral("Bu cariye kesilen faturada stok fiyatları bu listeden gelir"), 12,
                                        CorporateTheme::label, listeKutusu);
    listeNotu->setWordWrap(true);
    listeYeri_->addWidget(listeNotu);
    bl->addWidget(new FormBolum(
        {.baslik = QStringLiteral("Hesap & Fiyatlandırma"), .ikon = Ikon::icon(QStringLiteral("price_change"), CorporateTheme::primary, 18)},
        {dovizSecimi(), listeKutusu}, bolumler));

    l->addWidget(new FormGovde(bolumler, FormGovdeAyarlari{.maxGenislik = 720}, this), 1);

    kaydetButonu_ = CariOrtak::fab(QStringLiteral("check"), QStringLiteral("Kaydet"), CorporateTheme::primary,
                                   QStringLiteral("kaydet"), this);
    kaydetButonu_->setDefault(true);
    connect(kaydetButonu_, &QPushButton::clicked, this, [this] { kaydet(); });

    ac(yeni);
}

TextBoxWidget* CariYonetim::alan(const QString& ad, const QString& etiket, const QString& ikon, std::optional<QString>* deger,
                                 bool telefon, int satir)
{
    TextBoxAyarlari a;
    a.value = deger->value_or(QString());
    a.labelText = etiket;
    a.prefixIcon = Ikon::icon(ikon, CorporateTheme::label, 22);
    a.phoneFormat = telefon;
    a.minLines = satir;
    a.maxLines = satir > 1 ? 3 : 1;
    // Each change is written into the record as typed.
    a.onChanged = [deger](const QString& t) { *deger = t; };
    auto* k = new TextBoxWidget(std::move(a), this);
    k->setObjectName(ad);
    // Enter in a one-line box saves, as the dialog's default button would.
    if (k->lineEdit()) connect(k->lineEdit(), &QLineEdit::returnPressed, this, [this] { kaydet(); });
    return k;
}

QWidget* CariYonetim::dovizSecimi()
{
    auto* w = new QWidget(this);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);
    auto* baslik = CariOrtak::etiket(QStringLiteral("Cari Hesap Para Birimi"), 14, CorporateTheme::tableText, w);
    QFont f = baslik->font();
    f.setWeight(QFont::DemiBold);
    baslik->setFont(f);
    l->addWidget(baslik);
    auto* satir = new QHBoxLayout;
    satir->setSpacing(0);
    tl_ = segment(QStringLiteral("TL"), QStringLiteral("currency_lira"), QStringLiteral("dovizTL"), w);
    dolar_ = segment(QStringLiteral("Dolar"), QStringLiteral("attach_money"), QStringLiteral("dovizDolar"), w);
    w->setStyleSheet(QStringLiteral(
        "QPushButton { background: white; color: #1A237E; border: 1px solid #79747E; padding: 8px 18px; }"
        "QPushButton:checked { background: #C5CAE9; }"
        "QPushButton#dovizTL { border-top-left-radius: 16px; border-bottom-left-radius: 16px; border-right: none; }"
        "QPushButton#dovizDolar { border-top-right-radius: 16px; border-bottom-right-radius: 16px; }"));
    auto* grup = new QButtonGroup(w);
    grup->setExclusive(true);
    grup->addButton(tl_, 1);
    grup->addButton(dolar_, 2);
    satir->addWidget(tl_);
    satir->addWidget(dolar_);
    satir->addStretch(1);
    l->addLayout(satir);
    dovizNotu_ = CariOrtak::etiket(QString(), 12, CorporateTheme::label, w, QStringLiteral("dovizNotu"));
    dovizNotu_->setWordWrap(true);
    l->addWidget(dovizNotu_);
    connect(grup, &QButtonGroup::idClicked, this, [this](int id) {
        cari_.dovizTuru = id;
        dovizGoster();
    });
    dovizGoster();
    return w;
}

void CariYonetim::dovizGoster()
{
    const bool dolar = cari_.dovizTuru == 2;
    dolar_->setChecked(dolar);
    tl_->setChecked(!dolar);
    dovizNotu_->setText(dolar ? QStringLiteral("Hesap Dolar tutulur. Fatura ve tahsilat/ödeme TL'dir; cariye işlenirken o günün "
                                               "kuruyla Dolar'a çevrilir (ör. 2.000 TL ÷ 50 = 40 $). Teklifler Dolar açılır.")
                              : QStringLiteral("Hesap TL tutulur."));
}

QString CariYonetim::listeEtiketi(const EntFiyatListesi& l)
{
    return l.adi + QStringLiteral("  (") + (l.tur == 1 ? QStringLiteral("Alış") : QStringLiteral("Satış")) +
           (l.aktif ? QString() : QStringLiteral(", pasif")) + QLatin1Char(')');
}

void CariYonetim::listeKutusunuKur()
{
    QList<SecenekModel> ogeler{{QString(), kYok}};
    SecenekModel secili = ogeler.front();
    for (const EntFiyatListesi& l : fiyatListeleri_) {
        ogeler.push_back({QString::number(l.id), listeEtiketi(l)});
        if (cari_.fiyatListeId == l.id) secili = ogeler.back();
    }
    NewDropdownAyarlari a;
    a.label = QStringLiteral("Varsayılan Fiyat Listesi");
    // The stored id stays unless the user picks an entry, also when no loaded list has it.
    auto* yeni = new NewDropdownWidget(secili, ogeler, [this](const SecenekModel& s) {
        if (s.kod.isEmpty()) cari_.fiyatListeId.reset();
        else cari_.fiyatListeId = s.kod.toLongLong();
    }, a, this);
    yeni->setObjectName(QStringLiteral("fiyatListesi"));
    if (liste_) {
        listeYeri_->replaceWidget(liste_, yeni);
        liste_->deleteLater();
    } else {
        listeYeri_->insertWidget(0, yeni);
    }
    liste_ = yeni;
}

QCoro::Task<void> CariYonetim::ac(bool yeni)
{
    QPointer<CariYonetim> self(this);
    // Both requests run side by side; each applies its own answer.
    auto listeler = [](QPointer<CariYonetim> s) -> QCoro::Task<void> {
        FiyatListesiServis servis;
        QList<EntFiyatListesi> l = co_await servis.listele();
        if (!s) co_return;
        s->fiyatListeleri_ = std::move(l);
        s->listeKutusunuKur();
    };
    listeler(self);
    if (!yeni) co_return;
    CariServis servis;
    const std::optional<QString> kod = co_await servis.siradakiKod();
    if (!self || !kod) co_return;
    // A code the user typed meanwhile stays.
    if (cari_.cariKodu.value_or(QString()).isEmpty()) {
        cari_.cariKodu = *kod;
        kod_->setValue(*kod);
    }
}

void CariYonetim::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (ilkGosterim_) {
        ilkGosterim_ = false;
        kod_->editor()->setFocus();
    }
}

QCoro::Task<void> CariYonetim::kaydet()
{
    if (kaydediyor_) co_return;
    if (cari_.unvan.value_or(QString()).trimmed().isEmpty()) {
        ShowDialogs::instance().showSnackBar(ShowDialogs::kirmizi, QStringLiteral("Ünvan zorunludur."));
        co_return;
    }
    QPointer<CariYonetim> self(this);
    kaydediyor_ = true;
    if (cari_.id.value_or(0) > 0 && ilkDoviz_ != 2 && cari_.dovizTuru == 2) {
        const std::optional<bool> evet = co_await ShowDialogs::instance().showAlert(
            QStringLiteral("Bu carinin geçmiş hareketleri BUGÜNKÜ TCMB kuruyla Dolar'a çevrilecek ve hesap bundan sonra "
                           "Dolar tutulacak (ör. 5.000 TL borç → 5.000 ÷ kur $).\n\nOnaylıyor musunuz?"),
            QStringLiteral("Cari Dolar'a çevrilecek"), true);
        if (!self) co_return;
        if (evet != true) {
            kaydediyor_ = false;
            co_return;
        }
    }
    CariServis servis;
    const std::optional<EntCari> kayitli = co_await servis.kaydet(cari_);
    if (!self) co_return;
    kaydediyor_ = false;
    if (!kayitli) co_return;
    if (auto* nav = Navigator::current()) nav->closeRoute(this, QVariant::fromValue(*kayitli));
    ShowDialogs::instance().showSnackBar(ShowDialogs::yesil, QStringLiteral("İşlem başarıyla tamamlandı!"));
}
