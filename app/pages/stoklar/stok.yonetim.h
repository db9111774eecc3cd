#pragma once

#include "library/kit/kit.h"
#include "library/models/ent.stok.h"

#include <optional>

class NewDropdownWidget;
class QButtonGroup;
class QLabel;
class QPushButton;
class TextBoxWidget;

// Creates a stock card (none) or changes one. A new card starts with the currency and VAT rate
// last chosen on this machine and the next free code the server proposes; the page closes after
// the server confirmed the save.
class StokYonetim : public DuzenlemeSayfasi {
    Q_OBJECT
public:
    explicit StokYonetim(std::optional<EntStok> stok, QWidget* parent = nullptr);

    [[nodiscard]] const EntStok& stok() const { return stok_; }
    // Trimmed; with a comma the points group thousands; unreadable text is 0.
    [[nodiscard]] static double fiyatOku(const QString& metin);

private:
    TextBoxWidget* kutu(const QString& ad, const QString& etiket, const QString& ikon, std::optional<QString>* deger);
    void dovizGoster();
    Kit::Gorev koduSor();
    Kit::Gorev kategoriSec();
    Kit::Gorev birimSec();
    QWidget* seciciSatiri(QWidget* kutu, const QString& ad, const QString& ipucu, std::function<void()> bas);

    EntStok stok_;
    TextBoxWidget* kod_ = nullptr;
    TextBoxWidget* kategori_ = nullptr;
    TextBoxWidget* birim_ = nullptr;
    TextBoxWidget* fiyat_ = nullptr;
    NewDropdownWidget* kdv_ = nullptr;
    QLabel* fiyatEtiketi_ = nullptr;
    QPushButton* tl_ = nullptr;
    QPushButton* dolar_ = nullptr;
    QLabel* dovizNotu_ = nullptr;
};
