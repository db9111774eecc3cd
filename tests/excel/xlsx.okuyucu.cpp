/*
 * Unpacks a workbook held in memory with libzip and turns its XML parts into an XlsxKitap that can
 * be asked for cells, widths and styles. xlsxOku copies the parts out, closes the archive and only
 * then parses the workbook and sheet parts. Cells refer to shared strings and styles by position,
 * so both of those lists are read first and must keep the order of the file. A missing part reads
 * as empty and yields no entries; gecerli tells whether the first sheet was there.
 */
#include "xlsx.okuyucu.h"

#include <QFile>
#include <QXmlStreamReader>

#include <zip.h>

#include <cmath>

namespace {

// Returns the whole unpacked part, or an empty array when it is absent, cannot be opened or reads
// short.
QByteArray parca(zip_t* z, const char* ad)
{
    zip_stat_t st;
    if (zip_stat(z, ad, 0, &st) != 0) return {};
    zip_file_t* f = zip_fopen(z, ad, 0);
    if (!f) return {};
    // Left uninitialized because zip_fread fills it; the length check below keeps a partly filled
    // buffer from being returned.
    QByteArray b(qsizetype(st.size), Qt::Uninitialized);
    const zip_int64_t n = zip_fread(f, b.data(), st.size);
    zip_fclose(f);
    if (n != zip_int64_t(st.size)) return {};
    return b;
}

// The position in the result is the index the cells store. A string split into formatted runs has
// several <t> elements inside one <si>, and their texts are joined: "Ak " and "Gıda" give "Ak
// Gıda".
QStringList paylasilanlar(const QByteArray& xml)
{
    QStringList l;
    QXmlStreamReader r(xml);
    QString cari;
    bool si = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"si") {
            si = true;
            cari.clear();
        } else if (si && r.isStartElement() && r.name() == u"t") {
            cari += r.readElementText();
        } else if (r.isEndElement() && r.name() == u"si") {
            // Appended even when empty, or the indexes of all later strings would shift by one.
            l.append(cari);
            si = false;
        }
    }
    return l;
}

// Works in one pass because the format puts fonts and fills ahead of cellXfs, so both lists are
// complete when an <xf> looks into them.
QList<XlsxStil> stilleriOku(const QByteArray& xml)
{
    struct Font {
        bool kalin = false;
        double boyut = 0;
        QString renk;
    };
    QList<Font> fontlar;
    QStringList dolgular;
    QList<XlsxStil> stiller;
    QXmlStreamReader r(xml);
    // The section decides what a tag means: <xf> also occurs in cellStyleXfs, and counting those
    // would shift the style indexes that cells use.
    QString bolum;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const auto ad = r.name();
            if (ad == u"fonts" || ad == u"fills" || ad == u"cellXfs" || ad == u"cellStyleXfs") bolum = ad.toString();
            else if (bolum == u"fonts" && ad == u"font") fontlar.append(Font());
            else if (bolum == u"fonts" && ad == u"b") fontlar.last().kalin = true;
            else if (bolum == u"fonts" && ad == u"sz") fontlar.last().boyut = r.attributes().value(QLatin1String("val")).toDouble();
            else if (bolum == u"fonts" && ad == u"color") fontlar.last().renk = r.attributes().value(QLatin1String("rgb")).toString();
            else if (bolum == u"fills" && ad == u"fill") dolgular.append(QString());
            else if (bolum == u"fills" && ad == u"fgColor") dolgular.last() = r.attributes().value(QLatin1String("rgb")).toString();
            else if (bolum == u"cellXfs" && ad == u"xf") {
                XlsxStil s;
                // A missing attribute converts to 0 and so picks the first font; an index past the
                // list leaves the defaults.
                const int font = r.attributes().value(QLatin1String("fontId")).toInt();
                const int fill = r.attributes().value(QLatin1String("fillId")).toInt();
                if (font < fontlar.size()) {
                    s.kalin = fontlar[font].kalin;
                    s.boyut = fontlar[font].boyut;
                    s.yaziRengi = fontlar[font].renk;
                }
                if (fill < dolgular.size()) s.dolgu = dolgular[fill];
                stiller.append(s);
            } else if (bolum == u"cellXfs" && ad == u"alignment") {
                // <alignment> sits inside its <xf>, whose start tag has already appended the
                // style, so last() is the right one.
                stiller.last().yatayHiza = r.attributes().value(QLatin1String("horizontal")).toString();
            }
        } else if (r.isEndElement()) {
            const auto ad = r.name();
            // Cleared so that a <font> or <fill> further on, such as in the conditional formats,
            // is not added to the lists.
            if (ad == u"fonts" || ad == u"fills" || ad == u"cellXfs" || ad == u"cellStyleXfs") bolum.clear();
        }
    }
    return stiller;
}

}  // namespace

std::optional<XlsxHucre> XlsxKitap::hucre(const QString& ad) const
{
    const auto it = hucreler.find(ad);
    if (it == hucreler.end()) return std::nullopt;
    return *it;
}

// Gives std::nullopt when no stored range covers the column; the sheet's default width is not put
// in its place.
std::optional<double> XlsxKitap::genislik(int sutun1) const
{
    for (const XlsxSutun& s : sutunlar) {
        if (sutun1 < s.ilk || sutun1 > s.son) continue;
        // Stored as whole pixels over 7, cut to 1/256: 7 per character plus 5 of padding from
        // one character up, 12 per character below one (so 0 stays 0).
        const double piksel = std::round(s.genislik * 7);
        // A stored 29.28515625 times 7 is 204.996, rounded to 205 pixels, and (205 - 5) / 7 gives
        // 28.57.
        return piksel < 12 ? piksel / 12 : (piksel - 5) / 7;
    }
    return std::nullopt;
}

// An unknown cell or a style index outside the list gives a default XlsxStil, so callers see empty
// colours instead of an error.
XlsxStil XlsxKitap::stil(const QString& ad) const
{
    const auto h = hucre(ad);
    if (!h || h->stil < 0 || h->stil >= stiller.size()) return {};
    return stiller[h->stil];
}

XlsxKitap xlsxOku(const QByteArray& baytlar)
{
    XlsxKitap k;
    zip_error_t hata;
    zip_error_init(&hata);
    // The 0 tells libzip not to free the buffer. It is not copied either, so baytlar must stay
    // alive until zip_close.
    zip_source_t* kaynak = zip_source_buffer_create(baytlar.constData(), zip_uint64_t(baytlar.size()), 0, &hata);
    if (!kaynak) return k;
    zip_t* z = zip_open_from_source(kaynak, ZIP_RDONLY, &hata);
    if (!z) {
        // The archive takes over the source only when opening succeeds; after a failure it still
        // has to be freed here.
        zip_source_free(kaynak);
        return k;
    }
    const QByteArray kitapXml = parca(z, "xl/workbook.xml");
    const QStringList paylasilan = paylasilanlar(parca(z, "xl/sharedStrings.xml"));
    k.stiller = stilleriOku(parca(z, "xl/styles.xml"));
    k.sayfaXml = parca(z, "xl/worksheets/sheet1.xml");
    zip_close(z);

    QXmlStreamReader kr(kitapXml);
    while (!kr.atEnd()) {
        kr.readNext();
        if (kr.isStartElement() && kr.name() == u"sheet") k.sayfaAdlari.append(kr.attributes().value(QLatin1String("name")).toString());
    }

    QXmlStreamReader r(k.sayfaXml);
    QString ad;
    XlsxHucre h;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement()) continue;
        const auto n = r.name();
        if (n == u"sheetFormatPr") {
            k.varsayilanSatir = r.attributes().value(QLatin1String("defaultRowHeight")).toString();
        } else if (n == u"col") {
            const auto a = r.attributes();
            k.sutunlar.append({a.value(QLatin1String("min")).toInt(), a.value(QLatin1String("max")).toInt(), a.value(QLatin1String("width")).toDouble()});
        } else if (n == u"c") {
            const auto a = r.attributes();
            ad = a.value(QLatin1String("r")).toString();
            h = XlsxHucre();
            h.tur = a.value(QLatin1String("t")).toString();
            h.stil = a.value(QLatin1String("s")).toInt();
            // Stored before a value is seen, so a cell with a style but no content is found too.
            k.hucreler[ad] = h;
        } else if (n == u"v" || n == u"t") {
            // ad still names the latest <c>, the element that encloses this value.
            XlsxHucre& c = k.hucreler[ad];
            c.ham = r.readElementText();
            // For kind "s" the stored text is an index: "3" means the fourth shared string.
            // value() returns an empty string for an index out of range.
            c.metin = c.tur == u"s" ? paylasilan.value(c.ham.toInt()) : c.ham;
        }
    }
    k.gecerli = !k.sayfaXml.isEmpty();
    return k;
}

QByteArray dosyaOku(const QString& yol)
{
    QFile f(yol);
    // A file that cannot be opened gives an empty array, which xlsxOku turns into a workbook with
    // gecerli false.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
