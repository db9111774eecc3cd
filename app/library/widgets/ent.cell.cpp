/*
 * Makes a cell's text in two steps: degerMetni turns the row's value into plain text, then the
 * column's type decides whether it is returned as it is or goes through the money or date
 * formatter.
 */
#include "library/widgets/ent.cell.h"

#include "library/bicim/islemler.h"
#include "library/widgets/deger.metni.h"

QString enumTypeMetni(EnumType tip)
{
    switch (tip) {
    case EnumType::text:
        return QStringLiteral("EnumType.text");
    case EnumType::paraSutunu:
        return QStringLiteral("EnumType.paraSutunu");
    case EnumType::tarih:
        return QStringLiteral("EnumType.tarih");
    }
    return {};
}

QString getValue(const QVariantMap& row, const EntCell& column)
{
    // A key the row lacks gives an invalid variant and so an empty text, which still goes to the
    // column's formatter.
    const QString metin = degerMetni(row.value(column.alan));
    switch (column.tip) {
    case EnumType::text:
        return metin;
    case EnumType::paraSutunu:
        return Islemler::fiyatFormat(metin);
    case EnumType::tarih:
        return Islemler::tarihFormat(metin, column.format.value_or(QString()));
    }
    return metin;
}
