/*
 * Paints a text field inside an item view's row and puts a real line edit over it while the user
 * types. One rectangle from alanYeri serves the painting, the editor's placement and the click
 * test, so the three stay aligned. A left release inside it opens the editor; each edit is then
 * committed through setModelData, and setEditorData brings back the model's text where it differs.
 * Painted field and editor both read Qt::EditRole, so a row looks the same before and after
 * editing.
 */
#include "library/kit/hucre.duzenleyici.h"

#include "library/theme/corporate.theme.h"
#include "library/theme/tema.metin.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>

namespace {

// Side space in pixels for both the painted field and the editor, so the text hardly moves when
// one replaces the other.
constexpr int kHucreIcBosluk = 10;

// Drawing and measuring both use this string, so the leading space counts in the width kept free
// for the unit.
QString hucreSonEki(const QString& sonEk) { return sonEk.isEmpty() ? QString() : QStringLiteral(" ") + sonEk; }

}  // namespace

HucreMetinKutusu::HucreMetinKutusu(const HucreAlani& alan, QWidget* parent) : QLineEdit(parent), sonEk_(alan.sonEk)
{
    setObjectName(QStringLiteral("hucreDuzenleyici"));
    setAlignment(alan.hiza);
    setPlaceholderText(alan.ipucu);
    if (!alan.izinli.isEmpty()) {
        QString sinif;
        // The backslash keeps a character such as "]" or "-" literal inside the class: ",." gives
        // [0-9\,\.]*. The star accepts an empty text too, so the field can be cleared.
        for (const QChar c : alan.izinli) sinif += QLatin1Char('\\') + c;
        setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9%1]*").arg(sinif)), this));
    }
    const int sag = sonEk_.isEmpty() ? 0 : fontMetrics().horizontalAdvance(hucreSonEki(sonEk_));
    // 6 px on each side; the right adds the unit's width, so typed text ends before the unit that
    // paintEvent draws.
    setTextMargins(kHucreIcBosluk - 4, 0, kHucreIcBosluk - 4 + sag, 0);
    setStyleSheet(QStringLiteral("QLineEdit { background: white; border: 2px solid %1; border-radius: 6px; padding: 0; }")
                      .arg(CorporateTheme::primary.name()));
}

void HucreMetinKutusu::paintEvent(QPaintEvent* e)
{
    // The base class goes first: its white background would cover the unit.
    QLineEdit::paintEvent(e);
    if (sonEk_.isEmpty()) return;
    QPainter p(this);
    p.setPen(Tema::Renk::ikincil);
    p.drawText(rect().adjusted(0, 0, -kHucreIcBosluk, 0), Qt::AlignRight | Qt::AlignVCenter, hucreSonEki(sonEk_));
}

HucreDuzenleyici::HucreDuzenleyici(HucreAlani alan, QObject* parent) : QStyledItemDelegate(parent), alan_(std::move(alan)) {}

QColor HucreDuzenleyici::cerceveRengi(const QModelIndex&) const { return CorporateTheme::border; }

void HucreDuzenleyici::alanCiz(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QRect r = alanYeri(option.rect, index);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(QPen(cerceveRengi(index), 1));
    p->setBrush(duzenlenir(index) ? QColor(Qt::white) : CorporateTheme::background);
    // The half-pixel inset puts the centre of the 1 px pen on pixel centres and keeps the outline
    // inside the field.
    p->drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    const QString metin = index.data(Qt::EditRole).toString();
    QRect ic = r.adjusted(kHucreIcBosluk, 0, -kHucreIcBosluk, 0);
    if (!alan_.sonEk.isEmpty()) {
        p->setPen(Tema::Renk::ikincil);
        p->drawText(ic, Qt::AlignRight | Qt::AlignVCenter, hucreSonEki(alan_.sonEk));
        ic.setRight(ic.right() - option.fontMetrics.horizontalAdvance(hucreSonEki(alan_.sonEk)));
    }
    p->setPen(metin.isEmpty() ? CorporateTheme::grey : Tema::Renk::metin);
    // Cutting at the left keeps the end of a long text visible, next to the unit.
    p->drawText(ic, alan_.hiza, option.fontMetrics.elidedText(metin.isEmpty() ? alan_.ipucu : metin, Qt::ElideLeft, ic.width()));
    p->restore();
}

QWidget* HucreDuzenleyici::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // Without an editor the view does not start editing, so this also stops a key or F2 on a
    // locked row.
    if (!duzenlenir(index)) return nullptr;
    auto* e = new HucreMetinKutusu(alan_, parent);
    // Every keystroke goes to the model at once: the text must not depend on the editor living.
    connect(e, &QLineEdit::textEdited, this, [this, e] { Q_EMIT const_cast<HucreDuzenleyici*>(this)->commitData(e); });
    return e;
}

void HucreDuzenleyici::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* e = qobject_cast<QLineEdit*>(editor);
    const QString metin = index.data(Qt::EditRole).toString();
    // The model echoes each keystroke back; leave the cursor where the user has it.
    if (e && e->text() != metin) e->setText(metin);
}

void HucreDuzenleyici::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // A commit with unchanged text, such as one on closing the editor, causes no second write to
    // the model.
    if (auto* e = qobject_cast<QLineEdit*>(editor); e && model->data(index, Qt::EditRole).toString() != e->text())
        model->setData(index, e->text(), Qt::EditRole);
}

void HucreDuzenleyici::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    editor->setGeometry(alanYeri(option.rect, index));
}

bool HucreDuzenleyici::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() == QEvent::MouseButtonRelease && duzenlenir(index)) {
        auto* m = static_cast<QMouseEvent*>(event);
        auto* view = qobject_cast<QAbstractItemView*>(const_cast<QWidget*>(option.widget));
        // Only a left release on the field itself is consumed; one elsewhere in the row goes on to
        // the base class.
        if (view && m->button() == Qt::LeftButton && alanYeri(option.rect, index).contains(m->position().toPoint())) {
            view->setCurrentIndex(index);
            view->edit(index);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
