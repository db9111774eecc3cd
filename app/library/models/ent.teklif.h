#pragma once

#include "library/json/json.h"

#include <QString>
#include <optional>

// Quote header. Generated reader: integers truncated from any number, dates must be texts in a
// known form. The writer sends every key back in the reader's order.
struct EntTeklif {
    std::optional<qint64> id = 0;  // 0 for a quote not yet saved
    std::optional<qint64> musteriId;
    std::optional<QString> musteriAdi;
    std::optional<qint64> dovizTuru;  // 1 lira, 2 dollar
    std::optional<Tarih> eklemeTarihi;
    std::optional<qint64> ekleyenKullaniciId;
    std::optional<QString> teklifOlusturan;
    std::optional<qint64> teklifTuru;  // 2 proforma invoice, anything else an ordinary quote
    std::optional<double> dovizKuru;
    std::optional<double> toplam;
    std::optional<double> kdvToplam;
    std::optional<double> genelToplam;  // in the quote's currency
    std::optional<double> tlToplam;
    std::optional<bool> kdvAlanlariGozuksun;
    std::optional<qint64> fisOnayDurum;  // 1 approved, anything else pending
    std::optional<QString> fisAciklama;

    // Every field empty, id included: what a fetch of a quote the server did not return gives.
    [[nodiscard]] static EntTeklif bos()
    {
        EntTeklif t;
        t.id.reset();
        return t;
    }

    [[nodiscard]] bool proformaMi() const { return teklifTuru == 2; }
    [[nodiscard]] bool onayliMi() const { return fisOnayDurum == 1; }
    [[nodiscard]] bool dolarMi() const { return dovizTuru == 2; }

    [[nodiscard]] static std::optional<EntTeklif> fromJson(const JsonEl& el);
    [[nodiscard]] JsonNesne toJson() const;

    bool operator==(const EntTeklif&) const = default;
};

// One line of a quote. Generated reader and writer, same keys both ways.
struct EntTeklifDetay {
    std::optional<qint64> id = 0;  // 0 for a new line
    std::optional<qint64> teklifId;
    std::optional<qint64> stokId;
    std::optional<qint64> siraNo;
    std::optional<QString> stokAdi;
    std::optional<double> stokMiktar;
    std::optional<double> stokBirimFiyat;
    std::optional<double> stokSatirToplam;
    std::optional<QString> stokBirimAdi;
    std::optional<QString> stokMarka;

    [[nodiscard]] static EntTeklifDetay bos()
    {
        EntTeklifDetay d;
        d.id.reset();
        return d;
    }

    [[nodiscard]] static std::optional<EntTeklifDetay> fromJson(const JsonEl& el);
    [[nodiscard]] JsonNesne toJson() const;

    bool operator==(const EntTeklifDetay&) const = default;
};

// One entry of a quote's history (read only). The ids are type-checked and dropped; "tarih" is
// kept as the server's text, never parsed.
struct EntTeklifLog {
    std::optional<QString> kullaniciAdi;
    std::optional<QString> islem;
    std::optional<QString> aciklama;
    std::optional<QString> tarih;

    [[nodiscard]] static std::optional<EntTeklifLog> fromJson(const JsonEl& el);

    bool operator==(const EntTeklifLog&) const = default;
};
