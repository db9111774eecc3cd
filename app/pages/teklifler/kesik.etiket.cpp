/*
 * Splits a label's text into lines for its present width and keeps the uncut original beside them.
 * Each resize or font change splits the original again, not the shown text, so a widened label
 * regains its words.
 */
#include "pages/teklifler/kesik.etiket.h"

#include "library/kit/ipucu.h"
#include "library/theme/tema.cizim.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>

KesikEtiket::KesikEtiket(const QString& metin, QWidget* parent, int satir) : QLabel(parent), tam_(metin), satir_(std::max(1, satir))
{
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setAccessibleName(metin);
    setText(metin);
}

QSize KesikEtiket::minimumSizeHint() const
{
    return {40, QLabel::minimumSizeHint().height()};
}

void KesikEtiket::bol()
{
    const int w = contentsRect().width();
    // Without a width there is nothing to split by; text and cut flag stay as they are.
    if (w <= 0) return;
    const QStringList satirlar = Tema::satirlaraBol(tam_, font(), w, {.enFazla = satir_});
    const QString metin = satirlar.join(u'\n');
    // Cut when the lines do not hold every word of the text (their breaks aside).
    QString ham = tam_;
    ham.remove(u'\n');
    QString gorunen = satirlar.join(QString());
    // Spaces are dropped on both sides: the lines "ab" and "cd" match "ab cd".
    kesik_ = gorunen.remove(u' ') != ham.remove(u' ');
    if (metin != text()) setText(metin);
}

void KesikEtiket::resizeEvent(QResizeEvent* e)
{
    QLabel::resizeEvent(e);
    bol();
}

bool KesikEtiket::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        if (kesik_) QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), Kit::duzIpucu(tam_), this);
        else QToolTip::hideText();
        return true;
    }
    if (e->type() == QEvent::FontChange) bol();
    return QLabel::event(e);
}
