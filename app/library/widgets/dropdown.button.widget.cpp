/*
 * Runs a combo box whose shown entry follows value_ and not the user's pick. A pick is read, the
 * display is put back to value_, and the callback gets the picked value; the display moves only
 * when setValue is called. Each fill of the list goes through seceneklerleDoldur(), which also
 * restores the enabled state and the shown entry.
 */
#include "library/widgets/dropdown.button.widget.h"

#include <QStandardItemModel>

#include "library/widgets/deger.metni.h"

DropdownButtonWidget::DropdownButtonWidget(const QString& value, QList<QVariantMap> items,
                                           std::function<void(const QString&)> onChanged, bool enabled,
                                           DropdownButtonAyarlari ayarlar, QWidget* parent)
    : QComboBox(parent), a_(std::move(ayarlar)), value_(value), items_(std::move(items)),
      onChanged_(std::move(onChanged)), enabled_(enabled)
{
    seceneklerleDoldur();
    setSizeAdjustPolicy(QComboBox::AdjustToContents);

    connect(this, &QComboBox::activated, this, [this](int i) {
        // Qt has already moved to the picked entry, so its value is read before the display is put
        // back. activated comes only from the user, so setValue cannot set off the callback.
        const QString secilen = itemData(i).toString();
        secimiGoster();  // the screen decides what is shown
        if (enabled_ && onChanged_)
            onChanged_(secilen);
    });
}

void DropdownButtonWidget::seceneklerleDoldur()
{
    QVariantMap secin;
    secin.insert(a_.textKey, a_.secinizMetni);
    secin.insert(a_.valueKey, a_.secinizDegeri);
    // The added option becomes part of items_, so secenekler() returns it too. A fill therefore
    // needs a fresh list: run twice on the same one, it would add the option twice.
    items_.prepend(secin);
    const QSignalBlocker engel(this);
    clear();
    for (const QVariantMap& o : items_)
        addItem(degerMetni(o.value(a_.textKey)), degerMetni(o.value(a_.valueKey)));
    // New entries start out enabled, so the flag is applied again after each fill.
    setSecilebilir(enabled_);
    secimiGoster();
}

void DropdownButtonWidget::setSecenekler(QList<QVariantMap> items)
{
    items_ = std::move(items);
    seceneklerleDoldur();
}

void DropdownButtonWidget::setValue(const QString& value)
{
    value_ = value;
    secimiGoster();
}

void DropdownButtonWidget::setSecilebilir(bool enabled)
{
    enabled_ = enabled;
    // The list still opens; its entries just cannot be picked.
    if (auto* m = qobject_cast<QStandardItemModel*>(model()))
        for (int i = 0; i < m->rowCount(); ++i)
            m->item(i)->setEnabled(enabled_);
}

void DropdownButtonWidget::secimiGoster()
{
    const QSignalBlocker engel(this);
    setCurrentIndex(findData(value_));  // -1 when no entry has the value: nothing shown
}
