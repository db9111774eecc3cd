#include "giris.sayfasi.h"

#include "library/classes/const.h"

#include <QLabel>
#include <QVBoxLayout>

GirisSayfasi::GirisSayfasi(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("girisSayfasi"));
    setWindowTitle(QStringLiteral("Velor Dervo"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QWidget(this);
    bar->setProperty("rol", QStringLiteral("appBar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setFixedHeight(56);
    auto* bl = new QVBoxLayout(bar);
    bl->setContentsMargins(16, 0, 16, 0);
    auto* baslik = new QLabel(QStringLiteral("Velor Dervo"), bar);
    baslik->setProperty("rol", QStringLiteral("appBarBaslik"));
    bl->addWidget(baslik);
    l->addWidget(bar);
    l->addStretch(1);
}

QWidget* girisSayfasiOlustur() { return new GirisSayfasi; }
