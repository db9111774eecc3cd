/*
 * Builds a right-aligned cancel and confirm row and returns both buttons unconnected, so the
 * caller decides what a click does.
 */
#include "library/kit/dialog.dugmeleri.h"

#include "library/theme/ikon.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace Kit {

DialogDugmeleri dialogDugmeleri(QWidget* parent, QBoxLayout* l, const QString& onayMetni, const QString& onayAdi,
                                const QString& ikon)
{
    // Made without a parent: addLayout below hands it to l, while the buttons belong to parent
    // from the start.
    auto* satir = new QHBoxLayout;
    satir->addStretch(1);
    auto* iptal = new QPushButton(QStringLiteral("İptal"), parent);
    iptal->setObjectName(QStringLiteral("iptal"));
    iptal->setProperty("rol", QStringLiteral("text"));
    auto* onay = ikon.isEmpty() ? new QPushButton(onayMetni, parent)
                                : new QPushButton(Ikon::icon(ikon, Qt::white, 18), onayMetni, parent);
    onay->setObjectName(onayAdi);
    onay->setDefault(true);
    satir->addWidget(iptal);
    satir->addWidget(onay);
    l->addLayout(satir);
    return {iptal, onay};
}

}  // namespace Kit
