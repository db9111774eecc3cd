#pragma once

#include "library/json/json.h"

#include <QString>
#include <optional>

// A user of the company; also the signed-in user the session keeps in the store.
struct EntKullanici {
    std::optional<qint64> id = 0;
    std::optional<QString> adiSoyadi;
    std::optional<QString> kullaniciAdi;
    std::optional<QString> kullaniciSifre;  // only to set a password; empty keeps the current one
    std::optional<qint64> yetkiTipi;
    std::optional<QString> yetkiJson;       // the permission document as JSON text
    std::optional<Tarih> eklemeTarihi;
    std::optional<qint64> ekleyenKullaniciId;

    [[nodiscard]] static std::optional<EntKullanici> fromJson(const JsonEl& el);
    [[nodiscard]] static std::optional<EntKullanici> fromNesne(const JsonNesne& nesne);  // the stored user
    [[nodiscard]] JsonNesne toJson() const;

    bool operator==(const EntKullanici&) const = default;
};

// One open session (a signed-in device); read only.
struct EntOturum {
    qint64 id = 0;
    qint64 kullaniciId = 0;
    QString kullaniciAdi;
    QString adiSoyadi;
    QString cihaz = QStringLiteral("Bilinmeyen cihaz");
    std::optional<QString> ip;
    std::optional<Tarih> girisTarihi;
    std::optional<Tarih> sonEtkinlik;
    bool buCihaz = false;  // the session of this running app

    // The name to show: the full name unless it is the empty text (blanks are kept as they are).
    [[nodiscard]] QString kisi() const { return adiSoyadi.isEmpty() ? kullaniciAdi : adiSoyadi; }

    [[nodiscard]] static std::optional<EntOturum> fromJson(const JsonEl& el);

    bool operator==(const EntOturum&) const = default;
};
