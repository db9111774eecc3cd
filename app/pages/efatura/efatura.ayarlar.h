#pragma once

#include "library/kit/duzenleme.sayfasi.h"
#include "library/models/ent.efatura.h"

#include <QList>

#include <utility>

class QCheckBox;
class QLabel;
class QToolButton;
class TextBoxWidget;

// The company's connection to the e-invoice integrator: its account, the sender's identity, the
// series prefixes and the IBAN, saved on the server, and the server's connection test. The stored
// password never comes to the app; a new one is typed, sent once as typed and forgotten.
//
// Names: the fields' line edits by their record keys ("baseUrl", "kullanici", ...), "sifre",
// "adres" (its text edit), "test" (the switch), "testAltYazi", "sifreEtiketi", "baglantiTesti",
// the kit's "kaydet".
class EFaturaAyarlar : public DuzenlemeSayfasi {
    Q_OBJECT
public:
    explicit EFaturaAyarlar(QWidget* parent = nullptr);

    [[nodiscard]] bool sifreVar() const { return _sifreVar; }
    // "Tekrar dene" after the settings could not be read.
    void yenile() override;

private:
    Kit::Gorev _yukle();
    void formuKur();
    void sifreEtiketiniKur();
    void testAltYazisiniKur();
    [[nodiscard]] EntEFaturaAyar _topla() const;
    QCoro::Task<KayitSonucu> _kaydet();
    Kit::Gorev _testEt();

    EntEFaturaAyar ayar_ = EntEFaturaAyar::bos();
    bool _sifreVar = false;
    bool kuruldu_ = false;
    bool yuklenemedi_ = false;
    bool test_ = true;
    bool testEdiliyor_ = false;
    using Uye = std::optional<QString> EntEFaturaAyar::*;
    QList<std::pair<Uye, TextBoxWidget*>> alanlar_;
    TextBoxWidget* sifre_ = nullptr;
    QLabel* sifreEtiketi_ = nullptr;
    QCheckBox* testAnahtari_ = nullptr;
    QLabel* testAltYazi_ = nullptr;
    QToolButton* testButonu_ = nullptr;
};
