#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

class QPainter;

// One summary card: label, figure, a short explanation, icon and the colour that carries the
// figure's meaning.
struct OzetKarti {
    QString etiket;
    QString deger;
    QString alt;
    QString ikon;  // glyph name
    QColor renk;
    bool operator==(const OzetKarti&) const = default;
};

// Where n cards stand in a row of width W: all in one line from 900 up, three per line from
// 520, two below; every card the same width, 10 apart both ways, wrapping into further lines.
[[nodiscard]] QList<QRect> ozetYerlesimi(int genislik, int adet, int kartYuksekligi);

// Other grids of the same cards: n = floor(W / birim) limited to 1..enFazla, `aralik` apart.
struct OzetDuzeni {
    int birim = 0;    // 0: the rule above
    int enFazla = 0;  // 0: as many as there are cards
    int aralik = 10;
    int yukseklik = 92;
    // The icon in a tinted square at the left; the card reads title, figure, explanation, or
    // with degerUstte the figure over the title.
    bool kareIkon = false;
    bool degerUstte = false;
    // A card is never narrower than this: fewer cards per line rather than texts cut.
    int enAzKart = 0;
};
[[nodiscard]] QList<QRect> ozetYerlesimi(int genislik, int adet, const OzetDuzeni& d);

// One painted card; its figure shrinks to fit the width rather than wrap or be cut.
// Name: "ozetKarti".
class OzetKartiKutusu : public QWidget {
    Q_OBJECT
public:
    explicit OzetKartiKutusu(OzetKarti kart, QWidget* parent = nullptr);
    void setDuzen(const OzetDuzeni& d);
    void setKart(const OzetKarti& kart);
    [[nodiscard]] const OzetKarti& kart() const { return kart_; }
    // The figure's pixel size at the present width.
    [[nodiscard]] qreal degerBoyu() const;
    // The width its label and explanation need on one line each (the figure shrinks instead).
    [[nodiscard]] int metinGenisligi() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void kareliCiz(QPainter& p, const QColor& renk);
    OzetKarti kart_;
    OzetDuzeni duzen_;
};

// The summary row. Name: "raporOzet".
class RaporOzet : public QWidget {
    Q_OBJECT
public:
    explicit RaporOzet(QList<OzetKarti> kartlar = {}, QWidget* parent = nullptr);
    RaporOzet(OzetDuzeni duzen, QList<OzetKarti> kartlar, QWidget* parent = nullptr);
    void setKartlar(const QList<OzetKarti>& kartlar);
    [[nodiscard]] QList<OzetKarti> kartlar() const;
    [[nodiscard]] QList<OzetKartiKutusu*> kutular() const { return kutular_; }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int w) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

    static constexpr int kartYuksekligi = 92;

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void yerlestir();
    // The layout with the cards' own least width.
    [[nodiscard]] OzetDuzeni etkinDuzen() const;
    OzetDuzeni duzen_;
    QList<OzetKartiKutusu*> kutular_;
};
