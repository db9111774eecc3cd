#include "library/classes/sayfa.kayitlari.h"

// The pages of this area by menu page id; ids without a page here show their title only.
void stoklarSayfalariniKaydet()
{
}
