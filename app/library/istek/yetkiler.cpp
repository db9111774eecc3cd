/*
 * Answers permission questions from the stored document, going from broad rights to narrow ones:
 * full rights, then the module's level, then the page list. Nothing is cached, so a changed
 * document counts from the next call.
 */
#include "library/istek/yetkiler.h"

#include "library/gezinme/sayfa.tanimlari.h"

#include "library/depo/localstorage.h"

#include <cmath>

bool Yetkiler::tamMi(const JsonNesne& belge)
{
    if (belge.value("tamYetki").toBool(false)) return true;
    const JsonDeger* moduller = belge.find("moduller");
    return !moduller || !moduller->isObject();
}

int Yetkiler::seviyeOf(const JsonNesne& belge, QStringView modul)
{
    if (tamMi(belge)) return 2;
    const JsonDeger seviye = belge.value("moduller").value(modul);
    if (!seviye.isNumber()) return 0;
    // Cut towards zero, then clamped before the cast: 1.9 gives 1, -3 gives 0, 7 gives 2.
    const double d = std::trunc(seviye.toDouble());
    if (d < 0) return 0;
    if (d > 2) return 2;
    return static_cast<int>(d);
}

JsonNesne Yetkiler::belge()
{
    return LocalStorage::instance().getMap(QString::fromLatin1(Anahtar::yetkiJson)).value_or(JsonNesne());
}

int Yetkiler::seviye(QStringView modul)
{
    return seviyeOf(belge(), modul);
}

bool Yetkiler::tam()
{
    return tamMi(belge());
}

bool Yetkiler::sistemYoneticisi()
{
    return LocalStorage::instance().getString(QString::fromLatin1(Anahtar::sistemYoneticisi)) == QStringLiteral("1");
}

bool Yetkiler::yazmaSayfasi(int id)
{
    const SayfaTanimi* t = SayfaTanimlari::bul(id);
    return t && t->hak == SayfaHakki::Yazma;
}

bool Yetkiler::sayfa(int id, QStringView modul)
{
    const SayfaTanimi* t = SayfaTanimlari::bul(id);
    // A page without a definition is treated as a read page.
    const SayfaHakki hak = t ? t->hak : SayfaHakki::Okuma;
    // Decided before full rights are looked at, so those alone do not open such a page.
    if (hak == SayfaHakki::SistemYoneticisi) return sistemYoneticisi();
    const JsonNesne b = belge();
    if (tamMi(b)) return true;
    if (hak == SayfaHakki::TamYetki) return false;
    const int seviye = seviyeOf(b, modul);
    if (seviye == 0) return false;
    if (hak == SayfaHakki::Yazma && seviye < 2) return false;
    const JsonDeger* sayfalar = b.find("sayfalar");
    // Without a page list the module level suffices; an empty list refuses every page that gets
    // this far.
    if (!sayfalar || !sayfalar->isArray()) return true;
    for (const JsonDeger& e : sayfalar->toArray()) {
        if (e.isNumber() && std::trunc(e.toDouble()) == static_cast<double>(id)) return true;
    }
    return false;
}
