#pragma once

#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTextLayout>
#include <QWidget>

#include <memory>

class QVariantAnimation;

// The sign-in button: its label and a forward arrow, or, while busy, only a small white spinner.
class GirisButonu : public QPushButton {
    Q_OBJECT
public:
    explicit GirisButonu(const QString& metin, QWidget* parent = nullptr);

    void setMesgul(bool mesgul);
    [[nodiscard]] bool mesgul() const { return mesgul_; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QFont yaziFontu() const;

    QString metin_;
    bool mesgul_ = false;
    qreal faz_ = 0;
    QVariantAnimation* donus_ = nullptr;
};

// One plain text laid out as QPainter lays it out in a box and measured as QLabel measures a
// plain text, from one kept layout: its shaped glyphs serve every width asked, and the box of
// each width is kept. Texts hold no tabs and no mnemonics.
class DuzMetin {
public:
    DuzMetin() = default;
    DuzMetin(const QString& metin, const QFont& font, bool sarar) { kur(metin, font, sarar); }
    void kur(const QString& metin, const QFont& font, bool sarar);
    [[nodiscard]] const QString& metin() const { return metin_; }
    [[nodiscard]] const QFont& font() const { return font_; }
    [[nodiscard]] bool sarar() const { return sarar_; }

    // QLabel's text box for a width (-1: its own choice, at most enFazla wide), the widget's
    // margins (kenarlar, the sum of both sides) left out of the width.
    [[nodiscard]] QSize etiketKutusu(int w, int enFazla, int kenarlar = 0) const;
    // As QLabel paints it in r: at the left, centred in the height.
    void ciz(QPainter& p, const QRect& r) const;

private:
    [[nodiscard]] QSizeF kutu(int w) const;  // the widest line and the lines' height at a line width
    [[nodiscard]] QSize tamKutu(int w) const { return QRectF(QPointF(0, 0), kutu(w)).toAlignedRect().size(); }
    void yerlestir(qreal satirEni) const;

    QString metin_;
    QFont font_;
    bool sarar_ = true;
    mutable QTextLayout duzen_;
    mutable bool hazir_ = false;
    mutable qreal dizilenEn_ = -1;  // the line width the layout's lines are set at
    mutable qreal dizilenYukseklik_ = 0;
    mutable qreal dizilenGenislik_ = 0;
    mutable QHash<int, QSizeF> kutular_;
};

// A plain-text label whose text is set once. It measures itself as QLabel does, but from one
// text layout that keeps its shaped glyphs: QLabel lays the text out afresh, shaping included,
// for every size it is asked (about ten per label while the first frame is arranged), and
// shaping is most of the cost. The height for a width is kept too: the page's nested layouts
// ask it hundreds of times. Texts hold no tabs and no mnemonics.
class SabitEtiket : public QLabel {
public:
    using QLabel::QLabel;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] int heightForWidth(int w) const override;

protected:
    void changeEvent(QEvent* e) override;

private:
    [[nodiscard]] QSize boyutGenislikle(int w) const;  // QLabel's size for a width (-1: its own choice)
    [[nodiscard]] const DuzMetin& duzen() const;

    mutable QHash<int, int> yukseklik_;
    mutable int yukseklikAltEni_ = 0;
    mutable DuzMetin duzen_;
    mutable bool duzenVar_ = false;
};

// A wrapped plain-text SabitEtiket in the login's own type scale (the start-up measures each
// size and weight it loads), coloured through the palette.
QLabel* girisEtiketi(const QString& metin, int piksel, int agirlik, const QColor& renk, QWidget* parent);

// The information panel beside the login card on wide windows: the badge with the app icon,
// the tag, the headline, the description and the feature rows. One widget that lays out and
// paints its texts itself (a widget per text, with its layout and style matching, cost the
// start-up more than the pixels), measuring as the labels in box layouts it replaced did.
// Shows, reacts to nothing.
class GirisBilgiPaneli : public QWidget {
    Q_OBJECT
public:
    explicit GirisBilgiPaneli(QWidget* parent = nullptr);
    ~GirisBilgiPaneli() override;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int w) const override;

    [[nodiscard]] QStringList metinler() const;  // in reading order

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Parcalar;
    struct Yerlesim;
    void olc();
    [[nodiscard]] const Yerlesim& yerlesim(int w) const;

    std::unique_ptr<Parcalar> p_;
};

// The app icon: a round white badge with the product's mark, drawn so no picture file is needed.
QPixmap uygulamaIkonu(int cap, qreal dpr);
