/*
 * Shows the licence rows of all customers with a count card per band, filter chips and a list. The
 * loader fetches customers and turns them into tum_, the unfiltered rows; goster() derives the
 * cards and the visible rows from tum_ and filtre_. A chip therefore needs no new request, while
 * closing a customer's dialog loads everything again.
 */
#include "pages/lisans.takibi/lisans.takibi.h"

#include "library/bicim/islemler.h"
#include "library/gezinme/sayfa.baglantilari.h"
#include "library/rapor/rapor.bicim.h"
#include "library/rapor/rapor.ozet.h"
#include "library/servisler/musteri/servis.musteri.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"
#include "library/widgets/cip.satiri.h"

#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>

using namespace LisansHesabi;

namespace {

// The order must follow Filtre, since a chip's index is cast to it and back: "Yakında Dolacak" is
// at 2, which is Filtre::Yakinda.
const QStringList kCipler{QStringLiteral("Tümü"), QStringLiteral("Süresi Dolmuş"), QStringLiteral("Yakında Dolacak"),
                          QStringLiteral("Aktif")};

}  // namespace

QColor LisansTakibi::bantRengi(Bant b)
{
    switch (b) {
    case Bant::Dolmus: return Tema::Palet::tehlike;
    case Bant::Yakinda: return Tema::Palet::yaklasan;
    case Bant::Aktif: return Tema::Palet::basari;
    }
    // Reached only by a value outside the enum. With no default in the switch, compilers can warn
    // when a new band is not handled.
    return Tema::Palet::soluk;
}

QString LisansTakibi::bantIkonu(Bant b)
{
    switch (b) {
    case Bant::Dolmus: return QStringLiteral("cancel");
    case Bant::Yakinda: return QStringLiteral("timelapse");
    case Bant::Aktif: return QStringLiteral("verified");
    }
    return {};
}

// Rows are keyed by sira because one customer can have several products, so the customer's id
// would not be unique.
LisansTakibi::LisansTakibi(QWidget* parent)
    : ListeSayfasi<UrunKaydi>(QStringLiteral("Lisans Takibi"), [](const UrunKaydi& k) { return k.sira; }, parent)
{
    setObjectName(QStringLiteral("lisansTakibi"));

    OzetDuzeni duzen;
    duzen.enFazla = 3;
    duzen.degerUstte = true;
    auto* ozetKabi = new QWidget(this);
    auto* ol = new QVBoxLayout(ozetKabi);
    ol->setContentsMargins(16, 12, 16, 0);
    ozet_ = new RaporOzet(duzen, {}, ozetKabi);
    ozet_->setObjectName(QStringLiteral("lisansOzeti"));
    ol->addWidget(ozet_);
    // Index 0 puts the counts above what the top layout already holds; the chips are appended
    // below it.
    ustDuzen()->insertWidget(0, ozetKabi);

    aramaKutusu()->setPlaceholderText(QStringLiteral("Ürün veya müşteri ara..."));
    setAramaMetni([](const UrunKaydi& k) { return aramaMetni(k); });

    cipler_ = new CipSatiri(this);
    cipler_->setObjectName(QStringLiteral("lisansCipleri"));
    cipler_->setSecenekler(kCipler);
    ustDuzen()->addWidget(cipler_);
    // indexOf() gives -1 for an unknown text; raising it to 0 falls back to Filtre::Tumu.
    connect(cipler_, &CipSatiri::secildi, this, [this](const QString& ad) { filtreSec(Filtre(std::max<qsizetype>(0, kCipler.indexOf(ad)))); });

    kartlar([](const UrunKaydi& k) {
        // Worked out when the card is built and not stored in the row, so the text, icon and
        // colour of a card come from the same day count.
        const qint64 gun = kalanGun(k.bitis, bugun());
        const Bant b = bant(gun);
        const QColor renk = bantRengi(b);
        KartGorunumu g;
        g.ikon = Ikon::icon(bantIkonu(b), renk, 22);
        g.ikonRengi = renk;
        g.baslik = k.urunAdi.isEmpty() ? QStringLiteral("(İsimsiz ürün)") : k.urunAdi;
        const QString unvan = k.musteri.musteriUnvani.value_or(QString());
        g.altYazi = (unvan.isEmpty() ? QStringLiteral("-") : unvan) + QStringLiteral("  ·  Bitiş: ") + Islemler::tarihFormat(k.bitis);
        g.sagOgeler = QList<ListeKartSagOge>{{.ikon = {}, .metin = kalanMetin(gun), .renk = renk, .ipucu = {}, .eylem = {}, .altMetin = {}, .altRenk = {}}};
        return g;
    });
    setBosGorunum(QStringLiteral("Kayıt bulunamadı."), QStringLiteral("inventory_2"));
    setAramaBosMetni(QStringLiteral("Kayıt bulunamadı."));
    // Calls the loader of SayfaTabani by name because the fetched type differs from the row type:
    // customers arrive, product rows are listed. On failure it returns before tum_ is touched, so
    // the earlier rows are kept.
    SayfaTabani::yukleyici([] { return MusteriServis().veriListesi(); }, [this](ListeYaniti<EntMusteri> musteriler) {
        if (musteriler.basarisiz()) {
            setHataMetni(musteriler.hata());
            return Durum::Hata;
        }
        tum_ = kayitlar(musteriler, bugun());
        // Has to run before the row count is read, as it fills the model. The count is that of the
        // chosen band, so the page can be empty while other bands have rows.
        goster();
        return model()->rowCount() == 0 ? Durum::Bos : Durum::Icerik;
    });
    acildi = [this](const UrunKaydi& k) { musteriAc(k.musteri); };
}

// The cards count all of tum_, so their numbers stay the same whichever chip is chosen; only the
// list is narrowed by filtre_.
void LisansTakibi::goster()
{
    const Sayilar s = LisansHesabi::say(tum_, bugun());
    auto kart = [](const char* baslik, int n, Bant b) {
        return OzetKarti{QString::fromUtf8(baslik), QString::number(n), {}, bantIkonu(b), bantRengi(b)};
    };
    ozet_->setKartlar({kart("Süresi Dolmuş", s.dolmus, Bant::Dolmus), kart("Yakında (30 gün)", s.yakinda, Bant::Yakinda),
                       kart("Aktif", s.aktif, Bant::Aktif)});
    model()->setKayitlar(bantaGore(tum_, filtre_, bugun()));
}

void LisansTakibi::filtreSec(Filtre f)
{
    filtre_ = f;
    cipler_->setSecili(kCipler.value(int(f)));
    // During a load only the choice is kept; the loader's own goster() applies it when the data
    // arrives. Going on would replace the loading state with one based on the old rows.
    if (yukleniyor()) return;
    goster();
    durumGoster(model()->rowCount() == 0 ? Durum::Bos : Durum::Icerik);
}

// Takes its own copy of the customer, since the coroutine goes on after the tap handler has
// returned.
Kit::Gorev LisansTakibi::musteriAc(EntMusteri musteri)
{
    // With no editor set in the hook, a tap does nothing.
    if (!SayfaBaglantilari::musteriDuzenle) co_return;
    co_await Kit::dialogAc<bool>(SayfaBaglantilari::musteriDuzenle(std::move(musteri)), {.full = false, .height = 6, .width = 3});
    // Reloads after the first keep the rows on screen, so the keyboard goes back to the row the
    // customer came from (the search is the list's own).
    setIcerikteYukle(true);
    // An edit may change end dates, and with them the order, the bands and the counts, so all rows
    // are built again.
    yukle();
}
