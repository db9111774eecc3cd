#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// How a table column formats its cells.
enum class EnumType { text, paraSutunu, tarih };

// "EnumType." followed by the value's name.
[[nodiscard]] QString enumTypeMetni(EnumType tip);

// One column of a TableWidget: header, the row-map key it shows, its type and, for a date
// column, the pattern (none: "dd.MM.yyyy").
//   EntCell("Tarih", "kayitTarihi", EnumType::tarih, "dd.MM.yyyy HH:mm")
struct EntCell {
    QString baslik;
    QString alan;
    EnumType tip = EnumType::text;
    std::optional<QString> format;

    EntCell() = default;
    EntCell(QString baslik, QString alan, EnumType tip, std::optional<QString> format = std::nullopt)
        : baslik(std::move(baslik)), alan(std::move(alan)), tip(tip), format(std::move(format))
    {
    }
};

// The text of one cell: the row's value under the column's key, formatted by the column's type.
[[nodiscard]] QString getValue(const QVariantMap& row, const EntCell& column);
