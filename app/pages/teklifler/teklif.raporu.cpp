/*
 * Builds a scrolling report page for one period of quotes and makes its body anew from the loaded
 * result. Choosing a period sets the code and both ends, then calls yukle(); the loader given in
 * the constructor passes its result to goster(), which goes on to icerigiKur(), listeyiGoster()
 * and dizilimiAyarla(). A status filter takes the same rebuild without a request, because it works
 * on the report already held in rapor_. Pointers such as liste_ and listeBasligi_ belong to the
 * current build, so code that waits for a load has to read them again afterwards. The helpers in
 * the unnamed namespace make the cards, rows and painted labels the rebuild puts together.
 */
#include "pages/teklifler/teklif.raporu.h"

#include "library/belgeler/excel.islemleri.h"
#include "library/bicim/islemler.h"
#include "library/gezinme/navigator.h"
#include "library/gezinme/sayfa.baglantilari.h"
#include "library/gezinme/showdialogs.h"
#include "library/istek/yetkiler.h"
#include "library/rapor/rapor.bicim.h"
#include "library/servisler/teklif/servis.teklif.h"
#include "library/servisler/teklif/servis.teklif.rapor.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "library/theme/tema.renk.h"
#include "library/widgets/cip.satiri.h"
#include "library/widgets/grafik/cubuk.grafik.h"
#include "library/widgets/grafik/grafik.kart.h"
#include "library/widgets/liste.kart.delegate.h"
#include "library/widgets/liste.kart.model.h"
#include "library/widgets/tarih.secici.h"
#include "pages/teklifler/teklif.ekle.guncelle.h"
#include "pages/teklifler/kesik.etiket.h"
#include "pages/teklifler/teklif.rapor.hesap.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using namespace TeklifRaporHesap;

// Compared in dizilimiAyarla() with the page's width less 24, so the rows of three lie side by
// side from a page width of 644 and the two charts from 784.
constexpr int ucluGenislik = 620;
constexpr int grafikGenislik = 760;
// Limits the cards made for the list, not the count handed to the heading. The text of ilk200_
// spells out 200 itself, so the two have to change together.
constexpr int listeSiniri = 200;

// Paired by position with cipKodlari(): the index of the tapped label picks the code, so "Bu Yıl"
// at index 2 gives "yil". An entry added or moved here needs the same change there.
const QStringList& cipAdlari()
{
    static const QStringList l{QStringLiteral("Bu Ay"), QStringLiteral("Son 3 Ay"), QStringLiteral("Bu Yıl"), QStringLiteral("Son 12 Ay")};
    return l;
}
const QStringList& cipKodlari()
{
    static const QStringList l{QStringLiteral("ay"), QStringLiteral("3ay"), QStringLiteral("yil"), QStringLiteral("12ay")};
    return l;
}

// Plain text keeps a customer name with markup characters from being read as rich text. Letting
// the mouse through makes a click on the label reach the card button under it.
QLabel* raporEtiketi(const QString& metin, Tema::MetinRolu rol, QWidget* ust = nullptr)
{
    auto* l = new QLabel(metin, ust);
    l->setTextFormat(Qt::PlainText);
    Tema::uygula(l, rol);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

// A large figure in its own colour. Painted here: inside a card that is a button the style
// sheet's text colour would reach a label's palette.
class RenkliDeger : public QLabel {
public:
    RenkliDeger(const QString& metin, const QColor& renk) : QLabel(metin), renk_(renk)
    {
        setTextFormat(Qt::PlainText);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFont(Tema::yazi(font(), Tema::pikselBoyu(Tema::MetinRolu::DialogBasligi), QFont::Bold));
    }

protected:
    // Draws a single line, cut with an ellipsis at the label's width. The base class does not
    // paint at all, so the pen set from renk_ is what decides the colour.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(font());
        p.setPen(renk_);
        p.drawText(contentsRect(), int(alignment()), fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width()));
    }

private:
    QColor renk_;
};

QLabel* buyukDeger(const QString& metin, const QColor& renk)
{
    return new RenkliDeger(metin, renk);
}

QLabel* ikonKaresi(const QString& ikon, const QColor& renk)
{
    auto* l = new QLabel;
    QPixmap pm(40, 40);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QColor zemin = renk;
    zemin.setAlphaF(0.12);
    p.setBrush(zemin);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0, 0, 40, 40), 10, 10);
    // (40 - 24) / 2 = 8, the offset that centres the 24 px icon in the square.
    p.drawPixmap(8, 8, Ikon::pixmap(ikon, renk, 24));
    p.end();
    l->setPixmap(pm);
    l->setFixedSize(40, 40);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

// The avatar of a leading customer: the first letter of the name, "?" without one.
// A chart card's content kept at its top: the two cards of a row share the taller one's height, and
// the shorter one's title would otherwise float down to its middle.
QWidget* ustteTut(QWidget* icerik)
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(icerik);
    l->addStretch(1);
    return w;
}

// A leading customer's avatar: the first letter of the name, "?" without one, on a pale disc.
QLabel* harfAvatari(const QString& ad, QWidget* parent)
{
    // Trimmed first, so a leading space cannot become the letter: "  acme" gives "A", and a name
    // made of blanks gives "?".
    const QString harf = ad.trimmed().isEmpty() ? QStringLiteral("?") : ad.trimmed().left(1).toUpper();
    constexpr int cap = 36;
    const qreal dpr = parent ? parent->devicePixelRatioF() : 1.0;
    // The pixmap holds device pixels but is told its ratio, so the drawing below stays in units of
    // 36. At a ratio of 2 it is 72 pixels across and keeps its edges sharp.
    QPixmap pm(QSize(cap, cap) * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Tema::alfa(Tema::Palet::birincil, 0.12));
    p.drawEllipse(QRectF(0, 0, cap, cap));
    p.setFont(Tema::yazi(QFont(), 15, QFont::Bold));
    p.setPen(Tema::Palet::birincil);
    p.drawText(QRectF(0, 0, cap, cap), Qt::AlignCenter, harf);
    p.end();
    auto* l = new QLabel(parent);
    l->setObjectName(QStringLiteral("musteriAvatari"));
    l->setPixmap(pm);
    l->setFixedSize(cap, cap);
    return l;
}

// One leading customer: avatar, the name on up to two lines (whole under the pointer when it is
// cut even so), the counts under it, the amount at the right.
QWidget* musteriSatiri(const EntTeklifMusteri& m, QWidget* parent)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QStringLiteral("musteriSatiri"));
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(4, 6, 4, 6);
    l->setSpacing(12);
    l->addWidget(harfAvatari(m.musteri, w), 0, Qt::AlignVCenter);
    auto* v = new QVBoxLayout;
    v->setSpacing(2);
    auto* ad = new KesikEtiket(m.musteri, w, 2);
    ad->setObjectName(QStringLiteral("musteriAdi"));
    ad->setFont(Tema::yazi(ad->font(), 14, QFont::DemiBold));
    Tema::renkVer(ad, Tema::Palet::metin);
    v->addWidget(ad);
    QLabel* alt = raporEtiketi(musteriAltYazi(m), Tema::MetinRolu::Ikincil, w);
    alt->setObjectName(QStringLiteral("musteriAltYazi"));
    alt->setWordWrap(true);
    v->addWidget(alt);
    // The stretch gives the name column the width left over by the avatar and the amount, so a
    // long name wraps or is cut before the amount loses room.
    l->addLayout(v, 1);
    QLabel* tutar = raporEtiketi(paraTL(m.tutar), Tema::MetinRolu::Govde, w);
    tutar->setObjectName(QStringLiteral("musteriTutari"));
    tutar->setFont(Tema::yazi(tutar->font(), 14, QFont::Bold));
    Tema::renkVer(tutar, Tema::Palet::metin);
    l->addWidget(tutar, 0, Qt::AlignVCenter);
    return w;
}

// The report's rows start with a narrow bar in their status colour, where the cards have their
// avatar.
class DurumSeritliKart : public ListeKartDelegate {
public:
    // Used both by the delegate's constructor and by the list made in icerigiKur(), so the two
    // work with the same measures. The avatar width of 4 equals the width of the bar drawn in
    // paint().
    static ListeKartGorunum gorunum()
    {
        ListeKartGorunum g;
        g.avatarCap = 4;
        g.metinAraligi = 14;
        return g;
    }
    explicit DurumSeritliKart(QObject* parent) : ListeKartDelegate(parent, gorunum()) {}
    // The colours are looked up by row number, so a new set of cards needs a new list in the same
    // order.
    void setRenkler(QList<QColor> r) { renkler_ = std::move(r); }

    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        ListeKartDelegate::paint(p, o, i);
        const Yerlesim y = yerlesim(o.rect, i, o.widget);
        // The bar is inset by 10 at the top and bottom: a card 72 high gets a bar of 52. The floor
        // of 8 keeps a very low card from giving a zero or negative height.
        const QRectF serit(y.avatar.left(), y.kart.top() + 10, 4, std::max<qreal>(8, y.kart.height() - 20));
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(Qt::NoPen);
        // value() gives the pale colour for a row without an entry, so a repaint while cards and
        // colours differ in number does not read past the list.
        p->setBrush(renkler_.value(i.row(), Tema::Palet::soluk));
        p->drawRoundedRect(serit, 2, 2);
        p->restore();
    }

private:
    QList<QColor> renkler_;
};

// A status group: tinted and outlined in its colour while it filters the list; a bar filled to
// its share of all quotes.
class DurumKarti : public QPushButton {
public:
    // Whether the card is selected is settled here and not changed later; a new filter makes new
    // cards through icerigiKur(). pay is a share from 0 to 1, not a percentage.
    DurumKarti(const QString& durum, const EntTeklifGrup& g, double pay, bool secili, QWidget* parent = nullptr)
        : QPushButton(parent), renk_(durumRengi(durum)), pay_(pay), secili_(secili)
    {
        setObjectName(QStringLiteral("durum_") + durum);
        setCursor(Qt::PointingHandCursor);
        setFlat(true);
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(14, 12, 14, 14);
        l->setSpacing(4);
        auto* ust = new QHBoxLayout;
        ust->addWidget(ikonKaresi(durum == TeklifDurum::faturalandi ? QStringLiteral("receipt_long")
                                  : durum == TeklifDurum::onaylandi ? QStringLiteral("check_circle")
                                                                     : QStringLiteral("hourglass_empty"),
                                  renk_));
        QLabel* ad = raporEtiketi(durumAdi(durum), Tema::MetinRolu::KartBasligi);
        ad->setWordWrap(true);
        ust->addWidget(ad, 1);
        l->addLayout(ust);
        QLabel* adet = buyukDeger(QString::number(g.adet), renk_);
        adet->setObjectName(QStringLiteral("adet"));
        l->addWidget(adet);
        QLabel* tutar = raporEtiketi(paraTL(g.tutar), Tema::MetinRolu::Govde);
        tutar->setObjectName(QStringLiteral("tutar"));
        tutar->setWordWrap(true);
        l->addWidget(tutar);
        l->addSpacing(10);  // the bar is painted here
        // The first percent sign stays as text and %1 after it is filled in, so a share of 0.25
        // reads "%25", with the sign in front as Turkish writes it.
        QLabel* alt = raporEtiketi(QStringLiteral("%%1 • %2").arg(QString::number(pay * 100, 'f', 0),
                                                             secili ? QStringLiteral("Listede gösteriliyor") : QStringLiteral("Listelemek için dokun")),
                             Tema::MetinRolu::Ikincil);
        // paintEvent() finds this label by its name to place the bar above it, so the name must
        // stay the same in both places.
        alt->setObjectName(QStringLiteral("pay"));
        alt->setWordWrap(true);  // three cards side by side from 620 px: their texts wrap, not widen the row
        l->addWidget(alt);
        setMinimumHeight(l->sizeHint().height());
    }
    // A push button works out its size from its own text and icon, and both are empty here.
    // Without these two overrides the layout's content would not count.
    QSize sizeHint() const override { return layout()->sizeHint(); }
    QSize minimumSizeHint() const override { return layout()->minimumSize(); }

protected:
    // Replaces the button's own painting entirely, which is why the focus ring is drawn here too;
    // without it the keyboard user would not see which card is current.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The inset of 1 leaves room for half of the 1.6 px outline, which would otherwise be
        // clipped at the widget's edge.
        const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
        QColor zemin = renk_;
        zemin.setAlphaF(0.08);
        p.setBrush(secili_ ? zemin : QColor(Qt::white));
        p.setPen(QPen(secili_ ? renk_ : Tema::Palet::kenar, secili_ ? 1.6 : 1));
        p.drawRoundedRect(r, 12, 12);
        if (hasFocus()) {
            p.setPen(QPen(Tema::Palet::birincil, 2));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 10, 10);
        }
        const QWidget* alt = findChild<QLabel*>(QStringLiteral("pay"));
        // The bar follows the share label, wherever wrapped texts above have pushed it: with the
        // label's top at 120 the bar covers 110 to 115, within the spacing the constructor left.
        const qreal y = alt ? alt->geometry().top() - 10 : height() - 24;
        const QRectF bar(14, y, width() - 28, 5);
        QColor arka = renk_;
        arka.setAlphaF(0.15);
        p.setPen(Qt::NoPen);
        p.setBrush(arka);
        p.drawRoundedRect(bar, 2.5, 2.5);
        if (pay_ > 0) {
            p.setBrush(renk_);
            // A card 228 wide has a bar of 200, so a share of 0.25 fills 50. The clamp keeps a
            // share above 1 inside the bar.
            p.drawRoundedRect(QRectF(bar.left(), bar.top(), bar.width() * std::clamp(pay_, 0.0, 1.0), bar.height()), 2.5, 2.5);
        }
    }

private:
    QColor renk_;
    double pay_;
    bool secili_;
};

QWidget* ozetKutusu(const QString& ad, const QString& ikon, const QColor& renk, const QString& deger, const QString& etiketMetni,
                    const QString& alt)
{
    auto* k = new QFrame;
    k->setObjectName(ad);
    k->setProperty("rol", QStringLiteral("kart"));
    auto* l = new QHBoxLayout(k);
    l->setContentsMargins(14, 12, 14, 12);
    l->setSpacing(12);
    l->addWidget(ikonKaresi(ikon, renk), 0, Qt::AlignTop);
    auto* v = new QVBoxLayout;
    v->setSpacing(2);
    QLabel* d = buyukDeger(deger, renk);
    d->setObjectName(QStringLiteral("deger"));
    v->addWidget(d);
    for (QLabel* e : {raporEtiketi(etiketMetni, Tema::MetinRolu::KartBasligi), raporEtiketi(alt, Tema::MetinRolu::Ikincil)}) {
        e->setWordWrap(true);
        v->addWidget(e);
    }
    l->addLayout(v, 1);
    return k;
}

}  // namespace

// Returned by reference so that another clock can be assigned. The one static serves each page in
// the process and keeps an assigned clock until it is replaced; the list's fallback date and the
// export read it too.
std::function<QDateTime()>& TeklifRaporu::saat()
{
    static std::function<QDateTime()> s = [] { return QDateTime::currentDateTime(); };
    return s;
}

TeklifRaporu::TeklifRaporu(QWidget* parent) : SayfaTabani(QStringLiteral("Teklif Raporu"), parent)
{
    setObjectName(QStringLiteral("teklifRaporu"));
    excel_ = eylemEkle(QStringLiteral("table_view"), QStringLiteral("Excel'e Aktar"), QStringLiteral("raporExcel"));
    // Nothing can be exported before a report is held; goster() switches the button with each
    // result.
    excel_->setEnabled(false);
    connect(excel_, &QToolButton::clicked, this, [this] { excel(); });

    cipler_ = new CipSatiri(this);
    cipler_->setObjectName(QStringLiteral("aralikSecici"));
    connect(cipler_, &CipSatiri::secildi, this, [this](const QString& ad) {
        // One tap on a new chip can reach this handler and also the chip's own clicked handler
        // from cipleriGoster(). The flag makes a clicked handler that follows return at once, and
        // the zero timer clears it when control is back in the event loop, so the next tap counts
        // again.
        cipIslendi_ = true;
        QTimer::singleShot(0, this, [this] { cipIslendi_ = false; });
        const int i = int(cipAdlari().indexOf(ad));
        // The custom chip is labelled with its dates or "Özel aralık", neither of which is in
        // cipAdlari(), so it gives -1 and opens the date picker.
        if (i >= 0) aralikSec(cipKodlari().at(i));
        else ozelAralik();
    });
    ustDuzen()->addWidget(cipler_);

    auto* kaydirma = new QScrollArea;
    kaydirma->setObjectName(QStringLiteral("raporGovde"));
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    // No Tab stop of its own: it shows no focus; the cards and the list inside take the keyboard.
    kaydirma->setFocusPolicy(Qt::NoFocus);
    kaydirma_ = kaydirma;
    icerikKutusu_ = new QWidget;
    kolon_ = new QVBoxLayout(icerikKutusu_);
    kolon_->setContentsMargins(12, 8, 12, 24);
    kolon_->setSpacing(12);
    kaydirma->setWidget(icerikKutusu_);
    setIcerik(kaydirma);
    setBosGorunum(QStringLiteral("Rapor alınamadı."), QStringLiteral("query_stats"));

    // The lambda reads bas_ and bit_ when it runs, not when it is registered, so each load asks
    // for the period held at that moment.
    SayfaTabani::yukleyici([this] { return TeklifRaporServis().ozet(bas_, bit_); },
                           [this](std::optional<EntTeklifRapor> r) { return goster(std::move(r)); });
    // The end comes first because the start is worked out from it; one reading of the clock then
    // serves both.
    bit_ = saat()();
    bas_ = aralikBasi(aralikKodu_, bit_);
    cipleriGoster();
}

// Redraws the chip row from aralikKodu_, bas_ and bit_, so callers set all three before calling
// it.
void TeklifRaporu::cipleriGoster()
{
    QStringList adlar = cipAdlari();
    const QString ozel = aralikKodu_ == QLatin1String("ozel")
                             ? bas_.date().toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" — ") + bit_.date().toString(QStringLiteral("dd.MM.yyyy"))
                             : QStringLiteral("Özel aralık");
    adlar.append(ozel);
    cipler_->setSecenekler(adlar);
    const int i = int(cipKodlari().indexOf(aralikKodu_));
    // A code that is not among the presets, such as "ozel", gives -1 and marks the last chip.
    cipler_->setSecili(i >= 0 ? adlar.at(i) : ozel);
    if (QPushButton* c = cipler_->cip(ozel)) c->setIcon(Ikon::icon(QStringLiteral("calendar_today"), Tema::Palet::birincil, 18));
    // A tap on the chosen chip loads again too (the row itself reports only a new choice).
    for (const QString& ad : adlar)
        if (QPushButton* c = cipler_->cip(ad))
            connect(c, &QPushButton::clicked, this, [this, ad] {
                // secildi has already dealt with this tap; without the check a new choice would
                // load twice or open the picker twice.
                if (cipIslendi_) return;
                const int k = int(cipAdlari().indexOf(ad));
                if (k >= 0) aralikSec(cipKodlari().at(k));
                else ozelAralik();
            });
}

// Takes the end of the period from the clock again, so tapping the preset already chosen brings
// the report up to the present. The status filter is kept.
void TeklifRaporu::aralikSec(const QString& kod)
{
    aralikKodu_ = kod;
    bit_ = saat()();
    bas_ = aralikBasi(kod, bit_);
    cipleriGoster();
    yukle();
}

Kit::Gorev TeklifRaporu::ozelAralik()
{
    const AralikSeciciAyarlari ayar{.baslangic = bas_.date(), .bitis = bit_.date(), .ilk = QDate(2020, 1, 1),
                                    .son = QDate(2100, 1, 1), .yardim = QStringLiteral("Rapor dönemi")};
    // The leading :: picks the free function that shows the picker. The plain name would find the
    // member aralikSec(), which takes a period code.
    const auto secim = co_await ::aralikSec(ayar);
    if (!secim) {
        cipleriGoster();  // the chip row marked the custom chip; the period stays
        co_return;
    }
    // The code and both dates change only after the picker has given an answer, so a cancelled
    // picker leaves them matching the report on screen.
    aralikKodu_ = QStringLiteral("ozel");
    bas_ = QDateTime(secim->first, QTime(0, 0));
    bit_ = QDateTime(secim->second, QTime(0, 0));
    cipleriGoster();
    yukle();
}

// Takes the result of each load. Without a value the export is switched off and the empty view is
// asked for, while the widgets of the last build stay as they were. A report with zero quotes
// still has a value, so it is shown as content with its own "no data" texts.
SayfaTabani::Durum TeklifRaporu::goster(std::optional<EntTeklifRapor> r)
{
    rapor_ = std::move(r);
    excel_->setEnabled(rapor_.has_value());
    if (!rapor_) return Durum::Bos;
    icerigiKur();
    return Durum::Icerik;
}

void TeklifRaporu::filtreyiDegistir(const QString& durum)
{
    // Choosing the active status again clears the filter. The clear button relies on this by
    // passing durumFiltresi_ itself, so durum may refer to that very member; the new value is
    // worked out before it is assigned.
    durumFiltresi_ = durumFiltresi_ == durum ? QString() : durum;
    // The whole body is made again because the status cards fix their selected look when they are
    // constructed.
    if (rapor_) icerigiKur();
}

// rapor_ must hold a value, since it is dereferenced without a check here and in listeyiGoster();
// both callers see to that. The last two calls depend on the widgets made before them: one fills
// the new list, the other turns the new rows, which start out side by side, to suit the page's
// width.
void TeklifRaporu::icerigiKur()
{
    // The old content goes at once from the page (a tapped card may still be in its signal).
    while (QLayoutItem* it = kolon_->takeAt(0)) {
        if (QWidget* w = it->widget()) {
            w->hide();
            w->setParent(nullptr);
            // Deleted only when control returns to the event loop, so a card that is still
            // emitting clicked lives until its handlers are done.
            w->deleteLater();
        }
        // takeAt() hands over the layout item, which does not own the widget. The closing stretch
        // has no widget, so this line is all that frees it.
        delete it;
    }
    // The stored pointers lead into the widgets just dropped, so they are reset before anything
    // new is built.
    ucluler_.clear();
    liste_ = nullptr;
    const EntTeklifRapor& r = *rapor_;

    auto* ozet = new QWidget;
    auto* ol = new QBoxLayout(QBoxLayout::LeftToRight, ozet);
    ol->setContentsMargins(0, 0, 0, 0);
    ol->setSpacing(12);
    ol->addWidget(ozetKutusu(QStringLiteral("verilenTeklif"), QStringLiteral("description"), Tema::Palet::birincil,
                             QString::number(r.toplamAdet), QStringLiteral("Verilen Teklif"), paraTL(r.toplamTutar)),
                  1);
    ol->addWidget(ozetKutusu(QStringLiteral("onayOrani"), QStringLiteral("thumb_up"), durumRengi(TeklifDurum::onaylandi),
                             oranMetni(r.onayOrani), QStringLiteral("Onay Oranı"), QStringLiteral("Onaylanan + faturalanan")),
                  1);
    ol->addWidget(ozetKutusu(QStringLiteral("faturaOrani"), QStringLiteral("receipt_long"), durumRengi(TeklifDurum::faturalandi),
                             oranMetni(r.faturaOrani), QStringLiteral("Faturalanma Oranı"), QStringLiteral("Faturaya dönüşen teklif")),
                  1);
    ucluler_.append(ol);
    kolon_->addWidget(ozet);

    auto* gruplar = new QWidget;
    auto* gl = new QBoxLayout(QBoxLayout::LeftToRight, gruplar);
    gl->setContentsMargins(0, 0, 0, 0);
    gl->setSpacing(12);
    for (const QString& d : durumlar()) {
        const EntTeklifGrup g = r.grup(d);
        // 3 quotes out of 12 give 0.25. An empty period gives 0 instead of a division by zero.
        const double pay = r.toplamAdet == 0 ? 0 : double(g.adet) / double(r.toplamAdet);
        auto* k = new DurumKarti(d, g, pay, durumFiltresi_ == d);
        connect(k, &QPushButton::clicked, this, [this, d] { filtreyiDegistir(d); });
        gl->addWidget(k, 1);
    }
    ucluler_.append(gl);
    kolon_->addWidget(gruplar);

    // Charts: quotes per month, and the leading customers.
    auto* grafikler = new QWidget;
    grafikler_ = new QBoxLayout(QBoxLayout::LeftToRight, grafikler);
    grafikler_->setContentsMargins(0, 0, 0, 0);
    grafikler_->setSpacing(12);
    QWidget* aylik = nullptr;
    if (r.aylik.isEmpty()) {
        aylik = raporEtiketi(QStringLiteral("Veri yok."), Tema::MetinRolu::Bos);
    } else {
        // The series, the colours and the names handed to the chart are matched by position:
        // invoiced, approved, waiting. Changing the order in one place means changing it in all
        // three.
        QList<QList<double>> seriler(3);
        for (const EntTeklifAylik& a : r.aylik) {
            seriler[0].append(double(a.faturalandi));
            seriler[1].append(double(a.onaylandi));
            seriler[2].append(double(a.bekliyor));
        }
        // The lambda given to the chart outlives this function and r refers into rapor_, which the
        // next load replaces, so it works on its own copy of the months.
        const QList<EntTeklifAylik> aylar = r.aylik;
        auto* g = new YigilmisCubukGrafik(ayEtiketleri(aylar), seriler,
                                          {durumRengi(TeklifDurum::faturalandi), durumRengi(TeklifDurum::onaylandi), durumRengi(TeklifDurum::bekliyor)},
                                          {durumAdi(TeklifDurum::faturalandi), durumAdi(TeklifDurum::onaylandi), durumAdi(TeklifDurum::bekliyor)},
                                          [aylar](int i) { return i >= 0 && i < aylar.size() ? ayBasligi(aylar.at(i)) : QString(); }, 200);
        g->setObjectName(QStringLiteral("aylikGrafik"));
        aylik = g;
    }
    // Stretch 3 here against 2 for the customers: side by side in a row 1000 wide, they get
    // roughly 600 and 400.
    grafikler_->addWidget(new GrafikKart(QStringLiteral("Aylık Verilen Teklifler"), ustteTut(aylik)), 3);

    QWidget* musteriler = nullptr;
    if (r.topMusteri.isEmpty()) {
        musteriler = raporEtiketi(QStringLiteral("Veri yok."), Tema::MetinRolu::Bos);
    } else {
        auto* ml = new QWidget;
        ml->setObjectName(QStringLiteral("musteriler"));
        auto* mv = new QVBoxLayout(ml);
        mv->setContentsMargins(0, 0, 0, 0);
        mv->setSpacing(2);
        for (const EntTeklifMusteri& m : r.topMusteri) mv->addWidget(musteriSatiri(m, ml));
        musteriler = ml;
    }
    grafikler_->addWidget(new GrafikKart(QStringLiteral("En Çok Teklif Verilen Müşteriler"), ustteTut(musteriler)), 2);
    kolon_->addWidget(grafikler);

    // The quotes, under the status filter.
    auto* listeIci = new QWidget;
    auto* ll = new QVBoxLayout(listeIci);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->setSpacing(8);
    filtreKaldir_ = new QToolButton;
    filtreKaldir_->setObjectName(QStringLiteral("filtreyiKaldir"));
    filtreKaldir_->setText(QStringLiteral("Filtreyi kaldır"));
    filtreKaldir_->setIcon(Ikon::icon(QStringLiteral("close"), Tema::Palet::birincil, 18));
    filtreKaldir_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    filtreKaldir_->setAutoRaise(true);
    connect(filtreKaldir_, &QToolButton::clicked, this, [this] { filtreyiDegistir(durumFiltresi_); });
    listeBos_ = raporEtiketi(QStringLiteral("Bu grupta teklif yok."), Tema::MetinRolu::Bos);
    listeBos_->setObjectName(QStringLiteral("listeBos"));
    liste_ = new ListeKartListesi(nullptr, DurumSeritliKart::gorunum());
    liste_->setObjectName(QStringLiteral("raporListesi"));
    // setItemDelegate() takes no ownership. With the list as its parent, the delegate goes away
    // together with the list at the next rebuild.
    liste_->setItemDelegate(new DurumSeritliKart(liste_));
    liste_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The fixed height set in listeyiGoster() rests on the same assumption: it multiplies the
    // height of the first row by the number of cards.
    liste_->setUniformItemSizes(true);
    // The list is as tall as its cards and the report scrolls: the card the arrows reach is
    // brought into sight here.
    connect(liste_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) { kartiGoster(i); });
    // The invoice's id travels in the card's Veri role; listeyiGoster() puts it there along with
    // the action name compared here.
    connect(liste_, &ListeKartListesi::sagOgeTiklandi, this, [this](const QModelIndex& i, const QString& eylem) {
        if (eylem == QLatin1String("fatura")) faturaAc(i.data(ListeKartRol::Veri).toLongLong());
    });
    ilk200_ = raporEtiketi(QStringLiteral("İlk 200 teklif gösteriliyor; tamamı için Excel'e aktarın."), Tema::MetinRolu::Aciklama);
    ilk200_->setObjectName(QStringLiteral("ilk200"));
    // The trailing underscore is needed because "not" is a reserved word in C++.
    QLabel* not_ = raporEtiketi(QStringLiteral("Faturalanan: Teklif listesindeki 'Faturaya Dönüştür' ile kesilen faturalar. Bu özellikten önce "
                                         "dönüştürülen teklifler 'Onaylanan / Onay Bekleyen' olarak görünür."),
                          Tema::MetinRolu::Ikincil);
    not_->setWordWrap(true);
    ll->addWidget(listeBos_);
    ll->addWidget(liste_);
    ll->addWidget(ilk200_);
    ll->addWidget(not_);
    auto* kart = new GrafikKart(QString(), listeIci, filtreKaldir_);
    listeBasligi_ = kart->baslikEtiketi();
    listeBasligi_->setObjectName(QStringLiteral("listeBasligi"));
    kolon_->addWidget(kart);
    kolon_->addStretch(1);
    listeyiGoster();
    dizilimiAyarla();
}

// Turns the filtered quotes into at most listeSiniri cards and decides which of the surrounding
// texts show. Cards and bar colours are filled in the same loop, which keeps row i of one in step
// with row i of the other.
void TeklifRaporu::listeyiGoster()
{
    const QList<EntTeklifRaporSatir> satirlar = suz(rapor_->teklifler, durumFiltresi_);
    listeBasligi_->setText(listeBasligi(durumFiltresi_, satirlar.size()));
    filtreKaldir_->setVisible(!durumFiltresi_.isEmpty());
    // The invoice icon is offered only where a page opener is registered and the user has the
    // right to see invoices.
    const bool faturaAcilir = SayfaBaglantilari::faturaOlustur && Yetkiler::gorur(u"fatura");
    static const QIcon fatura = Ikon::icon(QStringLiteral("receipt"), Tema::Palet::basari, 22);
    // The same icon in a transparent colour: a row without an invoice to open takes up the same
    // width, so the amounts stay in one column.
    static const QIcon bosluk = Ikon::icon(QStringLiteral("receipt"), Qt::transparent, 22);
    QList<ListeKart> kartlar;
    QList<QColor> renkler;
    const qsizetype n = std::min<qsizetype>(satirlar.size(), listeSiniri);
    kartlar.reserve(n);
    renkler.reserve(n);
    const QDate bugun = saat()().date();
    for (qsizetype i = 0; i < n; ++i) {
        const EntTeklifRaporSatir& s = satirlar.at(i);
        const QColor renk = durumRengi(s.durum);
        // The day is taken in local time: 22:30 UTC belongs to the next day at UTC+3. A quote
        // without a valid date is shown with today's date.
        const QDate gun = s.tarih && s.tarih->isValid() ? s.tarih->zaman.toLocalTime().date() : bugun;
        ListeKartSagOge tutar{.ikon = {}, .metin = paraTL(s.tlTutar), .renk = Tema::Palet::metin};
        // For this currency value the quote's own total goes under the lira amount with a dollar
        // sign; with other values the lira amount stands alone.
        if (s.dovizTuru == 2) {
            tutar.altMetin = QStringLiteral("$") + Islemler::fiyatFormat(s.genelToplam);
            tutar.altRenk = Tema::Palet::ikincil;
        }
        QList<ListeKartSagOge> sag{tutar};
        if (s.faturaId && faturaAcilir)
            sag.append({.ikon = fatura, .metin = {}, .renk = Tema::Palet::basari, .ipucu = QStringLiteral("Faturayı aç"), .eylem = QStringLiteral("fatura")});
        else
            sag.append({.ikon = bosluk, .metin = {}, .renk = Qt::transparent});
        renkler.append(renk);
        // A quote without a customer name is titled with its number. One without an invoice stores
        // 0, which faturaAc() turns away as below 1.
        ListeKart k{.ikon = {},
                    .baslik = s.musteriAdi.isEmpty() ? QStringLiteral("Teklif #%1").arg(s.id) : s.musteriAdi,
                    .altYazi = QStringLiteral("#%1 • %2 • %3").arg(s.id).arg(gun.toString(QStringLiteral("dd.MM.yyyy")), durumAdi(s.durum)),
                    .sagWidget = sag,
                    .onTap = {},
                    .secili = false,
                    .veri = QVariant::fromValue(s.faturaId.value_or(0))};
        k.onTap = [this, s] { teklifAc(s); };  // read-only for quote readers
        kartlar.append(std::move(k));
    }
    // The colours go in before the cards, so a repaint set off by the model change already finds
    // the matching list.
    if (auto* d = dynamic_cast<DurumSeritliKart*>(liste_->itemDelegate())) d->setRenkler(std::move(renkler));
    liste_->kartModeli()->setKartlar(std::move(kartlar));
    int h = 4;
    // Measured after setKartlar(), since the height comes from a row in the model; with no cards
    // there is no first row to ask. Three cards of 80 give 4 + 240 = 244.
    if (n > 0) h += int(n) * liste_->sizeHintForRow(0);
    liste_->setFixedHeight(h);
    liste_->setVisible(n > 0);
    listeBos_->setVisible(n == 0);
    // Compares the full filtered count: at 200 quotes the note stays hidden, at 201 it shows.
    ilk200_->setVisible(satirlar.size() > listeSiniri);
}

// Runs after each rebuild and on each resize. On a page 700 wide w is 676, so the rows of three
// lie side by side while the charts are stacked.
void TeklifRaporu::dizilimiAyarla()
{
    // The page's width less the column's margins: the content may not be laid out yet.
    const int w = width() - 24;
    for (QBoxLayout* l : ucluler_) l->setDirection(w >= ucluGenislik ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Null until the first report is built, and a resize can come before that.
    if (grafikler_) grafikler_->setDirection(w >= grafikGenislik ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void TeklifRaporu::resizeEvent(QResizeEvent* event)
{
    SayfaTabani::resizeEvent(event);
    dizilimiAyarla();
}

// The row is taken by value because the coroutine goes on using it after the reload has replaced
// the report it came from.
Kit::Gorev TeklifRaporu::teklifAc(EntTeklifRaporSatir satir)
{
    const EntTeklif t = co_await TeklifServis().getirID(satir.id);
    // A quote that did not load is not opened as a new one.
    if (!t.id) {
        co_await ShowDialogs::instance().showAlert(QStringLiteral("Teklif yüklenemedi."), QStringLiteral("Uyarı"));
        co_return;
    }
    const Kit::DialogBoyutu tam{.full = true, .appBar = true, .tamForm = true};
    // The dialog's answer is not looked at: the report is loaded again however the form was
    // closed.
    co_await Kit::dialogAc<bool>(new TeklifEkleGuncelle(t, false), tam);
    // The report stays on screen while it loads again. Its list is made anew by each load: the
    // keyboard that was on it goes back to the quote's card, or to the card now at its place.
    const int eskiSatir = liste_ ? liste_->currentIndex().row() : -1;
    // Read before the reload, which may replace liste_. The page's own focusWidget() also covers
    // the moment when the application's focus is elsewhere but the list was the last child of the
    // page to hold it.
    const bool listede = liste_ && (QApplication::focusWidget() == liste_ || focusWidget() == liste_);
    co_await yerindeYukle();
    if (listede) kartaDon(satir.id, eskiSatir);
}

// Picks the row to return to: the quote's own card if it is still among those shown, otherwise the
// old row limited to the list. With 5 cards left, an old row of 7 becomes 4, and -1 becomes 0.
// Nothing happens without a report or cards, or when this page is not the one on top.
void TeklifRaporu::kartaDon(qint64 teklifId, int eskiSatir)
{
    if (!liste_ || !rapor_ || !rotasiUstte() || liste_->model()->rowCount() == 0) return;
    // Filtered with the same arguments as in listeyiGoster(), so index i here is the card at row
    // i. The loop stops at the number of cards, as the filtered list may be longer.
    const QList<EntTeklifRaporSatir> satirlar = suz(rapor_->teklifler, durumFiltresi_);
    const int n = liste_->model()->rowCount();
    int satir = std::clamp(eskiSatir, 0, n - 1);
    for (int i = 0; i < n && i < satirlar.size(); ++i)
        if (satirlar.at(i).id == teklifId) satir = i;
    liste_->setCurrentIndex(liste_->model()->index(satir, 0));
    // The new list shows after this turn of the event loop.
    QTimer::singleShot(0, liste_, [this, l = liste_] {
        // Checked again because another page may have opened since the timer was set. The list is
        // the timer's context, so nothing runs if it has been deleted by then.
        if (!rotasiUstte()) return;
        l->setFocus(Qt::OtherFocusReason);
        kartiGoster(l->currentIndex());
    });
}

void TeklifRaporu::kartiGoster(const QModelIndex& i)
{
    // mapTo() needs the scrolled content to be an ancestor of the list. That does not hold while
    // icerigiKur() is still assembling a new list, nor for one already taken off the page.
    if (!liste_ || !i.isValid() || !kaydirma_->widget()->isAncestorOf(liste_)) return;
    const QRect r = liste_->visualRect(i);
    const QPoint p = liste_->viewport()->mapTo(kaydirma_->widget(), r.center());
    // The margin is counted from the card's centre: for a card 80 high it is 44, which brings the
    // whole card into view with 4 px to spare at either edge.
    kaydirma_->ensureVisible(p.x(), p.y(), 0, r.height() / 2 + 4);
}

Kit::Gorev TeklifRaporu::faturaAc(qint64 faturaId)
{
    if (!SayfaBaglantilari::faturaOlustur || faturaId < 1) co_return;
    SayfaBaglantilari::FaturaAcilisi a;
    a.faturaId = faturaId;
    a.alis = false;
    SayfaTabani* fatura = SayfaBaglantilari::faturaOlustur(std::move(a));
    // The opener may give no page back, and then there is nothing to show.
    if (!fatura) co_return;
    co_await Kit::sayfaAc<bool>(fatura, Kit::Yenile::kapaninca(this));
}

Kit::Gorev TeklifRaporu::excel()
{
    if (!rapor_) co_return;
    // The whole report is handed over, not the filtered list, so neither the status filter nor the
    // limit of 200 cuts the export.
    const QList<QVariantList> satirlar = excelSatirlari(*rapor_, saat()().date());
    // Matched to the columns by position, so they have to follow the order in which
    // excelSatirlari() lays them out.
    const QList<double> genislikler{12, 36, 16, 16, 10, 10};
    co_await ExcelIslemleri::raporExcel(excelDosyaAdi(bas_, bit_), satirlar, genislikler, QStringLiteral("Teklif Raporu"));
}
