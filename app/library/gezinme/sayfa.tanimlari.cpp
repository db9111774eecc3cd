/*
 * Holds the fixed tables of menu groups and pages, and finds a page's row by its numeric id. A
 * page is tied to its group only by a text key: the third string of a group row equals the fourth
 * field of its page rows. Each table is a function-local static, built on the first call and
 * handed out by const reference, so callers share one copy. The id lookup keeps its own index of
 * pointers into the page table, which works only while that table stays unchanged.
 */
#include "library/gezinme/sayfa.tanimlari.h"

#include <QHash>

namespace {

using H = SayfaHakki;
using I = SayfaId;

// Copies a UTF-16 literal up to its terminating zero into a QString, so letters such as ı and ş
// need no 8-bit decoding at run time.
QString m(const char16_t* s) { return QString::fromUtf16(s); }

}  // namespace

// The key may differ from the title: the group titled "Teklifler" has the key "teklif", and its
// pages carry that key. Changing a key here without changing it in the page rows leaves those
// pages without a matching group.
const QList<MenuGrupTanimi>& SayfaTanimlari::gruplar()
{
    static const QList<MenuGrupTanimi> t = {
        {m(u"Cari"), m(u"groups_2"), m(u"cari")},
        {m(u"Stok"), m(u"inventory_2"), m(u"stok")},
        {m(u"Fatura"), m(u"receipt_long"), m(u"fatura")},
        {m(u"Kasa"), m(u"account_balance_wallet"), m(u"kasa")},
        {m(u"Teklifler"), m(u"document_scanner"), m(u"teklif")},
        {m(u"Servis"), m(u"build"), m(u"servis")},
        {m(u"Raporlar"), m(u"bar_chart"), m(u"rapor")},
        {m(u"Ayarlar"), m(u"settings"), m(u"ayarlar")},
    };
    return t;
}

// Rows of one group stand together, in the same order as the groups above; a new page belongs in
// its group's block, with a group key spelled exactly as there.
const QList<SayfaTanimi>& SayfaTanimlari::hepsi()
{
    // Fields are filled by position, so a value left out in the middle would shift the rest. Rows
    // that end at the access right, such as KasaTanimlari, leave the flag and the second icon name
    // at the defaults of SayfaTanimi.
    static const QList<SayfaTanimi> t = {
        {I::CariListesi, m(u"Cari Listesi"), m(u"list_alt"), m(u"cari"), H::Okuma, false, m(u"people_alt")},
        {I::CariEkstre, m(u"Cari Ekstre"), m(u"receipt_long"), m(u"cari"), H::Okuma, false, m(u"receipt_long")},
        {I::CariMahsup, m(u"Cari Mahsup"), m(u"compare_arrows"), m(u"cari"), H::Yazma, false, m(u"compare_arrows")},
        {I::ExceldenCariAktar, m(u"Excel'den Cari Aktar"), m(u"upload_file"), m(u"cari"), H::Yazma},

        {I::StokListesi, m(u"Stok Listesi"), m(u"list_alt"), m(u"stok"), H::Okuma, false, m(u"inventory")},
        {I::Kategoriler, m(u"Kategoriler"), m(u"category"), m(u"stok"), H::Okuma, false, m(u"category")},
        {I::Birimler, m(u"Birimler"), m(u"straighten"), m(u"stok"), H::Okuma, false, m(u"straighten")},
        {I::FiyatListeleri, m(u"Fiyat Listeleri"), m(u"sell"), m(u"stok"), H::Okuma, false, m(u"sell")},
        {I::StokHareketleri, m(u"Stok Hareketleri"), m(u"swap_vert"), m(u"stok"), H::Okuma, false, m(u"swap_vert")},
        {I::StokSayimi, m(u"Stok Sayımı"), m(u"fact_check"), m(u"stok"), H::Yazma, false, m(u"fact_check")},
        {I::ExceldenStokAktar, m(u"Excel'den Stok Aktar"), m(u"upload_file"), m(u"stok"), H::Yazma},

        {I::FaturaListesi, m(u"Fatura Listesi"), m(u"list_alt"), m(u"fatura"), H::Okuma, false, m(u"list_alt")},
        {I::SatisFaturasi, m(u"Satış Faturası"), m(u"upload_file"), m(u"fatura"), H::Yazma, false, m(u"upload_file")},
        {I::GelenEFatura, m(u"Gelen e-Fatura"), m(u"inbox"), m(u"fatura"), H::Okuma, true, m(u"move_to_inbox")},
        {I::AlisFaturasi, m(u"Alış Faturası"), m(u"download"), m(u"fatura"), H::Okuma, false, m(u"download")},

        {I::KasaDurumu, m(u"Kasa Durumu"), m(u"account_balance"), m(u"kasa"), H::Okuma, false, m(u"account_balance")},
        {I::KasaHareketleri, m(u"Kasa Hareketleri"), m(u"list_alt"), m(u"kasa"), H::Okuma, false, m(u"currency_exchange")},
        {I::Tahsilat, m(u"Tahsilat"), m(u"south_west"), m(u"kasa"), H::Yazma, false, m(u"south_west")},
        {I::Odeme, m(u"Ödeme"), m(u"north_east"), m(u"kasa"), H::Yazma, false, m(u"north_east")},
        {I::KasalarArasiAktarim, m(u"Kasalar Arası Aktarım"), m(u"swap_horiz"), m(u"kasa"), H::Okuma, false, m(u"swap_horiz")},
        {I::KasaTanimlari, m(u"Kasa Tanımları"), m(u"edit_note"), m(u"kasa"), H::Yazma},

        {I::TeklifListesi, m(u"Teklif Listesi"), m(u"list_alt"), m(u"teklif"), H::Okuma, false, m(u"description")},
        {I::TeklifRaporu, m(u"Teklif Raporu"), m(u"query_stats"), m(u"teklif"), H::Okuma, false, m(u"query_stats")},

        {I::ServisKayitlari, m(u"Servis Kayıtları"), m(u"file_copy"), m(u"servis"), H::Okuma, false, m(u"build_circle")},
        {I::TamamlanmisServisler, m(u"Tamamlanmış Servisler"), m(u"checklist"), m(u"servis"), H::Okuma, false, m(u"task_alt")},
        {I::ServisDurumlari, m(u"Servis Durumları"), m(u"filter_alt"), m(u"servis"), H::Okuma, false, m(u"tune")},

        {I::GunlukRapor, m(u"Günlük Rapor"), m(u"today"), m(u"rapor"), H::Okuma, false, m(u"today")},
        {I::SatisAlisOzeti, m(u"Satış / Alış Özeti"), m(u"summarize"), m(u"rapor"), H::Okuma, false, m(u"bar_chart")},
        {I::CariRaporu, m(u"Cari Raporu"), m(u"groups"), m(u"rapor"), H::Okuma, false, m(u"groups")},
        {I::StokRaporu, m(u"Stok Raporu"), m(u"inventory"), m(u"rapor"), H::Okuma, false, m(u"inventory")},
        {I::FaturaRaporu, m(u"Fatura Raporu"), m(u"receipt_long"), m(u"rapor"), H::Okuma, false, m(u"receipt_long")},

        {I::GenelFirma, m(u"Genel / Firma"), m(u"tune"), m(u"ayarlar"), H::Okuma, false, m(u"business")},
        {I::Kullanicilar, m(u"Kullanıcılar"), m(u"person_outline"), m(u"ayarlar"), H::Okuma, false, m(u"manage_accounts")},
        {I::LisansTakibi, m(u"Lisans Takibi"), m(u"verified_user"), m(u"ayarlar"), H::Okuma, false, m(u"verified_user")},
        {I::EFaturaAyarlari, m(u"e-Fatura Ayarları"), m(u"receipt"), m(u"ayarlar"), H::Okuma, true, m(u"receipt")},
        {I::AktifOturumlar, m(u"Aktif Oturumlar"), m(u"devices"), m(u"ayarlar"), H::Okuma, false, m(u"devices")},
        {I::HataKayitlari, m(u"Hata Kayıtları"), m(u"bug_report"), m(u"ayarlar"), H::TamYetki, false, m(u"bug_report")},
        {I::FirmaYonetimi, m(u"Firma Yönetimi"), m(u"domain"), m(u"ayarlar"), H::SistemYoneticisi},
    };
    return t;
}

// The pointer refers to the shared row itself and stays good until the statics are destroyed at
// exit; the caller must not delete it. For example, the number of I::Tahsilat gives the row with
// group "kasa" and right H::Yazma.
const SayfaTanimi* SayfaTanimlari::bul(int id)
{
    // Built once, on the first lookup. Building it calls hepsi(), so the page table is complete
    // before the index is and is destroyed after it.
    static const QHash<int, const SayfaTanimi*> dizin = [] {
        QHash<int, const SayfaTanimi*> d;
        // Taking the address is sound because s is a reference into the static list, not a copy.
        // If two rows had the same id, the later one would win here.
        for (const SayfaTanimi& s : hepsi()) d.insert(sayfaNo(s.id), &s);
        return d;
    }();
    // An id with no row gives null and adds nothing to the index, so callers must check the
    // result.
    return dizin.value(id, nullptr);
}
