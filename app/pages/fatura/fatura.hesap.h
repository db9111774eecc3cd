#pragma once

#include "library/models/ent.cari.h"
#include "library/models/ent.fatura.h"
#include "library/models/ent.stok.h"

#include <QList>
#include <QString>

#include <optional>

// The invoice editor's arithmetic and texts, without any screen: prices in dollars and lira,
// rounding, line defaults, the line dialog's rules, totals, notes and the validation message.
namespace FaturaHesap {

// The amount rule of the editor's fields: trimmed; with a comma every "." is a thousands mark;
// anything unreadable is 0.
[[nodiscard]] double sayiOku(const QString& metin);
// The rate field's value when it is usable (above 0), else none.
[[nodiscard]] std::optional<double> kurOku(const QString& metin);

// `basamak` decimals of the exact binary value, halves away from zero, read back
// (round2: 2.675 -> 2.67, 0.125 -> 0.13).
[[nodiscard]] double yuvarla(double d, int basamak);
[[nodiscard]] inline double round2(double d) { return yuvarla(d, 2); }
[[nodiscard]] inline double round4(double d) { return yuvarla(d, 4); }
// `basamak` decimals as text with a point ("10.00").
[[nodiscard]] QString sabitMetin(double d, int basamak);

// A number written into a field: its shortest plain decimal text with a point, a whole number
// keeping ".0" (41.0, 41.3751).
[[nodiscard]] QString alanMetni(double d);
// A quantity: without decimals when whole (3), else its plain decimal text (2.5).
[[nodiscard]] QString miktarMetni(double d);

// A card priced in dollars: currency 2 and a price above 0.
[[nodiscard]] bool dolarStok(const EntStok& s);
// A line priced in dollars: currency 2 and a dollar price above 0.
[[nodiscard]] bool dolarKalem(const EntFisDetay& d);
[[nodiscard]] bool dolarKalemVar(const QList<EntFisDetay>& detaylar);

// The new line for a stock card: quantity 1, the card's VAT (20 without one), no discount; a
// dollar card with a rate keeps its dollar price and gets round2(price x rate) in lira, any
// other card (a dollar one without a rate too) its price as it stands.
[[nodiscard]] EntFisDetay stokKalemi(const EntStok& stok, qint64 fisId, std::optional<double> kur);

// Every dollar line at the rate: round4(dollar price x rate).
void kurlaFiyatla(QList<EntFisDetay>& detaylar, double kur);

// A price list's price on a line: a dollar list (dovizTuru 2) makes it a dollar line at
// round2(price x rate); a lira list clears its dollar pricing.
void listeFiyati(EntFisDetay& d, double fiyat, bool dolarListe, double kur);

// The stock ids above 0 of the lines, each once, in first-seen order.
[[nodiscard]] QList<qint64> stokIdleri(const QList<EntFisDetay>& detaylar);

struct Toplamlar {
    double matrah = 0;
    double kdv = 0;
    double genel = 0;
};
// Sums of the lines' base and VAT; no rounding.
[[nodiscard]] Toplamlar toplamlar(const QList<EntFisDetay>& detaylar);

// The dollar equivalent of the grand total: shown with a usable rate on a dollar account or
// when some line is a dollar line.
[[nodiscard]] std::optional<double> dolarKarsiligi(const EntCari& cari, const QList<EntFisDetay>& detaylar,
                                                   std::optional<double> kur);
// The note under the payment fields; "" when there is nothing to say.
[[nodiscard]] QString kurAciklama(const EntCari& cari, const QList<EntFisDetay>& detaylar, std::optional<double> kur);
// "- Cari seçiniz\n" without an account name, then "- Kalem ekleyiniz" without lines; "" is valid.
[[nodiscard]] QString dogrulamaMesaji(const EntCari& cari, const QList<EntFisDetay>& detaylar);

// What a line row shows: its name and its grey detail line.
[[nodiscard]] QString satirAdi(const EntFisDetay& d);
[[nodiscard]] QString satirDetayi(const EntFisDetay& d);
// The tax line under the account: "VKN/TCKN: ..." (and the e-invoice mark), "" without a number.
[[nodiscard]] QString vergiSatiri(const EntCari& cari);

// The line dialog's fields as texts, and its rules.
struct KalemFormu {
    QString aciklama;
    QString miktar;
    QString fiyat;  // dollars while `dolar`, else lira
    QString iskonto;
    QString kdv;
    bool dolar = false;

    // The fields for a line. The description is the line's own text when it has one, else the
    // stock name, so a description typed earlier is what the dialog shows again.
    [[nodiscard]] static KalemFormu ac(const EntFisDetay& d);

    // The currency switch: with a rate and a price above 0 the price is converted (to dollars
    // with 2 decimals, to lira with 4); the switch changes in any case.
    void dovizDegistir(bool dolaraGec, std::optional<double> kur);
    // The switch's subtitle.
    [[nodiscard]] QString altYazi(std::optional<double> kur) const;
    // The price field's label.
    [[nodiscard]] QString fiyatEtiketi() const;

    // Writes the fields into the line; the error when it cannot (dollars without a rate), the
    // line then unchanged.
    [[nodiscard]] std::optional<QString> uygula(EntFisDetay& d, std::optional<double> kur) const;
};

// Payment kinds of the drop-down, in order.
struct OdemeTuru {
    qint64 kod;
    QString ad;
};
[[nodiscard]] const QList<OdemeTuru>& odemeTurleri();
// The cash note of a paid invoice; "" for open account.
[[nodiscard]] QString pesinNotu(qint64 odemeTuru, bool alis);

}  // namespace FaturaHesap
