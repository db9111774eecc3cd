#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

class QVariantAnimation;

// The floating message bar: icon, message, rounded coloured card. Paints itself so it can fade.
class SnackBar : public QWidget {
    Q_OBJECT
public:
    SnackBar(const QColor& renk, const QString& mesaj, QWidget* parent);

    [[nodiscard]] QString mesaj() const { return mesaj_; }
    [[nodiscard]] QColor renk() const { return renk_; }
    [[nodiscard]] bool hataIkonu() const;   // error icon (red) instead of the check mark
    [[nodiscard]] bool uyariIkonu() const;  // warning icon (the warning orange) instead of the check mark
    [[nodiscard]] bool ayriliyor() const { return ayriliyor_; }
    [[nodiscard]] int kalanMs() const;       // time left on screen

    void goster(int sureMs);
    // Leaves with its exit animation and deletes itself.
    void ayril();
    // Places itself in the parent by the width rules (420 wide, or full width with 12 around).
    void yerlestir();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    QRect metinAlani(int w) const;

    QColor renk_;
    QString mesaj_;
    QTimer sure_;
    QVariantAnimation* opaklik_;
    qreal opak_ = 0;
    bool ayriliyor_ = false;
};
