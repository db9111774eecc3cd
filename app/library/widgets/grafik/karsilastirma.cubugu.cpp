/*
 * Compares two amounts as a split bar, with a legend and amount for each side and a net line
 * below. The constructor builds the child widgets once; setDegerler then stores the values,
 * rewrites the labels and asks the bar to repaint. The bar holds no data of its own: at each paint
 * it asks its owner for the two rectangles that fit its current width, and these come from
 * whole-number weights.
 */
#include "library/widgets/grafik/karsilastirma.cubugu.h"

#include "library/bicim/islemler.h"
#include "library/widgets/grafik/grafik.kart.h"
#include "library/widgets/grafik/grafik.ortak.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

KarsilastirmaAgirlik karsilastirmaAgirliklari(double degerA, double degerB)
{
    KarsilastirmaAgirlik w;
    const double s = degerA + degerB;
    // Written as a negation so that NaN is caught along with zero and negative sums.
    if (!(s > 0)) return w;
    const double r = degerA / s;
    // Weights are rounded thousandths and need not add up to 1000: 1 and 15 give 62.5 and 937.5,
    // rounded to 63 and 938. With one negative amount r leaves the range 0 to 1 and only the other
    // side is assigned.
    if (r > 0) w.a = int(std::lround(r * 1000));
    if (r < 1) w.b = int(std::lround((1 - r) * 1000));
    return w;
}

QString karsilastirmaNetMetni(double degerA, double degerB)
{
    const double fark = degerA - degerB;
    // A difference of zero counts as favourable; karsilastirmaNetRengi uses the same limit, so
    // text and colour agree.
    return QStringLiteral("Net: ") + Islemler::fiyatFormat(fark) + QStringLiteral(" ₺ ")
           + (fark >= 0 ? QStringLiteral("(lehimize)") : QStringLiteral("(aleyhimize)"));
}

QColor karsilastirmaNetRengi(double degerA, double degerB)
{
    return degerA - degerB >= 0 ? GrafikRenk::teal : GrafikRenk::kirmizi;
}

// Being nested, the bar may read its owner's private colours. It is also the owner's child, so the
// plain pointer does not outlive it in normal use.
class KarsilastirmaCubugu::Cubuk : public QWidget {
public:
    explicit Cubuk(KarsilastirmaCubugu* sahip) : QWidget(sahip), sahip_(sahip)
    {
        setObjectName(QStringLiteral("cubuk"));
        setFixedHeight(cubukYuksekligi);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath kenar;
        kenar.addRoundedRect(QRectF(rect()), 6, 6);
        // The clip rounds only the outer corners; the two parts stay square where they meet.
        p.setClipPath(kenar);
        p.setPen(Qt::NoPen);
        const auto [a, b] = sahip_->parcalar(width());
        // Without weights both rectangles are empty and a plain grey bar is shown.
        if (a.isEmpty() && b.isEmpty()) {
            p.fillRect(rect(), GrafikRenk::gri200);
            return;
        }
        if (!a.isEmpty()) p.fillRect(a, sahip_->renkA_);
        if (!b.isEmpty()) p.fillRect(b, sahip_->renkB_);
    }

private:
    KarsilastirmaCubugu* sahip_;
};

namespace {

QLabel* etiket(const QFont& f, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(f);
    return l;
}

void renkVer(QLabel* l, const QColor& renk)
{
    QPalette p = l->palette();
    // Changes only the text colour in a copy of the label's palette, so its other colours stay.
    p.setColor(QPalette::WindowText, renk);
    l->setPalette(p);
}

}  // namespace

KarsilastirmaCubugu::KarsilastirmaCubugu(const QString& etiketA, const QString& etiketB, double degerA, double degerB,
                                         const QColor& renkA, const QColor& renkB, QWidget* parent)
    : QWidget(parent), degerA_(degerA), degerB_(degerB), renkA_(renkA), renkB_(renkB)
{
    auto* dikey = new QVBoxLayout(this);
    dikey->setContentsMargins(0, 0, 0, 0);
    dikey->setSpacing(0);
    cubuk_ = new Cubuk(this);
    dikey->addWidget(cubuk_);
    dikey->addSpacing(10);

    auto* sutunlar = new QHBoxLayout;
    sutunlar->setSpacing(0);
    const QFont tutarFontu = grafikFontu(14, QFont::Bold);
    // The label pointer is taken by reference, so each call fills the member passed to it. Equal
    // stretch gives both columns the same share of the width.
    auto sutun = [&](const QColor& renk, const QString& ad, QLabel*& tutar, Qt::Alignment hiza) {
        auto* v = new QVBoxLayout;
        v->setSpacing(2);
        auto* lejant = new GrafikLejant(renk, ad, this);
        v->addWidget(lejant, 0, hiza);
        tutar = etiket(tutarFontu, this);
        renkVer(tutar, renk);
        tutar->setAlignment(hiza | Qt::AlignVCenter);
        v->addWidget(tutar, 0, hiza);
        sutunlar->addLayout(v, 1);
    };
    sutun(renkA, etiketA, tutarA_, Qt::AlignLeft);
    sutun(renkB, etiketB, tutarB_, Qt::AlignRight);
    tutarA_->setObjectName(QStringLiteral("tutarA"));
    tutarB_->setObjectName(QStringLiteral("tutarB"));
    dikey->addLayout(sutunlar);
    dikey->addSpacing(8);

    net_ = etiket(grafikFontu(12, QFont::DemiBold), this);
    net_->setObjectName(QStringLiteral("net"));
    dikey->addWidget(net_);
    // Has to come last, since it writes to the three labels and the bar created above.
    setDegerler(degerA, degerB);
}

void KarsilastirmaCubugu::setDegerler(double degerA, double degerB)
{
    degerA_ = degerA;
    degerB_ = degerB;
    tutarA_->setText(paraEtiketi(degerA));
    tutarB_->setText(paraEtiketi(degerB));
    net_->setText(karsilastirmaNetMetni(degerA, degerB));
    renkVer(net_, karsilastirmaNetRengi(degerA, degerB));
    // The labels refresh themselves when their text changes; the bar paints by hand and has to be
    // told.
    cubuk_->update();
}

std::pair<QRectF, QRectF> KarsilastirmaCubugu::parcalar(double genislik) const
{
    const KarsilastirmaAgirlik w = karsilastirmaAgirliklari(degerA_, degerB_);
    if (w.bos()) return {};
    // Dividing by the actual sum makes the parts fill the bar even when the weights add up to
    // 1001.
    const double aW = genislik * w.a / double(w.a + w.b);
    QRectF a, b;
    if (w.a > 0) a = QRectF(0, 0, aW, cubukYuksekligi);
    // The second part takes the remaining width, so rounding leaves no gap between the two.
    if (w.b > 0) b = QRectF(aW, 0, genislik - aW, cubukYuksekligi);
    return {a, b};
}
