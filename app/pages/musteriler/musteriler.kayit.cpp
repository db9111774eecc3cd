#include "library/gezinme/sayfa.baglantilari.h"
#include "pages/musteriler/musteri.yonetim.h"

// What this area offers the others: its customer editor (the licence list opens it).
void musterilerSayfalariniKaydet()
{
    SayfaBaglantilari::musteriDuzenle = [](EntMusteri musteri) -> SayfaTabani* { return new MusteriYonetim(std::move(musteri)); };
}
