/*
 * Turns the bytes of an Excel file into import rows for stock items or accounts. excelAktarimOku
 * picks a sheet, finds the heading row by comparing normalised cell texts with the synonyms in the
 * column table, converts the rows below it and finally marks repeated codes. The result carries a
 * reading error, an import error or the rows. A fault in a single row does not stop the import: it
 * is stored in that row's hata and the row stays in the list.
 */
#include "library/belgeler/excel.aktarim.h"

#include "library/belgeler/excel.okuyucu.h"

#include <QHash>
#include <QRegularExpression>

#include <cmath>
#include <utility>

namespace {

// The message shown when the limit is passed spells out 5000 itself, so both must change together.
constexpr int enFazlaSatir = 5000;
constexpr int baslikAramaSatiri = 10;

AktarimSutunu metinSutunu(const char* alan, const char* baslik, QStringList esAdlari, double genislik)
{
    return {QString::fromUtf8(alan), QString::fromUtf8(baslik), std::move(esAdlari), false, false, genislik};
}

AktarimSutunu sayiSutunu(const char* alan, const char* baslik, QStringList esAdlari, bool tamSayi, double genislik)
{
    return {QString::fromUtf8(alan), QString::fromUtf8(baslik), std::move(esAdlari), true, tamSayi, genislik};
}

// The names must be written the way aktarimNormal leaves a heading, in small a-z and digits only.
// "Stok Kodu" in a list would never match, "stokkodu" does.
QStringList l(std::initializer_list<const char*> adlar)
{
    QStringList s;
    for (const char* a : adlar) s.append(QString::fromLatin1(a));
    return s;
}

// Whole numbers in a number column: below this, a double holds every integer exactly.
constexpr double tamSayiSiniri = 9007199254740992.0;

}  // namespace

// Each table is built on first use and then shared by reference. Its order matters: heading
// matches refer to columns by their index, and index 1 must be the name column in both tables.
const QList<AktarimSutunu>& aktarimSutunlari(bool stokMu)
{
    static const QList<AktarimSutunu> stok{
        metinSutunu("kod", "Stok Kodu", l({"stokkodu", "kod", "urunkodu", "stokkod"}), 14),
        metinSutunu("ad", "Stok Adı", l({"stokadi", "urunadi", "urun", "ad", "adi", "stokismi", "malzeme"}), 34),
        metinSutunu("birim", "Birim", l({"birim", "birimadi", "olcubirimi"}), 10),
        metinSutunu("kategori", "Kategori", l({"kategori", "grup", "kategoriadi", "stokgrubu"}), 16),
        metinSutunu("marka", "Marka", l({"marka"}), 16),
        sayiSutunu("kdv", "KDV %", l({"kdv", "kdvorani", "kdvyuzde"}), true, 8),
        sayiSutunu("fiyat", "Satış Fiyatı", l({"satisfiyati", "fiyat", "satisfiyat", "birimfiyat", "listefiyati"}), false, 14),
        metinSutunu("doviz", "Döviz", l({"doviz", "parabirimi", "dovizturu"}), 8),
        sayiSutunu("miktar", "Açılış Miktarı", l({"acilismiktari", "miktar", "stokmiktari", "adet", "mevcut"}), false, 14),
        sayiSutunu("maliyet", "Birim Maliyet", l({"birimmaliyet", "maliyet", "alisfiyati", "alisfiyat"}), false, 14),
    };
    static const QList<AktarimSutunu> cari{
        metinSutunu("kod", "Cari Kodu", l({"carikodu", "kod", "carikod", "musterikodu"}), 14),
        metinSutunu("unvan", "Ünvan",
                    l({"unvan", "cariunvani", "cariunvan", "firmaadi", "firma", "adisoyadi", "adsoyad", "musteri",
                       "cariadi", "ad"}),
                    34),
        metinSutunu("tip", "Tip", l({"tip", "caritipi", "tur", "turu"}), 12),
        metinSutunu("vergiDairesi", "Vergi Dairesi", l({"vergidairesi", "vd"}), 16),
        metinSutunu("vergiNo", "Vergi No", l({"vergino", "verginumarasi", "vkn"}), 14),
        metinSutunu("tckn", "TC Kimlik No", l({"tckimlikno", "tckn", "tc", "tckimlik"}), 14),
        metinSutunu("telefon", "Telefon", l({"telefon", "tel", "gsm", "cep", "telefonno"}), 16),
        metinSutunu("email", "E-posta", l({"eposta", "email", "mail", "epostaadresi"}), 24),
        metinSutunu("adres", "Adres", l({"adres", "acikadres"}), 34),
        metinSutunu("il", "İl", l({"il", "sehir"}), 12),
        metinSutunu("ilce", "İlçe", l({"ilce"}), 12),
        metinSutunu("doviz", "Döviz", l({"doviz", "parabirimi", "dovizturu", "dovizcinsi"}), 8),
        sayiSutunu("bakiye", "Açılış Bakiyesi", l({"acilisbakiyesi", "bakiye", "devir", "devirbakiye", "acilis"}), false, 16),
    };
    return stokMu ? stok : cari;
}

// Must name the same field as the entry at index 1 of the table.
QString aktarimAdAlani(bool stokMu)
{
    return stokMu ? QStringLiteral("ad") : QStringLiteral("unvan");
}

const AktarimSutunu& aktarimAdSutunu(bool stokMu)
{
    return aktarimSutunlari(stokMu)[1];
}

// Reduces a heading to a form that can be compared: Turkish letters become their plain
// counterparts, the rest is lowercased, and whatever is not a-z or 0-9 is dropped. "Açılış
// Miktarı" gives "acilismiktari" and "KDV %" gives "kdv"; a text of signs alone gives an empty
// string.
QString aktarimNormal(const QString& metin)
{
    QString s;
    s.reserve(metin.size());
    for (const QChar c : metin) {
        QChar d = c;
        switch (c.unicode()) {
        case u'ç': case u'Ç': d = u'c'; break;
        case u'ğ': case u'Ğ': d = u'g'; break;
        case u'ı': case u'İ': d = u'i'; break;
        case u'ö': case u'Ö': d = u'o'; break;
        case u'ş': case u'Ş': d = u's'; break;
        case u'ü': case u'Ü': d = u'u'; break;
        default: d = c.toLower();
        }
        if ((d >= u'a' && d <= u'z') || (d >= u'0' && d <= u'9')) s += d;
    }
    return s;
}

// Reads a number written the Turkish way or with a decimal point. Currency signs, blanks and
// letters are dropped first, so "1.250,50 TL" becomes "1.250,50" and then 1250.5. Text without a
// usable number gives nothing rather than 0.
std::optional<double> aktarimSayi(const QString& metin)
{
    QString s;
    for (const QChar c : metin) {
        if ((c >= u'0' && c <= u'9') || c == u',' || c == u'.' || c == u'-') s += c;
    }
    if (s.isEmpty()) return std::nullopt;
    // Dots count as thousands separators only when exactly three digits follow each of them:
    // "1.234.567" is 1234567, while "12.5" keeps its decimal point.
    static const QRegularExpression grupluTamSayi(QStringLiteral(R"(^-?[0-9]{1,3}(\.[0-9]{3})+$)"));
    static const QRegularExpression sayi(QStringLiteral(R"(^-?([0-9]+\.?[0-9]*|\.[0-9]+)$)"));
    // With a comma present, the comma is the decimal sign and the dots are grouping: "1.234,56"
    // becomes "1234.56".
    if (s.contains(u',')) {
        s.remove(u'.');
        s.replace(u',', u'.');
    } else if (grupluTamSayi.match(s).hasMatch()) {
        s.remove(u'.');
    }
    // Refuses what the filter let through but is no single number, such as "5-3", "12.05.2024" or
    // "1,2,3", which has become "1.2.3" by now.
    if (!sayi.match(s).hasMatch()) return std::nullopt;
    bool ok = false;
    const double d = s.toDouble(&ok);
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d;
}

// Gives the text of a cell of any kind, trimmed; a blank cell gives an empty string, which the
// reader takes as no value. Headings, text columns and error messages all use this form.
QString aktarimHucreMetni(const ExcelHucre& h)
{
    QString s;
    switch (h.tur) {
    case HucreTuru::Bos: break;
    case HucreTuru::Mantiksal: s = h.tamSayi ? QStringLiteral("1") : QStringLiteral("0"); break;
    case HucreTuru::Metin: s = h.metin; break;
    case HucreTuru::Tarih:
        // Month and day are not padded here: 5 March 2024 gives "2024-3-5". A cell with a time as
        // well gives "2024-03-05 14:30:00".
        s = QStringLiteral("%1-%2-%3").arg(h.tarih.year()).arg(h.tarih.month()).arg(h.tarih.day());
        break;
    case HucreTuru::TamSayi: s = QString::number(h.tamSayi); break;
    case HucreTuru::Reel:
        // A whole value is written without a fraction, so a code stored as 120.0 reads "120". The
        // bound also keeps the cast within qint64.
        if (h.reel == std::floor(h.reel) && std::fabs(h.reel) < 1e15) s = QString::number(qint64(h.reel));
        else s = QString::number(h.reel, 'g', QLocale::FloatingPointShortest);
        break;
    case HucreTuru::Formul: s = h.formul; break;
    case HucreTuru::Saat: s = h.saat.toString(QStringLiteral("HH:mm:ss")); break;
    case HucreTuru::TarihSaat:
        s = h.tarih.toString(Qt::ISODate) + u' ' + h.saat.toString(QStringLiteral("HH:mm:ss"));
        break;
    }
    return s.trimmed();
}

AktarimOkumasi excelAktarimOku(const QByteArray& baytlar, bool stokMu)
{
    AktarimOkumasi sonuc;
    OkunanKitap kitap = excelOku(baytlar, true);
    if (!kitap.ok()) {
        sonuc.okumaHatasi = kitap.hata;
        return sonuc;
    }
    if (kitap.sayfalar.isEmpty()) {
        sonuc.hata = AktarimHatasi{QStringLiteral("Boş dosya"), QStringLiteral("Excel dosyasında sayfa yok.")};
        return sonuc;
    }
    // The first sheet that has rows is used, so blank sheets in front do no harm. If none has
    // rows, the first sheet stays chosen and the search for a heading fails below.
    ExcelSayfa* sayfa = &kitap.sayfalar.first();
    for (ExcelSayfa& s : kitap.sayfalar) {
        if (s.satirVar()) {
            sayfa = &s;
            break;
        }
    }

    const QList<AktarimSutunu>& tablo = aktarimSutunlari(stokMu);
    const int adIndeksi = 1;
    // Header: the row of the first ten with most cells mapped to distinct columns.
    struct Eslesme {
        int sutun;   // sheet column
        int kolon;   // index into the table
    };
    QList<Eslesme> baslik;
    const ExcelSatir* baslikSatiri = nullptr;
    for (const ExcelSatir& satir : sayfa->satirlar) {
        // Stopping here relies on the rows being in ascending order of their numbers.
        if (satir.no > baslikAramaSatiri) break;
        QList<Eslesme> eslesmeler;
        QList<bool> alindi(tablo.size(), false);
        for (const ExcelHucre& h : satir.hucreler) {
            const QString n = aktarimNormal(aktarimHucreMetni(h));
            if (n.isEmpty()) continue;
            for (int i = 0; i < tablo.size(); ++i) {
                // Each table column goes to the first cell that names it. With "Kategori" and
                // "Grup" in one row, the second finds its column taken and is later listed as not
                // recognised.
                if (!alindi[i] && tablo[i].esAdlari.contains(n)) {
                    alindi[i] = true;
                    eslesmeler.append({h.sutun, i});
                    break;
                }
            }
        }
        // Only a row with more matches replaces the best so far, so the upper row wins a tie. A
        // title line that happens to match one column loses to the real headings below it.
        if (eslesmeler.size() > baslik.size()) {
            baslik = eslesmeler;
            baslikSatiri = &satir;
        }
    }
    // Without the name column every row would fail, so the file is refused as a whole even when
    // other headings were found.
    const bool adVar = std::any_of(baslik.cbegin(), baslik.cend(), [](const Eslesme& e) { return e.kolon == adIndeksi; });
    if (!baslikSatiri || !adVar) {
        sonuc.hata = AktarimHatasi{QStringLiteral("Başlık bulunamadı"),
                                   QStringLiteral("İlk satırda sütun başlıkları olmalı; en az '") + tablo[adIndeksi].baslik +
                                       QStringLiteral("' sütunu gerekli.\n\nKolaylık için 'Şablonu indir' ile hazır şablonu kullanın.")};
        return sonuc;
    }

    ExcelOkumaSonucu okuma;
    for (const Eslesme& e : baslik) okuma.taninanSutunlar.append(tablo[e.kolon].baslik);
    for (const ExcelHucre& h : baslikSatiri->hucreler) {
        // Compared by sheet column and not by text, so a second heading for a column already taken
        // is reported as well.
        const bool eslesti = std::any_of(baslik.cbegin(), baslik.cend(), [&](const Eslesme& e) { return e.sutun == h.sutun; });
        const QString metin = aktarimHucreMetni(h);
        if (!eslesti && !metin.isEmpty()) okuma.taninmayanBasliklar.append(metin);
    }

    const QString adBos = stokMu ? QStringLiteral("Stok adı boş") : QStringLiteral("Ünvan boş");
    const int baslikNo = baslikSatiri->no;
    for (ExcelSatir& satir : sayfa->satirlar) {
        if (satir.no <= baslikNo) continue;
        // Cells are let go as their row is read, so the sheet and the rows are not both held whole.
        const ExcelSatir okunan{satir.no, std::exchange(satir.hucreler, {})};
        AktarimSatiri a;
        a.satirNo = satir.no;
        bool dolu = false;
        std::optional<QString> sayiHatasi;
        for (const Eslesme& e : baslik) {
            const ExcelHucre* h = okunan.hucre(e.sutun);
            if (!h) continue;
            const QString metin = aktarimHucreMetni(*h);
            if (metin.isEmpty()) continue;
            dolu = true;
            const AktarimSutunu& sutun = tablo[e.kolon];
            if (!sutun.sayisal) {
                a.degerler.insert(sutun.alan, metin);
                continue;
            }
            // A number cell is taken by its value: through its text 2.125 would read as 2125.
            std::optional<double> d;
            // Both number kinds are read from reel, so the reader must fill it for whole-number
            // cells too.
            if (h->tur == HucreTuru::TamSayi || h->tur == HucreTuru::Reel) d = h->reel;
            else d = aktarimSayi(metin);
            if (d && sutun.tamSayi) {
                // Fractions are rounded, not refused: 17.6 in the KDV column becomes 18.
                const double r = std::round(*d);
                // From the limit on the value is cleared, which makes the line below report the
                // cell as not a number; it also keeps the cast to qint64 in range.
                if (std::fabs(r) < tamSayiSiniri) a.degerler.insert(sutun.alan, qint64(r));
                else d.reset();
            } else if (d) {
                a.degerler.insert(sutun.alan, *d);
            }
            // The first bad number of the row is kept for the message; the remaining columns are
            // still read, so the row holds its other values.
            if (!d && !sayiHatasi) sayiHatasi = sutun.baslik + QStringLiteral(" sayı değil: '") + metin + u'\'';
        }
        // Rows with nothing under the recognised headings are skipped, even if other columns have
        // text, and do not count towards the limit.
        if (!dolu) continue;
        // A missing name outranks a bad number, as a row can carry only one message.
        if (a.degerler.value(tablo[adIndeksi].alan).toString().trimmed().isEmpty()) a.hata = adBos;
        else a.hata = sayiHatasi;
        // Tested before the row is added: 5000 rows pass, and the next filled one ends the import
        // without returning any rows. Rows with errors count too.
        if (okuma.satirlar.size() >= enFazlaSatir) {
            sonuc.hata = AktarimHatasi{QStringLiteral("Dosya çok büyük"),
                                       QStringLiteral("Tek seferde en fazla 5000 satır aktarılabilir. Dosyayı bölerek aktarın.")};
            return sonuc;
        }
        okuma.satirlar.append(std::move(a));
    }

    QHash<QString, int> ilkSatir;
    for (AktarimSatiri& a : okuma.satirlar) {
        // A row already in error does not claim its code, so a later good row with the same code
        // is accepted.
        if (a.hata) continue;
        // Codes are compared without regard to case or outer blanks, so "A1" and "a1" are the same
        // code. Rows without a code are never duplicates.
        const QString kod = a.degerler.value(QStringLiteral("kod")).toString().trimmed().toLower();
        if (kod.isEmpty()) continue;
        const auto it = ilkSatir.constFind(kod);
        // The first row keeps the code and each later one names it: with "A1" in rows 5, 8 and 9,
        // both 8 and 9 point to row 5.
        if (it == ilkSatir.constEnd()) ilkSatir.insert(kod, a.satirNo);
        else a.hata = QStringLiteral("Kod dosyada tekrar ediyor (satır %1)").arg(*it);
    }
    sonuc.sonuc = std::move(okuma);
    return sonuc;
}
