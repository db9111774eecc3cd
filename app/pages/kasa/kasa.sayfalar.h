/*
 * Declares the widgets of the cash screens: a dialog that adds or edits a register, a dialog that
 * moves money between two registers, and a page that books a collection or payment for an account.
 * They keep the chosen values in members beside plain pointers to their controls, and save through
 * an asynchronous _kaydet() next to a mesgul() flag that can be read from outside. The two dialogs
 * are plain QWidgets, while the collection page builds on SayfaTabani and has a load step of its
 * own.
 */
#pragma once

#include "library/classes/json.h"
#include "library/kit/gorev.h"
#include "library/kit/sayfa.tabani.h"
#include "library/models/ent.cari.h"
#include "library/models/ent.kasa.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <optional>

class KasaGovde;
// The classes below hold these controls by pointer, so forward declarations are enough here; a
// source that uses their members has to include the headers itself.
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class TextBoxWidget;
class TextController;

// Adds (no register, or one without id) or edits a register; closes with true after a save.
class KasaDialog : public QWidget {
    Q_OBJECT
public:
    explicit KasaDialog(std::optional<EntKasa> kasa, QWidget* parent = nullptr);
    [[nodiscard]] bool _yeni() const;
    [[nodiscard]] bool mesgul() const { return mesgul_; }
    QCoro::Task<void> _kaydet();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void turSec(std::optional<qint64> tur);
    void durumuYaz();

    std::optional<EntKasa> kasa_;
    // Optional like turSec()'s parameter, so a register without a type can be represented as it
    // is.
    std::optional<qint64> tur_;
    bool mesgul_ = false;
    QButtonGroup* turlar_ = nullptr;
    QLineEdit* ad_ = nullptr;
    QLabel* aciklamaEtiketi_ = nullptr;
    QLineEdit* aciklama_ = nullptr;
    QLineEdit* acilis_ = nullptr;
    QCheckBox* aktif_ = nullptr;
    QLabel* hata_ = nullptr;
    QPushButton* vazgec_ = nullptr;
    QPushButton* kaydet_ = nullptr;
};

// A transfer between two registers; opened only through ac().
class KasaVirmanDialog : public QWidget {
    Q_OBJECT
public:
    // Opens a transfer over the active registers; true only when one was saved.
    static QCoro::Task<bool> ac(QWidget* cagiran);

    explicit KasaVirmanDialog(QList<EntKasa> kasalar, QWidget* parent = nullptr);
    [[nodiscard]] bool mesgul() const { return mesgul_; }
    [[nodiscard]] std::optional<qint64> kaynak() const { return kaynak_; }
    [[nodiscard]] std::optional<qint64> hedef() const { return hedef_; }
    QCoro::Task<void> _kaydet();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void secimleriKur();
    void ciz();
    QCoro::Task<void> _tarihSec();

    // The dialog's own list, taken by value in the constructor, so it does not depend on the
    // caller's list staying alive.
    QList<EntKasa> kasalar_;
    // Source and target are register ids, not positions in a list; empty means that nothing is
    // chosen.
    std::optional<qint64> kaynak_;
    std::optional<qint64> hedef_;
    QDateTime tarih_;
    bool mesgul_ = false;
    QString hata_;
    QComboBox* kaynakSecim_ = nullptr;
    QComboBox* hedefSecim_ = nullptr;
    QToolButton* yon_ = nullptr;
    QLineEdit* tutar_ = nullptr;
    QLineEdit* aciklama_ = nullptr;
    QPushButton* tarihButonu_ = nullptr;
    QFrame* onizleme_ = nullptr;
    QLabel* onizlemeKaynak_ = nullptr;
    QLabel* onizlemeHedef_ = nullptr;
    QLabel* uyari_ = nullptr;
    QLabel* hataEtiketi_ = nullptr;
    QPushButton* vazgec_ = nullptr;
    QPushButton* aktar_ = nullptr;
};

// A collection (tahsilat) or payment for an account. Inside the shell (no account) it stays and
// empties its amount after a save; opened as a dialog page (Kit::dialogAc) it closes with true.
class TahsilatOdeme : public SayfaTabani {
    Q_OBJECT
public:
    TahsilatOdeme(bool tahsilat, std::optional<EntCari> cari, QWidget* parent = nullptr);
    ~TahsilatOdeme() override;
    [[nodiscard]] QString _baslik() const;
    // form_ starts as null, so this stays false until the form has been built.
    [[nodiscard]] bool hazir() const { return form_ != nullptr; }
    [[nodiscard]] bool kurAliniyor() const { return kurAliniyor_; }
    [[nodiscard]] bool mesgul() const { return mesgul_; }
    // The reference points into the page: copy the account if it is needed after the page may have
    // gone.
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

    // Has no default value, so the constructor must set it: true for a collection, false for a
    // payment.
    bool tahsilat_;
    EntCari cari_;
    QList<EntKasa> kasalar_;
    std::optional<qint64> kasaId_;
    // Kept apart from mesgul_, so that a running rate request can be told from a running save.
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
