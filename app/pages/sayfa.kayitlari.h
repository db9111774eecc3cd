#pragma once

class QWidget;

// Registers every page area's factories (SayfaKayitlari, SayfaBaglantilari); called once at
// start by the app's root, and by the tests.
void sayfaKayitlariniKur();

// A fresh login page and a fresh home shell, for the root and for the pages that sign in or out.
QWidget* girisSayfasiOlustur();
QWidget* anasayfaOlustur();
