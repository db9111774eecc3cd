#pragma once

#include <QIcon>
#include <QList>
#include <QWidget>

#include <optional>

class QLabel;
class QVBoxLayout;

struct FormBolumAyarlari {
    std::optional<QString> baslik;
    QIcon ikon;        // shown only together with a title
    int aralik = 14;   // space between two children
    // Look of the card; the defaults are the system's.
    int radius = 12;
    int icBosluk = 16;
    int altBosluk = 16;  // free space below the card
    int ikonBoyutu = 18;
    int baslikPx = 16;
};

// A titled white card grouping the fields of a form.
//
//   auto* bolum = new FormBolum({.baslik = "Cari Mahsup", .ikon = ikon},
//                               {tarihKutusu, tutarKutusu, aciklamaKutusu});
//   govde = new FormGovde(bolum, this);
class FormBolum : public QWidget {
    Q_OBJECT
public:
    FormBolum(FormBolumAyarlari ayarlar, const QList<QWidget*>& children, QWidget* parent = nullptr);

    // Appends one more child below the others.
    void ekle(QWidget* child);
    [[nodiscard]] const QList<QWidget*>& cocuklar() const { return cocuklar_; }
    [[nodiscard]] QWidget* baslikSatiri() const { return baslikSatiri_; }
    // The card's own rectangle, without the free space below it.
    [[nodiscard]] QRect kartDikdortgeni() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FormBolumAyarlari a_;
    QVBoxLayout* duzen_ = nullptr;
    QWidget* baslikSatiri_ = nullptr;
    QList<QWidget*> cocuklar_;
};
