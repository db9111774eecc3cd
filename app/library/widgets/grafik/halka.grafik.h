#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QStringList>
#include <QWidget>

// One drawn slice. Angles in radians, measured clockwise from three o'clock (the ring starts at
// −π/2, the top); `cizilen` is the arc actually stroked, `tarama` the share it stands for.
struct HalkaDilim {
    qsizetype indeks;
    double baslangic;
    double tarama;
    double cizilen;
    QColor renk;
};

// Slices of the ring; empty when nothing is above zero (the ring is then a plain grey circle).
[[nodiscard]] QList<HalkaDilim> halkaDilimleri(const QList<double>& degerler);
// The ring is stroked along this ellipse so its outer edge touches the canvas.
[[nodiscard]] inline double halkaKalinligi(double tuvalGenisligi) { return 0.16 * tuvalGenisligi; }
[[nodiscard]] QRectF halkaElipsi(const QSizeF& tuval);
// From 360 logical pixels on, the legend stands beside the ring.
[[nodiscard]] inline bool halkaYanYana(double genislik) { return genislik >= 360; }

struct HalkaYerlesim {
    QRectF halka;   // the ring block
    QRectF lejant;  // the legend block
    double yukseklik;
};
[[nodiscard]] HalkaYerlesim halkaYerlesim(double genislik, double yukseklik, const QSizeF& lejant);

// A ring with one slice per item, the total in its middle and a legend with every full amount.
class HalkaGrafik : public QWidget {
    Q_OBJECT
public:
    HalkaGrafik(const QStringList& etiketler, const QList<double>& degerler, double yukseklik = 150,
                QWidget* parent = nullptr);

    // Lists of different lengths show their common part.
    void setVeri(const QStringList& etiketler, const QList<double>& degerler);

    [[nodiscard]] QStringList etiketler() const { return etiketler_; }
    [[nodiscard]] QList<double> degerler() const { return degerler_; }
    // Amounts below zero drawn as 0.
    [[nodiscard]] QList<double> cizilenler() const { return cizilen_; }
    [[nodiscard]] QString toplamMetni() const;
    [[nodiscard]] HalkaYerlesim yerlesim(double genislik) const;
    // Geometry of legend row i inside the widget: the square, the label as shown, the amount.
    struct LejantSatiri {
        QRectF kare;
        QRectF etiketAlani;
        QString etiket;
        QRectF tutarAlani;
        QString tutar;
        QColor tutarRengi;
    };
    [[nodiscard]] QList<LejantSatiri> lejantSatirlari(double genislik) const;
    // How often the ring itself has been drawn (it is kept between paints).
    [[nodiscard]] int halkaCizimSayisi() const { return cizimSayisi_; }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int w) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    [[nodiscard]] qsizetype satirSayisi() const;
    [[nodiscard]] QSizeF lejantDogalBoyu() const;
    [[nodiscard]] double satirYuksekligi() const;

    QStringList etiketler_;
    QList<double> degerler_;
    QList<double> cizilen_;
    double yukseklik_;
    QPixmap halka_;
    int cizimSayisi_ = 0;
};
