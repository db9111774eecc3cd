#pragma once

// The smallest real list page and editor page, as the README shows them; the kit's example test
// drives them against the fake server.
#include "library/kit/kit.h"
#include "library/models/ent.kasa.h"
#include "library/servisler/kasa/servis.kasa.h"
#include "library/theme/ikon.h"

#include <QLineEdit>

namespace ornek {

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
    s->acildi = [s](const EntKasa& k) { s->ustuneAc<bool>(kasaEditoru(k), SayfaTabani::Yenileme::SonucGelince); };
    return s;
}

}  // namespace ornek
