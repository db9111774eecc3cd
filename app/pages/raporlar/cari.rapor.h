#pragma once

#include "library/kit/gorev.h"
#include "library/rapor/rapor.sayfasi.h"
#include "library/rapor/rapor.sekme.h"
#include "pages/raporlar/cari.rapor.hesap.h"
#include "pages/raporlar/rapor.onbellek.h"

class RaporArama;
class RaporOzet;
class RaporTarihKutu;

// "Cari Raporu": the balances of every account on a date, in debtors, creditors and accounts
// without a balance; a search, a sortable table whose rows open the statement, the export.
class CariRapor : public RaporSayfasi {
    Q_OBJECT
public:
    explicit CariRapor(QWidget* parent = nullptr);

    [[nodiscard]] QDateTime tarih() const { return tarih_; }
    [[nodiscard]] CariBolum bolum() const { return bolum_; }
    // The rows that pass the search, and those of the shown section (in the server's order).
    [[nodiscard]] QList<EntCariRapor> _aramali() const;
    [[nodiscard]] QList<EntCariRapor> _bolumdeki(CariBolum b) const;

private:
    void ciz();
    Kit::Gorev _tarihSec();
    QCoro::Task<void> _excel();
    Kit::Gorev ekstreAc(qsizetype i);

    QDateTime tarih_ = QDateTime::currentDateTime();
    RaporOnbellegi<EntCariRapor> veri_;
    QString arama_;
    CariBolum bolum_ = CariBolum::borclu;
    RaporTarihKutu* tarihKutu_;
    RaporArama* aramaKutusu_;
    RaporOzet* ozet_;
    RaporSekme<CariBolum>* sekme_;
};
