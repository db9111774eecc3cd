#pragma once

// The dashboard's welcome block: date, greeting, the summary gauges and its two buttons.

#include "library/models/ent.dashboard.h"
#include "library/widgets/boyali.dugme.h"

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>
#include <optional>

namespace DashboardParca {

using ::CerceveDugme;
using ::YuvarlakDugme;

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
    // The greeting as it reads on the card: whole, or cut with an ellipsis where it does not fit.
    [[nodiscard]] QString gorunenSelam() const;
    [[nodiscard]] bool dar() const;
    [[nodiscard]] QList<MiniGosterge*> gostergeler() const { return gostergeler_; }
    [[nodiscard]] YuvarlakDugme* yenileButonu() const { return yenile_; }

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
    // Where the greeting goes, in which type and how much of it, with the waving hand drawn
    // after it when the font has none.
    struct SelamCizimi {
        QRect alan;
        QFont font;
        QString metin;
        QRectF ikon;
    };
    void yerlestir();
    [[nodiscard]] int metinSagi() const;  // the right end of the date and the greeting
    [[nodiscard]] SelamCizimi selamCizimi() const;

    bool rapor_;
    QString tarih_;
    QString selam_;
    QList<MiniGosterge*> gostergeler_;
    CerceveDugme* gunlukGenis_ = nullptr;
    YuvarlakDugme* gunlukDar_ = nullptr;
    YuvarlakDugme* yenile_ = nullptr;
};

}  // namespace DashboardParca
