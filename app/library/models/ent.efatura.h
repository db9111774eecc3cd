#pragma once

#include "library/json/json.h"

#include <QString>
#include <optional>

// One incoming e-invoice (read only). Defaulted reader: missing values give "", 0 or "TRY".
struct EntGelenFatura {
    QString documentId;  // the integrator's id: answers and PDFs go by it
    QString invoiceId;   // the invoice number
    QString gonderenVkn;
    QString gonderenUnvan;
    QString tarih;  // the server's text, not parsed
    double tutar = 0;
    double kdv = 0;
    double matrah = 0;
    QString paraBirimi = QStringLiteral("TRY");
    bool yeni = false;  // not seen before
    std::optional<qint64> durum;  // the company's answer: 0 (or none) waiting, 1 accepted, 2 rejected

    // "₺" for lira, any other code as written.
    [[nodiscard]] QString paraSimgesi() const
    {
        return paraBirimi == QLatin1String("TRY") ? QStringLiteral("₺") : paraBirimi;
    }

    [[nodiscard]] static std::optional<EntGelenFatura> fromJson(const JsonEl& el);

    bool operator==(const EntGelenFatura&) const = default;
};

// The company's e-invoice integration settings. The stored password never comes to the app; a
// new one travels beside the record, never inside it.
struct EntEFaturaAyar {
    std::optional<qint64> id = 0;
    std::optional<QString> baseUrl;
    std::optional<QString> kullanici;
    std::optional<QString> entegrator;
    std::optional<QString> gonderenUnvan;
    std::optional<QString> gonderenVkn;
    std::optional<QString> gonderenAlias;
    std::optional<QString> vergiDairesi;
    std::optional<QString> adres;
    std::optional<QString> il;
    std::optional<QString> ilce;
    std::optional<QString> ulke;
    std::optional<QString> postaKodu;
    std::optional<QString> email;
    std::optional<QString> telefon;
    std::optional<bool> test;  // the integrator's test environment
    std::optional<QString> profilEFatura;
    std::optional<QString> profilEArsiv;
    std::optional<QString> seriOnEk;
    std::optional<QString> seriOnEkEArsiv;
    std::optional<QString> iban;
    std::optional<QString> ibanPara;

    [[nodiscard]] static EntEFaturaAyar bos()
    {
        EntEFaturaAyar a;
        a.id.reset();
        return a;
    }

    [[nodiscard]] static std::optional<EntEFaturaAyar> fromJson(const JsonEl& el);
    [[nodiscard]] JsonNesne toJson() const;

    bool operator==(const EntEFaturaAyar&) const = default;
};
