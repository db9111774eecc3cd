#pragma once

#include "library/gezinme/navigator.h"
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
// Its body's leave guard is its own: another entry, and the window's close, ask it first.
class Anasayfa : public QWidget, public KapanmaKorumasi {
    Q_OBJECT
public:
    explicit Anasayfa(QWidget* parent = nullptr);
    ~Anasayfa() override;

    // Shows a menu page, or the dashboard for none. A different entry builds its page afresh;
    // the entry already shown keeps its page. A body with unsaved work asks first ("Vazgeç"
    // keeps it, and the drawer shows it chosen again).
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

    // KapanmaKorumasi: the body page's.
    [[nodiscard]] bool kapanmaEngelli() const override;
    [[nodiscard]] bool sorulmali() const override;
    QCoro::Task<bool> kapanabilir() override;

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
    void sayfayiGoster(const std::optional<EntSayfa>& sayfa);
    Kit::Gorev sorupSec(std::optional<EntSayfa> sayfa);
    [[nodiscard]] KapanmaKorumasi* govdeKorumasi() const;
    bool soruluyor_ = false;  // the body's leave question is open
    QWidget* _kullaniciMenu();
    Kit::Gorev _kullaniciMenuAc();

    std::optional<EntSayfa> seciliSayfa_;
    DashboardDurumu dashboardDurumu_;
    // The menu page id the body was built for, none for the dashboard; read while govdeSayfasi_ lives.
    std::optional<int> govdeSayfaId_;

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
