/*
 * Prepares record values for the screen: a card's projected texts are shortened in place, and a
 * table cell's value becomes text by its column's format.
 */
#include "library/kit/kayit.modeli.h"

#include "library/bicim/islemler.h"
#include "library/widgets/deger.metni.h"

void gosterimeKes(KartGorunumu& g)
{
    g.baslik = Islemler::gosterimMetni(g.baslik);
    // An absent subtitle stays nullopt, so data() answers an invalid QVariant for it.
    if (g.altYazi) g.altYazi = Islemler::gosterimMetni(*g.altYazi);
    g.rozet = Islemler::gosterimMetni(g.rozet);
    if (g.sagOgeler) {
        for (ListeKartSagOge& o : *g.sagOgeler) {
            o.metin = Islemler::gosterimMetni(o.metin);
            o.altMetin = Islemler::gosterimMetni(o.altMetin);
        }
    }
}

QString kolonMetni(const QVariant& deger, KolonBicimi bicim, const QString& tarihKalibi)
{
    switch (bicim) {
    case KolonBicimi::metin:
        return Islemler::gosterimMetni(deger.typeId() == QMetaType::QString ? deger.toString() : degerMetni(deger));
    case KolonBicimi::para:
        return Islemler::fiyatFormat(deger);
    case KolonBicimi::tarih:
        return Islemler::tarihFormat(deger, tarihKalibi);
    case KolonBicimi::tamSayi:
        // A null or non-numeric value converts to 0, so its cell reads "0", not blank.
        return QString::number(deger.toLongLong());
    }
    return {};
}
