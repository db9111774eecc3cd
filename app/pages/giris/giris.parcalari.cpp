#include "pages/giris/giris.parcalari.h"

#include "library/theme/tema.kabuk.h"

#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.metin.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTextOption>
#include <QtMath>
#include <QVariantAnimation>
#include <QVBoxLayout>

GirisButonu::GirisButonu(const QString& metin, QWidget* parent) : QPushButton(parent), metin_(metin)
{
    setAccessibleName(metin);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(50);
    donus_ = new QVariantAnimation(this);
    donus_->setStartValue(0.0);
    donus_->setEndValue(1.0);
    donus_->setDuration(1000);
    donus_->setLoopCount(-1);
    connect(donus_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        faz_ = v.toReal();
        update();
    });
}

void GirisButonu::setMesgul(bool mesgul)
{
    if (mesgul_ == mesgul) return;
    mesgul_ = mesgul;
    setEnabled(!mesgul);
    if (mesgul) donus_->start();
    else donus_->stop();
    update();
}

QFont GirisButonu::yaziFontu() const
{
    // Bold rather than semibold: DejaVu Sans draws both with its bold face, and this size and
    // weight is the feature titles' and the app icon's too, so the page loads no engine of its own.
    QFont f = Tema::yazi(QFont(), 16, QFont::Bold);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    return f;
}

QSize GirisButonu::sizeHint() const
{
    // Measured with the font the label is painted in (the widget's own font is never drawn).
    const QFontMetrics fm(yaziFontu());
    return {fm.horizontalAdvance(metin_) + 24 + 8 + 48, 50};
}

void GirisButonu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Busy keeps the primary colour (the theme greys a disabled button out).
    QColor zemin = CorporateTheme::primary;
    if (!mesgul_ && !isEnabled()) zemin = CorporateTheme::border;
    else if (!mesgul_ && isDown()) zemin = Tema::Palet::birincilKoyu;
    else if (!mesgul_ && underMouse()) zemin = Tema::Palet::birincilAcik;
    p.setPen(Qt::NoPen);
    p.setBrush(zemin);
    p.drawRoundedRect(QRectF(rect()), 10, 10);
    if (hasFocus() && !mesgul_) {
        p.setPen(QPen(Tema::Kabuk::mesgulHalkasi, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(3, 3, -3, -3), 8, 8);
    }

    if (mesgul_) {
        const qreal cap = 22;
        const QRectF r(width() / 2.0 - cap / 2, height() / 2.0 - cap / 2, cap, cap);
        p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(r.adjusted(1.5, 1.5, -1.5, -1.5), int(-faz_ * 360 * 16), 270 * 16);
        return;
    }
    const QFont f = yaziFontu();
    p.setFont(f);
    const QFontMetrics fm(f);
    const int ok = 20;
    const int metinW = fm.horizontalAdvance(metin_);
    const int toplam = metinW + 8 + ok;
    const int x = (width() - toplam) / 2;
    p.setPen(isEnabled() ? Tema::Palet::kart : Tema::Palet::soluk);
    p.drawText(QRect(x, 0, metinW + 2, height()), Qt::AlignVCenter | Qt::AlignLeft, metin_);
    p.drawPixmap(x + metinW + 8, (height() - ok) / 2,
                 Ikon::pixmap(QStringLiteral("arrow_forward"), isEnabled() ? Tema::Palet::kart : Tema::Palet::soluk, ok,
                              devicePixelRatioF()));
}

QSize SabitEtiket::metinKutusu(int w) const
{
    // As QPainter lays out plain text for a box (what QFontMetrics::boundingRect does for
    // QLabel): lines on whole pixels with the leading between them, the widest natural width.
    if (!duzenVar_ || duzenMetni_ != text() || duzenFontu_ != font()) {
        duzenMetni_ = text();
        duzenFontu_ = font();
        QString metin = duzenMetni_;
        metin.replace(u'\r', u' ').replace(u'\n', QChar::LineSeparator);
        duzen_.setText(metin);
        duzen_.setFont(duzenFontu_);
        QTextOption secenek;
        secenek.setTextDirection(Qt::LeftToRight);
        secenek.setAlignment(Qt::AlignLeft);
        duzen_.setTextOption(secenek);
        duzen_.setCacheEnabled(true);
        // One layout for every width: clearLayout() drops only the lines and keeps the shaped
        // glyphs, which beginLayout() would throw away.
        duzen_.beginLayout();
        duzenVar_ = true;
    }
    const QFontMetricsF fm(duzenFontu_);
    const qreal satirEni = wordWrap() ? qMax<qreal>(0, w) : qreal(0x01000000);
    const qreal aralik = fm.leading();
    qreal yukseklik = -aralik;
    qreal en = 0;
    duzen_.clearLayout();
    for (QTextLine satir = duzen_.createLine(); satir.isValid(); satir = duzen_.createLine()) {
        satir.setLineWidth(satirEni);
        yukseklik = qCeil(yukseklik + aralik);
        satir.setPosition(QPointF(0, yukseklik));
        yukseklik += satir.ascent() + satir.descent();
        en = qMax(en, satir.naturalTextWidth());
    }
    return QRectF(0, 0, en, yukseklik).toAlignedRect().size();
}

QSize SabitEtiket::boyutGenislikle(int w) const
{
    // QLabel's own rule for a plain text without indent, frame or shortcut.
    if (minimumWidth() > 0) w = qMax(w, minimumWidth());
    const QMargins kenar = contentsMargins();
    const int ek = 2 * margin();
    const QFontMetrics fm(font());
    const bool enSec = w < 0 && wordWrap();
    if (enSec) w = qMin(fm.averageCharWidth() * 80, maximumSize().width());
    else if (w < 0) w = 2000;
    w -= ek + kenar.left() + kenar.right();
    QSize kutu = metinKutusu(w);
    if (enSec && kutu.height() < 4 * fm.lineSpacing() && kutu.width() > w / 2) kutu = metinKutusu(w / 2);
    if (enSec && kutu.height() < 2 * fm.lineSpacing() && kutu.width() > w / 4) kutu = metinKutusu(w / 4);
    return (kutu + QSize(ek + kenar.left() + kenar.right(), ek + kenar.top() + kenar.bottom())).expandedTo(minimumSize());
}

QSize SabitEtiket::sizeHint() const
{
    if (text().isEmpty()) return QLabel::sizeHint();  // not yet a text label to QLabel
    ensurePolished();
    return boyutGenislikle(-1);
}

QSize SabitEtiket::minimumSizeHint() const
{
    if (text().isEmpty()) return QLabel::minimumSizeHint();
    ensurePolished();
    const QSize oneri = boyutGenislikle(-1);
    return {boyutGenislikle(0).width(), qMin(oneri.height(), boyutGenislikle(QWIDGETSIZE_MAX).height())};
}

int SabitEtiket::heightForWidth(int w) const
{
    if (text().isEmpty()) return QLabel::heightForWidth(w);
    // setText and setMinimumWidth send no event: the kept heights are checked against them.
    if (duzenMetni_ != text() || yukseklikAltEni_ != minimumWidth()) {
        yukseklik_.clear();
        yukseklikAltEni_ = minimumWidth();
    }
    const auto bulunan = yukseklik_.constFind(w);
    if (bulunan != yukseklik_.cend()) return *bulunan;
    const int h = boyutGenislikle(w).height();
    yukseklik_.insert(w, h);
    return h;
}

void SabitEtiket::changeEvent(QEvent* e)
{
    // What the text is laid out with changed: measure again.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange || e->type() == QEvent::ContentsRectChange)
        yukseklik_.clear();
    QLabel::changeEvent(e);
}

QPixmap uygulamaIkonu(int cap, qreal dpr)
{
    QPixmap pm(QSize(cap, cap) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, cap, cap);
    g.setColorAt(0, CorporateTheme::primary);
    g.setColorAt(1, CorporateTheme::secondary);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QRectF(0, 0, cap, cap));
    // 16 px bold at the login's 36 px: the size and weight of the titles beside it.
    p.setFont(Tema::yazi(QFont(), cap * 4 / 9, QFont::Bold));
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, cap, cap), Qt::AlignCenter, QStringLiteral("VD"));
    return pm;
}

QLabel* girisEtiketi(const QString& metin, int piksel, int agirlik, const QColor& renk, QWidget* parent)
{
    auto* l = new SabitEtiket(metin, parent);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setFont(Tema::yazi(l->font(), piksel, agirlik));
    // The text colour through the palette: a style sheet of its own would give every label its
    // own parsed sheet and rule matching at start-up, for the same pixels.
    QPalette renkler = l->palette();
    renkler.setColor(QPalette::WindowText, renk);
    l->setPalette(renkler);
    return l;
}

namespace {

// A rounded translucent tile holding one icon.
class IkonKutusu : public QWidget {
public:
    IkonKutusu(const QString& ikon, QWidget* parent) : QWidget(parent), ikon_(ikon) { setFixedSize(48, 48); }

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

// A pill with a translucent fill, or a white one holding the app icon and its title.
class Rozet : public QWidget {
public:
    Rozet(QWidget* icerik, QColor dolgu, QColor kenar, QWidget* parent) : QWidget(parent), dolgu_(dolgu), kenar_(kenar)
    {
        auto* l = new QHBoxLayout(this);
        l->setContentsMargins(8, 6, 16, 6);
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
    QColor dolgu_;
    QColor kenar_;
};

}  // namespace

GirisBilgiPaneli::GirisBilgiPaneli(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("bilgiPaneli"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);

    // 1. The badge with the app icon and the product title.
    auto* markaIc = new QWidget(this);
    auto* ml = new QHBoxLayout(markaIc);
    ml->setContentsMargins(0, 0, 0, 0);
    ml->setSpacing(10);
    auto* ikon = new QLabel(markaIc);
    ikon->setPixmap(uygulamaIkonu(36, devicePixelRatioF()));
    ikon->setFixedSize(36, 36);
    ml->addWidget(ikon);
    ml->addWidget(girisEtiketi(QStringLiteral("Velor Dervo"), 16, 700, CorporateTheme::primary, markaIc));
    auto* marka = new Rozet(markaIc, Qt::white, Qt::transparent, this);
    marka->setObjectName(QStringLiteral("marka"));
    l->addWidget(marka, 0, Qt::AlignLeft);
    l->addSpacing(28);

    // 2. The tag.
    auto* etiketMetni = girisEtiketi(QStringLiteral("DERVO ERP · TEKLİF"), 12, 600, Qt::white, this);
    etiketMetni->setWordWrap(false);
    QFont ef = etiketMetni->font();
    ef.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    etiketMetni->setFont(ef);
    auto* tag = new Rozet(etiketMetni, Tema::Kabuk::rozetZemini, Tema::Kabuk::rozetKenari, this);
    tag->layout()->setContentsMargins(14, 6, 14, 6);
    l->addWidget(tag, 0, Qt::AlignLeft);
    l->addSpacing(20);

    // 3. The headline and 4. the description.
    auto* baslik = girisEtiketi(QStringLiteral("İşletmenizin tamamı\ntek platformda"), 40, 800, Qt::white, this);
    baslik->setObjectName(QStringLiteral("manset"));
    l->addWidget(baslik);
    l->addSpacing(16);
    auto* aciklama = girisEtiketi(QStringLiteral("Tekliften faturaya, cariden kasa ve stoğa kadar tüm süreçleriniz çevrim içi ve "
                                                 "birbirine bağlı; TL ve Dolar ile çalışın."),
                                  16, 400, Tema::Kabuk::koyuUstuMetin, this);
    aciklama->setMaximumWidth(560);
    l->addWidget(aciklama);
    l->addSpacing(32);

    // 5. The features.
    struct Ozellik {
        const char* ikon;
        const char* baslik;
        const char* aciklama;
    };
    static const Ozellik ozellikler[] = {
        {"receipt_long", "Teklif & Fatura", "e-Fatura / e-Arşiv, tek tıkla tekliften faturaya"},
        {"account_balance_wallet", "Cari & Kasa", "Ekstre, tahsilat-ödeme, TL ve Dolar cari"},
        {"inventory_2", "Stok & Fiyat Listeleri", "Stok hareketleri, TL/Dolar fiyat, bayi listeleri"},
        {"insights", "Raporlar", "Günlük rapor, satış ve kâr özeti, teklif raporu"},
    };
    for (const Ozellik& o : ozellikler) {
        auto* satir = new QWidget(this);
        satir->setObjectName(QStringLiteral("ozellik"));
        auto* sl = new QHBoxLayout(satir);
        sl->setContentsMargins(0, 0, 0, 0);
        sl->setSpacing(16);
        sl->addWidget(new IkonKutusu(QString::fromLatin1(o.ikon), satir), 0, Qt::AlignTop);
        auto* metinler = new QVBoxLayout;
        metinler->setSpacing(2);
        metinler->addWidget(girisEtiketi(QString::fromUtf8(o.baslik), 16, 700, Qt::white, satir));
        metinler->addWidget(girisEtiketi(QString::fromUtf8(o.aciklama), 14, 400, Tema::Kabuk::koyuUstuAciklama, satir));
        sl->addLayout(metinler, 1);
        l->addWidget(satir);
        l->addSpacing(18);
    }
    l->addStretch(1);
}
