#pragma once

// The screen kit: one way to write a page.
//
// A list page: its record type, its cards (or columns), its load, its actions. The examples
// below are compiled and driven as they stand in tests/kit/ornek.h and tests/kit/ornek_test.cpp.
//
//   ListeSayfasi<EntKasa>* kasalarSayfasi()
//   {
//       auto* s = new ListeSayfasi<EntKasa>(QStringLiteral("Kasalar"), [](const EntKasa& k) { return k.id.value_or(0); });
//       s->kartlar([](const EntKasa& k) {
//           return KartGorunumu{.ikon = Ikon::icon(QStringLiteral("account_balance_wallet")),
//                               .baslik = k.ad.value_or(QString()), .altYazi = k.aciklama};
//       });
//       s->setAramaMetni([](const EntKasa& k) { return k.ad.value_or(QString()); });
//       s->yukleyici([] { return KasaServis().kasaListesi(false, false); });
//       // The editor opens over the list; the list loads again after a save.
//       s->acildi = [s](const EntKasa& k) { Kit::sayfaAc<bool>(kasaEditoru(k), Kit::Yenile::sonucGelince(s)); };
//       return s;
//   }
//   // Cards that open on a tap into their buttons (by id, so a card stays open across reloads):
//   //   s->acilirKartlar([](const EntKasa& k, QWidget* ust) {
//   //       auto* p = new KartPaneli(ust);
//   //       p->grup(QStringLiteral("Kasa"))->ekle(QStringLiteral("receipt_long"), QStringLiteral("Hareketler"), QStringLiteral("hareketler"));
//   //       return p;
//   //   });
//   // The same page as a picker, typed:
//   //   std::optional<EntKasa> k = co_await Kit::dialogAc<EntKasa>(kasalarSayfasi()->secici());
//
// An editor: fields bound to its own copy of the record, one save call; the form checks the
// fields, guards against double sends and asks before typed changes are dropped.
//
//   KayitFormu<EntKasa>* kasaDialogu(EntKasa kasa)
//   {
//       auto* s = new KayitFormu<EntKasa>(kasa.id ? QStringLiteral("Kasa Düzenle") : QStringLiteral("Yeni Kasa"), kasa);
//       s->ekle({s->metin(QStringLiteral("ad"), QStringLiteral("Kasa adı"), &EntKasa::ad, {.zorunlu = QStringLiteral("Kasa adını yazın.")}),
//                s->metin(QStringLiteral("aciklama"), QStringLiteral("Açıklama"), &EntKasa::aciklama)});
//       s->kaydedici([](EntKasa k) { return Kit::kayit(KasaServis().kasaKaydet(k), QStringLiteral("Kasa kaydedilemedi.")); });
//       return s;
//   }
//   const std::optional<bool> kaydedildi = co_await Kit::dialogAc<bool>(kasaDialogu(kasa), {.genislik = 440});
//
// Anything awaiting in a page method: return Kit::Gorev (or Kit::Is<T> for a value) and the
// coroutine ends by itself once the page is gone (gorev.h). Questions: ShowDialogs::showOnay,
// showAlert(..., true) and showSecim start on the answer that does nothing ("Vazgeç", "Hayır"),
// so the caller never chooses a default. F5 anywhere in the window reloads the page on top;
// Escape on a pushed page is its back arrow. Snack bars of a page: SayfaTabani::bildir (on the
// dialog when the page is a dialog page). A page's editable lines (an invoice's, a quote's) are a
// SatirListesi: Enter or a click opens a line, Delete asks first, Alt+↑/↓ and a drag move it.

#include "library/kit/dialog.dugmeleri.h"
#include "library/kit/kart.paneli.h"
#include "library/kit/sag.alt.h"
#include "library/kit/satir.tusu.h"
#include "library/kit/duzenleme.sayfasi.h"
#include "library/kit/enter.h"
#include "library/kit/gorev.h"
#include "library/kit/hucre.duzenleyici.h"
#include "library/kit/ipucu.h"
#include "library/kit/kayit.formu.h"
#include "library/kit/kayit.modeli.h"
#include "library/kit/liste.sayfasi.h"
#include "library/kit/menu.renk.h"
#include "library/kit/satir.listesi.h"
#include "library/kit/sayfa.tabani.h"
#include "library/kit/tek.islem.h"
