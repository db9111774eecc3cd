/*
 * Builds the bar at the top of a page: a back button, a title with a hidden second line, and a
 * layout left open for actions. The title label elides itself at paint time, so it can shrink with
 * the bar while its full text remains available. The function returns plain pointers to widgets
 * owned by the page through the parent chain.
 */
#include "library/widgets/sayfa.app.bar.h"

#include "library/gezinme/navigator.h"
#include "library/theme/ikon.h"
#include "library/kit/ipucu.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>

namespace {

// The title on one line: a long one is cut with an ellipsis, so it never pushes the actions out
// of a narrow bar, and shows whole under the pointer. text() stays the whole title.
class AppBarBasligi : public QLabel {
public:
    using QLabel::QLabel;

    // The label's own minimum would be the whole title and would hold the bar wide. It is capped
    // at the width of "M…", and a shorter title keeps its smaller one.
    [[nodiscard]] QSize minimumSizeHint() const override
    {
        QSize s = QLabel::minimumSizeHint();
        s.setWidth(std::min(s.width(), fontMetrics().horizontalAdvance(QStringLiteral("M…"))));
        return s;
    }

protected:
    // Cuts the text anew for the current width. Drawing through the style keeps the disabled look,
    // the palette and right-to-left alignment.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QRect r = contentsRect();
        const QString gorunen = fontMetrics().elidedText(text(), Qt::ElideRight, r.width());
        style()->drawItemText(&p, r, int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(), isEnabled(),
                              gorunen, foregroundRole());
    }

    bool event(QEvent* e) override
    {
        // A tooltip set explicitly takes precedence. Otherwise the tip appears only when the title
        // is really cut: 300 pixels of text in 200 show it, 150 do not.
        if (e->type() == QEvent::ToolTip && toolTip().isEmpty()) {
            if (fontMetrics().horizontalAdvance(text()) > contentsRect().width())
                QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), Kit::duzIpucu(text()), this);
            else
                QToolTip::hideText();
            return true;
        }
        return QLabel::event(e);
    }
};

}  // namespace

// The bar becomes a child of the page but joins no layout here; the caller places it.
SayfaAppBar sayfaAppBar(const QString& baslik, QWidget* sayfa)
{
    SayfaAppBar s;
    s.bar = new QWidget(sayfa);
    s.bar->setObjectName(QStringLiteral("appBar"));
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
    // With the page as context the connection ends when the page is destroyed, so the captured
    // pointer is not used after that. Without a current navigator a click does nothing.
    QObject::connect(geri, &QToolButton::clicked, sayfa, [sayfa] {
        if (auto* nav = Navigator::current()) nav->closeRoute(sayfa);
    });
    s.duzen->addWidget(geri);

    auto* metinler = new QWidget(s.bar);
    auto* ml = new QVBoxLayout(metinler);
    ml->setContentsMargins(0, 0, 0, 0);
    ml->setSpacing(0);
    s.baslik = new AppBarBasligi(baslik, metinler);
    s.baslik->setObjectName(QStringLiteral("appBarBaslik"));
    s.baslik->setProperty("rol", QStringLiteral("appBarBaslik"));
    s.baslik->setTextFormat(Qt::PlainText);
    ml->addWidget(s.baslik);
    s.altBaslik = new QLabel(metinler);
    s.altBaslik->setObjectName(QStringLiteral("appBarAltBaslik"));
    s.altBaslik->setProperty("rol", QStringLiteral("appBarAltBaslik"));
    s.altBaslik->setTextFormat(Qt::PlainText);  // may carry a record's name
    // Setting its text does not show it; that takes a separate call.
    s.altBaslik->hide();
    ml->addWidget(s.altBaslik);
    // The titles take the spare width, so widgets appended to the layout end up at the right edge.
    s.duzen->addWidget(metinler, 1);
    return s;
}
