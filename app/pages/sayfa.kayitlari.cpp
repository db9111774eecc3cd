/*
 * Runs the page areas' registration functions one after another. They are declared here by hand
 * instead of coming from headers, so a misspelt name shows up only when the program is linked. A
 * new area needs both a declaration and a call: with the declaration alone the program still
 * builds, but that area's registration does not run.
 */
#include "pages/sayfa.kayitlari.h"

// One registration table per page area (pages/<area>/<area>.kayit.cpp).
void ayarlarSayfalariniKaydet();
void carilerSayfalariniKaydet();
void kasaSayfalariniKaydet();
void stoklarSayfalariniKaydet();
void aktarimSayfalariniKaydet();
void pdfSayfalariniKaydet();
void faturaSayfalariniKaydet();
void efaturaSayfalariniKaydet();
void tekliflerSayfalariniKaydet();
void servisKayitlariSayfalariniKaydet();
void durumlarSayfalariniKaydet();
void musterilerSayfalariniKaydet();
void lisansTakibiSayfalariniKaydet();
void raporlarSayfalariniKaydet();
void kullanicilarSayfalariniKaydet();
void sistemSayfalariniKaydet();

void sayfaKayitlariniKur()
{
    ayarlarSayfalariniKaydet();
    carilerSayfalariniKaydet();
    kasaSayfalariniKaydet();
    stoklarSayfalariniKaydet();
    aktarimSayfalariniKaydet();
    pdfSayfalariniKaydet();
    faturaSayfalariniKaydet();
    efaturaSayfalariniKaydet();
    tekliflerSayfalariniKaydet();
    servisKayitlariSayfalariniKaydet();
    durumlarSayfalariniKaydet();
    musterilerSayfalariniKaydet();
    lisansTakibiSayfalariniKaydet();
    raporlarSayfalariniKaydet();
    kullanicilarSayfalariniKaydet();
    sistemSayfalariniKaydet();
}
