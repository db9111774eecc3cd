#pragma once

#include "library/kit/kit.h"
#include "pages/lisans.takibi/lisans.hesabi.h"

class CipSatiri;
class RaporOzet;

// The end dates of the customers' products: one card per product, the longest overdue first,
// counted in three bands, filtered by a chip and by the search box; a card opens its customer.
//
// Objects: "lisansOzeti" (its cards "ozetKarti"), "arama", "lisansCipleri" (chips "cip"),
// "liste".
class LisansTakibi : public ListeSayfasi<LisansHesabi::UrunKaydi> {
    Q_OBJECT
public:
    explicit LisansTakibi(QWidget* parent = nullptr);

    [[nodiscard]] LisansHesabi::Filtre filtre() const { return filtre_; }
    void filtreSec(LisansHesabi::Filtre f);
    [[nodiscard]] const QList<LisansHesabi::UrunKaydi>& tumKayitlar() const { return tum_; }
    [[nodiscard]] LisansHesabi::Sayilar sayilar() const { return LisansHesabi::say(tum_, bugun()); }
    [[nodiscard]] RaporOzet* ozet() const { return ozet_; }
    [[nodiscard]] CipSatiri* cipler() const { return cipler_; }

    // The customer editor as a dialog page; everything loads again when it closes.
    Kit::Gorev musteriAc(EntMusteri musteri);

    // Colour and icon of a band.
    [[nodiscard]] static QColor bantRengi(LisansHesabi::Bant b);
    [[nodiscard]] static QString bantIkonu(LisansHesabi::Bant b);

private:
    [[nodiscard]] static QDate bugun() { return QDate::currentDate(); }
    void goster();

    QList<LisansHesabi::UrunKaydi> tum_;
    LisansHesabi::Filtre filtre_ = LisansHesabi::Filtre::Tumu;
    RaporOzet* ozet_ = nullptr;
    CipSatiri* cipler_ = nullptr;
};
