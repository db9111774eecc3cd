#pragma once

#include "library/kit/gorev.h"
#include "library/kit/liste.sayfasi.h"
#include "library/models/ent.kullanici.h"

#include <QCoro/QCoroTask>

#include <optional>

class QPushButton;

// The company's users. mod 1: the menu page in the shell's body; 2: the user picker (a tap closes
// it with the user as listed); any other: a page of its own, which its caller pushes with the app
// bar (Kit::sayfaAc).
class Kullanicilar : public ListeSayfasi<EntKullanici> {
    Q_OBJECT
public:
    explicit Kullanicilar(int mod, QWidget* parent = nullptr);

    [[nodiscard]] int mod() const { return mod_; }
    [[nodiscard]] QPushButton* ekleButonu() const { return ekle_; }

    // The picker as a dialog page: the tapped user, nothing when it closed without one.
    static QCoro::Task<std::optional<EntKullanici>> sec();

    // The row and add action: in the picker it closes with the user (nothing from the add
    // button); elsewhere it opens the editor and loads the list again however the editor closed.
    Kit::Gorev kullaniciYonetim(std::optional<EntKullanici> kullanici);
    void verileriGetir() { yukle(); }

private:
    int mod_;
    QPushButton* ekle_ = nullptr;
};

// The page for a menu entry or another host, by mode.
QWidget* kullanicilarOlustur(int mod);
