#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;

// The white framed card that holds one chart, list or placeholder on a report page.
class GrafikKart : public QWidget {
    Q_OBJECT
public:
    // aksiyon (optional) sits at the right end of the title line.
    GrafikKart(const QString& baslik, QWidget* child, QWidget* aksiyon = nullptr, QWidget* parent = nullptr);

    [[nodiscard]] QLabel* baslikEtiketi() const { return baslik_; }
    [[nodiscard]] QWidget* icerik() const { return child_; }
    [[nodiscard]] QWidget* aksiyon() const { return aksiyon_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QLabel* baslik_;
    QPointer<QWidget> child_;
    QPointer<QWidget> aksiyon_;
};

// One legend entry: a small rounded square in the colour and the text beside it.
class GrafikLejant : public QWidget {
    Q_OBJECT
public:
    GrafikLejant(const QColor& renk, const QString& metin, QWidget* parent = nullptr);

    [[nodiscard]] QColor renk() const { return renk_; }
    [[nodiscard]] QString metin() const { return metin_; }
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr int kare = 10;
    static constexpr int aralik = 5;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor renk_;
    QString metin_;
};
