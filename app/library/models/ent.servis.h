#pragma once

#include "library/json/json.h"

#include <QString>
#include <optional>

// A service record as it is written: the header and one detail line ("detayId", "icerik",
// "durumId", "teslimEdildi"). Generated reader: integers truncated, dates strict.
struct EntServisKayit {
    std::optional<qint64> id = 0;
    std::optional<qint64> musteriId;  // the customer's current account
    std::optional<QString> kayitBaslik;
    std::optional<Tarih> eklemeTarihi;
    std::optional<qint64> ekleyenKullaniciId;
    std::optional<bool> aktiflik;
    std::optional<qint64> durumId = -1;  // -1: no status chosen yet
    std::optional<qint64> detayId = 0;   // 0 asks for a new line, else the line to change
    std::optional<qint64> detayEkleyenKullaniciId = 0;  // set by the save from the signed-in user
    std::optional<qint64> kullaniciId = 0;  // the user picked for the record
    std::optional<QString> icerik;
    std::optional<bool> teslimEdildi = false;

    // Every field empty: what a fetch without a payload gives.
    [[nodiscard]] static EntServisKayit bos();

    [[nodiscard]] static std::optional<EntServisKayit> fromJson(const JsonEl& el);
    [[nodiscard]] JsonNesne toJson() const;

    bool operator==(const EntServisKayit&) const = default;
};

// One detail line of a record's history.
struct EntServisDetay {
    std::optional<qint64> id;
    std::optional<qint64> kayitId;
    std::optional<QString> detayIcerik;
    std::optional<Tarih> eklemeTarihi;
    std::optional<qint64> ekleyenKullaniciId;
    std::optional<qint64> durumId;
    std::optional<bool> teslimEdildi;

    [[nodiscard]] static std::optional<EntServisDetay> fromJson(const JsonEl& el);
    [[nodiscard]] JsonNesne toJson() const;

    bool operator==(const EntServisDetay&) const = default;
};

// One row of the service record list as the server's list view gives it. The list's table
// holds rows as written maps and reads a tapped one back, so a row must survive the round trip.
struct EntVwServisKayit {
    std::optional<qint64> id;
    std::optional<QString> kayitBaslik;
    std::optional<qint64> ekleyenKullaniciId;
    std::optional<Tarih> eklemeTarihi;
    std::optional<Tarih> guncellemeTarihi;
    std::optional<QString> musteriKodu;
    std::optional<QString> musteriUnvani;
    std::optional<QString> detayIcerik;  // the latest detail line
    std::optional<QString> durumAdi;     // the current status
    std::optional<bool> aktiflik;
    std::optional<qint64> kayitId;  // the service record
    std::optional<QString> teslimAlan;
    std::optional<bool> teslimEdildi;
    std::optional<QString> sonIslemYapanKisi;

    [[nodiscard]] static std::optional<EntVwServisKayit> fromJson(const JsonEl& el);
    [[nodiscard]] JsonNesne toJson() const;

    bool operator==(const EntVwServisKayit&) const = default;
};
