/*
 * Fills a page with one centred title in semi-bold, at 1.4 times the label's own point size.
 */
#include "library/widgets/yer.tutucu.sayfa.h"

#include <QLabel>
#include <QVBoxLayout>

YerTutucuSayfa::YerTutucuSayfa(const QString& baslik, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("yerTutucuSayfa"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(baslik, this);
    label->setObjectName(QStringLiteral("sayfaBaslik"));
    // Without this, QLabel could detect markup in the title and render it.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    QFont f = label->font();
    f.setPointSizeF(f.pointSizeF() * 1.4);
    f.setWeight(QFont::DemiBold);
    label->setFont(f);
    layout->addWidget(label);
}
