/*
 * Keeps the list of server addresses inside the stored settings map and turns its first active
 * entry into a request URL. Each writer reads the whole map, changes only the list and writes the
 * map back, so the other settings survive. getUrl repairs a list that has a retired active address
 * or nothing active, stores it, then calls itself once with tekrarEtme set, which bars a further
 * repair. The build's defaults sit in one process-wide object that the setters change in place.
 */
#include "library/istek/sunucu.adresi.h"

#include "library/bicim/islemler.h"
#include "library/json/json.h"
#include "library/depo/localstorage.h"

#include <QRegularExpression>

namespace {

constexpr auto kListe = "SERVIS_ADRESLERI";
constexpr auto kAd = "ADI";
constexpr auto kAdres = "SERVIS_ADRESI";
constexpr auto kAktif = "AKTIFLIK";

// Form for comparing addresses, not for requesting them, since it lower-cases the path too.
// Trimming comes first because a trailing space would hide the slashes: " Ab.C// " becomes "ab.c".
QString normal(const QString& adres)
{
    QString s = adres.trimmed();
    while (s.endsWith(QLatin1Char('/'))) s.chop(1);
    return s.toLower();
}

struct Ayarlar {
    QString demo;
    QString alan;
    QStringList eski;  // normalised
};

Ayarlar varsayilanAyarlar()
{
    Ayarlar a;
    a.demo = QStringLiteral(VELOR_DEMO_SERVER);
    a.alan = QStringLiteral(VELOR_SERVICE_DOMAIN);
    // Skipping empty parts keeps "" out of the list; otherwise an entry with an empty address
    // would count as retired.
    for (const QString& s : QStringLiteral(VELOR_RETIRED_SERVERS).split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        a.eski.append(normal(s));
    }
    return a;
}

Ayarlar& ayarlar()
{
    static Ayarlar a = varsayilanAyarlar();
    return a;
}

JsonNesne kayitliAyarlar()
{
    return LocalStorage::instance().getMap(QString::fromLatin1(Anahtar::ayarlar)).value_or(JsonNesne());
}

JsonNesne demoGirisi()
{
    JsonNesne g;
    g.ekle(kAd, "Demo").ekle(kAdres, SunucuAyarlari::demoSunucu()).ekle(kAktif, true);
    return g;
}

}  // namespace

QString SunucuAyarlari::demoSunucu() { return ayarlar().demo; }
QString SunucuAyarlari::alanAdi() { return ayarlar().alan; }
QStringList SunucuAyarlari::eskiSunucular() { return ayarlar().eski; }
void SunucuAyarlari::setDemoSunucu(const QString& adres) { ayarlar().demo = adres; }
void SunucuAyarlari::setAlanAdi(const QString& alanAdi) { ayarlar().alan = alanAdi; }
void SunucuAyarlari::setEskiSunucular(const QStringList& adresler)
{
    ayarlar().eski.clear();
    for (const QString& s : adresler) ayarlar().eski.append(normal(s));
}
void SunucuAyarlari::varsayilanaDon() { ayarlar() = varsayilanAyarlar(); }

bool SunucuAyarlari::eskiMi(const QString& adres)
{
    // Only the argument is normalised here, so whatever fills the list must store normalised
    // addresses.
    return ayarlar().eski.contains(normal(adres));
}

UrlSonucu SunucuAdresi::getUrl(const QString& path, bool sadeceLink, bool tekrarEtme)
{
    auto hata = [](const QString& neden) { return UrlSonucu{QUrl(), neden}; };

    const JsonNesne kayit = kayitliAyarlar();
    const JsonDeger liste = kayit.value(kListe);
    // A missing or null list is no error: it reads as empty and is seeded at the end.
    if (!liste.isNull() && !liste.isArray()) return hata(QStringLiteral("Sunucu adresleri okunamadı: liste bekleniyordu."));

    // Active entries in list order, with their address texts.
    QList<QString> aktifAdresler;
    for (const JsonDeger& giris : liste.toArray()) {
        // One malformed entry fails the whole call, even when a good active entry stands before
        // it.
        if (!giris.isObject()) return hata(QStringLiteral("Sunucu adresleri okunamadı: kayıt bir nesne değil."));
        const JsonDeger aktif = giris.value(kAktif);
        if (!aktif.isNull() && !aktif.isBool()) return hata(QStringLiteral("Sunucu adresleri okunamadı: AKTIFLIK bir mantıksal değer değil."));
        // A missing flag counts as inactive. The address of an inactive entry is not checked,
        // because this skips it first.
        if (!aktif.toBool()) continue;
        const JsonDeger adres = giris.value(kAdres);
        if (!adres.isNull() && !adres.isString()) return hata(QStringLiteral("Sunucu adresi bir metin değil."));
        // A missing address is kept as "", so such an entry still holds its place and can be the
        // first active one.
        aktifAdresler.append(adres.toString());
    }

    if (!tekrarEtme) {
        const bool eskiVar = std::any_of(aktifAdresler.cbegin(), aktifAdresler.cend(),
                                         [](const QString& a) { return SunucuAyarlari::eskiMi(a); });
        if (eskiVar) {
            JsonNesne yeni = kayitliAyarlar();
            if (JsonDeger* l = yeni.find(kListe); l && l->dizi()) {
                // Only an active retired address starts this rewrite, but it then replaces retired
                // addresses in inactive entries as well. Names and flags stay as they were.
                for (JsonDeger& giris : *l->dizi()) {
                    JsonNesne* n = giris.nesne();
                    if (!n) continue;
                    const JsonDeger adres = n->value(kAdres);
                    if (adres.isString() && SunucuAyarlari::eskiMi(adres.toString())) {
                        n->insert(kAdres, SunucuAyarlari::demoSunucu());
                    }
                }
            }
            // The second pass reads the list from the store again, so the write has to come first.
            LocalStorage::instance().setMap(QString::fromLatin1(Anahtar::ayarlar), yeni);
            // With tekrarEtme set the retired check is skipped, so this ends even if the
            // demonstration server is itself listed as retired.
            return getUrl(path, sadeceLink, true);
        }
    }

    if (!aktifAdresler.isEmpty()) {
        QString metin = aktifAdresler.first();
        // An active entry without an address gives the empty URI, which the client refuses.
        if (metin.isEmpty() && sadeceLink) return UrlSonucu{QUrl(), {}};
        // The parts are joined as they are, so path has to bring its own leading "/".
        if (!sadeceLink) metin += QStringLiteral("/api") + path;
        // Strict mode makes malformed text invalid, where Qt's default mode would try to correct
        // it.
        QUrl url(metin, QUrl::StrictMode);
        // Qt's reason is English; the user gets the address itself to look at.
        if (!url.isValid()) return hata(QStringLiteral("Sunucu adresi geçersiz: \"%1\"").arg(Islemler::gosterimMetni(aktifAdresler.first(), 200)));
        return UrlSonucu{url, {}};
    }

    // Stops the recursion when the second pass still finds nothing active. The reason is empty, so
    // ok() is true with an empty URL.
    if (tekrarEtme) return UrlSonucu{QUrl(), {}};

    // Nothing active: start again from the demonstration server alone.
    JsonNesne yeni = kayitliAyarlar();
    JsonDizi tek;
    tek.emplace_back(demoGirisi());
    yeni.insert(kListe, JsonDeger(std::move(tek)));
    LocalStorage::instance().setMap(QString::fromLatin1(Anahtar::ayarlar), yeni);
    return getUrl(path, sadeceLink, true);
}

QString SunucuAdresi::etkinAdres()
{
    // Unlike getUrl this neither repairs nor reports: a list of the wrong kind reads as empty.
    const JsonDeger liste = kayitliAyarlar().value(kListe);
    for (const JsonDeger& giris : liste.toArray()) {
        if (giris.value(kAktif).toBool()) return giris.value(kAdres).toString();
    }
    return QString();
}

QString SunucuAdresi::firmaAdresi(const QString& kod)
{
    return QStringLiteral("https://") + kod.trimmed().toLower() + QLatin1Char('.') + SunucuAyarlari::alanAdi();
}

void SunucuAdresi::firmaKoduAyarla(const QString& kod)
{
    const QString temiz = kod.trimmed().toLower();
    const QString adres = firmaAdresi(temiz);

    JsonNesne kayit = kayitliAyarlar();
    JsonDizi yeniListe;
    JsonNesne firma;
    firma.ekle(kAd, temiz).ekle(kAdres, adres).ekle(kAktif, true);
    // Goes in first because getUrl and etkinAdres both take the first active entry.
    yeniListe.emplace_back(std::move(firma));
    // value() gives a copy: keep it alive for the loop over its array.
    const JsonDeger eskiListe = kayit.value(kListe);
    for (const JsonDeger& giris : eskiListe.toArray()) {
        const JsonNesne* n = giris.nesne();
        if (!n) {
            yeniListe.push_back(giris);
            continue;
        }
        const JsonDeger a = n->value(kAdres);
        // Drops the earlier entry of the same address, so choosing a company twice leaves one
        // entry. Only the stored side is lower-cased, so this relies on a lower-case domain.
        if (a.isString() && a.toString().toLower() == adres) continue;
        JsonNesne kopya = *n;
        // The other addresses stay in the list, switched off.
        kopya.insert(kAktif, false);
        yeniListe.emplace_back(std::move(kopya));
    }
    kayit.insert(kListe, JsonDeger(std::move(yeniListe)));
    LocalStorage::instance().setMap(QString::fromLatin1(Anahtar::ayarlar), kayit);
    LocalStorage::instance().setString(QString::fromLatin1(Anahtar::firmaKodu), temiz);
}

std::optional<QString> SunucuAdresi::adrestenFirmaKodu(const QString& adres)
{
    const QString s = adres.trimmed().toLower();
    // Escaping makes the dots of the domain literal. The group takes a single label: with the
    // domain "d.e", host "abc.d.e" gives "abc", while "a.b.d.e" does not match.
    const QRegularExpression desen(QStringLiteral("^https://([a-z0-9-]+)\\.")
                                   + QRegularExpression::escape(SunucuAyarlari::alanAdi().toLower())
                                   + QStringLiteral("/?$"));
    const QRegularExpressionMatch m = desen.match(s);
    if (!m.hasMatch()) return std::nullopt;
    return m.captured(1);
}

void SunucuAdresi::tekAdresAyarla(const QString& adres)
{
    JsonNesne giris;
    giris.ekle(kAd, "Test").ekle(kAdres, adres).ekle(kAktif, true);
    JsonDizi liste;
    liste.emplace_back(std::move(giris));
    JsonNesne kayit = kayitliAyarlar();
    // Replaces the whole list, where firmaKoduAyarla keeps the old entries inactive; the stored
    // company code is not touched.
    kayit.insert(kListe, JsonDeger(std::move(liste)));
    LocalStorage::instance().setMap(QString::fromLatin1(Anahtar::ayarlar), kayit);
}
