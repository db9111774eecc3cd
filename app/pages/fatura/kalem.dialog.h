#pragma once

#include "library/kit/kalem.dialogu.h"
#include "pages/fatura/fatura.hesap.h"

#include <QPointer>

class FaturaOlusturDurum;
class QAbstractButton;
class QLabel;

// The line dialog "Kalem Düzenle" of the invoice editor for the line with this key; shown with
// Kit::dialogAc<bool>(dialog, {.genislik = 400}), it closes with true once the line took the
// fields. İptal closes it without changes; Enter saves.
//
// Names: "aciklama", "miktar", "kdv", "fiyat", "iskonto" (the line edits), "dolar" (the
// switch), "dolarAltYazi", "fiyatEtiketi", "iptal", "kaydet".
class KalemDialogu : public KalemDialogTabani<FaturaHesap::KalemFormu> {
public:
    KalemDialogu(FaturaOlusturDurum* durum, quint64 anahtar, QWidget* parent = nullptr);

private:
    [[nodiscard]] FaturaHesap::KalemFormu formu() const;
    void guncelle();

    QPointer<FaturaOlusturDurum> durum_;
    quint64 anahtar_;
    QAbstractButton* dolar_ = nullptr;
    QLabel* altYazi_ = nullptr;
    QLabel* fiyatEtiketi_ = nullptr;
};
