/*
 * Lays out and paints the dashboard's welcome card and fills its summary gauges. A resize runs
 * yerlestir, which picks the wide or narrow arrangement from the current width and places buttons
 * and gauges; painting works out the text positions afresh from that same width. The pixel figures
 * in heightForWidth, yerlestir, metinSagi and selamCizimi therefore have to change together.
 * Setters store texts or hand values to child widgets, and button clicks leave as signals. Without
 * rapor_ the gauges and report buttons are not created, so code that touches them has to check
 * first.
 */
#include "pages/anasayfa/dashboard.karsilama.h"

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

MiniGosterge::MiniGosterge(const QString& etiket, QWidget* parent) : QWidget(parent), etiket_(etiket) {}

void MiniGosterge::setDeger(const QString& deger, const QString& notMetni)
{
    deger_ = deger;
    not_ = notMetni;
    update();
}

void MiniGosterge::setKompakt(bool kompakt)
{
    kompakt_ = kompakt;
    update();
}

// The label hangs from the top, the note stands on the bottom and the value gets the height
// between them, so the measured font heights decide the split.
void MiniGosterge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(alfa(Qt::white, 0.18), 1));
    p.setBrush(alfa(Qt::white, 0.11));
    // The half-pixel inset puts the 1 px pen on pixel centres; on the bare rectangle half the
    // border would fall outside the widget.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);

    const int pad = kompakt_ ? 9 : 12;
    const QRect ic = rect().adjusted(pad, kompakt_ ? 7 : 9, -pad, kompakt_ ? -7 : -9);
    const QFont etiketFont = yazi(font(), kompakt_ ? 11 : 12, QFont::Medium);
    const QFont notFont = yazi(font(), kompakt_ ? 10.5 : 11.5);
    const int eh = QFontMetrics(etiketFont).height();
    const int nh = QFontMetrics(notFont).height();

    p.setPen(alfa(Qt::white, 0.8));
    tekSatir(p, QRect(ic.left(), ic.top(), ic.width(), eh), etiket_, etiketFont);
    p.setPen(alfa(Qt::white, 0.62));
    // QRect::bottom() is top + height - 1, so the + 1 lands the note's last row on the last row of
    // the inner area.
    tekSatir(p, QRect(ic.left(), ic.bottom() - nh + 1, ic.width(), nh), not_, notFont);

    // The value shrinks until it fits the gauge's width.
    double px = kompakt_ ? 16 : 19;
    QFont degerFont = yazi(font(), px, QFont::Bold);
    // The loop stops at 8 even when the text is still too wide, so a very long amount cannot drive
    // the size down to zero.
    while (px > 8 && QFontMetrics(degerFont).horizontalAdvance(deger_) > ic.width()) {
        px -= 0.5;
        degerFont = yazi(font(), px, QFont::Bold);
    }
    p.setPen(Qt::white);
    const QRect degerAlani(ic.left(), ic.top() + eh, ic.width(), ic.height() - eh - nh);
    tekSatir(p, degerAlani, deger_, degerFont);
}

// ---------------------------------------------------------------------------------------------

Karsilama::Karsilama(bool raporGorur, QWidget* parent) : QWidget(parent), rapor_(raporGorur)
{
    setObjectName(QStringLiteral("karsilama"));
    // Fixed vertically, so the layout gives the card the height it reports for its width, which
    // the positions in yerlestir count on.
    QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Fixed);
    sp.setHeightForWidth(true);
    setSizePolicy(sp);

    yenile_ = new YuvarlakDugme(QStringLiteral("refresh"), QStringLiteral("Yenile"), this);
    yenile_->setObjectName(QStringLiteral("yenile"));
    connect(yenile_, &QAbstractButton::clicked, this, &Karsilama::yenileIstendi);
    if (rapor_) {
        const char* adlar[] = {"gosterge_bugun", "gosterge_ay", "gosterge_kasa"};
        const QString etiketler[] = {QStringLiteral("Bugünkü Satış"), QStringLiteral("Bu Ay Satış"), QStringLiteral("Kasa")};
        for (int i = 0; i < 3; ++i) {
            auto* g = new MiniGosterge(etiketler[i], this);
            g->setObjectName(QLatin1String(adlar[i]));
            gostergeler_.push_back(g);
        }
        // Both report buttons exist from the start and emit the same signal; yerlestir shows the
        // one that suits the width, and the hidden one is skipped by Tab.
        gunlukGenis_ = new CerceveDugme(QStringLiteral("Günlük Rapor"), QStringLiteral("calendar_today"), this);
        gunlukGenis_->setObjectName(QStringLiteral("gunlukRapor"));
        gunlukDar_ = new YuvarlakDugme(QStringLiteral("calendar_today"), QStringLiteral("Günlük Rapor"), this);
        gunlukDar_->setObjectName(QStringLiteral("gunlukRaporDar"));
        connect(gunlukGenis_, &QAbstractButton::clicked, this, &Karsilama::gunlukRaporIstendi);
        connect(gunlukDar_, &QAbstractButton::clicked, this, &Karsilama::gunlukRaporIstendi);
        // Tab follows the eye: the wide block's button stands left of the refresh, the narrow one's right of it.
        QWidget::setTabOrder(gunlukGenis_, yenile_);
        QWidget::setTabOrder(yenile_, gunlukDar_);
        setOzet(std::nullopt);
    }
}

void Karsilama::setMetinler(const QString& tarih, const QString& selam)
{
    tarih_ = tarih;
    selam_ = selam;
    update();
}

// Gauges are addressed by position, in the order the constructor makes them. Without a summary the
// first note stays empty, because its invoice count comes from the summary, while the other two
// notes are fixed text.
void Karsilama::setOzet(const std::optional<EntDashboard>& ozet)
{
    // Without rapor_ the list is empty and a summary passed in is ignored.
    if (gostergeler_.size() != 3) return;
    const QString bekliyor = QStringLiteral("…");
    auto para = [](double d) { return Islemler::fiyatFormat(d) + QStringLiteral(" ₺"); };
    if (!ozet) {
        gostergeler_[0]->setDeger(bekliyor, QString());
        gostergeler_[1]->setDeger(bekliyor, QStringLiteral("bu ay"));
        gostergeler_[2]->setDeger(bekliyor, QStringLiteral("toplam bakiye"));
        return;
    }
    gostergeler_[0]->setDeger(para(ozet->bugunSatis), QString::number(ozet->bugunFaturaAdet) + QStringLiteral(" fatura"));
    gostergeler_[1]->setDeger(para(ozet->aySatis), QStringLiteral("bu ay"));
    gostergeler_[2]->setDeger(para(ozet->kasaToplam), QStringLiteral("toplam bakiye"));
}

void Karsilama::setYukleniyor(bool y) { yenile_->setDonuyor(y); }

bool Karsilama::dar() const { return width() < DashboardDuzen::karsilamaDarSinir; }

// Tests w instead of calling dar(), because a layout also asks about widths the card does not
// have. The results are sums of the placed parts: narrow with gauges 18 + 47 + 14 + 70 + 18 = 167,
// narrow without 18 + 47 + 18 = 83, wide without 24 + 54 + 24 = 102.
int Karsilama::heightForWidth(int w) const
{
    if (w >= DashboardDuzen::karsilamaDarSinir) return rapor_ ? 152 : 102;
    return rapor_ ? 167 : 83;
}

void Karsilama::resizeEvent(QResizeEvent*) { yerlestir(); }

void Karsilama::yerlestir()
{
    const bool d = dar();
    const int w = width();
    if (!d) {
        if (rapor_) {
            const int gw = 160, gh = 80, ara = 10;
            // The gauges form one right-aligned block of 500 px. At width 900 the first starts at
            // 372 and the last ends at 872, 28 px from the edge.
            const int x0 = w - 28 - (3 * gw + 2 * ara);
            for (int i = 0; i < gostergeler_.size(); ++i) {
                gostergeler_[i]->setKompakt(false);
                gostergeler_[i]->setGeometry(x0 + i * (gw + ara), (height() - gh) / 2, gw, gh);
            }
            gunlukGenis_->show();
            gunlukDar_->hide();
            const QSize bs = gunlukGenis_->sizeHint();
            // The top, 82, lies 4 px under the greeting, whose box ends at 24 + 24 + 30 = 78.
            gunlukGenis_->setGeometry(28, 24 + 58, bs.width(), 36);
            yenile_->move(28 + bs.width() + 10, 24 + 58);
        } else {
            yenile_->move(w - 28 - 36, (height() - 36) / 2);
        }
    } else {
        if (rapor_) {
            gunlukGenis_->hide();
            gunlukDar_->show();
            gunlukDar_->move(w - 18 - 36, 18 + 3);
            // Reckoned from the right edge with 36 px per button and 8 px between them; metinSagi
            // keeps the same 80 px free of text.
            yenile_->move(w - 18 - 36 - 8 - 36, 18 + 3);
            const int ara = 8, gh = 70;
            const double gw = (w - 36 - 2 * ara) / 3.0;
            for (int i = 0; i < gostergeler_.size(); ++i) {
                gostergeler_[i]->setKompakt(true);
                // Both edges are rounded from the exact position, so rounding errors do not add
                // up. At width 401 gw is 116.33 and the gauges span 18-134, 142-259 and 267-383,
                // again 18 px from the edge.
                const int x = 18 + int(std::lround(i * (gw + ara)));
                const int x2 = 18 + int(std::lround(i * (gw + ara) + gw));
                gostergeler_[i]->setGeometry(x, 18 + 47 + 14, x2 - x, gh);
            }
        } else {
            yenile_->move(w - 18 - 36, 18 + 5);
        }
    }
    update();
}

// An x coordinate, not a width: callers subtract their left margin. With gauges at width 900 it is
// 372 - 24 = 348.
int Karsilama::metinSagi() const
{
    if (!dar()) return rapor_ ? width() - 28 - (3 * 160 + 2 * 10) - 24 : width() - 28 - 36 - 16;
    return rapor_ ? width() - 18 - 80 - 12 : width() - 18 - 36 - 12;
}

// Shared by paintEvent and gorunenSelam, so the reported greeting is the painted one. A null ikon
// means that no separate hand is drawn.
Karsilama::SelamCizimi Karsilama::selamCizimi() const
{
    const bool d = dar();
    const int sol = d ? 18 : 28;
    const int ust = d ? 18 : 24;
    SelamCizimi c;
    c.alan = QRect(sol, ust + (d ? 17 + 4 : 18 + 6), metinSagi() - sol, d ? 26 : 30);
    const QString el = QStringLiteral(" 👋");
    const bool elIkonu = selam_.endsWith(el) && !elSallamaVar(yazi(font(), d ? 19 : 22, QFont::Bold));
    const QString metin = elIkonu ? selam_.chopped(el.size()) : selam_;
    const int ikonPx = d ? 22 : 26;
    // Room for the hand is set aside before the text is fitted, 26 + 8 = 34 px in the wide block,
    // so shortening falls on the text and the icon still fits.
    const int yer = c.alan.width() - (elIkonu ? ikonPx + 8 : 0);
    // A long name takes a few pixels off the type before its end is cut.
    double px = d ? 19 : 22;
    const double enAz = d ? 15 : 17;
    c.font = yazi(font(), px, QFont::Bold);
    while (px > enAz && QFontMetrics(c.font).horizontalAdvance(metin) > yer) {
        px -= 0.5;
        c.font = yazi(font(), px, QFont::Bold);
    }
    const QFontMetrics fm(c.font);
    c.metin = fm.elidedText(metin, Qt::ElideRight, yer);
    if (elIkonu) {
        // Measured on the text after eliding, so the hand follows what is visible and not the full
        // name.
        c.ikon = QRectF(c.alan.left() + fm.horizontalAdvance(c.metin) + 8, c.alan.center().y() - ikonPx / 2.0 + 1, ikonPx, ikonPx);
    }
    return c;
}

QString Karsilama::gorunenSelam() const
{
    const SelamCizimi c = selamCizimi();
    return c.ikon.isNull() ? c.metin : c.metin + QStringLiteral(" 👋");
}

void Karsilama::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    QPainterPath yol;
    yol.addRoundedRect(r, 18, 18);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, Tema::Palet::birincil);
    g.setColorAt(0.55, Tema::Palet::birincilAcik);
    g.setColorAt(1, Tema::Palet::civit);
    p.fillPath(yol, g);

    // Faint decorative circles, clipped to the card.
    p.save();
    p.setClipPath(yol);
    p.setPen(Qt::NoPen);
    p.setBrush(alfa(Qt::white, 0.06));
    p.drawEllipse(QPointF(r.right() - 40, r.top() + 10), 110, 110);
    p.setBrush(alfa(Qt::white, 0.045));
    p.drawEllipse(QPointF(r.left() + r.width() * 0.42, r.bottom() + 30), 80, 80);
    p.setBrush(alfa(Qt::white, 0.04));
    p.drawEllipse(QPointF(r.left() - 20, r.top() - 10), 55, 55);
    // Lifts the clip and the circles' pen and brush before the text is drawn.
    p.restore();

    const bool d = dar();
    const int sol = d ? 18 : 28;
    const int ust = d ? 18 : 24;
    const QFont tarihFont = yazi(font(), d ? 12.5 : 13, QFont::Medium);
    const int th = d ? 17 : 18;
    p.setPen(alfa(Qt::white, 0.75));
    tekSatir(p, QRect(sol, ust, metinSagi() - sol, th), tarih_, tarihFont);
    p.setPen(Qt::white);
    const SelamCizimi c = selamCizimi();
    tekSatir(p, c.alan, c.metin, c.font);
    if (!c.ikon.isNull()) ikonCiz(p, c.ikon, QStringLiteral("waving_hand"), Tema::Kabuk::selamEli, int(c.ikon.width()));
}

}  // namespace DashboardParca
