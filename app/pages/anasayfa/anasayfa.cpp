#include "anasayfa.h"

#include "library/classes/const.h"

#include <QLabel>
#include <QVBoxLayout>

Anasayfa::Anasayfa(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("anasayfa"));
    anasayfaKey().attach(this);
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Anasayfa"), this));
}

Anasayfa::~Anasayfa() { anasayfaKey().detach(this); }

QWidget* anasayfaOlustur() { return new Anasayfa; }
