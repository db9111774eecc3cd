#pragma once

#include "library/belgeler/excel.aktarim.h"
#include "library/kit/kayit.modeli.h"
#include "library/theme/tema.renk.h"

#include <QColor>
#include <QList>

// The preview of the import page: which rows, in which order, and the columns that show them.

// Rows with a read error or a failed result first, then skipped ones, then the rest, each group
// by row number; at most `sinir` of them.
[[nodiscard]] QList<AktarimSatiri> onizlemeSatirlari(const QList<AktarimSatiri>& satirlar, int sinir = 300);
// "Satır", "Durum", "Kod", the name, then every other recognised column in table order.
[[nodiscard]] QList<Kolon<AktarimSatiri>> onizlemeKolonlari(bool stokMu, const QStringList& taninanSutunlar);

// The preview's model: a header cut to its column's width gives its whole text on hover, as the
// cells do.
class OnizlemeModeli : public KayitModeli<AktarimSatiri> {
public:
    using KayitModeli<AktarimSatiri>::KayitModeli;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation o, int role) const override;
};

[[nodiscard]] QString durumMetni(const AktarimSatiri& s);
[[nodiscard]] QColor durumRengi(const AktarimSatiri& s);

// The outcomes' colours: the palette's, and the skipped rows' orange, a shade it lacks.
namespace AktarimRenk {
inline const QColor yesil = Tema::Palet::basari;
inline const QColor mavi = Tema::Palet::bilgi;
inline const QColor turuncu{0xF5, 0x7C, 0x00};
inline const QColor kirmizi = Tema::Palet::tehlike;
inline const QColor gri = Tema::Palet::soluk;
}  // namespace AktarimRenk
