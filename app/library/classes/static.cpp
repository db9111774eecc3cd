/*
 * Defines the application's whole menu and narrows it to what the signed-in user may open, and
 * reads that user and the rights back from local storage. tumMenuGruplari lists the groups and
 * pages, filtrele drops what the rights or the e-invoice setting exclude, and menuGruplari joins
 * the two with the live values. Menu entries carry a factory, so a page widget is built only when
 * its entry is chosen. Missing or unreadable stored records turn into default objects instead of
 * errors.
 */
#include "library/classes/static.h"

#include "library/classes/localstorage.h"
#include "library/classes/sayfa.kayitlari.h"
#include "library/classes/yetkiler.h"
#include "library/servisler/ayar/servis.ayar.h"
#include "library/widgets/yer.tutucu.sayfa.h"

namespace {

// The page is looked up when it is chosen: the pages register their factories at start, and a
// screen that is not in the program yet shows its title only.
EntSayfa sayfa(int id, const QString& baslik, const QString& ikon)
{
    // The lambda copies id and title because it outlives this call inside the returned entry. Each
    // call builds a page, and the placeholder is created without a parent, so the caller takes
    // ownership of it.
    return EntSayfa{id, baslik, ikon, [id, baslik]() -> QWidget* {
                        if (SayfaKayitlari::Fabrika yap = SayfaKayitlari::bul(id)) return yap();
                        return new YerTutucuSayfa(baslik);
                    }};
}

} // namespace

// The order here is the order of the menu. A page's number is its key in SayfaKayitlari and in the
// rights check, and filtrele names two of them directly, so renumbering a page means changing
// those places as well. The last string of a group is the module key used for rights; it is
// independent of the title, as with "Teklifler" and "teklif".
QList<EntMenuGrup> Static::tumMenuGruplari() const
{
    return {
        {QStringLiteral("Cari"), QStringLiteral("groups_2"),
         {sayfa(1, QStringLiteral("Cari Listesi"), QStringLiteral("list_alt")),
          sayfa(101, QStringLiteral("Cari Ekstre"), QStringLiteral("receipt_long")),
          sayfa(105, QStringLiteral("Cari Mahsup"), QStringLiteral("compare_arrows")),
          sayfa(109, QStringLiteral("Excel'den Cari Aktar"), QStringLiteral("upload_file"))},
         QStringLiteral("cari")},
        {QStringLiteral("Stok"), QStringLiteral("inventory_2"),
         {sayfa(8, QStringLiteral("Stok Listesi"), QStringLiteral("list_alt")),
          sayfa(107, QStringLiteral("Kategoriler"), QStringLiteral("category")),
          sayfa(102, QStringLiteral("Birimler"), QStringLiteral("straighten")),
          sayfa(103, QStringLiteral("Fiyat Listeleri"), QStringLiteral("sell")),
          sayfa(104, QStringLiteral("Stok Hareketleri"), QStringLiteral("swap_vert")),
          sayfa(106, QStringLiteral("Stok Sayımı"), QStringLiteral("fact_check")),
          sayfa(108, QStringLiteral("Excel'den Stok Aktar"), QStringLiteral("upload_file"))},
         QStringLiteral("stok")},
        {QStringLiteral("Fatura"), QStringLiteral("receipt_long"),
         {sayfa(112, QStringLiteral("Fatura Listesi"), QStringLiteral("list_alt")),
          sayfa(110, QStringLiteral("Satış Faturası"), QStringLiteral("upload_file")),
          sayfa(113, QStringLiteral("Gelen e-Fatura"), QStringLiteral("inbox")),
          sayfa(111, QStringLiteral("Alış Faturası"), QStringLiteral("download"))},
         QStringLiteral("fatura")},
        {QStringLiteral("Kasa"), QStringLiteral("account_balance_wallet"),
         {sayfa(123, QStringLiteral("Kasa Durumu"), QStringLiteral("account_balance")),
          sayfa(120, QStringLiteral("Kasa Hareketleri"), QStringLiteral("list_alt")),
          sayfa(121, QStringLiteral("Tahsilat"), QStringLiteral("south_west")),
          sayfa(122, QStringLiteral("Ödeme"), QStringLiteral("north_east")),
          sayfa(124, QStringLiteral("Kasalar Arası Aktarım"), QStringLiteral("swap_horiz")),
          sayfa(125, QStringLiteral("Kasa Tanımları"), QStringLiteral("edit_note"))},
         QStringLiteral("kasa")},
        {QStringLiteral("Teklifler"), QStringLiteral("document_scanner"),
         {sayfa(6, QStringLiteral("Teklif Listesi"), QStringLiteral("list_alt")),
          sayfa(142, QStringLiteral("Teklif Raporu"), QStringLiteral("query_stats"))},
         QStringLiteral("teklif")},
        {QStringLiteral("Servis"), QStringLiteral("build"),
         {sayfa(4, QStringLiteral("Servis Kayıtları"), QStringLiteral("file_copy")),
          sayfa(5, QStringLiteral("Tamamlanmış Servisler"), QStringLiteral("checklist")),
          sayfa(3, QStringLiteral("Servis Durumları"), QStringLiteral("filter_alt"))},
         QStringLiteral("servis")},
        {QStringLiteral("Raporlar"), QStringLiteral("bar_chart"),
         {sayfa(141, QStringLiteral("Günlük Rapor"), QStringLiteral("today")),
          sayfa(140, QStringLiteral("Satış / Alış Özeti"), QStringLiteral("summarize")),
          sayfa(143, QStringLiteral("Cari Raporu"), QStringLiteral("groups")),
          sayfa(144, QStringLiteral("Stok Raporu"), QStringLiteral("inventory")),
          sayfa(145, QStringLiteral("Fatura Raporu"), QStringLiteral("receipt_long"))},
         QStringLiteral("rapor")},
        {QStringLiteral("Ayarlar"), QStringLiteral("settings"),
         {sayfa(10, QStringLiteral("Genel / Firma"), QStringLiteral("tune")),
          sayfa(2, QStringLiteral("Kullanıcılar"), QStringLiteral("person_outline")),
          sayfa(9, QStringLiteral("Lisans Takibi"), QStringLiteral("verified_user")),
          sayfa(130, QStringLiteral("e-Fatura Ayarları"), QStringLiteral("receipt")),
          sayfa(131, QStringLiteral("Aktif Oturumlar"), QStringLiteral("devices")),
          sayfa(132, QStringLiteral("Hata Kayıtları"), QStringLiteral("bug_report")),
          sayfa(134, QStringLiteral("Firma Yönetimi"), QStringLiteral("domain"))},
         QStringLiteral("ayarlar")},
    };
}

// Builds a new list and leaves the input as it is. Rights arrive as functions and the e-invoice
// state as a flag, so the result depends on the arguments alone.
QList<EntMenuGrup> Static::filtrele(const QList<EntMenuGrup>& gruplar,
                                    const std::function<int(const QString&)>& seviye,
                                    const std::function<bool(int, const QString&)>& sayfaIzni,
                                    bool eFaturaAcik)
{
    QList<EntMenuGrup> sonuc;
    for (const EntMenuGrup& grup : gruplar) {
        // Level 0 hides the whole group without asking about its pages.
        if (seviye(grup.modul) == 0) continue;
        EntMenuGrup yeni{grup.baslik, grup.ikon, {}, grup.modul};
        for (const EntSayfa& s : grup.sayfalar) {
            if (!sayfaIzni(s.id, grup.modul)) continue;
            // Both e-invoice pages go when the feature is off, whatever the rights say: with full
            // rights, "Fatura" keeps 112, 110 and 111, and "Ayarlar" loses 130.
            if (!eFaturaAcik && (s.id == 113 || s.id == 130)) continue;
            yeni.sayfalar.append(s);
        }
        // A group left without pages is dropped, so the menu shows no empty headings.
        if (!yeni.sayfalar.isEmpty()) sonuc.append(std::move(yeni));
    }
    return sonuc;
}

// Computed afresh on each call, so changed rights or a changed e-invoice setting take effect the
// next time the menu is asked for.
QList<EntMenuGrup> Static::menuGruplari() const
{
    return filtrele(tumMenuGruplari(), [](const QString& m) { return Yetkiler::seviye(m); },
                    [](int id, const QString& m) { return Yetkiler::sayfa(id, m); }, AyarServis::eFaturaAcik());
}

// The permitted pages of all groups in menu order. A page's position shifts with the user's
// rights, so identify it by id and not by index.
QList<EntSayfa> Static::sayfalar() const
{
    QList<EntSayfa> tum;
    for (const EntMenuGrup& g : menuGruplari()) tum.append(g.sayfalar);
    return tum;
}

EntKullanici Static::getKullanici()
{
    EntKullanici bos;
    // Clearing the id marks the fallback as no user, whatever a default EntKullanici holds. It is
    // returned both when nothing is stored and when the stored map cannot be read as a user.
    bos.id.reset();
    const auto harita = LocalStorage::instance().getMap(Anahtar::kullanici);
    if (!harita) return bos;
    return EntKullanici::fromNesne(*harita).value_or(bos);
}

EntYetki Static::getYetki()
{
    const auto belge = LocalStorage::instance().getMap(Anahtar::yetkiJson);
    // A missing record is parsed as an empty object, so fromJson decides what absent fields mean;
    // the default EntYetki is used only when parsing gives nothing.
    return EntYetki::fromJson(belge.value_or(JsonNesne())).value_or(EntYetki{});
}
