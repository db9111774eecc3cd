// What the shell opens of the settings area: the own-password dialog and the active-sessions
// screen as a page of its own, both registered by that area.
#include "pages/anasayfa/kabuk.h"

#include "library/classes/sayfa.baglantilari.h"
#include "library/kit/sayfa.tabani.h"

namespace Kabuk {

void sifreDegistirAc(QWidget* baglam)
{
    // Not awaited: the dialog runs on its own over the shell.
    if (SayfaBaglantilari::sifreDegistir) SayfaBaglantilari::sifreDegistir(baglam);
}

void aktifOturumlariAc()
{
    // Not awaited: the page closes by its own back arrow.
    if (SayfaBaglantilari::aktifOturumlar) Kit::sayfaAc<bool>(SayfaBaglantilari::aktifOturumlar());
}

}  // namespace Kabuk
