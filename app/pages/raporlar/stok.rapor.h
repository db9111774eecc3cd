#pragma once

#include "library/kit/gorev.h"
#include "library/rapor/rapor.sayfasi.h"
#include "library/rapor/rapor.sekme.h"
#include "pages/raporlar/rapor.onbellek.h"
#include "pages/raporlar/stok.rapor.hesap.h"

class RaporArama;
class RaporNot;
class RaporOzet;
class RaporTarihKutu;

// "Stok Raporu": every stock card's quantities, costs and values on a date, by the sign of the
// quantity on hand; a search, a sortable table, the warning note and the export.
class StokRapor : public RaporSayfasi {
    Q_OBJECT
public:
    explicit StokRapor(QWidget* parent = nullptr);

    [[nodiscard]] QDateTime tarih() const { return tarih_; }
    [[nodiscard]] StokBolum bolum() const { return bolum_; }
    [[nodiscard]] QList<EntStokRapor> _aramali() const;
    [[nodiscard]] QList<EntStokRapor> _bolumdeki(StokBolum b) const;

private:
    void ciz();
    Kit::Gorev _tarihSec();
    QCoro::Task<void> _excel();

    QDateTime tarih_ = QDateTime::currentDateTime();
    RaporOnbellegi<EntStokRapor> veri_;
    QString arama_;
    StokBolum bolum_ = StokBolum::tumu;
    RaporTarihKutu* tarihKutu_;
    RaporOzet* ozet_;
    RaporNot* not_;
    RaporSekme<StokBolum>* sekme_;
};
