/*
 * Builds the small controls the report pages share: a header with its buttons, a search field, a
 * clickable date box, a note box, a row of chips and a coroutine that asks for a date. Each
 * control is put together in its constructor and hands the user's actions to callbacks it was
 * given, testing for an empty one before the call. State that can change later goes through a
 * setter, and the date and note boxes use that same setter to fill themselves at the end of
 * construction. The two boxes paint their own rounded frame behind their child labels with one
 * shared helper.
 */
#include "library/rapor/rapor.kit.h"

#include "library/kit/tek.islem.h"
#include "library/rapor/rapor.renk.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/theme/tema.cizim.h"
#include "library/theme/tema.metin.h"
#include "library/theme/tema.renk.h"
#include "library/widgets/grafik/akis.duzeni.h"
#include "library/widgets/tarih.secici.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// The button comes back without a parent; the layout it is added to hands it to the widget that
// owns the layout. As it has no text, the tooltip also serves as its accessible name.
QToolButton* ikonDugmesi(const QString& ad, const QString& glif, const QString& ipucu)
{
    auto* b = new QToolButton;
    b->setObjectName(ad);
    b->setIcon(Ikon::icon(glif, Tema::Palet::birincil, 22));
    b->setIconSize(QSize(22, 22));
    b->setToolTip(ipucu);
    b->setAccessibleName(ipucu);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// The header's icon tile: a gradient from the colour to the colour at 70 %, the icon in white.
class IkonKarosu : public QWidget {
public:
    IkonKarosu(const QString& ikon, const QColor& renk) : ikon_(ikon), renk_(renk)
    {
        setObjectName(QStringLiteral("raporIkon"));
        setFixedSize(44, 44);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(rect().topLeft(), rect().bottomRight());
        g.setColorAt(0, renk_);
        g.setColorAt(1, Tema::alfa(renk_, 0.7));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(QRectF(rect()), Tema::Yaricap::kart, Tema::Yaricap::kart);
        // The 24-pixel icon sits 10 in from each side of the 44-pixel tile: 10 + 24 + 10.
        Tema::ikonCiz(p, QRectF(10, 10, 24, 24), ikon_, Tema::Palet::kart, 24);
    }

private:
    QString ikon_;
    QColor renk_;
};

// A rounded outline drawn behind a frame's children: the date box, the note.
void cerceveCiz(QWidget* w, const QColor& zemin, const QColor& kenar, qreal kalinlik, int yaricap)
{
    QPainter p(w);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen straddles the outline, so the rectangle moves in by half its width: a 2-pixel line
    // moves it in by 1. Without this the outer half of the line would be clipped at the widget's
    // edge.
    const qreal y = kalinlik / 2;
    p.setPen(QPen(kenar, kalinlik));
    p.setBrush(zemin);
    p.drawRoundedRect(QRectF(w->rect()).adjusted(y, y, -y, -y), yaricap, yaricap);
}

// Finishes at once; it gives the export runner a task to return when there is no export action.
QCoro::Task<void> excelsizIs() { co_return; }

}  // namespace

// The settings are kept in a_ for the header's lifetime, because the button handlers look up their
// callbacks there at the moment of a press rather than copying them here.
RaporBaslik::RaporBaslik(RaporBaslikAyarlari ayarlar, QWidget* parent) : QFrame(parent), a_(std::move(ayarlar))
{
    auto* satir = new QHBoxLayout(this);
    satir->setContentsMargins(0, 0, 0, 0);
    satir->setSpacing(12);

    satir->addWidget(new IkonKarosu(a_.ikon, a_.renk.isValid() ? a_.renk : Tema::Palet::birincil), 0, Qt::AlignTop);

    auto* metinler = new QVBoxLayout;
    metinler->setSpacing(2);
    auto* baslik = new QLabel(a_.baslik);
    baslik->setObjectName(QStringLiteral("raporBaslik"));
    // Plain text keeps a title containing something like "<b>" from being read as markup.
    baslik->setTextFormat(Qt::PlainText);
    Tema::uygula(baslik, Tema::MetinRolu::SayfaBasligi);
    // Bold is added to the font the label has once its text role is applied; the other way round,
    // the role could replace it.
    QFont f = baslik->font();
    f.setBold(true);
    baslik->setFont(f);
    auto* alt = alt_ = new QLabel(a_.altBaslik);
    alt->setObjectName(QStringLiteral("raporAltBaslik"));
    alt->setTextFormat(Qt::PlainText);
    alt->setWordWrap(true);
    Tema::uygula(alt, Tema::MetinRolu::Ikincil);
    // At most two lines: the label never grows past them.
    alt->setMaximumHeight(alt->fontMetrics().lineSpacing() * 2 + 2);
    // The height limit can hide the end of a long subtitle, so the tooltip carries the whole of
    // it.
    alt->setToolTip(a_.altBaslik);
    metinler->addWidget(baslik);
    metinler->addWidget(alt);
    satir->addLayout(metinler, 1);

    // A tonal button; while the export runs it shows the progress circle in its icon's place.
    excel_ = new QPushButton;
    excel_->setObjectName(QStringLiteral("raporExcel"));
    excel_->setIcon(Ikon::icon(QStringLiteral("table_view"), Tema::Palet::birincil, 22));
    excel_->setIconSize(QSize(22, 22));
    excel_->setFixedSize(40, 40);
    excel_->setToolTip(QStringLiteral("Excel'e aktar"));
    excel_->setAccessibleName(QStringLiteral("Excel'e aktar"));
    // Keeps Enter in a surrounding dialog from pressing this button.
    excel_->setAutoDefault(false);
    excel_->setCursor(Qt::PointingHandCursor);
    Tema::rolVer(excel_, QStringLiteral("tonal"));
    // The lambda reads a_.onExcel at each start, so an action set later by setOnExcel is used
    // without building the runner again.
    excelIslemi_ = new Kit::TekIslem(this, [this] { return a_.onExcel ? a_.onExcel() : excelsizIs(); });
    excelIslemi_->dugme(excel_);
    excel_->setVisible(bool(a_.onExcel));
    satir->addWidget(excel_);
    yenile_ = ikonDugmesi(QStringLiteral("raporYenile"), QStringLiteral("refresh"), QStringLiteral("Yenile"));
    connect(yenile_, &QToolButton::clicked, this, [this] { if (a_.onYenile) a_.onYenile(); });
    satir->addWidget(yenile_);
}

// The stored settings, the label and the tooltip change together, so the tooltip never shows an
// older subtitle than the label.
void RaporBaslik::setAltBaslik(const QString& metin)
{
    a_.altBaslik = metin;
    alt_->setText(metin);
    alt_->setToolTip(metin);
}

bool RaporBaslik::excelCalisiyor() const { return excelIslemi_->calisiyor(); }

void RaporBaslik::setOnExcel(std::function<QCoro::Task<void>()> onExcel)
{
    a_.onExcel = std::move(onExcel);
    // A hidden button with the keyboard would strand it: give it on to the refresh button.
    if (!a_.onExcel && excel_->hasFocus()) yenile_->setFocus();
    excel_->setVisible(bool(a_.onExcel));
}

RaporArama::RaporArama(const QString& ipucu, std::function<void(const QString&)> onChanged, QWidget* parent)
    : QFrame(parent), kutu_(new QLineEdit)
{
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    kutu_->setObjectName(QStringLiteral("raporArama"));
    kutu_->setPlaceholderText(ipucu);
    kutu_->setClearButtonEnabled(true);
    kutu_->addAction(Ikon::icon(QStringLiteral("search"), Tema::Palet::ikincil, 20), QLineEdit::LeadingPosition);
    l->addWidget(kutu_);
    // textChanged also fires for the clear button and for setText from code, so filling the field
    // from a page runs the callback too.
    connect(kutu_, &QLineEdit::textChanged, this, [f = std::move(onChanged)](const QString& t) {
        if (f) f(t);
    });
}

RaporTarihKutu::RaporTarihKutu(const QString& etiket, std::optional<QDate> tarih, std::function<void()> onTap,
                               QWidget* parent)
    : QFrame(parent), deger_(new QLabel), onTap_(std::move(onTap))
{
    setObjectName(QStringLiteral("raporTarihKutu"));
    // Strong focus takes both Tab and a click; the key handler and the focus outline depend on it.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(etiket);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(10, 4, 10, 4);
    auto* ikon = new QLabel;
    ikon->setPixmap(Ikon::pixmap(QStringLiteral("calendar_today"), Tema::Palet::ikincil, 18, devicePixelRatioF()));
    auto* metinler = new QVBoxLayout;
    metinler->setSpacing(0);
    auto* e = new QLabel(etiket);
    e->setTextFormat(Qt::PlainText);
    Tema::uygula(e, Tema::MetinRolu::Ikincil);
    deger_->setObjectName(QStringLiteral("raporTarihDeger"));
    Tema::uygula(deger_, Tema::MetinRolu::Govde);
    metinler->addWidget(e);
    metinler->addWidget(deger_);
    l->addWidget(ikon);
    l->addLayout(metinler, 1);
    setTarih(tarih);
}

// A missing or invalid date shows as "-". Setting a date here does not run onTap_.
void RaporTarihKutu::setTarih(std::optional<QDate> tarih)
{
    deger_->setText(tarihKisa(tarih));
}

// QWidget repaints on gaining or losing focus, so the outline follows without an update call.
void RaporTarihKutu::paintEvent(QPaintEvent*)
{
    // Outlined like the app's input fields; the focus draws the brand colour, two pixels wide.
    if (hasFocus()) cerceveCiz(this, Tema::Palet::kart, Tema::Palet::birincil, 2, Tema::Yaricap::alan);
    else cerceveCiz(this, Tema::Palet::kart, Tema::Palet::kenar, 1, Tema::Yaricap::alan);
}

// Acts on release and only inside the box, so a press that is dragged off before letting go does
// nothing.
void RaporTarihKutu::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onTap_) onTap_();
    QFrame::mouseReleaseEvent(e);
}

// A handled key returns before the base class, which would ignore the event and let it travel on
// to the parent, where Enter might press a dialog's default button. Without a callback these keys
// take the base path like the others.
void RaporTarihKutu::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && onTap_) {
        onTap_();
        return;
    }
    QFrame::keyPressEvent(e);
}

RaporNot::RaporNot(const QString& metin, bool uyari, QWidget* parent) : QFrame(parent), ikon_(new QLabel), metin_(new QLabel)
{
    setObjectName(QStringLiteral("raporNot"));
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(12, 10, 12, 10);
    l->setSpacing(10);
    ikon_->setObjectName(QStringLiteral("raporNotIkon"));
    metin_->setObjectName(QStringLiteral("raporNotMetin"));
    metin_->setTextFormat(Qt::PlainText);
    metin_->setWordWrap(true);
    Tema::uygula(metin_, Tema::MetinRolu::Govde);
    l->addWidget(ikon_, 0, Qt::AlignTop);
    l->addWidget(metin_, 1);
    setNot(metin, uyari);
}

void RaporNot::setNot(const QString& metin, bool uyari)
{
    // paintEvent picks the frame colours from this flag, so it is set before the update below;
    // changing the labels alone need not repaint the whole frame.
    uyari_ = uyari;
    const QColor r = uyari ? RaporRenk::uyari : RaporRenk::bilgi;
    ikon_->setProperty("uyari", uyari);
    // The warning look has a separate shade for its icon; the information icon takes the note's
    // own colour.
    const QColor ikonRengi = uyari ? RaporRenk::uyariIkonu : r;
    ikon_->setPixmap(Ikon::pixmap(uyari ? QStringLiteral("warning") : QStringLiteral("info"), ikonRengi, 20, devicePixelRatioF()));
    metin_->setText(metin);
    update();
}

void RaporNot::paintEvent(QPaintEvent*)
{
    // The note's colour at 8 % behind the text, at 30 % around it.
    const QColor r = uyari_ ? RaporRenk::uyari : RaporRenk::bilgi;
    cerceveCiz(this, Tema::alfa(r, 0.08), Tema::alfa(r, 0.30), 1, 10);
}

QString RaporNot::metin() const { return metin_->text(); }

RaporCipleri::RaporCipleri(const QList<Cip>& cipler, std::function<void(const QString&)> onTap, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("raporCipleri"));
    auto* l = new AkisDuzeni(8, 6, this);
    l->setContentsMargins(0, 0, 0, 0);
    // One callback object is shared by the chips instead of a copy for each, so a callback that
    // keeps state sees the presses of the whole row.
    auto f = std::make_shared<std::function<void(const QString&)>>(std::move(onTap));
    for (const Cip& c : cipler) {
        auto* b = new QPushButton(c.etiket, this);
        b->setObjectName(QStringLiteral("raporCipi"));
        b->setAutoDefault(false);
        b->setCursor(Qt::PointingHandCursor);
        Tema::rolVer(b, QStringLiteral("cip"));
        // The key is copied because the handler outlives the list that c refers to.
        const QString anahtar = c.anahtar;
        connect(b, &QPushButton::clicked, this, [f, anahtar] {
            if (*f) (*f)(anahtar);
        });
        l->addWidget(b);
        dugmeler_.append(b);
    }
}

// The date and the help text are taken by value, since the coroutine is suspended while the picker
// is open and the caller's own variables may be gone by then. Nothing after the wait uses baglam
// either.
QCoro::Task<std::optional<QDateTime>> raporTarihSec(QWidget* baglam, QDate ilk, QString yardim)
{
    Q_UNUSED(baglam);  // the picker stands on the root navigator
    TarihSeciciAyarlari a;
    a.baslangic = ilk;
    a.yardim = std::move(yardim);
    const std::optional<QDate> secilen = co_await tarihSec(std::move(a));
    if (!secilen) co_return std::nullopt;
    co_return QDateTime(*secilen, QTime(0, 0));
}
