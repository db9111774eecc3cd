/*
 * Holds the permission editor's state and converts it from and to the stored document. The
 * constructor fills the full-rights flag, the level per module and the set of chosen page ids;
 * role, level and page changes then edit them, and _json() writes them out. Roles are not stored
 * as state: the matching one is worked out from the levels whenever it is asked for. The page set
 * may hold pages of modules that are off or chips that are disabled, so the chip methods and
 * _json() narrow it when they read it.
 */
#include "pages/kullanicilar/kullanici.yetki.durumu.h"

#include "library/istek/yetkiler.h"

#include <algorithm>
#include <cmath>

namespace {

// Pairs each level with the module key at the same position, so the order of moduller must match
// the columns of the table in roller(). The index is not checked: a list may hold at most eight
// levels.
YetkiRolu yeniRol(const char* anahtar, const char* ad, std::initializer_list<int> seviyeler)
{
    static const char* const moduller[] = {"cari", "stok", "fatura", "kasa", "teklif", "servis", "rapor", "ayarlar"};
    YetkiRolu r{QString::fromUtf8(anahtar), QString::fromUtf8(ad), {}};
    int i = 0;
    for (int s : seviyeler) r.seviyeler.insert(QString::fromLatin1(moduller[i++]), s);
    return r;
}

}  // namespace

const QList<YetkiRolu>& KullaniciYetkiDurumu::roller()
{
    //                                                    cari stok fatura kasa teklif servis rapor ayarlar
    static const QList<YetkiRolu> r{
        yeniRol("yonetici", "Yönetici", {2, 2, 2, 2, 2, 2, 2, 2}),
        yeniRol("muhasebe", "Muhasebe", {2, 1, 2, 2, 1, 0, 2, 0}),
        yeniRol("satis", "Satış", {2, 1, 1, 0, 2, 0, 0, 0}),
        yeniRol("depo", "Depo", {1, 2, 1, 0, 1, 0, 0, 0}),
        yeniRol("servis", "Teknik Servis", {1, 1, 0, 0, 0, 2, 0, 0}),
        yeniRol("izleyici", "İzleyici", {1, 1, 1, 1, 1, 1, 1, 0}),
    };
    return r;
}

// The pointer leads into the static list of roller(), so callers may keep it; an unknown key gives
// null.
const YetkiRolu* KullaniciYetkiDurumu::rol(const QString& anahtar)
{
    for (const YetkiRolu& r : roller()) {
        if (r.anahtar == anahtar) return &r;
    }
    return nullptr;
}

QString KullaniciYetkiDurumu::modulBasligi(const EntMenuGrup& grup)
{
    static const QHash<QString, QString> basliklar{
        {QStringLiteral("cari"), QStringLiteral("Cari")},         {QStringLiteral("stok"), QStringLiteral("Stok")},
        {QStringLiteral("fatura"), QStringLiteral("Fatura")},     {QStringLiteral("kasa"), QStringLiteral("Kasa")},
        {QStringLiteral("teklif"), QStringLiteral("Teklifler")},  {QStringLiteral("servis"), QStringLiteral("Servis")},
        {QStringLiteral("rapor"), QStringLiteral("Raporlar")},    {QStringLiteral("ayarlar"), QStringLiteral("Ayarlar")},
    };
    return basliklar.value(grup.modul, grup.baslik);
}

QString KullaniciYetkiDurumu::seviyeAdi(int seviye)
{
    switch (seviye) {
    case 1: return QStringLiteral("Görüntüle");
    case 2: return QStringLiteral("Tam");
    default: return QStringLiteral("Kapalı");
    }
}

JsonNesne KullaniciYetkiDurumu::belgeOku(const std::optional<QString>& yetkiJson)
{
    if (!yetkiJson || yetkiJson->trimmed().isEmpty()) return {};
    return JsonNesne::parse(yetkiJson->toUtf8()).value_or(JsonNesne());
}

KullaniciYetkiDurumu::KullaniciYetkiDurumu(const EntKullanici& kullanici, QList<EntMenuGrup> gruplar)
    : gruplar_(std::move(gruplar))
{
    const JsonNesne belge = belgeOku(kullanici.yetkiJson);
    const bool yeni = !kullanici.id || *kullanici.id <= 0;
    // Only a new user without a document starts as "izleyici". The role is used without a null
    // check, so roller() must keep an entry with that key.
    if (yeni && belge.isEmpty()) {
        tam_ = false;
        const YetkiRolu* izleyici = rol(QString::fromLatin1(izleyiciRolu));
        for (const EntMenuGrup& g : gruplar_) seviyeler_.insert(g.modul, izleyici->seviye(g.modul));
    } else {
        // An existing user with nothing readable stored opens with full rights, as the
        // permission checks read such a document.
        tam_ = Yetkiler::tamMi(belge);
        for (const EntMenuGrup& g : gruplar_) seviyeler_.insert(g.modul, tam_ ? 2 : Yetkiler::seviyeOf(belge, g.modul));
    }
    const JsonDeger* sayfalar = belge.find("sayfalar");
    // A page list counts only without full rights. Entries that are not numbers are skipped, and a
    // fraction is cut, so 12.7 selects page 12.
    if (!tam_ && sayfalar && sayfalar->isArray()) {
        for (const JsonDeger& e : sayfalar->toArray()) {
            if (e.isNumber()) secili_.insert(static_cast<int>(std::trunc(e.toDouble())));
        }
    } else {
        // No page list means no restriction, so every page starts selected.
        tumSayfalariSec();
    }
}

QList<int> KullaniciYetkiDurumu::_tumSayfaIdleri() const
{
    QList<int> idler;
    for (const EntMenuGrup& g : gruplar_) {
        for (const EntSayfa& s : g.sayfalar) idler.append(s.id);
    }
    return idler;
}

void KullaniciYetkiDurumu::tumSayfalariSec()
{
    secili_.clear();
    for (int id : _tumSayfaIdleri()) secili_.insert(id);
}

void KullaniciYetkiDurumu::_rolSec(const QString& anahtar)
{
    tam_ = anahtar == QLatin1String(yoneticiRolu);
    const YetkiRolu* r = rol(anahtar);
    // An unknown role key sets every module to 0 and leaves full rights off.
    for (const EntMenuGrup& g : gruplar_) seviyeler_.insert(g.modul, r ? r->seviye(g.modul) : 0);
    tumSayfalariSec();
}

void KullaniciYetkiDurumu::_seviyeDegis(const QString& modul, int seviye)
{
    const int onceki = this->seviye(modul);
    seviyeler_.insert(modul, std::clamp(seviye, 0, 2));
    // Only a module going from off to on gets all its pages selected. From 1 to 2 the pages
    // deselected by hand stay so; from 2 to 0 and back to 1 they are all selected again.
    if (onceki != 0 || seviye <= 0) return;
    for (const EntMenuGrup& g : gruplar_) {
        if (g.modul != modul) continue;
        for (const EntSayfa& s : g.sayfalar) secili_.insert(s.id);
    }
}

void KullaniciYetkiDurumu::sayfaDegis(int id, bool secili)
{
    if (secili) secili_.insert(id);
    else secili_.remove(id);
}

std::optional<QString> KullaniciYetkiDurumu::_eslesenRol() const
{
    for (const YetkiRolu& r : roller()) {
        if (r.anahtar == QLatin1String(yoneticiRolu)) continue;
        // Only modules that have a group are compared, and the first match wins. With just "cari"
        // and "stok" shown, both at 1, "servis" is found before "izleyici".
        const bool esit = std::all_of(gruplar_.begin(), gruplar_.end(),
                                      [&](const EntMenuGrup& g) { return r.seviye(g.modul) == seviye(g.modul); });
        if (esit) return r.anahtar;
    }
    return std::nullopt;
}

std::optional<QString> KullaniciYetkiDurumu::seciliRol() const
{
    if (tam_) return QString::fromLatin1(yoneticiRolu);
    return _eslesenRol();
}

bool KullaniciYetkiDurumu::cipEtkin(int id, const QString& modul) const
{
    if (id == hataKayitlari) return false;
    // A write page needs level 2; any other page stays enabled even at level 0.
    return !(Yetkiler::yazmaSayfasi(id) && seviye(modul) < 2);
}

bool KullaniciYetkiDurumu::cipSecili(int id, const QString& modul) const
{
    // The set itself is not changed by a disabled chip, so a write page hidden as unselected at
    // level 1 shows selected again at level 2.
    return cipEtkin(id, modul) && secili_.contains(id);
}

QString KullaniciYetkiDurumu::cipIpucu(int id, const QString& modul) const
{
    if (id == hataKayitlari) return QStringLiteral("Yalnızca tam yetkili yönetici görür");
    if (!cipEtkin(id, modul)) return QStringLiteral("Bu sayfa kayıt oluşturur; modül 'Tam' olmalı");
    return {};
}

JsonNesne KullaniciYetkiDurumu::_json() const
{
    JsonNesne n;
    // Full rights count as 2 for every module, whatever levels are held; otherwise a module
    // without a group counts as 0.
    auto duzey = [this](const char* modul) { return tam_ ? 2 : seviye(QString::fromLatin1(modul)); };
    if (tam_) {
        n.ekle("tamYetki", true);
    } else {
        // Levels that match no ready role are written as "ozel".
        n.ekle("rol", _eslesenRol().value_or(QStringLiteral("ozel")));
        JsonNesne moduller;
        for (const EntMenuGrup& g : gruplar_) moduller.ekle(g.modul, seviye(g.modul));
        n.ekle("moduller", std::move(moduller));

        // The pages of the modules that are on; a set that holds all of them restricts nothing.
        QList<int> acik;
        for (const EntMenuGrup& g : gruplar_) {
            if (seviye(g.modul) <= 0) continue;
            for (const EntSayfa& s : g.sayfalar) acik.append(s.id);
        }
        // With no module on, the list is empty and all_of is true, so no "sayfalar" key is
        // written. On reading, a missing key selects every page again.
        const bool hepsi = std::all_of(acik.begin(), acik.end(), [this](int id) { return secili_.contains(id); });
        if (!hepsi) {
            QList<int> izinli;
            for (int id : acik) {
                // An id listed under two modules is written once. With pages 8, 3 and 5 open and 5
                // deselected, the sorted result is 3, 8.
                if (secili_.contains(id) && !izinli.contains(id)) izinli.append(id);
            }
            std::sort(izinli.begin(), izinli.end());
            n.ekle("sayfalar", diziYaz(izinli));
        }
    }
    // These flags are derived from the levels on each call: creating needs 2, seeing needs 1, and
    // adding users or editing permissions needs full rights. With "cari" at 2 and "stok" at 1,
    // customers may be added and stock may be seen.
    n.ekle("musteriEkleyebilsin", duzey("cari") == 2)
        .ekle("kullanicilariGorsun", duzey("ayarlar") >= 1)
        .ekle("kullaniciEkleyebilsin", tam_)
        .ekle("yetkiDuzenleyebilsin", tam_)
        .ekle("durumEkleyebilsin", duzey("servis") == 2)
        .ekle("servisKaydiEkleyebilsin", duzey("servis") == 2)
        .ekle("tamamlanmisKayitlariGorebilsin", duzey("servis") >= 1)
        .ekle("teklifOlusturabilsin", duzey("teklif") == 2)
        .ekle("teklifleriGorsun", duzey("teklif") >= 1)
        .ekle("teklifMusterileriGorsun", duzey("teklif") >= 1)
        .ekle("stoklariGorsun", duzey("stok") >= 1)
        .ekle("lisansTakibiGorsun", duzey("ayarlar") >= 1);
    return n;
}
