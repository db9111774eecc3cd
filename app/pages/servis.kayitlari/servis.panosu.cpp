#include "pages/servis.kayitlari/servis.panosu.h"

#include "library/arkaplan/arkada.birak.h"
#include "library/bicim/islemler.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "library/theme/tema.renk.h"
#include "pages/servis.kayitlari/servis.kayit.kurallari.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QHash>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QScopeGuard>
#include <QtMath>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

constexpr int kIc = 12;         // padding inside a card
constexpr int kIkon = 16;
constexpr int kSatirArasi = 4;  // between the icon lines
constexpr int kKenarBolgesi = 48;  // a carried card this near the board's edge scrolls it
constexpr int kSutunIci = 8;  // around a column's card list

// Colours of the board, by what they mean.
QColor vurguRengi() { return Tema::Palet::birincil; }
QColor kenarRengi() { return Tema::Palet::kenar; }
QColor ikincilRenk() { return Tema::Palet::ikincil; }
QColor zeminRengi() { return Tema::Palet::zemin; }
// Colour `ust` at alpha `a` laid over `alt`.
QColor karisim(const QColor& alt, const QColor& ust, qreal a)
{
    return QColor::fromRgbF(alt.redF() * (1 - a) + ust.redF() * a, alt.greenF() * (1 - a) + ust.greenF() * a,
                            alt.blueF() * (1 - a) + ust.blueF() * a);
}
QColor sutunZemini(bool vurgu)
{
    return vurgu ? karisim(zeminRengi(), vurguRengi(), 0.06) : karisim(Tema::Palet::kart, Tema::Palet::soluk, 0.1);
}

QFont baslikFontu(const QFont& t) { return Tema::yazi(t, 14, QFont::DemiBold); }
QFont satirFontu(const QFont& t) { return Tema::yazi(t, 12.5); }
QFont altFontu(const QFont& t) { return Tema::yazi(t, 12); }
int satirYuksekligi(const QFont& f) { return std::max(QFontMetrics(f).height(), kIkon); }

// The card's fonts and line heights for a base font, worked out once: every card of a load is
// measured and painted in the same font, and making fonts and metrics per card cost as much as
// laying the card out.
struct Olcu {
    QFont taban;
    QFont baslik, satir, alt;
    int baslikH = 0, satirH = 0, altH = 0;
};
const Olcu& olcu(const QFont& taban)
{
    static Olcu o;
    static bool hazir = false;
    if (!hazir || !(o.taban == taban)) {
        o.taban = taban;
        o.baslik = baslikFontu(taban);
        o.satir = satirFontu(taban);
        o.alt = altFontu(taban);
        o.baslikH = QFontMetrics(o.baslik).height();
        o.satirH = satirYuksekligi(o.satir);
        o.altH = satirYuksekligi(o.alt);
        hazir = true;
    }
    return o;
}

QString baslikMetni(const EntVwServisKayit& k)
{
    return k.kayitBaslik && !k.kayitBaslik->isEmpty() ? *k.kayitBaslik : QStringLiteral("-");
}
QString satirMetni(const std::optional<QString>& m) { return m && !m->isEmpty() ? *m : QStringLiteral("-"); }
bool teslimAlanVar(const EntVwServisKayit& k) { return k.teslimAlan && !k.teslimAlan->isEmpty(); }

// The summed advances of a text's letters in a font, each letter's advance asked once.
int tahminiGenislik(const QString& metin, const QFont& f)
{
    // Latin letters, Turkish ones included, from a table; the others from a hash.
    constexpr char16_t kTablo = 0x180;
    static QFont font;
    static std::optional<QFontMetrics> fm;
    static std::array<int, kTablo> tablo;
    static QHash<char16_t, int> digerleri;
    if (!fm || !(font == f)) {
        font = f;
        fm.emplace(f);
        tablo.fill(-1);
        digerleri.clear();
    }
    int w = 0;
    for (const QChar c : metin) {
        const char16_t u = c.unicode();
        if (u < kTablo) {
            int& a = tablo[u];
            if (a < 0) a = fm->horizontalAdvance(c);
            w += a;
            continue;
        }
        auto it = digerleri.constFind(u);
        if (it == digerleri.cend()) it = digerleri.insert(u, fm->horizontalAdvance(c));
        w += *it;
    }
    return w;
}

// Shaping changes a title's summed advances by a few per cent at most: one estimated more than a
// tenth of its room away from the room takes the line count the estimate gives.
constexpr int kPay = 10;

// A title's width in the title font: the delegate's measure when it has one; otherwise, with
// `kesin`, measured and kept, else estimated.
int baslikGenisligi(const QString& baslik, const QFont& bf, PanoKartCizici::Genislikler* g, bool kesin = true)
{
    if (!g) return QFontMetrics(bf).horizontalAdvance(baslik);
    if (!(g->font == bf)) {
        g->font = bf;
        g->clear();
    }
    const auto bulunan = g->genislik.constFind(baslik);
    if (bulunan != g->genislik.cend()) return *bulunan;
    if (!kesin) return tahminiGenislik(baslik, bf);
    const int w = QFontMetrics(bf).horizontalAdvance(baslik);
    g->genislik.insert(baslik, w);
    return w;
}
// The title's line count at a width, and whether it is known for good.
int baslikSatirSayisi(const QString& baslik, const QFont& bf, int ic, PanoKartCizici::Genislikler* g, bool kesin)
{
    return baslik.contains(u'\n') || baslikGenisligi(baslik, bf, g, kesin) > ic ? 2 : 1;
}
Tema::SatirAyari baslikAyari()
{
    Tema::SatirAyari a;
    a.enFazla = 2;
    a.sarma = QTextOption::WrapAtWordBoundaryOrAnywhere;
    return a;
}

// The line icons, painted once per pixel ratio.
enum class SatirIkonu { Musteri, TeslimAlan, Tarih };
const QPixmap& ikon(SatirIkonu i, qreal dpr)
{
    static qreal sonDpr = 0;
    static QPixmap resimler[3];
    if (sonDpr != dpr) {
        sonDpr = dpr;
        const char* adlar[] = {"business", "badge", "drag_indicator"};
        for (int n = 0; n < 3; ++n) resimler[n] = Ikon::pixmap(QString::fromLatin1(adlar[n]), ikincilRenk(), kIkon, dpr);
    }
    return resimler[int(i)];
}

QStaticText hazir(const QString& metin, const QFont& f)
{
    QStaticText s(metin);
    s.setTextFormat(Qt::PlainText);
    s.setPerformanceHint(QStaticText::AggressiveCaching);
    s.prepare(QTransform(), f);
    return s;
}

// A line cut with an ellipsis to the width; a text that fits is laid out once, not measured first.
QStaticText kisaHazir(const QString& metin, const QFont& f, int w)
{
    QStaticText s = hazir(metin, f);
    if (s.size().width() <= w) return s;
    return hazir(QFontMetrics(f).elidedText(metin, Qt::ElideRight, w), f);
}

// The card's white face with its border, drawn once per size: cards have a few heights only, and
// an antialiased rounded path costs more than the card's texts.
const QPixmap& kartYuzu(QSize boyut, bool odak, qreal dpr)
{
    static QHash<quint64, QPixmap> yuzler;
    static qreal sonDpr = 0;
    if (sonDpr != dpr) {
        sonDpr = dpr;
        yuzler.clear();
    }
    const quint64 anahtar = (quint64(boyut.width()) << 33) | (quint64(boyut.height()) << 1) | quint64(odak);
    auto it = yuzler.find(anahtar);
    if (it != yuzler.end()) return *it;
    if (yuzler.size() > 64) yuzler.clear();  // widths change only when the window does
    QPixmap px(boyut * dpr);
    px.setDevicePixelRatio(dpr);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath yol;
    yol.addRoundedRect(QRectF(0.5, 0.5, boyut.width() - 1, boyut.height() - 1), 8, 8);
    p.fillPath(yol, Tema::Palet::kart);
    p.setPen(odak ? QPen(vurguRengi(), 2) : QPen(kenarRengi(), 1));
    p.drawPath(yol);
    p.end();
    return *yuzler.insert(anahtar, px);
}

// The copy of a carried card that follows the pointer, raised above the board. Painted once
// with its shadow; moving it only moves that picture.
class PanoKopyasi : public QWidget {
public:
    static constexpr int golge = ServisPanosu::kopyaGolgesi;

    PanoKopyasi(const EntVwServisKayit& k, QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("panoKopyasi"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        const int w = ServisPanosu::kopyaGenisligi;
        const int h = PanoKartCizici::kartYuksekligi(k, font(), w);
        const qreal dpr = devicePixelRatioF();
        resim_ = QPixmap(QSize(w + 2 * golge, h + 2 * golge) * dpr);
        resim_.setDevicePixelRatio(dpr);
        resim_.fill(Qt::transparent);
        QPainter p(&resim_);
        p.setRenderHint(QPainter::Antialiasing);
        // A raised card: soft layers of shadow under it, a little lower than the card.
        for (int i = golge; i > 0; i -= 2) {
            QPainterPath yol;
            yol.addRoundedRect(QRectF(golge - i, golge - i + 5, w + 2 * i, h + 2 * i - 4), 8 + i, 8 + i);
            p.fillPath(yol, Tema::alfa(Qt::black, 0.022));
        }
        PanoKartCizici::Metinler m = PanoKartCizici::metinler(k, font(), w);
        PanoKartCizici::kartCiz(p, QRect(golge, golge, w, h), m, font(), false);
        p.end();
        resize(w + 2 * golge, h + 2 * golge);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawPixmap(0, 0, resim_);
    }

private:
    QPixmap resim_;
};

PanoKartCizici::Metinler basliklaHazir(const EntVwServisKayit& k, const QFont& taban, int genislik, PanoKartCizici::Genislikler* g);

}  // namespace

// ---------------------------------------------------------------------------------------------
// Cards

int PanoKartCizici::kartYuksekligi(const EntVwServisKayit& k, const QFont& taban, int genislik, Genislikler* g)
{
    const Olcu& o = olcu(taban);
    const QString baslik = baslikMetni(k);
    const int baslikSatiri = baslikSatirSayisi(baslik, o.baslik, genislik - 2 * kIc, g, false);
    const int satirlar = teslimAlanVar(k) ? 2 : 1;
    return kIc + baslikSatiri * o.baslikH + 8 + satirlar * o.satirH + (satirlar - 1) * kSatirArasi + 8 + o.altH + kIc;
}

bool PanoKartCizici::olc(const EntVwServisKayit& k, const QFont& taban, int genislik)
{
    const Olcu& o = olcu(taban);
    const QString baslik = baslikMetni(k);
    const int ic = genislik - 2 * kIc;
    if (baslik.contains(u'\n')) return false;
    const int tahmin = baslikSatirSayisi(baslik, o.baslik, ic, &genislikler_, false);
    // Measured only near the edge of the room for it: further off its estimate holds.
    if (!genislikler_.genislik.contains(baslik) && std::abs(tahminiGenislik(baslik, o.baslik) - ic) > ic / kPay) return false;
    const int kesin = baslikSatirSayisi(baslik, o.baslik, ic, &genislikler_, true);
    if (tahmin == kesin) return false;
    genislikler_.tahminYanlis = true;
    return true;
}

void PanoKartCizici::unut(int kartSayisi)
{
    // A few loads' worth: past that most are of records gone or changed.
    const qsizetype sinir = std::max<qsizetype>(2000, 4 * qsizetype(kartSayisi));
    if (genislikler_.genislik.size() > sinir) genislikler_.genislik.clear();
    if (genislikler_.satirlar.size() > sinir) genislikler_.satirlar.clear();
    genislikler_.tahminYanlis = false;
}

PanoKartCizici::Metinler* PanoKartCizici::onceki(const EntVwServisKayit& k, qint64 anahtar, const QFont& taban, int genislik) const
{
    Metinler* m = metinler_.object(anahtar);
    if (!m || m->genislik != genislik || !(m->taban == taban)) return nullptr;
    if (m->kaynakTarih != (k.guncellemeTarihi ? k.guncellemeTarihi->zaman : QDateTime())) return nullptr;
    if (m->kaynakBaslik != baslikMetni(k) || m->kaynakMusteri != satirMetni(k.musteriUnvani)) return nullptr;
    if (m->kaynakTeslimAlan != (teslimAlanVar(k) ? *k.teslimAlan : QString())) return nullptr;
    return m;
}

bool PanoKartCizici::hazirla(const EntVwServisKayit& k, qint64 anahtar, const QFont& taban, int genislik)
{
    // The card is painted one pixel narrower than the row (see paint).
    if (onceki(k, anahtar, taban, genislik - 1)) return false;
    const QString baslik = baslikMetni(k);
    const QFont& bf = olcu(taban).baslik;
    const int ic = genislik - 2 * kIc;
    const bool bilinen = baslik.contains(u'\n') || (genislikler_.font == bf && genislikler_.genislik.contains(baslik));
    const int tahmin = baslikSatirSayisi(baslik, bf, ic, &genislikler_, false);
    metinler_.insert(anahtar, new Metinler(basliklaHazir(k, taban, genislik - 1, &genislikler_)));
    if (bilinen || baslikSatirSayisi(baslik, bf, ic, &genislikler_, false) == tahmin) return false;
    genislikler_.tahminYanlis = true;
    return true;
}

namespace {

// A line under the title, cut with an ellipsis to the line's width; the customer and receiver
// lines kept by their text (many cards share them).
QStaticText altSatir(const QString& metin, const QFont& f, int sw, PanoKartCizici::Genislikler* g, const QFont& bf)
{
    if (!g) return kisaHazir(metin, f, sw);
    if (g->satirGenisligi != sw || !(g->font == bf)) {
        g->satirlar.clear();
        g->satirGenisligi = sw;
    }
    auto it = g->satirlar.constFind(metin);
    if (it == g->satirlar.cend()) it = g->satirlar.insert(metin, kisaHazir(metin, f, sw));
    return *it;
}

// Where the lines under the title stand in a card at `r`; teslimAlan -1: no such line.
struct SatirYerleri {
    int musteri = 0, teslimAlan = -1, tarih = 0;
};
SatirYerleri satirYerleri(const QRect& r, qsizetype baslikSatiri, bool teslimAlan, const Olcu& o)
{
    SatirYerleri s;
    int y = r.top() + kIc + int(baslikSatiri) * o.baslikH + 8;
    s.musteri = y;
    y += o.satirH;
    if (teslimAlan) {
        y += kSatirArasi;
        s.teslimAlan = y;
        y += o.satirH;
    }
    s.tarih = y + 8;
    return s;
}

// A text line's box in a card at `r`, with room for glyphs that reach a little past it.
QRect satirKutusu(const QRect& r, int y, int h) { return QRect(r.left() + kIc - 2, y - 2, r.width() - 2 * kIc + 4, h + 4); }

// The card's texts from the record, its title laid out; the lines under it follow.
PanoKartCizici::Metinler basliklaHazir(const EntVwServisKayit& k, const QFont& taban, int genislik, PanoKartCizici::Genislikler* g)
{
    static quint64 surum = 0;
    PanoKartCizici::Metinler m;
    m.surum = ++surum;
    m.genislik = genislik;
    m.taban = taban;
    const int w = genislik - 2 * kIc;
    const Olcu& o = olcu(taban);
    const QString baslik = baslikMetni(k);
    m.kaynakBaslik = baslik;
    m.kaynakMusteri = satirMetni(k.musteriUnvani);
    m.kaynakTeslimAlan = teslimAlanVar(k) ? *k.teslimAlan : QString();
    m.kaynakTarih = k.guncellemeTarihi ? k.guncellemeTarihi->zaman : QDateTime();
    m.tarihVar = k.guncellemeTarihi.has_value();
    // One line when it fits; the line breaking only for titles that need it. A title not
    // measured yet is measured by laying it out on one line, which a title that fits keeps.
    bool tek = !baslik.contains(u'\n');
    if (tek && g) {
        if (!(g->font == o.baslik)) {
            g->font = o.baslik;
            g->clear();
        }
        const auto bulunan = g->genislik.constFind(baslik);
        if (bulunan == g->genislik.cend() && tahminiGenislik(baslik, o.baslik) > w + w / kPay) {
            tek = false;  // far too long for one line: not laid out on one first
        } else if (bulunan == g->genislik.cend()) {
            QStaticText s = hazir(baslik, o.baslik);
            const int bw = qRound(s.size().width());
            g->genislik.insert(baslik, bw);
            if (bw <= w) m.baslik.append(std::move(s));
            else tek = false;
        } else if (*bulunan <= w) {
            m.baslik.append(hazir(baslik, o.baslik));
        } else {
            tek = false;
        }
    } else if (tek) {
        if (QFontMetrics(o.baslik).horizontalAdvance(baslik) <= w) m.baslik.append(hazir(baslik, o.baslik));
        else tek = false;
    }
    if (!tek)
        for (const QString& s : Tema::satirlaraBol(baslik, o.baslik, w, baslikAyari())) m.baslik.append(hazir(s, o.baslik));
    // A title its estimate took for two lines that fits on one after all gets its measure, so
    // the card's height follows.
    if (g && m.baslik.size() == 1 && !g->genislik.contains(baslik)) g->genislik.insert(baslik, QFontMetrics(o.baslik).horizontalAdvance(baslik));
    return m;
}

// Lays out the lines under the title that meet `gorunen` (all of them without it) and are not
// laid out yet.
void altSatirlariHazirla(const QRect& r, PanoKartCizici::Metinler& m, const Olcu& o, const QRegion* gorunen,
                         PanoKartCizici::Genislikler* g)
{
    const int sw = m.genislik - 2 * kIc - kIkon - 6;
    const SatirYerleri y = satirYerleri(r, m.baslik.size(), !m.kaynakTeslimAlan.isEmpty(), o);
    const auto gorunur = [&](int ust, int h) { return !gorunen || gorunen->intersects(satirKutusu(r, ust, h)); };
    if (!m.musteri && gorunur(y.musteri, o.satirH)) m.musteri = altSatir(m.kaynakMusteri, o.satir, sw, g, o.baslik);
    if (!m.teslimAlan && y.teslimAlan >= 0 && gorunur(y.teslimAlan, o.satirH))
        m.teslimAlan = altSatir(m.kaynakTeslimAlan, o.satir, sw, g, o.baslik);
    if (!m.tarih && gorunur(y.tarih, o.altH)) {
        const QVariant tarih = m.tarihVar ? QVariant(m.kaynakTarih) : QVariant();
        m.tarih = kisaHazir(Islemler::tarihFormat(tarih, {}, true), o.alt, sw);
    }
}

}  // namespace

PanoKartCizici::Metinler PanoKartCizici::metinler(const EntVwServisKayit& k, const QFont& taban, int genislik, Genislikler* g)
{
    Metinler m = basliklaHazir(k, taban, genislik, g);
    altSatirlariHazirla(QRect(0, 0, genislik, 0), m, olcu(taban), nullptr, g);
    return m;
}

bool PanoKartCizici::metinGorunur(const QRect& r, const QRegion& gorunen)
{
    return gorunen.intersects(r.adjusted(kIc - 2, kIc - 2, 2 - kIc, 2 - kIc));
}

void PanoKartCizici::kartCiz(QPainter& p, const QRect& r, Metinler& m, const QFont& taban, bool odak, const QRegion* gorunen,
                             Genislikler* g)
{
    const Olcu& o = olcu(taban);
    altSatirlariHazirla(r, m, o, gorunen, g);
    p.save();
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    p.drawPixmap(r.topLeft(), kartYuzu(r.size(), odak, dpr));

    const int x = r.left() + kIc;
    const auto gorunur = [&](int ust, int h) { return !gorunen || gorunen->intersects(satirKutusu(r, ust, h)); };
    int y = r.top() + kIc;
    const int bh = o.baslikH;
    if (gorunur(y, int(m.baslik.size()) * bh)) {
        p.setFont(o.baslik);
        p.setPen(Tema::Palet::metin);
        for (const QStaticText& s : m.baslik) {
            p.drawStaticText(x, y + (bh - int(s.size().height())) / 2, s);
            y += bh;
        }
    }
    const SatirYerleri yer = satirYerleri(r, m.baslik.size(), !m.kaynakTeslimAlan.isEmpty(), o);

    p.setPen(ikincilRenk());
    auto satir = [&](SatirIkonu i, const std::optional<QStaticText>& metin, const QFont& f, int ust, int h) {
        if (!metin || !gorunur(ust, h)) return;
        p.drawPixmap(x, ust + (h - kIkon) / 2, ikon(i, dpr));
        p.setFont(f);
        p.drawStaticText(x + kIkon + 6, ust + (h - int(metin->size().height())) / 2, *metin);
    };
    satir(SatirIkonu::Musteri, m.musteri, o.satir, yer.musteri, o.satirH);
    if (yer.teslimAlan >= 0) satir(SatirIkonu::TeslimAlan, m.teslimAlan, o.satir, yer.teslimAlan, o.satirH);
    satir(SatirIkonu::Tarih, m.tarih, o.alt, yer.tarih, o.altH);
    p.restore();
}

QSize PanoKartCizici::sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    const auto* m = dynamic_cast<const PanoModeli*>(i.model());
    if (!m || i.row() >= m->rowCount()) return {};
    const auto* v = qobject_cast<const QAbstractItemView*>(o.widget);
    const int w = v ? v->viewport()->width() : ServisPanosu::kopyaGenisligi;
    return {w, kartYuksekligi(m->kayit(i.row()), o.font, w, &genislikler_) + aralik};
}

void PanoKartCizici::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    const auto* m = dynamic_cast<const PanoModeli*>(i.model());
    if (!m || i.row() >= m->rowCount()) return;
    const auto* liste = qobject_cast<const PanoListesi*>(o.widget);
    const bool soluk = liste && liste->soluk() == i.row();
    if (soluk) p->setOpacity(0.4);
    const bool odak = (o.state & QStyle::State_HasFocus) && liste && liste->hasFocus();
    const EntVwServisKayit& k = m->kayit(i.row());
    const QRect r = o.rect.adjusted(0, 0, -1, -aralik);
    const qint64 anahtar = k.kayitId.value_or(-1 - i.row());
    const QRegion* gorunen = liste ? liste->boyanan() : nullptr;
    if (gorunen && !metinGorunur(r, *gorunen)) {
        // Only the card's edge is painted (a column at the row's end): its face, no texts.
        p->drawPixmap(r.topLeft(), kartYuzu(r.size(), odak, p->device() ? p->device()->devicePixelRatioF() : 1.0));
        if (soluk) p->setOpacity(1);
        return;
    }
    Metinler* mt = onceki(k, anahtar, o.font, r.width());
    if (!mt) {
        // A card painted before its title was laid out: laid out now, and the column laid out
        // again when its title's estimate gave it the wrong height.
        if (const_cast<PanoKartCizici*>(this)->hazirla(k, anahtar, o.font, o.rect.width()) && liste)
            const_cast<PanoListesi*>(liste)->yenidenYerlestir();
        mt = metinler_.object(anahtar);
    }
    if (!mt) return;
    if (soluk) {
        kartCiz(*p, r, *mt, o.font, odak, gorunen, &genislikler_);
        p->setOpacity(1);
        return;
    }
    const qreal dpr = p->device() ? p->device()->devicePixelRatioF() : 1.0;
    if (const Resim* rs = resimler_.object(anahtar);
        rs && rs->surum == mt->surum && rs->odak == odak && rs->px.size() == r.size() * dpr && rs->px.devicePixelRatio() == dpr) {
        p->drawPixmap(r.topLeft(), rs->px);
        return;
    }
    kartCiz(*p, r, *mt, o.font, odak, gorunen, &genislikler_);
    // A screen's worth or two: frames painted with no pause between them wait no longer.
    if (bekleyenResimler_.size() < 64) bekleyenResimler_.append({anahtar, r.size(), odak});
}

bool PanoKartCizici::resimleriCiz(qreal dpr)
{
    bool cizildi = false;
    for (const BekleyenResim& b : std::exchange(bekleyenResimler_, {})) {
        Metinler* m = metinler_.object(b.anahtar);
        if (!m || m->genislik != b.boyut.width()) continue;  // laid out again since, or gone
        if (const Resim* rs = resimler_.object(b.anahtar); rs && rs->surum == m->surum && rs->odak == b.odak && rs->px.size() == b.boyut * dpr)
            continue;
        auto* rs = new Resim{QPixmap(b.boyut * dpr), m->surum, b.odak};
        rs->px.setDevicePixelRatio(dpr);
        rs->px.fill(Qt::transparent);
        {
            QPainter p(&rs->px);
            kartCiz(p, QRect(QPoint(), b.boyut), *m, m->taban, b.odak, nullptr, &genislikler_);
        }
        const qint64 kb = std::max<qint64>(1, qint64(rs->px.width()) * rs->px.height() * 4 / 1024);
        resimler_.insert(b.anahtar, rs, kb);
        cizildi = true;
    }
    return cizildi;
}

// ---------------------------------------------------------------------------------------------
// Columns

PanoListesi::PanoListesi(PanoSutunu* sutun)
    : KademeliListe(sutun), sutun_(sutun),
      model_(new PanoModeli([](const EntVwServisKayit& k) { return k.kayitId.value_or(-1); }, this))
{
    setObjectName(QStringLiteral("panoListesi"));
    setModel(model_);
    cizici_ = new PanoKartCizici(this);
    setItemDelegate(cizici_);
    connect(model_, &QAbstractItemModel::modelReset, cizici_, [this] { cizici_->unut(model_->rowCount()); });
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalScrollBar()->setSingleStep(24);
    setUniformItemSizes(false);
    setResizeMode(QListView::Adjust);
    // The cards in sight first, the rest in batches between frames (painted as they come).
    setLayoutMode(QListView::Batched);
    olcum_.setSingleShot(true);
    olcum_.setInterval(0);
    connect(&olcum_, &QTimer::timeout, this, &PanoListesi::olcmeyeDevam);
    resimZamani_.setSingleShot(true);
    resimZamani_.setInterval(0);
    connect(&resimZamani_, &QTimer::timeout, this, [this] { cizici_->resimleriCiz(devicePixelRatioF()); });
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAccessibleDescription(QStringLiteral("Enter: kaydı aç. Boşluk: kartı al, sol ve sağ ok: sütun seç, "
                                            "Enter: bırak, Esc: vazgeç."));
}

void PanoListesi::yerlestir(int yukseklik, bool metinler, bool simdi)
{
    olculen_ = 0;
    const int w = viewport()->width();
    const int n = model_->rowCount();
    // Down to the first card that starts below the viewport's bottom.
    for (int y = 0; olculen_ < n && y <= yukseklik; ++olculen_) {
        const EntVwServisKayit& k = model_->kayit(olculen_);
        if (metinler) cizici_->hazirla(k, k.kayitId.value_or(-1 - olculen_), font(), w);
        else cizici_->olc(k, font(), w);
        y += PanoKartCizici::kartYuksekligi(k, font(), w, &cizici_->genislikler()) + PanoKartCizici::aralik;
    }
    cizici_->genislikler().tahminYanlis = false;  // laid out now with these
    if (simdi) doItemsLayout();
    if (olculen_ < model_->rowCount()) olcum_.start();
}

void PanoListesi::tumunuYerlestir()
{
    executeDelayedItemsLayout();
    if (yerlesenSatir() == model_->rowCount()) return;
    // In one pass: while its batches run, a batched layout asked again does nothing.
    setLayoutMode(QListView::SinglePass);
    QListView::doItemsLayout();
    setLayoutMode(QListView::Batched);
}

void PanoListesi::olcmeyeDevam()
{
    const int w = viewport()->width();
    const int son = std::min(olculen_ + yiginBoyu, model_->rowCount());
    for (; olculen_ < son; ++olculen_) cizici_->olc(model_->kayit(olculen_), font(), w);
    if (olculen_ < model_->rowCount()) {
        olcum_.start();
        return;
    }
    // Every title measured: the cards whose estimate was wrong get their heights.
    if (std::exchange(cizici_->genislikler().tahminYanlis, false)) scheduleDelayedItemsLayout();
}

void PanoListesi::setSoluk(int satir)
{
    soluk_ = satir;
    viewport()->update();
}

void PanoListesi::paintEvent(QPaintEvent* e)
{
    boyanan_ = e->region();
    boyaniyor_ = true;
    const auto bitti = qScopeGuard([this] { boyaniyor_ = false; });
    {
        QPainter p(viewport());
        p.fillRect(e->rect(), sutunZemini(sutun_->vurgulu()));
        if (model_->rowCount() == 0) {
            // The empty column: "Kayıt yok", or where to drop while a card is carried over it.
            const bool birak = sutun_->vurgulu();
            const QRect r = viewport()->rect().adjusted(0, 16, 0, 0);
            const QRect ikon(r.center().x() - 14, r.top(), 28, 28);
            Tema::ikonCiz(p, ikon, birak ? QStringLiteral("download") : QStringLiteral("inbox"),
                          birak ? vurguRengi() : Tema::Palet::soluk, 28);
            p.setFont(Tema::yazi(font(), 13));
            p.setPen(birak ? vurguRengi() : ikincilRenk());
            p.drawText(QRect(r.left(), ikon.bottom() + 6, r.width(), 24), Qt::AlignHCenter | Qt::AlignTop,
                       birak ? QStringLiteral("Buraya bırak") : QStringLiteral("Kayıt yok"));
            return;
        }
    }
    KademeliListe::paintEvent(e);  // the cards laid out so far, also while the batches go on
    if (cizici_->resimBekliyor()) resimZamani_.start();
}

void PanoListesi::resizeEvent(QResizeEvent* e)
{
    KademeliListe::resizeEvent(e);
    scheduleDelayedItemsLayout();  // titles wrap by width
}

PanoSutunu::PanoSutunu(const EntDurum& durum, QWidget* parent) : QFrame(parent), durum_(durum)
{
    // Named by its status: the keyboard moving from column to column reads as a move.
    setObjectName(QStringLiteral("panoSutunu_") + QString::number(durum.id.value_or(0)));
    setFixedWidth(ServisPanosu::sutunGenisligi);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(kSutunIci, baslikYuksekligi + kSutunIci, kSutunIci, kSutunIci);
    l->setSpacing(0);
    liste_ = new PanoListesi(this);
    l->addWidget(liste_, 1);
}

QList<EntVwServisKayit> PanoSutunu::setKayitlar(QList<EntVwServisKayit> kayitlar, bool gorunur, bool metinGorunur)
{
    QList<EntVwServisKayit> eski = liste_->model()->kayitlar();  // the last hold on them: the caller's
    liste_->model()->setKayitlar(std::move(kayitlar));
    update();
    // A column scrolled out of sight is laid out after the frame, by the list's own delayed layout.
    if (!gorunur) {
        liste_->yerlestir(-1, false, false);
        return eski;
    }
    // Laid out now, so the next frame shows cards rather than an empty column; the titles the
    // column can show (a column not shown yet counts the window's height) measured first, the
    // rest between frames.
    const int yukseklik = liste_->isVisible() ? liste_->viewport()->height() : window()->height();
    liste_->yerlestir(yukseklik, metinGorunur);
    return eski;
}

void PanoSutunu::setVurgu(bool on)
{
    if (vurgu_ == on) return;
    vurgu_ = on;
    update();
    liste_->viewport()->update();
}

// A column's rounded face and border, drawn once per size and highlight: every column has the
// same size, and an antialiased path the column's height costs more than all of its cards.
static const QPixmap& sutunYuzu(QSize boyut, bool vurgu, qreal dpr)
{
    static QPixmap yuzler[2];
    static qreal sonDpr = 0;
    QPixmap& px = yuzler[vurgu ? 1 : 0];
    if (px.size() == boyut * dpr && sonDpr == dpr) return px;
    if (sonDpr != dpr) yuzler[1 - (vurgu ? 1 : 0)] = QPixmap();
    sonDpr = dpr;
    px = QPixmap(boyut * dpr);
    px.setDevicePixelRatio(dpr);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal kalinlik = vurgu ? 1.5 : 1.0;
    const QRectF r = QRectF(QPointF(), QSizeF(boyut)).adjusted(kalinlik / 2, kalinlik / 2, -kalinlik / 2, -kalinlik / 2);
    QPainterPath yol;
    yol.addRoundedRect(r, 10, 10);
    p.fillPath(yol, sutunZemini(vurgu));
    p.setPen(QPen(vurgu ? vurguRengi() : kenarRengi(), kalinlik));
    p.drawPath(yol);
    return px;
}

void PanoSutunu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const qreal dpr = devicePixelRatioF();
    const QPixmap& yuz = sutunYuzu(size(), vurgu_, dpr);
    // The header with the face's top, drawn again only when the count, the name, the width or the
    // highlight change: every reload paints every column, and the header's rounded badge and
    // texts cost more than copying them.
    const int ustH = baslikYuksekligi + kSutunIci;
    const QString sayi = QString::number(liste_->model()->rowCount());
    const QFont adFontu = Tema::yazi(font(), 14, QFont::Bold);
    if (ust_.size() != QSize(width(), ustH) * dpr || ust_.devicePixelRatio() != dpr || ustSayi_ != sayi || ustVurgu_ != vurgu_
        || !(kisaAdFontu_ == adFontu) || ustAd_ != durum_.durumAdi.value_or(QString())) {
        ustSayi_ = sayi;
        ustVurgu_ = vurgu_;
        ustAd_ = durum_.durumAdi.value_or(QString());
        ust_ = QPixmap(QSize(width(), ustH) * dpr);
        ust_.setDevicePixelRatio(dpr);
        ust_.fill(Qt::transparent);
        QPainter u(&ust_);
        u.drawPixmap(0, 0, yuz);
        baslikCiz(u, sayi, adFontu);
    }
    p.drawPixmap(0, 0, ust_);
    // The face below it, but for what the card list covers: the list paints its own ground.
    QRegion alt(0, ustH, width(), height() - ustH);
    if (liste_->isVisible()) alt -= QRect(liste_->viewport()->mapTo(this, QPoint()), liste_->viewport()->size());
    for (const QRect& r : alt) p.drawPixmap(r, yuz, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr));
}

void PanoSutunu::baslikCiz(QPainter& p, const QString& sayi, const QFont& adFontu)
{
    p.setRenderHint(QPainter::Antialiasing);
    // Header: the dot, the name in bold on one line, the count in a badge, a thin line under it.
    const int orta = baslikYuksekligi / 2 + 2;
    p.setPen(Qt::NoPen);
    p.setBrush(vurguRengi());
    p.drawEllipse(QPointF(16, orta), 4, 4);
    const QFont rozetFont = Tema::yazi(font(), 12, QFont::DemiBold);
    const int rozetW = std::max(24, QFontMetrics(rozetFont).horizontalAdvance(sayi) + 14);
    const QRectF rozet(width() - 12 - rozetW, orta - 10, rozetW, 20);
    p.setBrush(Tema::alfa(vurguRengi(), 0.12));
    p.drawRoundedRect(rozet, 10, 10);
    p.setFont(rozetFont);
    p.setPen(vurguRengi());
    p.drawText(rozet, Qt::AlignCenter, sayi);
    p.setPen(Tema::Palet::metin);
    // The name cut to its room once: it changes only with the column's width or font.
    const QRect adYeri(28, orta - 12, int(rozet.left()) - 36, 24);
    if (kisaAdGenisligi_ != adYeri.width() || !(kisaAdFontu_ == adFontu)) {
        kisaAd_ = QFontMetrics(adFontu).elidedText(durum_.durumAdi.value_or(QString()), Qt::ElideRight, adYeri.width());
        kisaAdGenisligi_ = adYeri.width();
        kisaAdFontu_ = adFontu;
    }
    p.setFont(adFontu);
    p.drawText(adYeri, Qt::AlignLeft | Qt::AlignVCenter, kisaAd_);
    p.setPen(QPen(kenarRengi(), 1));
    p.drawLine(QPointF(8, baslikYuksekligi), QPointF(width() - 8, baslikYuksekligi));
}

// ---------------------------------------------------------------------------------------------
// The board

ServisPanosu::ServisPanosu(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pano"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    kaydirma_ = new QScrollArea(this);
    kaydirma_->setObjectName(QStringLiteral("panoKaydirma"));
    kaydirma_->setFrameShape(QFrame::NoFrame);
    kaydirma_->setWidgetResizable(true);
    kaydirma_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kaydirma_->viewport()->setAutoFillBackground(false);
    ic_ = new QWidget(kaydirma_);
    ic_->setAutoFillBackground(false);
    duzen_ = new QHBoxLayout(ic_);
    duzen_->setContentsMargins(kenar, kenar, kenar, kenar);
    duzen_->setSpacing(sutunAraligi);
    duzen_->addStretch(1);
    kaydirma_->setWidget(ic_);
    l->addWidget(kaydirma_, 1);
    bos_ = new QLabel(QStringLiteral("Tanımlı durum bulunmuyor."), this);
    bos_->setObjectName(QStringLiteral("panoBos"));
    bos_->setAlignment(Qt::AlignCenter);
    bos_->setTextFormat(Qt::PlainText);
    Tema::uygula(bos_, Tema::MetinRolu::Bos);
    l->addWidget(bos_, 1);
    bos_->hide();

    uzunBasma_.setSingleShot(true);
    uzunBasma_.setInterval(uzunBasmaMs);
    connect(&uzunBasma_, &QTimer::timeout, this, &ServisPanosu::uzunBasildi);
    kenarZamani_.setInterval(16);
    connect(&kenarZamani_, &QTimer::timeout, this, &ServisPanosu::kenarKaydir);
}

void ServisPanosu::setVeri(const QList<EntDurum>& sutunlar, const QList<EntVwServisKayit>& kayitlar)
{
    if (tasima_) vazgec();
    // The keyboard goes back where it was: to the card dropped from the keyboard, in the column it
    // stands in now, or to the card it was on. Once the page shows the board again.
    int odakSutunu = -1;
    std::optional<qint64> odakKaydi = std::exchange(birakilan_, std::nullopt);
    for (int i = 0; i < sutunlar_.size(); ++i) {
        PanoListesi* l = sutunlar_[i]->liste();
        if (!l->hasFocus()) continue;
        odakSutunu = i;
        if (!odakKaydi && l->currentIndex().isValid()) odakKaydi = l->model()->kayit(l->currentIndex().row()).kayitId;
    }
    const bool ayni = sutunlar.size() == durumlar_.size()
        && std::equal(sutunlar.begin(), sutunlar.end(), durumlar_.begin(), [](const EntDurum& a, const EntDurum& b) {
               return a.id == b.id && a.durumAdi == b.durumAdi;
           });
    if (!ayni) sutunlariKur(sutunlar);
    // Which columns the row shows now: those are laid out before the next frame.
    const int sol = kaydirma_->horizontalScrollBar()->value();
    const int genislik = kaydirma_->isVisible() ? kaydirma_->viewport()->width() : window()->width();
    // The previous load's records are let go on a worker, not between the reply and the frame.
    QList<QList<EntVwServisKayit>> eskiler;
    eskiler.reserve(sutunlar_.size());
    QList<EntDurum> sutunDurumlari;
    sutunDurumlari.reserve(sutunlar_.size());
    for (const PanoSutunu* s : std::as_const(sutunlar_)) sutunDurumlari.append(s->durum());
    QList<QList<EntVwServisKayit>> ayrilan = ServisKurallari::sutunlaraAyir(kayitlar, sutunDurumlari);
    for (int i = 0; i < sutunlar_.size(); ++i) {
        const int x = kenar + i * (sutunGenisligi + sutunAraligi);
        const bool gorunur = x < sol + genislik && x + sutunGenisligi > sol;
        // The cards' texts, inside the column's and the card's padding (a little more for glyphs
        // reaching past their line): a column whose edge only shows has none in sight.
        const int metinSol = x + kSutunIci + kIc - 2, metinSag = x + sutunGenisligi - kSutunIci - kIc + 2;
        const bool metinGorunur = metinSol < sol + genislik && metinSag > sol;
        eskiler.append(sutunlar_[i]->setKayitlar(std::move(ayrilan[i]), gorunur, metinGorunur));
    }
    arkadaBirak(std::move(eskiler));
    bos_->setVisible(sutunlar_.isEmpty());
    kaydirma_->setVisible(!sutunlar_.isEmpty());
    if (odakSutunu < 0 && !odakKaydi) return;
    QTimer::singleShot(0, this, [this, odakSutunu, odakKaydi] {
        if (odakKaydi && kayitaOdaklan(*odakKaydi)) return;
        if (odakSutunu >= 0) odakla(std::min(odakSutunu, int(sutunlar_.size()) - 1), 0);
    });
}

bool ServisPanosu::kayitaOdaklan(qint64 kayitId)
{
    for (int i = 0; i < sutunlar_.size(); ++i) {
        const int r = sutunlar_[i]->liste()->model()->satirBul(kayitId);
        if (r >= 0) {
            odakla(i, r);
            return true;
        }
    }
    return false;
}

void ServisPanosu::sutunlariKur(const QList<EntDurum>& sutunlar)
{
    // Out of the list first: a column going away still sends its lists' events through eventFilter.
    qDeleteAll(std::exchange(sutunlar_, {}));
    durumlar_ = sutunlar;
    for (const EntDurum& d : sutunlar) {
        auto* s = new PanoSutunu(d, ic_);
        duzen_->insertWidget(int(sutunlar_.size()), s);
        s->liste()->installEventFilter(this);
        s->liste()->viewport()->installEventFilter(this);
        sutunlar_.append(s);
    }
}

int ServisPanosu::sutunNo(QObject* o) const
{
    for (int i = 0; i < sutunlar_.size(); ++i)
        if (sutunlar_[i]->liste() == o || sutunlar_[i]->liste()->viewport() == o) return i;
    return -1;
}

bool ServisPanosu::eventFilter(QObject* o, QEvent* e)
{
    const int s = sutunNo(o);
    if (s < 0) return QWidget::eventFilter(o, e);
    PanoListesi* l = sutunlar_[s]->liste();
    if (o == l->viewport()) {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::MouseButtonDblClick:
            return fareOlayi(s, e);
        default:
            break;
        }
    } else if (o == l) {
        if (e->type() == QEvent::KeyPress) return tusOlayi(s, static_cast<QKeyEvent*>(e));
        if (e->type() == QEvent::FocusOut && tasima_ && tasima_->klavye && tasima_->kaynak == s) vazgec();
    }
    return QWidget::eventFilter(o, e);
}

bool ServisPanosu::fareOlayi(int s, QEvent* e)
{
    auto* m = static_cast<QMouseEvent*>(e);
    PanoListesi* l = sutunlar_[s]->liste();
    const QPoint yer = m->position().toPoint();
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        if (tasima_) return true;
        if (m->button() != Qt::LeftButton) return false;
        const QModelIndex i = l->indexAt(yer);
        if (!i.isValid()) return false;
        basma_ = Basma{s, i.row(), yer};
        if (tasinabilir_) uzunBasma_.start();
        return false;  // the list takes the keyboard and the current row
    }
    case QEvent::MouseMove:
        if (tasima_ && !tasima_->klavye) {
            tasi(m->globalPosition().toPoint());
            return true;
        }
        if (basma_ && (yer - basma_->yer).manhattanLength() > QApplication::startDragDistance()) {
            uzunBasma_.stop();
            basma_.reset();
        }
        return true;  // no rubber-band or drag selection of the list's own
    case QEvent::MouseButtonRelease: {
        if (tasima_ && !tasima_->klavye) {
            birak();
            return true;
        }
        uzunBasma_.stop();
        if (!basma_ || m->button() != Qt::LeftButton) return false;
        const Basma b = *basma_;
        basma_.reset();
        const QModelIndex i = l->indexAt(yer);
        if (i.isValid() && i.row() == b.satir && b.sutun == s) Q_EMIT acildi(l->model()->kayit(i.row()));
        return true;
    }
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

bool ServisPanosu::tusOlayi(int s, QKeyEvent* e)
{
    PanoListesi* l = sutunlar_[s]->liste();
    const int tus = e->key();
    if (tasima_) {
        if (!tasima_->klavye) {
            if (tus == Qt::Key_Escape) vazgec();
            return true;
        }
        switch (tus) {
        case Qt::Key_Left: hedefle(std::max(0, tasima_->hedef - 1)); break;
        case Qt::Key_Right: hedefle(std::min(int(sutunlar_.size()) - 1, tasima_->hedef + 1)); break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space: birak(); break;
        case Qt::Key_Escape: vazgec(); break;
        default: break;
        }
        return true;  // nothing else moves while a card is carried
    }
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const QModelIndex i = l->currentIndex();
    switch (tus) {
    case Qt::Key_Left:
        if (s > 0) odakla(s - 1, std::max(0, i.row()));
        return true;
    case Qt::Key_Right:
        if (s + 1 < sutunlar_.size()) odakla(s + 1, std::max(0, i.row()));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (i.isValid()) Q_EMIT acildi(l->model()->kayit(i.row()));
        return true;
    case Qt::Key_Space:
        if (i.isValid() && tasinabilir_) kaldir(s, i.row(), QPoint(kIc, kIc), true);
        return true;
    default:
        return false;
    }
}

void ServisPanosu::uzunBasildi()
{
    if (!basma_ || tasima_) return;
    const Basma b = *basma_;
    basma_.reset();
    PanoListesi* l = sutunlar_.value(b.sutun) ? sutunlar_[b.sutun]->liste() : nullptr;
    if (!l || b.satir >= l->model()->rowCount()) return;
    const QRect kart = l->visualRect(l->model()->index(b.satir, 0));
    kaldir(b.sutun, b.satir, b.yer - kart.topLeft(), false);
}

void ServisPanosu::kaldir(int s, int satir, QPoint tutma, bool klavye)
{
    PanoListesi* l = sutunlar_[s]->liste();
    Tasima t;
    t.kaynak = s;
    t.satir = satir;
    t.kayit = l->model()->kayit(satir);
    t.tutma = tutma;
    t.klavye = klavye;
    tasima_ = t;
    l->setSoluk(satir);
    auto* k = new PanoKopyasi(t.kayit, this);
    kopya_ = k;
    k->raise();
    k->show();
    if (klavye) {
        hedefle(s);
    } else {
        sonFare_ = QCursor::pos();
        kenarZamani_.start();
        tasi(l->viewport()->mapToGlobal(l->visualRect(l->model()->index(satir, 0)).topLeft() + tutma));
    }
}

void ServisPanosu::tasi(const QPoint& global)
{
    if (!tasima_ || !kopya_) return;
    sonFare_ = global;
    kopya_->move(mapFromGlobal(global) - tasima_->tutma - QPoint(kopyaGolgesi, kopyaGolgesi));
    const int s = sutunAt(global);
    if (s != tasima_->hedef) hedefle(s);
}

void ServisPanosu::hedefle(int s)
{
    if (!tasima_) return;
    tasima_->hedef = s;
    for (int i = 0; i < sutunlar_.size(); ++i)
        sutunlar_[i]->setVurgu(i == s && ServisKurallari::kabulEder(tasima_->kayit, sutunlar_[i]->durum()));
    if (!tasima_->klavye || s < 0 || !kopya_) return;
    // From the keyboard the copy hovers over the chosen column's first card.
    PanoSutunu* sutun = sutunlar_[s];
    kaydirma_->ensureWidgetVisible(sutun, 0, 0);
    kopya_->move(sutun->mapTo(this, QPoint(8 - kopyaGolgesi, PanoSutunu::baslikYuksekligi + 20 - kopyaGolgesi)));
}

int ServisPanosu::hedefSutun() const
{
    if (!tasima_ || tasima_->hedef < 0 || tasima_->hedef >= sutunlar_.size()) return -1;
    return ServisKurallari::kabulEder(tasima_->kayit, sutunlar_[tasima_->hedef]->durum()) ? tasima_->hedef : -1;
}

void ServisPanosu::birak()
{
    if (!tasima_) return;
    const int h = hedefSutun();
    const EntVwServisKayit kayit = tasima_->kayit;
    const bool klavye = tasima_->klavye;
    vazgec();
    if (h < 0) return;
    if (klavye) birakilan_ = kayit.kayitId;
    Q_EMIT tasindi(kayit, sutunlar_[h]->durum());
}

void ServisPanosu::vazgec()
{
    if (!tasima_) return;
    if (PanoSutunu* s = sutunlar_.value(tasima_->kaynak)) s->liste()->setSoluk(-1);
    for (PanoSutunu* s : std::as_const(sutunlar_)) s->setVurgu(false);
    tasima_.reset();
    kenarZamani_.stop();
    delete kopya_;
}

void ServisPanosu::kenarKaydir()
{
    if (!tasima_ || tasima_->klavye) return;
    QScrollBar* bar = kaydirma_->horizontalScrollBar();
    const int x = kaydirma_->viewport()->mapFromGlobal(sonFare_).x();
    const int w = kaydirma_->viewport()->width();
    int adim = 0;
    if (x < kKenarBolgesi) adim = -14;
    else if (x > w - kKenarBolgesi) adim = 14;
    if (adim == 0) return;
    const int once = bar->value();
    bar->setValue(once + adim);
    if (bar->value() != once) tasi(sonFare_);
}

int ServisPanosu::sutunAt(const QPoint& global) const
{
    if (!kaydirma_->viewport()->rect().contains(kaydirma_->viewport()->mapFromGlobal(global))) return -1;
    for (int i = 0; i < sutunlar_.size(); ++i)
        if (sutunlar_[i]->rect().contains(sutunlar_[i]->mapFromGlobal(global))) return i;
    return -1;
}

void ServisPanosu::odakla(int s, int satir)
{
    if (s < 0 || s >= sutunlar_.size()) return;
    PanoListesi* l = sutunlar_[s]->liste();
    l->setFocus(Qt::OtherFocusReason);
    const int n = l->model()->rowCount();
    if (n > 0) {
        const QModelIndex i = l->model()->index(std::min(satir, n - 1), 0);
        if (l->visualRect(i).isEmpty()) l->tumunuYerlestir();  // a card below the cards laid out so far
        l->setCurrentIndex(i);
        l->scrollTo(i);
    }
    kaydirma_->ensureWidgetVisible(sutunlar_[s], 0, 0);
}
