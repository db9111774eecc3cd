/*
 * Turns stock records into what the report shows and exports: a row's section, the search text,
 * table rows with a total, summary cards, a warning note and spreadsheet rows. The functions keep
 * no state and work from the list they are handed. bolumu draws the line between positive, zero
 * and negative stock, and the filter, row colours, cards and note follow it. Cells are matched to
 * columns by position alone, so kolonlar, satir and toplam must change together, as must
 * excelSatirlari and excelGenislikleri.
 */
#include "pages/raporlar/stok.rapor.hesap.h"

#include "library/bicim/islemler.h"
#include "library/rapor/rapor.bicim.h"
#include "library/rapor/rapor.renk.h"

namespace StokRaporHesap {

namespace {

QString stokGun(const std::optional<Tarih>& t)
{
    return t && t->isValid() ? tarihKisa(std::optional<QDateTime>(t->zaman)) : QStringLiteral("-");
}
// Without a unit the joining space is left at the end, and trimmed removes it.
QString birimli(double miktar, const std::optional<QString>& birim)
{
    return (miktarFormat(miktar) + QLatin1Char(' ') + birim.value_or(QString())).trimmed();
}
// A missing price becomes an empty text, not 0, so the sheet can tell "no price" from a price of
// zero.
QVariant sayiYaDaBos(const std::optional<double>& d) { return d ? QVariant(*d) : QVariant(QString()); }

}  // namespace

// The band absorbs the residue of floating-point sums: 0.1 + 0.2 - 0.3 leaves about
// 0.00000000000000006 and counts as sifir, while 0.001 is arti. Both comparisons are strict, so a
// value on the limit is sifir as well.
StokBolum bolumu(double miktar)
{
    if (miktar > 0.0005) return StokBolum::arti;
    if (miktar < -0.0005) return StokBolum::eksi;
    return StokBolum::sifir;
}

// tumu has to be tested by itself, because bolumu does not return it and the comparison alone
// would match no record.
bool bolumde(const EntStokRapor& s, StokBolum b) { return b == StokBolum::tumu || bolumu(s.miktar) == b; }

// Repeats the arti limit of bolumu, so a change to one threshold has to be made in both places.
bool maliyetsiz(const EntStokRapor& s) { return s.miktar > 0.0005 && !s.birimMaliyet; }

QString aramaMetni(const EntStokRapor& s)
{
    return s.stokAdi + QLatin1Char(' ') + s.stokKodu.value_or(QString()) + QLatin1Char(' ') + s.kategori.value_or(QString()) +
           QLatin1Char(' ') + s.marka.value_or(QString());
}

QList<RaporKolon> kolonlar()
{
    return {{QStringLiteral("Ürün"), 5, false},        {QStringLiteral("Giriş"), 2, true},
            {QStringLiteral("Çıkış"), 2, true},        {QStringLiteral("Eldeki"), 2, true},
            {QStringLiteral("Ort. maliyet"), 2, true}, {QStringLiteral("Satış fiyatı"), 2, true},
            {QStringLiteral("Stok değeri"), 2, true}};
}

RaporSatir satir(const EntStokRapor& s)
{
    // Absent and empty parts are skipped before the join, so no separator is left hanging: code
    // "A1" without a category and with brand "X" gives "A1 · X".
    QStringList alt;
    for (const std::optional<QString>& p : {s.stokKodu, s.kategori, s.marka})
        if (p && !p->isEmpty()) alt.append(*p);
    const StokBolum b = bolumu(s.miktar);
    RaporHucre eldeki{.metin = birimli(s.miktar, s.birim), .siralama = s.miktar, .kalin = true};
    eldeki.renk = b == StokBolum::arti ? RaporRenk::olumlu : b == StokBolum::eksi ? RaporRenk::olumsuz : RaporRenk::gri;
    // The sort value -1 sets a missing cost apart from a real cost of 0. The sale price below does
    // the same.
    RaporHucre maliyet{.metin = s.birimMaliyet ? paraTL(*s.birimMaliyet) : QStringLiteral("—"), .siralama = s.birimMaliyet.value_or(-1)};
    if (maliyetsiz(s)) {
        maliyet.ikon = QStringLiteral("info");
        maliyet.ipucu = QStringLiteral("Alış kaydı yok");
    }
    RaporHucre fiyat{.metin = s.satisFiyati ? paraTL(*s.satisFiyati) : QStringLiteral("—"), .siralama = s.satisFiyati.value_or(-1)};
    if (s.satisDoviz == 2 && s.satisFiyatiDoviz) fiyat.alt = Islemler::fiyatFormat(*s.satisFiyatiDoviz) + QStringLiteral(" $");
    RaporSatir r;
    r.hucreler = {{.metin = s.stokAdi, .alt = alt.join(QStringLiteral(" · "))},
                  {.metin = birimli(s.giris, s.birim), .siralama = s.giris},
                  {.metin = birimli(s.cikis, s.birim), .siralama = s.cikis},
                  eldeki,
                  maliyet,
                  fiyat,
                  {.metin = paraTL(s.maliyetDegeri), .siralama = s.maliyetDegeri}};
    return r;
}

std::optional<RaporSatir> toplam(const QList<EntStokRapor>& satirlar)
{
    if (satirlar.isEmpty()) return std::nullopt;
    double d = 0;
    for (const EntStokRapor& s : satirlar) d += s.maliyetDegeri;
    RaporSatir t;
    // Five empty cells stand between the label and the sum, which puts the sum in the seventh
    // column, under the stock value.
    t.hucreler = {{.metin = QStringLiteral("Toplam (%1 ürün)").arg(satirlar.size())}, {}, {}, {}, {}, {}, {.metin = paraTL(d)}};
    return t;
}

QList<OzetKarti> kartlar(const QList<EntStokRapor>& aramali)
{
    double maliyet = 0, satis = 0;
    int eksi = 0;
    for (const EntStokRapor& s : aramali) {
        maliyet += s.maliyetDegeri;
        satis += s.satisDegeri;
        if (bolumu(s.miktar) == StokBolum::eksi) ++eksi;
    }
    return {{QStringLiteral("Stok değeri (maliyet)"), paraTL(maliyet), QStringLiteral("eldeki × ortalama alış"), QStringLiteral("inventory"),
             RaporRenk::teal},
            {QStringLiteral("Stok değeri (satış)"), paraTL(satis), QStringLiteral("eldeki × satış fiyatı"), QStringLiteral("sell"),
             RaporRenk::lacivert},
            {QStringLiteral("Eksi stoklu ürün"), QString::number(eksi), QStringLiteral("satılan > giren"), QStringLiteral("warning"),
             eksi == 0 ? RaporRenk::gri : RaporRenk::olumsuz}};
}

// The two counts never share a product: n needs a quantity below -0.0005 and m one above 0.0005.
QString notMetni(const QList<EntStokRapor>& aramali)
{
    int n = 0, m = 0;
    for (const EntStokRapor& s : aramali) {
        if (bolumu(s.miktar) == StokBolum::eksi) ++n;
        if (maliyetsiz(s)) ++m;
    }
    QStringList l;
    if (n > 0) l.append(QStringLiteral("%1 üründe stok eksiye düşmüş: alış faturası girilmemiş ya da sayım farkı olabilir.").arg(n));
    if (m > 0) l.append(QStringLiteral("%1 ürünün alış kaydı yok; maliyet değerine katılmadı.").arg(m));
    return l.join(QLatin1Char(' '));
}

QString dosyaAdi(const QDateTime& tarih) { return QStringLiteral("Stok_Rapor_") + dosyaTarihi(tarih) + QStringLiteral(".xlsx"); }

QList<QVariantList> excelSatirlari(const QList<EntStokRapor>& satirlar)
{
    QList<QVariantList> l;
    l.append({QStringLiteral("Stok Kodu"), QStringLiteral("Stok Adı"), QStringLiteral("Kategori"), QStringLiteral("Birim"),
              QStringLiteral("Giriş"), QStringLiteral("Çıkış"), QStringLiteral("Eldeki"), QStringLiteral("Ort. Maliyet (TL)"),
              QStringLiteral("Satış Fiyatı (TL)"), QStringLiteral("Maliyet Değeri (TL)"), QStringLiteral("Satış Değeri (TL)"),
              QStringLiteral("Son Hareket")});
    double maliyet = 0, satis = 0;
    for (const EntStokRapor& s : satirlar) {
        // Quantities and amounts go in as numbers, not formatted text, so the sheet can calculate
        // with them.
        l.append({s.stokKodu.value_or(QString()), s.stokAdi, s.kategori.value_or(QString()), s.birim.value_or(QString()), s.giris,
                  s.cikis, s.miktar, sayiYaDaBos(s.birimMaliyet), sayiYaDaBos(s.satisFiyati), s.maliyetDegeri, s.satisDegeri,
                  stokGun(s.sonHareket)});
        maliyet += s.maliyetDegeri;
        satis += s.satisDegeri;
    }
    // The closing row must be as wide as the heading: 2 cells, 7 blanks, 2 sums and 1 blank make
    // 12, with the sums in columns 10 and 11.
    QVariantList son{QString(), QStringLiteral("TOPLAM")};
    for (int i = 0; i < 7; ++i) son.append(QString());
    son.append(maliyet);
    son.append(satis);
    son.append(QString());
    l.append(son);
    return l;
}

// One width for each of the twelve columns of excelSatirlari, in the same order.
QList<double> excelGenislikleri() { return {12, 32, 14, 8, 10, 10, 10, 14, 14, 16, 16, 12}; }

}  // namespace StokRaporHesap
