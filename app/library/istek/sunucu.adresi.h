#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// Deployment addresses of the service; filled from the build's settings, replaceable in tests.
struct SunucuAyarlari {
    // The default demonstration server (an https address, no trailing "/").
    static QString demoSunucu();
    // The domain under which each company has its own address ("https://<kod>.<alan adı>").
    static QString alanAdi();
    // Addresses of retired servers, compared after trimming, dropping trailing "/" and lower-casing.
    static QStringList eskiSunucular();

    static void setDemoSunucu(const QString& adres);
    static void setAlanAdi(const QString& alanAdi);
    static void setEskiSunucular(const QStringList& adresler);
    // Back to the build's values.
    static void varsayilanaDon();

    [[nodiscard]] static bool eskiMi(const QString& adres);
};

// URL built from the server-address list, or the reason it could not be built.
struct UrlSonucu {
    QUrl url;
    QString hata;  // empty on success
    [[nodiscard]] bool ok() const { return hata.isEmpty(); }
};

// The server addresses the client talks to: the address list in the local store, the active
// entry, and the company addresses under the service's domain.
class SunucuAdresi {
public:
    // getUrl: <active address>/api<path>, or the address alone with sadeceLink.
    // Seeds an empty or inactive list with the demonstration server and moves retired addresses
    // to it (both written to the store without waiting). tekrarEtme is the second pass, never
    // given by callers.
    [[nodiscard]] static UrlSonucu getUrl(const QString& path, bool sadeceLink = false, bool tekrarEtme = false);
    // "SERVIS_ADRESI" of the first active entry, "" when none; reads only.
    [[nodiscard]] static QString etkinAdres();
    // "https://" + code trimmed and lower-cased + "." + the service's domain.
    [[nodiscard]] static QString firmaAdresi(const QString& kod);
    // Makes the company address the only active entry (first in the list) and stores the code
    // under "firmaKodu". The store's in-memory view has both when this returns.
    static void firmaKoduAyarla(const QString& kod);
    // The company code of a company address ("https://<kod>.<alan adı>" with at most one "/").
    [[nodiscard]] static std::optional<QString> adrestenFirmaKodu(const QString& adres);

    // Tests and the sample mode: make `adres` the one active server address.
    static void tekAdresAyarla(const QString& adres);
};
