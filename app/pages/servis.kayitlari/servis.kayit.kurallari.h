#pragma once

#include "library/models/ent.durum.h"
#include "library/models/ent.servis.h"
#include "library/models/ent.yetki.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// The rules of the service record screens, apart from their widgets: which records a page shows
// and in what order, its tabs and board columns, what a move on the board writes, what the
// record editor may change and what it refuses to save.
namespace ServisKurallari {

// The two record pages of the menu.
enum class KayitModu { Acik = 1, Teslim = 2 };

// The page's records: the open ones (delivered not true, absent counting as false) or the
// delivered ones, the latest change first; a record without a change date counts as 1 January
// 1970, local time.
[[nodiscard]] QList<EntVwServisKayit> sayfaKayitlari(QList<EntVwServisKayit> kayitlar, KayitModu mod);

// The page's own status list: "Tümü" (id 0) in front of the statuses as the server sent them.
// The shared list stays as it was.
[[nodiscard]] QList<EntDurum> sayfaDurumlari(const QList<EntDurum>& durumlar);

// The stored tab limited to the tabs there are.
[[nodiscard]] int sekmeSiniri(int sekme, int sekmeSayisi);
// The records of one tab: all of them on the first, else those whose status name is the tab's
// (exact, case-sensitive).
[[nodiscard]] QList<EntVwServisKayit> sekmeKayitlari(const QList<EntVwServisKayit>& kayitlar,
                                                     const QList<EntDurum>& sayfaDurumlari, int sekme);

// The board's columns: the statuses whose id is above 0 ("Tümü" never is one), in list order.
[[nodiscard]] QList<EntDurum> panoSutunlari(const QList<EntDurum>& sayfaDurumlari);
// A column's records, in the page's order.
[[nodiscard]] QList<EntVwServisKayit> sutunKayitlari(const QList<EntVwServisKayit>& kayitlar, const EntDurum& durum);
// Every column's records at once, as sutunKayitlari gives each, in one pass over the records.
[[nodiscard]] QList<QList<EntVwServisKayit>> sutunlaraAyir(const QList<EntVwServisKayit>& kayitlar, const QList<EntDurum>& sutunlar);
// A column takes a dragged record only when the record's status name differs from its own.
[[nodiscard]] bool kabulEder(const EntVwServisKayit& kayit, const EntDurum& durum);

// The fixed text of the detail line a move writes: Durum panodan "<ad>" olarak güncellendi.
[[nodiscard]] QString panoIcerigi(const EntDurum& durum);
// The record a move saves: the record as read with the new status, a new line (detay id 0) and
// the fixed text; every other field as read.
[[nodiscard]] EntServisKayit panoKaydi(EntServisKayit okunan, const EntDurum& durum);
// The read of the full record served: the server gave back the record that was asked for. A
// failed read gives a record without an id, which must not be saved as if it were the record.
[[nodiscard]] bool okumaTamam(const EntServisKayit& okunan, qint64 kayitId);

// The add button: the open records page, the flag "servisKaydiEkleyebilsin" true or absent,
// and write rights on "servis".
[[nodiscard]] bool ekleyebilir(KayitModu mod, const EntYetki& yetki, bool servisYazar);

// --- the record editor

// A record is edited unless it is an existing detail line (detay id 1 or more); no record or
// no detay id counts as -1.
[[nodiscard]] bool duzenlenebilir(const std::optional<EntServisKayit>& kayit);
// The status choices: one map per status (its written JSON), value its id, text its name.
[[nodiscard]] QList<QVariantMap> durumSecenekleri(const QList<EntDurum>& durumlar);
// The drop-down's value of a status id; "-1" (the "Seçiniz" entry) when none is chosen.
[[nodiscard]] QString durumDegeri(const std::optional<qint64>& durumId);
// The status id of a chosen value; 0 when it cannot be read.
[[nodiscard]] qint64 secilenDurum(const QString& deger);
// Why a record cannot be saved, or nothing: only a missing status stops it.
[[nodiscard]] std::optional<QString> kayitEngeli(const EntServisKayit& kayit);

// --- the detail lines

// The lines in the reverse of the server's order.
[[nodiscard]] QList<EntServisDetay> tersSirada(QList<EntServisDetay> satirlar);
// The record handed to the editor for a new line: no status, empty text, detay id 0.
[[nodiscard]] EntServisKayit yeniSatirKaydi(EntServisKayit kayit);
// The record handed to the editor to show an existing line: the line's status, text, id and
// delivered flag.
[[nodiscard]] EntServisKayit satirKaydi(EntServisKayit kayit, const EntServisDetay& satir);

}  // namespace ServisKurallari
