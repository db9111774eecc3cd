/*
 * Turns a variant into text by its stored type, after giving an empty string for invalid and null
 * values; types without a case of their own use QVariant's toString().
 */
#include "library/widgets/deger.metni.h"

#include <QDate>
#include <QDateTime>
#include <QJsonDocument>
#include <QLocale>
#include <cmath>

QString degerMetni(const QVariant& deger)
{
    if (!deger.isValid() || deger.isNull())
        return {};
    switch (deger.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = deger.toDouble();
        if (std::isnan(d))
            return QStringLiteral("NaN");
        if (std::isinf(d))
            return d > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
        QString s = QString::number(d, 'g', QLocale::FloatingPointShortest);
        // The shortest form of 1500 is "1500", which becomes "1500.0", while "1e+20" stays as it
        // is. NaN and the infinities have returned by now, as they would wrongly get a ".0" too.
        if (!s.contains(u'.') && !s.contains(u'e'))
            s += QStringLiteral(".0");
        return s;
    }
    case QMetaType::Bool:
        return deger.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::QDateTime:
        return deger.toDateTime().toString(Qt::ISODateWithMs);
    case QMetaType::QDate:
        return deger.toDate().toString(Qt::ISODate);
    case QMetaType::QVariantMap:
    case QMetaType::QVariantList:
        return QString::fromUtf8(QJsonDocument::fromVariant(deger).toJson(QJsonDocument::Compact));
    default:
        return deger.toString();
    }
}
