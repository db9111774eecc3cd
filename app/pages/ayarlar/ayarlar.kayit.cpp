#include "library/classes/sayfa.kayitlari.h"
#include "pages/ayarlar/aktif.oturumlar.h"

void ayarlarSayfalariniKaydet()
{
    SayfaKayitlari::kaydet(131, [] { return aktifOturumlarOlustur(false); });
}
