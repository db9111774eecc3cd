/*
 * Lists the numbered designs for each kind of document and reads and stores the chosen number as
 * text under a settings key. A change goes to the local store first and is then sent to the
 * server.
 */
#include "library/belgeler/belge.tasarim.h"

#include "library/depo/localstorage.h"
#include "library/servisler/ayar/servis.ayar.h"

namespace BelgeTasarim {

Tasarimlar faturaTasarimlari()
{
    return {{1, QStringLiteral("Kurumsal")}, {2, QStringLiteral("Modern")}, {3, QStringLiteral("Sade")}};
}

Tasarimlar teklifTasarimlari()
{
    return {{1, QStringLiteral("Klasik")}, {2, QStringLiteral("Modern")}, {3, QStringLiteral("Sade")}};
}

int oku(const QString& anahtar)
{
    bool ok = false;
    const int n = AyarServis::yerel(anahtar).trimmed().toInt(&ok);
    return ok ? n : 1;
}

QCoro::Task<void> yaz(QString anahtar, int tasarim)
{
    const QString deger = QString::number(tasarim);
    // Written before the await, so the choice is already kept locally while the server call runs.
    LocalStorage::instance().setString(anahtar, deger);
    AyarServis::Ayarlar ayarlar;
    ayarlar.insert(anahtar, deger);
    AyarServis servis;
    co_await servis.kaydet(std::move(ayarlar), false);
}

}  // namespace BelgeTasarim
