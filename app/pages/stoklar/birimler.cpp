/*
 * Shows units of measure in one list page with two uses: managing them, or picking one for a
 * caller that awaits sec(). Rows come from BirimServis, and static helpers turn a record into its
 * card texts. Taps and card buttons lead to the coroutines _duzenle and _sil, which wait for a
 * dialog and the server and reload the list after a change. The form behind _duzenle edits its own
 * record and sends a reduced copy. One table of e-invoice codes feeds both the form's drop-down
 * and the card texts. Stock write permission, read once in the constructor, decides which actions
 * are wired.
 */
#include "pages/stoklar/birimler.h"

#include "library/gezinme/showdialogs.h"
#include "library/istek/yetkiler.h"
#include "library/kit/kayit.formu.h"
#include "library/servisler/birim/servis.birim.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/new.dropdown.widget.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

const QString kOtomatik = QStringLiteral("Otomatik (addan tahmin)");

// Scans the code table from the start; "KGM" gives "Kilogram". An empty result means the table
// lacks the code, and both callers rely on that: the form to add an extra choice, the subtitle to
// leave the name out.
QString kodAdi(const QString& kod)
{
    for (const auto& [k, ad] : Birimler::eFaturaKodlari())
        if (k == kod) return ad;
    return {};
}

// Adds or edits one unit; closes with true once the server saved it. Its refusals come as red
// snack bars over it.
class BirimDialog : public KayitFormu<EntBirim> {
public:
    explicit BirimDialog(const std::optional<EntBirim>& birim)
        : KayitFormu<EntBirim>(birim ? QStringLiteral("Birimi Düzenle") : QStringLiteral("Yeni Birim"), birim.value_or(EntBirim{}))
    {
        setObjectName(QStringLiteral("birimDialog"));
        QList<QWidget*> alanlar{metin(QStringLiteral("birimAdi"), QStringLiteral("Birim Adı *"), &EntBirim::adi,
                                      {.yerTutucu = QStringLiteral("Adet, Kg, Metre...")})};
        // Warns before a rename when stock cards use the unit, for example "Ad değişirse 3 stok
        // kartı da güncellenir." A new or unused unit gets no note.
        if (birim && birim->stokSayisi > 0) {
            auto* not_ = new QLabel(QStringLiteral("Ad değişirse ") + QString::number(birim->stokSayisi) + QStringLiteral(" stok kartı da güncellenir."), this);
            not_->setObjectName(QStringLiteral("birimNotu"));
            Tema::renkVer(not_, Tema::Palet::uyari);
            alanlar << not_;
        }
        alanlar << metin(QStringLiteral("birimKodu"), QStringLiteral("Kısa Kod"), &EntBirim::kodu, {.yerTutucu = QStringLiteral("AD, KG, MT...")});
        const QString kod = kayit().evrenselKod;
        // The first choice has an empty code and stands for automatic guessing, so a new unit
        // starts on it.
        QList<SecenekModel> ogeler{{QString(), kOtomatik}};
        for (const auto& [k, ad] : Birimler::eFaturaKodlari()) ogeler.push_back({k, k + QStringLiteral(" – ") + ad});
        // A code stored earlier that the table lacks stays selectable.
        if (!kod.isEmpty() && kodAdi(kod).isEmpty()) ogeler.push_back({kod, kod + QStringLiteral(" – Özel")});
        NewDropdownAyarlari a;
        a.label = QStringLiteral("e-Fatura Birim Kodu");
        // The search always finds an entry, so the result can be dereferenced: an empty code
        // matches the first choice, a known code its table row, and any other code the "Özel"
        // entry added just above. Keep those three steps together when changing the list.
        const SecenekModel secili = *std::find_if(ogeler.begin(), ogeler.end(), [&](const SecenekModel& s) { return s.kod == kod; });
        // Empty: the server guesses the code from the name.
        auto* kodSecim = new NewDropdownWidget(secili, ogeler, [this](const SecenekModel& s) { kayit().evrenselKod = s.kod; }, a, this);
        kodSecim->setObjectName(QStringLiteral("evrenselKod"));
        alanlar << kodSecim;
        ekle(alanlar);
        girdi(QStringLiteral("birimAdi"))->setAccessibleName(QStringLiteral("Birim Adı *"));
        girdi(QStringLiteral("birimKodu"))->setAccessibleName(QStringLiteral("Kısa Kod"));
        kaydetButonunuKur(QStringLiteral("Kaydet"), QStringLiteral("save"));
        setHataBildirimle(true);
        // "İptal" and a tap outside close at once, as they always have.
        setAyrilmaKorumasi(false);
        // The lambda captures nothing and takes the record by value, so everything it needs after
        // the co_await lives in the coroutine's own frame.
        kaydedici([](EntBirim b) -> QCoro::Task<KayitSonucu> {
            // An empty name ends here, before any server call.
            if (b.adi.isEmpty()) co_return KayitSonucu::basarisiz(QStringLiteral("Birim adı zorunlu."));
            // Copies just the editable fields and the id; stokSayisi stays at its default and the
            // count shown in the list is not sent back.
            EntBirim gonderilen;
            gonderilen.id = b.id;
            gonderilen.adi = b.adi;
            gonderilen.kodu = b.kodu;
            gonderilen.evrenselKod = b.evrenselKod;
            const std::pair<bool, QString> sonuc = co_await BirimServis().ekleGuncelle(gonderilen);
            if (!sonuc.first) co_return Kit::kayitSonucu(sonuc);
            // The true carried here is the dialog result that _duzenle tests before it reloads.
            co_return KayitSonucu::basarili(true).bildirimle(QStringLiteral("Birim kaydedildi."));
        });
    }
};

}  // namespace

const QList<QPair<QString, QString>>& Birimler::eFaturaKodlari()
{
    // Built on the first call and kept afterwards, so the returned reference stays valid for
    // callers that hold it. The order matters, as the form lists the codes as they stand here.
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
    // "Kilogram" with the short code "KG" becomes "Kilogram  (KG)"; without a short code the name
    // stands alone.
    return b.kodu.isEmpty() ? b.adi : b.adi + QStringLiteral("  (") + b.kodu + u')';
}

// Joins the parts that apply. Code "KGM" with stokSayisi 3 gives "e-Fatura: KGM – Kilogram  •  3
// stokta kullanılıyor"; a code the table lacks appears without a name, and a count of zero is left
// out.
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
    // Icon and flag are captured by value because the card builder runs long after the
    // constructor's locals are gone.
    kartlar([ikon, eylemler](const EntBirim& b) {
        KartGorunumu g{.ikon = ikon, .baslik = baslikMetni(b), .altYazi = altYaziMetni(b), .sagOgeler = std::nullopt};
        if (eylemler) {
            // Being in use changes just the colour and the tooltip of the delete button. The
            // action stays "sil", so a tap still goes through the confirmation in _sil and the
            // server's answer.
            const bool kullanilmiyor = b.stokSayisi < 1;
            g.sagOgeler = QList<ListeKartSagOge>{
                {.ikon = Ikon::icon(QStringLiteral("edit"), Tema::Palet::ikincil, 20), .metin = {}, .renk = {}, .ipucu = QStringLiteral("Düzenle"), .eylem = QStringLiteral("duzenle")},
                {.ikon = Ikon::icon(QStringLiteral("delete"), kullanilmiyor ? Tema::Palet::tehlike : Tema::Palet::soluk, 20), .metin = {}, .renk = {},
                 .ipucu = kullanilmiyor ? QStringLiteral("Sil") : QStringLiteral("Stoklarda kullanılıyor"), .eylem = QStringLiteral("sil")},
            };
        }
        return g;
    });
    // The line breaks keep the end of one field from running into the start of the next, so a
    // search term does not match across two fields.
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
    // The picker wires neither editing nor deleting, since a tap there has to choose the unit. In
    // the management list a user without write permission gets no handlers at all.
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
    // Tests the permission but not secim, so a writer can also add a missing unit from within the
    // picker.
    if (yazar) {
        auto* yeni = eylemEkle(QStringLiteral("add"), QStringLiteral("Yeni Birim"), QStringLiteral("yeniBirim"));
        connect(yeni, &QToolButton::clicked, this, [this] { _duzenle(std::nullopt); });
    }
}

QCoro::Task<std::optional<EntBirim>> Birimler::sec()
{
    co_return co_await Kit::dialogAc<EntBirim>(new Birimler(true));
}

// Without a unit the form opens for a new one. The parameter is taken by value so that the
// coroutine owns it while it waits.
Kit::Gorev Birimler::_duzenle(std::optional<EntBirim> birim)
{
    auto* d = new BirimDialog(std::move(birim));
    const Kit::DialogBoyutu boyut{.genislik = 380};
    const std::optional<bool> kaydedildi = co_await Kit::dialogAc<bool>(d, boyut);
    // Closing without saving leaves the optional empty, which counts as false, so the list is
    // reloaded just after a save.
    if (kaydedildi.value_or(false)) co_await yukle();
}

// The unit is a copy in the coroutine's frame, so its name and id remain usable after the waits
// even if the list has replaced its rows meanwhile.
Kit::Gorev Birimler::_sil(EntBirim birim)
{
    const bool evet = co_await ShowDialogs::instance().showOnay(QStringLiteral("Birimi sil"),
                                                                QStringLiteral("'") + birim.adi + QStringLiteral("' birimi silinsin mi?"),
                                                                QStringLiteral("Sil"), true);
    if (!evet) co_return;
    const std::pair<bool, QString> sonuc = co_await BirimServis().sil(birim.id);
    // On success the list is loaded again from the server. On failure the rows stay untouched, and
    // the server's message is shown, or a general one if it sent none.
    if (sonuc.first) {
        bildir(Tema::Palet::basariZemin, QStringLiteral("Birim silindi."));
        co_await yukle();
        co_return;
    }
    // Into a local first: a conditional temporary inside co_await corrupts memory with GCC 12.
    const QString mesaj = sonuc.second.isEmpty() ? QStringLiteral("Bir hata oluştu.") : sonuc.second;
    co_await ShowDialogs::instance().showAlert(mesaj, QStringLiteral("Silinemedi"));
}
