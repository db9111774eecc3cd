/*
 * Builds the settings record to save from the one passed in: chosen fields are copied and trimmed,
 * and the id, country, profiles and currency get fixed values whatever the input holds.
 */
#include "pages/efatura/efatura.ayar.kaydi.h"

EntEFaturaAyar efaturaAyarKaydi(EntEFaturaAyar f)
{
    const auto kirp = [](std::optional<QString>& s) { s = s.value_or(QString()).trimmed(); };
    // Fields not assigned below keep what bos() gives them, so a newly added field is lost unless
    // it is copied here.
    EntEFaturaAyar a = EntEFaturaAyar::bos();
    a.id = 0;
    a.baseUrl = f.baseUrl;
    a.kullanici = f.kullanici;
    a.entegrator = f.entegrator;
    a.gonderenUnvan = f.gonderenUnvan;
    a.gonderenVkn = f.gonderenVkn;
    a.gonderenAlias = f.gonderenAlias;
    a.vergiDairesi = f.vergiDairesi;
    a.adres = f.adres;
    a.il = f.il;
    a.ilce = f.ilce;
    a.email = f.email;
    a.telefon = f.telefon;
    a.seriOnEk = f.seriOnEk;
    a.seriOnEkEArsiv = f.seriOnEkEArsiv;
    a.iban = f.iban;
    // Afterwards each listed field holds a value: a missing text becomes an empty one, and " AB "
    // becomes "AB".
    for (std::optional<QString>* s : {&a.baseUrl, &a.kullanici, &a.entegrator, &a.gonderenUnvan, &a.gonderenVkn, &a.gonderenAlias,
                                      &a.vergiDairesi, &a.adres, &a.il, &a.ilce, &a.email, &a.telefon, &a.seriOnEk,
                                      &a.seriOnEkEArsiv, &a.iban})
        kirp(*s);
    a.ulke = QStringLiteral("Turkiye");
    // An unset flag counts as true; only an explicit false turns it off.
    a.test = f.test.value_or(true);
    a.profilEFatura = QStringLiteral("TICARIFATURA");
    a.profilEArsiv = QStringLiteral("EARSIVFATURA");
    a.ibanPara = QStringLiteral("TRY");
    return a;
}
