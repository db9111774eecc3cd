#pragma once

#include "library/kit/kit.h"
#include "library/models/ent.teklif.rapor.h"

#include <QDateTime>
#include <optional>

class CipSatiri;
class ListeKartListesi;
class QBoxLayout;
class QLabel;
class QModelIndex;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

// "Teklif Raporu": how the quotes of a period fared (counts, approval and invoicing rates, the
// three status groups that also filter the list, quotes per month, the leading customers and
// the quotes themselves). The server works out every figure; the page shows and exports them.
class TeklifRaporu : public SayfaTabani {
    Q_OBJECT
public:
    explicit TeklifRaporu(QWidget* parent = nullptr);

    [[nodiscard]] QString aralikKodu() const { return aralikKodu_; }
    [[nodiscard]] QDateTime bas() const { return bas_; }
    [[nodiscard]] QDateTime bit() const { return bit_; }
    [[nodiscard]] const std::optional<EntTeklifRapor>& rapor() const { return rapor_; }
    [[nodiscard]] QString durumFiltresi() const { return durumFiltresi_; }
    [[nodiscard]] ListeKartListesi* liste() const { return liste_; }

    // "Now" for the preset periods; tests set a fixed day.
    static std::function<QDateTime()>& saat();

    void aralikSec(const QString& kod);
    Kit::Gorev ozelAralik();
    void filtreyiDegistir(const QString& durum);
    Kit::Gorev teklifAc(EntTeklifRaporSatir satir);
    Kit::Gorev faturaAc(qint64 faturaId);
    Kit::Gorev excel();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Durum goster(std::optional<EntTeklifRapor> r);
    void icerigiKur();
    void listeyiGoster();
    void cipleriGoster();
    void dizilimiAyarla();
    void kartaDon(qint64 teklifId, int eskiSatir);
    void kartiGoster(const QModelIndex& i);

    QString aralikKodu_ = QStringLiteral("12ay");
    QDateTime bas_;
    QDateTime bit_;
    std::optional<EntTeklifRapor> rapor_;
    QString durumFiltresi_;
    bool cipIslendi_ = false;

    CipSatiri* cipler_ = nullptr;
    QToolButton* excel_ = nullptr;
    QScrollArea* kaydirma_ = nullptr;
    QWidget* icerikKutusu_ = nullptr;
    QVBoxLayout* kolon_ = nullptr;
    QList<QBoxLayout*> ucluler_;  // rows of three that stack below 620
    QBoxLayout* grafikler_ = nullptr;
    QLabel* listeBasligi_ = nullptr;
    QToolButton* filtreKaldir_ = nullptr;
    ListeKartListesi* liste_ = nullptr;
    QLabel* listeBos_ = nullptr;
    QLabel* ilk200_ = nullptr;
};
