#pragma once

#include "library/servisler/liste.yaniti.h"
#include "library/models/ent.kullanici.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <optional>

// The company's users.
class KullaniciServis {
public:
    QCoro::Task<ListeYaniti<EntKullanici>> kullaniciListesi();
    // Reads whatever payload comes, whatever the status: no payload gives a user with every field empty.
    QCoro::Task<EntKullanici> kullaniciGetirID(qint64 id);
    QCoro::Task<bool> kullaniciEkleGuncelle(EntKullanici kullanici);
    // The new renewal token of this app's session; none on failure. A secret: never shown or logged.
    QCoro::Task<std::optional<QString>> sifreDegistir(QString eskiSifre, QString yeniSifre);
};
