#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QCoro/QCoroTask>

#include <optional>

// The company's settings: kept on the server, copied into the local store after every sign-in
// and every save so screens and documents read them without a request.
class AyarServis {
public:
    using Ayarlar = QMap<QString, QString>;
    using Sirali = QList<QPair<QString, QString>>;

    // "/Ayar/AyarlariGetir": key -> text; empty on any failure (a later duplicate key wins).
    QCoro::Task<Ayarlar> sunucudanGetir();
    // The same, but nothing when the request failed, so a failed read is not taken for a
    // company without settings.
    QCoro::Task<std::optional<Ayarlar>> sunucudanOku();
    // Copies the server's settings into the local store; failures leave the copy as it was.
    QCoro::Task<void> senkronize();
    // "/Ayar/AyarlariKaydet" with "ayarlar" = the JSON text of the map; on success the pairs are
    // also written locally. False on failure (the request wrapper has shown why).
    QCoro::Task<bool> kaydet(Ayarlar ayarlar, bool showLoading = true);
    // The same, with the keys sent in the given order.
    QCoro::Task<bool> siraliKaydet(Sirali ayarlar, bool showLoading = true);

    // The local value of a setting, "" when absent.
    [[nodiscard]] static QString yerel(const QString& anahtar);
    // E-invoicing is used unless the setting is exactly "0".
    [[nodiscard]] static bool eFaturaAcik();
    // Keys the app keeps for itself (connection, session, legacy and local preferences): a
    // server setting under one of them is never copied over the local value.
    [[nodiscard]] static bool yerelAnahtar(const QString& anahtar);
};
