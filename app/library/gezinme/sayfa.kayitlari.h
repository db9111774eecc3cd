#pragma once

#include <QString>

#include "library/gezinme/sayfa.tanimlari.h"

#include <functional>

class QWidget;

// Factories of the menu pages by page id. The library knows pages only by id: each page area
// registers its factories from the app's composition root (pages/sayfa.kayitlari.cpp), so no
// library file includes a page.
namespace SayfaKayitlari {

using Fabrika = std::function<QWidget*()>;

// A later registration of the same id replaces the earlier one.
void kaydet(int sayfaId, Fabrika yap);
inline void kaydet(SayfaId id, Fabrika yap) { kaydet(sayfaNo(id), std::move(yap)); }
// Empty when no page registered the id.
[[nodiscard]] Fabrika bul(int sayfaId);
[[nodiscard]] inline Fabrika bul(SayfaId id) { return bul(sayfaNo(id)); }

}  // namespace SayfaKayitlari
