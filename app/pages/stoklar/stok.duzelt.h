#pragma once

#include "library/kit/duzenleme.sayfasi.h"
#include "library/models/ent.stok.h"

#include <QDateTime>
#include <QCoro/QCoroTask>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;
class SegmentliSecim;

// Corrects the quantity on hand of one stock card outside of invoices: a count of one card
// (the server books the difference), a manual receipt or a manual issue. Previews the new
// quantity while the user types and refuses a count that changes nothing. The preview's and the
// error's room is there from the start, so a line that comes moves nothing under the pointer.
//
// Objects: "islem_sayim", "islem_giris", "islem_cikis" (the modes), "kayittaki", "yardim",
// "miktarEtiketi", "miktar", "maliyet" (goods in only), "neden" (in and out), "aciklama",
// "tarih", "onizleme", "formHatasi" (the refusals), "vazgec", "kaydet".
class StokDuzeltDialog : public DuzenlemeSayfasi {
    Q_OBJECT
public:
    enum class Islem { Sayim = 0, Giris = 1, Cikis = 2 };

    StokDuzeltDialog(EntStok stok, double miktar, Islem islem = Islem::Sayim, QWidget* parent = nullptr);

    // Shows the dialog; true only when it saved.
    static QCoro::Task<bool> ac(EntStok stok, double miktar, Islem islem = Islem::Sayim);

    [[nodiscard]] Islem islem() const { return islem_; }
    [[nodiscard]] QString neden() const { return neden_; }
    [[nodiscard]] bool kaydediliyor() const { return kaydediyor(); }
    // The quantity field by the amount rule; none when empty or unreadable.
    [[nodiscard]] std::optional<double> girilen() const;
    // None while the quantity is unknown.
    [[nodiscard]] std::optional<double> yeniMiktar() const;

    void islemSec(Islem islem);

    static QStringList nedenler(Islem islem);
    static QString varsayilanNeden(Islem islem);

protected:
    QWidget* ilkOdak() const override;

private:
    QCoro::Task<KayitSonucu> kaydetIstegi();
    void guncelle();

    EntStok stok_;
    double miktar_;
    Islem islem_;
    QString neden_;
    QString aciklama_;
    QDateTime tarih_ = QDateTime::currentDateTime();

    SegmentliSecim* segmentler_ = nullptr;
    QLabel* yardim_ = nullptr;
    QLabel* miktarEtiketi_ = nullptr;
    QLineEdit* miktarKutusu_ = nullptr;
    QWidget* maliyetAlani_ = nullptr;
    QLineEdit* maliyetKutusu_ = nullptr;
    QWidget* nedenAlani_ = nullptr;
    QComboBox* nedenKutusu_ = nullptr;
    QLabel* onizleme_ = nullptr;
};
