/*
 * Painting helpers for widgets that draw themselves. Text is first cut into finished lines by
 * satirlaraBol, which only measures, and satirlariCiz then places those lines, so wrapping and
 * drawing must use the same font and width. Glyph drawing is handed on to Ikon, and rolVer
 * re-applies the style sheet after a property changes.
 */
#include "library/theme/tema.cizim.h"

#include "library/theme/ikon.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QWidget>

namespace Tema {

QColor alfa(QColor renk, qreal a)
{
    renk.setAlphaF(std::clamp<qreal>(a, 0, 1));
    return renk;
}

QString rgba(const QColor& c, qreal a)
{
    // Alpha is written as a whole number from 0 to 255, rounded down, so 0.5 gives 127. Unlike
    // alfa, nothing clamps it here, so the caller keeps it within 0..1.
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(int(a * 255));
}

QStringList satirlaraBol(const QString& metin, const QFont& font, qreal genislik, SatirAyari ayar)
{
    QStringList satirlar;
    if (genislik <= 0 || ayar.enFazla <= 0) return satirlar;
    QString m = metin;
    // QTextLayout breaks at LineSeparator, not at a newline. The swap is one character for one, so
    // positions in m still match the text.
    m.replace(u'\n', QChar::LineSeparator);
    QTextLayout duzen(m, font);
    QTextOption op;
    op.setWrapMode(ayar.sarma);
    duzen.setTextOption(op);
    duzen.beginLayout();
    int bas = 0;
    // The last allowed line is not laid out here but built below from all the remaining text, so
    // it can be elided. With a limit of 2 one line is wrapped; with 1 the loop is skipped.
    while (satirlar.size() < ayar.enFazla - 1) {
        QTextLine satir = duzen.createLine();
        if (!satir.isValid()) break;
        satir.setLineWidth(genislik);
        QString parca = m.mid(satir.textStart(), satir.textLength());
        while (parca.endsWith(QChar::LineSeparator)) parca.chop(1);
        satirlar.append(ayar.kirp ? parca.trimmed() : parca);
        bas = satir.textStart() + satir.textLength();
    }
    duzen.endLayout();
    // The isEmpty test gives empty text one empty line when the limit is 1.
    if (bas < m.size() || satirlar.isEmpty()) {
        QString kalan = m.mid(bas);
        const qsizetype kes = kalan.indexOf(QChar::LineSeparator);
        // What follows the break is dropped, so the ellipsis is added even when the line fits:
        // "A", a break and "B" with a limit of 1 give "A…".
        if (kes >= 0) kalan = kalan.left(kes) + QStringLiteral("…");
        if (ayar.kirp) kalan = kalan.trimmed();
        satirlar.append(QFontMetricsF(font).elidedText(kalan, Qt::ElideRight, genislik));
    }
    return satirlar;
}

void satirlariCiz(QPainter& p, const QRect& r, const QString& metin, const QFont& font, SatirAyari ayar)
{
    const QStringList ls = satirlaraBol(metin, font, r.width(), ayar);
    const QFontMetrics fm(font);
    const int h = int(ls.size()) * fm.height();
    // A block taller than r spills equally past both edges: 60 in a height of 40 starts 10 above
    // r.
    int y = r.top() + (r.height() - h) / 2;
    p.setFont(font);
    for (const QString& s : ls) {
        p.drawText(QRect(r.left(), y, r.width(), fm.height()), Qt::AlignLeft | Qt::AlignVCenter, s);
        y += fm.height();
    }
}

void tekSatirCiz(QPainter& p, const QRect& r, const QString& metin, const QFont& font, Qt::Alignment hiza)
{
    p.setFont(font);
    p.drawText(r, hiza, QFontMetrics(font).elidedText(metin, Qt::ElideRight, r.width()));
}

void ikonCiz(QPainter& p, const QRectF& r, const QString& ikon, const QColor& renk, int piksel)
{
    Ikon::ciz(p, r, ikon, renk, piksel);
}

}  // namespace Tema

void Tema::rolVer(QWidget* w, const char* ozellik, const QVariant& deger)
{
    // Re-polishing is costly, so an unchanged value stops here.
    if (!w || w->property(ozellik) == deger) return;
    w->setProperty(ozellik, deger);
    // A style sheet reads properties when it polishes the widget.
    w->style()->unpolish(w);
    w->style()->polish(w);
    w->update();
}
