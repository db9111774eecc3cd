// What the shell opens of the settings area: the own-password dialog and the active-sessions
// screen as a page of its own.
#include "pages/anasayfa/anasayfa.ortak.h"

#include "pages/ayarlar/aktif.oturumlar.h"
#include "pages/ayarlar/sifre.degistir.dialog.h"

namespace AnasayfaOrtak {

void sifreDegistirAc(QWidget* baglam)
{
    // Not awaited: the dialog runs on its own over the shell.
    SifreDegistirDialog::ac(baglam);
}

QWidget* aktifOturumlarSayfasi()
{
    return aktifOturumlarOlustur(true);
}

}  // namespace AnasayfaOrtak
