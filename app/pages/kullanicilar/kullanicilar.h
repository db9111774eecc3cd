#pragma once

#include "library/kit/gorev.h"
#include "library/kit/liste.sayfasi.h"
#include "library/models/ent.kullanici.h"

#include <QCoro/QCoroTask>

#include <optional>

class QPushButton;

// The company's users: the menu page in the shell's body, the user picker (a tap closes it with the
// user as listed), or a page of its own, which its caller pushes with the app bar (Kit::sayfaAc).
class Kullanicilar : public ListeSayfasi<EntKullanici> {
    Q_OBJECT
public:
    enum class Mod { Menu, Secici, AyriSayfa };
    explicit Kullanicilar(Mod mod, QWidget* parent = nullptr);

    [[nodiscard]] QPushButton* ekleButonu() const { return ekle_; }

    // The picker as a dialog page: the tapped user, nothing when it closed without one.
    static QCoro::Task<std::optional<EntKullanici>> sec();

    // The row and add action: in the picker it closes with the user (nothing from the add
    // button); elsewhere it opens the editor and loads the list again however the editor closed.
    Kit::Gorev kullaniciYonetim(std::optional<EntKullanici> kullanici);
    void verileriGetir() { yukle(); }

private:
    Mod mod_;
    QPushButton* ekle_ = nullptr;
};

// The page for a menu entry or another host, by mode.
QWidget* kullanicilarOlustur(Kullanicilar::Mod mod);
