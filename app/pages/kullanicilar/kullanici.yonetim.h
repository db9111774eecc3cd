#pragma once

#include "library/kit/duzenleme.sayfasi.h"
#include "library/kit/gorev.h"
#include "library/models/ent.kullanici.h"

#include <optional>

class QToolButton;
class TextBoxWidget;

// One user's editor: full name, user name, password; the permission editor and closing all of
// the user's sessions for full-rights users. Nothing: a new user. Closes with true after a save.
class KullaniciYonetim : public DuzenlemeSayfasi {
    Q_OBJECT
public:
    explicit KullaniciYonetim(std::optional<EntKullanici> kullanici, QWidget* parent = nullptr);

    [[nodiscard]] const EntKullanici& kullanici() const { return kullanici_; }
    [[nodiscard]] bool _yeni() const;

    QCoro::Task<KayitSonucu> kaydetIstegi();
    Kit::Gorev yetkiDuzenle();
    Kit::Gorev _oturumlariKapat();

private:
    TextBoxWidget* kutu(const QString& ad, const QString& etiket, const std::optional<QString>& deger, bool sifre,
                        std::function<void(const QString&)> yaz);

    EntKullanici kullanici_;
};
