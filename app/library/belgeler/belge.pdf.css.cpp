// Style sheets of the three designs. Side-by-side parts use table and inline-block layout so the
// page renders alike in older and newer HTML engines.
#include "library/belgeler/belge.pdf.ic.h"

#include "library/belgeler/belge.pdf.h"

namespace belge_ic {

namespace {

// rgba() first for engines without eight-digit hex colours, then the accent at about 10 %.
QString soluk(const QString& renk)
{
    // The cuts below rely on the form #rrggbb: for #1a237e they give 26, 35 and 126. The same text
    // with 1a appended becomes the eight-digit colour, whose alpha is 26 of 255.
    const QString a = BelgePdf::altiHane(renk);
    const int r = a.mid(1, 2).toInt(nullptr, 16);
    const int g = a.mid(3, 2).toInt(nullptr, 16);
    const int b = a.mid(5, 2).toInt(nullptr, 16);
    return QStringLiteral("background: rgba(%1, %2, %3, 0.1); ").arg(r).arg(g).arg(b) + QStringLiteral("background: ") + a +
           QStringLiteral("1a;");
}

// Rules common to the designs; css appends the design's own rules after them, so at equal
// specificity those win. The two boxes of an iki row fill it exactly, 49 + 2 + 49 percent:
// font-size 0 removes the gap that white space between inline blocks would add, and border-box
// keeps padding inside the width. The s class needs !important because the left alignment of
// .liste th is more specific. A4 less the side margins leaves 188 mm of width.
const char* const kTemel = R"(@page { size: A4; margin: 12mm 11mm; }
* { -webkit-print-color-adjust: exact; print-color-adjust: exact; box-sizing: border-box; }
html, body { margin: 0; padding: 0; }
body { font-family: 'Segoe UI', Arial, sans-serif; font-size: 11px; color: #222; line-height: 1.35; }
.ust { display: table; width: 100%; padding-bottom: 10px; }
.ust > .firma, .ust > .sag { display: table-cell; }
.ust > .sag { text-align: right; }
.firma { display: table; }
.firma > .logo-kutu, .firma > .firma-yazi { display: table-cell; vertical-align: middle; }
.logo { max-height: 62px; max-width: 170px; margin-right: 12px; display: block; }
.unvan { font-weight: bold; font-size: 13px; }
h1 { margin: 0 0 6px 0; }
.belge-bilgi { border-collapse: collapse; margin-left: auto; }
.belge-bilgi td { padding: 1px 0 1px 12px; text-align: right; vertical-align: top; white-space: nowrap; }
.belge-bilgi td:first-child { color: #888; font-weight: normal; }
.iki { margin: 12px 0; font-size: 0; }
.iki > .kutu { display: inline-block; width: 49%; vertical-align: top; font-size: 11px; padding: 8px 10px; }
.iki > .kutu + .kutu { margin-left: 2%; }
.kutu-baslik { font-size: 9.5px; font-weight: bold; text-transform: uppercase; margin-bottom: 3px; letter-spacing: 0.5px; }
.liste { width: 100%; border-collapse: collapse; margin-top: 4px; }
.liste th { text-align: left; padding: 6px 6px; font-size: 10px; }
.liste td { padding: 5px 6px; vertical-align: top; }
.s { text-align: right !important; white-space: nowrap; }
.kod { color: #888; font-size: 9.5px; }
.toplam { width: 310px; margin: 10px 0 0 auto; border-collapse: collapse; }
.toplam td { padding: 4px 6px; }
.not { color: #555; font-size: 10px; white-space: pre-line; margin-top: 12px; padding-top: 6px; }
.borc { color: #c62828; }
.alacak { color: #2e7d32; }
.alt-blok { text-align: center; margin-top: 16px; }
.alt-blok img { max-width: 100%; }
.bos { text-align: center; color: #888; padding: 14px; }
)";

}  // namespace

// Returns the common rules followed by those of one design. Numbers other than 2 and 3 get the
// default design, matching the skeleton that belge picks for them. The accent a goes into the
// rules as it stands, so it must be a valid CSS colour.
QString css(int tasarim, const QString& a)
{
    // The common part is never passed through arg, so its percent widths need no care. In the
    // design texts below a percent sign directly followed by a digit is a placeholder.
    QString c = QString::fromUtf8(kTemel);
    if (tasarim == 2) {
        // %1 is the accent and %2 the pale background from soluk. The latter is a pair of complete
        // declarations ending in a semicolon, which is why none follows %2 in the .liste th rule.
        c += QStringLiteral(
                 ".bant { display: table; width: 100%; background: %1; color: #fff; border-radius: 10px; padding: 14px 18px; }\n"
                 ".bant > h1, .bant > .belge-bilgi { display: table-cell; vertical-align: middle; }\n"
                 ".bant > .belge-bilgi { display: table; }\n"
                 ".bant h1 { font-size: 24px; font-weight: 800; color: #fff; margin: 0; }\n"
                 ".bant .belge-bilgi td:first-child { color: rgba(255, 255, 255, 0.75); }\n"
                 ".kutu { background: #f5f6fa; border-radius: 10px; }\n"
                 ".kutu-baslik { color: %1; }\n"
                 ".logo { background: #fff; padding: 4px; border-radius: 6px; }\n"
                 ".firma-yazi { color: #444; }\n"
                 ".liste th { color: %1; %2 border-bottom: 2px solid %1; }\n"
                 ".liste td { border-bottom: 1px solid #eee; }\n"
                 ".genel td { background: %1; color: #fff; font-weight: 800; font-size: 14px; }\n"
                 ".genel td:first-child { border-radius: 8px 0 0 8px; }\n"
                 ".genel td:last-child { border-radius: 0 8px 8px 0; }\n"
                 ".not { border-top: 1px solid #eee; }\n"
                 ".devir td { font-style: italic; color: #666; background: #fafafa; }\n")
                 .arg(a, soluk(a));
    } else if (tasarim == 3) {
        // The black-and-white design takes no accent, so there is no arg call, and a placeholder
        // added here would need one. The debit and credit colours of the common part are reset to
        // black by the later rule of equal specificity.
        c += QStringLiteral(
            ".ust > .firma, .ust > .sag { vertical-align: bottom; }\n"
            ".ust { border-bottom: 1px solid #000; }\n"
            "h1 { font-size: 18px; font-weight: bold; color: #000; letter-spacing: 2px; text-align: right; }\n"
            ".kutu { border: 1px solid #000; }\n"
            ".liste th { border-top: 1px solid #000; border-bottom: 1px solid #000; }\n"
            ".liste td { border-bottom: 1px dotted #999; }\n"
            ".genel td { border-top: 1px solid #000; border-bottom: 3px double #000; font-weight: bold; font-size: 13px; }\n"
            ".not { border-top: 1px dashed #999; }\n"
            ".devir td { font-style: italic; }\n"
            ".borc, .alacak { color: #000; }\n");
    } else {
        // Stripes count the header as row 1, so the first record, row 2, is shaded. An opening
        // balance row stands at that same place, and the stripe selector is more specific than
        // .devir td; !important lets its own grey show.
        c += QStringLiteral(
                 ".ust > .firma, .ust > .sag { vertical-align: top; }\n"
                 ".ust { border-bottom: 3px solid %1; }\n"
                 ".firma-yazi { color: #444; }\n"
                 ".firma-yazi .unvan { color: #111; }\n"
                 "h1 { font-size: 20px; color: %1; text-align: right; }\n"
                 ".kutu { border: 1px solid #ddd; border-radius: 6px; }\n"
                 ".kutu-baslik { color: %1; }\n"
                 ".liste th { color: #fff; background: %1; }\n"
                 ".liste td { border-bottom: 1px solid #e6e6e6; }\n"
                 ".liste tr:nth-child(even) td { background: #fafafa; }\n"
                 ".genel td { border-top: 2px solid %1; font-weight: bold; font-size: 13px; color: %1; }\n"
                 ".not { border-top: 1px dashed #ccc; }\n"
                 ".devir td { font-style: italic; background: #f3f3f3 !important; }\n")
                 .arg(a);
    }
    return c;
}

}  // namespace belge_ic
