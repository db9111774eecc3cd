#pragma once

// The dashboard's painted parts: the welcome block (dashboard.karsilama.h), the module grid
// (dashboard.moduller.h), and here the quick-action cards and the section titles, each laid out
// by the rules of dashboard.duzen.h.

#include "pages/anasayfa/dashboard.karsilama.h"
#include "pages/anasayfa/dashboard.moduller.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

namespace DashboardParca {

// One quick action: a coloured tile with its icon and the text.
class HizliKart : public Dugme {
    Q_OBJECT
public:
    HizliKart(int sayfaId, const QString& metin, const QString& ikon, const QColor& renk, QWidget* parent = nullptr);
    [[nodiscard]] int sayfaId() const { return id_; }
    [[nodiscard]] QSize sizeHint() const override { return {170, yukseklik}; }
    static constexpr int yukseklik = 68;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int id_;
    QString ikon_;
    QColor renk_;
};

// The quick actions in rows of equal cards.
class HizliAlan : public QWidget {
    Q_OBJECT
public:
    explicit HizliAlan(QWidget* parent = nullptr);
    void ekle(HizliKart* kart);
    [[nodiscard]] const QList<HizliKart*>& kartlar() const { return kartlar_; }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int w) const override;
    [[nodiscard]] QSize sizeHint() const override { return {700, heightForWidth(700)}; }
    [[nodiscard]] QSize minimumSizeHint() const override { return {100, heightForWidth(100)}; }

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    void yerlestir();
    QList<HizliKart*> kartlar_;
};

// "Hızlı İşlemler", "Modüller": icon and bold title.
class BolumBaslik : public QWidget {
    Q_OBJECT
public:
    BolumBaslik(const QString& metin, const QString& ikon, QWidget* parent = nullptr);
    [[nodiscard]] QString metin() const { return metin_; }
    [[nodiscard]] QSize sizeHint() const override { return {200, 26}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString metin_;
    QString ikon_;
};

}  // namespace DashboardParca
