/*
 * Loads the invoices and product profits of a date range and shows one of three sections in a
 * table, with cards, a note, a search and an export. faturaGetir() fetches the report and
 * veriYap() moves its lists into searchable caches on a worker; the result becomes `veri_`, whose
 * `rapor` tells whether there is a report. ciz() filters the caches and has tabloVerisi() prepare
 * the table. A new date or range sets `_bas` and `_bit`, redraws and loads again; the search and
 * the section just redraw.
 */
#include "pages/raporlar/fatura.rapor.h"

#include "library/istek/yetkiler.h"
#include "library/belgeler/excel.islemleri.h"
#include "library/gezinme/sayfa.baglantilari.h"
#include "library/rapor/rapor.bicim.h"
#include "library/rapor/rapor.ozet.h"
#include "library/rapor/rapor.renk.h"
#include "library/servisler/rapor/servis.rapor.detay.h"
#include "pages/raporlar/rapor.ac.h"

#include <QGridLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString faturaAltBaslik(const QDateTime& bas, const QDateTime& bit)
{
    return QStringLiteral("Satış ve alış faturaları, kârlılık · ") + tarihKisa(bas) + QStringLiteral(" – ") + tarihKisa(bit);
}

// The dates are taken by value, so the coroutine has its own copies while it waits. A missing
// answer is passed on and ends as data without a report.
QCoro::Task<FaturaRaporVerisi> faturaGetir(QDateTime bas, QDateTime bit)
{
    std::optional<EntFaturaRapor> r = co_await RaporDetayServis().fatura(bas, bit);
    FaturaRaporVerisi v = co_await FaturaRapor::veriYap(std::move(r));
    co_return v;
}

// The default start of the range: on 17 March it is 1 March at 00:00.
QDateTime ayBasi()
{
    const QDate bugun = QDate::currentDate();
    return QDateTime(QDate(bugun.year(), bugun.month(), 1), QTime(0, 0));
}

// The longest of the texts `metin` gives the chosen records: the column shows it whole.
template<class T, class F>
QString enGenis(const QList<T>& kayitlar, const QList<int>& secilen, F metin)
{
    QString en;
    for (const int i : secilen) {
        QString m = metin(kayitlar[i]);
        // Compared by number of characters, not drawn width; a tie keeps the earlier text, and no
        // records give an empty one.
        if (m.size() > en.size()) en = std::move(m);
    }
    return en;
}

// Money texts: the largest amount either side of zero is the longest.
template<class T>
QString enGenisPara(const QList<T>& kayitlar, const QList<int>& secilen, double T::*alan)
{
    // Both start at zero, so no records give the text of zero. For 1500, 20 and -900 just the
    // texts of 1500 and -900 are made and compared: two formattings however many rows there are.
    double enBuyuk = 0, enKucuk = 0;
    for (const int i : secilen) {
        enBuyuk = std::max(enBuyuk, kayitlar[i].*alan);
        enKucuk = std::min(enKucuk, kayitlar[i].*alan);
    }
    const QString a = paraTL(enBuyuk), b = paraTL(enKucuk);
    return b.size() > a.size() ? b : a;
}

}  // namespace

// Takes the three lists out of the report and prepares their search texts on a worker. Without a
// report it returns empty data at once and starts no work.
QCoro::Task<FaturaRaporVerisi> FaturaRapor::veriYap(std::optional<EntFaturaRapor> rapor)
{
    if (!rapor) co_return FaturaRaporVerisi();
    // The lists live on in the tables' rows; the summary keeps only its figures.
    // The tables make their rows as they are shown; a worker makes the search texts, all three
    // sections at once.
    auto is = [satislar = std::exchange(rapor->satislar, {}), alislar = std::exchange(rapor->alislar, {}),
               urunler = std::exchange(rapor->urunler, {})]() mutable {
        // The lambda owns the lists it works on, so the worker touches neither the page nor
        // `rapor`.
        FaturaRaporVerisi v;
        v.satislar = aramalarlaYap(std::move(satislar), &FaturaRaporHesap::faturaAramaMetni);
        v.alislar = aramalarlaYap(std::move(alislar), &FaturaRaporHesap::faturaAramaMetni);
        v.urunler = aramalarlaYap(std::move(urunler), &FaturaRaporHesap::urunAramaMetni);
        return v;
    };
    FaturaRaporVerisi v = co_await arkaPlanda(std::move(is));
    // Joined after the worker is done. Its lists were emptied above; having a value is what marks
    // the data as loaded for ciz().
    v.rapor = std::move(rapor);
    co_return v;
}

FaturaRapor::FaturaRapor(QWidget* parent)
    : RaporSayfasi(QStringLiteral("Fatura Raporu"),
                   {.baslik = QStringLiteral("Fatura Raporu"), .altBaslik = {}, .ikon = QStringLiteral("receipt_long"),
                    .renk = RaporRenk::acikMavi, .onExcel = {}, .onYenile = {}},
                   parent),
      _bas(ayBasi()), _bit(QDateTime::currentDateTime())
{
    setObjectName(QStringLiteral("faturaRapor"));
    filtreler_ = new QWidget;
    filtreDuzeni_ = new QGridLayout(filtreler_);
    filtreDuzeni_->setContentsMargins(0, 0, 0, 0);
    filtreDuzeni_->setHorizontalSpacing(10);
    filtreDuzeni_->setVerticalSpacing(10);
    basKutu_ = new RaporTarihKutu(QStringLiteral("Başlangıç"), _bas.date(), [this] { _tarihSec(true); });
    basKutu_->setObjectName(QStringLiteral("basKutusu"));
    bitKutu_ = new RaporTarihKutu(QStringLiteral("Bitiş"), _bit.date(), [this] { _tarihSec(false); });
    bitKutu_->setObjectName(QStringLiteral("bitKutusu"));
    aramaKutusu_ = new RaporArama(QStringLiteral("Cari, belge no veya ürün ara"), [this](const QString& t) {
        arama_ = t;
        ciz();
    });
    setIlkOdak(aramaKutusu_->kutu());
    // First placement of the three fields; resizeEvent() repeats it as the width changes.
    filtreleriYerlestir();
    ustAlan()->addWidget(filtreler_);

    QList<RaporCipleri::Cip> cipler;
    for (const QString& a : FaturaRaporHesap::aralikAnahtarlari()) cipler.append({a, FaturaRaporHesap::aralikEtiketi(a)});
    // A chip hands back its key, not its label, and _aralik() turns the key into dates.
    ustAlan()->addWidget(new RaporCipleri(cipler, [this](const QString& a) { _aralik(a); }));

    // Groups the cards, the note and the tabs, so that ciz() can hide them together while there is
    // no report.
    raporlu_ = new QWidget;
    auto* rl = new QVBoxLayout(raporlu_);
    rl->setContentsMargins(0, 0, 0, 0);
    rl->setSpacing(12);
    ozet_ = new RaporOzet;
    rl->addWidget(ozet_);
    not_ = new RaporNot(QString(), false);
    rl->addWidget(not_);
    sekme_ = new RaporSekme<FaturaBolum>({}, bolum_, [this](FaturaBolum b) {
        bolum_ = b;
        ciz();
    });
    rl->addWidget(sekme_);
    ustAlan()->addWidget(raporlu_);

    connect(this, &SayfaTabani::durumDegisti, this, [this](Durum d) {
        if (d == Durum::Yukleniyor) govdeGoster(Govde::Yukleniyor);
    });
    // The range is read when the load starts, so callers set `_bas` and `_bit` before yukle().
    yukleyici([this] { return faturaGetir(_bas, _bit); },
              [this](FaturaRaporVerisi v) {
                  // The table still shows the old rows until ciz() replaces them, so the old data
                  // is held through that call and let go after it.
                  FaturaRaporVerisi eski = std::exchange(veri_, std::move(v));
                  // A missing report is told by a text in the body; the page still ends in the
                  // content state.
                  if (veri_.rapor) govdeGoster(Govde::Tablo);
                  else govdeGoster(Govde::Metin, QStringLiteral("Rapor alınamadı."));
                  ciz();
                  // The table holds the new rows now: the old records go on a worker.
                  arkadaBirak(std::move(eski));
                  return Durum::Icerik;
              });
    raporlu_->hide();
    // `veri_` is empty here: this sets the subtitle, offers no export and returns early.
    ciz();
}

void FaturaRapor::resizeEvent(QResizeEvent* e)
{
    RaporSayfasi::resizeEvent(e);
    // Cheap to call at each resize: it returns early unless the width crossed the limit.
    filtreleriYerlestir();
}

void FaturaRapor::filtreleriYerlestir()
{
    // From 700 wide one line (the dates a share each, the search two); below, the search under them.
    const bool tek = width() - 32 >= 700;  // the page's margins
    // A page width of 732 leaves 700 and gives one line, 731 gives two. The count check lets the
    // first call through: the grid is still empty then, and `tekSatir_` alone could say that
    // nothing changed.
    if (tek == tekSatir_ && filtreDuzeni_->count() > 0) return;
    tekSatir_ = tek;
    // Removing a widget from the layout neither deletes it nor changes its parent; the three are
    // added again at their new cells below.
    filtreDuzeni_->removeWidget(basKutu_);
    filtreDuzeni_->removeWidget(bitKutu_);
    filtreDuzeni_->removeWidget(aramaKutusu_);
    // Stretch belongs to the column, not to the widget in it: without the reset, columns 2 and 3
    // would keep their share after a change to two lines.
    for (int c = 0; c < 4; ++c) filtreDuzeni_->setColumnStretch(c, 0);
    if (tek) {
        filtreDuzeni_->addWidget(basKutu_, 0, 0);
        filtreDuzeni_->addWidget(bitKutu_, 0, 1);
        filtreDuzeni_->addWidget(aramaKutusu_, 0, 2, 1, 2);
        for (int c = 0; c < 4; ++c) filtreDuzeni_->setColumnStretch(c, 1);
    } else {
        filtreDuzeni_->addWidget(basKutu_, 0, 0);
        filtreDuzeni_->addWidget(bitKutu_, 0, 1);
        filtreDuzeni_->addWidget(aramaKutusu_, 1, 0, 1, 2);
        filtreDuzeni_->setColumnStretch(0, 1);
        filtreDuzeni_->setColumnStretch(1, 1);
    }
}

// Sets both ends from a chip's key and loads once for the pair. An unknown key leaves the dates
// and the data as they are.
void FaturaRapor::_aralik(const QString& anahtar)
{
    const auto a = FaturaRaporHesap::aralik(anahtar, QDateTime::currentDateTime());
    if (!a) return;
    _bas = a->first;
    _bit = a->second;
    basKutu_->setTarih(_bas.date());
    bitKutu_->setTarih(_bit.date());
    ciz();
    yukle();
}

// Any section other than purchases reads the sales list, so the product section has to use
// _urunFiltre() instead.
QList<EntFaturaRaporSatir> FaturaRapor::_filtre(FaturaBolum b) const
{
    const RaporOnbellegi<EntFaturaRaporSatir>& o = b == FaturaBolum::alis ? veri_.alislar : veri_.satislar;
    QList<EntFaturaRaporSatir> l;
    for (const int i : o.suz(arama_)) l.append(o.kayitlar[i]);
    return l;
}

QList<EntUrunKar> FaturaRapor::_urunFiltre() const
{
    QList<EntUrunKar> l;
    for (const int i : veri_.urunler.suz(arama_)) l.append(veri_.urunler.kayitlar[i]);
    return l;
}

// Builds the table's data from its arguments alone and returns it with the section's key.
// `secilen` must hold indexes into the records of section `b`, since they are used without a range
// check. An empty `ac` gives rows without a tap.
std::pair<QString, RaporTabloVerisi> FaturaRapor::tabloVerisi(const FaturaRaporVerisi& v, FaturaBolum b, const QList<int>& secilen,
                                                              std::function<void(qint64, bool)> ac)
{
    RaporTabloVerisi t{.kolonlar = FaturaRaporHesap::kolonlar(b), .satirlar = {}, .toplam = {}, .bosMetin = FaturaRaporHesap::bosMetin(b),
                       .kaynak = {}};
    if (b == FaturaBolum::urun) {
        // Only a product with a code has a second line.
        const bool kodlu = std::any_of(secilen.cbegin(), secilen.cend(),
                                       [&v](int i) { return !v.urunler.kayitlar[i].stokKodu.value_or(QString()).isEmpty(); });
        // The sort value has its own function beside the row maker, because rows are made as they
        // are shown and cannot be relied on for sorting.
        t.kaynak = kaynakYap(v.urunler, secilen, &FaturaRaporHesap::urunSatiri, &FaturaRaporHesap::urunSiraDegeri, kodlu);
        t.toplam = FaturaRaporHesap::urunToplami(v.urunler.kayitlar, secilen);
        const QList<EntUrunKar>& u = v.urunler.kayitlar;
        // The column numbers follow FaturaRaporHesap::kolonlar(): 0 the name, 2 sales, 3 cost, 4
        // profit. The widest texts are found from the records, over all chosen ones, so that
        // widths do not depend on which rows have been made.
        t.kolonlar[0].enGenisMetin = enGenis(u, secilen, [](const EntUrunKar& x) { return x.stokAdi; });
        t.kolonlar[2].enGenisMetin = enGenisPara(u, secilen, &EntUrunKar::satis);
        t.kolonlar[3].enGenisMetin = enGenisPara(u, secilen, &EntUrunKar::maliyet);
        t.kolonlar[4].enGenisMetin = enGenisPara(u, secilen, &EntUrunKar::kar);
        return {QStringLiteral("urun"), std::move(t)};
    }
    const bool alisMi = b == FaturaBolum::alis;
    const RaporOnbellegi<EntFaturaRaporSatir>& o = alisMi ? v.alislar : v.satislar;
    // Each row's tap opens its invoice; every row has its number under its account.
    const auto satir = [ac = std::move(ac), alisMi](const EntFaturaRaporSatir& f) {
        RaporSatir s = alisMi ? FaturaRaporHesap::alisSatiri(f) : FaturaRaporHesap::satisSatiri(f);
        // The tap keeps copies of the id and the direction, not a reference to the record, so it
        // does not depend on the record staying in memory.
        if (ac) s.onTap = [ac, id = f.id, alisMi] { ac(id, alisMi); };
        return s;
    };
    t.kaynak = kaynakYap(o, secilen, satir, alisMi ? &FaturaRaporHesap::alisSiraDegeri : &FaturaRaporHesap::satisSiraDegeri, true);
    // The total covers all the chosen records, not just the rows made so far.
    t.toplam = FaturaRaporHesap::faturaToplami(b, o.kayitlar, secilen);
    // Amounts are never cut: their columns take what they need from the account's.
    const QList<EntFaturaRaporSatir>& f = o.kayitlar;
    const auto para = [&](int kolon, double EntFaturaRaporSatir::*alan) { t.kolonlar[kolon].enGenisMetin = enGenisPara(f, secilen, alan); };
    t.kolonlar[1].enGenisMetin = enGenis(f, secilen, [](const EntFaturaRaporSatir& x) { return x.cari; });
    // The two kinds have different columns: `matrah` is column 3 for purchases and 2 for sales,
    // and only sales have cost, profit and percentage. A change in kolonlar() has to be followed
    // here.
    if (alisMi) {
        para(3, &EntFaturaRaporSatir::matrah);
        para(4, &EntFaturaRaporSatir::kdv);
        para(5, &EntFaturaRaporSatir::toplam);
    } else {
        para(2, &EntFaturaRaporSatir::matrah);
        para(3, &EntFaturaRaporSatir::toplam);
        para(4, &EntFaturaRaporSatir::maliyet);
        para(5, &EntFaturaRaporSatir::kar);
        // The percentage goes through enGenis() with its own formatter, as enGenisPara() writes
        // money.
        t.kolonlar[6].enGenisMetin = enGenis(f, secilen, [](const EntFaturaRaporSatir& x) { return yuzde(x.karYuzde); });
    }
    return {alisMi ? QStringLiteral("alis") : QStringLiteral("satis"), std::move(t)};
}

// Redraws the page from `veri_`, the dates, the search and the section. The subtitle and the
// export are set in any case; the rest needs a report.
void FaturaRapor::ciz()
{
    raporBasligi()->setAltBaslik(faturaAltBaslik(_bas, _bit));
    const bool var = veri_.rapor.has_value();
    // The export stands whenever a report is loaded, even for an empty section.
    raporBasligi()->setOnExcel(var ? std::function<QCoro::Task<void>()>([this] { return _excel(); }) : std::function<QCoro::Task<void>()>());
    raporlu_->setVisible(var);
    // Guards the uses of `*veri_.rapor` below.
    if (!var) return;
    // The cards and the note describe the whole report; the search changes the tab counts and the
    // table, not these.
    ozet_->setKartlar(FaturaRaporHesap::kartlar(*veri_.rapor));
    const auto [notMetni, uyari] = FaturaRaporHesap::notu(*veri_.rapor);
    not_->setNot(notMetni, uyari);
    // An empty note is hidden, so it takes no room between the cards and the tabs.
    not_->setVisible(!notMetni.isEmpty());

    // All three lists are filtered at each redraw, although one is shown, because each tab carries
    // its own count of matches.
    const QList<int> satis = veri_.satislar.suz(arama_);
    const QList<int> alis = veri_.alislar.suz(arama_);
    const QList<int> urun = veri_.urunler.suz(arama_);
    sekme_->guncelle({{FaturaBolum::satis, QStringLiteral("Satış faturaları"), qint64(satis.size()), QStringLiteral("upload")},
                      {FaturaBolum::alis, QStringLiteral("Alış faturaları"), qint64(alis.size()), QStringLiteral("download")},
                      {FaturaBolum::urun, QStringLiteral("Ürün kârlılığı"), qint64(urun.size()), QStringLiteral("insights")}},
                     bolum_);
    const QList<int>& secilen = bolum_ == FaturaBolum::urun ? urun : bolum_ == FaturaBolum::alis ? alis : satis;
    // Rows open the invoice for those who may read invoices.
    std::function<void(qint64, bool)> ac;
    // Without the right `ac` stays empty, and tabloVerisi() then gives the rows no tap.
    if (Yetkiler::gorur(u"fatura")) ac = [this](qint64 id, bool alisMi) { faturaAc(id, alisMi); };
    auto [anahtar, t] = tabloVerisi(veri_, bolum_, secilen, std::move(ac));
    tablo()->goster(anahtar, std::move(t));
}

// One handler for both date boxes: `baslangic` picks the date, the title and the box together.
// Closing the picker without a date changes nothing and loads nothing.
Kit::Gorev FaturaRapor::_tarihSec(bool baslangic)
{
    const std::optional<QDateTime> t = co_await raporTarihSec(this, (baslangic ? _bas : _bit).date(),
                                                              baslangic ? QStringLiteral("Başlangıç") : QStringLiteral("Bitiş"));
    if (!t) co_return;
    // The ends are independent: a start after the end goes to the server as it is.
    (baslangic ? _bas : _bit) = *t;
    (baslangic ? basKutu_ : bitKutu_)->setTarih(t->date());
    // The new range shows in the subtitle before the load starts.
    ciz();
    yukle();
}

// Returns the task of raporExcel() without being a coroutine itself, so the rows are collected
// before anything can suspend.
QCoro::Task<void> FaturaRapor::_excel()
{
    // Offered only while a report is loaded. The file name comes from the dates the page asked
    // for, never from the server's texts; the rows are taken now, nothing more of the page is needed.
    const QString ad = FaturaRaporHesap::dosyaAdi(bolum_, _bas, _bit);
    QList<QVariantList> satirlar;
    // The sheet holds the shown section with the search applied, so it has the same records as the
    // table.
    switch (bolum_) {
    case FaturaBolum::satis: satirlar = FaturaRaporHesap::satisExcel(_filtre(bolum_)); break;
    case FaturaBolum::alis: satirlar = FaturaRaporHesap::alisExcel(_filtre(bolum_)); break;
    case FaturaBolum::urun: satirlar = FaturaRaporHesap::urunExcel(_urunFiltre()); break;
    }
    return ExcelIslemleri::raporExcel(ad, std::move(satirlar), FaturaRaporHesap::genislikler(bolum_), FaturaRaporHesap::sayfaAdi(bolum_));
}

Kit::Gorev FaturaRapor::faturaAc(qint64 id, bool alis)
{
    // The invoice page is reached through a hook; while that is unset a tap does nothing.
    if (!SayfaBaglantilari::faturaOlustur) co_return;
    SayfaBaglantilari::FaturaAcilisi a;
    a.faturaId = id;
    a.alis = alis;
    // The figures may have changed: the report loads again once the editor closes.
    SayfaTabani* editor = raporAcilacakSayfa(SayfaBaglantilari::faturaOlustur(std::move(a)));
    // No page means nothing was opened, so there is no reload either.
    if (editor) co_await Kit::sayfaAc<bool>(editor, Kit::Yenile::kapaninca(this));
}
