#pragma once

#include <QBoxLayout>
#include <QResizeEvent>
#include <QWidget>

// Two fields side by side in the given shares when the row is at least `esik` wide, else one
// under the other.
class IkiliSatir : public QWidget {
    Q_OBJECT
public:
    IkiliSatir(QWidget* sol, QWidget* sag, int esik, int solPay, int sagPay, QWidget* parent = nullptr)
        : QWidget(parent), esik_(esik)
    {
        duzen_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
        duzen_->setContentsMargins(0, 0, 0, 0);
        duzen_->setSpacing(12);
        duzen_->addWidget(sol, solPay);
        duzen_->addWidget(sag, sagPay);
    }
    [[nodiscard]] bool yanYana() const { return duzen_->direction() == QBoxLayout::LeftToRight; }

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QWidget::resizeEvent(e);
        const auto yon = e->size().width() >= esik_ ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        if (duzen_->direction() != yon) duzen_->setDirection(yon);
    }

private:
    QBoxLayout* duzen_;
    int esik_;
};
