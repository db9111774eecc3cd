#pragma once

#include "library/kit/gorev.h"
#include "library/models/ent.sayfa.h"
#include "pages/anasayfa/dashboard.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <optional>

class DrawerMenu;
class KullaniciMenuButonu;
class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class CekmeceKatmani;
class SayfaTabani;

// The home shell shown after sign-in: app bar with the user menu, the navigation drawer and one
// body, the dashboard or exactly one menu page. Reached from anywhere through anasayfaKey().
class Anasayfa : public QWidget {
    Q_OBJECT
public:
    explicit Anasayfa(QWidget* parent = nullptr);
    ~Anasayfa() override;

    // Shows a menu page, or the dashboard for none. A different entry builds its page afresh;
    // the entry already shown keeps its page.
    void sayfaSec(const std::optional<EntSayfa>& sayfa);
    // Shows the visible page with this id; an id the user may not see does nothing.
    void sayfaSecId(int id);

    [[nodiscard]] const std::optional<EntSayfa>& seciliSayfa() const { return seciliSayfa_; }
    [[nodiscard]] DashboardDurumu& dashboardDurumu() { return dashboardDurumu_; }
    // The widget shown in the body (the dashboard or the page).
    [[nodiscard]] QWidget* govdeSayfasi() const { return govdeSayfasi_; }

    // Full name of the stored user, "" when missing; initials for the user menu.
    [[nodiscard]] QString _kullaniciAdi() const;
    [[nodiscard]] QString _basHarfler() const;

    // Redraws the app bar, the user menu and the drawer (after the settings were saved).
    void yenile();

    // The sliding drawer of the narrow layout.
    void drawerAc();
    void drawerKapat(bool animasyonlu = true);
    [[nodiscard]] bool drawerAcik() const;
    [[nodiscard]] bool genisDuzen() const { return genis_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void duzeniKur();
    void basligiYaz();
    void govdeyiKur();
    QWidget* _kullaniciMenu();
    Kit::Gorev _kullaniciMenuAc();

    std::optional<EntSayfa> seciliSayfa_;
    DashboardDurumu dashboardDurumu_;
    std::optional<std::optional<int>> govdeAnahtari_;  // page id of the body, none for the dashboard

    bool genis_ = false;
    QWidget* appBar_ = nullptr;
    QHBoxLayout* barDuzeni_ = nullptr;
    // The body's page whose title and actions the app bar shows (it left them to its host).
    QPointer<SayfaTabani> barSayfasi_;
    QAbstractButton* menuButonu_ = nullptr;
    QLabel* baslik_ = nullptr;
    KullaniciMenuButonu* kullaniciButonu_ = nullptr;
    QHBoxLayout* satir_ = nullptr;
    QWidget* govde_ = nullptr;
    QVBoxLayout* govdeDuzeni_ = nullptr;
    QPointer<QWidget> govdeSayfasi_;
    QPointer<DrawerMenu> kaliciDrawer_;
    QPointer<CekmeceKatmani> cekmece_;
    bool menuAcik_ = false;
};
