#pragma once

#include "library/kit/sayfa.tabani.h"
#include "library/models/ent.dashboard.h"
#include "library/models/ent.sayfa.h"

#include <QCoro/QCoroTask>
#include <QSet>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QScrollArea;
namespace DashboardParca {
class Karsilama;
class HizliAlan;
class ModulIzgarasi;
}  // namespace DashboardParca

// What the dashboard keeps across its rebuilds; the shell owns it so it outlives the body.
struct DashboardDurumu {
    QSet<QString> acikGruplar;                // titles of the open module cards
    std::optional<EntDashboard> panelOzeti;  // the last summary; none until a load succeeds and after a failed one
};

// The shell's body when no menu page is chosen. Loads the summary once shown; the summary fills
// in place (its refresh button spins), the page never switches to a loading state.
class Dashboard : public SayfaTabani {
    Q_OBJECT
public:
    Dashboard(DashboardDurumu* durum, std::function<void(int)> sayfaSecId,
              std::function<void(const EntSayfa&)> sayfaSec, QWidget* parent = nullptr);
    ~Dashboard() override;

    // Re-reads the clock and reloads the summary (drawer "Anasayfa" again, the refresh action, F5).
    void yenile() override;

    // Summary loads still running.
    [[nodiscard]] int yuklemeSayisi() const { return calisanYukleme(); }
    [[nodiscard]] DashboardParca::Karsilama* karsilama() const { return karsilama_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Durum ozetiGoster(std::optional<EntDashboard> ozet);
    void metinleriYaz();

    DashboardDurumu* durum_;
    std::function<void(int)> sayfaSecId_;
    std::function<void(const EntSayfa&)> sayfaSec_;
    bool raporGorur_;
    QScrollArea* kaydirma_ = nullptr;
    DashboardParca::Karsilama* karsilama_ = nullptr;
    DashboardParca::HizliAlan* hizli_ = nullptr;
    DashboardParca::ModulIzgarasi* moduller_ = nullptr;
};
