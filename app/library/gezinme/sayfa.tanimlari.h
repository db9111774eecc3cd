#pragma once

#include <QList>
#include <QString>

// Every menu page in one place: its id, title, icon, module and the right it needs. The drawer
// and the dashboard (through Static), the rights check and the page registry
// (SayfaKayitlari::kaydet(SayfaId, ...)) read this table; nothing else spells a page's id, title
// or icon. The numbers are the ones stored in permission documents: never renumber.
enum class SayfaId : int {
    CariListesi = 1,
    Kullanicilar = 2,
    ServisDurumlari = 3,
    ServisKayitlari = 4,
    TamamlanmisServisler = 5,
    TeklifListesi = 6,
    StokListesi = 8,
    LisansTakibi = 9,
    GenelFirma = 10,
    CariEkstre = 101,
    Birimler = 102,
    FiyatListeleri = 103,
    StokHareketleri = 104,
    CariMahsup = 105,
    StokSayimi = 106,
    Kategoriler = 107,
    ExceldenStokAktar = 108,
    ExceldenCariAktar = 109,
    SatisFaturasi = 110,
    AlisFaturasi = 111,
    FaturaListesi = 112,
    GelenEFatura = 113,
    KasaHareketleri = 120,
    Tahsilat = 121,
    Odeme = 122,
    KasaDurumu = 123,
    KasalarArasiAktarim = 124,
    KasaTanimlari = 125,
    EFaturaAyarlari = 130,
    AktifOturumlar = 131,
    HataKayitlari = 132,
    FirmaYonetimi = 134,
    SatisAlisOzeti = 140,
    GunlukRapor = 141,
    TeklifRaporu = 142,
    CariRaporu = 143,
    StokRaporu = 144,
    FaturaRaporu = 145,
};

[[nodiscard]] constexpr int sayfaNo(SayfaId id) { return static_cast<int>(id); }

// What a page asks of the user beyond its module being visible.
enum class SayfaHakki {
    Okuma,             // the module at read level
    Yazma,             // the module at write level (an entry screen)
    TamYetki,          // full rights only
    SistemYoneticisi,  // the system administrator only
};

struct SayfaTanimi {
    SayfaId id;
    QString baslik;
    QString ikon;       // glyph of the icon font, in the drawer
    QString modul;      // permission module, and the menu group it sits in
    SayfaHakki hak = SayfaHakki::Okuma;
    bool eFatura = false;  // shown only while e-invoicing is on
    QString kartIkonu;     // the row icon on the dashboard's module card; empty: ikon
};

struct MenuGrupTanimi {
    QString baslik;
    QString ikon;
    QString modul;
};

namespace SayfaTanimlari {

// The groups in menu order, and the pages in menu order (group by group).
[[nodiscard]] const QList<MenuGrupTanimi>& gruplar();
[[nodiscard]] const QList<SayfaTanimi>& hepsi();
// The page of an id, none for a number no page has.
[[nodiscard]] const SayfaTanimi* bul(int id);
[[nodiscard]] inline const SayfaTanimi* bul(SayfaId id) { return bul(sayfaNo(id)); }

}  // namespace SayfaTanimlari
