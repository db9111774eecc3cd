/*
 * Builds the menu from the tables in SayfaTanimlari and narrows it to what the signed-in user may
 * open. The full registry goes through filtrele with the answers of Yetkiler and the e-invoicing
 * switch, and sayfalar flattens what is left. Entries carry a factory rather than a widget, so
 * building a menu creates no page. The stored user and permissions are read separately, with empty
 * values as fallback.
 */
#include "library/gezinme/static.h"

#include "library/depo/localstorage.h"
#include "library/gezinme/sayfa.kayitlari.h"
#include "library/gezinme/sayfa.tanimlari.h"
#include "library/istek/yetkiler.h"

#include <QLabel>

namespace {

// The page is looked up when it is chosen: the pages register their factories at start, and a
// screen that is not in the program yet shows its title only.
EntSayfa sayfa(int id, const QString& baslik, const QString& ikon)
{
    // Captured by value: the entry outlives the references passed in here.
    return EntSayfa{id, baslik, ikon, [id, baslik]() -> QWidget* {
                        if (SayfaKayitlari::Fabrika yap = SayfaKayitlari::bul(id)) return yap();
                        // A screen not in the program yet shows its title only.
                        auto* yer = new QLabel(baslik);
                        yer->setObjectName(QStringLiteral("yerTutucuSayfa"));
                        // QLabel would otherwise guess the format and could render a title as
                        // markup.
                        yer->setTextFormat(Qt::PlainText);
                        yer->setAlignment(Qt::AlignCenter);
                        return yer;
                    }};
}

} // namespace

QList<EntMenuGrup> Static::tumMenuGruplari() const
{
    QList<EntMenuGrup> gruplar;
    for (const MenuGrupTanimi& g : SayfaTanimlari::gruplar()) {
        EntMenuGrup grup{g.baslik, g.ikon, {}, g.modul};
        // Pages keep the order of hepsi(); one whose modul matches no group appears nowhere.
        for (const SayfaTanimi& t : SayfaTanimlari::hepsi())
            if (t.modul == g.modul) grup.sayfalar.append(sayfa(sayfaNo(t.id), t.baslik, t.ikon));
        gruplar.append(std::move(grup));
    }
    return gruplar;
}

QList<EntMenuGrup> Static::filtrele(const QList<EntMenuGrup>& gruplar,
                                    const std::function<int(const QString&)>& seviye,
                                    const std::function<bool(int, const QString&)>& sayfaIzni,
                                    bool eFaturaAcik)
{
    QList<EntMenuGrup> sonuc;
    for (const EntMenuGrup& grup : gruplar) {
        // Level 0 hides the whole group before sayfaIzni is asked, so a page right cannot bring it
        // back.
        if (seviye(grup.modul) == 0) continue;
        EntMenuGrup yeni{grup.baslik, grup.ikon, {}, grup.modul};
        for (const EntSayfa& s : grup.sayfalar) {
            if (!sayfaIzni(s.id, grup.modul)) continue;
            if (!eFaturaAcik) {
                const SayfaTanimi* t = SayfaTanimlari::bul(s.id);
                // With e-invoicing off, an id without a definition stays; only pages marked
                // eFatura drop out.
                if (t && t->eFatura) continue;
            }
            yeni.sayfalar.append(s);
        }
        if (!yeni.sayfalar.isEmpty()) sonuc.append(std::move(yeni));
    }
    return sonuc;
}

QList<EntMenuGrup> Static::menuGruplari() const
{
    return filtrele(tumMenuGruplari(), [](const QString& m) { return Yetkiler::seviye(m); },
                    [](int id, const QString& m) { return Yetkiler::sayfa(id, m); }, eFaturaAcikMi());
}

QList<EntSayfa> Static::sayfalar() const
{
    QList<EntSayfa> tum;
    for (const EntMenuGrup& g : menuGruplari()) tum.append(g.sayfalar);
    return tum;
}

EntKullanici Static::getKullanici()
{
    EntKullanici bos;
    // The fallback must carry no id, whatever EntKullanici starts with.
    bos.id.reset();
    const auto harita = LocalStorage::instance().getMap(Anahtar::kullanici);
    if (!harita) return bos;
    return EntKullanici::fromNesne(*harita).value_or(bos);
}

EntYetki Static::getYetki()
{
    const auto belge = LocalStorage::instance().getMap(Anahtar::yetkiJson);
    // A missing document is read as an empty object; the default EntYetki serves only when
    // fromJson fails.
    return EntYetki::fromJson(belge.value_or(JsonNesne())).value_or(EntYetki{});
}
