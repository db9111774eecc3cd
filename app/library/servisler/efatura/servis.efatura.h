#pragma once

#include "library/models/ent.efatura.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <utility>

// The company's e-invoice integration settings.
class EFaturaServis {
public:
    // (settings, a password is stored on the server). On failure an empty record with id 0 and
    // false, which callers take as "no e-invoice account".
    QCoro::Task<std::pair<EntEFaturaAyar, bool>> ayarGetir();
    // sifre: a new integrator password, or "" to keep the stored one.
    QCoro::Task<bool> ayarKaydet(EntEFaturaAyar ayar, QString sifre);
    // The server tests the settings it holds. (success, message)
    QCoro::Task<std::pair<bool, QString>> testBaglanti();
};
