#pragma once

#include "library/json/json.h"

#include <QList>
#include <QString>
#include <optional>

// Rows of the account, stock and invoice reports and of the server's error log (read only).

// One account of the account report.
struct EntCariRapor {
    qint64 cariId = 0;
    qint64 cariTipi = 1;  // as EntCari::cariTipi
    qint64 doviz = 1;     // currency of the account
    QString unvan = QStringLiteral("");
    std::optional<QString> cariKodu;
    std::optional<QString> telefon;
    std::optional<QString> il;
    double borc = 0;
    double alacak = 0;
    double bakiye = 0;    // in the account's currency
    double bakiyeTL = 0;
    std::optional<Tarih> sonHareket;

    [[nodiscard]] static std::optional<EntCariRapor> fromJson(const JsonEl& el);
    bool operator==(const EntCariRapor&) const = default;
};

// One stock card of the stock report; values in lira unless named otherwise.
struct EntStokRapor {
    qint64 satisDoviz = 1;  // currency of the card's sale price
    QString stokAdi = QStringLiteral("");
    std::optional<QString> stokKodu;
    std::optional<QString> birim;
    std::optional<QString> kategori;
    std::optional<QString> marka;
    double giris = 0;
    double cikis = 0;
    double miktar = 0;  // on hand at the report date
    double maliyetDegeri = 0;
    double satisDegeri = 0;
    std::optional<double> birimMaliyet;  // empty when the card has no purchase
    std::optional<double> satisFiyati;
    std::optional<double> satisFiyatiDoviz;  // in satisDoviz
    std::optional<Tarih> sonHareket;

    [[nodiscard]] static std::optional<EntStokRapor> fromJson(const JsonEl& el);
    bool operator==(const EntStokRapor&) const = default;
};

// One invoice of the invoice report.
struct EntFaturaRaporSatir {
    qint64 id = 0;
    qint64 kalem = 0;  // lines
    QString cari = QStringLiteral("-");
    std::optional<QString> fisNo;
    std::optional<QString> belgeNo;  // official number, shown in preference to fisNo
    std::optional<Tarih> tarih;
    double matrah = 0;
    double kdv = 0;
    double toplam = 0;
    double maliyet = 0;
    double kar = 0;
    double karYuzde = 0;
    bool maliyetEksik = false;  // a line of it has no cost

    // The number to show: belgeNo, else fisNo, else "#" and the id; blanks count as a number.
    [[nodiscard]] QString no() const;

    [[nodiscard]] static std::optional<EntFaturaRaporSatir> fromJson(const JsonEl& el);
    bool operator==(const EntFaturaRaporSatir&) const = default;
};

// Profitability of one product.
struct EntUrunKar {
    QString stokAdi = QStringLiteral("");
    std::optional<QString> stokKodu;
    std::optional<QString> birim;
    double miktar = 0;  // sold
    double satis = 0;
    double maliyet = 0;
    double kar = 0;
    double karYuzde = 0;
    bool maliyetEksik = false;  // no purchase record, cost counted as 0

    [[nodiscard]] static std::optional<EntUrunKar> fromJson(const JsonEl& el);
    bool operator==(const EntUrunKar&) const = default;
};

// The invoice and profitability report of a period. The summary comes from "ozet", which the
// server always sends: a report without it is refused.
struct EntFaturaRapor {
    qint64 satisAdet = 0;
    qint64 alisAdet = 0;
    qint64 maliyetEksikUrun = 0;  // sold products without any purchase record
    double satisMatrah = 0;
    double satisToplam = 0;
    double alisMatrah = 0;
    double alisToplam = 0;
    double maliyet = 0;  // cost of goods sold at the average purchase price
    double brutKar = 0;
    double karYuzde = 0;
    double stoksuzSatis = 0;  // lines without a stock card, counted without cost
    QList<EntFaturaRaporSatir> satislar;
    QList<EntFaturaRaporSatir> alislar;
    QList<EntUrunKar> urunler;

    [[nodiscard]] static std::optional<EntFaturaRapor> fromJson(const JsonEl& el);
    bool operator==(const EntFaturaRapor&) const = default;
};

// One entry of the server's error log.
struct EntHataKaydi {
    QString kod = QStringLiteral("");
    QString firma = QStringLiteral("");
    QString islem = QStringLiteral("");  // the logged request line
    QString baglam = QStringLiteral("");
    QString ozet = QStringLiteral("");
    std::optional<QString> kullaniciAdi;
    std::optional<QString> ayrinti;  // stack trace
    std::optional<qint64> kullaniciId;
    std::optional<Tarih> tarih;

    [[nodiscard]] static std::optional<EntHataKaydi> fromJson(const JsonEl& el);
    bool operator==(const EntHataKaydi&) const = default;
};
