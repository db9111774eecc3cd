#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// A period of days; either end may be open.
struct TarihAraligi {
    std::optional<QDateTime> baslangic;
    std::optional<QDateTime> bitis;
    bool operator==(const TarihAraligi&) const = default;
};

// Quick periods offered beside a date-range picker: "tum" (everything), "ay" (this month),
// "3ay" (this and the two months before), "yil" (this year). Every period but "tum" ends now.
namespace HizliAralik {

struct Secenek {
    QString kod;
    QString etiket;
};
// The four codes with their chip labels, in the order they are shown.
[[nodiscard]] const QList<Secenek>& secenekler();

// First day of the period `kod` for today; none for "tum" and unknown codes.
[[nodiscard]] std::optional<QDate> baslangicGunu(const QString& kod, const QDate& bugun);
// The period for a tap at `simdi`; none for an unknown code (which changes nothing).
[[nodiscard]] std::optional<TarihAraligi> aralik(const QString& kod, const QDateTime& simdi);
// Whether `a` is what `kod` gives today, compared by day, so a period chosen on an earlier day
// is no longer marked.
[[nodiscard]] bool secili(const QString& kod, const TarihAraligi& a, const QDate& bugun);

}  // namespace HizliAralik
