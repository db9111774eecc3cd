#include "pages/sayfa.kayitlari.h"

// One registration table per page area (pages/<area>/<area>.kayit.cpp).
void ayarlarSayfalariniKaydet();
void carilerSayfalariniKaydet();
void kasaSayfalariniKaydet();
void stoklarSayfalariniKaydet();
void aktarimSayfalariniKaydet();
void pdfSayfalariniKaydet();

void sayfaKayitlariniKur()
{
    ayarlarSayfalariniKaydet();
    carilerSayfalariniKaydet();
    kasaSayfalariniKaydet();
    stoklarSayfalariniKaydet();
    aktarimSayfalariniKaydet();
    pdfSayfalariniKaydet();
}
