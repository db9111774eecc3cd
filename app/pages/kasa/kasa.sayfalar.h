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
