#include "pages/sayfa.kayitlari.h"

// Runs before main: filling the page table needs no application object.
namespace {
const bool kuruldu = (sayfaKayitlariniKur(), true);
}
