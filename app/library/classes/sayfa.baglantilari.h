#pragma once

#include "library/classes/belge.secimi.h"
#include "library/models/ent.cari.h"
#include "library/models/ent.fatura.h"
#include "library/models/ent.kullanici.h"
#include "library/models/ent.musteri.h"
#include "library/models/ent.stok.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class QWidget;
class SayfaTabani;

// Entry points one page area offers the others (pickers, entry screens opened from another area's
// card). The library declares them; the owning area sets them in its registration function, so
// pages of different areas need no headers of each other. Empty until the owner registered.
namespace SayfaBaglantilari {

// How the invoice editor is opened from another area's card or statement: an existing invoice
// (faturaId of 1 or more), or a new one for the account and stock cards given.
struct FaturaAcilisi {
    qint64 faturaId = 0;
    std::optional<EntCari> cari;
    bool alis = false;  // purchase invoice; sales otherwise
    QList<EntStok> stoklar;
    QList<EntFisDetay> detaylar;  // lines handed over (a quote turned into an invoice)
    qint64 teklifId = 0;          // the quote the new invoice comes from
    double kur = 0;               // the dollar rate to start with, used when above 0
};

// The account list in picker mode as a dialog page: the chosen or newly created account, nothing
// when it was closed without one.
inline std::function<QCoro::Task<std::optional<EntCari>>()> cariSec;

// The user list in picker mode as a dialog page: the tapped user, nothing when it was closed
// without one. Until the administration area registers it, callers use the users they have.
inline std::function<QCoro::Task<std::optional<EntKullanici>>()> kullaniciSec;

// The stock list in picker mode as a dialog page, opened with the caller's search text: the
// ticked cards in the order they were ticked (empty when confirmed without ticks), nothing when
// it was closed any other way.
inline std::function<QCoro::Task<std::optional<QList<EntStok>>>(QString aranan)> stokSec;

// The collection (tahsilat true) or payment entry for an account, as a dialog page; completes
// when it closes.
inline std::function<QCoro::Task<void>(bool tahsilat, EntCari cari)> tahsilatOdeme;

// The statement page of an account (none: the user picks one there); it needs only the account's
// id and title. A kit page: the caller chooses its host (Kit::sayfaAc pushes it with the app bar).
inline std::function<SayfaTabani*(std::optional<EntCari> cari)> cariEkstre;

// The document preview with design chips (pages/pdf): setting key, title, file name, designs and
// builder; completes when it closed, or at once when the first design could not be built.
inline std::function<QCoro::Task<void>(QString anahtar, QString baslik, QString dosyaAdi, BelgeTasarim::Tasarimlar tasarimlar,
                                       BelgeTasarim::Olusturucu olustur)>
    belgeOnizle;

// The customer editor (products and licence dates) for a customer, a kit page the caller opens as
// a dialog page; it gives true when something was saved.
inline std::function<SayfaTabani*(EntMusteri musteri)> musteriDuzenle;

// The invoice editor, a kit page the caller hosts (Kit::sayfaAc: pushed with the app bar); callers
// reload what they show once it is popped; it gives nothing to a user without the right (read for
// an existing invoice, write for a new one). Until the invoice area registers it, callers leave
// their invoice shortcuts out.
inline std::function<SayfaTabani*(FaturaAcilisi acilis)> faturaOlustur;

// The own-password dialog over `baglam`; it runs on its own (the shell's user menu does not wait
// for it).
inline std::function<void(QWidget* baglam)> sifreDegistir;

// The active sessions as a screen of its own, a kit page the caller pushes with the app bar.
inline std::function<SayfaTabani*()> aktifOturumlar;

}  // namespace SayfaBaglantilari
