#pragma once

#include "library/kit/kit.h"
#include "library/models/ent.cari.h"
#include "library/models/ent.kullanici.h"
#include "library/models/ent.servis.h"

#include <optional>

class DropdownButtonWidget;
class QCheckBox;
class QPushButton;
class TextBoxWidget;

// The one editor of service records: a new record (from the list's plus button), a new detail
// line of a record, or an existing detail line shown read-only. Every save sends the whole
// record; a detail id of 0 makes the server add the line. Closes with true once saved.
//
// Objects: "servisKayitYonetim", "musteriSatiri", "kullaniciSatiri", "kayitBaslik", "icerik",
// "durum", "teslimEdildi", "kaydet".
class ServisKayitYonetim : public DuzenlemeSayfasi {
    Q_OBJECT
public:
    enum class Mod { YeniKayit = 1, DetaySatiri = 2 };

    ServisKayitYonetim(std::optional<EntServisKayit> kayit, Mod mod, QWidget* parent = nullptr);

    [[nodiscard]] const EntServisKayit& kayit() const { return kayit_; }
    [[nodiscard]] bool duzenlenebilir() const { return duzenlenebilir_; }
    [[nodiscard]] DropdownButtonWidget* durumKutusu() const { return durum_; }
    [[nodiscard]] QPushButton* musteriSatiri() const { return musteri_; }
    [[nodiscard]] QPushButton* kullaniciSatiri() const { return kullanici_; }

    Kit::Gorev musteriSec();
    Kit::Gorev kullaniciSec();

private:
    Kit::Gorev alanlariDoldur();
    Kit::Gorev durumlariGetir();
    void satirlariYaz();

    EntServisKayit kayit_;
    Mod mod_;
    bool duzenlenebilir_;
    std::optional<EntCari> cari_;
    std::optional<EntKullanici> secilenKullanici_;
    QPushButton* musteri_ = nullptr;
    QPushButton* kullanici_ = nullptr;
    DropdownButtonWidget* durum_ = nullptr;
    QCheckBox* teslim_ = nullptr;
};
