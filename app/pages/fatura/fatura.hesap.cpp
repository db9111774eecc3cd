/*
 * Does the arithmetic and wording of an invoice on plain records and texts. Typed numbers come in
 * through sayiOku and the rate through kurOku, so a rate that is present can be multiplied and
 * divided by. A dollar line keeps its dollar price beside the lira price worked out from it, and
 * dolarKalem alone decides which lines count as such. KalemFormu carries one line through its
 * dialog: ac fills the texts, dovizDegistir converts the price, and uygula writes everything back.
 */
#include "pages/fatura/fatura.hesap.h"

#include "library/bicim/islemler.h"
#include "library/bicim/tutar.okuma.h"

#include <QSet>

#include <algorithm>

#include <charconv>
#include <cmath>

namespace FaturaHesap {

namespace {

QString para(double d) { return Islemler::fiyatFormat(d); }

// Absent and empty count the same; a text of blanks only counts as filled.
bool bosMu(const std::optional<QString>& s) { return !s || s->isEmpty(); }

}  // namespace

double sayiOku(const QString& metin) { return Tutar::okuSifir(metin); }

std::optional<double> kurOku(const QString& metin)
{
    // Unreadable text reads as 0 and so gives no rate, which keeps 0 out of the divisions by the
    // rate.
    const double k = sayiOku(metin);
    if (k > 0) return k;
    return std::nullopt;
}

double yuvarla(double d, int basamak)
{
    if (!std::isfinite(d)) return d;
    // Ties of the exact binary value sit at odd multiples of 1 / 2^(basamak+1); elsewhere the
    // correctly rounded fixed text already rounds the nearer way.
    const double adim = std::ldexp(1.0, basamak + 1);
    const double olcek = d * adim;
    const double on = std::pow(10.0, basamak);
    // From 2^53 on every double is an even whole number, so no tie is possible there.
    if (std::fabs(olcek) < 9007199254740992.0 && olcek == std::trunc(olcek) && std::fmod(olcek, 2) != 0) {
        // Only ties get here, so cutting off the half and adding 1 moves away from zero: 0.125
        // becomes 12.5, then 12, then 13, and returns as 0.13. The text path would settle on the
        // even digit, 0.12. The sign is put back afterwards.
        const double yukari = std::floor(std::fabs(d) * on) + 1;
        return std::copysign(yukari / on, d);
    }
    // Room for the largest double, which has 309 digits before the point, with its sign and a few
    // decimals.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, basamak);
    double sonuc = 0;
    std::from_chars(buf, r.ptr, sonuc);
    return sonuc;
}

QString sabitMetin(double d, int basamak)
{
    if (!std::isfinite(d)) return QStringLiteral("0");
    char buf[400];
    // Rounded first, so that ties follow yuvarla: 0.125 is written "0.13". Formatting the raw
    // value would write "0.12".
    const double y = yuvarla(d, basamak);
    const auto r = std::to_chars(buf, buf + sizeof buf, y, std::chars_format::fixed, basamak);
    return QString::fromLatin1(buf, int(r.ptr - buf));
}

QString alanMetni(double d)
{
    if (!std::isfinite(d)) return QStringLiteral("0.0");
    char buf[400];
    // Without a precision this writes the fewest digits that read back as the same double, and the
    // fixed format keeps exponents out of the field.
    const auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed);
    QString s = QString::fromLatin1(buf, int(r.ptr - buf));
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    if (!s.contains(QLatin1Char('.'))) s += QStringLiteral(".0");
    return s;
}

QString miktarMetni(double d)
{
    const QString s = alanMetni(d);
    return s.endsWith(QLatin1String(".0")) ? s.chopped(2) : s;
}

bool dolarStok(const EntStok& s) { return s.dovizId == 2 && s.tanimliFiyat.value_or(0) > 0; }

bool dolarKalem(const EntFisDetay& d) { return d.dovizId == 2 && d.dovizFiyat.value_or(0) > 0; }

bool dolarKalemVar(const QList<EntFisDetay>& detaylar)
{
    return std::any_of(detaylar.cbegin(), detaylar.cend(), dolarKalem);
}

EntFisDetay stokKalemi(const EntStok& stok, qint64 fisId, std::optional<double> kur)
{
    EntFisDetay d;
    d.id = 0;
    d.fisId = fisId;
    d.stokId = stok.id;
    d.stokKodu = stok.stokKodu;
    d.stokAdi = stok.stokAdi;
    d.birimAdi = stok.birimAdi;
    d.miktar = 1.0;
    d.kdvOrani = stok.kdvOrani.value_or(20);
    d.iskontoTutari = 0.0;
    // The dollar price stays on the line so that kurlaFiyatla can reprice it later. A price of
    // 12.5 at 41.3751 gives 517.18875, stored as 517.19.
    if (dolarStok(stok) && kur) {
        d.dovizId = 2;
        d.dovizFiyat = stok.tanimliFiyat;
        d.birimFiyat = round2(*stok.tanimliFiyat * *kur);
    } else {
        d.birimFiyat = stok.tanimliFiyat.value_or(0);
    }
    return d;
}

void kurlaFiyatla(QList<EntFisDetay>& detaylar, double kur)
{
    // Starts from the dollar price each time and not from the last lira price, so repeated rate
    // changes do not pile up rounding. 3.33 at 41.3751 is 137.779083, stored as 137.7791. Lira
    // lines are passed over.
    for (EntFisDetay& d : detaylar)
        if (dolarKalem(d)) d.birimFiyat = round4(*d.dovizFiyat * kur);
}

void listeFiyati(EntFisDetay& d, double fiyat, bool dolarListe, double kur)
{
    if (dolarListe) {
        d.dovizId = 2;
        d.dovizFiyat = fiyat;
        d.birimFiyat = round2(fiyat * kur);
    } else {
        // Both are cleared together with the new price: left in place, they would still make this
        // a dollar line, and the next kurlaFiyatla would overwrite the list price.
        d.dovizId.reset();
        d.dovizFiyat.reset();
        d.birimFiyat = fiyat;
    }
}

QList<qint64> stokIdleri(const QList<EntFisDetay>& detaylar)
{
    QList<qint64> idler;
    QSet<qint64> gorulen;
    for (const EntFisDetay& d : detaylar) {
        // A line without a stock id reads as 0 and is dropped. The ids 5, none, 3, 5 give 5, 3.
        const qint64 id = d.stokId.value_or(0);
        if (id <= 0 || gorulen.contains(id)) continue;
        gorulen.insert(id);
        idler.append(id);
    }
    return idler;
}

Toplamlar toplamlar(const QList<EntFisDetay>& detaylar)
{
    Toplamlar t;
    for (const EntFisDetay& d : detaylar) {
        t.matrah += d.matrah();
        t.kdv += d.kdv();
    }
    t.genel = t.matrah + t.kdv;
    return t;
}

std::optional<double> dolarKarsiligi(const EntCari& cari, const QList<EntFisDetay>& detaylar, std::optional<double> kur)
{
    // A rate that is present must be above 0, as kurOku gives it. A total of 4137.51 at 41.3751 is
    // 100 dollars.
    if (!kur || !(cari.dolarMi() || dolarKalemVar(detaylar))) return std::nullopt;
    return toplamlar(detaylar).genel / *kur;
}

QString kurAciklama(const EntCari& cari, const QList<EntFisDetay>& detaylar, std::optional<double> kur)
{
    // The account's currency comes before the lines': a dollar account with dollar lines gets only
    // this note.
    if (cari.dolarMi()) {
        if (!kur) return QStringLiteral("Dolar carisi: cariye işlemek için kur gerekli.");
        return QStringLiteral("Dolar carisi: fatura cariye bu kurla işlenir → ") + para(toplamlar(detaylar).genel / *kur) +
               QStringLiteral(" $.");
    }
    if (dolarKalemVar(detaylar))
        return QStringLiteral("Dolar kalemler bu kurla TL'ye çevrilir; kur değişirse fiyatlar güncellenir.");
    return QString();
}

QString dogrulamaMesaji(const EntCari& cari, const QList<EntFisDetay>& detaylar)
{
    QString mesaj;
    if (bosMu(cari.unvan)) mesaj += QStringLiteral("- Cari seçiniz\n");
    if (detaylar.isEmpty()) mesaj += QStringLiteral("- Kalem ekleyiniz");
    return mesaj;
}

QString satirAdi(const EntFisDetay& d)
{
    // The stock name comes first here, whereas KalemFormu::ac puts the line's own description
    // first.
    if (!bosMu(d.stokAdi)) return *d.stokAdi;
    if (!bosMu(d.satirAciklamasi)) return *d.satirAciklamasi;
    return QStringLiteral("Stok #") + QString::number(d.stokId.value_or(0));
}

QString satirDetayi(const EntFisDetay& d)
{
    const QString miktar = miktarMetni(d.miktar.value_or(0));
    // A dollar line shows its stored lira price, so no rate is needed here; it leaves out the
    // discount and VAT.
    if (dolarKalem(d))
        return miktar + QStringLiteral(" × ") + para(*d.dovizFiyat) + QStringLiteral(" $ = ") + para(d.birimFiyat.value_or(0)) +
               QStringLiteral(" ₺");
    QString s = miktar + QStringLiteral(" × ") + para(d.birimFiyat.value_or(0));
    if (d.iskontoTutari.value_or(0) > 0) s += QStringLiteral(" − ") + para(*d.iskontoTutari) + QStringLiteral(" isk.");
    return s + QStringLiteral("  •  KDV %") + QString::number(d.kdvOrani.value_or(0));
}

QString vergiSatiri(const EntCari& cari)
{
    // An empty tax number (not an absent one) hides the line even when there is an identity number.
    const QString no = cari.vergiNo ? *cari.vergiNo : cari.tckn.value_or(QString());
    if (no.isEmpty()) return QString();
    QString s = QStringLiteral("VKN/TCKN: ") + no;
    if (cari.eFaturaMukellef == true) s += QStringLiteral("  •  e-Fatura mükellefi");
    return s;
}

KalemFormu KalemFormu::ac(const EntFisDetay& d)
{
    KalemFormu f;
    // Settled first, because it picks which of the two prices goes into the field.
    f.dolar = dolarKalem(d);
    if (!bosMu(d.satirAciklamasi)) f.aciklama = *d.satirAciklamasi;
    else if (!bosMu(d.stokAdi)) f.aciklama = *d.stokAdi;
    f.miktar = Tutar::yaz(d.miktar.value_or(0), 0);
    f.fiyat = Tutar::yaz(f.dolar ? *d.dovizFiyat : d.birimFiyat.value_or(0));
    f.iskonto = Tutar::yaz(d.iskontoTutari.value_or(0));
    f.kdv = QString::number(d.kdvOrani.value_or(0));
    return f;
}

void KalemFormu::dovizDegistir(bool dolaraGec, std::optional<double> kur)
{
    const double p = sayiOku(fiyat);
    // Without a usable rate or price the figure stays and only its currency changes. Switching
    // there and back need not restore it: 100 lira at 41.3751 becomes 2.42 dollars, and that
    // becomes 100.1277 lira.
    if (kur && p > 0) fiyat = dolaraGec ? Tutar::yazSabit(p / *kur, 2) : Tutar::yazSabit(p * *kur, 4);
    dolar = dolaraGec;
}

QString KalemFormu::altYazi(std::optional<double> kur) const
{
    if (!dolar) return QStringLiteral("Fiyat TL girilir");
    if (!kur) return QStringLiteral("Önce faturadaki Dolar kurunu girin");
    const double p = sayiOku(fiyat);
    return para(p) + QStringLiteral(" $ × ") + para(*kur) + QStringLiteral(" = ") + para(p * *kur) + QStringLiteral(" ₺");
}

QString KalemFormu::fiyatEtiketi() const
{
    return dolar ? QStringLiteral("Birim Fiyat ($)") : QStringLiteral("Birim Fiyat (₺)");
}

std::optional<QString> KalemFormu::uygula(EntFisDetay& d, std::optional<double> kur) const
{
    // Checked before the first write, which is what leaves the line untouched on an error.
    if (dolar && !kur) return QStringLiteral("Dolar fiyat için önce kuru girin.");
    const QString metin = aciklama.trimmed();
    d.satirAciklamasi = metin;
    // The description becomes the stock name only on a line that has none; a card's name is kept.
    if (bosMu(d.stokAdi)) d.stokAdi = metin;
    const double m = sayiOku(miktar);
    // A quantity that is 0, negative or unreadable becomes 1.
    d.miktar = m > 0 ? m : 1.0;
    const double p = sayiOku(fiyat);
    if (dolar) {
        d.dovizId = 2;
        d.dovizFiyat = p;
        // The same rounding as kurlaFiyatla, so repricing at an unchanged rate leaves the price as
        // it is.
        d.birimFiyat = round4(p * *kur);
    } else {
        d.dovizId.reset();
        d.dovizFiyat.reset();
        d.birimFiyat = p;
    }
    d.iskontoTutari = sayiOku(iskonto);
    // Halves away from zero; a rate too large for a whole number is kept at the largest one.
    const double k = std::round(sayiOku(kdv));
    // The range is checked before the cast, since casting a double that does not fit a qint64 is
    // undefined.
    d.kdvOrani = std::fabs(k) < 1e15 ? static_cast<qint64>(k) : (k < 0 ? qint64(-1e15) : qint64(1e15));
    return std::nullopt;
}

const QList<OdemeTuru>& odemeTurleri()
{
    static const QList<OdemeTuru> turler{{0, QStringLiteral("Açık Hesap (Veresiye)")},
                                         {1, QStringLiteral("Nakit")},
                                         {2, QStringLiteral("Banka")},
                                         {3, QStringLiteral("Kredi Kartı")}};
    return turler;
}

QString pesinNotu(qint64 odemeTuru, bool alis)
{
    // Any code other than 0 counts as paid, even one that odemeTurleri does not list.
    if (odemeTuru == 0) return QString();
    return alis ? QStringLiteral("Peşin: tutar otomatik kasadan ödeme olarak işlenir.")
                : QStringLiteral("Peşin: tutar otomatik kasaya tahsilat olarak işlenir.");
}

}  // namespace FaturaHesap
