// What the shell opens of the settings area: the own-password dialog and the active-sessions
// screen as a page of its own.
#include "pages/anasayfa/kabuk.h"

#include "library/kit/sayfa.tabani.h"
#include "pages/ayarlar/aktif.oturumlar.h"
#include "pages/ayarlar/sifre.degistir.dialog.h"

namespace Kabuk {

void sifreDegistirAc(QWidget* baglam)
{
    // Not awaited: the dialog runs on its own over the shell.
    SifreDegistirDialog::ac(baglam);
}

void aktifOturumlariAc()
{
    // Not awaited: the page closes by its own back arrow.
    Kit::sayfaAc<bool>(aktifOturumlarOlustur());
}

}  // namespace Kabuk
