#pragma once

#include <QColor>
#include <QComboBox>
#include <QList>

#include <functional>

#include "library/models/secenek.model.h"

struct NewDropdownAyarlari {
    QString label = QStringLiteral("Döviz Türü");
    QColor dolgu = QColor(0xED, 0xE7, 0xF6);
    qreal radius = 12;
};

// A labelled, filled drop-down field over SecenekModel options; the selection is matched by kod.
//
//   auto* doviz = new NewDropdownWidget({"2", "Dolar"}, {{"1", "TL"}, {"2", "Dolar"}},
//       [this](const SecenekModel& s) { teklif.dovizTuru = s.kod.toInt(); });
class NewDropdownWidget : public QComboBox {
    Q_OBJECT
public:
    NewDropdownWidget(const SecenekModel& value, QList<SecenekModel> items,
                      std::function<void(const SecenekModel&)> onChanged, NewDropdownAyarlari ayarlar = {},
                      QWidget* parent = nullptr);

    // The screen's rebuild with another selection.
    void setValue(const SecenekModel& value);
    [[nodiscard]] std::optional<SecenekModel> secili() const;
    [[nodiscard]] const QList<SecenekModel>& items() const { return items_; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    NewDropdownAyarlari a_;
    QList<SecenekModel> items_;
    std::function<void(const SecenekModel&)> onChanged_;
};
