#pragma once

#include "library/kit/gorev.h"

#include <QString>
#include <QWidget>

class QBoxLayout;
class QCheckBox;
class QPushButton;
class QScrollArea;
class GirisBilgiPaneli;
class GirisButonu;
class TextBoxWidget;

// The login screen: company code, user name, password and remember-me; signs in by itself when
// a remembered session can be renewed. On success every route gives way to the home shell.
class GirisSayfasi : public QWidget {
    Q_OBJECT
public:
    // formVerisi: the form as the sign-in takes it. firmaKodu stays as typed; only its trimmed,
    // lower-case form is used.
    struct FormVerisi {
        QString kullaniciAdi;
        QString kullaniciSifre;
        QString firmaKodu;
        bool beniHatirla = true;
    };

    explicit GirisSayfasi(QWidget* parent = nullptr);

    // The manual sign-in (the button, or Enter in a field). Does nothing while one is running.
    Kit::Gorev girisYap();
    // Opens the server-address settings as a dialog page, without waiting for it.
    void ayarlar();

    [[nodiscard]] const FormVerisi& formVerisi() const { return formVerisi_; }
    [[nodiscard]] bool yukleniyor() const { return yukleniyor_; }

    // Company codes: lower-case Latin letters, digits and inner hyphens; one character is enough.
    [[nodiscard]] static bool firmaKoduGecerli(const QString& normalKod);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Kit::Gorev _otomatikGiris();
    void ilkKareBitti();
    void _anasayfayaGec();
    void setYukleniyor(bool v);
    void duzeniSec();

    FormVerisi formVerisi_;
    bool yukleniyor_ = false;
    bool odakButonaDoner_ = false;  // the running attempt was started from the focused button
    int genisDuzen_ = -1;  // -1 not laid out yet, 0 card alone, 1 panel and card

    QScrollArea* kaydirma_ = nullptr;
    QWidget* icerik_ = nullptr;
    QBoxLayout* satir_ = nullptr;
    GirisBilgiPaneli* panel_ = nullptr;
    QWidget* kart_ = nullptr;
    TextBoxWidget* firmaKutusu_ = nullptr;
    TextBoxWidget* adKutusu_ = nullptr;
    TextBoxWidget* sifreKutusu_ = nullptr;
    QCheckBox* hatirla_ = nullptr;
    GirisButonu* girisButonu_ = nullptr;
    QPushButton* ayarlarButonu_ = nullptr;
};
