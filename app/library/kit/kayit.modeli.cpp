#include "library/kit/kayit.modeli.h"

#include "library/classes/islemler.h"
#include "library/widgets/deger.metni.h"

QString kolonMetni(const QVariant& deger, KolonBicimi bicim, const QString& tarihKalibi)
{
    switch (bicim) {
    case KolonBicimi::metin:
        return deger.typeId() == QMetaType::QString ? deger.toString() : degerMetni(deger);
    case KolonBicimi::para:
        return Islemler::fiyatFormat(deger);
    case KolonBicimi::tarih:
        return Islemler::tarihFormat(deger, tarihKalibi);
    case KolonBicimi::tamSayi:
        return QString::number(deger.toLongLong());
    }
    return {};
}
