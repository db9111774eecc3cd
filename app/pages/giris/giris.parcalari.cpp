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
    QColor zemin = Tema::Palet::birincil;
    if (!mesgul_ && !isEnabled()) zemin = Tema::Palet::kenar;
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

void DuzMetin::kur(const QString& metin, const QFont& font, bool sarar)
{
    metin_ = metin;
    font_ = font;
    sarar_ = sarar;
    hazir_ = false;
    dizilenEn_ = -1;
    kutular_.clear();
}

void DuzMetin::yerlestir(qreal satirEni) const
{
    // As QPainter lays out plain text for a box (what QFontMetrics::boundingRect does for
    // QLabel): lines on whole pixels with the leading between them, the widest natural width.
    if (!hazir_) {
        QString metin = metin_;
        metin.replace(u'\r', u' ').replace(u'\n', QChar::LineSeparator);
        duzen_.setText(metin);
        duzen_.setFont(font_);
        QTextOption secenek;
        secenek.setTextDirection(Qt::LeftToRight);
        secenek.setAlignment(Qt::AlignLeft);
        duzen_.setTextOption(secenek);
        duzen_.setCacheEnabled(true);
        // One layout for every width: clearLayout() drops only the lines and keeps the shaped
        // glyphs, which beginLayout() would throw away.
        duzen_.beginLayout();
        hazir_ = true;
        dizilenEn_ = -1;
    }
    if (satirEni == dizilenEn_) return;
    const QFontMetricsF fm(font_);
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
    dizilenEn_ = satirEni;
    dizilenYukseklik_ = yukseklik;
    dizilenGenislik_ = en;
}

QSizeF DuzMetin::kutu(int w) const
{
    const auto bulunan = kutular_.constFind(w);
    if (bulunan != kutular_.cend()) return *bulunan;
    yerlestir(sarar_ ? qMax<qreal>(0, w) : qreal(0x01000000));
    const QSizeF k(dizilenGenislik_, dizilenYukseklik_);
    kutular_.insert(w, k);
    return k;
}

QSize DuzMetin::etiketKutusu(int w, int enFazla, int kenarlar) const
{
    // QLabel's own rule for a plain text without indent or shortcut.
    const QFontMetrics fm(font_);
    const bool enSec = w < 0 && sarar_;
    if (enSec) w = qMin(fm.averageCharWidth() * 80, enFazla);
    else if (w < 0) w = 2000;
    w -= kenarlar;
    QSize k = tamKutu(w);
    if (enSec && k.height() < 4 * fm.lineSpacing() && k.width() > w / 2) k = tamKutu(w / 2);
    if (enSec && k.height() < 2 * fm.lineSpacing() && k.width() > w / 4) k = tamKutu(w / 4);
    return k;
}

void DuzMetin::ciz(QPainter& p, const QRect& r) const
{
    // What QPainter::drawText does for QLabel's left, vertically centred box, cut at the box as
    // the label's own edges cut it (a capital's dot above the first line).
    yerlestir(sarar_ ? qMax<qreal>(0, r.width()) : qreal(0x01000000));
    const qreal ust = (r.height() - dizilenYukseklik_) / 2;
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    for (int i = 0; i < duzen_.lineCount(); ++i) duzen_.lineAt(i).draw(&p, QPointF(r.x(), r.y() + ust));
    p.restore();
}

const DuzMetin& SabitEtiket::duzen() const
{
    if (!duzenVar_ || duzen_.metin() != text() || duzen_.font() != font() || duzen_.sarar() != wordWrap()) {
        duzen_.kur(text(), font(), wordWrap());
        duzenVar_ = true;
    }
    return duzen_;
}

QSize SabitEtiket::boyutGenislikle(int w) const
{
    // QLabel's own rule for a plain text without indent, frame or shortcut.
    if (minimumWidth() > 0) w = qMax(w, minimumWidth());
    const QMargins kenar = contentsMargins();
    const int ek = 2 * margin();
    const QSize kutu = duzen().etiketKutusu(w, maximumSize().width(), ek + kenar.left() + kenar.right());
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
    if (duzen_.metin() != text() || yukseklikAltEni_ != minimumWidth()) {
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
    g.setColorAt(0, Tema::Palet::birincil);
    g.setColorAt(1, Tema::Palet::ikinci);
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

// The sizes a box layout takes from one of its items: its hint and its minimum.
struct Parca {
    QSize oneri;
    QSize enAz;
};

// A wrapped text as a layout sees a QLabel holding it (no margins).
Parca etiketParcasi(const DuzMetin& m, int enFazla = QWIDGETSIZE_MAX)
{
    const QSize oneri = m.etiketKutusu(-1, enFazla);
    const QSize enAz(m.etiketKutusu(0, enFazla).width(), qMin(oneri.height(), m.etiketKutusu(QWIDGETSIZE_MAX, enFazla).height()));
    const QSize sinir(enFazla, QWIDGETSIZE_MAX);
    return {oneri.expandedTo(enAz).boundedTo(sinir), enAz.boundedTo(sinir)};
}

// How a box layout shares a height between two stacked items of these hints (none stretches):
// evenly, the one that would get less than its hint taking its hint.
std::pair<int, int> ikiyePay(int alan, int birinci, int ikinci)
{
    const int ilk = (alan + 1) / 2;
    if (ilk < birinci) return {birinci, alan - birinci};
    if (alan - ilk < ikinci) return {alan - ikinci, ikinci};
    return {ilk, alan - ilk};
}

struct Ozellik {
    const char* ikon;
    const char* baslik;
    const char* aciklama;
};
constexpr Ozellik ozellikler[] = {
    {"receipt_long", "Teklif & Fatura", "e-Fatura / e-Arşiv, tek tıkla tekliften faturaya"},
    {"account_balance_wallet", "Cari & Kasa", "Ekstre, tahsilat-ödeme, TL ve Dolar cari"},
    {"inventory_2", "Stok & Fiyat Listeleri", "Stok hareketleri, TL/Dolar fiyat, bayi listeleri"},
    {"insights", "Raporlar", "Günlük rapor, satış ve kâr özeti, teklif raporu"},
};
constexpr int ozellikSayisi = int(std::size(ozellikler));

// The panel's measures: a column without spacing, the fixed gaps between its items.
constexpr int ikonCapi = 36, ikonAraligi = 10;                     // the badge: app icon, 10, title
constexpr QMargins markaKenari(8, 6, 16, 6), etiketKenari(14, 6, 14, 6);  // inside the pills
constexpr int markadanSonra = 28, etikettenSonra = 20, mansettenSonra = 16, aciklamadanSonra = 32, ozelliktenSonra = 18;
constexpr int aciklamaEnFazla = 560;
constexpr int kutuCapi = 48, kutudanSonra = 16, ozellikSatirAraligi = 2;  // a feature: tile, 16, title over text

}  // namespace

struct GirisBilgiPaneli::Yerlesim {
    int en = -1;
    int yukseklik = 0;
    QRect marka, markaMetni, etiket, etiketMetni, manset, aciklama;
    QRect kutu[ozellikSayisi], baslik[ozellikSayisi], metin[ozellikSayisi];
};

struct GirisBilgiPaneli::Parcalar {
    DuzMetin marka, etiket, manset, aciklama;
    DuzMetin ozellikBasligi[ozellikSayisi], ozellikAciklamasi[ozellikSayisi];
    Parca markaP, etiketP;  // the pills, laid out at their hints
    int oneriEn = 0;
    QSize enAz;
    QPixmap ikon;
    QHash<int, int> yukseklik;  // the height for each width asked
    Yerlesim son;               // the places at the last width laid out
};

GirisBilgiPaneli::GirisBilgiPaneli(QWidget* parent) : QWidget(parent), p_(std::make_unique<Parcalar>())
{
    setObjectName(QStringLiteral("bilgiPaneli"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    Parcalar& p = *p_;
    const QFont taban = font();
    p.marka.kur(QStringLiteral("Velor Dervo"), Tema::yazi(taban, 16, 700), true);
    QFont etiketFontu = Tema::yazi(taban, 12, 600);
    etiketFontu.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.etiket.kur(QStringLiteral("DERVO ERP · TEKLİF"), etiketFontu, false);
    p.manset.kur(QStringLiteral("İşletmenizin tamamı\ntek platformda"), Tema::yazi(taban, 40, 800), true);
    p.aciklama.kur(QStringLiteral("Tekliften faturaya, cariden kasa ve stoğa kadar tüm süreçleriniz çevrim içi ve "
                                  "birbirine bağlı; TL ve Dolar ile çalışın."),
                   Tema::yazi(taban, 16, 400), true);
    for (int i = 0; i < ozellikSayisi; ++i) {
        p.ozellikBasligi[i].kur(QString::fromUtf8(ozellikler[i].baslik), Tema::yazi(taban, 16, 700), true);
        p.ozellikAciklamasi[i].kur(QString::fromUtf8(ozellikler[i].aciklama), Tema::yazi(taban, 14, 400), true);
    }

    // Read out as the labels were.
    setAccessibleName(p.marka.metin());
    setAccessibleDescription(metinler().mid(1).join(u'\n'));
    olc();
}

GirisBilgiPaneli::~GirisBilgiPaneli() = default;

void GirisBilgiPaneli::olc()
{
    // The items' hints and minimums as the column of widgets had them. Measured at once: measured
    // when first asked, inside the route's first show, the start-up paid about 2 M more.
    Parcalar& p = *p_;
    const Parca marka = etiketParcasi(p.marka);
    const QSize markaEk(ikonCapi + ikonAraligi + markaKenari.left() + markaKenari.right(), markaKenari.top() + markaKenari.bottom());
    const auto markaBoyu = [&](QSize s) { return QSize(s.width(), qMax(ikonCapi, s.height())) + markaEk; };
    p.markaP = {markaBoyu(marka.oneri), markaBoyu(marka.enAz)};
    p.markaP.oneri = p.markaP.oneri.expandedTo(p.markaP.enAz);
    p.markaP.enAz.setHeight(p.markaP.oneri.height());  // a fixed height
    const Parca etiket = etiketParcasi(p.etiket);
    const QSize etiketEk(etiketKenari.left() + etiketKenari.right(), etiketKenari.top() + etiketKenari.bottom());
    p.etiketP = {(etiket.oneri + etiketEk).expandedTo(etiket.enAz + etiketEk), etiket.enAz + etiketEk};
    p.etiketP.enAz.setHeight(p.etiketP.oneri.height());
    const Parca manset = etiketParcasi(p.manset);
    const Parca aciklama = etiketParcasi(p.aciklama, aciklamaEnFazla);
    int oneriEn = qMax(qMax(p.markaP.oneri.width(), p.etiketP.oneri.width()), qMax(manset.oneri.width(), aciklama.oneri.width()));
    int enAzEn = qMax(qMax(p.markaP.enAz.width(), p.etiketP.enAz.width()), qMax(manset.enAz.width(), aciklama.enAz.width()));
    int enAzBoy = p.markaP.enAz.height() + markadanSonra + p.etiketP.enAz.height() + etikettenSonra + manset.enAz.height()
        + mansettenSonra + aciklama.enAz.height() + aciklamadanSonra;
    for (int i = 0; i < ozellikSayisi; ++i) {
        const Parca b = etiketParcasi(p.ozellikBasligi[i]);
        const Parca a = etiketParcasi(p.ozellikAciklamasi[i]);
        const auto satir = [](QSize ust, QSize alt) {
            return QSize(kutuCapi + kutudanSonra + qMax(ust.width(), alt.width()),
                         qMax(kutuCapi, ust.height() + ozellikSatirAraligi + alt.height()));
        };
        const QSize enAz = satir(b.enAz, a.enAz);
        oneriEn = qMax(oneriEn, satir(b.oneri, a.oneri).expandedTo(enAz).width());
        enAzEn = qMax(enAzEn, enAz.width());
        enAzBoy += enAz.height() + ozelliktenSonra;
    }
    p.enAz = QSize(enAzEn, enAzBoy);
    // The description's width bounds the column's; the hint's height is the height at its width.
    p.oneriEn = qMin(qMax(oneriEn, enAzEn), aciklamaEnFazla);
}


QStringList GirisBilgiPaneli::metinler() const
{
    QStringList l{p_->marka.metin(), p_->etiket.metin(), p_->manset.metin(), p_->aciklama.metin()};
    for (int i = 0; i < ozellikSayisi; ++i) l << p_->ozellikBasligi[i].metin() << p_->ozellikAciklamasi[i].metin();
    return l;
}

QSize GirisBilgiPaneli::sizeHint() const
{
    // A layout's hint with heights for widths: the height at the hint's width.
    return {p_->oneriEn, heightForWidth(p_->oneriEn)};
}

QSize GirisBilgiPaneli::minimumSizeHint() const { return p_->enAz; }

int GirisBilgiPaneli::heightForWidth(int w) const
{
    const auto bulunan = p_->yukseklik.constFind(w);
    if (bulunan != p_->yukseklik.cend()) return *bulunan;
    const int h = yerlesim(w).yukseklik;
    p_->yukseklik.insert(w, h);
    return h;
}

const GirisBilgiPaneli::Yerlesim& GirisBilgiPaneli::yerlesim(int en) const
{
    // Kept for the last width: the painting and most of the layouts' questions come at one.
    Parcalar& p = *p_;
    Yerlesim& y = p.son;
    if (y.en == en) return y;
    y = {};
    y.en = en;
    const int w = qMax(en, p.enAz.width());  // below its minimum the panel is never laid out

    int ust = 0;
    const int markaEni = qMin(p.markaP.oneri.width(), w);
    const int markaMetinEni = w - markaKenari.left() - markaKenari.right() - ikonCapi - ikonAraligi;
    const int markaBoyu =
        qMin(p.markaP.oneri.height(), qMax(ikonCapi, p.marka.etiketKutusu(markaMetinEni, QWIDGETSIZE_MAX).height()) + markaKenari.top()
                                          + markaKenari.bottom());
    y.marka = QRect(0, ust, markaEni, markaBoyu);
    y.markaMetni = QRect(markaKenari.left() + ikonCapi + ikonAraligi, ust + markaKenari.top(),
                         markaEni - markaKenari.left() - markaKenari.right() - ikonCapi - ikonAraligi,
                         markaBoyu - markaKenari.top() - markaKenari.bottom());
    ust += markaBoyu + markadanSonra;

    y.etiket = QRect(0, ust, qMin(p.etiketP.oneri.width(), w), p.etiketP.oneri.height());
    y.etiketMetni = y.etiket.marginsRemoved(etiketKenari);
    ust += y.etiket.height() + etikettenSonra;

    y.manset = QRect(0, ust, w, p.manset.etiketKutusu(w, QWIDGETSIZE_MAX).height());
    ust += y.manset.height() + mansettenSonra;

    // Measured at the width it is drawn at (560 at most): measured wider, a one-line
    // description left the column a line short and the headline was squeezed.
    const int aciklamaEni = qMin(w, aciklamaEnFazla);
    y.aciklama = QRect(0, ust, aciklamaEni, p.aciklama.etiketKutusu(aciklamaEni, aciklamaEnFazla).height());
    ust += y.aciklama.height() + aciklamadanSonra;

    const int metinEni = w - kutuCapi - kutudanSonra;
    for (int i = 0; i < ozellikSayisi; ++i) {
        const int b = p.ozellikBasligi[i].etiketKutusu(metinEni, QWIDGETSIZE_MAX).height();
        const int a = p.ozellikAciklamasi[i].etiketKutusu(metinEni, QWIDGETSIZE_MAX).height();
        const int satir = qMax(kutuCapi, b + ozellikSatirAraligi + a);
        const auto [bp, ap] = ikiyePay(satir - ozellikSatirAraligi, b, a);
        y.kutu[i] = QRect(0, ust, kutuCapi, kutuCapi);
        y.baslik[i] = QRect(kutuCapi + kutudanSonra, ust, metinEni, bp);
        y.metin[i] = QRect(kutuCapi + kutudanSonra, ust + bp + ozellikSatirAraligi, metinEni, ap);
        ust += satir + ozelliktenSonra;
    }
    y.yukseklik = ust;
    return y;
}

void GirisBilgiPaneli::paintEvent(QPaintEvent*)
{
    Parcalar& p = *p_;
    const Yerlesim& y = yerlesim(width());
    QPainter r(this);

    // The pills and tiles antialiased, the texts as the labels drew them.
    r.setRenderHint(QPainter::Antialiasing);
    const auto hap = [&r](const QRect& alan, const QColor& dolgu, const QColor& kenar) {
        r.setPen(kenar.alpha() ? QPen(kenar, 1) : Qt::NoPen);
        r.setBrush(dolgu);
        const QRectF k = QRectF(alan).adjusted(0.5, 0.5, -0.5, -0.5);
        r.drawRoundedRect(k, k.height() / 2, k.height() / 2);
    };
    hap(y.marka, Qt::white, Qt::transparent);
    const qreal dpr = devicePixelRatioF();
    if (p.ikon.isNull() || p.ikon.devicePixelRatio() != dpr) p.ikon = uygulamaIkonu(ikonCapi, dpr);
    r.drawPixmap(y.marka.x() + markaKenari.left(), y.marka.y() + (y.marka.height() - ikonCapi) / 2, p.ikon);
    hap(y.etiket, Tema::Kabuk::rozetZemini, Tema::Kabuk::rozetKenari);
    for (int i = 0; i < ozellikSayisi; ++i) {
        r.setPen(QPen(Tema::Kabuk::kutuKenari, 1));
        r.setBrush(Tema::Kabuk::kutuZemini);
        r.drawRoundedRect(QRectF(y.kutu[i]).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
        r.drawPixmap(y.kutu[i].topLeft() + QPoint(12, 12),
                     Ikon::pixmap(QString::fromLatin1(ozellikler[i].ikon), Qt::white, 24, dpr));
    }

    r.setRenderHint(QPainter::Antialiasing, false);
    const auto yazi = [&r](const DuzMetin& m, const QRect& alan, const QColor& renk) {
        r.setPen(renk);
        m.ciz(r, alan);
    };
    yazi(p.marka, y.markaMetni, Tema::Palet::birincil);
    yazi(p.etiket, y.etiketMetni, Qt::white);
    yazi(p.manset, y.manset, Qt::white);
    yazi(p.aciklama, y.aciklama, Tema::Kabuk::koyuUstuMetin);
    for (int i = 0; i < ozellikSayisi; ++i) {
        yazi(p.ozellikBasligi[i], y.baslik[i], Qt::white);
        yazi(p.ozellikAciklamasi[i], y.metin[i], Tema::Kabuk::koyuUstuAciklama);
    }
}
