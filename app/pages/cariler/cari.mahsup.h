#pragma once

#include "library/models/ent.cari.h"
#include "library/widgets/text.controller.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QWidget>

#include <optional>

class DaireselGosterge;
class QLabel;
class QPushButton;
class QFrame;
class TextBoxWidget;

// A manual debit or credit on one account, without any cash movement. As a menu page it stays
// after a save and empties its amount and description; as a dialog page (popup) it closes with
// true.
class CariMahsup : public QWidget {
    Q_OBJECT
public:
    explicit CariMahsup(std::optional<EntCari> cari = std::nullopt, bool popup = false, QWidget* parent = nullptr);

    [[nodiscard]] const EntCari& cari() const { return cari_; }
    [[nodiscard]] int tur() const { return tur_; }
    [[nodiscard]] bool kaydediyor() const { return kaydediyor_; }
    [[nodiscard]] bool dolar() const { return cari_.dolarMi(); }

    // The dollar line under the rate box for typed amount and rate texts.
    [[nodiscard]] static QString dolarSatiri(const QString& tutar, const QString& kur);
    // The rate as the rate box shows it: shortest text with a point (42 -> "42.0").
    [[nodiscard]] static QString kurMetni(double kur);

    QCoro::Task<void> _kaydet();
    QCoro::Task<void> _kurGetir();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ekraniKur();
    void yansit();
    void cariYansit();
    void tutarKutusunuKur();
    QCoro::Task<void> _cariSec();
    QCoro::Task<void> _tarihSec();
    [[nodiscard]] QColor renk() const;

    EntCari cari_;
    bool popup_;
    int tur_ = 1;
    QDateTime tarih_ = QDateTime::currentDateTime();
    TextController tutar_;
    TextController aciklama_;
    TextController kur_;
    bool kaydediyor_ = false;
    bool ilkGosterim_ = true;

    QPushButton* cariAlani_ = nullptr;
    QLabel* cariMetni_ = nullptr;
    QPushButton* borc_ = nullptr;
    QPushButton* alacak_ = nullptr;
    QLabel* aciklamaKutusu_ = nullptr;
    QWidget* tutarYeri_ = nullptr;
    TextBoxWidget* tutarKutusu_ = nullptr;
    QWidget* dolarAlani_ = nullptr;
    QLabel* dolarSatiri_ = nullptr;
    QPushButton* tarihAlani_ = nullptr;
    QLabel* tarihMetni_ = nullptr;
    QPushButton* kaydet_ = nullptr;
    DaireselGosterge* bekleme_ = nullptr;
};
