#pragma once

#include <QString>

class QBoxLayout;
class QPushButton;
class QWidget;

namespace Kit {

// A dialog's closing row added to `l`: "İptal" as a text button (named "iptal") and the default
// confirming button at the right, with a white `ikon` when one is given.
struct DialogDugmeleri {
    QPushButton* iptal;
    QPushButton* onay;
};
DialogDugmeleri dialogDugmeleri(QWidget* parent, QBoxLayout* l, const QString& onayMetni, const QString& onayAdi,
                                const QString& ikon = {});

}  // namespace Kit
