/*
 * Builds the navigation drawer and keeps it in step with the page shown. The centre is yenile():
 * it reads the stored logo, the menu registry and the shell's current page, rebuilds the list only
 * when its groups or pages differ, then marks open groups and the selected entry. Clicks run the
 * other way: an entry tells its group, the group tells the drawer, and _sayfaSec hands the page to
 * the shell. Which groups are open is kept in acikGruplar_, apart from the widgets, so it outlasts
 * a rebuilt list.
 */
#include "pages/anasayfa/drawer.menu.h"

#include "library/servisler/ayar/ayar.bildirimi.h"
#include "library/theme/tema.kabuk.h"

#include "library/gezinme/const.h"
#include "library/depo/localstorage.h"
#include "library/gezinme/static.h"
#include "library/servisler/ayar/servis.ayar.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"
#include "pages/anasayfa/anasayfa.h"
#include "pages/anasayfa/kabuk.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVariantAnimation>
#include <QVBoxLayout>

#include "library/theme/tema.cizim.h"
#include "library/widgets/dolu.kutu.h"


namespace {

// Height of the box painted for a row. The size hints add 4 and the painting takes 2 off at the
// top and bottom, so neighbouring boxes stand 4 pixels apart without any layout spacing.
constexpr int kOgeYuksekligi = 44;

// The small tag under the product title: one line, scaled down when it does not fit.
class SigdirilanEtiket : public QWidget {
public:
    SigdirilanEtiket(const QString& metin, QWidget* parent) : QWidget(parent), metin_(metin)
    {
        setObjectName(QStringLiteral("urunEtiketi"));
        QFont f = Tema::yazi(font(), 11, QFont::Medium);
        f.setLetterSpacing(QFont::AbsoluteSpacing, 0.3);
        // Set on the widget itself, so that sizeHint() measures with the same font and letter
        // spacing that paintEvent() draws with.
        setFont(f);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }
    QString metin() const { return metin_; }
    QSize sizeHint() const override
    {
        const QFontMetrics fm(font());
        return {fm.horizontalAdvance(metin_) + 2 * kPad, fm.height() + 6};
    }
    // A minimum width of 0 lets the layout squeeze the tag below its natural width; paintEvent()
    // then scales it down instead of cutting the text.
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QSize dogal = sizeHint();
        // Shrinks but never enlarges. A tag naturally 150 wide and 20 high in a width of 120 gets
        // the scale 0.8, becomes 16 high and is moved down by 2 to stay centred.
        const qreal olcek = std::min<qreal>(1.0, qreal(width()) / std::max(1, dogal.width()));
        p.translate(0, (height() - dogal.height() * olcek) / 2);
        p.scale(olcek, olcek);
        // From here on everything is in natural, unscaled coordinates, so text, padding and
        // corners shrink together.
        const QRectF kutu(0, 0, dogal.width(), dogal.height());
        p.setPen(Qt::NoPen);
        p.setBrush(Tema::Kabuk::rozetZemini);
        p.drawRoundedRect(kutu, 4, 4);
        p.setPen(Tema::Kabuk::rozetMetni);
        p.setFont(font());
        p.drawText(kutu, Qt::AlignCenter, metin_);
    }

private:
    static constexpr int kPad = 8;
    QString metin_;
};

// Header row of a group, painted like an entry with an open/closed chevron.
class GrupBasligi : public QAbstractButton {
public:
    GrupBasligi(const QString& baslik, const QString& ikon, QWidget* parent) : QAbstractButton(parent), ikon_(ikon)
    {
        setText(baslik);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Makes Qt repaint the header when the pointer comes or goes, which keeps the underMouse()
        // test in paintEvent() current without enter and leave handlers.
        setAttribute(Qt::WA_Hover);
    }
    // Changes only the look of the header: the weight of its title and the chevron. Showing or
    // hiding the entries is up to DrawerGrup::setAcik, which calls this.
    void setAcik(bool acik)
    {
        acik_ = acik;
        update();
    }
    QSize sizeHint() const override { return {200, kOgeYuksekligi + 4}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF kutu = QRectF(rect()).adjusted(8, 2, -8, -2);
        if (underMouse() || hasFocus()) {
            p.setPen(Qt::NoPen);
            p.setBrush(Tema::alfa(Tema::Palet::birincil, 0.06));
            p.drawRoundedRect(kutu, 8, 8);
        }
        const QColor ikonRengi = Tema::alfa(Tema::Palet::birincil, 0.8);
        p.drawPixmap(QPointF(kutu.left() + 12, kutu.center().y() - 11), Ikon::pixmap(ikon_, ikonRengi, 22, devicePixelRatioF()));
        const QFont f = Tema::yazi(font(), 14, acik_ ? QFont::DemiBold : QFont::Medium);
        p.setFont(f);
        p.setPen(Tema::Palet::metin);
        // The text starts after the icon (12 margin, 22 icon, 16 gap) and stops 40 before the
        // right edge, where the chevron stands; a longer title is elided rather than run under it.
        const QRectF metin = kutu.adjusted(12 + 22 + 16, 0, -40, 0);
        p.drawText(metin, Qt::AlignVCenter | Qt::AlignLeft, QFontMetrics(f).elidedText(text(), Qt::ElideRight, int(metin.width())));
        p.drawPixmap(QPointF(kutu.right() - 32, kutu.center().y() - 10),
                     Ikon::pixmap(acik_ ? QStringLiteral("expand_less") : QStringLiteral("expand_more"),
                                  Tema::Palet::ikincil, 20, devicePixelRatioF()));
    }

private:
    QString ikon_;
    bool acik_ = false;
};

// The list's scrolling area; tells when its size changed, so the bar laid over it follows.
class DrawerKaydirma : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    std::function<void()> boyutDegisti;

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        // The base class goes first, so that the callback finds the scroll range already fitted to
        // the new size.
        QScrollArea::resizeEvent(e);
        if (boyutDegisti) boyutDegisti();
    }
};

void etiketYazisi(QLabel* etiket, const QFont& font, const QColor& renk)
{
    etiket->setFont(font);
    // Starts from a copy of the label's own palette, so only the text colour changes and the other
    // roles are kept.
    QPalette p = etiket->palette();
    p.setColor(QPalette::WindowText, renk);
    etiket->setPalette(p);
}

}  // namespace

// ---------------------------------------------------------------------------------------------

DrawerMenuItem::DrawerMenuItem(const QString& baslik, const QString& ikon, const QString& seciliIkon,
                               const QColor& renk, int girinti, QWidget* parent)
    : QAbstractButton(parent), ikon_(ikon), seciliIkon_(seciliIkon), renk_(renk), girinti_(girinti),
      anim_(new QVariantAnimation(this))
{
    setText(baslik);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    anim_->setDuration(200);
    anim_->setEasingCurve(QEasingCurve::InOutCubic);
    // The animation only moves dolgu_; paintEvent() derives the fill, the text colour and the font
    // weight from it.
    connect(anim_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        dolgu_ = v.toReal();
        update();
    });
}

void DrawerMenuItem::setSecili(bool secili)
{
    // yenile() calls this for every entry at each redraw. Returning on an unchanged state keeps a
    // running animation from being started over.
    if (secili == secili_) return;
    secili_ = secili;
    anim_->stop();
    // Starts from the fill reached so far, so a change in mid-animation does not jump: an entry
    // deselected at 0.6 fades from 0.6 to 0.
    anim_->setStartValue(dolgu_);
    anim_->setEndValue(secili ? 1.0 : 0.0);
    if (isVisible()) {
        anim_->start();
    } else {
        // A hidden entry, such as one in a closed group, takes its final fill at once and appears
        // in the right state when it is shown.
        dolgu_ = secili ? 1.0 : 0.0;
        update();
    }
}

QSize DrawerMenuItem::sizeHint() const
{
    return {200, kOgeYuksekligi + 4};
}

void DrawerMenuItem::enterEvent(QEnterEvent* e)
{
    uzerinde_ = true;
    update();
    QAbstractButton::enterEvent(e);
}

void DrawerMenuItem::leaveEvent(QEvent* e)
{
    uzerinde_ = false;
    update();
    QAbstractButton::leaveEvent(e);
}

void DrawerMenuItem::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The indent moves only the left edge. An entry with indent 16 has its box at 24 and its text
    // at 72, after 12 margin, 20 icon and 16 gap.
    const QRectF kutu = QRectF(rect()).adjusted(8 + girinti_, 2, -8, -2);
    p.setPen(Qt::NoPen);
    // The keyboard's place shows as the pointer's does, as on the group headers.
    if ((uzerinde_ || hasFocus()) && dolgu_ < 1.0) {
        p.setBrush(Tema::alfa(renk_, 0.06));
        p.drawRoundedRect(kutu, 8, 8);
    }
    if (dolgu_ > 0) {
        p.setBrush(Tema::alfa(renk_, dolgu_));
        p.drawRoundedRect(kutu, 8, 8);
    }
    // Text and icon colours do not blend with the fill; they switch to white once it is more than
    // half opaque, and the title turns bolder at the same moment.
    const bool dolu = dolgu_ > 0.5;
    // On a filled entry (the page shown) a tint would not show: a ring inside it.
    if (hasFocus() && dolu) {
        p.setPen(QPen(Tema::alfa(Qt::white, 0.8), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(kutu.adjusted(3, 3, -3, -3), 6, 6);
        p.setPen(Qt::NoPen);
    }
    const QColor ikonRengi = dolu ? QColor(Qt::white) : Tema::alfa(renk_, 0.8);
    // The icon follows secili_ and not the fill, so it changes at the start of the animation. An
    // entry without a selected icon, such as sign-out, keeps its normal one.
    const QString ikon = secili_ && !seciliIkon_.isEmpty() ? seciliIkon_ : ikon_;
    const int ikonBoyu = 20;
    p.drawPixmap(QPointF(kutu.left() + 12, kutu.center().y() - ikonBoyu / 2.0),
                 Ikon::pixmap(ikon, ikonRengi, ikonBoyu, devicePixelRatioF()));
    const QFont f = Tema::yazi(font(), 14, dolu ? QFont::DemiBold : QFont::Medium);
    p.setFont(f);
    // The sign-out entry keeps its own colour on the text too.
    const bool kendiRengi = renk_ != Tema::Palet::birincil;
    p.setPen(dolu ? QColor(Qt::white) : (kendiRengi ? renk_ : Tema::Palet::metin));
    const QRectF metin = kutu.adjusted(12 + ikonBoyu + 16, 0, -12, 0);
    p.drawText(metin, Qt::AlignVCenter | Qt::AlignLeft, QFontMetrics(f).elidedText(text(), Qt::ElideRight, int(metin.width())));
}

// ---------------------------------------------------------------------------------------------

DrawerGrup::DrawerGrup(const EntMenuGrup& grup, QWidget* parent) : QWidget(parent), modul_(grup.modul)
{
    setObjectName(QStringLiteral("grup_") + grup.modul);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    auto* baslik = new GrupBasligi(grup.baslik, grup.ikon, this);
    baslik->setObjectName(QStringLiteral("grupBaslik_") + grup.modul);
    baslik_ = baslik;
    l->addWidget(baslik_);
    cocuklar_ = new QWidget(this);
    auto* cl = new QVBoxLayout(cocuklar_);
    cl->setContentsMargins(0, 0, 0, 4);
    cl->setSpacing(0);
    for (const EntSayfa& s : grup.sayfalar) {
        auto* oge = new DrawerMenuItem(s.baslik, s.ikon, s.ikon, Tema::Palet::birincil, 16, cocuklar_);
        oge->setObjectName(QStringLiteral("sayfa_%1").arg(s.id));
        cl->addWidget(oge);
        ogeler_.append({s, oge});
        // The page is captured by value: grup belongs to the caller and need not exist any more
        // when the entry is clicked.
        connect(oge, &QAbstractButton::clicked, this, [this, s] { Q_EMIT sayfaSecildi(s); });
    }
    l->addWidget(cocuklar_);
    cocuklar_->setVisible(false);
    // Only a click on the header emits acikDegisti. setAcik() stays silent, so the drawer can
    // restore the open groups without its own handler recording them or scrolling the list.
    connect(baslik_, &QAbstractButton::clicked, this, [this] {
        setAcik(!acik_);
        Q_EMIT acikDegisti(acik_);
    });
}

void DrawerGrup::setAcik(bool acik)
{
    acik_ = acik;
    // The cast holds because the constructor stores a GrupBasligi in baslik_. The header can only
    // name the base class, since GrupBasligi is local to this source file.
    static_cast<GrupBasligi*>(baslik_)->setAcik(acik);
    cocuklar_->setVisible(acik);
}

// ---------------------------------------------------------------------------------------------

DrawerMenu::DrawerMenu(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("drawerMenu"));
    drawerKey().attach(this);
    // Saved settings change the logo and whether the e-invoice pages are in the menu.
    connect(&AyarBildirimi::instance(), &AyarBildirimi::kaydedildi, this, [this] { yenile(); });
    // Promises Qt that paintEvent() covers every pixel, so the background is not erased first. The
    // white fill over the whole rect() there keeps that promise.
    setAttribute(Qt::WA_OpaquePaintEvent);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    // Also creates rozet_ and logo_, which the first yenile() at the end of this constructor fills
    // in.
    l->addWidget(_baslik());

    auto* kaydirma = new DrawerKaydirma(this);
    // This may fire before cubuk_ exists; cubuguKur() returns early in that case.
    kaydirma->boyutDegisti = [this] { cubuguKur(); };
    kaydirma_ = kaydirma;
    kaydirma_->setObjectName(QStringLiteral("drawerListe"));
    kaydirma_->setFrameShape(QFrame::NoFrame);
    kaydirma_->setWidgetResizable(true);
    kaydirma_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Tema::rolVer(kaydirma_, QStringLiteral("ince"));
    Tema::rolVer(kaydirma_->verticalScrollBar(), QStringLiteral("ince"));
    // No Tab stop of its own: the keyboard goes to the entries, which scroll themselves into view.
    kaydirma_->setFocusPolicy(Qt::NoFocus);
    l->addWidget(kaydirma_, 1);
    // The area's own bar would take its width from the entries, which would narrow whenever the
    // list grows longer than the drawer: this one lies over their right margin instead, and
    // follows the hidden one, which the area still scrolls by (wheel, Tab, ensureVisible).
    kaydirma_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A child of the scroll area and not of its content, so the bar stays in place while the
    // entries move beneath it.
    cubuk_ = new QScrollBar(Qt::Vertical, kaydirma_);
    cubuk_->setObjectName(QStringLiteral("drawerCubugu"));
    Tema::rolVer(cubuk_, QStringLiteral("ince"));
    cubuk_->setFocusPolicy(Qt::NoFocus);
    cubuk_->hide();
    QScrollBar* ic = kaydirma_->verticalScrollBar();
    connect(ic, &QScrollBar::rangeChanged, this, [this] { cubuguKur(); });
    // The two bars drive each other. This does not loop, because setValue() emits nothing when the
    // value is already the same.
    connect(ic, &QScrollBar::valueChanged, cubuk_, &QScrollBar::setValue);
    connect(cubuk_, &QScrollBar::valueChanged, ic, &QScrollBar::setValue);

    auto* ayirici = new QFrame(this);
    ayirici->setFixedHeight(1);
    Tema::rolVer(ayirici, QStringLiteral("ayirici"));
    l->addWidget(ayirici);

    auto* surum = new QWidget(this);
    surum->setObjectName(QStringLiteral("surum"));
    auto* sl = new QHBoxLayout(surum);
    sl->setContentsMargins(20, 10, 16, 2);
    sl->setSpacing(6);
    auto* bilgi = new QLabel(surum);
    bilgi->setPixmap(Ikon::pixmap(QStringLiteral("info_outline"), Tema::Palet::soluk, 14, devicePixelRatioF()));
    sl->addWidget(bilgi);
    auto* surumMetni = new QLabel(QStringLiteral("Sürüm v2.0.0"), surum);
    surumMetni->setObjectName(QStringLiteral("surumMetni"));
    etiketYazisi(surumMetni, Tema::yazi(surumMetni->font(), 12), Tema::Palet::soluk);
    sl->addWidget(surumMetni);
    sl->addStretch(1);
    l->addWidget(surum);

    // Belongs to the drawer and not to the list: it stays visible while the list scrolls, and
    // rebuilding the list leaves it alone.
    cikis_ = new DrawerMenuItem(QStringLiteral("Çıkış Yap"), QStringLiteral("logout"), {}, Tema::Palet::tehlike, 0, this);
    cikis_->setObjectName(QStringLiteral("cikisYap"));
    connect(cikis_, &QAbstractButton::clicked, this, [this] { _cikisYap(); });
    l->addWidget(cikis_);
    l->addSpacing(8);

    // Must come last: it needs the logo badge, the scroll area and, for the Tab order, the
    // sign-out entry.
    yenile();
}

DrawerMenu::~DrawerMenu()
{
    drawerKey().detach(this);
}

void DrawerMenu::cubuguKur()
{
    if (!cubuk_) return;
    const QScrollBar* ic = kaydirma_->verticalScrollBar();
    const QWidget* gorunum = kaydirma_->viewport();
    // The range is set before the value, since a scroll bar clamps its value to the range it has
    // at that moment.
    cubuk_->setRange(ic->minimum(), ic->maximum());
    cubuk_->setPageStep(gorunum->height());
    cubuk_->setSingleStep(ic->singleStep());
    cubuk_->setValue(ic->value());
    const int en = cubuk_->sizeHint().width();
    const QRect g = gorunum->geometry();
    // QRect::right() is the last pixel inside. In a viewport 280 wide starting at 0, a bar 6 wide
    // gets x = 279 - 1 - 6 = 272 and leaves 2 pixels free at the edge.
    cubuk_->setGeometry(g.right() - 1 - en, g.top(), en, g.height());
    cubuk_->setVisible(ic->maximum() > ic->minimum());
    // The viewport is a sibling that could otherwise cover the bar.
    cubuk_->raise();
}

void DrawerMenu::gorunurYap(DrawerGrup* grup)
{
    // The opened group as far as the list shows it, from its header down.
    if (!liste_ || !liste_->isAncestorOf(grup)) return;
    // Opening a group only marks the layout as outdated. Activating it now gives grup->geometry()
    // its new height instead of the closed one.
    liste_->layout()->activate();
    QScrollBar* b = kaydirma_->verticalScrollBar();
    const int boy = kaydirma_->viewport()->height();
    const QRect r = grup->geometry();
    int deger = b->value();
    // Scrolls no further than needed. With a view 400 high at value 0, a group from 300 to 520
    // gives 120. One from 300 to 900 would give 500, which the next step lowers to 300, so that
    // its header stays at the top.
    if (r.bottom() + 1 > deger + boy) deger = r.bottom() + 1 - boy;
    deger = std::min(deger, r.top());
    // The bar clamps this to its current range, which may still be that of the shorter list; the
    // delayed second call from listeyiKur() then reaches the full distance.
    b->setValue(deger);
}

void DrawerMenu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // Right edge: sets the column off the page beside it.
    p.fillRect(QRect(width() - 1, 0, 1, height()), Tema::Palet::kenar);
}

QWidget* DrawerMenu::_baslik()
{
    // The brand colours running into each other from the top left corner.
    auto* baslik = new DoluKutu(Tema::Palet::birincil, 0, this);
    baslik->setGecis(Tema::Palet::birincil, Tema::Palet::civit);
    baslik->setObjectName(QStringLiteral("drawerBaslik"));
    auto* l = new QHBoxLayout(baslik);
    l->setContentsMargins(16, 24, 16, 20);
    l->setSpacing(12);

    rozet_ = new DoluKutu(Tema::Palet::kart, 8, baslik);  // the white card the logo sits on
    rozet_->setObjectName(QStringLiteral("logoRozet"));
    // The starting size; _firmaLogo() later changes only the width, through rozetGenisligi().
    rozet_->setFixedSize(58, 48);
    auto* rl = new QHBoxLayout(rozet_);
    rl->setContentsMargins(6, 4, 6, 4);
    logo_ = new QLabel(rozet_);
    logo_->setAlignment(Qt::AlignCenter);
    rl->addWidget(logo_);
    l->addWidget(rozet_, 0, Qt::AlignVCenter);

    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(4);
    auto* urun = new QLabel(QStringLiteral("Velor Dervo"), baslik);
    urun->setObjectName(QStringLiteral("urunBaslik"));
    QFont uf = Tema::yazi(urun->font(), 17, QFont::Bold);
    uf.setLetterSpacing(QFont::AbsoluteSpacing, 0.3);
    etiketYazisi(urun, uf, Qt::white);
    yazilar->addWidget(urun);
    auto* etiket = new SigdirilanEtiket(QStringLiteral("Dervo ERP · Teklif"), baslik);
    // Aligned left, the tag keeps its natural width where there is room instead of being stretched
    // over the column.
    yazilar->addWidget(etiket, 0, Qt::AlignLeft);
    l->addLayout(yazilar, 1);
    return baslik;
}

QPixmap DrawerMenu::logoCoz(const QString& firmaLogo)
{
    if (firmaLogo.isEmpty()) return {};
    for (QChar c : firmaLogo) {
        // Base64 is plain ASCII, so any other character rules the text out before toLatin1() has
        // to convert something it cannot represent.
        if (c.unicode() > 0x7F) return {};
    }
    // Strict decoding: by default Qt skips illegal characters and returns whatever bytes are left.
    // Here even a line break or a "data:" prefix makes the result invalid, and the caller falls
    // back to the icon.
    const auto cozum = QByteArray::fromBase64Encoding(firmaLogo.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!cozum) return {};
    QPixmap pm;
    if (!pm.loadFromData(*cozum)) return {};
    return pm;
}

void DrawerMenu::_firmaLogo(const QString& firmaLogo)
{
    // Comes before the picture is scaled, because the space for it is worked out from the badge's
    // size below.
    rozet_->setFixedWidth(rozetGenisligi(firmaLogo));
    const QPixmap pm = logoCoz(firmaLogo);
    if (pm.isNull()) {
        logo_->setObjectName(QStringLiteral("logoIkon"));
        logo_->setPixmap(Ikon::pixmap(QStringLiteral("receipt"), Tema::Palet::birincil, 28, devicePixelRatioF()));
        return;
    }
    logo_->setObjectName(QStringLiteral("firmaLogo"));
    // Takes off the badge's layout margins, 6 + 6 and 4 + 4: a badge of 116 by 48 leaves 104 by 40
    // for the logo.
    const QSize alan = rozet_->size() - QSize(12, 8);
    // Scaled in device pixels and then tagged with the ratio, so the logo stays sharp on dense
    // screens. At a ratio of 2 it is fitted into 208 by 80 pixels but still takes up at most 104
    // by 40 in the layout.
    QPixmap olcekli = pm.scaled(alan * devicePixelRatioF(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    olcekli.setDevicePixelRatio(devicePixelRatioF());
    logo_->setPixmap(olcekli);
}

QLabel* DrawerMenu::_menuBaslik(QWidget* parent)
{
    auto* l = new QLabel(QStringLiteral("MENÜ"), parent);
    l->setObjectName(QStringLiteral("menuBaslik"));
    l->setContentsMargins(20, 16, 16, 6);
    QFont f = Tema::yazi(l->font(), 11, QFont::DemiBold);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    etiketYazisi(l, f, Tema::Palet::ikincil);
    return l;
}

std::optional<int> DrawerMenu::gosterilenId() const
{
    Anasayfa* ana = anasayfaKey().currentState();
    // No shell and a shell without a selected page give the same answer, and yenile() then marks
    // the "Anasayfa" entry.
    if (!ana || !ana->seciliSayfa()) return std::nullopt;
    return ana->seciliSayfa()->id;
}

void DrawerMenu::listeyiKur(const QList<EntMenuGrup>& gruplar)
{
    // The old list may hold the entry whose click brought us here: let it finish first.
    if (liste_) {
        // setWidget() would delete the widget it replaces on the spot. Taking the old list out
        // first leaves its deletion to deleteLater(), which waits for the event loop.
        kaydirma_->takeWidget();
        liste_->hide();
        liste_->deleteLater();
    }
    // These pointers lead into the old list, so they go before the new groups are added.
    gruplar_.clear();
    auto* liste = new QWidget;
    liste->setObjectName(QStringLiteral("drawerOgeler"));
    liste->setAutoFillBackground(true);
    QPalette pal = liste->palette();
    pal.setColor(QPalette::Window, Qt::white);
    liste->setPalette(pal);
    auto* l = new QVBoxLayout(liste);
    l->setContentsMargins(0, 0, 0, 8);
    l->setSpacing(0);
    l->addWidget(_menuBaslik(liste));

    anasayfaItem_ = new DrawerMenuItem(QStringLiteral("Anasayfa"), QStringLiteral("dashboard"), QStringLiteral("dashboard"),
                                       Tema::Palet::birincil, 0, liste);
    anasayfaItem_->setObjectName(QStringLiteral("anasayfaItem"));
    connect(anasayfaItem_, &QAbstractButton::clicked, this, [this] { _sayfaSec(std::nullopt); });
    l->addWidget(anasayfaItem_);

    for (const EntMenuGrup& g : gruplar) {
        auto* grup = new DrawerGrup(g, liste);
        // Restores the group's state from before the rebuild; a group that yenile() has just added
        // to the set for a newly shown page opens here too.
        grup->setAcik(acikGruplar_.contains(g.modul));
        connect(grup, &DrawerGrup::acikDegisti, this, [this, grup, modul = g.modul](bool acik) {
            if (acik) acikGruplar_.insert(modul);
            else acikGruplar_.remove(modul);
            if (!acik) return;
            // Now, and once the list has taken the group's new height.
            gorunurYap(grup);
            // With the group as context, the call is dropped if the group is deleted first. Should
            // it still run for a group of an older list, gorunurYap() ignores it.
            QTimer::singleShot(0, grup, [this, grup] { gorunurYap(grup); });
        });
        connect(grup, &DrawerGrup::sayfaSecildi, this, [this](const EntSayfa& s) { _sayfaSec(s); });
        l->addWidget(grup);
        gruplar_.append(grup);
    }
    l->addStretch(1);
    liste_ = liste;
    kaydirma_->setWidget(liste);
    // Only after setWidget() do the new entries belong to this window, and setTabOrder() needs
    // both widgets in the same one.
    tabSirasiniKur();
}

void DrawerMenu::setTabOncesi(QWidget* w)
{
    tabOncesi_ = w;
    tabSirasiniKur();
}

void DrawerMenu::tabSirasiniKur()
{
    // A widget made once the window is up joins the end of its Tab order: a list built again,
    // or this drawer made when the window grew wide, would come after the page. Tab walks the
    // drawer top to bottom, right after the host's stop before it.
    QList<QWidget*> duraklar{anasayfaItem_};
    for (const DrawerGrup* g : std::as_const(gruplar_)) {
        duraklar << g->baslikDugmesi();
        // The entries of closed groups are chained too. Tab passes over hidden widgets, so the
        // order already fits when a group opens.
        for (const auto& oge : g->ogeler()) duraklar << oge.second;
    }
    duraklar << cikis_;
    // The host's widget may be gone by now, which the QPointer shows as null, or stand in another
    // window. The chain then begins at the "Anasayfa" entry.
    QWidget* onceki = tabOncesi_ && tabOncesi_->window() == window() ? tabOncesi_.data() : nullptr;
    for (QWidget* w : std::as_const(duraklar)) {
        if (onceki) QWidget::setTabOrder(onceki, w);
        onceki = w;
    }
}

void DrawerMenu::yenile()
{
    const QString logo = AyarServis::yerel(QString::fromLatin1(Anahtar::firmaLogo));
    // logoMetni_ starts out empty, so comparing texts alone would pass over the first call with no
    // stored logo and leave the badge without its fallback icon. logoKuruldu_ lets that first call
    // through.
    if (!logoKuruldu_ || logo != logoMetni_) {
        logoMetni_ = logo;
        logoKuruldu_ = true;
        _firmaLogo(logo);
    }

    const QList<EntMenuGrup> gruplar = Static().menuGruplari();
    QString imza;
    for (const EntMenuGrup& g : gruplar) {
        // The signature lists modules and page ids in menu order: groups A with pages 3 and 7 and
        // B with page 12 give "A:3,7,;B:12,;". A page added, removed or moved changes it.
        imza += g.modul + QLatin1Char(':');
        for (const EntSayfa& s : g.sayfalar) imza += QString::number(s.id) + QLatin1Char(',');
        imza += QLatin1Char(';');
    }
    const std::optional<int> gosterilen = gosterilenId();
    // A newly shown page opens its group; the user's own open and closed groups stay as they are.
    if (gosterilen && sonGosterilen_ != gosterilen) {
        for (const EntMenuGrup& g : gruplar) {
            for (const EntSayfa& s : g.sayfalar) {
                // Done before the list is built below, because listeyiKur() reads acikGruplar_ to
                // open the groups.
                if (s.id == *gosterilen) acikGruplar_.insert(g.modul);
            }
        }
    }
    // Stored even when no page is shown. Going from page 7 to the dashboard and back to page 7
    // therefore counts as new and opens its group again.
    sonGosterilen_ = gosterilen;

    if (!liste_ || imza != imza_) {
        imza_ = imza;
        listeyiKur(gruplar);
    }
    // anasayfaItem_ exists by now: the first call finds no list and so builds one.
    anasayfaItem_->setSecili(!gosterilen);
    for (DrawerGrup* g : std::as_const(gruplar_)) {
        g->setAcik(acikGruplar_.contains(g->modul()));
        for (const auto& [sayfa, oge] : g->ogeler()) oge->setSecili(gosterilen && sayfa.id == *gosterilen);
    }
}

void DrawerMenu::_sayfaSec(const std::optional<EntSayfa>& sayfa)
{
    // Choosing a page may rebuild the shell's layout and this drawer with it, so the drawer's own
    // part comes first (an overlay drawer closes later, by its animation); the shell then marks
    // the choice in the drawer it shows.
    const std::optional<EntSayfa> secim = sayfa;
    // Only a drawer for which platformDesktop() is false asks to be closed; otherwise it stays
    // open beside the page.
    if (!platformDesktop(this)) Q_EMIT kapatIstendi();
    // Kept as the last step, since this drawer may be replaced during the call. Without a shell
    // the choice has no effect.
    if (Anasayfa* ana = anasayfaKey().currentState()) ana->sayfaSec(secim);
}

void DrawerMenu::_cikisYap()
{
    // The shell's sign-out: the sliding drawer may close while it asks or waits, the shell stays.
    Anasayfa* ana = anasayfaKey().currentState();
    // The cast gives both branches a common type, as pointers to two unrelated widget classes
    // cannot be mixed in one conditional. Without a shell the drawer itself is passed.
    Kabuk::cikisYap(ana ? static_cast<QWidget*>(ana) : this);
}
