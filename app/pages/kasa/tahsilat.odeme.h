#pragma once

#include "library/kit/gorev.h"
#include "library/kit/sayfa.tabani.h"
#include "library/models/ent.cari.h"
#include "library/models/ent.kasa.h"

#include <QList>

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class TextBoxWidget;
class TextController;

// A collection (tahsilat) or payment for an account. Inside the shell (no account) it stays and
// empties its amount after a save; opened as a dialog page (Kit::dialogAc) it closes with true.
class TahsilatOdeme : public SayfaTabani {
    Q_OBJECT
public:
    TahsilatOdeme(bool tahsilat, std::optional<EntCari> cari, QWidget* parent = nullptr);
    ~TahsilatOdeme() override;
    [[nodiscard]] QString _baslik() const;
    [[nodiscard]] bool hazir() const { return form_ != nullptr; }
    [[nodiscard]] bool kurAliniyor() const { return kurAliniyor_; }
    [[nodiscard]] bool mesgul() const { return mesgul_; }
    [[nodiscard]] const EntCari& cari() const { return cari_; }
    Kit::Gorev _kaydet();
    Kit::Gorev _cariSec();
    Kit::Gorev _kurGetir();

protected:
    QWidget* ilkOdak() const override;

private:
    Kit::Gorev _yukle();
    void formuKur();
    void ciz();

    bool tahsilat_;
    EntCari cari_;
    QList<EntKasa> kasalar_;
    std::optional<qint64> kasaId_;
    bool kurAliniyor_ = false;
    bool mesgul_ = false;
    TextController* tutar_;
    TextController* aciklama_;
    TextController* kur_;
    QWidget* form_ = nullptr;
    QPushButton* cariAlani_ = nullptr;
    QComboBox* kasaSecim_ = nullptr;
    TextBoxWidget* tutarKutusu_ = nullptr;
    QWidget* dolarAlani_ = nullptr;
    QWidget* kurGostergesi_ = nullptr;
    QToolButton* kurYenile_ = nullptr;
    QLabel* bilgi_ = nullptr;
    QPushButton* kaydet_ = nullptr;
};
