#pragma once

#include <QHash>
#include <QLabel>
#include <QPushButton>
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
    QString metin_;
    bool mesgul_ = false;
    qreal faz_ = 0;
    QVariantAnimation* donus_ = nullptr;
};

// A wrapped label whose text is set once: its height for a width is laid out once. The page's
// nested layouts ask each label for it hundreds of times while the first frame is arranged,
// and QLabel lays the text out at every question.
class SabitEtiket : public QLabel {
public:
    using QLabel::QLabel;
    [[nodiscard]] int heightForWidth(int w) const override;

protected:
    void changeEvent(QEvent* e) override;

private:
    mutable QHash<int, int> yukseklik_;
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
