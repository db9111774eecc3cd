/*
 * Keeps page factories in one hash built on first use, so a registration finds it ready whatever
 * the start-up order.
 */
#include "library/gezinme/sayfa.kayitlari.h"

#include <QHash>

namespace {

QHash<int, SayfaKayitlari::Fabrika>& tablo()
{
    static QHash<int, SayfaKayitlari::Fabrika> t;
    return t;
}

}  // namespace

void SayfaKayitlari::kaydet(int sayfaId, Fabrika yap) { tablo().insert(sayfaId, std::move(yap)); }

SayfaKayitlari::Fabrika SayfaKayitlari::bul(int sayfaId) { return tablo().value(sayfaId); }
