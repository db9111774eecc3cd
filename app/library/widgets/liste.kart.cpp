/*
 * Joins the parts that hold visible text, leaving out missing and blank ones.
 */
#include "library/widgets/liste.kart.h"

QString listeAltYazi(const QList<std::optional<QString>>& parts, const QString& ayirac)
{
    QStringList kalan;
    for (const auto& p : parts)
        if (p && !p->trimmed().isEmpty())
            kalan.append(*p);
    return kalan.join(ayirac);
}
