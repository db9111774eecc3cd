#pragma once

#include "library/kit/gorev.h"
#include "library/kit/sayfa.tabani.h"
#include "library/models/ent.dashboard.h"

class CizgiGrafik;
class GrafikKart;
class GrupluCubukGrafik;
class HalkaGrafik;
class KarsilastirmaCubugu;
class QGridLayout;
class QLabel;
class QVBoxLayout;
class RaporOzet;

// "Günlük Rapor": the day at a glance from the dashboard summary: six figures, four charts and
// the latest invoices, each opening in the invoice editor.
class GunlukRapor : public SayfaTabani {
    Q_OBJECT
public:
    explicit GunlukRapor(QWidget* parent = nullptr);
    [[nodiscard]] const std::optional<EntDashboard>& ozet() const { return ozet_; }
    // The charts' order in the page, as the width lays them out ("A", "C", "B", "D" in one column).
    [[nodiscard]] QStringList grafikSirasi() const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void goster();
    void grafikleriYerlestir();
    Kit::Gorev faturaAc(EntSonFatura f);

    std::optional<EntDashboard> ozet_;
    bool yuklendi_ = false;
    QLabel* baslik_;
    RaporOzet* kartlar_;
    QWidget* gosterge_;
    QWidget* grafikler_;
    QGridLayout* grafikDuzeni_;
    bool genis_ = true;
    GrafikKart* kartA_;
    GrafikKart* kartB_;
    GrafikKart* kartC_;
    GrafikKart* kartD_;
    GrupluCubukGrafik* aylik_;
    HalkaGrafik* kasalar_;
    CizgiGrafik* gunluk_;
    KarsilastirmaCubugu* cari_;
    QWidget* sonFaturalar_;
    QVBoxLayout* faturaListesi_;
};
