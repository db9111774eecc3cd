#pragma once

#include "library/kit/gorev.h"
#include "library/kit/sayfa.tabani.h"
#include "library/models/ent.rapor.h"

#include <QDateTime>

class QLabel;
class QToolButton;
class QVBoxLayout;
class RaporOzet;
class RaporTarihKutu;

// "Satış / Alış Özeti": sales and purchases with their bases, gross profit, collections,
// payments and the leading accounts of a period; the spreadsheet export.
class Raporlar : public SayfaTabani {
    Q_OBJECT
public:
    explicit Raporlar(QWidget* parent = nullptr);

    [[nodiscard]] QDateTime bas() const { return bas_; }
    [[nodiscard]] QDateTime bit() const { return bit_; }
    [[nodiscard]] const std::optional<EntRapor>& rapor() const { return rapor_; }
    void aralikSec(const QString& etiket);

protected:
    // The keyboard starts on the period's first box.
    QWidget* ilkOdak() const override;

private:
    void goster();
    Kit::Gorev _tarihSec(bool baslangic);
    QCoro::Task<void> _excel();

    QDateTime bas_;
    QDateTime bit_ = QDateTime::currentDateTime();
    std::optional<EntRapor> rapor_;
    RaporTarihKutu* basKutu_;
    RaporTarihKutu* bitKutu_;
    QToolButton* excel_;
    RaporOzet* kartlar_;
    QWidget* topCari_;
    QVBoxLayout* topCariListesi_;
};
