#pragma once

#include "library/kit/kalem.dialogu.h"
#include "library/models/ent.teklif.h"

Q_DECLARE_METATYPE(EntTeklifDetay)

// The fields of the quote's line dialog, as typed.
struct TeklifKalemAlanlari {
    QString ad, marka, miktar, birim, fiyat, toplam;
};

// "Kalem Düzenle": one line's name, brand, quantity and unit, unit price and total. Quantity or
// price typed sets the total; the total typed sets the price. Closes with the edited line on
// "Kaydet", with nothing on "İptal".
//
// Names: "kalemDialog"; "stokAdi", "marka", "miktar", "birim", "birimFiyat", "satirToplam" (the
// line edits), "iptal", "kaydet".
class TeklifKalemDialog : public KalemDialogTabani<TeklifKalemAlanlari> {
public:
    explicit TeklifKalemDialog(EntTeklifDetay satir, QWidget* parent = nullptr);

    static QCoro::Task<std::optional<EntTeklifDetay>> ac(EntTeklifDetay satir);
};
