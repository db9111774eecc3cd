#pragma once

#include "library/json/json.h"

#include <QMetaType>
#include <QString>
#include <optional>

// One current account.
struct EntCari {
    std::optional<qint64> id = 0;  // 0 for an account not yet saved
    std::optional<QString> cariKodu;
    std::optional<QString> unvan;
    std::optional<qint64> cariTipi;  // 1 customer, 2 supplier, 3 both; anything else shown as customer
    std::optional<QString> vergiDairesi;
    std::optional<QString> vergiNo;
    std::optional<QString> tckn;
    std::optional<QString> telefon;
    std::optional<QString> telefon2;
    std::optional<QString> email;
    std::optional<QString> webAdres;
    std::optional<QString> adres;
    std::optional<QString> il;
    std::optional<QString> ilce;
    std::optional<QString> aciklama;
    std::optional<bool> eFaturaMukellef;
    std::optional<QString> eFaturaAlias;
    std::optional<Tarih> eklemeTarihi;
    std::optional<qint64> ekleyenKullaniciId;
    std::optional<qint64> fiyatListeId;
    std::optional<qint64> dovizTuru;  // 2 dollar, anything else lira

    // Every field empty, id included: what a failed fetch of one account gives.
    [[nodiscard]] static EntCari bos()
    {
        EntCari c;
        c.id.reset();
        return c;
    }

    [[nodiscard]] bool dolarMi() const { return dovizTuru == 2; }

    [[nodiscard]] static std::optional<EntCari> fromJson(const JsonEl& el);
    // The server takes only 1 or 2 as the currency, so anything but 2 goes out as 1.
    [[nodiscard]] JsonNesne toJson() const;

    bool operator==(const EntCari&) const = default;
};

Q_DECLARE_METATYPE(EntCari)

// One row of an account statement (read only).
struct EntCariHareket {
    std::optional<qint64> id;
    std::optional<Tarih> tarih;
    std::optional<QString> aciklama;
    std::optional<qint64> belgeTur;  // 1 sales inv., 2 collection, 3 purchase inv., 4 payment, 5 manual entry
    std::optional<qint64> belgeId;
    double borc = 0;
    double alacak = 0;
    double bakiye = 0;
    double tlTutar = 0;
    std::optional<double> kur;

    [[nodiscard]] static std::optional<EntCariHareket> fromJson(const JsonEl& el);

    bool operator==(const EntCariHareket&) const = default;
};
