#pragma once

#include <QComboBox>
#include <QList>
#include <QVariantMap>

#include <functional>

struct DropdownButtonAyarlari {
    QString valueKey = QStringLiteral("id");
    QString textKey = QStringLiteral("durumAdi");
    // The option the control puts first.
    QString secinizMetni = QStringLiteral("Seçiniz");
    QString secinizDegeri = QStringLiteral("-1");
};

// A drop-down over option maps, with its own "Seçiniz" option (value "-1") first. Choosing an
// entry only reports its value: the control keeps showing `value` until the screen sets another.
//
//   auto* durum = new DropdownButtonWidget(QString::number(kayit.durumId), durumMaplari,
//       [this](const QString& v) { kayit.durumId = v.toInt(); durum->setValue(v); }, duzenlenebilir);
//
// The caller's list of options is copied, not changed; setSecenekler hands the control a new one
// (statuses that arrive after a screen was built) and the selected value stays.
class DropdownButtonWidget : public QComboBox {
    Q_OBJECT
public:
    DropdownButtonWidget(const QString& value, QList<QVariantMap> items, std::function<void(const QString&)> onChanged,
                         bool enabled, DropdownButtonAyarlari ayarlar = {}, QWidget* parent = nullptr);

    [[nodiscard]] QString value() const { return value_; }
    // The screen's rebuild: the selected value and whether entries can be chosen.
    void setValue(const QString& value);
    void setSecilebilir(bool enabled);
    // New options ("Seçiniz" first again); the selected value stays and shows once an option has it.
    void setSecenekler(QList<QVariantMap> items);
    [[nodiscard]] bool secilebilir() const { return enabled_; }
    [[nodiscard]] const QList<QVariantMap>& secenekler() const { return items_; }

private:
    void secimiGoster();
    void seceneklerleDoldur();

    DropdownButtonAyarlari a_;
    QString value_;
    QList<QVariantMap> items_;
    std::function<void(const QString&)> onChanged_;
    bool enabled_ = true;
};
