#pragma once

#include <QAbstractButton>

// An on/off switch with its caption at the left: a click anywhere on the row or Space turns it.
// Colours from the palette; its focus shows as a ring around the knob.
class AnahtarDugmesi : public QAbstractButton {
    Q_OBJECT
public:
    explicit AnahtarDugmesi(const QString& metin = {}, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};
