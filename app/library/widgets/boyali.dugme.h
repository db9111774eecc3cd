#pragma once

#include <QAbstractButton>
#include <QString>

class QVariantAnimation;

// Painted push buttons for dark, coloured surfaces (the dashboard's welcome card); text() is
// what the button says, or its tooltip target.
class BoyaliDugme : public QAbstractButton {
    Q_OBJECT
public:
    using QAbstractButton::QAbstractButton;

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    bool uzerinde_ = false;
};

// "Günlük Rapor" in the wide welcome block: white outline, calendar icon.
class CerceveDugme : public BoyaliDugme {
    Q_OBJECT
public:
    explicit CerceveDugme(const QString& metin, const QString& ikon, QWidget* parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString ikon_;
};

// Round translucent icon button on the dark card; can spin its icon (the refresh while loading).
class YuvarlakDugme : public BoyaliDugme {
    Q_OBJECT
public:
    YuvarlakDugme(const QString& ikon, const QString& ipucu, QWidget* parent = nullptr);
    void setDonuyor(bool donuyor);
    [[nodiscard]] bool donuyor() const;
    [[nodiscard]] QSize sizeHint() const override { return {36, 36}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString ikon_;
    QVariantAnimation* donme_;
    double aci_ = 0;
};
