#include "pages/anasayfa/dashboard.parcalar.h"

#include "library/classes/islemler.h"
#include "library/theme/ikon.h"
#include "pages/anasayfa/dashboard.duzen.h"

#include <QEnterEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

namespace DashboardParca {
namespace {

const QColor koyuParcaMetni(0x1B, 0x1F, 0x2A);
const QColor griMetin(0x75, 0x75, 0x75);
const QColor kartCizgi(0xE3, 0xE6, 0xEE);

QFont yazi(const QFont& taban, double px, int agirlik = QFont::Normal)
{
    QFont f(taban);
    f.setPixelSize(std::max(1, int(std::lround(px))));
    f.setWeight(QFont::Weight(agirlik));
    return f;
}

QColor alfa(QColor c, double a)
{
    c.setAlphaF(a);
    return c;
}

// Lines of a wrapped text, at most maxSatir; the last kept line ends with an ellipsis when the
// text goes on.
QStringList satirlar(const QString& metin, const QFont& font, int genislik, int maxSatir)
{
    QStringList sonuc;
    if (genislik <= 0) return sonuc;
    QTextLayout tl(metin, font);
    QTextOption op;
    op.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    tl.setTextOption(op);
    tl.beginLayout();
    QList<std::pair<int, int>> parcalar;
    for (;;) {
        QTextLine l = tl.createLine();
        if (!l.isValid()) break;
        l.setLineWidth(genislik);
        parcalar.push_back({l.textStart(), l.textLength()});
    }
    tl.endLayout();
    const QFontMetrics fm(font);
    for (int i = 0; i < parcalar.size() && i < maxSatir; ++i) {
        if (i == maxSatir - 1 && parcalar.size() > maxSatir) {
            sonuc.push_back(fm.elidedText(metin.mid(parcalar[i].first).simplified(), Qt::ElideRight, genislik));
        } else {
            sonuc.push_back(metin.mid(parcalar[i].first, parcalar[i].second).trimmed());
        }
    }
    return sonuc;
}

int satirYuksekligi(const QString& metin, const QFont& font, int genislik, int maxSatir)
{
    const int n = std::max<int>(1, int(satirlar(metin, font, genislik, maxSatir).size()));
    return n * QFontMetrics(font).height();
}

// Draws the wrapped lines vertically centred in r.
void satirlariCiz(QPainter& p, const QRect& r, const QString& metin, const QFont& font, int maxSatir)
{
    const QStringList ls = satirlar(metin, font, r.width(), maxSatir);
    const QFontMetrics fm(font);
    const int h = int(ls.size()) * fm.height();
    int y = r.top() + (r.height() - h) / 2;
    p.setFont(font);
    for (const QString& s : ls) {
        p.drawText(QRect(r.left(), y, r.width(), fm.height()), Qt::AlignLeft | Qt::AlignVCenter, s);
        y += fm.height();
    }
}

void tekSatir(QPainter& p, const QRect& r, const QString& metin, const QFont& font,
              Qt::Alignment hiza = Qt::AlignLeft | Qt::AlignVCenter)
{
    p.setFont(font);
    p.drawText(r, hiza, QFontMetrics(font).elidedText(metin, Qt::ElideRight, r.width()));
}

void ikonCiz(QPainter& p, const QRectF& r, const QString& ikon, const QColor& renk, int px)
{
    p.save();
    p.setPen(renk);
    p.setFont(Ikon::font(px));
    p.drawText(r, Qt::AlignCenter, Ikon::glyphName(ikon));
    p.restore();
}

// Whether some installed font draws the waving hand; machines without a colour-emoji font would
// show an empty box, so the greeting then ends with the icon font's hand instead.
bool elSallamaVar(const QFont& font)
{
    static const bool var = [&] {
        const char32_t el = 0x1F44B;
        if (QFontMetrics(font).inFontUcs4(el)) return true;
        for (const char* aile : {"Segoe UI Emoji", "Noto Color Emoji", "Apple Color Emoji", "Twemoji", "EmojiOne Color",
                                 "Symbola", "Segoe UI Symbol"}) {
            const QFont f{QString::fromLatin1(aile)};
            if (QFontInfo(f).family().compare(QLatin1String(aile), Qt::CaseInsensitive) == 0 &&
                QFontMetrics(f).inFontUcs4(el))
                return true;
        }
        return false;
    }();
    return var;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

void Dugme::enterEvent(QEnterEvent* e)
{
    uzerinde_ = true;
    update();
    QAbstractButton::enterEvent(e);
}

void Dugme::leaveEvent(QEvent* e)
{
    uzerinde_ = false;
    update();
    QAbstractButton::leaveEvent(e);
}

CerceveDugme::CerceveDugme(const QString& metin, const QString& ikon, QWidget* parent) : Dugme(parent), ikon_(ikon)
{
    setText(metin);
    setCursor(Qt::PointingHandCursor);
}

QSize CerceveDugme::sizeHint() const
{
    return {QFontMetrics(yazi(font(), 13.5, QFont::DemiBold)).horizontalAdvance(text()) + 16 + 18 + 8 + 18, 36};
}

void CerceveDugme::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(alfa(Qt::white, hasFocus() ? 1.0 : 0.75), 1));
    p.setBrush(alfa(Qt::white, isDown() ? 0.22 : uzerinde_ ? 0.14 : 0.0));
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    ikonCiz(p, QRectF(16, (height() - 18) / 2.0, 18, 18), ikon_, Qt::white, 18);
    p.setPen(Qt::white);
    tekSatir(p, rect().adjusted(16 + 18 + 8, 0, -12, 0), text(), yazi(font(), 13.5, QFont::DemiBold));
}

YuvarlakDugme::YuvarlakDugme(const QString& ikon, const QString& ipucu, QWidget* parent)
    : Dugme(parent), ikon_(ikon), donme_(new QVariantAnimation(this))
{
    setToolTip(ipucu);
    setText(ipucu);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(36, 36);
    donme_->setStartValue(0.0);
    donme_->setEndValue(360.0);
    donme_->setDuration(900);
    donme_->setLoopCount(-1);
    connect(donme_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        aci_ = v.toDouble();
        update();
    });
}

void YuvarlakDugme::setDonuyor(bool d)
{
    if (d == donuyor()) return;
    if (d) {
        donme_->start();
    } else {
        donme_->stop();
        aci_ = 0;
        update();
    }
}

bool YuvarlakDugme::donuyor() const { return donme_->state() == QAbstractAnimation::Running; }

void YuvarlakDugme::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(hasFocus() ? QPen(alfa(Qt::white, 0.9), 1) : Qt::NoPen);
    p.setBrush(alfa(Qt::white, isDown() ? 0.30 : uzerinde_ ? 0.24 : 0.15));
    p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    p.translate(width() / 2.0, height() / 2.0);
    p.rotate(aci_);
    ikonCiz(p, QRectF(-10, -10, 20, 20), ikon_, Qt::white, 20);
}

// ---------------------------------------------------------------------------------------------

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

void MiniGosterge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(alfa(Qt::white, 0.18), 1));
    p.setBrush(alfa(Qt::white, 0.11));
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
    tekSatir(p, QRect(ic.left(), ic.bottom() - nh + 1, ic.width(), nh), not_, notFont);

    // The value shrinks until it fits the gauge's width.
    double px = kompakt_ ? 16 : 19;
    QFont degerFont = yazi(font(), px, QFont::Bold);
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
        gunlukGenis_ = new CerceveDugme(QStringLiteral("Günlük Rapor"), QStringLiteral("calendar_today"), this);
        gunlukGenis_->setObjectName(QStringLiteral("gunlukRapor"));
        gunlukDar_ = new YuvarlakDugme(QStringLiteral("calendar_today"), QStringLiteral("Günlük Rapor"), this);
        gunlukDar_->setObjectName(QStringLiteral("gunlukRaporDar"));
        connect(gunlukGenis_, &QAbstractButton::clicked, this, &Karsilama::gunlukRaporIstendi);
        connect(gunlukDar_, &QAbstractButton::clicked, this, &Karsilama::gunlukRaporIstendi);
        setOzet(std::nullopt);
    }
}

void Karsilama::setMetinler(const QString& tarih, const QString& selam)
{
    tarih_ = tarih;
    selam_ = selam;
    update();
}

void Karsilama::setOzet(const std::optional<EntDashboard>& ozet)
{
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
            const int x0 = w - 28 - (3 * gw + 2 * ara);
            for (int i = 0; i < gostergeler_.size(); ++i) {
                gostergeler_[i]->setKompakt(false);
                gostergeler_[i]->setGeometry(x0 + i * (gw + ara), (height() - gh) / 2, gw, gh);
            }
            gunlukGenis_->show();
            gunlukDar_->hide();
            const QSize bs = gunlukGenis_->sizeHint();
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
            yenile_->move(w - 18 - 36 - 8 - 36, 18 + 3);
            const int ara = 8, gh = 70;
            const double gw = (w - 36 - 2 * ara) / 3.0;
            for (int i = 0; i < gostergeler_.size(); ++i) {
                gostergeler_[i]->setKompakt(true);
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

void Karsilama::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    QPainterPath yol;
    yol.addRoundedRect(r, 18, 18);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(0x1A, 0x23, 0x7E));
    g.setColorAt(0.55, QColor(0x28, 0x35, 0x93));
    g.setColorAt(1, QColor(0x39, 0x49, 0xAB));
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
    p.restore();

    const bool d = dar();
    int sag;
    if (!d) sag = rapor_ ? width() - 28 - (3 * 160 + 2 * 10) - 24 : width() - 28 - 36 - 16;
    else sag = rapor_ ? width() - 18 - 80 - 12 : width() - 18 - 36 - 12;
    const int sol = d ? 18 : 28;
    const int ust = d ? 18 : (rapor_ ? 24 : 24);
    const QFont tarihFont = yazi(font(), d ? 12.5 : 13, QFont::Medium);
    const QFont selamFont = yazi(font(), d ? 19 : 22, QFont::Bold);
    const int th = d ? 17 : 18;
    const int sh = d ? 26 : 30;
    p.setPen(alfa(Qt::white, 0.75));
    tekSatir(p, QRect(sol, ust, sag - sol, th), tarih_, tarihFont);
    p.setPen(Qt::white);
    const QRect selamAlani(sol, ust + th + (d ? 4 : 6), sag - sol, sh);
    const QString el = QStringLiteral(" 👋");
    if (selam_.endsWith(el) && !elSallamaVar(selamFont)) {
        const int ikonPx = d ? 22 : 26;
        const QFontMetrics fm(selamFont);
        const QString metin = fm.elidedText(selam_.chopped(el.size()), Qt::ElideRight, selamAlani.width() - ikonPx - 8);
        tekSatir(p, selamAlani, metin, selamFont);
        const QRectF ikon(selamAlani.left() + fm.horizontalAdvance(metin) + 8, selamAlani.center().y() - ikonPx / 2.0 + 1,
                          ikonPx, ikonPx);
        ikonCiz(p, ikon, QStringLiteral("waving_hand"), QColor(0xFF, 0xCA, 0x28), ikonPx);
    } else {
        tekSatir(p, selamAlani, selam_, selamFont);
    }
}

// ---------------------------------------------------------------------------------------------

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
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(uzerinde_ || hasFocus() ? alfa(renk_, 0.55) : kartCizgi, 1));
    p.setBrush(isDown() ? alfa(renk_, 0.08) : uzerinde_ ? QColor(0xFA, 0xFB, 0xFE) : QColor(Qt::white));
    p.drawRoundedRect(r, 14, 14);

    const QRectF karo(14, (height() - 40) / 2.0, 40, 40);
    p.setPen(Qt::NoPen);
    p.setBrush(renk_);
    p.drawRoundedRect(karo, 11, 11);
    ikonCiz(p, karo, ikon_, Qt::white, 22);

    p.setPen(koyuParcaMetni);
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
    updateGeometry();
    yerlestir();
}

int HizliAlan::heightForWidth(int w) const
{
    if (kartlar_.isEmpty()) return 0;
    const auto iz = DashboardDuzen::hizliIzgara(w, int(kartlar_.size()));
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
        const int x2 = int(std::lround(sutun * (iz.genislik + DashboardDuzen::hizliAralik) + iz.genislik));
        kartlar_[i]->setGeometry(x, satir * (HizliKart::yukseklik + DashboardDuzen::hizliAralik), x2 - x,
                                 HizliKart::yukseklik);
    }
}

// ---------------------------------------------------------------------------------------------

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

void ModulBaslik::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (uzerinde_ || isDown()) {
        QPainterPath yol;
        yol.addRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 14, 14);
        p.fillPath(yol, alfa(renk_, isDown() ? 0.08 : 0.04));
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
    p.translate(merkez);
    p.rotate(180.0 * t_);
    ikonCiz(p, QRectF(-11, -11, 22, 22), QStringLiteral("expand_more"), renk_, 22);
    p.restore();

    const QFont baslikFont = yazi(font(), 16, QFont::Bold);
    const QFont adetFont = yazi(font(), 12.5, QFont::Medium);
    const QString adet = QString::number(adet_) + QStringLiteral(" işlem");
    if (kompakt_) {
        const int y = pad + karoK + 10;
        p.setPen(koyuParcaMetni);
        tekSatir(p, QRect(pad, y, width() - 2 * pad, 21), text(), baslikFont);
        p.setPen(griMetin);
        tekSatir(p, QRect(pad, y + 23, width() - 2 * pad, 17), adet, adetFont);
    } else {
        const int x = pad + karoK + 14;
        const int g = int(width() - x - pad - c - 10);
        const int y = (height() - 42) / 2;
        p.setPen(koyuParcaMetni);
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

QRect ModulSatir::metinAlani(int genislik, int yukseklik, bool kompakt) const
{
    const int sol = 10 + 34 + 12;
    const int sag = kompakt ? 10 : 10 + 16 + 8;
    return QRect(sol, 6, genislik - sol - sag, yukseklik - 12);
}

int ModulSatir::yukseklikFor(int genislik, bool kompakt) const
{
    const QRect m = metinAlani(genislik, 100, kompakt);
    const int h = satirYuksekligi(text(), yazi(font(), 13.5, QFont::Medium), m.width(), kompakt ? 4 : 2);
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

    p.setPen(QColor(0x26, 0x32, 0x38));
    satirlariCiz(p, metinAlani(width(), height(), kompakt_), text(), yazi(font(), 13.5, QFont::Medium), kompakt_ ? 4 : 2);
    if (!kompakt_) {
        ikonCiz(p, QRectF(width() - 10 - 16, (height() - 16) / 2.0, 16, 16), QStringLiteral("north_east"),
                alfa(griMetin, uzerinde_ ? 1.0 : 0.7), 16);
    }
}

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
    connect(anim_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        t_ = v.toDouble();
        baslikDugme_->setAcilma(t_);
        yerlestir();
        emit boyutDegisti();
    });
    connect(anim_, &QVariantAnimation::finished, this, [this] {
        // Closed rows leave the tab order.
        for (ModulSatir* satir : satirlar_) satir->setVisible(acik_);
    });
}

void ModulKart::setKompakt(bool k)
{
    if (k == kompakt_) return;
    kompakt_ = k;
    baslikDugme_->setKompakt(k);
    for (ModulSatir* satir : satirlar_) satir->setKompakt(k);
    yerlestir();
}

void ModulKart::degistir()
{
    acik_ = !acik_;
    if (acik_) {
        for (ModulSatir* satir : satirlar_) satir->setVisible(true);
    }
    anim_->stop();
    anim_->setStartValue(t_);
    anim_->setEndValue(acik_ ? 1.0 : 0.0);
    anim_->start();
    update();
    emit acikDegisti(baslik_, acik_);
}

int ModulKart::satirlarYuksekligi(int genislik, bool kompakt) const
{
    if (satirlar_.isEmpty()) return 0;
    int h = 1 + 6 + 8;  // divider, top and bottom gaps
    for (const ModulSatir* satir : satirlar_) h += satir->yukseklikFor(genislik - 16, kompakt) + 2;
    return h;
}

int ModulKart::yukseklikFor(int genislik, bool kompakt) const
{
    const int bh = kompakt ? 122 : 88;
    return bh + int(std::lround(t_ * satirlarYuksekligi(genislik, kompakt)));
}

void ModulKart::resizeEvent(QResizeEvent*) { yerlestir(); }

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
    const QRectF r = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    // The outline takes the accent while open.
    const double a = std::clamp(t_, 0.0, 1.0);
    const QColor cizgi = acik_ ? alfa(renk_, 0.35 + 0.5 * a) : kartCizgi;
    p.setPen(QPen(cizgi, acik_ ? 1.5 : 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 16, 16);
    if (t_ > 0 && !satirlar_.isEmpty()) {
        const int y = baslikDugme_->yukseklik();
        p.setPen(QPen(QColor(0xEE, 0xF0, 0xF4), 1));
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

void ModulIzgarasi::ekle(ModulKart* kart)
{
    kart->setParent(this);
    kartlar_.push_back(kart);
    connect(kart, &ModulKart::boyutDegisti, this, [this] {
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
        enYuksek = std::max(enYuksek, y - DashboardDuzen::modulAralik);
    }
    return enYuksek;
}

// ---------------------------------------------------------------------------------------------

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
    p.setPen(koyuParcaMetni);
    tekSatir(p, QRect(34, 0, width() - 34, height()), metin_, yazi(font(), 16.5, QFont::Bold));
}

}  // namespace DashboardParca
