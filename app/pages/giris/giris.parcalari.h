#pragma once

#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTextLayout>
#include <QWidget>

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
    [[nodiscard]] QSize metinKutusu(int w) const;      // the text's bounding box for a line width

    mutable QHash<int, int> yukseklik_;
    mutable int yukseklikAltEni_ = 0;
    mutable QTextLayout duzen_;
    mutable QString duzenMetni_;
    mutable QFont duzenFontu_;
    mutable bool duzenVar_ = false;
};

// A wrapped plain-text SabitEtiket in the login's own type scale (the start-up measures each
// size and weight it loads), coloured through the palette.
QLabel* girisEtiketi(const QString& metin, int piksel, int agirlik, const QColor& renk, QWidget* parent);

// The information panel beside the login card on wide windows. Shows, reacts to nothing.
class GirisBilgiPaneli : public QWidget {
    Q_OBJECT
public:
    explicit GirisBilgiPaneli(QWidget* parent = nullptr);
};

// The app icon: a round white badge with the product's mark, drawn so no picture file is needed.
QPixmap uygulamaIkonu(int cap, qreal dpr);
