/*
 * Turns the records of an invoice report into what can be shown or exported: periods, summary
 * cards, table rows, sort keys, totals and spreadsheet rows. The functions work from their
 * arguments alone, so they can be called in whatever order suits. The column order in kolonlar()
 * is the contract that ties the rest together: the row makers, the sort-key functions and the
 * total rows must list their values in that same order. Table cells carry formatted text with the
 * raw number beside it for sorting, while the export functions hand over the raw numbers
 * themselves and have their own, longer column lists matched by genislikler().
 */
#include "pages/raporlar/fatura.rapor.hesap.h"

#include "library/rapor/rapor.bicim.h"
#include "library/rapor/rapor.renk.h"

namespace FaturaRaporHesap {

namespace {

// The sort key of a date is its milliseconds since the epoch. A missing or invalid date becomes 0,
// so undated invoices share one key and sort as if dated 1970.
double faturaMs(const std::optional<Tarih>& t) { return t && t->isValid() ? double(t->zaman.toMSecsSinceEpoch()) : 0.0; }
// Tests the date exactly as faturaMs() does, so the rows that show "-" are the same ones that sort
// as 0.
QString faturaGun(const std::optional<Tarih>& t)
{
    return t && t->isValid() ? tarihKisa(std::optional<QDateTime>(t->zaman)) : QStringLiteral("-");
}
// Zero counts as a profit here: only a figure below 0 gets the negative colour.
QColor karRengi(double kar) { return kar >= 0 ? RaporRenk::olumlu : RaporRenk::olumsuz; }
// "%12,3" with the pattern of the percentages.
QString yuzdeMetni(double d) { return yuzde(d); }

// The running sums of one table or export, each starting from 0. No percentage is held, because
// the percentages of separate invoices cannot be added together.
struct Toplamlar {
    double matrah = 0, kdv = 0, toplam = 0, maliyet = 0, kar = 0;
};
// Sums the records at `secilen` (all of them when none): a search picks rows by index, so the
// figures are added where they stand, never copied.
Toplamlar topla(const QList<EntFaturaRaporSatir>& l, const QList<int>* secilen)
{
    Toplamlar t;
    auto ekle = [&t](const EntFaturaRaporSatir& f) {
        t.matrah += f.matrah;
        t.kdv += f.kdv;
        t.toplam += f.toplam;
        t.maliyet += f.maliyet;
        t.kar += f.kar;
    };
    // A null pointer means every record, whereas an empty list means none and leaves the sums at
    // 0. The indexes are not checked, so they must come from this very list.
    if (secilen) for (const int i : *secilen) ekle(l[i]);
    else for (const EntFaturaRaporSatir& f : l) ekle(f);
    return t;
}

// The total row shown with an invoice table, or none when no record is counted. The count follows
// the selection: with 3 indexes out of 40 invoices the label reads "Toplam (3 fatura)" and the
// sums cover those 3.
std::optional<RaporSatir> faturaToplamSatiri(FaturaBolum b, const QList<EntFaturaRaporSatir>& l, const QList<int>* secilen)
{
    const qsizetype adet = secilen ? secilen->size() : l.size();
    if (adet == 0) return std::nullopt;
    const Toplamlar t = topla(l, secilen);
    const QString adetMetni = QStringLiteral("Toplam (%1 fatura)").arg(adet);
    RaporSatir s;
    // An empty cell holds the place of a column that has no total, so each sum stands under its
    // own heading: 7 cells for sales, 6 for purchases. Adding a column to kolonlar() needs a cell
    // here too.
    if (b == FaturaBolum::satis)
        s.hucreler = {{}, {.metin = adetMetni}, {.metin = paraTL(t.matrah)}, {.metin = paraTL(t.toplam)}, {.metin = paraTL(t.maliyet)},
                      {.metin = paraTL(t.kar)}, {}};
    else
        s.hucreler = {{}, {.metin = adetMetni}, {}, {.metin = paraTL(t.matrah)}, {.metin = paraTL(t.kdv)}, {.metin = paraTL(t.toplam)}};
    return s;
}

// The product counterpart of faturaToplamSatiri(), with the same meaning of null and empty. The
// label takes the first cell because products have no date column; the quantity stays blank, since
// the products may be counted in different units.
std::optional<RaporSatir> urunToplamSatiri(const QList<EntUrunKar>& l, const QList<int>* secilen)
{
    const qsizetype adet = secilen ? secilen->size() : l.size();
    if (adet == 0) return std::nullopt;
    double satis = 0, maliyet = 0, kar = 0;
    auto ekle = [&](const EntUrunKar& u) {
        satis += u.satis;
        maliyet += u.maliyet;
        kar += u.kar;
    };
    if (secilen) for (const int i : *secilen) ekle(l[i]);
    else for (const EntUrunKar& u : l) ekle(u);
    RaporSatir s;
    s.hucreler = {{.metin = QStringLiteral("Toplam (%1 ürün)").arg(adet)}, {}, {.metin = paraTL(satis)}, {.metin = paraTL(maliyet)},
                  {.metin = paraTL(kar)}, {}};
    return s;
}

}  // namespace

const QStringList& aralikAnahtarlari()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. aralik() compares against these exact texts; a key changed here must be changed
    // there as well.
    static const QStringList l{QStringLiteral("bu ay"), QStringLiteral("geçen ay"), QStringLiteral("son 3 ay"), QStringLiteral("bu yıl"),
                               QStringLiteral("geçen yıl")};
    return l;
}

QString aralikEtiketi(const QString& anahtar)
{
    // An empty key comes back as it is; otherwise only the first character changes, so "son 3 ay"
    // becomes "Son 3 ay".
    if (anahtar.isEmpty()) return anahtar;
    return anahtar.left(1).toUpper() + anahtar.mid(1);
}

// The clock is passed in, so one key and one moment give one result. Periods still running end at
// `simdi`; the finished ones end on their last day at 00:00.
std::optional<std::pair<QDateTime, QDateTime>> aralik(const QString& anahtar, const QDateTime& simdi)
{
    const QDate bugun = simdi.date();
    // The month arithmetic starts from day 1, which exists in every month. Starting from the 31st,
    // addMonths() would have to shorten the day for some months.
    const QDate ayBasi(bugun.year(), bugun.month(), 1);
    const auto gece = [](const QDate& g) { return QDateTime(g, QTime(0, 0)); };
    if (anahtar == QStringLiteral("bu ay")) return std::pair{gece(ayBasi), simdi};
    // The day before the first of this month is the last day of the previous one, whatever its
    // length. For 15 March 2025 this gives 1 February and 28 February; in January it steps back
    // into December of the year before.
    if (anahtar == QStringLiteral("geçen ay")) return std::pair{gece(ayBasi.addMonths(-1)), gece(ayBasi.addDays(-1))};
    // The current month counts as one of the three, hence two months back: on 15 March 2025 the
    // period starts on 1 January.
    if (anahtar == QStringLiteral("son 3 ay")) return std::pair{gece(ayBasi.addMonths(-2)), simdi};
    if (anahtar == QStringLiteral("bu yıl")) return std::pair{gece(QDate(bugun.year(), 1, 1)), simdi};
    if (anahtar == QStringLiteral("geçen yıl"))
        return std::pair{gece(QDate(bugun.year() - 1, 1, 1)), gece(QDate(bugun.year() - 1, 12, 31))};
    return std::nullopt;
}

// The space keeps a search text from matching across the end of the name and the start of the
// number.
QString faturaAramaMetni(const EntFaturaRaporSatir& f) { return f.cari + QLatin1Char(' ') + f.no(); }
QString urunAramaMetni(const EntUrunKar& u) { return u.stokAdi + QLatin1Char(' ') + u.stokKodu.value_or(QString()); }

// The first three cards have fixed colours; only the gross profit's colour depends on its sign.
// Each amount excluding VAT is the main figure, with the invoice count and the amount including
// VAT on the line below.
QList<OzetKarti> kartlar(const EntFaturaRapor& r)
{
    return {{QStringLiteral("Satış (KDV hariç)"), paraTL(r.satisMatrah),
             QStringLiteral("%1 fatura · KDV dahil ").arg(r.satisAdet) + paraTL(r.satisToplam), QStringLiteral("upload"), RaporRenk::lacivert},
            {QStringLiteral("Alış (KDV hariç)"), paraTL(r.alisMatrah),
             QStringLiteral("%1 fatura · KDV dahil ").arg(r.alisAdet) + paraTL(r.alisToplam), QStringLiteral("download"), RaporRenk::uyari},
            {QStringLiteral("Satılan malın maliyeti"), paraTL(r.maliyet), QStringLiteral("ortalama alış fiyatıyla"),
             QStringLiteral("inventory_2"), RaporRenk::maviGri},
            {QStringLiteral("Brüt kâr"), paraTL(r.brutKar), QStringLiteral("kâr oranı ") + yuzde(r.karYuzde), QStringLiteral("trending_up"),
             karRengi(r.brutKar)}};
}

// Each sentence is added on its own condition, so the text may hold both, one or neither. Only
// products without a purchase record raise the warning look; sales without a stock card alone give
// a plain note.
std::pair<QString, bool> notu(const EntFaturaRapor& r)
{
    QStringList l;
    if (r.maliyetEksikUrun > 0)
        l.append(QStringLiteral("%1 ürünün hiç alış kaydı yok; maliyeti 0 sayıldı, kârı olduğundan yüksek görünür (⚠ işaretli).")
                     .arg(r.maliyetEksikUrun));
    if (r.stoksuzSatis > 0)
        l.append(QStringLiteral("Stok kartı olmayan kalemler (hizmet vb.): ") + paraTL(r.stoksuzSatis) +
                 QStringLiteral("; maliyetsiz kabul edildi."));
    return {l.join(QLatin1Char(' ')), r.maliyetEksikUrun > 0};
}

// Each column has a title, a number and a flag that is true for the columns of figures. The
// position in the list is the `kolon` that the sort-key functions receive, so moving a column
// means moving it in the row maker, the sort keys and the total row together.
QList<RaporKolon> kolonlar(FaturaBolum b)
{
    switch (b) {
    case FaturaBolum::satis:
        return {{QStringLiteral("Tarih"), 2, false},  {QStringLiteral("Fatura / Cari"), 5, false}, {QStringLiteral("Matrah"), 2, true},
                {QStringLiteral("Toplam"), 2, true},  {QStringLiteral("Maliyet"), 2, true},        {QStringLiteral("Kâr"), 2, true},
                {QStringLiteral("Kâr %"), 1, true}};
    case FaturaBolum::alis:
        return {{QStringLiteral("Tarih"), 2, false}, {QStringLiteral("Fatura / Cari"), 5, false}, {QStringLiteral("Kalem"), 1, true},
                {QStringLiteral("Matrah"), 2, true}, {QStringLiteral("KDV"), 2, true},            {QStringLiteral("Toplam"), 2, true}};
    case FaturaBolum::urun: break;
    }
    // Reached for the product section: its case only leaves the switch, so every path returns a
    // list.
    return {{QStringLiteral("Ürün"), 5, false},   {QStringLiteral("Satılan"), 2, true}, {QStringLiteral("Satış tutarı"), 2, true},
            {QStringLiteral("Maliyet"), 2, true}, {QStringLiteral("Kâr"), 2, true},     {QStringLiteral("Kâr %"), 1, true}};
}

// Makes the 7 cells of a sale in the order of kolonlar(). The cost cell is prepared first because
// it alone may gain a warning icon and a hint, when the cost of some product was taken as 0.
RaporSatir satisSatiri(const EntFaturaRaporSatir& f)
{
    RaporHucre maliyet{.metin = paraTL(f.maliyet), .siralama = f.maliyet};
    if (f.maliyetEksik) {
        maliyet.ikon = QStringLiteral("warning");
        maliyet.ipucu = QStringLiteral("Alış kaydı olmayan ürün var: maliyeti 0 sayıldı");
    }
    RaporSatir s;
    // The percentage is coloured by the profit amount rather than by its own value, so the two
    // cells of a row cannot disagree.
    s.hucreler = {{.metin = faturaGun(f.tarih), .siralama = faturaMs(f.tarih)},
                  {.metin = f.cari, .alt = f.no() + QStringLiteral(" · %1 kalem").arg(f.kalem)},
                  {.metin = paraTL(f.matrah), .siralama = f.matrah},
                  {.metin = paraTL(f.toplam), .siralama = f.toplam, .alt = QStringLiteral("KDV ") + paraTL(f.kdv)},
                  maliyet,
                  {.metin = paraTL(f.kar), .siralama = f.kar, .renk = karRengi(f.kar), .kalin = true},
                  {.metin = yuzdeMetni(f.karYuzde), .siralama = f.karYuzde, .renk = karRengi(f.kar)}};
    return s;
}

// Makes the 6 cells of a purchase. There is no cost or profit here; the number of lines and the
// VAT have columns of their own, where a sale puts them in the small text under another cell.
RaporSatir alisSatiri(const EntFaturaRaporSatir& f)
{
    RaporSatir s;
    s.hucreler = {{.metin = faturaGun(f.tarih), .siralama = faturaMs(f.tarih)},
                  {.metin = f.cari, .alt = f.no()},
                  {.metin = QString::number(f.kalem), .siralama = double(f.kalem)},
                  {.metin = paraTL(f.matrah), .siralama = f.matrah},
                  {.metin = paraTL(f.kdv), .siralama = f.kdv},
                  {.metin = paraTL(f.toplam), .siralama = f.toplam, .kalin = true}};
    return s;
}

// Makes the 6 cells of a product. The missing-cost warning sits on the name cell here, not on the
// cost cell as in satisSatiri().
RaporSatir urunSatiri(const EntUrunKar& u)
{
    RaporHucre ad{.metin = u.stokAdi, .alt = u.stokKodu.value_or(QString())};
    if (u.maliyetEksik) {
        ad.ikon = QStringLiteral("warning");
        ad.ipucu = QStringLiteral("Alış kaydı yok: maliyeti 0 sayıldı");
    }
    RaporSatir s;
    // Trimming removes the space left behind when the product has no unit, so the cell ends with
    // the number.
    s.hucreler = {ad,
                  {.metin = (miktarFormat(u.miktar) + QLatin1Char(' ') + u.birim.value_or(QString())).trimmed(), .siralama = u.miktar},
                  {.metin = paraTL(u.satis), .siralama = u.satis},
                  {.metin = paraTL(u.maliyet), .siralama = u.maliyet},
                  {.metin = paraTL(u.kar), .siralama = u.kar, .renk = karRengi(u.kar), .kalin = true},
                  {.metin = yuzdeMetni(u.karYuzde), .siralama = u.karYuzde, .renk = karRengi(u.kar)}};
    return s;
}

// The cases must give the same value as the matching cell of satisSatiri(), otherwise sorting by
// key and sorting by made rows would differ. The name column has no number in its cell and uses
// the lower-cased text, which makes the order ignore case.
RaporSiraDegeri satisSiraDegeri(const EntFaturaRaporSatir& f, int kolon)
{
    switch (kolon) {
    case 0: return faturaMs(f.tarih);
    case 1: return f.cari.toLower();
    case 2: return f.matrah;
    case 3: return f.toplam;
    case 4: return f.maliyet;
    case 5: return f.kar;
    case 6: return f.karYuzde;
    default: return QString();
    }
}

// The same column number means something else than in a sale: 4 is the VAT here and the cost
// there. The line count is cast to double, as in alisSatiri().
RaporSiraDegeri alisSiraDegeri(const EntFaturaRaporSatir& f, int kolon)
{
    switch (kolon) {
    case 0: return faturaMs(f.tarih);
    case 1: return f.cari.toLower();
    case 2: return double(f.kalem);
    case 3: return f.matrah;
    case 4: return f.kdv;
    case 5: return f.toplam;
    default: return QString();
    }
}

// Column 0 sorts by the product's name alone; the stock code shown beneath it takes no part. A
// column outside 0 to 5 gives an empty text, the same for each row.
RaporSiraDegeri urunSiraDegeri(const EntUrunKar& u, int kolon)
{
    switch (kolon) {
    case 0: return u.stokAdi.toLower();
    case 1: return u.miktar;
    case 2: return u.satis;
    case 3: return u.maliyet;
    case 4: return u.kar;
    case 5: return u.karYuzde;
    default: return QString();
    }
}

std::optional<RaporSatir> faturaToplami(FaturaBolum b, const QList<EntFaturaRaporSatir>& l)
{
    return faturaToplamSatiri(b, l, nullptr);
}

std::optional<RaporSatir> faturaToplami(FaturaBolum b, const QList<EntFaturaRaporSatir>& l, const QList<int>& secilen)
{
    // The address of a list is never null, so a search that found nothing gives no total row
    // instead of the total of all invoices.
    return faturaToplamSatiri(b, l, &secilen);
}

std::optional<RaporSatir> urunToplami(const QList<EntUrunKar>& l) { return urunToplamSatiri(l, nullptr); }

std::optional<RaporSatir> urunToplami(const QList<EntUrunKar>& l, const QList<int>& secilen) { return urunToplamSatiri(l, &secilen); }

QString bosMetin(FaturaBolum b)
{
    switch (b) {
    case FaturaBolum::satis: return QStringLiteral("Bu aralıkta satış faturası yok");
    case FaturaBolum::alis: return QStringLiteral("Bu aralıkta alış faturası yok");
    case FaturaBolum::urun: break;
    }
    return QStringLiteral("Bu aralıkta stoklu ürün satışı yok");
}

QString dosyaTarih(const QDateTime& bas, const QDateTime& bit) { return dosyaTarihi(bas) + QLatin1Char('_') + dosyaTarihi(bit); }

// For sales in March 2025 this gives "Satis_Faturalari_01-03-2025_31-03-2025.xlsx". The prefixes
// keep to plain ASCII letters, unlike the sheet names in sayfaAdi().
QString dosyaAdi(FaturaBolum b, const QDateTime& bas, const QDateTime& bit)
{
    const QString on = b == FaturaBolum::satis ? QStringLiteral("Satis_Faturalari_")
                       : b == FaturaBolum::alis ? QStringLiteral("Alis_Faturalari_")
                                                : QStringLiteral("Urun_Karlilik_");
    return on + dosyaTarih(bas, bit) + QStringLiteral(".xlsx");
}

QString sayfaAdi(FaturaBolum b)
{
    if (b == FaturaBolum::satis) return QStringLiteral("Satış Faturaları");
    if (b == FaturaBolum::alis) return QStringLiteral("Alış Faturaları");
    return QStringLiteral("Ürün Kârlılığı");
}

// One width for each column of the export, not of the on-screen table: 10 for sales, 7 for
// purchases, 9 for products. A column added to an export function needs its width at the same
// position.
QList<double> genislikler(FaturaBolum b)
{
    if (b == FaturaBolum::satis) return {12, 18, 32, 14, 12, 14, 14, 14, 8, 24};
    if (b == FaturaBolum::alis) return {12, 18, 32, 8, 14, 12, 14};
    return {12, 32, 8, 14, 14, 14, 14, 8, 18};
}

// Returns the heading, one row for each invoice and a total, all 10 cells wide. Amounts go in as
// numbers so the sheet can calculate with them; the date goes in as the short text of the table.
// An empty list still gives the heading and a total of zeros.
QList<QVariantList> satisExcel(const QList<EntFaturaRaporSatir>& l)
{
    QList<QVariantList> r;
    r.append({QStringLiteral("Tarih"), QStringLiteral("Belge No"), QStringLiteral("Cari"), QStringLiteral("Matrah"), QStringLiteral("KDV"),
              QStringLiteral("Toplam"), QStringLiteral("Maliyet"), QStringLiteral("Kâr"), QStringLiteral("Kâr %"), QStringLiteral("Not")});
    for (const EntFaturaRaporSatir& f : l)
        r.append({faturaGun(f.tarih), f.no(), f.cari, f.matrah, f.kdv, f.toplam, f.maliyet, f.kar, f.karYuzde,
                  f.maliyetEksik ? QStringLiteral("Maliyeti eksik kalem var") : QString()});
    const Toplamlar t = topla(l, nullptr);
    // Empty texts pad the row so that each sum lands under its own column; the percentage has no
    // total.
    r.append({QString(), QString(), QStringLiteral("TOPLAM"), t.matrah, t.kdv, t.toplam, t.maliyet, t.kar, QString(), QString()});
    return r;
}

// Built like satisExcel() with 7 columns. The line count stands on each row but is left out of the
// total.
QList<QVariantList> alisExcel(const QList<EntFaturaRaporSatir>& l)
{
    QList<QVariantList> r;
    r.append({QStringLiteral("Tarih"), QStringLiteral("Belge No"), QStringLiteral("Cari"), QStringLiteral("Kalem"), QStringLiteral("Matrah"),
              QStringLiteral("KDV"), QStringLiteral("Toplam")});
    for (const EntFaturaRaporSatir& f : l) r.append({faturaGun(f.tarih), f.no(), f.cari, f.kalem, f.matrah, f.kdv, f.toplam});
    const Toplamlar t = topla(l, nullptr);
    r.append({QString(), QString(), QStringLiteral("TOPLAM"), QString(), t.matrah, t.kdv, t.toplam});
    return r;
}

QList<QVariantList> urunExcel(const QList<EntUrunKar>& l)
{
    QList<QVariantList> r;
    r.append({QStringLiteral("Stok Kodu"), QStringLiteral("Ürün"), QStringLiteral("Birim"), QStringLiteral("Satılan Miktar"),
              QStringLiteral("Satış Tutarı"), QStringLiteral("Maliyet"), QStringLiteral("Kâr"), QStringLiteral("Kâr %"), QStringLiteral("Not")});
    // topla() only takes invoices, so the products are summed in the same pass that writes their
    // rows.
    double satis = 0, maliyet = 0, kar = 0;
    for (const EntUrunKar& u : l) {
        r.append({u.stokKodu.value_or(QString()), u.stokAdi, u.birim.value_or(QString()), u.miktar, u.satis, u.maliyet, u.kar, u.karYuzde,
                  u.maliyetEksik ? QStringLiteral("Alış kaydı yok") : QString()});
        satis += u.satis;
        maliyet += u.maliyet;
        kar += u.kar;
    }
    r.append({QString(), QStringLiteral("TOPLAM"), QString(), QString(), satis, maliyet, kar, QString(), QString()});
    return r;
}

}  // namespace FaturaRaporHesap
