#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class AkisDuzeni;
class QVariantAnimation;

// One category column of a bar chart, in plot coordinates: the short figure at the top, the
// bar region taking what is left, the category label at the bottom.
struct CubukSlot {
    QRectF slot;
    QRectF figur;
    QRectF barBolgesi;
    QRectF etiket;
};
[[nodiscard]] QList<CubukSlot> cubukSlotlari(qsizetype n, const QSizeF& plot, double figurYuksekligi,
                                             double etiketYuksekligi);
// The slot under x, or none outside the slots.
[[nodiscard]] std::optional<int> cubukSlotIndeksi(double x, double genislik, qsizetype n);

// What a bar box animates: its size, colour and outline width.
struct CubukGorunum {
    double genislik = 0;
    double yukseklik = 0;
    QColor renk;
    double cerceve = 0;
    bool operator==(const CubukGorunum&) const = default;
};
[[nodiscard]] CubukGorunum cubukAra(const CubukGorunum& a, const CubukGorunum& b, double t);

// Grouped bars: two per slot.
[[nodiscard]] double grupluCubukGenisligi(double slotGenisligi);
[[nodiscard]] double grupluCubukYuksekligi(double tutar, double tepe, double bolgeYuksekligi);
// Boxes of the two bars, standing on the bottom of the region, centred, 3 pixels apart.
[[nodiscard]] QList<QRectF> grupluCubukYerleri(const QRectF& barBolgesi, const CubukGorunum& a, const CubukGorunum& b);

// Stacked bars: one per slot, split into one segment per series with an amount above zero.
[[nodiscard]] double yigilmisCubukGenisligi(double slotGenisligi);
[[nodiscard]] double yigilmisCubukYuksekligi(double toplam, double tepe, double bolgeYuksekligi);
struct YigilmisDilim {
    int seri;
    qint64 agirlik;  // amount × 1000, rounded
    QColor renk;
};
[[nodiscard]] QList<YigilmisDilim> yigilmisDilimler(const QList<double>& tutarlar, const QList<QColor>& renkler);
// Segment rectangles stacked from the bottom of the bar up, in series order.
[[nodiscard]] QList<QRectF> yigilmisDilimYerleri(const QRectF& cubuk, const QList<YigilmisDilim>& dilimler);
// Whole numbers without decimals, others with one, with a point: 12 → "12", 2.5 → "2.5".
[[nodiscard]] QString yigilmisSayi(double x);

// What the two bar charts share: header line, slots, taps that select and clear a slot, the
// legend, and boxes that move to their new look over 450 ms (not on first appearance).
class CubukGrafikTemel : public QWidget {
    Q_OBJECT
public:
    [[nodiscard]] std::optional<int> secili() const { return secimGecerli(); }
    [[nodiscard]] qsizetype kategoriSayisi() const { return etiketler_.size(); }
    [[nodiscard]] virtual QString baslikMetni() const = 0;
    [[nodiscard]] virtual QString figurMetni(int i) const = 0;
    // Plot rectangle inside the drawing child (objectName "cizim").
    [[nodiscard]] QRectF plotAlani() const;
    [[nodiscard]] QList<CubukSlot> slotlar() const;
    // Bar boxes of slot i as shown now (in plot coordinates) and as they will end up.
    [[nodiscard]] QList<QRectF> cubukYerleri(int i) const;
    [[nodiscard]] QList<CubukGorunum> gorunumler(int i) const;
    [[nodiscard]] QList<CubukGorunum> hedefGorunumler(int i) const;
    [[nodiscard]] bool animasyonSuruyor() const;
    [[nodiscard]] QWidget* cizim() const { return cizim_; }
    [[nodiscard]] QWidget* lejant() const { return lejant_; }

    static constexpr int baslikYuksekligi = 18;
    static constexpr int aralik = 6;
    static constexpr int animasyonMs = 450;

protected:
    CubukGrafikTemel(const QStringList& etiketler, double yukseklik, int lejantSatirAraligi, QWidget* parent);

    void setEtiketler(const QStringList& etiketler) { etiketler_ = etiketler; }
    // Targets of every box of every slot, from the data, the selection and the size.
    [[nodiscard]] virtual QList<CubukGorunum> hedefler(int i, const CubukSlot& slot) const = 0;
    [[nodiscard]] virtual QList<QRectF> yerler(const CubukSlot& slot, const QList<CubukGorunum>& g) const = 0;
    virtual void cubukCiz(QPainter& p, int i, const QList<QRectF>& yerler, const QList<CubukGorunum>& g) const = 0;
    [[nodiscard]] virtual QFont baslikFontu() const = 0;
    [[nodiscard]] virtual QColor baslikRengi() const = 0;
    [[nodiscard]] virtual QFont figurFontu() const = 0;
    [[nodiscard]] virtual QColor figurRengi() const = 0;
    [[nodiscard]] virtual QFont etiketFontu(bool secili) const = 0;
    [[nodiscard]] std::optional<int> secimGecerli() const { return secili_ && *secili_ >= 0 && *secili_ < etiketler_.size() ? secili_ : std::nullopt; }

    // After the data changed: the boxes move to their new look.
    void yenidenKur();
    void lejantKur(const QList<std::pair<QColor, QString>>& girdiler);

    QStringList etiketler_;

private:
    class Cizim;
    friend class Cizim;
    void ciz(QPainter& p);
    void dokun(int i);
    [[nodiscard]] std::optional<int> plotAlaniSlotu(const QPointF& p) const;
    void hedefleriKur(bool animasyonlu);
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

    double yukseklik_;
    std::optional<int> secili_;
    QWidget* cizim_;
    QWidget* lejant_;
    AkisDuzeni* lejantDuzeni_;
    QVariantAnimation* animasyon_;
    QList<QList<CubukGorunum>> bas_;
    QList<QList<CubukGorunum>> hedef_;
    double ilerleme_ = 1;
    bool kuruldu_ = false;
};

// Two bars per category, side by side (sales and purchases by month).
class GrupluCubukGrafik : public CubukGrafikTemel {
    Q_OBJECT
public:
    GrupluCubukGrafik(const QStringList& etiketler, const QList<double>& seriA, const QList<double>& seriB,
                      const QColor& renkA, const QColor& renkB, const QString& adA, const QString& adB,
                      double yukseklik = 200, QWidget* parent = nullptr);

    // Series shorter than the labels count as 0 for the missing categories.
    void setVeri(const QStringList& etiketler, const QList<double>& seriA, const QList<double>& seriB);

    [[nodiscard]] QString baslikMetni() const override;
    [[nodiscard]] QString figurMetni(int i) const override;
    [[nodiscard]] double tepe() const;

protected:
    [[nodiscard]] QList<CubukGorunum> hedefler(int i, const CubukSlot& slot) const override;
    [[nodiscard]] QList<QRectF> yerler(const CubukSlot& slot, const QList<CubukGorunum>& g) const override;
    void cubukCiz(QPainter& p, int i, const QList<QRectF>& yerler, const QList<CubukGorunum>& g) const override;
    [[nodiscard]] QFont baslikFontu() const override;
    [[nodiscard]] QColor baslikRengi() const override;
    [[nodiscard]] QFont figurFontu() const override;
    [[nodiscard]] QColor figurRengi() const override;
    [[nodiscard]] QFont etiketFontu(bool secili) const override;

private:
    [[nodiscard]] double a(int i) const { return i < seriA_.size() ? seriA_[i] : 0.0; }
    [[nodiscard]] double b(int i) const { return i < seriB_.size() ? seriB_[i] : 0.0; }

    QList<double> seriA_, seriB_;
    QColor renkA_, renkB_;
    QString adA_, adB_;
};

// One bar per category whose height is the category's total, split by series.
class YigilmisCubukGrafik : public CubukGrafikTemel {
    Q_OBJECT
public:
    YigilmisCubukGrafik(const QStringList& etiketler, const QList<QList<double>>& seriler, const QList<QColor>& renkler,
                        const QStringList& seriAdlari, std::function<QString(int)> kategoriBasligi,
                        double yukseklik = 200, QWidget* parent = nullptr);

    void setVeri(const QStringList& etiketler, const QList<QList<double>>& seriler);

    [[nodiscard]] QString baslikMetni() const override;
    [[nodiscard]] QString figurMetni(int i) const override;
    [[nodiscard]] double toplam(int i) const;
    [[nodiscard]] double tepe() const;
    [[nodiscard]] QList<YigilmisDilim> dilimler(int i) const;

protected:
    [[nodiscard]] QList<CubukGorunum> hedefler(int i, const CubukSlot& slot) const override;
    [[nodiscard]] QList<QRectF> yerler(const CubukSlot& slot, const QList<CubukGorunum>& g) const override;
    void cubukCiz(QPainter& p, int i, const QList<QRectF>& yerler, const QList<CubukGorunum>& g) const override;
    [[nodiscard]] QFont baslikFontu() const override;
    [[nodiscard]] QColor baslikRengi() const override;
    [[nodiscard]] QFont figurFontu() const override;
    [[nodiscard]] QColor figurRengi() const override;
    [[nodiscard]] QFont etiketFontu(bool secili) const override;

private:
    [[nodiscard]] QColor renk(qsizetype s) const;

    QList<QList<double>> seriler_;
    QList<QColor> renkler_;
    QStringList seriAdlari_;
    std::function<QString(int)> kategoriBasligi_;
};
