#pragma once

#include "library/kit/kit.h"
#include "library/models/ent.cari.h"
#include "library/widgets/text.controller.h"

#include <QDateTime>

#include <optional>

class QLabel;
class QPushButton;
class SegmentliSecim;
class TextBoxWidget;
class MahsupAciklamaKutusu;

// A manual debit or credit on one account, without any cash movement. As a menu page it stays
// after a save and empties its amount and description; as a dialog page (popup) it closes with
// true.
class CariMahsup : public DuzenlemeSayfasi {
    Q_OBJECT
public:
    explicit CariMahsup(std::optional<EntCari> cari = std::nullopt, bool popup = false, QWidget* parent = nullptr);

    [[nodiscard]] const EntCari& cari() const { return cari_; }
    [[nodiscard]] int tur() const { return tur_; }
    [[nodiscard]] bool dolar() const { return cari_.dolarMi(); }

    // The dollar line under the rate box for typed amount and rate texts.
    [[nodiscard]] static QString dolarSatiri(const QString& tutar, const QString& kur);
    // The rate as the rate box shows it, the Turkish way (42 -> "42,00", 38.2512 -> "38,2512").
    [[nodiscard]] static QString kurMetni(double kur);

    // Same as a press of "Mahsup Kaydet": nothing while a save runs.
    void _kaydet() { kaydet(); }
    Kit::Gorev _kurGetir();

protected:
    QWidget* ilkOdak() const override;

private:
    void ekraniKur();
    void turGoster();
    void yansit();
    void cariYansit();
    void tutarKutusunuKur();
    [[nodiscard]] TextBoxWidget* tutarKutusu() const;
    Kit::Gorev _cariSec();
    Kit::Gorev _tarihSec();
    QCoro::Task<KayitSonucu> kaydetIstegi();
    [[nodiscard]] QColor renk() const;

    EntCari cari_;
    bool popup_;
    int tur_ = 1;
    QDateTime tarih_ = QDateTime::currentDateTime();
    TextController tutar_;
    TextController aciklama_;
    TextController kur_;

    QWidget* cariAlani_ = nullptr;
    QLabel* cariMetni_ = nullptr;
    SegmentliSecim* segmentler_ = nullptr;
    MahsupAciklamaKutusu* aciklamaKutusu_ = nullptr;
    QWidget* tutarYeri_ = nullptr;
    TextBoxWidget* liraKutusu_ = nullptr;   // the amount of a lira account
    TextBoxWidget* dolarKutusu_ = nullptr;  // the amount of a dollar account
    QWidget* dolarAlani_ = nullptr;
    QLabel* dolarSatiri_ = nullptr;
    QLabel* tarihMetni_ = nullptr;
};
