#pragma once

// The screen kit: one way to write a page.
//
// A list page: its record type, its cards (or columns), its load, its actions.
//
//   QWidget* kasalarSayfasi()
//   {
//       auto* s = new ListeSayfasi<EntKasa>(QStringLiteral("Kasalar"), [](const EntKasa& k) { return k.id; });
//       s->kartlar([](const EntKasa& k) { return KartGorunumu{.baslik = k.kasaAdi, .altYazi = k.kasaKodu}; });
//       s->setAramaMetni([](const EntKasa& k) { return k.kasaAdi; });
//       s->yukleyici([] { return KasaServis().kasaListesi(false, false); });
//       s->acildi = [](const EntKasa& k) { kasaAc(k); };
//       return s;
//   }
//   // Cards that open on a tap into their buttons (by id, so a card stays open across reloads):
//   //   s->acilirKartlar([](const EntKasa& k, QWidget* ust) {
//   //       auto* p = new KartPaneli(ust);
//   //       p->grup("Kasa")->ekle("receipt_long", "Hareketler", "hareketler");
//   //       return p;
//   //   });
//   // The same page as a picker, typed:
//   //   std::optional<EntKasa> k = co_await Kit::dialogAc<EntKasa>(kasalar->secici());
//
// An editor page: fields in sections, one save call; the button guards against double sends.
//
//   auto* s = new DuzenlemeSayfasi(QStringLiteral("Kasa"));
//   auto* ad = new QLineEdit;
//   s->bolumEkle({.baslik = QStringLiteral("Kasa Bilgileri")}, {s->alan(QStringLiteral("kasaAdi"), ad)});
//   s->setKaydedici([ad]() -> QCoro::Task<KayitSonucu> { return kasaKaydet(ad->text()); });
//   const std::optional<qint64> yeniId = co_await Kit::sayfaAc<qint64>(s);
//
// Anything awaiting in a page method: return Kit::Gorev and the coroutine ends by itself once
// the page is gone (gorev.h). Confirmations: ShowDialogs::showOnay. Snack bars of a page:
// SayfaTabani::bildir (on the dialog when the page is a dialog page).

#include "library/kit/dialog.dugmeleri.h"
#include "library/kit/kart.paneli.h"
#include "library/kit/sag.alt.h"
#include "library/kit/duzenleme.sayfasi.h"
#include "library/kit/gorev.h"
#include "library/kit/hucre.duzenleyici.h"
#include "library/kit/ipucu.h"
#include "library/kit/kayit.formu.h"
#include "library/kit/kayit.modeli.h"
#include "library/kit/liste.sayfasi.h"
#include "library/kit/menu.renk.h"
#include "library/kit/sayfa.tabani.h"
#include "library/kit/tek.islem.h"
