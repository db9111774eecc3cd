#pragma once

#include "library/kit/sayfa.tabani.h"
#include "pages/fatura/fatura.hesap.h"

#include <QPointer>

class FaturaOlusturDurum;
class QCheckBox;
class QLabel;
class TextBoxWidget;

// The line dialog "Kalem Düzenle" of the invoice editor for the line with this key; shown with
// Kit::dialogAc<bool>(dialog, {.genislik = 400}), it closes with true once the line took the
// fields. İptal closes it without changes; Enter saves.
//
// Names: "aciklama", "miktar", "kdv", "fiyat", "iskonto" (the line edits), "dolar" (the
// switch), "dolarAltYazi", "fiyatEtiketi", "iptal", "kaydet".
class KalemDialogu : public SayfaTabani {
    Q_OBJECT
public:
    KalemDialogu(FaturaOlusturDurum* durum, quint64 anahtar, QWidget* parent = nullptr);

protected:
    QWidget* ilkOdak() const override;

private:
    [[nodiscard]] FaturaHesap::KalemFormu formu() const;
    void guncelle();
    void kaydet();

    QPointer<FaturaOlusturDurum> durum_;
    quint64 anahtar_;
    TextBoxWidget* aciklama_ = nullptr;
    TextBoxWidget* miktar_ = nullptr;
    TextBoxWidget* kdv_ = nullptr;
    TextBoxWidget* fiyat_ = nullptr;
    TextBoxWidget* iskonto_ = nullptr;
    QCheckBox* dolar_ = nullptr;
    QLabel* altYazi_ = nullptr;
    QLabel* fiyatEtiketi_ = nullptr;
};
