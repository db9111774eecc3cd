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

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    int cap_;
    qreal faz_ = 0;
    QVariantAnimation* anim_;
};
