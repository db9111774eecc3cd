#pragma once

#include "library/json/json.h"

#include <QString>
#include <optional>

// Invoice header. The server computes and stores the totals; the app only carries them.
struct EntFis {
    std::optional<qint64> id = 0;  // 0 for an invoice not yet saved
    std::optional<QString> fisNo;  // given by the server
    std::optional<qint64> cariId;
    std::optional<QString> guid;
    std::optional<double> toplamTutar;
    std::optional<double> toplamKdv;
    std::optional<double> toplamIskonto;
    std::optional<qint64> girisCikisTur;  // 1 purchase, 3 sales
    std::optional<QString> aciklama1;
    std::optional<QString> aciklama2;
    std::optional<QString> aciklama3;
    std::optional<Tarih> eklemeTarihi;
    std::optional<qint64> ekleyenKullaniciId;
    std::optional<QString> eFaturaUuid;  // empty until sent
    std::optional<QString> eFaturaBelgeNo;
    std::optional<qint64> eFaturaDurum;  // empty for an invoice never sent
    std::optional<QString> eFaturaProfil;
    std::optional<bool> eArsivMi;
    std::optional<Tarih> gonderimTarihi;
    std::optional<qint64> odemeTuru;  // 0 open account, 1 cash, 2 bank, 3 credit card
    std::optional<qint64> kasaId;     // register of the payment when odemeTuru is not 0
    std::optional<qint64> teklifId;
    std::optional<double> dovizKuru;  // dollar rate of the invoice; empty when none was entered

    // Every field empty, id included: how an absent "fis" member reads.
    [[nodiscard]] static EntFis bos()
    {
        EntFis f;
        f.id.reset();
        return f;
    }

    [[nodiscard]] bool satisMi() const { return girisCikisTur == 3; }
    [[nodiscard]] bool alisMi() const { return girisCikisTur == 1; }
    // The state of a sent e-invoice as the invoice list shows it; "" for one never sent.
    [[nodiscard]] QString eFaturaDurumMetni() const;

    [[nodiscard]] static std::optional<EntFis> fromJson(const JsonEl& el);
    [[nodiscard]] JsonNesne toJson() const;

    bool operator==(const EntFis&) const = default;
};

// One invoice line. The amounts below are what the editor and the documents show; the server
// totals the invoice itself.
struct EntFisDetay {
    std::optional<qint64> id = 0;  // 0 for a new line
    std::optional<qint64> fisId;
    std::optional<qint64> stokId;
    std::optional<qint64> birimId;
    std::optional<double> miktar;
    std::optional<double> birimFiyat;  // lira; for a dollar line the dollar price at the invoice's rate
    std::optional<QString> satirAciklamasi;
    std::optional<qint64> dovizId;  // 2 for a dollar-priced line
    std::optional<double> dovizFiyat;
    std::optional<qint64> kdvOrani;     // percent
    std::optional<double> kdvTutari;    // as the server stored it
    std::optional<double> iskontoOrani; // as the server stored it
    std::optional<double> iskontoTutari;
    std::optional<QString> guid;
    // Display only: filled by the server, never sent back.
    std::optional<QString> stokKodu;
    std::optional<QString> stokAdi;
    std::optional<QString> birimAdi;

    [[nodiscard]] static EntFisDetay bos()
    {
        EntFisDetay d;
        d.id.reset();
        return d;
    }

    [[nodiscard]] bool dolarMi() const { return dovizId == 2; }

    // Taxable base: quantity times price less the discount. Empty fields count as 0; no rounding.
    [[nodiscard]] double matrah() const
    {
        return miktar.value_or(0) * birimFiyat.value_or(0) - iskontoTutari.value_or(0);
    }
    // Multiplied first, divided second, so 270 * 20 / 100 gives exactly 54.
    [[nodiscard]] double kdv() const { return (matrah() * static_cast<double>(kdvOrani.value_or(0))) / 100; }
    [[nodiscard]] double satirToplam() const { return matrah() + kdv(); }

    [[nodiscard]] static std::optional<EntFisDetay> fromJson(const JsonEl& el);
    [[nodiscard]] JsonNesne toJson() const;

    bool operator==(const EntFisDetay&) const = default;
};
