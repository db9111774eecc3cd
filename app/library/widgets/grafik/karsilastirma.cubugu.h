#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;
class GrafikLejant;

// Whole-number shares of the bar (weight × 1000, rounded); 0 where a part is left out.
struct KarsilastirmaAgirlik {
    int a = 0;
    int b = 0;
    [[nodiscard]] bool bos() const { return a == 0 && b == 0; }
};
[[nodiscard]] KarsilastirmaAgirlik karsilastirmaAgirliklari(double degerA, double degerB);
// "Net: 200,00 ₺ (lehimize)" and its colour (teal, or red below zero).
[[nodiscard]] QString karsilastirmaNetMetni(double degerA, double degerB);
[[nodiscard]] QColor karsilastirmaNetRengi(double degerA, double degerB);

// One horizontal bar split between two amounts, both amounts and their net difference under it.
class KarsilastirmaCubugu : public QWidget {
    Q_OBJECT
public:
    KarsilastirmaCubugu(const QString& etiketA, const QString& etiketB, double degerA, double degerB,
                        const QColor& renkA, const QColor& renkB, QWidget* parent = nullptr);

    void setDegerler(double degerA, double degerB);

    [[nodiscard]] QLabel* tutarA() const { return tutarA_; }
    [[nodiscard]] QLabel* tutarB() const { return tutarB_; }
    [[nodiscard]] QLabel* netSatiri() const { return net_; }
    // The two parts of the bar at the given width; an empty rectangle for a part left out.
    [[nodiscard]] std::pair<QRectF, QRectF> parcalar(double genislik) const;

    static constexpr int cubukYuksekligi = 14;

private:
    class Cubuk;
    double degerA_, degerB_;
    QColor renkA_, renkB_;
    Cubuk* cubuk_;
    QLabel* tutarA_;
    QLabel* tutarB_;
    QLabel* net_;
};
