#pragma once

#include "library/models/ent.sayfa.h"

#include <QSet>
#include <QString>
#include <QWidget>
#include <functional>

// What the dashboard keeps across its rebuilds; the shell owns it so it outlives the body.
struct DashboardDurumu {
    QSet<QString> acikGruplar; // titles of the open module cards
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

private:
    DashboardDurumu* durum_;
    std::function<void(int)> sayfaSecId_;
    std::function<void(const EntSayfa&)> sayfaSec_;
};
