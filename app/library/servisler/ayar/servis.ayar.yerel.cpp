// The local copy of the settings, read without a request; apart from the service so the document
// fill (and its fuzz target) reads settings without the request wrapper.
#include "library/servisler/ayar/servis.ayar.h"

#include "library/depo/localstorage.h"

#include <QStringList>

bool AyarServis::yerelAnahtar(const QString& anahtar)
{
    static const QStringList anahtarlar{
        Anahtar::ayarlar, Anahtar::firmaKodu,
        Anahtar::kullanici, Anahtar::yetkiJson, Anahtar::sistemYoneticisi, Anahtar::kullaniciAdi, Anahtar::beniHatirla,
        Anahtar::kullaniciSifre, Anahtar::token, Anahtar::yenileme,
        Anahtar::servisKayitGorunum, Anahtar::sonUsdKur, Anahtar::sonStokDoviz, Anahtar::sonStokKdv,
        Anahtar::sonKlasor,
    };
    return anahtarlar.contains(anahtar);
}

QString AyarServis::yerel(const QString& anahtar)
{
    return LocalStorage::instance().getString(anahtar).value_or(QString());
}

bool AyarServis::eFaturaAcik()
{
    return eFaturaAcikMi();
}
