#pragma once

// The dashboard's module grid: one expandable card per menu group, its page rows, the columns.

#include "library/models/ent.sayfa.h"
#include "library/widgets/boyali.dugme.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

class QVariantAnimation;

namespace DashboardParca {

using Dugme = ::BoyaliDugme;

// Header of a module card (the tap target that opens and closes it).
class ModulBaslik : public Dugme {
    Q_OBJECT
public:
    ModulBaslik(const QString& baslik, const QString& ikon, const QColor& renk, int sayfaAdet, QWidget* parent);
    void setKompakt(bool k);
    void setAcilma(double t);
    [[nodiscard]] int yukseklik() const { return kompakt_ ? 122 : 88; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString ikon_;
    QColor renk_;
    int adet_;
    bool kompakt_ = false;
    double t_ = 0;
};

// One page row of an open module card.
class ModulSatir : public Dugme {
    Q_OBJECT
public:
    ModulSatir(const EntSayfa& sayfa, const QString& ikon, const QColor& renk, QWidget* parent);
    void setKompakt(bool k) { kompakt_ = k; update(); }
    [[nodiscard]] int yukseklikFor(int genislik, bool kompakt) const;
    [[nodiscard]] const EntSayfa& sayfa() const { return sayfa_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    [[nodiscard]] QRect metinAlani(int genislik, int yukseklik, bool kompakt) const;
    EntSayfa sayfa_;
    QString ikon_;
    QColor renk_;
    bool kompakt_ = false;
};

// A module card: header, and its page rows while open; grows and shrinks in 220 ms.
class ModulKart : public QWidget {
    Q_OBJECT
public:
    static constexpr int animasyonMs = 220;

    ModulKart(const EntMenuGrup& grup, bool acik, QWidget* parent = nullptr);

    [[nodiscard]] QString baslik() const { return baslik_; }
    [[nodiscard]] bool acik() const { return acik_; }
    void setKompakt(bool k);
    [[nodiscard]] bool kompakt() const { return kompakt_; }
    // Height at this width and layout, as the animation stands.
    [[nodiscard]] int yukseklikFor(int genislik, bool kompakt) const;
    [[nodiscard]] ModulBaslik* baslikDugmesi() const { return baslikDugme_; }
    [[nodiscard]] const QList<ModulSatir*>& satirlar() const { return satirlar_; }
    [[nodiscard]] QVariantAnimation* animasyon() const { return anim_; }

signals:
    void acikDegisti(const QString& baslik, bool acik);
    void sayfaSecildi(const EntSayfa& sayfa);
    void boyutDegisti();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void degistir();
    void yerlestir();
    [[nodiscard]] int satirlarYuksekligi(int genislik, bool kompakt) const;

    QString baslik_;
    QColor renk_;
    bool acik_;
    bool kompakt_ = false;
    double t_;  // 0 closed .. 1 open
    ModulBaslik* baslikDugme_;
    QList<ModulSatir*> satirlar_;
    QVariantAnimation* anim_;
};

// Module cards dealt round-robin into columns that grow independently.
class ModulIzgarasi : public QWidget {
    Q_OBJECT
public:
    explicit ModulIzgarasi(QWidget* parent = nullptr);
    void ekle(ModulKart* kart);
    [[nodiscard]] const QList<ModulKart*>& kartlar() const { return kartlar_; }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int w) const override;
    [[nodiscard]] QSize sizeHint() const override { return {900, heightForWidth(900)}; }
    [[nodiscard]] QSize minimumSizeHint() const override { return {200, heightForWidth(200)}; }

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    // Places the cards (uygula) or only measures; the height of the tallest column.
    int yerlestir(int genislik, bool uygula) const;
    QList<ModulKart*> kartlar_;
};

}  // namespace DashboardParca
