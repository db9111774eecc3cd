/*
 * Reads typed fields out of one parsed JSON object and remembers the first failure, so a caller
 * can read a whole record and check ok() once at the end. The typed readers fetch an element
 * through bulHam and convert it; a refused value goes to basarisiz, after which bulHam finds
 * nothing and later reads give empty or default results. A missing key or a null is no failure by
 * itself. SayiHaritasi and haritaOku turn an array of such objects into an ordered number map.
 */
#include "library/json/json.ic.h"

#include <cmath>

namespace {
using JE = JsonElErisim;
using dom::element_type;

constexpr const char* tamsayiDegil = "tamsayı değil";
constexpr const char* sayiDegil = "sayı değil";
constexpr const char* metinDegil = "metin değil";
constexpr const char* bayrakDegil = "true/false değil";
constexpr const char* tarihDegil = "tarih değil";
constexpr const char* diziDegil = "dizi değil";
constexpr const char* aralikDisi = "tamsayı aralığı dışında";
constexpr const char* nesneDegil = "nesne değil";

inline bool bos(element_type t) { return t == element_type::NULL_VALUE; }
}  // namespace

JsonOkuyucu::JsonOkuyucu(const JsonEl& nesne) : nesne_(nesne) {
    // The empty key marks an error about the object itself, so hata() gives the reason alone.
    if (!nesne_.isObject()) basarisiz({}, nesneDegil);
}

void JsonOkuyucu::basarisiz(std::string_view anahtar, const char* neden) {
    // The first failure wins: the key and reason kept are those of the original cause.
    if (!ok_) return;
    ok_ = false;
    hataAnahtar_ = QByteArray(anahtar.data(), static_cast<qsizetype>(anahtar.size()));
    hataNeden_ = neden;
}

QString JsonOkuyucu::hata() const {
    if (ok_) return {};
    const QString neden = QString::fromUtf8(hataNeden_);
    if (hataAnahtar_.isEmpty()) return neden;
    return QStringLiteral("\"%1\": %2").arg(QString::fromUtf8(hataAnahtar_), neden);
}

// Readers ask for keys mostly in the server's order, so the search starts where the last key was
// found and wraps around: one comparison per key in the usual case.
bool JsonOkuyucu::bulHam(std::string_view anahtar, void* cikti) {
    // Also keeps nesneOf away from a value that is no object, since the constructor has failed the
    // reader by then.
    if (!ok_) return false;
    const dom::object o = nesneOf(JE::el(nesne_));
    const dom::object::iterator son = o.end();
    const dom::object::iterator bas = imlecVar_ ? JE::al<dom::object::iterator>(imlec_) : o.begin();
    auto bulundu = [&](dom::object::iterator it) {
        *static_cast<dom::element*>(cikti) = it.value();
        // The cursor is kept one past the match: with fields a, b, c, reading b leaves it at c,
        // and asking for a then compares c and a.
        ++it;
        JE::koy(imlec_, it);
        imlecVar_ = true;
        return true;
    };
    for (auto it = bas; it != son; ++it)
        if (it.key_equals(anahtar)) return bulundu(it);
    // Stops where the first loop began, so a missing key costs one full pass and leaves the cursor
    // alone. With duplicate keys the first one from the cursor on is taken.
    for (auto it = o.begin(); it != bas; ++it)
        if (it.key_equals(anahtar)) return bulundu(it);
    return false;
}

// Unlike the typed readers, hands back a null as an element rather than nullopt.
std::optional<JsonEl> JsonOkuyucu::el(std::string_view anahtar) {
    dom::element e;
    if (!bulHam(anahtar, &e)) return std::nullopt;
    return JE::yap(JE::belge(nesne_), e);
}

// Strict: 5.0 is parsed as a double and refused. The parser uses UINT64 only above the qint64
// maximum, hence the range message.
std::optional<qint64> JsonOkuyucu::tamsayi(std::string_view anahtar) {
    dom::element e;
    if (!bulHam(anahtar, &e) || bos(e.type())) return std::nullopt;
    if (e.type() == element_type::INT64) return qint64(intOf(e));
    basarisiz(anahtar, e.type() == element_type::UINT64 ? aralikDisi : tamsayiDegil);
    return std::nullopt;
}

qint64 JsonOkuyucu::tamsayi(std::string_view anahtar, qint64 varsayilan) {
    return tamsayi(anahtar).value_or(varsayilan);
}

// Drops the fraction toward zero, 2.9 to 2 and -2.9 to -2, where tamsayi would fail the reader.
std::optional<qint64> JsonOkuyucu::tamsayiKirp(std::string_view anahtar) {
    dom::element e;
    if (!bulHam(anahtar, &e) || bos(e.type())) return std::nullopt;
    switch (e.type()) {
    case element_type::INT64: return qint64(intOf(e));
    case element_type::DOUBLE: {
        const double d = std::trunc(doubleOf(e));
        // Beyond int64 there is no integer to keep; refuse rather than clamp.
        if (d >= -9223372036854775808.0 && d < 9223372036854775808.0) return static_cast<qint64>(d);
        basarisiz(anahtar, aralikDisi);
        return std::nullopt;
    }
    case element_type::UINT64: basarisiz(anahtar, aralikDisi); return std::nullopt;
    default: basarisiz(anahtar, sayiDegil); return std::nullopt;
    }
}

qint64 JsonOkuyucu::tamsayiKirp(std::string_view anahtar, qint64 varsayilan) {
    return tamsayiKirp(anahtar).value_or(varsayilan);
}

std::optional<double> JsonOkuyucu::sayi(std::string_view anahtar) {
    dom::element e;
    if (!bulHam(anahtar, &e) || bos(e.type())) return std::nullopt;
    double d;
    // get() returns an error code, so true means failure. Integers are accepted and converted.
    if (e.get_double().get(d)) {
        basarisiz(anahtar, sayiDegil);
        return std::nullopt;
    }
    return d;
}

double JsonOkuyucu::sayi0(std::string_view anahtar) { return sayi(anahtar).value_or(0.0); }

std::optional<QString> JsonOkuyucu::metin(std::string_view anahtar) {
    dom::element e;
    if (!bulHam(anahtar, &e) || bos(e.type())) return std::nullopt;
    std::string_view s;
    if (e.get_string().get(s)) {
        basarisiz(anahtar, metinDegil);
        return std::nullopt;
    }
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::optional<QString> JsonOkuyucu::metinBicimi(std::string_view anahtar) {
    dom::element e;
    if (!bulHam(anahtar, &e) || bos(e.type())) return std::nullopt;
    std::string_view s;
    if (!e.get_string().get(s)) return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    QByteArray b;
    jsonyaz::metinBicimi(b, e);
    return QString::fromUtf8(b);
}

QString JsonOkuyucu::metin(std::string_view anahtar, const QString& varsayilan) {
    std::optional<QString> s = metinBicimi(anahtar);
    return s ? std::move(*s) : varsayilan;
}

std::optional<bool> JsonOkuyucu::bayrak(std::string_view anahtar) {
    dom::element e;
    if (!bulHam(anahtar, &e) || bos(e.type())) return std::nullopt;
    bool b;
    if (e.get_bool().get(b)) {
        basarisiz(anahtar, bayrakDegil);
        return std::nullopt;
    }
    return b;
}

// True only for a literal true; a null or another type gives false and does not fail the reader.
bool JsonOkuyucu::bayrakTrueIse(std::string_view anahtar) {
    dom::element e;
    if (!bulHam(anahtar, &e)) return false;
    bool b = false;
    return !e.get_bool().get(b) && b;
}

bool JsonOkuyucu::bayrakFalseDegilse(std::string_view anahtar) {
    dom::element e;
    if (!bulHam(anahtar, &e)) return true;
    bool b = true;
    return e.get_bool().get(b) || b;
}

// Text that is no date gives nullopt without failing the reader. A number goes through its text
// form, so 20240131 reads as 2024-01-31.
std::optional<Tarih> JsonOkuyucu::tarihEsnek(std::string_view anahtar) {
    dom::element e;
    if (!bulHam(anahtar, &e) || bos(e.type())) return std::nullopt;
    std::string_view s;
    if (!e.get_string().get(s)) return Tarih::parse(s);
    QByteArray b;
    jsonyaz::metinBicimi(b, e);
    return Tarih::parse(std::string_view(b.constData(), static_cast<size_t>(b.size())));
}

std::optional<Tarih> JsonOkuyucu::tarihKati(std::string_view anahtar) {
    dom::element e;
    if (!bulHam(anahtar, &e) || bos(e.type())) return std::nullopt;
    std::string_view s;
    std::optional<Tarih> t;
    if (!e.get_string().get(s)) t = Tarih::parse(s);
    if (!t) basarisiz(anahtar, tarihDegil);
    return t;
}

// Gives 2 for a number equal to 2 (2.0 as well) and 1 for everything else, the text "2" included.
int JsonOkuyucu::doviz(std::string_view anahtar) {
    dom::element e;
    if (!bulHam(anahtar, &e)) return 1;
    double d;
    return !e.get_double().get(d) && d == 2 ? 2 : 1;
}

std::optional<JsonEl> JsonOkuyucu::diziAl(std::string_view anahtar) {
    dom::element e;
    if (!bulHam(anahtar, &e) || bos(e.type())) return std::nullopt;
    if (e.type() != element_type::ARRAY) {
        basarisiz(anahtar, diziDegil);
        return std::nullopt;
    }
    return JE::yap(JE::belge(nesne_), e);
}

void SayiHaritasi::insert(qint64 anahtar, double deger) {
    const auto it = yer_.constFind(anahtar);
    if (it != yer_.cend()) {
        sirali_[*it].second = deger;
        return;
    }
    // The size before the push is the index the new pair will get, so this must come first.
    yer_.insert(anahtar, sirali_.size());
    sirali_.push_back({anahtar, deger});
}

std::optional<double> SayiHaritasi::bul(qint64 anahtar) const {
    const auto it = yer_.constFind(anahtar);
    if (it == yer_.cend()) return std::nullopt;
    return sirali_[*it].second;
}

// All or nothing: one element without an integer key, or with a value that is no number, discards
// the whole map. A missing or null value counts as 0, and an empty array gives an empty map.
std::optional<SayiHaritasi> haritaOku(const JsonEl& dizi, std::string_view anahtar, std::string_view deger) {
    if (!dizi.isArray()) return std::nullopt;
    SayiHaritasi h;
    for (const JsonEl e : dizi.elemanlar()) {
        JsonOkuyucu r(e);
        const std::optional<qint64> k = r.tamsayi(anahtar);
        const double v = r.sayi0(deger);
        if (!r.ok() || !k) return std::nullopt;
        h.insert(*k, v);
    }
    return h;
}

bool okMu(const JsonEl& sonuc) { return sonuc["ok"].toBool().value_or(false); }
