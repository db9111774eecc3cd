#pragma once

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

// The shell's body when no menu page is chosen. Starts loading the summary when built.
class Dashboard : public QWidget {
    Q_OBJECT
public:
    Dashboard(DashboardDurumu* durum, std::function<void(int)> sayfaSecId,
              std::function<void(const EntSayfa&)> sayfaSec, QWidget* parent = nullptr);
    ~Dashboard() override;

    // Reloads the summary (drawer "Anasayfa" again, the refresh action, F5).
    void yenile();

    // Summary loads still running.
    [[nodiscard]] int yuklemeSayisi() const { return yukleniyor_; }
    [[nodiscard]] DashboardParca::Karsilama* karsilama() const { return karsilama_; }

private:
    QCoro::Task<void> ozetYukle();
    void metinleriYaz();

    DashboardDurumu* durum_;
    std::function<void(int)> sayfaSecId_;
    std::function<void(const EntSayfa&)> sayfaSec_;
    bool raporGorur_;
    int yukleniyor_ = 0;
    QScrollArea* kaydirma_ = nullptr;
    DashboardParca::Karsilama* karsilama_ = nullptr;
    DashboardParca::HizliAlan* hizli_ = nullptr;
    DashboardParca::ModulIzgarasi* moduller_ = nullptr;
};
