/*
 * Shows the stock on a date, split by the sign of the quantity, with a search and an export. A
 * load goes through stokGetir(), which fetches the records and has their table rows and search
 * texts made on a worker; the result is kept in veri_. ciz() then redraws the page from veri_,
 * arama_, bolum_ and tarih_. A new search or section needs just ciz(), while a new date also needs
 * yukle(), as the quantities belong to that date.
 */
#include "pages/raporlar/stok.rapor.h"

#include "library/belgeler/excel.islemleri.h"
#include "library/rapor/rapor.ozet.h"
#include "library/rapor/rapor.renk.h"
#include "library/servisler/rapor/servis.rapor.detay.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QString stokAltBaslik(const QDateTime& t)
{
    return QStringLiteral("Eldeki miktarlar (artı / eksi) ve stok değeri · ") + tarihKisa(t) + QStringLiteral(" itibarıyla");
}

// The date comes by value because the coroutine outlives the call that started it, and the page's
// own date may change meanwhile. When the service gives no answer the result is an empty cache,
// not an error.
QCoro::Task<RaporOnbellegi<EntStokRapor>> stokGetir(QDateTime tarih)
{
    std::optional<StokRaporCevabi> c = co_await RaporDetayServis().stok(tarih);
    // The rate sent beside the rows is not used here.
    QList<EntStokRapor> kayitlar = c ? std::move(c->stoklar) : QList<EntStokRapor>();
    co_return co_await onbellekYap(std::move(kayitlar), &StokRaporHesap::satir, &StokRaporHesap::aramaMetni);
}

}  // namespace

// The export action starts empty; ciz() sets it once the section has records.
StokRapor::StokRapor(QWidget* parent)
    : RaporSayfasi(QStringLiteral("Stok Raporu"),
                   {.baslik = QStringLiteral("Stok Raporu"), .altBaslik = stokAltBaslik(QDateTime::currentDateTime()),
                    .ikon = QStringLiteral("inventory"), .renk = RaporRenk::teal, .onExcel = {}, .onYenile = {}},
                   parent)
{
    setObjectName(QStringLiteral("stokRapor"));
    auto* filtre = new QHBoxLayout;
    filtre->setSpacing(10);
    tarihKutu_ = new RaporTarihKutu(QStringLiteral("Stok tarihi"), tarih_.date(), [this] { _tarihSec(); });
    tarihKutu_->setFixedWidth(190);
    filtre->addWidget(tarihKutu_);
    // Typing filters the records already held and asks the server for nothing.
    auto* arama = new RaporArama(QStringLiteral("Ürün ara (ad, kod, kategori, marka)"), [this](const QString& t) {
        arama_ = t;
        ciz();
    });
    filtre->addWidget(arama, 1);
    setIlkOdak(arama->kutu());
    ustAlan()->addLayout(filtre);
    ozet_ = new RaporOzet;
    ustAlan()->addWidget(ozet_);
    not_ = new RaporNot(QString(), true);
    ustAlan()->addWidget(not_);
    sekme_ = new RaporSekme<StokBolum>({}, bolum_, [this](StokBolum b) {
        bolum_ = b;
        ciz();
    });
    ustAlan()->addWidget(sekme_);

    connect(this, &SayfaTabani::durumDegisti, this, [this](Durum d) {
        if (d == Durum::Yukleniyor) govdeGoster(Govde::Yukleniyor);
    });
    // veri_ has to be replaced before ciz(), which reads it. The state is content even with no
    // records, since the table has its own text for an empty section.
    yukleyici([this] { return stokGetir(tarih_); },
              [this](RaporOnbellegi<EntStokRapor> v) {
                  veri_ = std::move(v);
                  govdeGoster(Govde::Tablo);
                  ciz();
                  return Durum::Icerik;
              });
    // Draws the page once over the empty cache, giving zero counts and no export. It stands last
    // because ciz() uses the widgets made above.
    ciz();
}

QList<EntStokRapor> StokRapor::_aramali() const
{
    QList<EntStokRapor> l;
    // suz() gives positions in the search texts, which onbellekYap() fills in step with the
    // records, so the same index fits both lists.
    for (const int i : veri_.suz(arama_)) l.append(veri_.kayitlar[i]);
    return l;
}

// Applies the search first and the section second, the same tests as in ciz(), so the export holds
// the records that the table was given.
QList<EntStokRapor> StokRapor::_bolumdeki(StokBolum b) const
{
    QList<EntStokRapor> l;
    for (const EntStokRapor& s : _aramali())
        if (StokRaporHesap::bolumde(s, b)) l.append(s);
    return l;
}

// Sorts the found records in one pass. The cards, the note and the section counts cover the whole
// search result, while the table, its total and the export action cover the open section.
// Switching sections therefore leaves the cards as they are.
void StokRapor::ciz()
{
    const QList<int> gecen = veri_.suz(arama_);
    QList<EntStokRapor> aramali, bolumdeki;
    QList<RaporSatir> satirlar;
    qint64 arti = 0, eksi = 0;
    aramali.reserve(gecen.size());
    for (const int i : gecen) {
        const EntStokRapor& s = veri_.kayitlar[i];
        aramali.append(s);
        const StokBolum b = StokRaporHesap::bolumu(s.miktar);
        if (b == StokBolum::arti) ++arti;
        else if (b == StokBolum::eksi) ++eksi;
        if (StokRaporHesap::bolumde(s, bolum_)) {
            bolumdeki.append(s);
            // The row was formatted when the data was loaded, so it is copied here, not made
            // again.
            satirlar.append(veri_.satirlar[i]);
        }
    }
    raporBasligi()->setAltBaslik(stokAltBaslik(tarih_));
    // An empty section passes an empty function in place of the export.
    raporBasligi()->setOnExcel(bolumdeki.isEmpty() ? std::function<QCoro::Task<void>()>() : [this] { return _excel(); });
    ozet_->setKartlar(StokRaporHesap::kartlar(aramali));
    const QString uyari = StokRaporHesap::notMetni(aramali);
    not_->setNot(uyari, true);
    not_->setVisible(!uyari.isEmpty());
    // The zero count is what remains: 10 found with 6 above and 1 below zero leaves 3. The section
    // named "Tümü" counts the whole search result.
    sekme_->guncelle({{StokBolum::tumu, QStringLiteral("Tümü"), qint64(gecen.size()), QStringLiteral("list")},
                      {StokBolum::arti, QStringLiteral("Artı stok"), arti, QStringLiteral("add_circle")},
                      {StokBolum::eksi, QStringLiteral("Eksi stok"), eksi, QStringLiteral("remove_circle")},
                      {StokBolum::sifir, QStringLiteral("Sıfır"), qint64(gecen.size()) - arti - eksi, QStringLiteral("radio_button_unchecked")}},
                     bolum_);
    // Only the item's name gives way: quantities and amounts show whole.
    tablo()->goster(QString::number(int(bolum_)), {.kolonlar = butunKolonlar(StokRaporHesap::kolonlar(), satirlar),
                                                   .satirlar = satirlar,
                                                   .toplam = StokRaporHesap::toplam(bolumdeki),
                                                   .bosMetin = QStringLiteral("Bu bölümde ürün yok")});
}

Kit::Gorev StokRapor::_tarihSec()
{
    const std::optional<QDateTime> t = co_await raporTarihSec(this, tarih_.date(), QStringLiteral("Stok tarihi"));
    if (!t) co_return;
    tarih_ = *t;
    tarihKutu_->setTarih(tarih_.date());
    // Puts the new date into the subtitle straight away, over the records still held; the load
    // started next replaces them.
    ciz();
    yukle();
}

// Exports the open section under the current search, in the order the records were loaded. The
// list is built afresh from veri_ during the call, so later changes to the page do not reach it.
QCoro::Task<void> StokRapor::_excel()
{
    // Named after the date asked for; the rows are taken now, nothing more of the page is needed.
    return ExcelIslemleri::raporExcel(StokRaporHesap::dosyaAdi(tarih_), StokRaporHesap::excelSatirlari(_bolumdeki(bolum_)),
                                      StokRaporHesap::excelGenislikleri(), QStringLiteral("Stok Raporu"));
}
