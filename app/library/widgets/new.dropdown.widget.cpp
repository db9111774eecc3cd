/*
 * Draws a combo box as a filled field with a label on its top edge, and its menu rows with a
 * check-circle icon. The options live in items_ and are added to the combo in the same order, so
 * the combo's current index is also an index into items_. Setting a value from code looks the
 * option up by its code and stays silent, while a choice by the user calls onChanged_ with the
 * option. The paint code and the size hints use the same paddings and a 16 pixel font, and have to
 * be changed together.
 */
#include "library/widgets/new.dropdown.widget.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyledItemDelegate>

#include "library/theme/corporate.theme.h"
#include "library/widgets/alan.cercevesi.h"
#include "library/widgets/widget.ikonlari.h"

namespace {

// Strip kept free above the frame, so that the label centred on the frame's top edge is not
// clipped by the widget. It adds to the height: 56 + 8 = 64 pixels in all.
constexpr int kAcilirEtiketPayi = 8;
// Where the selected option's content starts; the list icon before it covers 12 to 36.
constexpr int kAcilirIkonKutusu = 48;
constexpr int kYukseklik = 56;

// A menu row: the check-circle outline, 10 pixels, the option's text.
class SecenekDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The font and pen set below must not carry over to the next row, hence the save and
        // restore pair.
        p->save();
        p->fillRect(option.rect, (option.state & QStyle::State_MouseOver) || (option.state & QStyle::State_Selected)
                                     ? QColor(0, 0, 0, 12)
                                     : QColor(Qt::white));
        const QRect r = option.rect.adjusted(16, 0, -16, 0);
        // The pixmap is requested at the screen's pixel ratio so the icon stays sharp on scaled
        // displays; without a widget 1.0 is assumed.
        const qreal dpr = option.widget ? option.widget->devicePixelRatioF() : 1.0;
        const QRect ikon(r.left(), r.center().y() - 12, 24, 24);
        p->drawPixmap(ikon.topLeft(), WidgetIkonlari::onayDaire(CorporateTheme::primary).pixmap(QSize(24, 24), dpr));
        QFont f = option.font;
        f.setPixelSize(16);
        p->setFont(f);
        p->setPen(CorporateTheme::tableText);
        // The text starts after the icon and its gap: 16 + 24 + 10 = 50 pixels from the row's left
        // edge.
        p->drawText(r.adjusted(24 + 10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
        p->restore();
    }

    // Adds up the paddings paint() uses: a text 80 pixels wide gives 16 + 24 + 10 + 80 + 16 = 146
    // by 48.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QFont f = option.font;
        f.setPixelSize(16);
        return QSize(16 + 24 + 10 + QFontMetrics(f).horizontalAdvance(index.data().toString()) + 16, 48);
    }
};

}  // namespace

NewDropdownWidget::NewDropdownWidget(const SecenekModel& value, QList<SecenekModel> items,
                                     std::function<void(const SecenekModel&)> onChanged, NewDropdownAyarlari ayarlar,
                                     QWidget* parent)
    : QComboBox(parent), a_(std::move(ayarlar)), items_(std::move(items)), onChanged_(std::move(onChanged))
{
    // Reads items_, since the parameter has already been moved from. Adding the first option to an
    // empty combo makes it current, which setValue below then corrects.
    for (const SecenekModel& s : items_)
        addItem(s.ad, s.kod);
    view()->setItemDelegate(new SecenekDelegate(view()));
    view()->setStyleSheet(QStringLiteral("QAbstractItemView { background: white; border: none; }"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    setValue(value);

    // The activated signal comes from the user's choice only, and also when the option already
    // selected is picked again.
    connect(this, &QComboBox::activated, this, [this](int i) {
        if (i >= 0 && i < items_.size() && onChanged_)
            onChanged_(items_[i]);
        update();
    });
}

// Only the code is compared, not the text; with duplicate codes the first option is selected. The
// blocker keeps listeners of the combo from taking this for a change by the user.
void NewDropdownWidget::setValue(const SecenekModel& value)
{
    const QSignalBlocker engel(this);
    int bulunan = -1;
    for (int i = 0; i < items_.size(); ++i) {
        if (items_[i].kod == value.kod) {
            bulunan = i;
            break;
        }
    }
    // No option with that code: the field shows no selection.
    setCurrentIndex(bulunan);
    update();
}

std::optional<SecenekModel> NewDropdownWidget::secili() const
{
    const int i = currentIndex();
    // No selection is index -1, which gives nullopt.
    if (i < 0 || i >= items_.size())
        return std::nullopt;
    return items_[i];
}

// Wide enough for the longest option. With a widest text of 60 pixels: 48 + 24 + 10 + 60 + 16 + 24
// + 12 = 194 by 64.
QSize NewDropdownWidget::sizeHint() const
{
    QFont f = font();
    f.setPixelSize(16);
    int en = 0;
    for (const auto& s : items_)
        en = qMax(en, QFontMetrics(f).horizontalAdvance(s.ad));
    return QSize(kAcilirIkonKutusu + 24 + 10 + en + 16 + 24 + 12, kYukseklik + kAcilirEtiketPayi);
}

QSize NewDropdownWidget::minimumSizeHint() const { return QSize(160, kYukseklik + kAcilirEtiketPayi); }

// The base class is not called, so nothing of the native combo box shows and all of the field is
// drawn here.
void NewDropdownWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal dpr = devicePixelRatioF();
    const QRectF alan = QRectF(rect()).adjusted(0, kAcilirEtiketPayi, 0, 0);

    QFont etiketF = font();
    etiketF.setPixelSize(12);
    const QFontMetricsF efm(etiketF);
    // Centred on the frame's top edge, which lies at y = 8: a label 14 pixels high runs from 1 to
    // 15.
    const QRectF etiket(16, alan.top() - efm.height() / 2, efm.horizontalAdvance(a_.label), efm.height());

    AlanKenari kenar;
    kenar.radius = a_.radius;
    kenar.dolgu = a_.dolgu;
    const bool odak = hasFocus();
    alanCercevesiCiz(p, alan, kenar, odak, isEnabled(), a_.label.isEmpty() ? QRectF() : etiket.adjusted(-4, -1, 4, 1));
    if (!a_.label.isEmpty()) {
        p.setFont(etiketF);
        p.setPen(odak ? CorporateTheme::primary : CorporateTheme::label);
        p.drawText(etiket, Qt::AlignLeft | Qt::AlignVCenter, a_.label);
    }

    const qreal orta = alan.center().y();
    p.drawPixmap(QPointF(12, orta - 12), WidgetIkonlari::liste(CorporateTheme::primary).pixmap(QSize(24, 24), dpr));
    p.drawPixmap(QPointF(alan.right() - 12 - 24, orta - 12),
                 WidgetIkonlari::asagiOkDaire(CorporateTheme::primary).pixmap(QSize(24, 24), dpr));

    // Without a selection only the frame, the label and the two icons are drawn.
    const auto s = secili();
    if (s) {
        qreal x = kAcilirIkonKutusu;
        p.drawPixmap(QPointF(x, orta - 12), WidgetIkonlari::onayDaire(CorporateTheme::primary).pixmap(QSize(24, 24), dpr));
        x += 24 + 10;
        QFont f = font();
        f.setPixelSize(16);
        p.setFont(f);
        p.setPen(CorporateTheme::tableText);
        // Ends 8 pixels before the arrow icon. In a field 300 wide the text begins at 82 and gets
        // 300 - 44 - 82 = 174 pixels; a longer one is cut with an ellipsis.
        const QRectF metin(x, alan.top(), alan.right() - 12 - 24 - 8 - x, alan.height());
        p.drawText(metin, Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetricsF(f).elidedText(s->ad, Qt::ElideRight, metin.width()));
    }
}
