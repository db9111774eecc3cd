/*
 * Builds small .xlsx files in memory for the reader's tests. elKitabi lays out the XML parts of a
 * workbook package as path and content pairs and passes them to arsiv, which zips them through a
 * temporary file and returns the bytes. satirlarXml makes the row XML that a caller can put into
 * ElSayfa::veri, naming cells with sutunHarfi. The XML handed in is not checked, so a test can
 * build a broken workbook on purpose. A failure while zipping comes out as an empty byte array.
 */
#include "el.kitabi.h"

#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

QByteArray arsiv(const QList<Parca>& parcalar, const char* parola)
{
    // zip_open works on a path, so the archive goes through a real file. The directory is deleted
    // with this object, after the bytes have been read back.
    QTemporaryDir dizin;
    const QByteArray yol = dizin.filePath(QStringLiteral("a.zip")).toUtf8();
    int hata = 0;
    zip_t* z = zip_open(yol.constData(), ZIP_CREATE | ZIP_TRUNCATE, &hata);
    if (!z) return {};
    for (const Parca& p : parcalar) {
        // libzip keeps the buffer until zip_close; the copies live in this list until then.
        zip_source_t* s = zip_source_buffer(z, p.second.constData(), zip_uint64_t(p.second.size()), 0);
        const zip_int64_t i = zip_file_add(z, p.first.toUtf8().constData(), s, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        // A source belongs to the archive once zip_file_add succeeds, so it is freed by hand on
        // this failing path alone.
        if (i < 0) {
            zip_source_free(s);
            zip_discard(z);
            return {};
        }
        zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_DEFLATE, 1);
        if (parola && zip_file_set_encryption(z, zip_uint64_t(i), ZIP_EM_AES_256, parola) != 0) {
            zip_discard(z);
            return {};
        }
    }
    // zip_close does the actual writing. When it fails the archive is still open and has to be
    // discarded.
    if (zip_close(z) != 0) {
        zip_discard(z);
        return {};
    }
    QFile f(QString::fromUtf8(yol));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray elKitabi(const QList<ElSayfa>& sayfalar, const QByteArray& stiller, const QByteArray& paylasilan,
                    const QByteArray& kitapEki)
{
    const QByteArray ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    const QByteArray rns = "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    const QByteArray iliskiNs = "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"";
    const QByteArray tur = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    QList<Parca> p;
    p.append({QStringLiteral("_rels/.rels"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships " + iliskiNs + "><Relationship Id=\"rId1\" Type=\"" +
                  tur + "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"});
    // kitapEki goes in unescaped before <sheets>, the place the schema gives to elements such as
    // workbookPr.
    QByteArray kitap = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook " + ns + " " + rns + ">" + kitapEki + "<sheets>";
    QByteArray iliski = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships " + iliskiNs + ">";
    for (int i = 0; i < sayfalar.size(); ++i) {
        // The same number ties three places together: the sheet's r:id, the relationship Id and
        // the part's file name.
        const QByteArray n = QByteArray::number(i + 1);
        kitap += "<sheet name=\"" + sayfalar[i].ad.toUtf8() + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        iliski += "<Relationship Id=\"rId" + n + "\" Type=\"" + tur + "worksheet\" Target=\"worksheets/sheet" + n + ".xml\"/>";
        p.append({QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1),
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet " + ns + " " + rns + "><sheetData>" + sayfalar[i].veri +
                      "</sheetData></worksheet>"});
    }
    kitap += "</sheets></workbook>";
    if (!stiller.isEmpty()) {
        iliski += "<Relationship Id=\"rS\" Type=\"" + tur + "styles\" Target=\"styles.xml\"/>";
        p.append({QStringLiteral("xl/styles.xml"), stiller});
    }
    if (!paylasilan.isEmpty()) {
        iliski += "<Relationship Id=\"rP\" Type=\"" + tur + "sharedStrings\" Target=\"sharedStrings.xml\"/>";
        p.append({QStringLiteral("xl/sharedStrings.xml"), paylasilan});
    }
    iliski += "</Relationships>";
    p.append({QStringLiteral("xl/workbook.xml"), kitap});
    p.append({QStringLiteral("xl/_rels/workbook.xml.rels"), iliski});
    return arsiv(p);
}

QString sutunHarfi(int sutun)
{
    QString h;
    // Letters have no zero digit, so one is taken off before each remainder and division. Column
    // 27 starts as s = 28: 27 % 26 gives B, then s = 1 gives A, so the result is "AB".
    for (int s = sutun + 1; s > 0; s = (s - 1) / 26) h.prepend(QChar(u'A' + (s - 1) % 26));
    return h;
}

QByteArray satirlarXml(const QList<QVariantList>& satirlar, const QList<int>& numaralar)
{
    QByteArray x;
    for (int i = 0; i < satirlar.size(); ++i) {
        const QByteArray no = QByteArray::number(i < numaralar.size() ? numaralar[i] : i + 1);
        x += "<row r=\"" + no + "\">";
        for (int c = 0; c < satirlar[i].size(); ++c) {
            const QVariant& v = satirlar[i][c];
            // The column index still advances, so the next cell keeps its own letter.
            if (!v.isValid()) continue;
            const QByteArray r = sutunHarfi(c).toLatin1() + no;
            if (v.typeId() == QMetaType::QString) {
                x += "<c r=\"" + r + "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">" + v.toString().toHtmlEscaped().toUtf8() +
                     "</t></is></c>";
            } else if (v.typeId() == QMetaType::Bool) {
                x += "<c r=\"" + r + "\" t=\"b\"><v>" + (v.toBool() ? "1" : "0") + "</v></c>";
            } else {
                // 17 significant digits bring a double back exactly.
                x += "<c r=\"" + r + "\"><v>" + QByteArray::number(v.toDouble(), 'g', 17) + "</v></c>";
            }
        }
        x += "</row>";
    }
    return x;
}
