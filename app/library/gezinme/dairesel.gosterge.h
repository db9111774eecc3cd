#pragma once

#include <QColor>
#include <QWidget>

class QVariantAnimation;

// Indeterminate circular progress indicator: a turning arc in the theme's primary colour.
class DaireselGosterge : public QWidget {
    Q_OBJECT
public:
    explicit DaireselGosterge(QWidget* parent = nullptr, int cap = 36);
    QSize sizeHint() const override;
    // The arc's colour (white on a coloured button); the theme's primary by default.
    void setRenk(const QColor& renk);

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    int cap_;
    qreal faz_ = 0;
    QColor renk_{0x1A, 0x23, 0x7E};
    QVariantAnimation* anim_;
};
