#pragma once

#include "library/json/json.h"

#include <QString>
#include <optional>

// One unit of measure.
struct EntBirim {
    qint64 id = 0;  // 0 for a new unit
    QString kodu = QStringLiteral("");
    QString adi = QStringLiteral("");
    QString evrenselKod = QStringLiteral("");  // unit code for e-invoices; empty: the server picks one
    qint64 stokSayisi = 0;                      // server only

    [[nodiscard]] static std::optional<EntBirim> fromJson(const JsonEl& el);
    [[nodiscard]] JsonNesne toJson() const;

    bool operator==(const EntBirim&) const = default;
};
