#pragma once

#include "library/models/ent.cari.h"
#include "library/models/ent.fatura.h"
#include "library/models/ent.fiyat.listesi.h"
#include "library/models/ent.stok.h"
#include "library/models/ent.teklif.h"
#include "library/servisler/fiyat.listesi/servis.fiyat.listesi.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The quote editor's arithmetic and texts, without widgets: totals, price conversions between
// lira and dollars, price lists, the line dialog's numbers, the save check, the conversion into
// invoice lines. The screens only call these and show the outcome.
namespace TeklifHesap {

// A rate must be above this to convert a price; at or below it the rate counts as not entered.
inline constexpr double kurEsigi = 1.0001;

// 1 lira, 2 dollar: the currency a quote's prices are in.
[[nodiscard]] int paraBirimi(const EntTeklif& t);
[[nodiscard]] QString paraAdi(int doviz);     // "Dolar" / "TL"
[[nodiscard]] QString paraSembolu(int doviz);  // "$" / "₺"

// Two places as decimal text read back (3.333 x 40.123 -> 133.73).
[[nodiscard]] double ikiHane(double d);

// Line totals, quote totals and order numbers. A missing quantity becomes 1, a missing price 0
// (both stored on the line); VAT is a flat 20 % unless the quote hides it; nothing is rounded.
void hesapla(EntTeklif& teklif, QList<EntTeklifDetay>& detaylar);

// The rate box: comma reading; an empty or unreadable text gives 1.
[[nodiscard]] double kurOku(const QString& metin);

// A quantity as the line dialog and the rows show it: whole without decimals ("3"), else the
// shortest text with a point.
[[nodiscard]] QString miktarMetni(double miktar);

// Stock cards picked into a quote, in the order picked: their lines and how many prices were
// converted at the quote's rate or left as they were for want of a rate.
struct StokEkleme {
    QList<EntTeklifDetay> satirlar;
    int cevrilen = 0;
    int cevrilmeyen = 0;
};
[[nodiscard]] StokEkleme stokSatirlari(const QList<EntStok>& stoklar, const EntTeklif& teklif);

// A snack bar to show: a dark-blue note or an orange warning.
struct Bildirim {
    bool uyari = false;
    QString metin;
};
[[nodiscard]] std::optional<Bildirim> stokEklemeNotu(const StokEkleme& e, const EntTeklif& teklif);

// Stock ids of the lines: above 0, each once, in first-seen order.
[[nodiscard]] QList<qint64> stokIdleri(const QList<EntTeklifDetay>& detaylar);

// Applying a price list to some of the lines.
struct ListeUygulama {
    enum class Durum { Eslesmedi, KurYok, Uygulanir };
    Durum durum = Durum::Eslesmedi;
    QList<int> eslesenler;  // indexes into the lines given
    bool cevir = false;     // the list is in the other currency
    double kur = 0;
    Bildirim uyari;         // for Eslesmedi (only when asked) and KurYok
    QString soru;           // the question before applying
};
[[nodiscard]] ListeUygulama listeDegerlendir(const QList<EntTeklifDetay>& detaylar, const QList<int>& indeksler,
                                             const FiyatBulSonuc& bulunan, const EntTeklif& teklif);
// Sets the matched lines' prices (converted when needed) and gives the note to show; the totals
// are the caller's to compute again.
[[nodiscard]] Bildirim listeUygula(QList<EntTeklifDetay>& detaylar, const ListeUygulama& u, const FiyatBulSonuc& bulunan);

// Moves a line from `eski` to the gap `yeni` (0..n, the gap before that line): dragging line 1
// below line 3 of three is tasi(0, 3) and gives 2, 3, 1.
void tasi(QList<EntTeklifDetay>& detaylar, int eski, int yeni);

// The save check's message; empty when the quote may be sent.
[[nodiscard]] QString eksikler(const EntCari& cari, const QList<EntTeklifDetay>& detaylar);

// The line dialog's numbers.
namespace Kalem {
[[nodiscard]] QString miktarBaslangic(const std::optional<double>& m);  // none: "0"
[[nodiscard]] QString sayiBaslangic(const std::optional<double>& d);    // none: "0,00"
// Quantity or unit price typed: the total field's text.
[[nodiscard]] QString toplamMetni(const QString& miktar, const QString& fiyat);
// Total typed: the unit-price field's text ("0,00" when the quantity reads as 0).
[[nodiscard]] QString fiyatMetni(const QString& miktar, const QString& toplam);
// "Kaydet": the line with the typed values (a quantity of 0 or less, or unreadable, is 1).
void uygula(EntTeklifDetay& d, const QString& ad, const QString& marka, const QString& birim, const QString& miktar,
            const QString& fiyat);
}  // namespace Kalem

// The lines as loaded, in order number order (none counts as 99); equal numbers keep the
// server's order.
void siraya(QList<EntTeklifDetay>& detaylar);
// A loaded quote turned into a new copy: no id, no customer, dated now, lines without ids.
void kopyala(EntTeklif& teklif, QList<EntTeklifDetay>& detaylar, const QDateTime& simdi);

// The date picked in the side panel on the hour and minute of the previous date (of now when
// there was none), seconds zero.
[[nodiscard]] QDateTime tarihSec(const QDate& gun, const std::optional<Tarih>& onceki, const QDateTime& simdi);

// Summary items of the customer box: (icon, text), only those with a text.
struct OzetOgesi {
    QString ikon;
    QString metin;
};
[[nodiscard]] QList<OzetOgesi> musteriOzeti(const EntCari& cari);

// The price-list drop-down's entry of a list: "Toptan  (Dolar, alış)".
[[nodiscard]] QString fiyatListesiEtiketi(const EntFiyatListesi& l);

// The quote's lines as the lines of a new sales invoice, prices times `kur` to four places.
[[nodiscard]] QList<EntFisDetay> faturaSatirlari(const EntTeklif& teklif, const QList<EntTeklifDetay>& detaylar, double kur);

// The buttons of the rate question of a dollar quote's conversion, after "Vazgeç".
struct KurSecenegi {
    QString metin;
    double kur = 0;
    bool dolu = false;  // the filled default button
};
[[nodiscard]] QList<KurSecenegi> kurSecenekleri(std::optional<double> teklifKuru, std::optional<double> bugunKuru);

}  // namespace TeklifHesap
