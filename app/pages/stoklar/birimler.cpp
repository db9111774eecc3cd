#include "pages/stoklar/birimler.h"

#include "library/classes/showdialogs.h"
#include "library/classes/yetkiler.h"
#include "library/kit/dialog.dugmeleri.h"
#include "library/servisler/birim/servis.birim.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/new.dropdown.widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kOtomatik = QStringLiteral("Otomatik (addan tahmin)");

QString kodAdi(const QString& kod)
{
    for (const auto& [k, ad] : Birimler::eFaturaKodlari())
        if (k == kod) return ad;
    return {};
}

// Adds or edits one unit; closes with true once the server saved it.
class BirimDialog : public SayfaTabani {
public:
    explicit BirimDialog(std::optional<EntBirim> birim)
        : SayfaTabani(birim ? QStringLiteral("Birimi Düzenle") : QStringLiteral("Yeni Birim")), birim_(std::move(birim))
    {
        setObjectName(QStringLiteral("birimDialog"));
        if (birim_ && !birim_->evrenselKod.isEmpty()) kod_ = birim_->evrenselKod;
        auto* w = new QWidget(this);
        auto* l = new QVBoxLayout(w);
        l->setContentsMargins(20, 12, 20, 16);
        l->setSpacing(8);
        adi_ = satir(w, l, QStringLiteral("birimAdi"), QStringLiteral("Birim Adı *"), QStringLiteral("Adet, Kg, Metre..."),
                     birim_ ? birim_->adi : QString());
        if (birim_ && birim_->stokSayisi > 0) {
            auto* not_ = new QLabel(QStringLiteral("Ad değişirse ") + QString::number(birim_->stokSayisi) + QStringLiteral(" stok kartı da güncellenir."), w);
            not_->setObjectName(QStringLiteral("birimNotu"));
            Tema::renkVer(not_, Tema::Palet::uyari);
            l->addWidget(not_);
        }
        kodu_ = satir(w, l, QStringLiteral("birimKodu"), QStringLiteral("Kısa Kod"), QStringLiteral("AD, KG, MT..."),
                      birim_ ? birim_->kodu : QString());
        QList<SecenekModel> ogeler{{QString(), kOtomatik}};
        for (const auto& [k, ad] : Birimler::eFaturaKodlari()) ogeler.push_back({k, k + QStringLiteral(" – ") + ad});
        // A code stored earlier that the table lacks stays selectable.
        if (kod_ && kodAdi(*kod_).isEmpty()) ogeler.push_back({*kod_, *kod_ + QStringLiteral(" – Özel")});
        NewDropdownAyarlari a;
        a.label = QStringLiteral("e-Fatura Birim Kodu");
        const SecenekModel secili = kod_ ? *std::find_if(ogeler.begin(), ogeler.end(), [&](const SecenekModel& s) { return s.kod == *kod_; })
                                         : ogeler.front();
        auto* kodSecim = new NewDropdownWidget(secili, ogeler, [this](const SecenekModel& s) {
            if (s.kod.isEmpty()) kod_.reset();
            else kod_ = s.kod;
        }, a, w);
        kodSecim->setObjectName(QStringLiteral("evrenselKod"));
        l->addWidget(kodSecim);
        const Kit::DialogDugmeleri d = Kit::dialogDugmeleri(w, l, QStringLiteral("Kaydet"), QStringLiteral("kaydet"), QStringLiteral("save"));
        iptal_ = d.iptal;
        kaydet_ = d.onay;
        connect(iptal_, &QPushButton::clicked, this, [this] { kapat(false); });
        connect(kaydet_, &QPushButton::clicked, this, [this] { _kaydet(); });
        setIcerik(w);
        durumGoster(Durum::Icerik);
    }

protected:
    QWidget* ilkOdak() const override { return adi_; }

private:
    QLineEdit* satir(QWidget* w, QVBoxLayout* l, const QString& ad, const QString& etiket, const QString& ipucu, const QString& deger)
    {
        auto* e = new QLabel(etiket, w);
        Tema::uygula(e, Tema::MetinRolu::Ikincil);
        auto* k = new QLineEdit(deger, w);
        k->setObjectName(ad);
        k->setPlaceholderText(ipucu);
        k->setAccessibleName(etiket);
        l->addWidget(e);
        l->addWidget(k);
        return k;
    }

    Kit::Gorev _kaydet()
    {
        if (kaydediliyor_) co_return;
        if (adi_->text().trimmed().isEmpty()) {
            bildir(Tema::Palet::tehlikeZemin, QStringLiteral("Birim adı zorunlu."));
            co_return;
        }
        kaydediliyor_ = true;
        iptal_->setEnabled(false);
        kaydet_->setEnabled(false);
        EntBirim b;
        b.id = birim_ ? birim_->id : 0;
        b.adi = adi_->text().trimmed();
        b.kodu = kodu_->text().trimmed();
        b.evrenselKod = kod_.value_or(QString());
        const std::pair<bool, QString> sonuc = co_await BirimServis().ekleGuncelle(b);
        kaydediliyor_ = false;
        iptal_->setEnabled(true);
        kaydet_->setEnabled(true);
        if (sonuc.first) {
            ShowDialogs::instance().showSnackBar(Tema::Palet::basariZemin, QStringLiteral("Birim kaydedildi."));
            kapat(true);
            co_return;
        }
        bildir(Tema::Palet::tehlikeZemin, sonuc.second.isEmpty() ? QStringLiteral("Kaydedilemedi.") : sonuc.second);
    }

    std::optional<EntBirim> birim_;
    std::optional<QString> kod_;
    QLineEdit* adi_ = nullptr;
    QLineEdit* kodu_ = nullptr;
    QPushButton* iptal_ = nullptr;
    QPushButton* kaydet_ = nullptr;
    bool kaydediliyor_ = false;
};

}  // namespace

const QList<QPair<QString, QString>>& Birimler::eFaturaKodlari()
{
    static const QList<QPair<QString, QString>> kodlar{
        {"C62", "Adet"},      {"KGM", "Kilogram"},  {"GRM", "Gram"},   {"LTR", "Litre"},  {"MLT", "Mililitre"},
        {"MTR", "Metre"},     {"CMT", "Santimetre"}, {"MTK", "Metrekare"}, {"MTQ", "Metreküp"}, {"PA", "Paket"},
        {"BX", "Kutu"},       {"CT", "Koli"},       {"SET", "Takım"},  {"PR", "Çift"},    {"DZN", "Düzine"},
        {"TNE", "Ton"},       {"HUR", "Saat"},      {"DAY", "Gün"},    {"MON", "Ay"},     {"ANN", "Yıl"},
        {"KWH", "Kilovatsaat"},
    };
    return kodlar;
}

QString Birimler::baslikMetni(const EntBirim& b)
{
    return b.kodu.isEmpty() ? b.adi : b.adi + QStringLiteral("  (") + b.kodu + u')';
}

QString Birimler::altYaziMetni(const EntBirim& b)
{
    QStringList p;
    if (b.evrenselKod.isEmpty()) {
        p << QStringLiteral("e-Fatura kodu yok (otomatik tahmin edilir)");
    } else {
        const QString ad = kodAdi(b.evrenselKod);
        p << QStringLiteral("e-Fatura: ") + b.evrenselKod + (ad.isEmpty() ? QString() : QStringLiteral(" – ") + ad);
    }
    if (b.stokSayisi > 0) p << QString::number(b.stokSayisi) + QStringLiteral(" stokta kullanılıyor");
    return p.join(QStringLiteral("  •  "));
}

Birimler::Birimler(bool secim, QWidget* parent)
    : ListeSayfasi<EntBirim>(secim ? QStringLiteral("Birim Seç") : QStringLiteral("Birimler"), [](const EntBirim& b) { return b.id; }, parent),
      secim_(secim)
{
    setObjectName(QStringLiteral("birimler"));
    const bool yazar = Yetkiler::yazar(u"stok");
    const QIcon ikon = Ikon::icon(QStringLiteral("straighten"), Tema::Palet::birincil, 24);
    // Edit and delete only for writers: the server refuses the others anyway.
    const bool eylemler = !secim && yazar;
    kartlar([ikon, eylemler](const EntBirim& b) {
        KartGorunumu g{.ikon = ikon, .baslik = baslikMetni(b), .altYazi = altYaziMetni(b), .sagOgeler = std::nullopt};
        if (eylemler) {
            const bool kullanilmiyor = b.stokSayisi < 1;
            g.sagOgeler = QList<ListeKartSagOge>{
                {.ikon = Ikon::icon(QStringLiteral("edit"), Tema::Palet::ikincil, 20), .metin = {}, .renk = {}, .ipucu = QStringLiteral("Düzenle"), .eylem = QStringLiteral("duzenle")},
                {.ikon = Ikon::icon(QStringLiteral("delete"), kullanilmiyor ? Tema::Palet::tehlike : Tema::Palet::soluk, 20), .metin = {}, .renk = {},
                 .ipucu = kullanilmiyor ? QStringLiteral("Sil") : QStringLiteral("Stoklarda kullanılıyor"), .eylem = QStringLiteral("sil")},
            };
        }
        return g;
    });
    setAramaMetni([](const EntBirim& b) { return b.adi + u'\n' + b.kodu + u'\n' + b.evrenselKod; });
    aramaKutusu()->setPlaceholderText(QStringLiteral("Birim ara (ad, kod, e-Fatura kodu)"));
    if (!secim) {
        auto* not_ = new QLabel(QStringLiteral("Stok kartlarında seçilen birim, e-Faturada buradaki e-Fatura koduyla gönderilir."), this);
        not_->setObjectName(QStringLiteral("birimNotu"));
        not_->setWordWrap(true);
        not_->setContentsMargins(16, 0, 16, 0);
        Tema::uygula(not_, Tema::MetinRolu::Ikincil);
        ustDuzen()->addWidget(not_);
    }
    setBosGorunum(QStringLiteral("Birim yok. + ile ekleyin."), QStringLiteral("straighten"));
    setAramaBosMetni(QStringLiteral("Birim yok. + ile ekleyin."));
    yukleyici([] { return BirimServis().listele(); });
    // The first load shows its progress; later ones (after a save or a delete) replace the rows
    // they find in place.
    connect(this, &SayfaTabani::durumDegisti, this, [this](Durum d) {
        if (d != Durum::Yukleniyor) setIcerikteYukle(true);
    });
    if (secim) {
        secici(SecimModu::Tekli);
    } else if (yazar) {
        acildi = [this](const EntBirim& b) { _duzenle(b); };
        eylemde = [this](const EntBirim& b, const QString& e) {
            if (e == QStringLiteral("duzenle")) _duzenle(b);
            else if (e == QStringLiteral("sil")) _sil(b);
        };
        silinecek = [this](const EntBirim& b) { _sil(b); };
    }
    if (yazar) {
        auto* yeni = eylemEkle(QStringLiteral("add"), QStringLiteral("Yeni Birim"), QStringLiteral("yeniBirim"));
        connect(yeni, &QToolButton::clicked, this, [this] { _duzenle(std::nullopt); });
    }
}

QCoro::Task<std::optional<EntBirim>> Birimler::sec()
{
    co_return co_await Kit::dialogAc<EntBirim>(new Birimler(true));
}

Kit::Gorev Birimler::_duzenle(std::optional<EntBirim> birim)
{
    auto* d = new BirimDialog(std::move(birim));
    const Kit::DialogBoyutu boyut{.genislik = 380};
    const std::optional<bool> kaydedildi = co_await Kit::dialogAc<bool>(d, boyut);
    if (kaydedildi.value_or(false)) co_await yukle();
}

Kit::Gorev Birimler::_sil(EntBirim birim)
{
    const bool evet = co_await ShowDialogs::instance().showOnay(QStringLiteral("Birimi sil"),
                                                                QStringLiteral("'") + birim.adi + QStringLiteral("' birimi silinsin mi?"),
                                                                QStringLiteral("Sil"), true);
    if (!evet) co_return;
    const std::pair<bool, QString> sonuc = co_await BirimServis().sil(birim.id);
    if (sonuc.first) {
        bildir(Tema::Palet::basariZemin, QStringLiteral("Birim silindi."));
        co_await yukle();
        co_return;
    }
    // Into a local first: a conditional temporary inside co_await corrupts memory with GCC 12.
    const QString mesaj = sonuc.second.isEmpty() ? QStringLiteral("Bir hata oluştu.") : sonuc.second;
    co_await ShowDialogs::instance().showAlert(mesaj, QStringLiteral("Silinemedi"));
}
