#pragma once

#include "library/kit/duzenleme.sayfasi.h"
#include "library/kit/gorev.h"
#include "library/kit/liste.sayfasi.h"
#include "pages/sistem/firma.kurallari.h"

#include <optional>

class AnahtarDugmesi;
class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;
class RaporNot;
class RaporOzet;
class TextBoxWidget;

// The subscribing companies of the service (menu page "Firma Yönetimi", system administrator
// only): list, search, open a new company with its first administrator, rename, freeze. Every
// call goes to the server, which decides.
class FirmaYonetimi : public ListeSayfasi<Firma> {
    Q_OBJECT
public:
    explicit FirmaYonetimi(QWidget* parent = nullptr);

    [[nodiscard]] const QList<Firma>& firmalar() const { return firmalar_; }
    [[nodiscard]] QString alanAdi() const { return alanAdi_; }
    [[nodiscard]] bool kurulumHazir() const { return kurulumHazir_; }
    [[nodiscard]] QPushButton* yeniButonu() const { return yeni_; }

    Kit::Gorev _yeni();
    Kit::Gorev _duzenle(Firma firma);

private:
    Durum uygula(std::optional<FirmaListesi> l);
    void ustuYansit();
    Kit::Gorev yerindeYukle();

    QList<Firma> firmalar_;
    QString alanAdi_;
    bool kurulumHazir_ = false;
    bool yuklendiMi_ = false;
    RaporNot* kurulum_ = nullptr;
    RaporOzet* ozet_ = nullptr;
    QPushButton* yeni_ = nullptr;
};

// A new company with its first administrator. Closes with the server's answer object as JSON
// text once the company is made.
class YeniFirmaDialog : public DuzenlemeSayfasi {
    Q_OBJECT
public:
    explicit YeniFirmaDialog(QString alanAdi, QWidget* parent = nullptr);

    [[nodiscard]] FirmaKurallari::YeniFirma bilgiler() const;
    [[nodiscard]] bool elleYazildi() const { return elle_; }
    [[nodiscard]] bool mesgul() const { return mesgul_; }
    void _sifreUret();

protected:
    QWidget* ilkOdak() const override;

private:
    Kit::Is<KayitSonucu> _kaydet();
    void mesgulKur(bool on);
    void sifreGizle(bool gizli);

    QString alanAdi_;
    TextBoxWidget* ad_ = nullptr;
    TextBoxWidget* kod_ = nullptr;
    QLabel* kodSayaci_ = nullptr;
    TextBoxWidget* email_ = nullptr;
    TextBoxWidget* telefon_ = nullptr;
    TextBoxWidget* yonetici_ = nullptr;
    TextBoxWidget* kullanici_ = nullptr;
    TextBoxWidget* sifre_ = nullptr;
    QToolButton* goster_ = nullptr;
    QToolButton* uret_ = nullptr;
    AnahtarDugmesi* eFatura_ = nullptr;
    QWidget* bekleme_ = nullptr;
    bool elle_ = false;
    bool gizli_ = true;
    bool mesgul_ = false;
};

// Rename, freeze or reactivate one company. Closes with true after the server saved it.
class FirmaDuzenleDialog : public DuzenlemeSayfasi {
    Q_OBJECT
public:
    explicit FirmaDuzenleDialog(Firma firma, QWidget* parent = nullptr);

private:
    Kit::Is<KayitSonucu> _kaydet();

    Firma firma_;
    TextBoxWidget* ad_ = nullptr;
    AnahtarDugmesi* aktif_ = nullptr;
};

// The access data of a new company, with the copy button (the password is never copied).
class FirmaSonucDialog : public SayfaTabani {
    Q_OBJECT
public:
    explicit FirmaSonucDialog(const JsonEl& cevap, QWidget* parent = nullptr);
};
