/*
 * Shows and edits one form field, in a single-line editor or in a multi-line one that grows with
 * its text. Typed text passes through the phone mask if there is one, is compared with the last
 * text, stored in the controller and then reported through onChanged. Text set by the screen goes
 * the other way, from the controller or setValue() into the editor, without calling onChanged. The
 * yaziyor_ flag keeps the two directions from triggering each other, and sonMetin_ holds the text
 * the latest of them left. Label, hint and border are worked out again from text and focus.
 */
#include "library/widgets/textbox.widget.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>

#include "library/theme/corporate.theme.h"
#include "library/widgets/text.controller.h"
#include "library/widgets/widget.ikonlari.h"

namespace {

constexpr int kYatayBosluk = 16;
constexpr int kDikeyBosluk = 14;
constexpr int kEtiketPayi = 8;    // half the floated label's height, above the border
constexpr int kIkonKutusu = 48;   // width of the leading icon or button
constexpr int kMetinPx = 16;
constexpr int kYuzenEtiketPx = 12;


bool odakSayilir(Qt::FocusReason r)
{
    // A context menu or another window taking the focus is not the user leaving the box.
    return r != Qt::PopupFocusReason && r != Qt::ActiveWindowFocusReason;
}

}  // namespace

TextBoxWidget::TextBoxWidget(TextBoxAyarlari ayarlar, QWidget* parent)
    : QWidget(parent), a_(std::move(ayarlar)), kenar_(a_.border.value_or(AlanKenari{})),
      maske_(a_.telefonMaskesi), kontrol_(a_.controller)
{
    // Hidden input relies on QLineEdit's echo mode, so a password box gets one line whatever line
    // counts were asked for.
    if (a_.password) {
        a_.minLines = 1;
        a_.maxLines = 1;
    }
    // A phone box stays single-line because the mask is applied to line_ only. Otherwise maxLines
    // 0 or 3, or minLines 2 with maxLines 1, all choose the multi-line editor.
    const bool cokSatir = !a_.phoneFormat && (a_.maxLines != 1 || a_.minLines > 1);

    setAttribute(Qt::WA_Hover);
    auto* satir = new QHBoxLayout(this);
    satir->setSpacing(0);

    // Leading element: the search button replaces any prefix icon in search-box mode.
    if (a_.aramaKutusu) {
        aramaButonu_ = new QToolButton(this);
        aramaButonu_->setObjectName(QStringLiteral("aramaButonu"));
        aramaButonu_->setIcon(WidgetIkonlari::arama(CorporateTheme::label));
        aramaButonu_->setIconSize(QSize(24, 24));
        aramaButonu_->setAutoRaise(true);
        aramaButonu_->setCursor(Qt::PointingHandCursor);
        aramaButonu_->setFocusPolicy(Qt::NoFocus);
        aramaButonu_->setFixedSize(kIkonKutusu, 24);
        aramaButonu_->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
        connect(aramaButonu_, &QToolButton::clicked, this, [this] {
            if (a_.aramaOnayla)
                a_.aramaOnayla();
        });
        satir->addWidget(aramaButonu_, 0, cokSatir ? Qt::AlignTop : Qt::AlignVCenter);
    } else if (!a_.prefixIcon.isNull()) {
        onIkon_ = new QLabel(this);
        onIkon_->setObjectName(QStringLiteral("onIkon"));
        onIkon_->setPixmap(a_.prefixIcon.pixmap(QSize(24, 24), devicePixelRatioF()));
        onIkon_->setAlignment(Qt::AlignCenter);
        onIkon_->setFixedSize(kIkonKutusu, 24);
        satir->addWidget(onIkon_, 0, cokSatir ? Qt::AlignTop : Qt::AlignVCenter);
    }

    if (cokSatir) {
        multi_ = new QPlainTextEdit(this);
        multi_->setFrameShape(QFrame::NoFrame);
        multi_->viewport()->setAutoFillBackground(false);
        multi_->document()->setDocumentMargin(0);
        multi_->setTabChangesFocus(true);
        multi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        multi_->setObjectName(QStringLiteral("textBoxAlani"));
        multi_->setProperty("kutuIci", true);  // the theme's look, whatever name a page gives it
        // This signal also fires for setPlainText(), so yaziyor_ has to filter out our own writes.
        // The height must follow both kinds of change, so it is set before that check.
        connect(multi_, &QPlainTextEdit::textChanged, this, [this] {
            satirYuksekliginiAyarla();
            if (!yaziyor_)
                kullaniciDuzenledi(multi_->toPlainText());
        });
        satir->addWidget(multi_, 1);
    } else {
        line_ = new QLineEdit(this);
        line_->setFrame(false);
        line_->setObjectName(QStringLiteral("textBoxAlani"));
        line_->setProperty("kutuIci", true);  // the theme's look, whatever name a page gives it
        line_->setFixedHeight(24);
        if (a_.password)
            line_->setEchoMode(QLineEdit::Password);
        if (a_.phoneFormat)
            line_->setInputMethodHints(Qt::ImhDialableCharactersOnly);
        // Unlike textChanged, textEdited does not fire for setText(), so this path needs no
        // yaziyor_ check.
        connect(line_, &QLineEdit::textEdited, this, &TextBoxWidget::kullaniciDuzenledi);
        connect(line_, &QLineEdit::returnPressed, this, [this] {
            // The box's text is never handed over here: screens read their holder.
            if (a_.onSubmit)
                a_.onSubmit(QString());
        });
        satir->addWidget(line_, 1);
    }
    QWidget* ed = editor();
    QFont f = ed->font();
    f.setPixelSize(kMetinPx);
    ed->setFont(f);
    // The filter lets the box see the editor's keys, focus changes and mouse releases without
    // subclassing it.
    ed->installEventFilter(this);
    setFocusProxy(ed);

    if (a_.suffixIcon) {
        a_.suffixIcon->setParent(this);
        satir->addSpacing(4);
        satir->addWidget(a_.suffixIcon, 0, cokSatir ? Qt::AlignTop : Qt::AlignVCenter);
    }
    if (a_.label) {
        etiketWidget_ = a_.label;
        etiketWidget_->setParent(this);
        etiketWidget_->setAttribute(Qt::WA_TransparentForMouseEvents);
        etiketWidget_->adjustSize();
    }
    // With a label the top margin is 8 + 14 = 22, without one 14, so the text keeps the same
    // distance from the border, which moves down by the same 8.
    const int top = (etiketVar() ? kEtiketPayi : 0) + kDikeyBosluk;
    satir->setContentsMargins(aramaButonu_ || onIkon_ ? 0 : kYatayBosluk, top,
                              a_.suffixIcon ? 4 : kYatayBosluk, kDikeyBosluk);

    // The controller's text wins over value. kontrol_ is a QPointer, so after the controller is
    // destroyed these checks fail and the box works as one without a controller.
    if (kontrol_) {
        editoreYaz(kontrol_->text());
        connect(kontrol_, &TextController::textChanged, this, &TextBoxWidget::kontroldenGoster);
    } else {
        editoreYaz(a_.value.value_or(QString()));
    }
    if (multi_)
        satirYuksekliginiAyarla();
    // As tall as its lines: a box never takes a layout's spare height.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setEnabled(a_.enabled);
    gorunumuGuncelle();
}

TextBoxWidget::~TextBoxWidget() = default;

// The constructor creates exactly one of line_ and multi_, so testing line_ is enough here and in
// the other methods.
QWidget* TextBoxWidget::editor() const
{
    return line_ ? static_cast<QWidget*>(line_) : static_cast<QWidget*>(multi_);
}

QString TextBoxWidget::text() const { return line_ ? line_->text() : multi_->toPlainText(); }

void TextBoxWidget::setPrefixIcon(const QIcon& ikon)
{
    a_.prefixIcon = ikon;
    if (onIkon_) onIkon_->setPixmap(ikon.pixmap(QSize(24, 24), devicePixelRatioF()));
}

// The value is remembered even with a controller, but then the editor keeps showing the
// controller's text.
void TextBoxWidget::setValue(const std::optional<QString>& value)
{
    a_.value = value;
    if (kontrol_)
        return;
    editoreYaz(value.value_or(QString()));
}

// The way in for text that does not come from typing. The editor is written only if its text
// differs, so setting the same text again does not disturb the cursor. sonMetin_ is updated too,
// because the next edit is compared with it and the mask takes it as the old text.
void TextBoxWidget::editoreYaz(const QString& metin)
{
    yaziyor_ = true;
    if (line_) {
        if (line_->text() != metin) {
            line_->setText(metin);
            // A long value shows from its start; the user's own box keeps the cursor at the end.
            if (!line_->hasFocus())
                line_->setCursorPosition(0);
        }
    } else if (multi_->toPlainText() != metin) {
        multi_->setPlainText(metin);
    }
    yaziyor_ = false;
    sonMetin_ = metin;
    gorunumuGuncelle();
}

void TextBoxWidget::kontroldenGoster(const QString& metin)
{
    if (yaziyor_)
        return;  // our own write coming back
    editoreYaz(metin);
}

// Takes the editor's raw text after a user edit. The order matters: the mask needs the old
// sonMetin_, and the controller is updated before onChanged runs, so a callback that reads the
// controller finds the new text.
void TextBoxWidget::kullaniciDuzenledi(const QString& yeni)
{
    QString metin = yeni;
    if (line_ && a_.phoneFormat) {
        const auto s = maske_.uygula(sonMetin_, yeni, line_->cursorPosition(), geriSil_);
        metin = s.metin;
        if (metin != yeni) {
            yaziyor_ = true;
            line_->setText(metin);
            yaziyor_ = false;
        }
        // setText() moves the cursor to the end, so the mask's own position is set after it.
        line_->setCursorPosition(s.imlec);
    }
    // Back to the default once the edit is used: a later edit that no Delete key press came before
    // counts as Backspace.
    geriSil_ = true;
    // Must be worked out before sonMetin_ is overwritten. An edit the mask turns back into the old
    // text is not reported.
    const bool degisti = metin != sonMetin_;
    sonMetin_ = metin;
    if (kontrol_) {
        yaziyor_ = true;
        kontrol_->setText(metin);
        yaziyor_ = false;
    }
    gorunumuGuncelle();
    if (degisti && a_.onChanged)
        a_.onChanged(metin);
}

bool TextBoxWidget::etiketVar() const { return etiketWidget_ || (a_.labelText && !a_.labelText->isEmpty()); }

// A text label rests inside the box only while it is empty and without focus; a label element is
// floated at all times.
bool TextBoxWidget::etiketYuzer() const { return etiketWidget_ || odakta_ || !text().isEmpty(); }

void TextBoxWidget::gorunumuGuncelle()
{
    // Hint by priority: search box, phone, the caller's. With a label it shows only once the
    // label has floated away.
    QString ipucu = a_.aramaKutusu ? a_.aramaIpucu : a_.phoneFormat ? a_.telefonIpucu : a_.hintText.value_or(QString());
    // A resting label occupies the place of the text, so a hint there would be drawn over it.
    if (etiketVar() && !etiketYuzer())
        ipucu.clear();
    if (line_) {
        if (line_->placeholderText() != ipucu)
            line_->setPlaceholderText(ipucu);
    } else if (multi_->placeholderText() != ipucu) {
        multi_->setPlaceholderText(ipucu);
    }
    if (etiketWidget_) {
        const QRectF r = etiketYeri(true);
        etiketWidget_->move(r.topLeft().toPoint());
    }
    update();
}

// Fits the multi-line editor to its text, between minLines and maxLines. With minLines 2, maxLines
// 5 and 7 lines of text, 5 lines are shown; at a line spacing of 19 the height is 5 * 19 + 4 = 99.
// If minLines is the larger limit, it wins.
void TextBoxWidget::satirYuksekliginiAyarla()
{
    if (!multi_)
        return;
    const int satirY = multi_->fontMetrics().lineSpacing();
    // A QPlainTextEdit's document layout gives its height in lines, not pixels, with wrapped lines
    // counted.
    int satirlar = qMax(1, int(multi_->document()->documentLayout()->documentSize().height()));
    satirlar = qMax(satirlar, a_.minLines);
    if (a_.maxLines > 0)
        satirlar = qMin(satirlar, qMax(a_.maxLines, a_.minLines));
    const int h = satirlar * satirY + 4;
    if (multi_->height() != h || multi_->minimumHeight() != h) {
        multi_->setFixedHeight(h);
        updateGeometry();
    }
}

// The border starts 8 pixels down when there is a label, which leaves room for the floated label's
// upper half.
QRectF TextBoxWidget::alanDikdortgeni() const
{
    return QRectF(rect()).adjusted(0, etiketVar() ? kEtiketPayi : 0, 0, 0);
}

QFont TextBoxWidget::etiketFontu(bool yuzen) const
{
    QFont f = font();
    f.setPixelSize(yuzen ? kYuzenEtiketPx : kMetinPx);
    return f;
}

// Gives the label's place in the box's coordinates. Floated, it is centred on the top border: with
// the border at 8 and a height of 14, it starts at 1. At rest it lies over the editor's text,
// centred for one line and near the top for several. Without a label element it reads labelText,
// so callers check etiketVar() first.
QRectF TextBoxWidget::etiketYeri(bool yuzen) const
{
    const QRectF alan = alanDikdortgeni();
    if (yuzen) {
        const QSizeF boyut = etiketWidget_ ? QSizeF(etiketWidget_->sizeHint())
                                           : QSizeF(QFontMetricsF(etiketFontu(true)).horizontalAdvance(*a_.labelText),
                                                    QFontMetricsF(etiketFontu(true)).height());
        return QRectF(QPointF(kYatayBosluk, alan.top() - boyut.height() / 2), boyut);
    }
    const QWidget* ed = editor();
    const QFontMetricsF fm(etiketFontu(false));
    const qreal y = ed->geometry().top() + (line_ ? (ed->height() - fm.height()) / 2 : 2);
    return QRectF(QPointF(ed->geometry().left(), y),
                  QSizeF(qMax<qreal>(0, ed->width()), fm.height()));
}

void TextBoxWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!isEnabled())
        p.setOpacity(0.6);
    const bool yuzen = etiketYuzer();
    QRectF bosluk;
    // Only the framed border is opened behind a floated label; the gap is 4 pixels wider than the
    // label on both sides.
    if (etiketVar() && yuzen && kenar_.tur == AlanKenari::Tur::Cerceve)
        bosluk = etiketYeri(true).adjusted(-4, -1, 4, 1);
    alanCercevesiCiz(p, alanDikdortgeni(), kenar_, odakta_, isEnabled(), bosluk);

    if (etiketVar() && !etiketWidget_) {
        p.setFont(etiketFontu(yuzen));
        p.setPen(yuzen && odakta_ ? kenar_.odakRenk : CorporateTheme::label);
        const QRectF r = etiketYeri(yuzen);
        // A resting label is shortened to the editor's width, so it does not run under a suffix
        // icon.
        const QString m = QFontMetricsF(p.font()).elidedText(*a_.labelText, Qt::ElideRight,
                                                            qMax<qreal>(r.width(), yuzen ? width() - 2.0 * kYatayBosluk : 0));
        p.drawText(QRectF(r.topLeft(), QSizeF(width(), r.height())), Qt::AlignLeft | Qt::AlignVCenter, m);
    }
}

bool TextBoxWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == editor()) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // The filter runs before the editor handles the key, so the flag is already set when
            // the resulting edit reaches kullaniciDuzenledi().
            geriSil_ = key != Qt::Key_Delete;
            break;
        }
        case QEvent::FocusIn: {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            odakta_ = true;
            gorunumuGuncelle();
            // Select-all belongs to the focus watcher, which needs both callbacks' holder.
            if (odakSayilir(reason) && a_.selectAll && a_.onFocusChange && kontrol_ && line_) {
                line_->setProperty("secimBekliyor", true);  // a click's release would place the cursor over it
                // Runs after the current event is handled, since a click's own press would clear
                // the selection. By then the editor may be gone or have lost the focus, hence both
                // checks.
                QTimer::singleShot(0, line_, [le = QPointer<QLineEdit>(line_)] {
                    if (le && le->hasFocus())
                        le->selectAll();
                });
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            if (line_ && line_->property("secimBekliyor").toBool()) {
                // Cleared at the first release, so later clicks in the focused box place the
                // cursor as usual.
                line_->setProperty("secimBekliyor", false);
                line_->selectAll();
            }
            break;
        case QEvent::FocusOut: {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // The look follows the real focus, even when a menu takes it; only the callback and
            // the cursor reset depend on the reason.
            odakta_ = false;
            gorunumuGuncelle();
            if (odakSayilir(reason) && a_.onFocusChange)
                a_.onFocusChange(kontrol_ ? kontrol_->text() : QString());
            // Left for good, a long value shows from its start again; a menu or another window
            // taking the keyboard for a moment leaves the cursor where the user had it.
            if (odakSayilir(reason) && line_)
                line_->setCursorPosition(0);
            break;
        }
        default:
            break;
        }
    }
    // The events are only observed: the base returns false, so the editor still handles them.
    return QWidget::eventFilter(watched, event);
}

void TextBoxWidget::changeEvent(QEvent* event)
{
    // paintEvent() dims a disabled box itself, so the change needs a repaint.
    if (event->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(event);
}

void TextBoxWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The resting label depends on the editor's geometry, so it is placed again after a resize.
    gorunumuGuncelle();
}

// Clicks on the padding, or on a label element that lets the mouse through, put the focus in the
// editor. The mouse reason counts as the user entering, so select-all applies here too.
void TextBoxWidget::mousePressEvent(QMouseEvent* event)
{
    if (isEnabled())
        editor()->setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
}

// At least 200 pixels wide by preference, while minimumSizeHint() lets a layout shrink the box to
// 80.
QSize TextBoxWidget::sizeHint() const
{
    QSize s = QWidget::sizeHint();
    return QSize(qMax(s.width(), 200), s.height());
}

QSize TextBoxWidget::minimumSizeHint() const
{
    QSize s = QWidget::minimumSizeHint();
    return QSize(qMax(s.width(), 80), s.height());
}
