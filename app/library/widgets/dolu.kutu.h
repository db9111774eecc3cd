#pragma once

#include <QColor>
#include <QWidget>

// A surface painted as a rounded box of one colour, or of a diagonal gradient from its top-left
// to its bottom-right corner (the brand bands), for cards, notes and headers that hold other
// widgets. Colours come from the palette; nothing here takes a style sheet.
class DoluKutu : public QWidget {
    Q_OBJECT
public:
    explicit DoluKutu(const QColor& renk, qreal yaricap = 0, QWidget* parent = nullptr);

    void setRenk(const QColor& renk);
    // The gradient instead of one colour.
    void setGecis(const QColor& bas, const QColor& son);
    [[nodiscard]] QColor renk() const { return renk_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor renk_;
    QColor son_;  // valid: the gradient's end
    qreal yaricap_;
};
