#pragma once

#include "library/kit/gorev.h"
#include "library/rapor/rapor.sayfasi.h"
#include "library/rapor/rapor.sekme.h"
#include "pages/raporlar/fatura.rapor.hesap.h"
#include "pages/raporlar/rapor.onbellek.h"

class QGridLayout;
class RaporArama;
class RaporCipleri;
class RaporNot;
class RaporOzet;
class RaporTarihKutu;

// What one load of the invoice report brings: the summary and each table's rows made once.
struct FaturaRaporVerisi {
    std::optional<EntFaturaRapor> rapor;  // none: the load failed
    RaporOnbellegi<EntFaturaRaporSatir> satislar;
    RaporOnbellegi<EntFaturaRaporSatir> alislar;
    RaporOnbellegi<EntUrunKar> urunler;
};

// "Fatura Raporu": the sales and purchase invoices of a period with their profitability, in
// three sections; invoices open in the invoice editor, each section exports.
class FaturaRapor : public RaporSayfasi {
    Q_OBJECT
public:
    explicit FaturaRapor(QWidget* parent = nullptr);

    [[nodiscard]] QDateTime bas() const { return _bas; }
    [[nodiscard]] QDateTime bit() const { return _bit; }
    [[nodiscard]] FaturaBolum bolum() const { return bolum_; }
    [[nodiscard]] const std::optional<EntFaturaRapor>& rapor() const { return veri_.rapor; }
    // The invoices and products that pass the search, in the server's order.
    [[nodiscard]] QList<EntFaturaRaporSatir> _filtre(FaturaBolum b) const;
    [[nodiscard]] QList<EntUrunKar> _urunFiltre() const;

    void _aralik(const QString& anahtar);

    // Building the rows of a reply, the page's own work on a load (the benchmark times it).
    [[nodiscard]] static QCoro::Task<FaturaRaporVerisi> veriYap(std::optional<EntFaturaRapor> rapor);
    // The table of section `b` for the records at `secilen` (a search's result) and its sort key;
    // a row's tap calls `ac` with the invoice's id and whether it is a purchase.
    [[nodiscard]] static std::pair<QString, RaporTabloVerisi> tabloVerisi(const FaturaRaporVerisi& v, FaturaBolum b, const QList<int>& secilen,
                                                                          std::function<void(qint64, bool)> ac);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void ciz();
    void filtreleriYerlestir();
    Kit::Gorev _tarihSec(bool baslangic);
    QCoro::Task<void> _excel();
    Kit::Gorev faturaAc(qint64 id, bool alis);

    QDateTime _bas;
    QDateTime _bit;
    FaturaRaporVerisi veri_;
    QString arama_;
    FaturaBolum bolum_ = FaturaBolum::satis;
    bool tekSatir_ = true;

    QWidget* filtreler_;
    QGridLayout* filtreDuzeni_;
    RaporTarihKutu* basKutu_;
    RaporTarihKutu* bitKutu_;
    RaporArama* aramaKutusu_;
    QWidget* raporlu_;  // cards, note and selector: only with a report
    RaporOzet* ozet_;
    RaporNot* not_;
    RaporSekme<FaturaBolum>* sekme_;
};
