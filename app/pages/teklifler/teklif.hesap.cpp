/*
 * Calculates a quote's amounts and builds the texts that go with them, working only on the values
 * passed in, with no server call and no state of its own. Currency code 2 is the dollar and the
 * rest are treated as lira. A price list is applied in two steps: listeDegerlendir() decides and
 * words the question without changing a line, then listeUygula() writes the prices. Functions that
 * change prices or order leave the quote's sums alone, so hesapla() has to run after them.
 */
#include "pages/teklifler/teklif.hesap.h"

#include "library/bicim/islemler.h"
#include "library/json/json.h"
#include "library/bicim/tutar.okuma.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace TeklifHesap {

// An unset or unknown currency counts as lira, so callers only ever compare 1 with 2.
int paraBirimi(const EntTeklif& t)
{
    return t.dovizTuru == 2 ? 2 : 1;
}

QString paraAdi(int doviz)
{
    return doviz == 2 ? QStringLiteral("Dolar") : QStringLiteral("TL");
}

QString paraSembolu(int doviz)
{
    return doviz == 2 ? QStringLiteral("$") : QStringLiteral("₺");
}

// Rounds by printing two decimals and reading them back: 12.346 becomes 12.35.
double ikiHane(double d)
{
    return QString::number(d, 'f', 2).toDouble();
}

// Two pieces at 150 and one at 100 give toplam 400; with VAT genelToplam is 480 and kdvToplam 80,
// and at a rate of 40 tlToplam is 19200. Nothing is rounded here, and an empty list gives zeros.
void hesapla(EntTeklif& teklif, QList<EntTeklifDetay>& detaylar)
{
    double toplam = 0;
    qint64 sira = 0;
    for (EntTeklifDetay& d : detaylar) {
        // Only a missing quantity becomes 1; a stored 0 stays and makes the line total 0.
        if (!d.stokMiktar) d.stokMiktar = 1.0;
        if (!d.stokBirimFiyat) d.stokBirimFiyat = 0.0;
        d.stokSatirToplam = *d.stokMiktar * *d.stokBirimFiyat;
        toplam += *d.stokSatirToplam;
        d.siraNo = ++sira;
    }
    // An unset flag counts as VAT shown. With the flag off the factor is 1, so kdvToplam comes out
    // as 0.
    const double carpan = teklif.kdvAlanlariGozuksun.value_or(true) ? 1.2 : 1.0;
    teklif.toplam = toplam;
    teklif.genelToplam = toplam * carpan;
    teklif.tlToplam = *teklif.genelToplam * teklif.dovizKuru.value_or(1.0);
    teklif.kdvToplam = *teklif.genelToplam - toplam;
}

// Unreadable text gives 1.0, the rate at which the lira total equals the quote's own total.
double kurOku(const QString& metin)
{
    return Tutar::oku(metin).value_or(1.0);
}

QString miktarMetni(double miktar)
{
    // Whole quantities lose their decimals, so 3.0 reads "3" while 2.5 goes on to sayiMetni(). The
    // finite and size tests must come before the cast, which is undefined for a double that does
    // not fit a qint64.
    if (std::isfinite(miktar) && miktar == std::trunc(miktar) && std::abs(miktar) < 1e15)
        return QString::number(static_cast<qint64>(miktar));
    return sayiMetni(miktar);
}

namespace {

// A price in currency `kaynak` brought to `hedef` at the rate: a lira price is divided, a dollar
// price multiplied.
double cevir(double fiyat, int kaynak, double kur)
{
    // With two currencies the source alone fixes the direction: at 40, 4000 lira become 100
    // dollars and 100 dollars become 4000 lira. Callers call this only when the currencies differ
    // and after testing the rate against kurEsigi, as it may divide by it.
    return ikiHane(kaynak == 1 ? fiyat / kur : fiyat * kur);
}

}  // namespace

StokEkleme stokSatirlari(const QList<EntStok>& stoklar, const EntTeklif& teklif)
{
    StokEkleme e;
    const int hedef = paraBirimi(teklif);
    const double kur = teklif.dovizKuru.value_or(0);
    for (const EntStok& s : stoklar) {
        double fiyat = s.tanimliFiyat.value_or(0);
        // A card without a currency is taken to be in the quote's own. A price of 0 needs no
        // conversion and is not counted in either note.
        if (s.dovizId && *s.dovizId != hedef && fiyat > 0) {
            if (kur > kurEsigi) {
                fiyat = cevir(fiyat, int(*s.dovizId), kur);
                ++e.cevrilen;
            } else {
                // The price goes into the line as the same number, still in the card's currency;
                // this count is what brings up the warning.
                ++e.cevrilmeyen;
            }
        }
        EntTeklifDetay d;
        d.id = 0;
        d.stokId = s.id;
        d.stokAdi = s.stokAdi.value_or(QString());
        d.stokBirimAdi = s.birimAdi.value_or(QString());
        d.stokMarka = s.stokMarka.value_or(QString());
        d.stokMiktar = 1.0;
        d.stokBirimFiyat = fiyat;
        d.stokSatirToplam = fiyat;
        d.teklifId = teklif.id.value_or(0);
        e.satirlar.append(d);
    }
    return e;
}

// One rate serves the whole batch, so the two counts are never both above zero and the order of
// the tests hides nothing.
std::optional<Bildirim> stokEklemeNotu(const StokEkleme& e, const EntTeklif& teklif)
{
    if (e.cevrilen > 0) {
        const QString hedef = teklif.dovizTuru == 2 ? QStringLiteral("Dolara") : QStringLiteral("TL'ye");
        return Bildirim{false, QStringLiteral("%1 kalemin fiyatı teklif kuruyla (%2) %3 çevrildi.")
                                   .arg(e.cevrilen)
                                   .arg(Islemler::fiyatFormat(teklif.dovizKuru.value_or(0)), hedef)};
    }
    if (e.cevrilmeyen > 0)
        return Bildirim{true, QStringLiteral("%1 kalemin fiyatı farklı para biriminde ama kur girilmemiş; fiyatlar çevrilmedi.")
                                  .arg(e.cevrilmeyen)};
    return std::nullopt;
}

// Each stock id once, in order of first appearance, leaving out lines without a card: 5, none, 5,
// 7 gives 5, 7.
QList<qint64> stokIdleri(const QList<EntTeklifDetay>& detaylar)
{
    QList<qint64> ids;
    QSet<qint64> gorulen;
    for (const EntTeklifDetay& d : detaylar) {
        const qint64 id = d.stokId.value_or(0);
        if (id > 0 && !gorulen.contains(id)) {
            gorulen.insert(id);
            ids.append(id);
        }
    }
    return ids;
}

ListeUygulama listeDegerlendir(const QList<EntTeklifDetay>& detaylar, const QList<int>& indeksler,
                               const FiyatBulSonuc& bulunan, const EntTeklif& teklif)
{
    ListeUygulama u;
    for (int i : indeksler)
        if (i >= 0 && i < detaylar.size() && bulunan.fiyatlar.contains(detaylar.at(i).stokId.value_or(0)))
            u.eslesenler.append(i);
    if (u.eslesenler.isEmpty()) {
        u.uyari = {true, QStringLiteral("'%1' listesinde bu kalemlerin fiyatı tanımlı değil.").arg(bulunan.listeAdi)};
        // `durum` is not set on this path, so the caller's test for Eslesmedi rests on the value a
        // new ListeUygulama starts with.
        return u;
    }
    const int hedef = paraBirimi(teklif);
    const int listeDoviz = bulunan.dovizTuru == 2 ? 2 : 1;
    u.cevir = listeDoviz != hedef;
    u.kur = teklif.dovizKuru.value_or(0);
    // Written as a negated "greater than" so that a rate that is not a number is refused too; a
    // "less than or equal" test would let it through.
    if (u.cevir && !(u.kur > kurEsigi)) {
        u.durum = ListeUygulama::Durum::KurYok;
        u.uyari = {true, QStringLiteral("Liste %1, teklif %2: çevirmek için önce döviz kurunu girin.")
                             .arg(paraAdi(listeDoviz), paraAdi(hedef))};
        return u;
    }
    u.durum = ListeUygulama::Durum::Uygulanir;
    // Worded even when the caller will not ask; listeFiyatUygula() shows it only with `sor`.
    u.soru = QStringLiteral("%1 kalemin fiyatı '%2' listesinden güncellensin mi?").arg(u.eslesenler.size()).arg(bulunan.listeAdi);
    if (u.cevir)
        u.soru += QStringLiteral("\n\nListe %1; teklif kuruyla (%2) çevrilecek.").arg(paraAdi(listeDoviz), Islemler::fiyatFormat(u.kur));
    return u;
}

// `u` must come from listeDegerlendir() for the same lines and the same price answer, because its
// indexes are used here without another range check.
Bildirim listeUygula(QList<EntTeklifDetay>& detaylar, const ListeUygulama& u, const FiyatBulSonuc& bulunan)
{
    const int listeDoviz = bulunan.dovizTuru == 2 ? 2 : 1;
    for (int i : u.eslesenler) {
        EntTeklifDetay& d = detaylar[i];
        double fiyat = bulunan.fiyatlar.value(d.stokId.value_or(0));
        // Only converted prices are rounded to two decimals; a price in the quote's own currency
        // is taken as the list gives it.
        if (u.cevir) fiyat = cevir(fiyat, listeDoviz, u.kur);
        d.stokBirimFiyat = fiyat;
    }
    QString metin = QStringLiteral("%1 kalemin fiyatı '%2' listesinden alındı").arg(u.eslesenler.size()).arg(bulunan.listeAdi);
    if (u.cevir) metin += QStringLiteral(" (kur %1 ile çevrildi)").arg(Islemler::fiyatFormat(u.kur));
    return {false, metin + QLatin1Char('.')};
}

// `yeni` is a gap between lines, counted before the move. With A B C D, moving 0 to gap 3 takes A
// out, shifts the gap to 2 and gives B C A D. The gap just after a line is its present place, so
// nothing moves.
void tasi(QList<EntTeklifDetay>& detaylar, int eski, int yeni)
{
    if (eski < 0 || eski >= detaylar.size()) return;
    if (eski < yeni) --yeni;
    // Gap n, below the last line, ends up as the last index. The check on `eski` has already ruled
    // out an empty list, for which the clamp's bounds would be reversed.
    yeni = std::clamp(yeni, 0, int(detaylar.size()) - 1);
    if (yeni == eski) return;
    EntTeklifDetay d = detaylar.takeAt(eski);
    detaylar.insert(yeni, std::move(d));
}

// Collects both complaints in one text. Only the name and the presence of lines are checked, not
// quantities or prices.
QString eksikler(const EntCari& cari, const QList<EntTeklifDetay>& detaylar)
{
    QString m;
    if (!cari.unvan || cari.unvan->isEmpty()) m += QStringLiteral("-Müşteri adını doldurunuz!\n");
    if (detaylar.isEmpty()) m += QStringLiteral("-Listeye stok ekleyiniz!");
    return m;
}

namespace Kalem {

QString miktarBaslangic(const std::optional<double>& m)
{
    return Tutar::yaz(m.value_or(0), 0);
}

QString sayiBaslangic(const std::optional<double>& d)
{
    return Tutar::yaz(d.value_or(0));
}

QString toplamMetni(const QString& miktar, const QString& fiyat)
{
    return Tutar::yaz(Tutar::okuSifir(miktar) * Tutar::okuSifir(fiyat));
}

// The reverse of toplamMetni(): a total of 100 for 4 pieces gives 25. A quantity of 0 gives 0
// instead of a division by zero.
QString fiyatMetni(const QString& miktar, const QString& toplam)
{
    const double m = Tutar::okuSifir(miktar);
    if (m == 0) return Tutar::yaz(0);
    return Tutar::yaz(Tutar::okuSifir(toplam) / m);
}

void uygula(EntTeklifDetay& d, const QString& ad, const QString& marka, const QString& birim, const QString& miktar,
            const QString& fiyat)
{
    d.stokAdi = ad;
    d.stokMarka = marka;
    d.stokBirimAdi = birim;
    const double m = Tutar::okuSifir(miktar);
    // A quantity of 0 or less is stored as 1, and the line total below uses the stored quantity,
    // not the typed one. stokId is not touched, so a price list still finds the line.
    d.stokMiktar = m > 0 ? m : 1.0;
    d.stokBirimFiyat = Tutar::okuSifir(fiyat);
    d.stokSatirToplam = *d.stokMiktar * *d.stokBirimFiyat;
}

}  // namespace Kalem

// Lines without a number rank as 99, and the stable sort keeps lines of equal rank in the order
// they came: 2, none, 1 becomes 1, 2, none.
void siraya(QList<EntTeklifDetay>& detaylar)
{
    std::stable_sort(detaylar.begin(), detaylar.end(), [](const EntTeklifDetay& a, const EntTeklifDetay& b) {
        return a.siraNo.value_or(99) < b.siraNo.value_or(99);
    });
}

// The lines lose their ids along with the quote; left as they were, they would still point to the
// source quote. Rate, terms and line numbers are carried over.
void kopyala(EntTeklif& teklif, QList<EntTeklifDetay>& detaylar, const QDateTime& simdi)
{
    teklif.id = 0;
    teklif.musteriId = 0;
    teklif.eklemeTarihi = Tarih(simdi);
    teklif.teklifOlusturan.reset();
    teklif.ekleyenKullaniciId.reset();
    for (EntTeklifDetay& d : detaylar) {
        d.id = 0;
        d.teklifId = 0;
    }
}

QDateTime tarihSec(const QDate& gun, const std::optional<Tarih>& onceki, const QDateTime& simdi)
{
    // Converted to local time because the kept hour is joined with a local day below; a missing or
    // invalid earlier date lends the current time instead.
    const QDateTime eski = onceki && onceki->isValid() ? onceki->zaman.toLocalTime() : simdi;
    // Only the day changes and the seconds are dropped: 14:35:20 becomes 14:35:00 on the chosen
    // day.
    return QDateTime(gun, QTime(eski.time().hour(), eski.time().minute(), 0));
}

QList<OzetOgesi> musteriOzeti(const EntCari& c)
{
    QList<OzetOgesi> l;
    const auto ekle = [&l](const QString& ikon, const QString& metin) {
        if (!metin.isEmpty()) l.append({ikon, metin});
    };
    ekle(QStringLiteral("sell"), c.cariKodu.value_or(QString()));
    ekle(QStringLiteral("phone"), c.telefon.value_or(QString()));
    const QString vergiNo = c.vergiNo.value_or(QString());
    // The tax office is shown only together with a tax number, never alone.
    if (!vergiNo.isEmpty()) {
        const QString daire = c.vergiDairesi.value_or(QString());
        ekle(QStringLiteral("numbers"), (daire.isEmpty() ? QString() : daire + QStringLiteral(" / ")) + vergiNo);
    }
    ekle(QStringLiteral("location_on"), c.adres.value_or(QString()));
    if (c.id.value_or(0) < 1) ekle(QStringLiteral("info"), QStringLiteral("Cari kaydı yok — kaydedince otomatik cari açılır"));
    return l;
}

QString fiyatListesiEtiketi(const EntFiyatListesi& l)
{
    // A lira list named "Bayi" with tur 1 reads "Bayi  (TL, alış)".
    return l.adi + QStringLiteral("  (") + paraAdi(l.dovizTuru == 2 ? 2 : 1) +
           (l.tur == 1 ? QStringLiteral(", alış") : QString()) + QLatin1Char(')');
}

// The rate multiplies the prices whatever the quote's currency, so a lira quote keeps its prices
// only with a `kur` of 1.
QList<EntFisDetay> faturaSatirlari(const EntTeklif& teklif, const QList<EntTeklifDetay>& detaylar, double kur)
{
    QList<EntFisDetay> out;
    const bool dolar = teklif.dovizTuru == 2;
    for (const EntTeklifDetay& d : detaylar) {
        EntFisDetay f;
        f.id = 0;
        f.stokId = d.stokId;
        f.stokAdi = d.stokAdi;
        f.satirAciklamasi = d.stokAdi;
        f.birimAdi = d.stokBirimAdi;
        f.miktar = d.stokMiktar.value_or(1.0);
        const double fiyat = d.stokBirimFiyat.value_or(0);
        // Rounded to four decimals, finer than the two of ikiHane(): 1.23456 at 40.5 gives
        // 49.9997.
        f.birimFiyat = QString::number(fiyat * kur, 'f', 4).toDouble();
        // The dollar price is kept beside the converted one; lira lines leave both currency fields
        // untouched.
        if (dolar) {
            f.dovizId = 2;
            f.dovizFiyat = fiyat;
        }
        // The same 20 percent as the 1.2 factor in hesapla(), set here even when the quote hides
        // its VAT.
        f.kdvOrani = 20;
        f.iskontoTutari = 0.0;
        out.append(f);
    }
    return out;
}

// The quote's own rate comes first, then today's, marked by the last field. Either can be absent,
// so callers must expect an empty list.
QList<KurSecenegi> kurSecenekleri(std::optional<double> teklifKuru, std::optional<double> bugunKuru)
{
    QList<KurSecenegi> l;
    const double tk = teklifKuru.value_or(0);
    if (tk > kurEsigi) l.append({QStringLiteral("Teklif kuru (%1)").arg(Islemler::fiyatFormat(tk)), tk, false});
    if (bugunKuru && *bugunKuru > 0)
        l.append({QStringLiteral("Bugünkü kur (%1)").arg(Islemler::fiyatFormat(*bugunKuru)), *bugunKuru, true});
    return l;
}

}  // namespace TeklifHesap
