#pragma once

#include "library/models/ent.fatura.h"

#include <QHash>
#include <QString>

#include <optional>

// What an invoice card shows: its number, its account and the e-invoice status chip.
namespace FaturaListeMetni {

// The chip's colour by what the state means; the page takes the colour itself from the palette.
enum class Renk { Notr, Uyari, Bilgi, Olumlu, Olumsuz };

struct DurumCipi {
    QString metin;
    Renk renk;
    bool operator==(const DurumCipi&) const = default;
};

// The status chip of a card. Purchase lists show none; a draft shows "Taslak" only while the
// company uses e-invoicing.
[[nodiscard]] std::optional<DurumCipi> durumCipi(const EntFis& fis, bool alis, bool eFaturaAcik);
// The official number, else the invoice number, else "#" and the id.
[[nodiscard]] QString numara(const EntFis& fis);
// The account's name from the loaded names, else "Cari #" and the id.
[[nodiscard]] QString cariAdi(const QHash<qint64, QString>& adlar, const EntFis& fis);
// The grey line under the title: number and date.
[[nodiscard]] QString altSatir(const EntFis& fis);
// The green note after a send.
[[nodiscard]] QString gonderildiMesaji(bool eArsiv, const QString& numara);

}  // namespace FaturaListeMetni
