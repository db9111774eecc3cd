#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

#include <optional>

// Plot coordinates of the points: the first on the left edge, the last on the right, the
// largest amount 8 pixels below the top, zero on the bottom edge. Empty below two points.
[[nodiscard]] QList<QPointF> cizgiNoktalari(const QList<double>& degerler, const QSizeF& plot);
// Smooth curve through the points, level at every point.
[[nodiscard]] QPainterPath cizgiEgrisi(const QList<QPointF>& noktalar);
// Points that get an axis label: 0, n ÷ 2 and n − 1, each once; none below two points.
[[nodiscard]] QList<int> cizgiEtiketIndeksleri(qsizetype n);
// Point picked by a touch at x of a plot W wide; none when there is nothing to pick.
[[nodiscard]] std::optional<int> cizgiSecimIndeksi(double x, double genislik, qsizetype n);
// Left edges of items of the given widths spread over the width with equal space between them.
[[nodiscard]] QList<double> yayilmisKonumlar(const QList<double>& genislikler, double toplamGenislik);
// "5 Oca"
[[nodiscard]] QString cizgiEksenEtiketi(const QDate& tarih);

// Dated amounts as a smooth line over a softly filled area; press or drag to read a point.
class CizgiGrafik : public QWidget {
    Q_OBJECT
public:
    CizgiGrafik(const QList<QDate>& tarihler, const QList<double>& degerler, const QColor& renk, double yukseklik = 170,
                QWidget* parent = nullptr);

    // The selection is kept; while it lies outside the new data it counts as none.
    void setVeri(const QList<QDate>& tarihler, const QList<double>& degerler);

    [[nodiscard]] std::optional<int> secili() const;
    [[nodiscard]] QString baslikMetni() const;
    [[nodiscard]] QRectF plotAlani() const;
    [[nodiscard]] QStringList eksenEtiketleri() const;
    [[nodiscard]] int plotCizimSayisi() const { return cizimSayisi_; }

    static constexpr int baslikYuksekligi = 18;
    static constexpr int aralik = 6;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void sec(double x);
    void yukseklikAyarla();
    void plotCiz(QPainter& p, const QSizeF& boy) const;

    QList<QDate> tarihler_;
    QList<double> degerler_;
    QColor renk_;
    double yukseklik_;
    std::optional<int> secili_;
    bool surukleniyor_ = false;
    QPixmap plot_;
    int cizimSayisi_ = 0;
};
