/*
 * Turns the bytes of an .xlsx file into an OkunanKitap held in memory. excelOku finds the workbook
 * part through the package relationships, loads shared strings and styles, then lets one
 * SayfaOkuyucu read the sheets, whose cells point into both by index. Parts come out of Arsiv as a
 * ParcaAygiti that Xml hands to QXmlStreamReader, so bytes are counted while they are parsed.
 * Arsiv also keeps the error text of the run: the first message stays, and helpers may return
 * partly filled results, so hata must be checked before these are used. The lookup functions near
 * the end depend on the sorting done after a sheet is read.
 */
#include "library/belgeler/excel.okuyucu.h"

#include <QDir>
#include <QHash>
#include <QIODevice>
#include <QXmlStreamReader>

#include <zip.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const QString bozukMetin = QStringLiteral("Dosya bir Excel (.xlsx) dosyası değil ya da bozuk.");

// The shift rounds down to whole mebibytes: 104857600 gives "100", 1572864 gives "1".
QString mb(qint64 bayt) { return QString::number(bayt >> 20); }

// The archive with its caps. Every part is read through it, so the caps hold for all of them.
class Arsiv {
public:
    // After construction hata must be checked before var or ac is called, since both need an open
    // archive. excelOku does this right away.
    Arsiv(const QByteArray& baytlar, const ExcelSinirlari& sinir) : sinir_(sinir)
    {
        zip_error_t hata;
        zip_error_init(&hata);
        // The 0 leaves the buffer with the caller: libzip neither copies nor frees it, so baytlar
        // must stay alive and unchanged as long as this object.
        zip_source_t* kaynak = zip_source_buffer_create(baytlar.constData(), zip_uint64_t(baytlar.size()), 0, &hata);
        if (kaynak) {
            z_ = zip_open_from_source(kaynak, ZIP_RDONLY | ZIP_CHECKCONS, &hata);
            // Opening takes over the source only when it succeeds; after a failure it is still
            // ours to free.
            if (!z_) zip_source_free(kaynak);
        }
        zip_error_fini(&hata);
        if (!z_) {
            hata_ = acilmayanDosya(baytlar);
            return;
        }
        const zip_int64_t n = zip_get_num_entries(z_, 0);
        if (n > sinir_.girdiSayisi)
            hata_ = QStringLiteral("Dosyada çok fazla parça var (%1; en fazla %2).").arg(n).arg(sinir_.girdiSayisi);
    }
    ~Arsiv()
    {
        // The archive is only read, so it is closed by discarding, which writes nothing back.
        if (z_) zip_discard(z_);
    }
    Arsiv(const Arsiv&) = delete;
    Arsiv& operator=(const Arsiv&) = delete;

    [[nodiscard]] const QString& hata() const { return hata_; }
    void hataKoy(const QString& h)
    {
        // The first reason wins. A passed cap also cuts the XML short, and the parser's complaint
        // about that must not replace the real cause.
        if (hata_.isEmpty()) hata_ = h;
    }

    [[nodiscard]] bool var(const QString& ad) const { return bul(ad) >= 0; }

    // The part as a device for the XML reader; null (and the reason in hata) when it cannot be opened.
    std::unique_ptr<QIODevice> ac(const QString& ad);

    // Called by the devices as bytes come out; false once a cap is passed.
    bool say(qint64 parca, qint64 eklenen)
    {
        // parca is the running size of one part, eklenen only the new bytes, and toplam_ is not
        // reset between parts. With the default caps, parts of 90, 90 and 30 MB each pass the 100
        // MB part cap, but the third stops once it has given 20 MB, as the total then goes over
        // 200.
        toplam_ += eklenen;
        if (parca > sinir_.parcaBoyutu || toplam_ > sinir_.toplamBoyut) {
            hataKoy(QStringLiteral("Dosya açıldığında çok büyük (en fazla %1 MB).")
                        .arg(mb(std::min(sinir_.parcaBoyutu, sinir_.toplamBoyut))));
            return false;
        }
        return true;
    }

private:
    [[nodiscard]] zip_int64_t bul(const QString& ad) const
    {
        const QByteArray a = ad.toUtf8();
        // The exact name is tried first, so it wins when two entries differ only in case; the
        // second search accepts archives whose entry names are cased differently from the
        // references to them.
        zip_int64_t i = zip_name_locate(z_, a.constData(), 0);
        if (i < 0) i = zip_name_locate(z_, a.constData(), ZIP_FL_NOCASE);
        return i;
    }

    // Runs only once opening has failed, so searching the whole buffer costs nothing for files
    // that open.
    static QString acilmayanDosya(const QByteArray& b)
    {
        // A protected workbook is not a zip but a compound file holding an encrypted package;
        // a compound file without one is the old binary format.
        if (b.startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1"))) {
            const QByteArray paket = QByteArray::fromHex("45006E006300720079007000740065006400500061006300");
            if (b.contains(paket))
                return QStringLiteral("Dosya parolayla korunuyor. Parolayı kaldırıp yeniden kaydettikten sonra tekrar deneyin.");
            return QStringLiteral("Dosya eski Excel (.xls) biçiminde. .xlsx olarak kaydedip tekrar deneyin.");
        }
        return bozukMetin;
    }

    ExcelSinirlari sinir_;
    zip_t* z_ = nullptr;
    QString hata_;
    qint64 toplam_ = 0;
};

// A zip entry as a forward-only device. It owns f_ and refers to the archive, so it must be
// destroyed before the Arsiv, whose destructor closes the zip underneath it.
class ParcaAygiti : public QIODevice {
public:
    ParcaAygiti(Arsiv& arsiv, zip_file_t* f) : arsiv_(arsiv), f_(f) { open(QIODevice::ReadOnly); }
    ~ParcaAygiti() override { zip_fclose(f_); }
    // Being sequential keeps QIODevice from asking for a size or seeking; the reader just pulls
    // until -1.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* veri, qint64 en) override
    {
        // Once ended or failed, the device stays that way: the XML reader may ask again, and the
        // entry must not be read further after a cap was passed.
        if (bitti_) return -1;
        if (en <= 0) return 0;
        const zip_int64_t n = zip_fread(f_, veri, zip_uint64_t(en));
        if (n < 0) {
            // A truncated or damaged stream: the XML reader then stops early and we say why.
            arsiv_.hataKoy(bozukMetin);
            bitti_ = true;
            return -1;
        }
        if (n == 0) {
            bitti_ = true;
            return -1;
        }
        // Counts what was really unpacked, which may be less than en. The block that passes a cap
        // is not handed on.
        okunan_ += n;
        if (!arsiv_.say(okunan_, n)) {
            bitti_ = true;
            return -1;
        }
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    Arsiv& arsiv_;
    zip_file_t* f_;
    qint64 okunan_ = 0;
    bool bitti_ = false;
};

// A null result has two meanings: with hata still empty the part is simply not there, and the
// caller decides whether that matters (shared strings, styles and relationships may be missing, a
// listed sheet may not). Otherwise hata holds the reason.
std::unique_ptr<QIODevice> Arsiv::ac(const QString& ad)
{
    const zip_int64_t i = bul(ad);
    if (i < 0) return nullptr;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z_, zip_uint64_t(i), 0, &st) != 0) {
        hataKoy(bozukMetin);
        return nullptr;
    }
    // libzip marks in valid which fields it filled in, so each one is tested before use.
    if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
        hataKoy(QStringLiteral("Dosya parolayla korunuyor. Parolayı kaldırıp yeniden kaydettikten sonra tekrar deneyin."));
        return nullptr;
    }
    // The stated size may lie; the device counts what really comes out.
    if ((st.valid & ZIP_STAT_SIZE) && !say(qint64(st.size), 0)) return nullptr;
    zip_file_t* f = zip_fopen_index(z_, zip_uint64_t(i), 0);
    if (!f) {
        hataKoy(bozukMetin);
        return nullptr;
    }
    return std::make_unique<ParcaAygiti>(*this, f);
}

// One part parsed with the XML reader; DTDs are refused (no workbook has one).
struct Xml {
    // Declared before r, so the reader is destroyed first and never holds a device that is gone.
    std::unique_ptr<QIODevice> aygit;
    QXmlStreamReader r;
    bool var = false;

    Xml(Arsiv& a, const QString& ad) : aygit(a.ac(ad))
    {
        if (aygit) {
            r.setDevice(aygit.get());
            var = true;
        }
    }
    // Next token; false at the end or on an error.
    bool ileri()
    {
        // atEnd is also true after an error, so a loop over ileri ends the same way for a complete
        // and a broken part. Callers tell them apart with xmlHatasi afterwards.
        if (r.atEnd()) return false;
        if (r.readNext() == QXmlStreamReader::DTD) {
            // Raising an error, rather than just returning false, makes the refusal visible to
            // xmlHatasi and stops any further reading.
            r.raiseError(QStringLiteral("DTD"));
            return false;
        }
        return !r.hasError();
    }
    bool bas(QStringView ad) const { return r.isStartElement() && r.name() == ad; }
    QString nit(const char* ad) const { return r.attributes().value(QLatin1String(ad)).toString(); }
};

// The error of a part, when its XML broke off and nothing more specific was said.
bool xmlHatasi(Arsiv& a, const Xml& x, const QString& ad)
{
    if (!x.r.hasError()) return false;
    a.hataKoy(QStringLiteral("Dosyanın içeriği bozuk (%1: %2).").arg(ad, x.r.errorString()));
    return true;
}

// Text of a shared or inline string: its runs joined, the phonetic guides left out.
QString zenginMetin(QXmlStreamReader& r)
{
    QString metin;
    // Starts at 1 for the element the reader stands on. readElementText and skipCurrentElement
    // consume their own end tags, so t and rPh leave the depth alone. For
    // <si><r><t>Ab</t></r><r><t>c</t></r></si> it goes 1, 2, 1, 2, 1, 0 and the text is "Abc"; the
    // reader is left on the closing tag.
    int derinlik = 1;
    while (derinlik > 0 && !r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (r.name() == u"rPh") {
                r.skipCurrentElement();
            } else if (r.name() == u"t") {
                metin += r.readElementText(QXmlStreamReader::SkipChildElements);
            } else {
                ++derinlik;
            }
        } else if (r.isEndElement()) {
            --derinlik;
        }
    }
    return metin;
}

struct Iliski {
    QString hedef;
    QString tur;
};

// Relationships of a part, targets resolved against the part's folder.
QHash<QString, Iliski> iliskiler(Arsiv& a, const QString& relsAdi, const QString& klasor)
{
    QHash<QString, Iliski> h;
    Xml x(a, relsAdi);
    // A part without relationships is normal, so an empty table is returned and the callers fall
    // back to the usual names.
    if (!x.var) return h;
    while (x.ileri()) {
        if (!x.bas(u"Relationship")) continue;
        // An external target is an address outside the package, not the name of an entry.
        if (x.nit("TargetMode") == u"External") continue;
        QString hedef = x.nit("Target");
        // Entry names have no leading slash, so an absolute target just loses it. A relative one
        // is joined and tidied: "xl/" with "../docs/a.xml" becomes "docs/a.xml".
        hedef = hedef.startsWith(u'/') ? hedef.mid(1) : QDir::cleanPath(klasor + hedef);
        h.insert(x.nit("Id"), {hedef, x.nit("Type")});
    }
    xmlHatasi(a, x, relsAdi);
    return h;
}

// Keeps the closing slash, so a name can be appended directly: "xl/workbook.xml" gives "xl/", and
// a name without a folder gives an empty string.
QString klasoru(const QString& yol)
{
    const qsizetype i = yol.lastIndexOf(u'/');
    return i < 0 ? QString() : yol.left(i + 1);
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels".
QString relsAdi(const QString& yol)
{
    const qsizetype i = yol.lastIndexOf(u'/');
    return yol.left(i + 1) + QStringLiteral("_rels/") + yol.mid(i + 1) + QStringLiteral(".rels");
}

// Cells refer to these strings by position, so an empty si is appended too; skipping it would
// shift all later texts by one.
QStringList paylasilanlar(Arsiv& a, const QString& ad)
{
    QStringList l;
    Xml x(a, ad);
    if (!x.var) return l;
    while (x.ileri()) {
        if (x.bas(u"si")) l.append(zenginMetin(x.r));
    }
    xmlHatasi(a, x, ad);
    return l;
}

// Works in one pass: an xf copies its format code, font and fill from the lists filled so far,
// which relies on those sections coming before cellXfs in the part. The result keeps the order of
// the xf elements, because a cell's s attribute is an index into it.
QList<ExcelStil> stilleriOku(Arsiv& a, const QString& ad)
{
    struct Font {
        bool kalin = false;
        double boyut = 0;
        QString renk;
    };
    QHash<int, QString> bicimler;
    QList<Font> fontlar;
    QStringList dolgular;
    QList<ExcelStil> stiller;
    Xml x(a, ad);
    if (!x.var) return stiller;
    // Views one of the static strings below, not the reader's name, which is only valid until the
    // next token.
    QStringView bolum;
    // cellStyleXfs and dxfs are listed though nothing is read from them: they hold xf, font and
    // fill elements too, and being in a section of their own keeps these from being added to the
    // lists and shifting the indexes.
    static const QString bolumler[] = {QStringLiteral("numFmts"), QStringLiteral("fonts"), QStringLiteral("fills"),
                                       QStringLiteral("cellXfs"), QStringLiteral("cellStyleXfs"), QStringLiteral("dxfs")};
    while (x.ileri()) {
        const QXmlStreamReader& r = x.r;
        if (r.isStartElement()) {
            const QStringView n = r.name();
            bool yeniBolum = false;
            for (const QString& b : bolumler) {
                if (n == b) {
                    bolum = b;
                    yeniBolum = true;
                }
            }
            if (yeniBolum) continue;
            if (bolum == u"numFmts" && n == u"numFmt") {
                bicimler.insert(x.nit("numFmtId").toInt(), x.nit("formatCode"));
            } else if (bolum == u"fonts") {
                if (n == u"font") fontlar.append(Font());
                else if (fontlar.isEmpty()) continue;
                else if (n == u"b") {
                    const QString v = x.nit("val");
                    // The element alone means bold, as in <b/>; only an explicit "0" or "false"
                    // switches it off.
                    fontlar.last().kalin = v != u"0" && v != u"false";
                } else if (n == u"sz") fontlar.last().boyut = x.nit("val").toDouble();
                else if (n == u"color") fontlar.last().renk = x.nit("rgb");
            } else if (bolum == u"fills") {
                if (n == u"fill") dolgular.append(QString());
                else if (n == u"fgColor" && !dolgular.isEmpty()) dolgular.last() = x.nit("rgb");
            } else if (bolum == u"cellXfs") {
                if (n == u"xf") {
                    ExcelStil s;
                    s.bicimId = x.nit("numFmtId").toInt();
                    s.bicimKodu = bicimler.value(s.bicimId);
                    const int font = x.nit("fontId").toInt();
                    const int fill = x.nit("fillId").toInt();
                    // An index outside the list leaves the default look instead of failing the
                    // file, as the look does not affect the values.
                    if (font >= 0 && font < fontlar.size()) {
                        s.kalin = fontlar[font].kalin;
                        s.boyut = fontlar[font].boyut;
                        s.yaziRengi = fontlar[font].renk;
                    }
                    if (fill >= 0 && fill < dolgular.size()) s.dolgu = dolgular[fill];
                    stiller.append(s);
                } else if (n == u"alignment" && !stiller.isEmpty()) {
                    // alignment is a child of the xf just appended, hence the last style.
                    stiller.last().yatayHiza = x.nit("horizontal");
                }
            }
        } else if (r.isEndElement() && r.name() == bolum) {
            bolum = {};
        }
    }
    xmlHatasi(a, x, ad);
    return stiller;
}

// "B12" → column 1, row 12; false when it is no cell address.
bool adresCoz(QStringView adres, int& sutun, int& satir)
{
    qsizetype i = 0;
    sutun = 0;
    while (i < adres.size() && adres[i] >= u'A' && adres[i] <= u'Z' && i < 3) sutun = sutun * 26 + (adres[i++].unicode() - 'A' + 1);
    if (i == 0 || i == adres.size()) return false;
    bool ok = false;
    const qint64 s = adres.mid(i).toLongLong(&ok);
    // toLongLong would accept a sign, so the first character after the letters must be a digit:
    // "A+5" is refused. satir is only written on success, while sutun may already be changed on
    // failure.
    if (!ok || s < 1 || s > 1048576 || sutun > 16384 || !adres[i].isDigit()) return false;
    satir = int(s);
    sutun -= 1;
    return true;
}

// The cell where a shared formula is written out. Its position is the base from which the shift to
// the other cells is measured.
struct PaylasilanFormul {
    QString metin;
    int satir = 0, sutun = 0;
};

// One object reads the sheets in turn. It keeps references to the archive, strings, style classes
// and cell counter, so excelOku must hold these alive and leave them in place while it works.
class SayfaOkuyucu {
public:
    SayfaOkuyucu(Arsiv& a, const QStringList& ss, const QList<BicimTuru>& stilTurleri, bool tarih1904, qint64& hucreSayisi,
                 qint64 hucreSiniri)
        : a_(a), ss_(ss), stilTurleri_(stilTurleri), tarih1904_(tarih1904), hucreSayisi_(hucreSayisi), hucreSiniri_(hucreSiniri)
    {
    }

    bool oku(const QString& ad, ExcelSayfa& sayfa)
    {
        Xml x(a_, ad);
        if (!x.var) {
            // When ac already gave a reason, such as a password, that one is kept; otherwise the
            // workbook lists a sheet that the archive does not hold.
            if (a_.hata().isEmpty()) a_.hataKoy(QStringLiteral("Dosyanın içeriği bozuk (%1 yok).").arg(ad));
            return false;
        }
        int satirNo = 0;
        ExcelSatir* satir = nullptr;
        int sonSutun = -1;
        while (x.ileri()) {
            if (!x.r.isStartElement()) continue;
            const QStringView n = x.r.name();
            if (n == u"c") {
                if (!satir) {  // a cell outside any row: malformed, but its address says where
                    sayfa.satirlar.append(ExcelSatir{++satirNo, {}});
                    satir = &sayfa.satirlar.last();
                }
                if (!hucre(x, *satir, sonSutun)) {
                    // The order goes from specific to general: hucre may have set its own message,
                    // then the XML error gets its turn, and bozuk only fills in when neither
                    // spoke.
                    xmlHatasi(a_, x, ad);
                    return bozuk(ad);
                }
            } else if (n == u"row") {
                const QString r = x.nit("r");
                // The row number is optional: without one, the row follows the previous one.
                int no = satirNo + 1;
                if (!r.isEmpty()) {
                    bool ok = false;
                    no = r.toInt(&ok);
                    if (!ok || no < 1 || no > 1048576) return bozuk(ad);
                }
                satirNo = no;
                // Drops the previous row if none of its cells were kept, so rows with nothing but
                // formatting take no place and satirVar can rely on the list.
                if (!sayfa.satirlar.isEmpty() && sayfa.satirlar.last().hucreler.isEmpty()) sayfa.satirlar.removeLast();
                sayfa.satirlar.append(ExcelSatir{no, {}});
                // Taken anew after each append, because growing the list can move its rows and
                // leave an older pointer dangling.
                satir = &sayfa.satirlar.last();
                sonSutun = -1;
            } else if (n == u"col") {
                sayfa.sutunlar.append({x.nit("min").toInt(), x.nit("max").toInt(), x.nit("width").toDouble()});
            } else if (n == u"sheetFormatPr") {
                sayfa.varsayilanSatirYuksekligi = x.nit("defaultRowHeight");
            }
        }
        if (!a_.hata().isEmpty()) return false;
        if (xmlHatasi(a_, x, ad)) return false;
        // The last row has no successor to drop it, so the same test is repeated here.
        if (!sayfa.satirlar.isEmpty() && sayfa.satirlar.last().hucreler.isEmpty()) sayfa.satirlar.removeLast();
        duzenle(sayfa);
        sayfa.okundu = true;
        return true;
    }

private:
    bool bozuk(const QString& ad)
    {
        a_.hataKoy(QStringLiteral("Dosyanın içeriği bozuk (%1).").arg(ad));
        return false;
    }

    bool hucre(Xml& x, ExcelSatir& satir, int& sonSutun)
    {
        ExcelHucre h;
        // Views into the reader's current element: no text is copied for the three attributes.
        const QXmlStreamAttributes nitelikler = x.r.attributes();
        const QStringView adres = nitelikler.value(QLatin1String("r"));
        int satirNo = satir.no;
        if (adres.isEmpty()) {
            // Without an address the cell sits right after the previous one; sonSutun is -1 at the
            // start of a row, so the first lands in column 0.
            h.sutun = sonSutun + 1;
        } else if (!adresCoz(adres, h.sutun, satirNo) || h.sutun > 16383) {
            a_.hataKoy(QStringLiteral("Dosyanın içeriği bozuk (hücre adresi '%1').").arg(adres.left(20)));
            return false;
        }
        sonSutun = h.sutun;
        // Copied, unlike the address, because it is compared after the loop below has moved the
        // reader on.
        const QString t = nitelikler.value(QLatin1String("t")).toString();
        const int stil = nitelikler.value(QLatin1String("s")).toInt();
        h.stil = stil >= 0 ? stil : 0;

        QString v;
        bool vVar = false, metinVar = false, formulVar = false;
        QString metin, formul;
        while (x.ileri()) {
            if (x.r.isEndElement() && x.r.name() == u"c") break;
            if (!x.r.isStartElement()) continue;
            const QStringView n = x.r.name();
            if (n == u"v") {
                v = x.r.readElementText(QXmlStreamReader::SkipChildElements);
                vVar = true;
            } else if (n == u"is") {
                metin = zenginMetin(x.r);
                metinVar = true;
            } else if (n == u"f") {
                const QString tur = x.nit("t");
                const QString si = x.nit("si");
                formul = x.r.readElementText(QXmlStreamReader::SkipChildElements);
                // Only the first cell of a shared formula carries its text; the others name the
                // same si and have an empty f. If C2 holds "A2*B2" and C5 refers to it, the shift
                // is 3 rows and 0 columns, giving "A5*B5". When the si is not known yet, formul
                // stays empty and the cell is kept as a plain value.
                if (tur == u"shared" && !si.isEmpty()) {
                    if (!formul.isEmpty()) {
                        paylasilan_.insert(si, {formul, satirNo, h.sutun});
                    } else {
                        const auto it = paylasilan_.constFind(si);
                        if (it != paylasilan_.constEnd()) formul = formulKaydir(it->metin, satirNo - it->satir, h.sutun - it->sutun);
                    }
                }
                formulVar = !formul.isEmpty();
            }
        }
        if (x.r.hasError()) return false;

        HucreTuru deger = HucreTuru::Bos;
        if (t == u"s") {
            bool ok = false;
            const int i = v.toInt(&ok);
            // A missing, non-numeric or out-of-range index fails the whole read, as the cell's
            // text cannot be found by any other means.
            if (!vVar || !ok || i < 0 || i >= ss_.size()) {
                a_.hataKoy(QStringLiteral("Dosyanın içeriği bozuk (olmayan bir ortak metne başvuru)."));
                return false;
            }
            h.metin = ss_[i];
            deger = HucreTuru::Metin;
        } else if (t == u"inlineStr") {
            h.metin = metinVar ? metin : v;
            deger = metinVar || vVar ? HucreTuru::Metin : HucreTuru::Bos;
        } else if (t == u"str" || t == u"e") {
            // Formula text results and error values such as "#DIV/0!" both arrive as plain text in
            // v.
            h.metin = v;
            deger = vVar ? HucreTuru::Metin : HucreTuru::Bos;
        } else if (t == u"b") {
            h.tamSayi = (v.trimmed() == u"1" || v.trimmed() == u"true") ? 1 : 0;
            h.reel = double(h.tamSayi);
            deger = vVar ? HucreTuru::Mantiksal : HucreTuru::Bos;
        } else if (t == u"d") {
            deger = isoTarih(v, h);
        } else if (vVar && !v.isEmpty()) {
            deger = sayi(v, h);
        }

        // The type found above becomes the cached kind. A formula without a cached value gets Bos
        // there but is itself still Formul, so it survives the next test.
        if (formulVar) {
            h.tur = HucreTuru::Formul;
            h.onbellekTuru = deger;
            h.formul = formul;
        } else {
            h.tur = deger;
        }
        // Cells with only a style are left out before counting, so large formatted areas do not
        // use up the cell limit.
        if (h.tur == HucreTuru::Bos) return true;
        // The counter belongs to excelOku and runs on from sheet to sheet, so the limit holds for
        // the book.
        if (++hucreSayisi_ > hucreSiniri_) {
            a_.hataKoy(QStringLiteral("Dosyada çok fazla hücre var (en fazla %1).").arg(hucreSiniri_));
            return false;
        }
        satir.hucreler.append(std::move(h));
        return true;
    }

    // Reads the number, then lets the cell's style decide whether it is a date or a time. A value
    // that cannot be shown as such falls back to a number. Fields filled on the way may stay set,
    // so the returned kind tells which of them counts.
    HucreTuru sayi(const QString& v, ExcelHucre& h) const
    {
        const QStringView s = QStringView(v).trimmed();
        bool tam = !s.isEmpty() && s.size() <= 18;
        for (qsizetype i = 0; tam && i < s.size(); ++i) tam = s[i].isDigit() || (i == 0 && s[i] == u'-' && s.size() > 1);
        bool ok = false;
        if (tam) {
            h.tamSayi = s.toLongLong(&ok);
            h.reel = double(h.tamSayi);
        } else {
            h.reel = s.toDouble(&ok);
            ok = ok && std::isfinite(h.reel);
        }
        if (!ok) {
            // A number that is none (a comma decimal, say): kept as the text it is.
            h.metin = v;
            return HucreTuru::Metin;
        }
        // A style index beyond the table counts as a plain number.
        const BicimTuru b = h.stil < stilTurleri_.size() ? stilTurleri_[h.stil] : BicimTuru::Sayi;
        if (b == BicimTuru::Sayi) return tam ? HucreTuru::TamSayi : HucreTuru::Reel;
        if (b == BicimTuru::Saat) {
            if (h.reel < 0) return tam ? HucreTuru::TamSayi : HucreTuru::Reel;
            h.saat = gununSaati(h.reel);
            return HucreTuru::Saat;
        }
        double seri = h.reel;
        if (b == BicimTuru::TarihSaat) {
            // The fraction is the part of the day: 45292.75 gives 0.75 * 86400000 = 64800000 ms,
            // which is 18:00.
            qint64 ms = std::llround((seri - std::floor(seri)) * 86400000.0);
            if (ms >= 86400000) {  // rounds up to the next midnight
                // The day must move along: 45291.9999999999 rounds to a full 86400000 ms, which is
                // no valid QTime, so it becomes 45292 at 00:00.
                seri = std::floor(seri) + 1;
                ms = 0;
            }
            h.tarih = seriTarih(seri, tarih1904_);
            h.saat = QTime::fromMSecsSinceStartOfDay(int(ms));
            if (!h.tarih.isValid()) return tam ? HucreTuru::TamSayi : HucreTuru::Reel;
            return HucreTuru::TarihSaat;
        }
        h.tarih = seriTarih(seri, tarih1904_);
        if (!h.tarih.isValid()) return tam ? HucreTuru::TamSayi : HucreTuru::Reel;
        return HucreTuru::Tarih;
    }

    static QTime gununSaati(double seri)
    {
        // Only the fraction counts, so 1.25 gives 06:00. There is no date to carry into here, so a
        // value that rounds up to a full day wraps to 00:00.
        const qint64 ms = std::llround((seri - std::floor(seri)) * 86400000.0) % 86400000;
        return QTime::fromMSecsSinceStartOfDay(int(ms));
    }

    // The shape of the text picks the parser: "2024-03-05" has neither T nor colon and is a date,
    // "T10:30:00" or "10:30:00" is a time, and "2024-03-05T10:30:00" is both. What does not parse
    // is kept as text, untrimmed.
    static HucreTuru isoTarih(const QString& v, ExcelHucre& h)
    {
        const QString s = v.trimmed();
        if (s.isEmpty()) return HucreTuru::Bos;
        if (!s.contains(u'T') && !s.contains(u':')) {
            h.tarih = QDate::fromString(s, Qt::ISODate);
            if (h.tarih.isValid()) return HucreTuru::Tarih;
        } else if (s.startsWith(u'T') || !s.contains(u'-')) {
            h.saat = QTime::fromString(s.startsWith(u'T') ? s.mid(1) : s, Qt::ISODateWithMs);
            if (h.saat.isValid()) return HucreTuru::Saat;
        } else {
            const QDateTime z = QDateTime::fromString(s, Qt::ISODateWithMs);
            if (z.isValid()) {
                h.tarih = z.date();
                h.saat = z.time();
                return HucreTuru::TarihSaat;
            }
        }
        h.metin = v;
        return HucreTuru::Metin;
    }

    // Rows and cells in order, as some writers do not keep it.
    static void duzenle(ExcelSayfa& sayfa)
    {
        auto satirSirasi = [](const ExcelSatir& a, const ExcelSatir& b) { return a.no < b.no; };
        // The lookups use binary search, which needs this order. Testing first spares the usual
        // sorted file a sort, and the stable sort leaves entries with equal numbers in file order.
        if (!std::is_sorted(sayfa.satirlar.begin(), sayfa.satirlar.end(), satirSirasi))
            std::stable_sort(sayfa.satirlar.begin(), sayfa.satirlar.end(), satirSirasi);
        auto sutunSirasi = [](const ExcelHucre& a, const ExcelHucre& b) { return a.sutun < b.sutun; };
        for (ExcelSatir& s : sayfa.satirlar) {
            if (!std::is_sorted(s.hucreler.cbegin(), s.hucreler.cend(), sutunSirasi))
                std::stable_sort(s.hucreler.begin(), s.hucreler.end(), sutunSirasi);
        }
    }

    Arsiv& a_;
    const QStringList& ss_;
    const QList<BicimTuru>& stilTurleri_;
    bool tarih1904_;
    qint64& hucreSayisi_;
    qint64 hucreSiniri_;
    QHash<QString, PaylasilanFormul> paylasilan_;
};

}  // namespace

const ExcelHucre* ExcelSatir::hucre(int sutun) const
{
    // Needs hucreler sorted by column. The pointer leads into the list and holds only until that
    // changes; with two cells in one column the first is found.
    const auto it = std::lower_bound(hucreler.cbegin(), hucreler.cend(), sutun,
                                     [](const ExcelHucre& h, int s) { return h.sutun < s; });
    return it != hucreler.cend() && it->sutun == sutun ? &*it : nullptr;
}

bool ExcelSayfa::satirVar() const
{
    // oku keeps only rows with at least one kept cell, so a non-empty list is enough. A formula
    // without a cached value counts as well.
    return !satirlar.isEmpty();
}

const ExcelHucre* ExcelSayfa::hucre(int satirNo, int sutun) const
{
    // Binary search by row, then by column within it; null when either is missing.
    const auto it = std::lower_bound(satirlar.cbegin(), satirlar.cend(), satirNo,
                                     [](const ExcelSatir& s, int n) { return s.no < n; });
    return it != satirlar.cend() && it->no == satirNo ? it->hucre(sutun) : nullptr;
}

const ExcelHucre* ExcelSayfa::hucre(QStringView adres) const
{
    int sutun = 0, satir = 0;
    return adresCoz(adres, sutun, satir) ? hucre(satir, sutun) : nullptr;
}

QStringList OkunanKitap::sayfaAdlari() const
{
    QStringList l;
    for (const ExcelSayfa& s : sayfalar) l.append(s.ad);
    return l;
}

OkunanKitap excelOku(const QByteArray& baytlar, bool ilkDoluSayfaya, const ExcelSinirlari& sinir)
{
    OkunanKitap k;
    Arsiv a(baytlar, sinir);
    // Failures return a fresh book, so sheets or styles already read do not leak out. The fallback
    // text makes sure ok() is false even when no reason was recorded.
    auto bitir = [&]() {
        OkunanKitap bos;
        bos.hata = a.hata().isEmpty() ? bozukMetin : a.hata();
        return bos;
    };
    if (!a.hata().isEmpty()) return bitir();

    QString kitapAdi = QStringLiteral("xl/workbook.xml");
    for (const Iliski& i : iliskiler(a, QStringLiteral("_rels/.rels"), QString())) {
        // Only the end of the type is compared, because the transitional and strict forms of the
        // format use different URI prefixes.
        if (i.tur.endsWith(QLatin1String("/officeDocument"))) kitapAdi = i.hedef;
    }
    if (!a.var(kitapAdi)) {
        a.hataKoy(bozukMetin);
        return bitir();
    }
    const QString klasor = klasoru(kitapAdi);
    const QHash<QString, Iliski> kitapIliskileri = iliskiler(a, relsAdi(kitapAdi), klasor);
    // The usual names serve when no relationship names the part. If the part is missing as well,
    // its list is just empty.
    QString ssAdi = klasor + QStringLiteral("sharedStrings.xml");
    QString stilAdi = klasor + QStringLiteral("styles.xml");
    for (const Iliski& i : kitapIliskileri) {
        if (i.tur.endsWith(QLatin1String("/sharedStrings"))) ssAdi = i.hedef;
        else if (i.tur.endsWith(QLatin1String("/styles"))) stilAdi = i.hedef;
    }

    struct SayfaYeri {
        QString ad, yol;
        bool tablo = true;  // false for chart sheets
    };
    QList<SayfaYeri> yerler;
    {
        Xml x(a, kitapAdi);
        while (x.ileri()) {
            if (x.bas(u"workbookPr")) {
                const QString d = x.nit("date1904");
                k.tarih1904 = d == u"1" || d == u"true";
            } else if (x.bas(u"sheet")) {
                SayfaYeri y;
                y.ad = x.nit("name");
                QString id;
                for (const QXmlStreamAttribute& n : x.r.attributes()) {
                    // Matches the local name, so the prefix bound to the relationships namespace
                    // does not matter; sheetId is a different name and is not caught.
                    if (n.name() == u"id") id = n.value().toString();
                }
                const auto it = kitapIliskileri.constFind(id);
                if (it != kitapIliskileri.constEnd()) {
                    y.yol = it->hedef;
                    y.tablo = !it->tur.endsWith(QLatin1String("/chartsheet"));
                } else {
                    // Without a usable relationship the place in the list gives the name: the
                    // first sheet falls back to sheet1.xml.
                    y.yol = klasor + QStringLiteral("worksheets/sheet%1.xml").arg(yerler.size() + 1);
                }
                yerler.append(y);
            }
        }
        if (xmlHatasi(a, x, kitapAdi)) return bitir();
    }
    // Also catches errors from reading the relationships, which returned what they had without
    // stopping.
    if (!a.hata().isEmpty()) return bitir();

    const QStringList ss = paylasilanlar(a, ssAdi);
    k.stiller = stilleriOku(a, stilAdi);
    if (!a.hata().isEmpty()) return bitir();
    QList<BicimTuru> stilTurleri;
    stilTurleri.reserve(k.stiller.size());
    // Formats are classified once per style, so a cell needs only an index lookup. The list must
    // stay parallel to k.stiller.
    for (const ExcelStil& s : k.stiller) stilTurleri.append(bicimTuru(s.bicimId, s.bicimKodu));

    qint64 hucreSayisi = 0;
    SayfaOkuyucu okuyucu(a, ss, stilTurleri, k.tarih1904, hucreSayisi, sinir.hucreSayisi);
    bool dolu = false;
    for (const SayfaYeri& y : yerler) {
        ExcelSayfa s;
        s.ad = y.ad;
        // With ilkDoluSayfaya, empty sheets are still read until one has cells. For an empty
        // cover, a data sheet and a notes sheet, the first two get okundu true, while the third is
        // listed by name only and its part is not opened, so damage in it goes unnoticed.
        if (!dolu || !ilkDoluSayfaya) {
            if (y.tablo) {
                if (!okuyucu.oku(y.yol, s)) return bitir();
            } else {
                // A chart sheet has no cells to read, so it counts as read and empty.
                s.okundu = true;
            }
            dolu = dolu || s.satirVar();
        }
        k.sayfalar.append(std::move(s));
    }
    return k;
}
