#pragma once

#include "library/kit/kit.h"
#include "library/models/ent.teklif.h"
#include "library/widgets/text.controller.h"

Q_DECLARE_METATYPE(EntTeklifDetay)

class TextBoxWidget;

// "Kalem Düzenle": one line's name, brand, quantity and unit, unit price and total. Quantity or
// price typed sets the total; the total typed sets the price. Closes with the edited line on
// "Kaydet", with nothing on "İptal".
class TeklifKalemDialog : public SayfaTabani {
    Q_OBJECT
public:
    explicit TeklifKalemDialog(EntTeklifDetay satir, QWidget* parent = nullptr);

    static QCoro::Task<std::optional<EntTeklifDetay>> ac(EntTeklifDetay satir);

protected:
    QWidget* ilkOdak() const override;

private:
    void kaydet();

    EntTeklifDetay satir_;
    TextController ad_, marka_, miktar_, birim_, fiyat_, toplam_;
    TextBoxWidget* ilk_ = nullptr;
};
