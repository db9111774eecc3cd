#pragma once

#include "library/models/ent.efatura.h"
#include "library/servisler/ayar/servis.ayar.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// What the settings page edits, the rules it loads and sends them by, and its texts.
namespace AyarKurallari {

// The edited keys in the order they are sent; the first five are trimmed on the way.
struct AyarAnahtari {
    QString anahtar;
    bool kirpilir;
};
[[nodiscard]] const QList<AyarAnahtari>& anahtarlar();

inline constexpr auto eFaturaKullanimi = "eFaturaKullanimi";
inline constexpr auto vurguRengi = "vurguRengi";
inline constexpr auto firmaLogo = "firmaLogo";
inline constexpr auto altGorsel = "altGorsel";

// Every key's starting value: the server's when it sent the key (even an empty text), else the
// local copy; an empty accent colour becomes the default and e-invoicing is "1" unless it is "0".
[[nodiscard]] QHash<QString, QString> birlestir(const AyarServis::Ayarlar& sunucu,
                                                const std::function<QString(const QString&)>& yerel);
// The switch is on unless the value is exactly "0".
[[nodiscard]] inline bool eFaturaAcik(const QString& deger) { return deger != QLatin1String("0"); }

// The seventeen pairs as sent, in table order.
[[nodiscard]] AyarServis::Sirali gonderilecek(const QHash<QString, QString>& degerler);

// The accent swatches in their order, and the colour a swatch text paints.
[[nodiscard]] const QStringList& vurguRenkleri();
// The first swatch: the colour of a company that never chose one.
[[nodiscard]] inline QString varsayilanVurgu() { return vurguRenkleri().first(); }
[[nodiscard]] QColor _hex(const QString& metin);
// A swatch shows as chosen when its text equals the current value, letter case aside.
[[nodiscard]] bool vurguSecili(const QString& renk, const QString& mevcut);

// Fills the empty company fields (key -> typed text) from the e-invoice settings: a field takes
// the trimmed value when the field is blank and the value is not. Gives how many were filled.
int _eFaturadanDoldur(QHash<QString, QString>& alanlar, const EntEFaturaAyar& ayar);
[[nodiscard]] QString doldurmaMesaji(int adet);

[[nodiscard]] QString eFaturaAltYazisi(bool acik);

}  // namespace AyarKurallari
