/*
 * Rules for loading, filling and sending the company settings, kept apart from the widgets. The
 * key table drives both directions: birlestir walks it to build the starting values, and
 * gonderilecek walks it to build the list that is sent. In between, _eFaturadanDoldur can fill
 * blank fields in a hash of the same keys. Values come in as arguments and go out as results; the
 * only lasting data are the two static lists, built on first use.
 */
#include "pages/ayarlar/ayarlar.kurallari.h"

namespace AyarKurallari {

const QList<AyarAnahtari>& anahtarlar()
{
    // A row added here is both loaded and sent. The key constants in the header must match these
    // spellings, because values are looked up by text.
    static const QList<AyarAnahtari> a{
        {QStringLiteral("firmaUnvan"), true},        {QStringLiteral("firmaVergiDairesi"), true},
        {QStringLiteral("firmaVkn"), true},          {QStringLiteral("firmaIl"), true},
        {QStringLiteral("firmaIlce"), true},         {QStringLiteral("eFaturaKullanimi"), false},
        {QStringLiteral("firmaWeb"), false},         {QStringLiteral("firmaEmail"), false},
        {QStringLiteral("firmaTelefon"), false},     {QStringLiteral("firmaAdres"), false},
        {QStringLiteral("odemeBilgisi"), false},     {QStringLiteral("varsayilanSartlar"), false},
        {QStringLiteral("fisNoOnEk"), false},        {QStringLiteral("altYazi"), false},
        {QStringLiteral("firmaLogo"), false},        {QStringLiteral("altGorsel"), false},
        {QStringLiteral("vurguRengi"), false},
    };
    return a;
}

QHash<QString, QString> birlestir(const AyarServis::Ayarlar& sunucu, const std::function<QString(const QString&)>& yerel)
{
    QHash<QString, QString> d;
    for (const AyarAnahtari& a : anahtarlar()) {
        const auto it = sunucu.constFind(a.anahtar);
        // The local copy is asked only for a key the server left out, so a text cleared on the
        // server stays cleared.
        d.insert(a.anahtar, it != sunucu.constEnd() ? *it : yerel(a.anahtar));
    }
    const QString vurgu = QString::fromLatin1(vurguRengi);
    // Placed after the loop so that it catches an empty colour from either source.
    if (d.value(vurgu).isEmpty()) d.insert(vurgu, varsayilanVurgu());
    // The switch's state as it is sent: a missing value means on.
    const QString fatura = QString::fromLatin1(eFaturaKullanimi);
    d.insert(fatura, eFaturaAcik(d.value(fatura)) ? QStringLiteral("1") : QStringLiteral("0"));
    return d;
}

AyarServis::Sirali gonderilecek(const QHash<QString, QString>& degerler)
{
    AyarServis::Sirali s;
    for (const AyarAnahtari& a : anahtarlar()) {
        // A key missing from the hash reads as empty and is still sent, so pass the full set of
        // values. With trimming, " 123 " goes out as "123".
        const QString v = degerler.value(a.anahtar);
        s.append({a.anahtar, a.kirpilir ? v.trimmed() : v});
    }
    return s;
}

const QStringList& vurguRenkleri()
{
    static const QStringList r{QStringLiteral("#007aff"), QStringLiteral("#1A237E"), QStringLiteral("#0D47A1"),
                               QStringLiteral("#C62828"), QStringLiteral("#2E7D32"), QStringLiteral("#F57C00"),
                               QStringLiteral("#00838F"), QStringLiteral("#6A1B9A"), QStringLiteral("#212121")};
    return r;
}

QColor _hex(const QString& metin)
{
    QString h = metin;
    h.remove(QLatin1Char('#'));
    bool ok = false;
    // Only six digits are parsed: "#F57C00" gives 0xFFF57C00. Another length, such as "#fff", or a
    // non-hex digit leaves ok false and gives the colour of the first swatch.
    const uint rgb = h.size() == 6 ? h.toUInt(&ok, 16) : 0;
    return QColor::fromRgb(ok ? (0xFF000000u | rgb) : 0xFF007AFFu);
}

bool vurguSecili(const QString& renk, const QString& mevcut)
{
    return renk.toLower() == mevcut.toLower();
}

int _eFaturadanDoldur(QHash<QString, QString>& alanlar, const EntEFaturaAyar& ayar)
{
    // The pointers refer into ayar, so no text is copied before a field turns out to need it.
    const std::pair<const char*, const std::optional<QString>*> ciftler[] = {
        {"firmaUnvan", &ayar.gonderenUnvan}, {"firmaVergiDairesi", &ayar.vergiDairesi}, {"firmaVkn", &ayar.gonderenVkn},
        {"firmaIl", &ayar.il},               {"firmaIlce", &ayar.ilce},                 {"firmaAdres", &ayar.adres},
        {"firmaTelefon", &ayar.telefon},     {"firmaEmail", &ayar.email},
    };
    int adet = 0;
    for (const auto& [anahtar, deger] : ciftler) {
        const QString k = QString::fromLatin1(anahtar);
        const QString v = deger->value_or(QString()).trimmed();
        // A key absent from alanlar counts as blank. With firmaIl " " and il " Ankara " the field
        // becomes "Ankara" and adds one; a typed "Bursa" stays and adds nothing.
        if (!alanlar.value(k).trimmed().isEmpty() || v.isEmpty()) continue;
        alanlar.insert(k, v);
        ++adet;
    }
    return adet;
}

QString doldurmaMesaji(int adet)
{
    if (adet == 0) return QStringLiteral("Doldurulacak boş alan ya da e-Fatura bilgisi yok.");
    return QString::number(adet) + QStringLiteral(" alan dolduruldu; kaydetmeyi unutmayın.");
}

QString eFaturaAltYazisi(bool acik)
{
    return acik ? QStringLiteral("e-Fatura menüleri ve faturalarda \"e-Fatura Gönder\" görünür. Baskılarda önce e-Fatura "
                                 "ayarlarındaki firma bilgileri kullanılır; boş olanlar aşağıdan tamamlanır.")
                : QStringLiteral("e-Fatura menüleri ve gönder butonu gizlenir. Faturalar yazdırılır / PDF olarak paylaşılır; "
                                 "baskılarda aşağıdaki firma bilgileri kullanılır.");
}

}  // namespace AyarKurallari
