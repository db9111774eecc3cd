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
class KasaListesi;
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

// Overview of the active registers: the total and one line per register.
class KasaDurumu : public SayfaTabani {
    Q_OBJECT
public:
    explicit KasaDurumu(QWidget* parent = nullptr);
    [[nodiscard]] const QList<EntKasa>& kasalar() const { return kasalar_; }
    [[nodiscard]] KasaListesi* liste() const { return liste_; }

private:
    void ciz();
    Kit::Gorev _aktar();
    Kit::Gorev _tanimla();
    void _ac(int row);

    QList<EntKasa> kasalar_;
    QWidget* toplamKart_ = nullptr;
    QLabel* toplam_ = nullptr;
    KasaListesi* liste_ = nullptr;
    QPushButton* tanimla_ = nullptr;
};

// The movements of one register, or of all (kasaId 0), with the undo of transfers.
class KasaHareketleri : public SayfaTabani {
    Q_OBJECT
public:
    explicit KasaHareketleri(qint64 kasaId, QWidget* parent = nullptr);
    [[nodiscard]] qint64 kasaId() const { return kasaId_; }
    [[nodiscard]] const QList<EntKasaHareket>& hareketler() const { return hareketler_; }
    [[nodiscard]] KasaListesi* liste() const { return liste_; }
    [[nodiscard]] QComboBox* filtre() const { return filtre_; }
    Kit::Gorev _virmanGeriAl(EntKasaHareket h);

private:
    void filtreyiKur();
    void ciz();
    void menu(int row, const QPoint& global);

    qint64 kasaId_;
    bool filtreYuklendi_ = false;
    bool islemde_ = false;  // an undo runs: a second one waits for its answer
    QList<EntKasa> kasalar_;
    QList<EntKasaHareket> hareketler_;
    QComboBox* filtre_ = nullptr;
    KasaListesi* liste_ = nullptr;
};

// The register definitions: every register, active or not; add, edit, delete without movements.
class KasaTanimlari : public SayfaTabani {
    Q_OBJECT
public:
    explicit KasaTanimlari(QWidget* parent = nullptr);
    [[nodiscard]] const QList<EntKasa>& kasalar() const { return kasalar_; }
    [[nodiscard]] KasaListesi* liste() const { return liste_; }
    Kit::Gorev _duzenle(std::optional<EntKasa> kasa);
    Kit::Gorev _sil(EntKasa kasa);

private:
    void ciz();
    void menu(int row, const QPoint& global);

    bool yazar_ = false;
    bool islemde_ = false;  // a delete runs: a second one waits for its answer
    QList<EntKasa> kasalar_;
    QWidget* ozet_ = nullptr;
    QLabel* ozetAktif_ = nullptr;
    QLabel* ozetPasif_ = nullptr;
    QLabel* ozetToplam_ = nullptr;
    KasaListesi* liste_ = nullptr;
};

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

    QList<EntKasa> kasalar_;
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

// The saved transfers, new ones and their undo.
class KasaVirmanlari : public SayfaTabani {
    Q_OBJECT
public:
    explicit KasaVirmanlari(QWidget* parent = nullptr);
    [[nodiscard]] KasaListesi* liste() const { return liste_; }
    Kit::Gorev _yeni();
    Kit::Gorev _geriAl(int row);

private:
    void ciz();

    bool yazar_ = false;
    bool islemde_ = false;  // an undo runs: a second one waits for its answer
    QList<JsonNesne> satirlar_;
    KasaListesi* liste_ = nullptr;
};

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
