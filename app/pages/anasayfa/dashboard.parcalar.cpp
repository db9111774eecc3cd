/*
 * Paints the dashboard's quick-action cards and section titles, and lays the cards out in a grid.
 * A card enters the grid through ekle(), which makes it a child and places all cards again at
 * once; a resize does the same. The height asked for and the placement both take their columns
 * from DashboardDuzen::hizliIzgara, so for one width they agree on the number of rows.
 */
#include "pages/anasayfa/dashboard.parcalar.h"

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

HizliKart::HizliKart(int sayfaId, const QString& metin, const QString& ikon, const QColor& renk, QWidget* parent)
    : Dugme(parent), id_(sayfaId), ikon_(ikon), renk_(renk)
{
    setObjectName(QStringLiteral("hizli_%1").arg(sayfaId));
    setText(metin);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void HizliKart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the 1-pixel pen on the pixels, so the border stays sharp and is
    // not cut off at the widget's edge.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(uzerinde_ || hasFocus() ? alfa(renk_, 0.55) : kartCizgi, 1));
    p.setBrush(isDown() ? alfa(renk_, 0.08) : uzerinde_ ? Tema::Kabuk::kartUzerinde : Tema::Palet::kart);
    p.drawRoundedRect(r, 14, 14);

    const QRectF karo(14, (height() - 40) / 2.0, 40, 40);
    p.setPen(Qt::NoPen);
    p.setBrush(renk_);
    p.drawRoundedRect(karo, 11, 11);
    ikonCiz(p, karo, ikon_, Qt::white, 22);

    p.setPen(koyuMetin);
    const QRect metin(14 + 40 + 12, 6, width() - (14 + 40 + 12) - 10, height() - 12);
    satirlariCiz(p, metin, text(), yazi(font(), 14, QFont::Bold), 2);
}

HizliAlan::HizliAlan(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("hizliIslemler"));
    QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Fixed);
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
}

void HizliAlan::ekle(HizliKart* kart)
{
    kart->setParent(this);
    kartlar_.push_back(kart);
    // The parent layout must hear that the height may have grown by a row. The cards are placed
    // here as well, because no resize event comes when the size stays the same.
    updateGeometry();
    yerlestir();
}

int HizliAlan::heightForWidth(int w) const
{
    if (kartlar_.isEmpty()) return 0;
    const auto iz = DashboardDuzen::hizliIzgara(w, int(kartlar_.size()));
    // Rounds up to whole rows: 5 cards in 3 columns give (5 + 3 - 1) / 3 = 2 rows, with one gap
    // between them.
    const int satir = int((kartlar_.size() + iz.sutun - 1) / iz.sutun);
    return satir * HizliKart::yukseklik + (satir - 1) * DashboardDuzen::hizliAralik;
}

void HizliAlan::resizeEvent(QResizeEvent*) { yerlestir(); }

void HizliAlan::yerlestir()
{
    if (kartlar_.isEmpty()) return;
    const auto iz = DashboardDuzen::hizliIzgara(width(), int(kartlar_.size()));
    for (int i = 0; i < kartlar_.size(); ++i) {
        const int sutun = i % iz.sutun;
        const int satir = i / iz.sutun;
        const int x = int(std::lround(sutun * (iz.genislik + DashboardDuzen::hizliAralik)));
        // Both edges are rounded from the exact position, so rounding errors do not add up along
        // the row. With cards 100.5 wide and a gap of 10, the first spans 0 to 101 and the second
        // 111 to 211.
        const int x2 = int(std::lround(sutun * (iz.genislik + DashboardDuzen::hizliAralik) + iz.genislik));
        kartlar_[i]->setGeometry(x, satir * (HizliKart::yukseklik + DashboardDuzen::hizliAralik), x2 - x,
                                 HizliKart::yukseklik);
    }
}

BolumBaslik::BolumBaslik(const QString& metin, const QString& ikon, QWidget* parent)
    : QWidget(parent), metin_(metin), ikon_(ikon)
{
    setFixedHeight(26);
}

void BolumBaslik::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor mavi(0x1A, 0x23, 0x7E);
    const QRectF kare(0, 1, 24, 24);
    p.setPen(Qt::NoPen);
    p.setBrush(alfa(mavi, 0.09));
    p.drawRoundedRect(kare, 7, 7);
    ikonCiz(p, kare, ikon_, mavi, 17);
    p.setPen(koyuMetin);
    tekSatir(p, QRect(34, 0, width() - 34, height()), metin_, yazi(font(), 16.5, QFont::Bold));
}

}  // namespace DashboardParca
