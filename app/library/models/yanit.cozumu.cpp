/*
 * Turns the raw bytes of a reply into the envelope. The charset is picked from the content type,
 * the body is checked or converted to UTF-8, then parsed, and the root is read as an HttpSonuc.
 * zarfCoz runs these steps in order, each only if the one before gave a result, and all of them
 * report through the same error text.
 */
#include "library/models/yanit.cozumu.h"

#include "library/json/json.tampon.h"

#include <QStringDecoder>
#include <QStringList>

#include <algorithm>

namespace {

enum class Karakter { Utf8, Latin1, Ascii };

Karakter karakterKumesi(const QString& contentType)
{
    const QStringList parcalar = contentType.split(QLatin1Char(';'));
    const QString tur = parcalar.value(0).trimmed().toLower();
    QString charset;
    for (qsizetype i = 1; i < parcalar.size(); ++i) {
        const QString p = parcalar[i].trimmed();
        const qsizetype esit = p.indexOf(QLatin1Char('='));
        // Parameters without "=" or with another name are passed over, and the first charset found
        // ends the search. From application/json; charset="UTF-8" this leaves utf-8 once the
        // quotes are cut and the case lowered.
        if (esit < 0 || p.left(esit).trimmed().compare(QLatin1String("charset"), Qt::CaseInsensitive) != 0) continue;
        charset = p.mid(esit + 1).trimmed();
        // A lone quote mark both starts and ends with one, so the length test keeps it from
        // passing as a pair.
        if (charset.size() >= 2 && charset.startsWith(QLatin1Char('"')) && charset.endsWith(QLatin1Char('"'))) {
            charset = charset.mid(1, charset.size() - 2);
        }
        charset = charset.trimmed().toLower();
        break;
    }
    if (charset.isEmpty()) return tur == QLatin1String("application/json") ? Karakter::Utf8 : Karakter::Latin1;
    static const QStringList utf8{QStringLiteral("utf-8"), QStringLiteral("utf8")};
    static const QStringList ascii{QStringLiteral("us-ascii"), QStringLiteral("ascii"), QStringLiteral("iso646-us"),
                                   QStringLiteral("us"), QStringLiteral("ansi_x3.4-1968"), QStringLiteral("ansi_x3.4-1986"),
                                   QStringLiteral("iso_646.irv:1991"), QStringLiteral("iso-ir-6"), QStringLiteral("cp367"),
                                   QStringLiteral("ibm367"), QStringLiteral("csascii")};
    if (utf8.contains(charset)) return Karakter::Utf8;
    if (ascii.contains(charset)) return Karakter::Ascii;
    // Latin-1 by name, and every charset the client does not know.
    return Karakter::Latin1;
}

}  // namespace

std::optional<QByteArray> govdeCoz(const QByteArray& ham, const QString& contentType, QString* hata)
{
    switch (karakterKumesi(contentType)) {
    case Karakter::Utf8: {
        // Checked in slices cut before a lead byte, so a large reply is never held twice as
        // UTF-16; a stateless decoder also refuses a sequence cut short at the end.
        constexpr qsizetype dilim = 1 << 20;
        bool gecersiz = false;
        // Stops at the first bad slice. An empty body skips the loop and is returned as it is.
        for (qsizetype i = 0; i < ham.size() && !gecersiz;) {
            // If a three-byte character starts at offset 1048575, the cut at 1048576 falls on a
            // continuation byte and moves back by one, so the next slice begins with the whole
            // character.
            qsizetype son = std::min(i + dilim, ham.size());
            while (son < ham.size() && son > i && (static_cast<unsigned char>(ham[son]) & 0xC0) == 0x80) --son;
            // Stepping back reached the start, so the slice would be empty and the loop would not
            // advance. The full slice is taken instead; such a long run of continuation bytes is
            // invalid and the decoder reports it.
            if (son == i) son = std::min(i + dilim, ham.size());
            QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            // decode() returns a lazy object, and storing it in a QString is what runs the
            // decoding. Without parca, hasError() would have nothing to report.
            const QString parca = dec.decode(QByteArrayView(ham).sliced(i, son - i));
            Q_UNUSED(parca);
            gecersiz = dec.hasError();
            i = son;
        }
        if (gecersiz) {
            *hata = QStringLiteral("Sunucu yanıtı okunamadı: UTF-8 olarak çözülemeyen baytlar var.");
            return std::nullopt;
        }
        return ham;
    }
    case Karakter::Ascii:
        for (const char c : ham) {
            if (static_cast<unsigned char>(c) > 0x7F) {
                *hata = QStringLiteral("Sunucu yanıtı okunamadı: US-ASCII dışında baytlar var.");
                return std::nullopt;
            }
        }
        return ham;
    case Karakter::Latin1:
        // Cannot fail, since every byte is a Latin-1 character. Bytes above 0x7F grow to two: E9
        // becomes C3 A9.
        return QString::fromLatin1(ham).toUtf8();
    }
    return ham;
}

ZarfCozumu zarfCoz(const QByteArray& govde, const QString& contentType)
{
    ZarfCozumu c;
    std::optional<JsonEl> kok;
    if (const std::optional<QByteArray> utf8 = govdeCoz(govde, contentType, &c.hata)) {
        kok = JsonTampon::yanitParse(*utf8, &c.hata);  // where it lies, when read with room after it
        // The prefix is added here and after the envelope step, but not for govdeCoz, whose
        // messages already begin with it.
        if (!kok) c.hata = QStringLiteral("Sunucu yanıtı okunamadı: ") + c.hata;
    }
    if (kok) {
        c.zarf = HttpSonuc::fromJson(*kok, &c.hata);
        if (!c.zarf) c.hata = QStringLiteral("Sunucu yanıtı okunamadı: ") + c.hata;
    }
    return c;
}

