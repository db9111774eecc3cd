#pragma once

#include "library/models/ent.efatura.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>
#include <utility>

// The company's e-invoice integration settings.
class EFaturaServis {
public:
    // (settings, a password is stored on the server). On failure an empty record with id 0 and
    // false, which callers take as "no e-invoice account".
    QCoro::Task<std::pair<EntEFaturaAyar, bool>> ayarGetir();
    // The same, with a failure told apart from an empty record: nothing when the settings could
    // not be read, so that an editor never offers empty fields in place of the stored ones.
    QCoro::Task<std::optional<std::pair<EntEFaturaAyar, bool>>> ayarOku();
    // sifre: a new integrator password, or "" to keep the stored one.
    QCoro::Task<bool> ayarKaydet(EntEFaturaAyar ayar, QString sifre);
    // The server tests the settings it holds. (success, message)
    QCoro::Task<std::pair<bool, QString>> testBaglanti();
};
