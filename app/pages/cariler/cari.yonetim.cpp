#include "pages/cariler/cari.yonetim.h"

#include "library/gezinme/showdialogs.h"
#include "library/servisler/cari/servis.cari.h"
#include "library/servisler/fiyat.listesi/servis.fiyat.listesi.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/widgets/new.dropdown.widget.h"
#include "library/widgets/segmentli.secim.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/textbox.widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kYok = QStringLiteral("Yok (stok kartı fiyatı)");

}  // namespace

CariYonetim::CariYonetim(std::optional<EntCari> cari, QWidget* parent)
    : DuzenlemeSayfasi(cari ? cari->unvan.value_or(QStringLiteral("Cari")) : QStringLiteral("Yeni Cari"), parent)
{
    setObjectName(QStringLiteral("cariYonetim"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Tema::Palet::zemin);
    setPalette(pal);
    const bool yeni = !cari.has_value();
    // The list reloads when this form closes, so the form keeps its own copy of the record.
    if (cari) cari_ = *cari;
    ilkDoviz_ = cari_.dovizTuru == 2 ? 2 : 1;

    kod_ = kutu(QStringLiteral("cariKodu"), QStringLiteral("Cari Kodu"), QStringLiteral("tag"), &cari_.cariKodu);
    bolumEkle({.baslik = QStringLiteral("Kimlik Bilgileri"), .ikon = Ikon::icon(QStringLiteral("badge"), Tema::Palet::birincil, 18)},
              {alan(QStringLiteral("cariKodu"), kod_),
               alan(QStringLiteral("unvan"),
                    kutu(QStringLiteral("unvan"), QStringLiteral("Ünvan / Ad Soyad"), QStringLiteral("business"), &cari_.unvan))});
    bolumEkle({.baslik = QStringLiteral("İletişim Bilgileri"), .ikon = Ikon::icon(QStringLiteral("contact_phone"), Tema::Palet::birincil, 18)},
              {alan(QStringLiteral("email"), kutu(QStringLiteral("email"), QStringLiteral("E-posta"), QStringLiteral("email"), &cari_.email)),
               alan(QStringLiteral("telefon"),
                    kutu(QStringLiteral("telefon"), QStringLiteral("Telefon 1"), QStringLiteral("phone"), &cari_.telefon, true)),
               alan(QStringLiteral("telefon2"),
                    kutu(QStringLiteral("telefon2"), QStringLiteral("Telefon 2"), QStringLiteral("phone"), &cari_.telefon2, true)),
               alan(QStringLiteral("adres"),
                    kutu(QStringLiteral("adres"), QStringLiteral("Adres"), QStringLiteral("location_on"), &cari_.adres, false, 2)),
               alan(QStringLiteral("il"), kutu(QStringLiteral("il"), QStringLiteral("İl"), QStringLiteral("location_city"), &cari_.il)),
               alan(QStringLiteral("ilce"), kutu(QStringLiteral("ilce"), QStringLiteral("İlçe"), QStringLiteral("map"), &cari_.ilce))});
    bolumEkle({.baslik = QStringLiteral("Vergi Bilgileri"), .ikon = Ikon::icon(QStringLiteral("account_balance"), Tema::Palet::birincil, 18)},
              {alan(QStringLiteral("vergiDairesi"), kutu(QStringLiteral("vergiDairesi"), QStringLiteral("Vergi Dairesi"),
                                                          QStringLiteral("account_balance"), &cari_.vergiDairesi)),
               alan(QStringLiteral("vergiNo"),
                    kutu(QStringLiteral("vergiNo"), QStringLiteral("Vergi No (VKN)"), QStringLiteral("numbers"), &cari_.vergiNo)),
               alan(QStringLiteral("tckn"), kutu(QStringLiteral("tckn"), QStringLiteral("TCKN"), QStringLiteral("fingerprint"), &cari_.tckn))});

    // Made in the order of the form, which is also the Tab order.
    QWidget* doviz = dovizSecimi();
    auto* listeKutusu = new QWidget(this);
    listeYeri_ = new QVBoxLayout(listeKutusu);
    listeYeri_->setContentsMargins(0, 0, 0, 0);
    listeYeri_->setSpacing(4);
    listeKutusunuKur();
    auto* listeNotu = new QLabel(QStringLiteral("Bu cariye kesilen faturada stok fiyatları bu listeden gelir"), listeKutusu);
    listeNotu->setWordWrap(true);
    Tema::uygula(listeNotu, Tema::MetinRolu::Ikincil);
    listeYeri_->addWidget(listeNotu);
    bolumEkle({.baslik = QStringLiteral("Hesap & Fiyatlandırma"), .ikon = Ikon::icon(QStringLiteral("price_change"), Tema::Palet::birincil, 18)},
              {alan(QStringLiteral("dovizTuru"), doviz), alan(QStringLiteral("fiyatListeId"), listeKutusu)});

    kaydetButonunuKur(QStringLiteral("Kaydet"), QStringLiteral("check"), Tema::Palet::birincil);
    setKaydedici([this] { return kaydetIstegi(); });
    // The currency and the price list are the page's own choices, bound to no record field: a
    // change of them alone asks before it is dropped too (typing asks by itself).
    setAyrilmaKorumasi(true);
    // An account opened to look at is not written again by a stray Enter.
    setEnterDegisince(!yeni);

    // Both requests run side by side; each applies its own answer.
    listeleriGetir();
    if (yeni) koduGetir();
}

TextBoxWidget* CariYonetim::kutu(const QString& ad, const QString& etiket, const QString& ikon, std::optional<QString>* deger,
                                 bool telefon, int satir)
{
    TextBoxAyarlari a;
    a.value = deger->value_or(QString());
    a.labelText = etiket;
    a.prefixIcon = Ikon::icon(ikon, Tema::Palet::ikincil, 22);
    a.phoneFormat = telefon;
    a.minLines = satir;
    a.maxLines = satir > 1 ? 3 : 1;
    // Each change is written into the record as typed.
    a.onChanged = [deger](const QString& t) { *deger = t; };
    auto* k = new TextBoxWidget(std::move(a), this);
    k->setObjectName(ad);
    return k;
}

QWidget* CariYonetim::dovizSecimi()
{
    auto* w = new QWidget(this);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);
    auto* baslik = new QLabel(QStringLiteral("Cari Hesap Para Birimi"), w);
    baslik->setFont(Tema::yazi(baslik->font(), Tema::pikselBoyu(Tema::MetinRolu::Govde), QFont::DemiBold));
    l->addWidget(baslik);
    auto* satir = new QHBoxLayout;
    satir->setSpacing(0);
    // Segment i is currency i + 1.
    doviz_ = new SegmentliSecim({}, w);
    doviz_->setAdlar({QStringLiteral("dovizTL"), QStringLiteral("dovizDolar")});
    doviz_->setSecenekler({QStringLiteral("TL"), QStringLiteral("Dolar")}, {QStringLiteral("currency_lira"), QStringLiteral("attach_money")});
    satir->addWidget(doviz_);
    satir->addStretch(1);
    l->addLayout(satir);
    dovizNotu_ = new QLabel(w);
    dovizNotu_->setObjectName(QStringLiteral("dovizNotu"));
    dovizNotu_->setWordWrap(true);
    Tema::uygula(dovizNotu_, Tema::MetinRolu::Ikincil);
    l->addWidget(dovizNotu_);
    connect(doviz_, &SegmentliSecim::secildi, this, [this](int i) {
        cari_.dovizTuru = i + 1;
        degisti();
        dovizGoster();
    });
    dovizGoster();
    return w;
}

void CariYonetim::dovizGoster()
{
    const bool dolar = cari_.dovizTuru == 2;
    doviz_->setSecili(dolar ? 1 : 0);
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
        degisti();
    }, a, this);
    yeni->setObjectName(QStringLiteral("fiyatListesi"));
    if (liste_) {
        // The layout hands back the old widget's item: ours to delete.
        delete listeYeri_->replaceWidget(liste_, yeni);
        const bool odakta = liste_->hasFocus();
        liste_->deleteLater();
        // Tab still goes from the currency to the list and on to the save button.
        QWidget::setTabOrder(doviz_->segment(1), yeni);
        QWidget::setTabOrder(yeni, kaydetButonu());
        if (odakta) yeni->setFocus();
    } else {
        listeYeri_->insertWidget(0, yeni);
    }
    liste_ = yeni;
}

Kit::Gorev CariYonetim::listeleriGetir()
{
    // A failure gives an empty list: only "Yok (stok kartı fiyatı)" stays, the stored choice is
    // kept, and the user is told the choices are missing.
    ListeYaniti<EntFiyatListesi> l = co_await FiyatListesiServis().listele();
    if (l.basarisiz()) bildir(Tema::Palet::tehlikeZemin, QStringLiteral("Fiyat listeleri alınamadı; kayıtlı seçim korunur.\n") + l.hata());
    fiyatListeleri_ = std::move(l);
    listeKutusunuKur();
}

Kit::Gorev CariYonetim::koduGetir()
{
    const std::optional<QString> kod = co_await CariServis().siradakiKod();
    // A code the user typed meanwhile stays.
    if (!kod || !cari_.cariKodu.value_or(QString()).isEmpty()) co_return;
    cari_.cariKodu = *kod;
    kod_->setValue(*kod);
}

QCoro::Task<KayitSonucu> CariYonetim::kaydetIstegi()
{
    if (cari_.unvan.value_or(QString()).trimmed().isEmpty()) {
        const QString m = QStringLiteral("Ünvan zorunludur.");
        bildir(Tema::Palet::tehlikeZemin, m);
        QHash<QString, QString> alanlar;
        alanlar.insert(QStringLiteral("unvan"), m);
        co_return KayitSonucu::basarisiz({}, alanlar);
    }
    if (cari_.id.value_or(0) > 0 && ilkDoviz_ != 2 && cari_.dovizTuru == 2) {
        auto soru = ShowDialogs::instance().showAlert(
            QStringLiteral("Bu carinin geçmiş hareketleri BUGÜNKÜ TCMB kuruyla Dolar'a çevrilecek ve hesap bundan sonra "
                           "Dolar tutulacak (ör. 5.000 TL borç → 5.000 ÷ kur $).\n\nOnaylıyor musunuz?"),
            QStringLiteral("Cari Dolar'a çevrilecek"), true);
        const std::optional<bool> evet = co_await Kit::sahipli(this, std::move(soru));
        // Any answer but "Evet" (a tap outside, the form closed meanwhile) saves nothing.
        if (evet != true) co_return KayitSonucu::basarisiz({});
    }
    const EntCari gonder = cari_;
    const std::optional<EntCari> kayitli = co_await CariServis().kaydet(gonder);
    // Refused: the API client has shown the server's message; the form keeps what was typed.
    if (!kayitli) co_return KayitSonucu::basarisiz({});
    ShowDialogs::instance().showSnackBar(Tema::Palet::basariZemin, QStringLiteral("İşlem başarıyla tamamlandı!"));
    co_return KayitSonucu::basarili(QVariant::fromValue(*kayitli));
}
