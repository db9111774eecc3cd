/*
 * Loads the account balances of one date and shows them in three sections, with summary cards, a
 * search and an export. The loader fetches the records and makes a cache in which a record and its
 * table row share an index; the page keeps it in `veri_`. Typing in the search or changing the
 * section redraws from that cache through ciz(), while a new date redraws and then loads again.
 * Sections, texts and totals come from CariRaporHesap, so the page itself holds state and wiring.
 */
#include "pages/raporlar/cari.rapor.h"

#include "library/belgeler/excel.islemleri.h"
#include "library/gezinme/sayfa.baglantilari.h"
#include "library/istek/yetkiler.h"
#include "library/rapor/rapor.ozet.h"
#include "library/rapor/rapor.renk.h"
#include "library/servisler/rapor/servis.rapor.detay.h"
#include "pages/raporlar/rapor.ac.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QString cariAltBaslik(const QDateTime& t)
{
    return QStringLiteral("Borçlu ve alacaklı cariler · ") + tarihKisa(t) + QStringLiteral(" itibarıyla bakiyeler");
}

QCoro::Task<RaporOnbellegi<EntCariRapor>> cariGetir(QDateTime tarih)
{
    std::optional<QList<EntCariRapor>> l = co_await RaporDetayServis().cari(tarih);
    // No answer from the service becomes an empty list: the page then shows empty sections, not an
    // error.
    QList<EntCariRapor> kayitlar = l ? std::move(*l) : QList<EntCariRapor>();
    co_return co_await onbellekYap(std::move(kayitlar), &CariRaporHesap::satir, &CariRaporHesap::aramaMetni);
}

}  // namespace

CariRapor::CariRapor(QWidget* parent)
    : RaporSayfasi(QStringLiteral("Cari Raporu"),
                   {.baslik = QStringLiteral("Cari Raporu"), .altBaslik = cariAltBaslik(QDateTime::currentDateTime()),
                    .ikon = QStringLiteral("groups"), .renk = RaporRenk::civit, .onExcel = {}, .onYenile = {}},
                   parent)
{
    setObjectName(QStringLiteral("cariRapor"));
    auto* filtre = new QHBoxLayout;
    filtre->setSpacing(10);
    tarihKutu_ = new RaporTarihKutu(QStringLiteral("Bakiye tarihi"), tarih_.date(), [this] { _tarihSec(); });
    tarihKutu_->setFixedWidth(190);
    filtre->addWidget(tarihKutu_);
    aramaKutusu_ = new RaporArama(QStringLiteral("Cari ara (ünvan, kod, telefon, il)"), [this](const QString& t) {
        arama_ = t;
        ciz();
    });
    filtre->addWidget(aramaKutusu_, 1);
    setIlkOdak(aramaKutusu_->kutu());
    ustAlan()->addLayout(filtre);
    ozet_ = new RaporOzet;
    ustAlan()->addWidget(ozet_);
    // The tabs start without sections; the ciz() that ends the constructor fills them through
    // guncelle().
    sekme_ = new RaporSekme<CariBolum>({}, bolum_, [this](CariBolum b) {
        bolum_ = b;
        ciz();
    });
    ustAlan()->addWidget(sekme_);

    // The body follows the page into loading; the result callback below puts the table back.
    connect(this, &SayfaTabani::durumDegisti, this, [this](Durum d) {
        if (d == Durum::Yukleniyor) govdeGoster(Govde::Yukleniyor);
    });
    // `tarih_` is read when a load starts, so a new date has to be set before yukle() is called.
    yukleyici([this] { return cariGetir(tarih_); },
              [this](RaporOnbellegi<EntCariRapor> v) {
                  // The taps carry an index, so they are set after the move, once `veri_` holds
                  // the rows and records they point into.
                  veri_ = std::move(v);
                  // Taps are made here, on the page's thread: each opens its account's statement,
                  // for those who may read accounts.
                  if (Yetkiler::gorur(u"cari") && SayfaBaglantilari::cariEkstre)
                      for (qsizetype i = 0; i < veri_.satirlar.size(); ++i) veri_.satirlar[i].onTap = [this, i] { ekstreAc(i); };
                  govdeGoster(Govde::Tablo);
                  ciz();
                  return Durum::Icerik;
              });
    // Nothing is loaded yet: this draws the subtitle, the tabs with zero counts and the empty
    // table.
    ciz();
}

QList<EntCariRapor> CariRapor::_aramali() const
{
    QList<EntCariRapor> l;
    for (const int i : veri_.suz(arama_)) l.append(veri_.kayitlar[i]);
    return l;
}

QList<EntCariRapor> CariRapor::_bolumdeki(CariBolum b) const
{
    QList<EntCariRapor> l;
    for (const EntCariRapor& c : _aramali())
        if (CariRaporHesap::bolumu(c.bakiye) == b) l.append(c);
    return l;
}

// Splits the search results by section in one pass, then redraws the header, cards, tabs and table
// from the same split, so their counts and sums agree.
void CariRapor::ciz()
{
    const QList<int> gecen = veri_.suz(arama_);
    // The CariBolum value is the array index: 0 borclu, 1 alacakli, 2 sifir. Reordering the enum
    // would swap the lists given to the cards and tabs below.
    QList<EntCariRapor> bolumler[3];
    QList<RaporSatir> satirlar[3];
    for (const int i : gecen) {
        const int b = int(CariRaporHesap::bolumu(veri_.kayitlar[i].bakiye));
        bolumler[b].append(veri_.kayitlar[i]);
        satirlar[b].append(veri_.satirlar[i]);
    }
    const int secili = int(bolum_);
    raporBasligi()->setAltBaslik(cariAltBaslik(tarih_));
    // With no rows in the shown section an empty function is set, so there is nothing to export.
    raporBasligi()->setOnExcel(bolumler[secili].isEmpty() ? std::function<QCoro::Task<void>()>() : [this] { return _excel(); });
    ozet_->setKartlar(CariRaporHesap::kartlar(bolumler[0], bolumler[1]));
    // The third count is what the other two leave: 10 matches with 4 debtors and 3 creditors give
    // 3.
    sekme_->guncelle({{CariBolum::borclu, QStringLiteral("Borçlu cariler"), bolumler[0].size(), QStringLiteral("south_west")},
                      {CariBolum::alacakli, QStringLiteral("Alacaklı cariler"), bolumler[1].size(), QStringLiteral("north_east")},
                      {CariBolum::sifir, QStringLiteral("Bakiyesiz"), qint64(gecen.size() - bolumler[0].size() - bolumler[1].size()),
                       QStringLiteral("check_circle")}},
                     bolum_);
    // Only the account's name gives way: the type, the amounts and the date show whole.
    tablo()->goster(QString::number(secili), {.kolonlar = butunKolonlar(CariRaporHesap::kolonlar(), satirlar[secili]),
                                              .satirlar = satirlar[secili],
                                              .toplam = CariRaporHesap::toplam(bolum_, bolumler[secili]),
                                              .bosMetin = CariRaporHesap::bosMetin(bolum_)});
}

Kit::Gorev CariRapor::_tarihSec()
{
    const std::optional<QDateTime> t = co_await raporTarihSec(this, tarih_.date(), QStringLiteral("Bakiye tarihi"));
    if (!t) co_return;
    tarih_ = *t;
    tarihKutu_->setTarih(tarih_.date());
    // Puts the new date in the subtitle before the load starts.
    ciz();
    yukle();
}

// Not a coroutine: it returns the task of raporExcel(), so the arguments are worked out during the
// call, before anything can suspend.
QCoro::Task<void> CariRapor::_excel()
{
    // The name comes from the date asked for, never from the server's texts. The rows are taken
    // now; the workbook and the save dialog need nothing more of the page.
    return ExcelIslemleri::raporExcel(CariRaporHesap::dosyaAdi(bolum_, tarih_), CariRaporHesap::excelSatirlari(_bolumdeki(bolum_)),
                                      CariRaporHesap::excelGenislikleri(), QStringLiteral("Cari Raporu"));
}

// Fills an account with the few fields the report has and opens its statement. The index is
// checked again because the tap holds a bare number, not the record.
Kit::Gorev CariRapor::ekstreAc(qsizetype i)
{
    if (i < 0 || i >= veri_.kayitlar.size() || !SayfaBaglantilari::cariEkstre) co_return;
    // A reference into `veri_`, read only before the co_await below: a reload during the wait may
    // replace the list.
    const EntCariRapor& c = veri_.kayitlar[i];
    EntCari cari;
    cari.id = c.cariId;
    cari.unvan = c.unvan;
    cari.cariKodu = c.cariKodu;
    cari.dovizTuru = c.doviz;
    // The report does not reload when the statement closes.
    SayfaTabani* ekstre = raporAcilacakSayfa(SayfaBaglantilari::cariEkstre(cari));
    if (ekstre) co_await Kit::sayfaAc<bool>(ekstre);
}
