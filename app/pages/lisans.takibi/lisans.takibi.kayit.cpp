#include "library/classes/sayfa.kayitlari.h"

// The pages of this area register their factories here.
void lisansTakibiSayfalariniKaydet()
{
}
