/*
 * Writes JSON as UTF-8 by appending to one output buffer, from two sources: the JsonDeger and
 * JsonNesne tree through degerYaz and nesneYaz, and the parser's own elements through jsonyaz::el.
 * Both walks recurse into arrays and objects and share the same string and double writers, so
 * their escapes and number forms agree. The metinBicimi pair gives display text instead, where a
 * top-level string loses its quotes and non-finite numbers get names. Rounding to two decimals, at
 * the end, works on plain doubles.
 */
#include "library/json/json.ic.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// Shortest round-trip digits of |d| and the decimal exponent of the first digit.
int rakamlar(double d, char* rakam, int& us) {
    char buf[40];
    // One byte is held back for the terminator that atoi needs. 1234.5 comes out as "1.2345e+03",
    // which leaves the digits 12345 and the exponent 3.
    const auto r = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(d), std::chars_format::scientific);
    *r.ptr = '\0';
    const char* p = buf;
    int n = 0;
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p != '.') rakam[n++] = *p;
    us = std::atoi(p + 1);  // "e+21" / "e-07"
    return n;
}

// Needs a finite d; sayi and sayiMetin filter out the rest before calling.
void sayiYaz(QByteArray& out, double d) {
    char rakam[24];
    int us = 0;
    const int n = rakamlar(d, rakam, us);
    // signbit rather than d < 0, so negative zero is written as "-0.0".
    if (std::signbit(d)) out.append('-');
    const double a = std::fabs(d);
    // Zero is excluded because it would otherwise count as tiny; it takes the plain form below and
    // gives "0.0". The exponent loses its padding: 1.5e-07 is written as 1.5e-7.
    if (a != 0 && (a < 1e-6 || a >= 1e21)) {
        out.append(rakam[0]);
        if (n > 1) {
            out.append('.');
            out.append(rakam + 1, n - 1);
        }
        out.append('e');
        out.append(us < 0 ? '-' : '+');
        out.append(QByteArray::number(std::abs(us)));
        return;
    }
    if (us >= 0) {
        // Digits before the point. 1500 has digits 15 and exponent 3, so tam is 4 and two zeros
        // fill up; 12.5 has digits 125 and tam 2, so the point falls inside them.
        const int tam = us + 1;
        if (n <= tam) {
            out.append(rakam, n);
            out.append(tam - n, '0');
            // Keeps a whole double a double when the text is parsed again.
            out.append(".0", 2);
        } else {
            out.append(rakam, tam);
            out.append('.');
            out.append(rakam + tam, n - tam);
        }
    } else {
        out.append("0.", 2);
        // 0.00125 has exponent -3: two zeros, then 125.
        out.append(-us - 1, '0');
        out.append(rakam, n);
    }
}

const char hex[] = "0123456789abcdef";

void kacisYaz(QByteArray& out, char16_t c) {
    switch (c) {
    case '"': out.append("\\\"", 2); return;
    case '\\': out.append("\\\\", 2); return;
    case '\b': out.append("\\b", 2); return;
    case '\f': out.append("\\f", 2); return;
    case '\n': out.append("\\n", 2); return;
    case '\r': out.append("\\r", 2); return;
    case '\t': out.append("\\t", 2); return;
    default: {
        const char e[6] = {'\\', 'u', hex[(c >> 12) & 15], hex[(c >> 8) & 15], hex[(c >> 4) & 15], hex[c & 15]};
        out.append(e, 6);
    }
    }
}

// Bytes from 0x80 up are not escaped, so UTF-8 sequences pass through unchanged.
inline bool kacisli(unsigned char c) { return c < 0x20 || c == '"' || c == '\\'; }

// Declared ahead because objects and values write each other.
void degerYaz(QByteArray& out, const JsonDeger& v);

void nesneYaz(QByteArray& out, const JsonNesne& n) {
    out.append('{');
    bool ilk = true;
    for (const auto& [k, v] : n) {
        if (!ilk) out.append(',');
        ilk = false;
        jsonyaz::metin(out, k);
        out.append(':');
        degerYaz(out, v);
    }
    out.append('}');
}

void degerYaz(QByteArray& out, const JsonDeger& v) {
    using T = JsonDeger::Tur;
    switch (v.tur()) {
    case T::Null: out.append("null", 4); return;
    case T::Bool: v.toBool() ? out.append("true", 4) : out.append("false", 5); return;
    case T::Int: out.append(QByteArray::number(v.toInt())); return;
    // Relies on metinBicimi having its own UInt case: its default goes through yaz() back to here,
    // and the two would call each other without end.
    case T::UInt: out.append(v.metinBicimi().toLatin1()); return;
    case T::Double: jsonyaz::sayi(out, v.toDouble()); return;
    case T::Metin: jsonyaz::metin(out, v.toString()); return;
    case T::Dizi: {
        out.append('[');
        bool ilk = true;
        for (const JsonDeger& e : v.toArray()) {
            if (!ilk) out.append(',');
            ilk = false;
            degerYaz(out, e);
        }
        out.append(']');
        return;
    }
    case T::Nesne: nesneYaz(out, v.toObject()); return;
    }
}

}  // namespace

namespace jsonyaz {

// JSON has no NaN or infinity, so these become null.
void sayi(QByteArray& out, double d) {
    if (!std::isfinite(d)) {
        out.append("null", 4);
        return;
    }
    sayiYaz(out, d);
}

void sayiMetin(QByteArray& out, double d) {
    if (std::isnan(d)) out.append("NaN");
    else if (std::isinf(d)) out.append(d < 0 ? "-Infinity" : "Infinity");
    else sayiYaz(out, d);
}

void metin(QByteArray& out, QStringView s) {
    out.append('"');
    const char16_t* p = s.utf16();
    const char16_t* const son = p + s.size();
    while (p < son) {
        const char16_t* bas = p;
        while (p < son && *p < 0x80 && !kacisli(static_cast<unsigned char>(*p))) ++p;
        // The plain ASCII run is narrowed in one go; only the unit that ended it goes through the
        // branches below.
        if (p > bas) {
            const qsizetype n = p - bas;
            const qsizetype eski = out.size();
            out.resize(eski + n);
            char* h = out.data() + eski;
            for (qsizetype i = 0; i < n; ++i) h[i] = static_cast<char>(bas[i]);
        }
        if (p == son) break;
        const char16_t c = *p++;
        if (c < 0x80) {
            kacisYaz(out, c);
        } else if (c < 0x800) {
            // Two bytes: U+00E9 becomes C3 A9.
            out.append(static_cast<char>(0xC0 | (c >> 6)));
            out.append(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c >= 0xD800 && c <= 0xDBFF && p < son && *p >= 0xDC00 && *p <= 0xDFFF) {
            // Joins the pair and consumes its second half: D83D DE00 gives U+1F600, written as F0
            // 9F 98 80.
            const char32_t u = 0x10000 + ((char32_t(c) - 0xD800) << 10) + (char32_t(*p++) - 0xDC00);
            out.append(static_cast<char>(0xF0 | (u >> 18)));
            out.append(static_cast<char>(0x80 | ((u >> 12) & 0x3F)));
            out.append(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
            out.append(static_cast<char>(0x80 | (u & 0x3F)));
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            kacisYaz(out, c);  // a lone surrogate has no UTF-8 form: keep it as an escape
        } else {
            // Three bytes: U+20AC becomes E2 82 AC. Surrogates have to be caught before this
            // branch.
            out.append(static_cast<char>(0xE0 | (c >> 12)));
            out.append(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.append(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    out.append('"');
}

// Takes text already in UTF-8 and does not validate it. bas marks the first byte not yet copied,
// so the stretches between escapes go out whole.
void metin(QByteArray& out, std::string_view s) {
    out.append('"');
    size_t bas = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (!kacisli(c)) continue;
        out.append(s.data() + bas, static_cast<qsizetype>(i - bas));
        kacisYaz(out, c);
        bas = i + 1;
    }
    out.append(s.data() + bas, static_cast<qsizetype>(s.size() - bas));
    out.append('"');
}

void el(QByteArray& out, const dom::element& e) {
    switch (e.type()) {
    case dom::element_type::NULL_VALUE: out.append("null", 4); return;
    case dom::element_type::BOOL: bool(boolOf(e)) ? out.append("true", 4) : out.append("false", 5); return;
    case dom::element_type::INT64: out.append(QByteArray::number(qint64(intOf(e)))); return;
    case dom::element_type::UINT64: out.append(QByteArray::number(quint64(uintOf(e)))); return;
    case dom::element_type::DOUBLE: sayi(out, doubleOf(e)); return;
    case dom::element_type::STRING: metin(out, metinOf(e)); return;
    case dom::element_type::ARRAY: {
        out.append('[');
        bool ilk = true;
        for (dom::element x : diziOf(e)) {
            if (!ilk) out.append(',');
            ilk = false;
            el(out, x);
        }
        out.append(']');
        return;
    }
    case dom::element_type::OBJECT: {
        out.append('{');
        bool ilk = true;
        for (dom::key_value_pair kv : nesneOf(e)) {
            if (!ilk) out.append(',');
            ilk = false;
            metin(out, kv.key);
            out.append(':');
            el(out, kv.value);
        }
        out.append('}');
        return;
    }
    }
}

// Only a string at the top loses its quotes and escapes; strings inside an array or object keep
// them, as el writes those.
void metinBicimi(QByteArray& out, const dom::element& e) {
    switch (e.type()) {
    case dom::element_type::STRING: {
        const std::string_view s = metinOf(e);
        out.append(s.data(), static_cast<qsizetype>(s.size()));
        return;
    }
    case dom::element_type::DOUBLE: sayiMetin(out, doubleOf(e)); return;
    default: el(out, e);
    }
}

}  // namespace jsonyaz

QByteArray JsonDeger::yaz() const {
    QByteArray out;
    degerYaz(out, *this);
    return out;
}

QByteArray JsonNesne::yaz() const {
    QByteArray out;
    nesneYaz(out, *this);
    return out;
}

QString JsonDeger::metinBicimi() const {
    switch (tur()) {
    case Tur::Metin: return std::get<QString>(v_);
    case Tur::UInt: return QString::number(std::get<quint64>(v_));
    case Tur::Double: {
        QByteArray b;
        jsonyaz::sayiMetin(b, std::get<double>(v_));
        return QString::fromLatin1(b);
    }
    default: return QString::fromUtf8(yaz());
    }
}

QString sayiMetni(double d) {
    QByteArray b;
    jsonyaz::sayiMetin(b, d);
    return QString::fromLatin1(b);
}

QString sayiMetni(const std::optional<double>& d) { return sayiMetni(d.value_or(0.0)); }

double yuvarla2(double d) {
    if (!std::isfinite(d)) return d;
    // Ties of the exact binary value lie at odd multiples of 1/8; elsewhere the correctly rounded
    // two-decimal text is already the half-away-from-zero one.
    const double sekiz = d * 8;
    // True for odd multiples of 1/8 only. 0.125 gives 1, and 12.5 is lifted to 13, so the result
    // is 0.13 where the text below would round the tie to even, 0.12.
    if (std::fabs(sekiz) < 9007199254740992.0 && sekiz == std::trunc(sekiz) && std::fmod(sekiz, 2) != 0) {
        const double yuz = std::floor(std::fabs(d) * 100) + 1;  // exact: |d|*100 = k + 0.5
        return std::copysign(yuz / 100, d);
    }
    // Room for the longest case: 309 digits before the point, plus sign, point and two decimals.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed, 2);
    double sonuc = 0;
    std::from_chars(buf, r.ptr, sonuc);
    return sonuc;
}
