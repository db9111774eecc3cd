#pragma once

// The dashboard's painted parts: welcome block with its gauges, quick-action cards and the
// expandable module cards, each laid out by the rules of dashboard.duzen.h.

#include "library/models/ent.dashboard.h"
#include "library/models/ent.sayfa.h"

#include <QAbstractButton>
#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

class QVariantAnimation;

namespace DashboardParca {

// A painted push button of the dashboard; text() is what it says (or its tooltip target).
class Dugme : public QAbstractButton {
    Q_OBJECT
public:
    using QAbstractButton::QAbstractButton;

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    bool uzerinde_ = false;
};

// "Günlük Rapor" in the wide welcome block: white outline, calendar icon.
class CerceveDugme : public Dugme {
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
class YuvarlakDugme : public Dugme {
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

// One figure: label, value, note.
class MiniGosterge : public QWidget {
    Q_OBJECT
public:
    explicit MiniGosterge(const QString& etiket, QWidget* parent = nullptr);
    void setDeger(const QString& deger, const QString& notMetni);
    void setKompakt(bool kompakt);
    [[nodiscard]] QString etiket() const { return etiket_; }
    [[nodiscard]] QString deger() const { return deger_; }
    [[nodiscard]] QString notMetni() const { return not_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString etiket_;
    QString deger_;
    QString not_;
    bool kompakt_ = false;
};

// The welcome block on its dark-blue gradient.
class Karsilama : public QWidget {
    Q_OBJECT
public:
    // raporGorur: the gauges and "Günlük Rapor" are shown.
    Karsilama(bool raporGorur, QWidget* parent = nullptr);

    void setMetinler(const QString& tarih, const QString& selam);
    void setOzet(const std::optional<EntDashboard>& ozet);
    void setYukleniyor(bool yukleniyor);

    [[nodiscard]] QString tarih() const { return tarih_; }
    [[nodiscard]] QString selam() const { return selam_; }
    [[nodiscard]] bool dar() const;
    [[nodiscard]] QList<MiniGosterge*> gostergeler() const { return gostergeler_; }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int w) const override;
    [[nodiscard]] QSize sizeHint() const override { return {900, heightForWidth(900)}; }
    [[nodiscard]] QSize minimumSizeHint() const override { return {200, heightForWidth(200)}; }

signals:
    void gunlukRaporIstendi();
    void yenileIstendi();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void yerlestir();

    bool rapor_;
    QString tarih_;
    QString selam_;
    QList<MiniGosterge*> gostergeler_;
    CerceveDugme* gunlukGenis_ = nullptr;
    YuvarlakDugme* gunlukDar_ = nullptr;
    YuvarlakDugme* yenile_ = nullptr;
};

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
