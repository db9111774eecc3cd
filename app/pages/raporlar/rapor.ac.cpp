/*
 * Casts a handed-over widget to SayfaTabani, deleting it when the cast fails.
 */
#include "pages/raporlar/rapor.ac.h"

#include "library/kit/sayfa.tabani.h"

SayfaTabani* raporAcilacakSayfa(QWidget* sayfa)
{
    auto* kitSayfasi = qobject_cast<SayfaTabani*>(sayfa);
    if (!kitSayfasi) delete sayfa;
    return kitSayfasi;
}
