#include "library/bicim/arama.katlama.h"

#include <algorithm>

QString aramaKatla(const QString& metin)
{
    // Plain ASCII (codes, numbers, many names) in one pass: trimmed and lower-cased as below.
    const auto* b = reinterpret_cast<const char16_t*>(metin.utf16());
    const char16_t* e = b + metin.size();
    const bool ascii = std::all_of(b, e, [](char16_t c) { return c < 0x80; });
    if (ascii) {
        const auto bosluk = [](char16_t c) { return c == u' ' || (c >= 0x09 && c <= 0x0d); };
        while (b < e && bosluk(*b)) ++b;
        while (e > b && bosluk(*(e - 1))) --e;
        QString s(e - b, Qt::Uninitialized);
        char16_t* d = reinterpret_cast<char16_t*>(s.data());
        for (; b < e; ++b, ++d) *d = *b >= u'A' && *b <= u'Z' ? char16_t(*b + 32) : *b;
        return s;
    }
    QString s = metin.trimmed().toLower();
    for (QChar& c : s) {
        if (c == QChar(0x0131)) c = QLatin1Char('i');  // ı
    }
    // "İ" lower-cases to "i" and a combining dot above; the dot goes.
    s.remove(QChar(0x0307));
    return s;
}
