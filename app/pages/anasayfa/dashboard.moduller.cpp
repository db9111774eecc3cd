/*
 * Builds the expandable module cards and arranges them in columns. A click on a header flips the
 * card's state and starts an animation; its steps update t_, turn the chevron, place the rows and
 * emit boyutDegisti, on which the grid measures and places its cards again. Heights flow upward
 * from row to card to column, computed for a given width and layout without changing anything, so
 * the grid can measure a width it does not have. The compact flag flows downward, from grid to
 * card to header and rows.
 */
#include "pages/anasayfa/dashboard.moduller.h"

#include "library/theme/tema.kabuk.h"

#include "library/bicim/islemler.h"
#include "library/theme/ikon.h"
#include "pages/anasayfa/dashboard.cizim.h"
#include "pages/anasayfa/dashboard.duzen.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

namespace DashboardParca {

using namespace cizim;

ModulBaslik::ModulBaslik(const QString& baslik, const QString& ikon, const QColor& renk, int sayfaAdet, QWidget* parent)
    : Dugme(parent), ikon_(ikon), renk_(renk), adet_(sayfaAdet)
{
    setObjectName(QStringLiteral("modulBaslik"));
    setText(baslik);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void ModulBaslik::setKompakt(bool k)
{
    kompakt_ = k;
    update();
}

void ModulBaslik::setAcilma(double t)
{
    t_ = t;
    update();
}

// The parts add up to the heights yukseklik() returns: compact 12 + 48 + 10 + 21 + 2 + 17 + 12 =
// 122, otherwise 14 + 60 + 14 = 88. Changing a size here means changing it there and in
// ModulKart::yukseklikFor.
void ModulBaslik::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (uzerinde_ || isDown() || hasFocus()) {
        QPainterPath yol;
        yol.addRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 14, 14);
        p.fillPath(yol, alfa(renk_, isDown() ? 0.08 : 0.04));
        // The keyboard's place shows as the quick actions' does: a line in the module's colour.
        if (hasFocus()) p.strokePath(yol, QPen(alfa(renk_, 0.55), 1.5));
    }
    const int pad = kompakt_ ? 12 : 14;
    const int karoK = kompakt_ ? 48 : 60;
    const QRectF karo(pad, pad, karoK, karoK);
    p.setPen(Qt::NoPen);
    p.setBrush(renk_);
    p.drawRoundedRect(karo, karoK * 0.27, karoK * 0.27);
    ikonCiz(p, karo, ikon_, Qt::white, int(std::lround(karoK * 0.52)));

    // Round chevron that turns half a turn as the card opens.
    const double c = 32;
    const QPointF merkez(width() - pad - c / 2, kompakt_ ? pad + karoK / 2.0 : height() / 2.0);
    p.setBrush(alfa(renk_, 0.10));
    p.drawEllipse(merkez, c / 2, c / 2);
    p.save();
    // With the origin moved to the chevron's centre first, the rotation turns the icon in place;
    // its rectangle is then given around 0,0.
    p.translate(merkez);
    p.rotate(180.0 * t_);
    ikonCiz(p, QRectF(-11, -11, 22, 22), QStringLiteral("expand_more"), renk_, 22);
    p.restore();

    const QFont baslikFont = yazi(font(), 16, QFont::Bold);
    const QFont adetFont = yazi(font(), 12.5, QFont::Medium);
    const QString adet = QString::number(adet_) + QStringLiteral(" işlem");
    if (kompakt_) {
        // Compact puts the texts under the tile, where they can use the full width and do not
        // compete with the chevron.
        const int y = pad + karoK + 10;
        p.setPen(koyuMetin);
        tekSatir(p, QRect(pad, y, width() - 2 * pad, 21), text(), baslikFont);
        p.setPen(griMetin);
        tekSatir(p, QRect(pad, y + 23, width() - 2 * pad, 17), adet, adetFont);
    } else {
        const int x = pad + karoK + 14;
        // The width left between tile and chevron: in a 300 px header x is 88 and g is 300 - 88 -
        // 14 - 32 - 10 = 156.
        const int g = int(width() - x - pad - c - 10);
        const int y = (height() - 42) / 2;
        p.setPen(koyuMetin);
        tekSatir(p, QRect(x, y, g, 22), text(), baslikFont);
        p.setPen(griMetin);
        tekSatir(p, QRect(x, y + 24, g, 18), adet, adetFont);
    }
}

ModulSatir::ModulSatir(const EntSayfa& sayfa, const QString& ikon, const QColor& renk, QWidget* parent)
    : Dugme(parent), sayfa_(sayfa), ikon_(ikon), renk_(renk)
{
    setObjectName(QStringLiteral("sayfa_%1").arg(sayfa.id));
    setText(sayfa.baslik);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

// The left 56 px hold the icon tile and its gaps. The right side keeps 34 px for the arrow, or
// just 10 when compact, where no arrow is drawn.
QRect ModulSatir::metinAlani(int genislik, int yukseklik, bool kompakt) const
{
    const int sol = 10 + 34 + 12;
    const int sag = kompakt ? 10 : 10 + 16 + 8;
    return QRect(sol, 6, genislik - sol - sag, yukseklik - 12);
}

int ModulSatir::yukseklikFor(int genislik, bool kompakt) const
{
    // The height of 100 is arbitrary, as only the width of the area is used here.
    const QRect m = metinAlani(genislik, 100, kompakt);
    // Font and line limit have to equal those in paintEvent, or the row's height would not match
    // the text drawn in it.
    const int h = satirYuksekligi(text(), yazi(font(), 13.5, QFont::Medium), m.width(), kompakt ? 4 : 2);
    // The 34 px tile sets the floor, so a one-line row is at least 34 + 12 = 46 high.
    return std::max(34, h) + 12;
}

void ModulSatir::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (uzerinde_ || isDown() || hasFocus()) {
        p.setPen(Qt::NoPen);
        p.setBrush(alfa(renk_, isDown() ? 0.12 : 0.06));
        p.drawRoundedRect(QRectF(rect()).adjusted(0, 0, 0, 0), 10, 10);
    }
    const QRectF kare(10, (height() - 34) / 2.0, 34, 34);
    p.setPen(Qt::NoPen);
    p.setBrush(alfa(renk_, 0.11));
    p.drawRoundedRect(kare, 9, 9);
    ikonCiz(p, kare, ikon_, renk_, 19);

    p.setPen(Tema::Kabuk::modulBasligi);
    satirlariCiz(p, metinAlani(width(), height(), kompakt_), text(), yazi(font(), 13.5, QFont::Medium), kompakt_ ? 4 : 2);
    if (!kompakt_) {
        ikonCiz(p, QRectF(width() - 10 - 16, (height() - 16) / 2.0, 16, 16), QStringLiteral("north_east"),
                alfa(griMetin, uzerinde_ ? 1.0 : 0.7), 16);
    }
}

// t_ starts at the end that matches acik, so a card created open stands open at once, without an
// animation.
ModulKart::ModulKart(const EntMenuGrup& grup, bool acik, QWidget* parent)
    : QWidget(parent), baslik_(grup.baslik), acik_(acik), t_(acik ? 1.0 : 0.0), anim_(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("modul_%1").arg(grup.baslik));
    const DashboardDuzen::ModulStili s = DashboardDuzen::stil(grup.baslik, grup.ikon);
    renk_ = s.renk;
    baslikDugme_ = new ModulBaslik(grup.baslik, s.ikon, s.renk, int(grup.sayfalar.size()), this);
    baslikDugme_->setAcilma(t_);
    connect(baslikDugme_, &QAbstractButton::clicked, this, &ModulKart::degistir);
    for (const EntSayfa& sayfa : grup.sayfalar) {
        auto* satir = new ModulSatir(sayfa, DashboardDuzen::sayfaIkonu(sayfa.id, sayfa.ikon), s.renk, this);
        satir->setVisible(acik);
        connect(satir, &QAbstractButton::clicked, this, [this, satir] { emit sayfaSecildi(satir->sayfa()); });
        satirlar_.push_back(satir);
    }
    anim_->setDuration(animasyonMs);
    anim_->setEasingCurve(QEasingCurve::InOutCubic);
    // Rows are placed at the current width first; the signal then lets the grid give the card its
    // new height.
    connect(anim_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        t_ = v.toDouble();
        baslikDugme_->setAcilma(t_);
        yerlestir();
        emit boyutDegisti();
    });
    // A run cut short by stop() does not emit finished, so rows are hidden after a closing run has
    // reached its end.
    connect(anim_, &QVariantAnimation::finished, this, [this] {
        // Closed rows leave the tab order.
        for (ModulSatir* satir : satirlar_) satir->setVisible(acik_);
    });
}

void ModulKart::setKompakt(bool k)
{
    // The grid calls this on each placing pass, animation steps included, so an unchanged flag
    // must cost nothing.
    if (k == kompakt_) return;
    kompakt_ = k;
    baslikDugme_->setKompakt(k);
    for (ModulSatir* satir : satirlar_) satir->setKompakt(k);
    yerlestir();
}

void ModulKart::degistir()
{
    acik_ = !acik_;
    // Rows must be visible before the card grows, or it would open onto blank space. When closing
    // they stay until the animation finishes.
    if (acik_) {
        for (ModulSatir* satir : satirlar_) satir->setVisible(true);
    }
    anim_->stop();
    // Starting from t_ lets a click in mid-run turn back without a jump: at 0.4 while opening, the
    // card runs from 0.4 to 0, again over the full duration.
    anim_->setStartValue(t_);
    anim_->setEndValue(acik_ ? 1.0 : 0.0);
    anim_->start();
    update();
    emit acikDegisti(baslik_, acik_);
}

// Has to match the placing in yerlestir, including the 8 px side margins behind the 16. Three rows
// of 46 px give 15 + 3 * 48 = 159.
int ModulKart::satirlarYuksekligi(int genislik, bool kompakt) const
{
    if (satirlar_.isEmpty()) return 0;
    int h = 1 + 6 + 8;  // divider, top and bottom gaps
    for (const ModulSatir* satir : satirlar_) h += satir->yukseklikFor(genislik - 16, kompakt) + 2;
    return h;
}

int ModulKart::yukseklikFor(int genislik, bool kompakt) const
{
    // Repeats the header's two heights because baslikDugme_->yukseklik() answers for the layout in
    // force, not the one asked about. With 159 px of rows and t_ at 0.5 the card is 88 + 80 = 168
    // high.
    const int bh = kompakt ? 122 : 88;
    return bh + int(std::lround(t_ * satirlarYuksekligi(genislik, kompakt)));
}

void ModulKart::resizeEvent(QResizeEvent*) { yerlestir(); }

// Rows get their full height whatever t_ is. The card, being shorter during the animation, clips
// them, so they are uncovered rather than squeezed.
void ModulKart::yerlestir()
{
    const int w = width();
    baslikDugme_->setGeometry(0, 0, w, baslikDugme_->yukseklik());
    int y = baslikDugme_->yukseklik() + 1 + 6;
    for (ModulSatir* satir : satirlar_) {
        const int h = satir->yukseklikFor(w - 16, kompakt_);
        satir->setGeometry(8, y, w - 16, h);
        y += h + 2;
    }
    update();
}

void ModulKart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by half the 1.5 px pen, so the thicker outline stays inside the widget.
    const QRectF r = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    // The outline takes the accent while open.
    const double a = std::clamp(t_, 0.0, 1.0);
    // acik_ flips at the click, so a closing card drops to the plain outline at once, while an
    // opening one goes from 0.35 to 0.85 opacity.
    const QColor cizgi = acik_ ? alfa(renk_, 0.35 + 0.5 * a) : kartCizgi;
    p.setPen(QPen(cizgi, acik_ ? 1.5 : 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 16, 16);
    // Tests t_ and not acik_, so the divider stays until a closing card is fully shut.
    if (t_ > 0 && !satirlar_.isEmpty()) {
        const int y = baslikDugme_->yukseklik();
        p.setPen(QPen(Tema::Kabuk::modulCizgisi, 1));
        p.drawLine(QPointF(14, y + 0.5), QPointF(width() - 14, y + 0.5));
    }
}

ModulIzgarasi::ModulIzgarasi(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("moduller"));
    QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Fixed);
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
}

// The order of calls decides the column, since cards are dealt out by their index.
void ModulIzgarasi::ekle(ModulKart* kart)
{
    kart->setParent(this);
    kartlar_.push_back(kart);
    connect(kart, &ModulKart::boyutDegisti, this, [this] {
        // Tells the parent layout that the reported height has changed; placing right after it
        // moves the cards below in the same step.
        updateGeometry();
        yerlestir(width(), true);
    });
    updateGeometry();
    yerlestir(width(), true);
}

int ModulIzgarasi::heightForWidth(int w) const { return yerlestir(w, false); }

void ModulIzgarasi::resizeEvent(QResizeEvent*) { yerlestir(width(), true); }

int ModulIzgarasi::yerlestir(int genislik, bool uygula) const
{
    if (kartlar_.isEmpty()) return 0;
    const auto iz = DashboardDuzen::modulIzgara(genislik);
    const auto sutunlar = DashboardDuzen::sutunlaraDagit(int(kartlar_.size()), iz.sutun);
    int enYuksek = 0;
    for (int c = 0; c < sutunlar.size(); ++c) {
        // Rounding both edges from the exact position keeps the gaps even. With three columns of
        // 290.67 px the cards span 0-291, 305-595 and 609-900.
        const int x = int(std::lround(c * (iz.genislik + DashboardDuzen::modulAralik)));
        const int x2 = int(std::lround(c * (iz.genislik + DashboardDuzen::modulAralik) + iz.genislik));
        int y = 0;
        for (int i : sutunlar[c]) {
            ModulKart* kart = kartlar_[i];
            if (uygula) kart->setKompakt(iz.kompakt);
            // Measuring for another width must not change the cards.
            const int h = kart->yukseklikFor(x2 - x, iz.kompakt);
            if (uygula) kart->setGeometry(x, y, x2 - x, h);
            y += h + DashboardDuzen::modulAralik;
        }
        // Takes off the gap after the last card. A column without cards gives -14, which the
        // starting value of 0 keeps out.
        enYuksek = std::max(enYuksek, y - DashboardDuzen::modulAralik);
    }
    return enYuksek;
}

}  // namespace DashboardParca
