// The information panel lays out and paints its texts itself. It must measure and look as the
// column of labels in box layouts it stands for: built here from plain QLabels and widgets, it is
// the reference for the sizes the page's row asks and for the pixels.
#include "giris_ortam.h"

#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.kabuk.h"
#include "library/theme/tema.metin.h"

#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// The description is measured at the width it is drawn at, 560 at most.
class SinirliEtiket : public QLabel {
public:
    using QLabel::QLabel;
    int heightForWidth(int w) const override { return QLabel::heightForWidth(qMin(w, maximumWidth())); }
};

QLabel* etiket(QLabel* l, int piksel, int agirlik, const QColor& renk)
{
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setFont(Tema::yazi(l->font(), piksel, agirlik));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, renk);
    l->setPalette(p);
    return l;
}

QLabel* etiket(const QString& metin, int piksel, int agirlik, const QColor& renk, QWidget* ust)
{
    return etiket(new QLabel(metin, ust), piksel, agirlik, renk);
}

class Hap : public QWidget {
public:
    Hap(QWidget* icerik, QColor dolgu, QColor kenar, QMargins kenarlar, QWidget* ust) : QWidget(ust), dolgu_(dolgu), kenar_(kenar)
    {
        auto* l = new QHBoxLayout(this);
        l->setContentsMargins(kenarlar);
        l->addWidget(icerik);
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(kenar_.alpha() ? QPen(kenar_, 1) : Qt::NoPen);
        p.setBrush(dolgu_);
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    }

private:
    QColor dolgu_, kenar_;
};

class Kutu : public QWidget {
public:
    Kutu(const QString& ikon, QWidget* ust) : QWidget(ust), ikon_(ikon) { setFixedSize(48, 48); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Tema::Kabuk::kutuKenari, 1));
        p.setBrush(Tema::Kabuk::kutuZemini);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
        p.drawPixmap(12, 12, Ikon::pixmap(ikon_, Qt::white, 24, devicePixelRatioF()));
    }

private:
    QString ikon_;
};

// The panel's texts in widgets: {badge title, tag, headline, description, then title and text of each feature}.
QWidget* etiketlerle(const QStringList& m)
{
    static const char* const ikonlar[] = {"receipt_long", "account_balance_wallet", "inventory_2", "insights"};
    auto* panel = new QWidget;
    auto* l = new QVBoxLayout(panel);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    auto* markaIc = new QWidget(panel);
    auto* ml = new QHBoxLayout(markaIc);
    ml->setContentsMargins(0, 0, 0, 0);
    ml->setSpacing(10);
    auto* ikon = new QLabel(markaIc);
    ikon->setPixmap(uygulamaIkonu(36, 1));
    ikon->setFixedSize(36, 36);
    ml->addWidget(ikon);
    ml->addWidget(etiket(m[0], 16, 700, CorporateTheme::primary, markaIc));
    l->addWidget(new Hap(markaIc, Qt::white, Qt::transparent, QMargins(8, 6, 16, 6), panel), 0, Qt::AlignLeft);
    l->addSpacing(28);
    auto* tag = etiket(m[1], 12, 600, Qt::white, panel);
    tag->setWordWrap(false);
    QFont f = tag->font();
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    tag->setFont(f);
    l->addWidget(new Hap(tag, Tema::Kabuk::rozetZemini, Tema::Kabuk::rozetKenari, QMargins(14, 6, 14, 6), panel), 0, Qt::AlignLeft);
    l->addSpacing(20);
    l->addWidget(etiket(m[2], 40, 800, Qt::white, panel));
    l->addSpacing(16);
    auto* aciklama = etiket(new SinirliEtiket(m[3], panel), 16, 400, Tema::Kabuk::koyuUstuMetin);
    aciklama->setMaximumWidth(560);
    l->addWidget(aciklama);
    l->addSpacing(32);
    for (int i = 0; i < 4; ++i) {
        auto* satir = new QWidget(panel);
        auto* sl = new QHBoxLayout(satir);
        sl->setContentsMargins(0, 0, 0, 0);
        sl->setSpacing(16);
        sl->addWidget(new Kutu(QString::fromLatin1(ikonlar[i]), satir), 0, Qt::AlignTop);
        auto* metinler = new QVBoxLayout;
        metinler->setSpacing(2);
        metinler->addWidget(etiket(m[4 + 2 * i], 16, 700, Qt::white, satir));
        metinler->addWidget(etiket(m[5 + 2 * i], 14, 400, Tema::Kabuk::koyuUstuAciklama, satir));
        sl->addLayout(metinler, 1);
        l->addWidget(satir);
        l->addSpacing(18);
    }
    l->addStretch(1);
    return panel;
}

QImage resim(QWidget* w, QSize boyut)
{
    w->resize(boyut);
    if (w->layout()) w->layout()->activate();
    QImage im(boyut, QImage::Format_ARGB32_Premultiplied);
    im.fill(Tema::Kabuk::gece);
    w->render(&im, QPoint(), QRegion(), QWidget::DrawChildren);
    return im;
}

TEST(GirisBilgiPaneli, EtiketlerleKurulmusGibiOlcerVeCizer)
{
    CorporateTheme::apply(*qApp);
    GirisBilgiPaneli panel;
    const QStringList metinler = panel.metinler();
    ASSERT_EQ(metinler.size(), 12);
    EXPECT_EQ(metinler[0], QStringLiteral("Velor Dervo"));
    EXPECT_EQ(metinler[2], QStringLiteral("İşletmenizin tamamı\ntek platformda"));
    EXPECT_EQ(metinler[10], QStringLiteral("Raporlar"));
    std::unique_ptr<QWidget> referans(etiketlerle(metinler));

    EXPECT_EQ(panel.sizeHint(), referans->sizeHint());
    EXPECT_EQ(panel.minimumSizeHint(), referans->minimumSizeHint());
    EXPECT_TRUE(panel.hasHeightForWidth());
    // The widths the page gives it (1201, 1280 and 1600 wide windows among them) and the ones around
    // where a text wraps.
    for (const int w : {panel.minimumSizeHint().width(), 300, 388, 460, 560, 561, 600, 655, 734, 900, 1054, 2000}) {
        SCOPED_TRACE(w);
        EXPECT_EQ(panel.heightForWidth(w), referans->heightForWidth(w));
    }
    for (const int w : {655, 734, 1054, 380}) {
        SCOPED_TRACE(w);
        const QSize boyut(w, panel.heightForWidth(w) + 10);
        const QImage bizim = resim(&panel, boyut);
        const QImage onun = resim(referans.get(), boyut);
        EXPECT_TRUE(bizim == onun);
        if (bizim != onun && !qEnvironmentVariableIsEmpty("VELOR_EKRAN_DIR")) {
            bizim.save(QStringLiteral("%1/panel-%2.png").arg(qEnvironmentVariable("VELOR_EKRAN_DIR")).arg(w));
            onun.save(QStringLiteral("%1/panel-etiketli-%2.png").arg(qEnvironmentVariable("VELOR_EKRAN_DIR")).arg(w));
        }
    }
}

// The panel only shows: the mouse goes through it, the keyboard never stops at it, and its
// texts are read out.
TEST(GirisBilgiPaneli, YalnizGosterir)
{
    GirisBilgiPaneli panel;
    EXPECT_TRUE(panel.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(panel.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(panel.accessibleName(), QStringLiteral("Velor Dervo"));
    for (const QString& m : panel.metinler().mid(1)) EXPECT_TRUE(panel.accessibleDescription().contains(m)) << m.toStdString();
}

}  // namespace
