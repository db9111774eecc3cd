#include "library/widgets/sayfa.app.bar.h"

#include "library/classes/navigator.h"
#include "library/theme/ikon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

SayfaAppBar sayfaAppBar(const QString& baslik, QWidget* sayfa)
{
    SayfaAppBar s;
    s.bar = new QWidget(sayfa);
    s.bar->setObjectName(QStringLiteral("appBar"));
    s.bar->setProperty("rol", QStringLiteral("appBar"));
    s.bar->setAttribute(Qt::WA_StyledBackground);
    s.bar->setFixedHeight(56);
    s.duzen = new QHBoxLayout(s.bar);
    s.duzen->setContentsMargins(4, 0, 8, 0);
    s.duzen->setSpacing(8);

    auto* geri = new QToolButton(s.bar);
    geri->setObjectName(QStringLiteral("geri"));
    geri->setIcon(Ikon::icon(QStringLiteral("arrow_back"), Qt::white, 24));
    geri->setIconSize(QSize(24, 24));
    geri->setFixedSize(48, 48);
    geri->setToolTip(QStringLiteral("Geri"));
    geri->setCursor(Qt::PointingHandCursor);
    geri->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 24px; background: transparent; }"
                                       "QToolButton:hover, QToolButton:focus { background: rgba(255,255,255,0.16); }"));
    QObject::connect(geri, &QToolButton::clicked, sayfa, [sayfa] {
        if (auto* nav = Navigator::current()) nav->closeRoute(sayfa);
    });
    s.duzen->addWidget(geri);

    s.baslik = new QLabel(baslik, s.bar);
    s.baslik->setObjectName(QStringLiteral("appBarBaslik"));
    s.baslik->setProperty("rol", QStringLiteral("appBarBaslik"));
    s.baslik->setTextFormat(Qt::PlainText);
    s.duzen->addWidget(s.baslik, 1);
    return s;
}
