#pragma once

#include <QString>
#include <QTextDocument>

namespace Kit {

// A tooltip that shows `metin` as it is. Qt guesses rich text for a tooltip (Qt::mightBeRichText),
// so a record's name with markup would be drawn as formatting and could load local images; such a
// text goes as escaped rich text, anything else unchanged. Every tooltip built from a record or
// server text passes through here (the page check refuses other values).
[[nodiscard]] inline QString duzIpucu(const QString& metin)
{
    return Qt::mightBeRichText(metin) ? Qt::convertFromPlainText(metin, Qt::WhiteSpaceNormal) : metin;
}

}  // namespace Kit
