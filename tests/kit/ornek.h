#pragma once

// The smallest real list page and editor page, the register dialog and the stock list with its
// balances, as docs/writing-a-page.md quotes them (between the doc:begin and doc:end lines; the
// docs test checks the quotes are these lines); the kit's example test drives them against the
// fake server.
#include "library/json/json.h"
#include "library/kit/kit.h"
#include "library/models/ent.kasa.h"
#include "library/models/ent.stok.h"
#include "library/rapor/rapor.bicim.h"
#include "library/servisler/kasa/servis.kasa.h"
#include "library/servisler/stok/servis.stok.h"
#include "library/servisler/stok/servis.stok.hareket.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.renk.h"

#include <QLineEdit>

namespace ornek {

// doc:begin kasa-kaydi
// The save of the editor: the name is checked here, the rest by the server.
inline QCoro::Task<KayitSonucu> kasaKaydi(EntKasa kasa)
{
    if (!kasa.ad || kasa.ad->isEmpty()) {
        QHash<QString, QString> alanlar;
        alanlar.insert(QStringLiteral("ad"), QStringLiteral("Kasa adı boş olamaz."));
        co_return KayitSonucu::basarisiz({}, alanlar);
    }
    const bool tamam = co_await KasaServis().kasaKaydet(kasa);
    if (!tamam) co_return KayitSonucu::basarisiz(QStringLiteral("Kasa kaydedilemedi."));
    co_return KayitSonucu::basarili(true);
}
// doc:end kasa-kaydi

// doc:begin kasa-editoru
inline DuzenlemeSayfasi* kasaEditoru(EntKasa kasa)
{
    auto* s = new DuzenlemeSayfasi(QStringLiteral("Kasa"));
    auto* ad = new QLineEdit(kasa.ad.value_or(QString()));
    ad->setObjectName(QStringLiteral("kasaAdi"));
    s->bolumEkle({.baslik = QStringLiteral("Kasa Bilgileri")}, {s->alan(QStringLiteral("ad"), ad)});
    s->setKaydedici([ad, kasa]() mutable {
        kasa.ad = ad->text().trimmed();
        return kasaKaydi(kasa);
    });
    return s;
}
// doc:end kasa-editoru

// doc:begin kasalar-sayfasi
inline ListeSayfasi<EntKasa>* kasalarSayfasi()
{
    auto* s = new ListeSayfasi<EntKasa>(QStringLiteral("Kasalar"), [](const EntKasa& k) { return k.id.value_or(0); });
    s->kartlar([](const EntKasa& k) {
        return KartGorunumu{.ikon = Ikon::icon(QStringLiteral("account_balance_wallet")),
                            .baslik = k.ad.value_or(QString()), .altYazi = k.aciklama};
    });
    s->setAramaMetni([](const EntKasa& k) { return k.ad.value_or(QString()); });
    s->yukleyici([] { return KasaServis().kasaListesi(false, false); });
    // The editor opens over the list; the list loads again after a save.
    s->acildi = [s](const EntKasa& k) { Kit::sayfaAc<bool>(kasaEditoru(k), Kit::Yenile::sonucGelince(s)); };
    return s;
}
// doc:end kasalar-sayfasi

// doc:begin kasa-dialogu
// The register dialog: a compact editor of fields bound to the record. Shown as a dialog of
// 440 px it takes the compact form (İptal / Kaydet, Escape, the leave guard, Enter saves).
//   co_await Kit::dialogAc<bool>(ornek::kasaDialogu(kasa), {.genislik = 440});
inline KayitFormu<EntKasa>* kasaDialogu(EntKasa kasa)
{
    auto* s = new KayitFormu<EntKasa>(kasa.id ? QStringLiteral("Kasa Düzenle") : QStringLiteral("Yeni Kasa"), kasa);
    const QList<Kit::Secenek<std::optional<qint64>>> turler{{QStringLiteral("Nakit"), qint64(1), QStringLiteral("payments")},
                                                            {QStringLiteral("Banka"), qint64(2), QStringLiteral("account_balance")}};
    s->ekle({s->segment<std::optional<qint64>>(QStringLiteral("tur"), QString(), &EntKasa::tur, turler),
             s->metin(QStringLiteral("ad"), QStringLiteral("Kasa adı"), &EntKasa::ad, {.zorunlu = QStringLiteral("Kasa adını yazın.")}),
             s->metin(QStringLiteral("aciklama"), QStringLiteral("Açıklama"), &EntKasa::aciklama)});
    s->kaydedici([](EntKasa k) { return Kit::kayit(KasaServis().kasaKaydet(k), QStringLiteral("Kasa kaydedilemedi.")); });
    return s;
}
// doc:end kasa-dialogu

// doc:begin stok-listesi
// The stock list with its balances: the list and its category chips come in one load, the
// balances in a follow-up load after it; either of an older load never shows.
struct StokListesiVerisi {
    QList<EntStok> stoklar;
    QStringList kategoriler;
};

inline QCoro::Task<StokListesiVerisi> stokListesiVerisi()
{
    StokListesiVerisi v;
    v.stoklar = co_await StokServis().veriListesi(QString());
    for (const EntStok& s : std::as_const(v.stoklar))
        if (const QString k = s.kategoriAdi.value_or(QString()).trimmed(); !k.isEmpty() && !v.kategoriler.contains(k)) v.kategoriler << k;
    co_return v;
}

inline ListeSayfasi<EntStok>* stokListesi()
{
    auto* s = new ListeSayfasi<EntStok>(QStringLiteral("Stok Listesi"), [](const EntStok& x) { return x.id.value_or(0); });
    auto bakiye = std::make_shared<SayiHaritasi>();  // read by the cards, filled by the follow-up
    s->kartlar([bakiye](const EntStok& x) {
        const std::optional<double> m = bakiye->bul(x.id.value_or(0));
        const bool eksi = m && *m < 0;
        return KartGorunumu{.ikon = Ikon::icon(QStringLiteral("inventory_2")),
                            .baslik = x.stokAdi.value_or(QString()),
                            .altYazi = x.kategoriAdi,
                            .sagOgeler = QList<ListeKartSagOge>{{.metin = m ? miktarFormat(*m) : QStringLiteral("—"),
                                                                 .renk = eksi ? Tema::Palet::tehlike : Tema::Palet::metin,
                                                                 .altMetin = eksi ? QStringLiteral("Eksi stok") : x.birimAdi.value_or(QString())}}};
    });
    s->setAramaMetni([](const EntStok& x) { return x.stokAdi.value_or(QString()) + u' ' + x.stokKodu.value_or(QString()); });
    s->cipSuzgeci([](const EntStok& x) { return x.kategoriAdi.value_or(QString()).trimmed(); });
    s->yanliYukleyici([] { return stokListesiVerisi(); },
                      [s](StokListesiVerisi v) {
                          s->setCipSecenekleri(v.kategoriler);
                          return v.stoklar;
                      });
    s->takipYukleyici([](const QList<EntStok>&) { return StokHareketServis().bakiyeler(); },
                      [s, bakiye](SayiHaritasi b) {
                          *bakiye = std::move(b);
                          s->model()->gorunumYenile();
                      });
    return s;
}
// doc:end stok-listesi

}  // namespace ornek
