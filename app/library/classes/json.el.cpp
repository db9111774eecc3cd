/*
 * Turns the bytes of a JSON reply into a simdjson document and hands out JsonEl values that point
 * into it. JsonBelge::parse takes a document from a small pool shared by the threads, fills it
 * with the calling thread's parser and returns the root. Elements reached by lookup or iteration
 * carry the same shared owner, so the document returns to the pool only when its last holder lets
 * go. Reads on an element without a document answer as JSON null would: nothing, zero or an empty
 * range.
 */
#include "library/classes/json.ic.h"

#include <mutex>

namespace {

// Allocating a document for a large reply costs far more than parsing into one already touched,
// so released documents are kept for the next reply (a couple, up to a size).
constexpr size_t tutulanKapasite = 32u << 20;
constexpr size_t havuzBoyu = 2;

struct Havuz {
    std::mutex kilit;
    std::vector<std::unique_ptr<dom::document>> belgeler;
};
Havuz& havuz() {
    static Havuz* h = new Havuz;  // never destroyed: documents may be released during exit
    return *h;
}

std::unique_ptr<dom::document> belgeAl() {
    Havuz& h = havuz();
    std::lock_guard l(h.kilit);
    if (h.belgeler.empty()) return std::make_unique<dom::document>();
    auto d = std::move(h.belgeler.back());
    h.belgeler.pop_back();
    return d;
}

// Deleter of the shared document, run on whichever thread drops the last holder. Ownership is
// taken first, so the early return and a full pool both free the document; sahip is declared
// before the lock, so in the full case the free happens after the mutex is released. A document
// with room for 40 MiB is over the limit and freed, one with 1 MiB is kept while fewer than two
// are waiting.
void belgeBirak(dom::document* d) {
    std::unique_ptr<dom::document> sahip(d);
    if (d->capacity() > tutulanKapasite) return;
    Havuz& h = havuz();
    std::lock_guard l(h.kilit);
    if (h.belgeler.size() < havuzBoyu) h.belgeler.push_back(std::move(sahip));
}

QString hataMetni(simdjson::error_code e) {
    switch (e) {
    case simdjson::DEPTH_ERROR: return QStringLiteral("JSON çok derin iç içe");
    case simdjson::UTF8_ERROR: return QStringLiteral("JSON geçersiz UTF-8 içeriyor");
    case simdjson::CAPACITY: return QStringLiteral("JSON çok büyük");
    case simdjson::MEMALLOC: return QStringLiteral("JSON için bellek ayrılamadı");
    case simdjson::EMPTY: return QStringLiteral("JSON boş");
    default: return QStringLiteral("JSON bozuk: %1").arg(QString::fromUtf8(simdjson::error_message(e)));
    }
}

using JE = JsonElErisim;

}  // namespace

std::optional<JsonEl> JsonBelge::parse(QByteArrayView bytes, QString* hata) {
    // An empty reply body is a null byte array: the parser would copy from its null pointer.
    if (bytes.isEmpty()) {
        if (hata) *hata = hataMetni(simdjson::EMPTY);
        return std::nullopt;
    }
    // One parser per thread keeps its scratch buffers between replies, unless one was huge.
    thread_local std::unique_ptr<dom::parser> parser;
    if (!parser) parser = std::make_unique<dom::parser>();
    // The deleter also covers the failure return below: a document whose parse failed goes back to
    // the pool too.
    std::shared_ptr<dom::document> belge(belgeAl().release(), belgeBirak);
    dom::element kok;
    // Values and unescaped strings are written into the document, so the caller's bytes may go
    // away once this returns.
    const simdjson::error_code e =
        parser->parse_into_document(*belge, bytes.data(), static_cast<size_t>(bytes.size())).get(kok);
    // kok points into the document, not into the parser, so an oversized parser can be dropped
    // before the result is used.
    if (parser->capacity() > tutulanKapasite) parser.reset();
    if (e) {
        if (hata) *hata = hataMetni(e);
        return std::nullopt;
    }
    // Erasing the type to const void keeps belgeBirak as the deleter.
    return JE::yap(std::shared_ptr<const void>(std::move(belge)), kok);
}

JsonEl::Tur JsonEl::tur() const {
    if (!belge_) return Tur::Null;
    switch (JE::el(*this).type()) {
    case dom::element_type::NULL_VALUE: return Tur::Null;
    case dom::element_type::BOOL: return Tur::Bool;
    case dom::element_type::INT64: return Tur::Int;
    // simdjson reports this kind only for whole numbers above the signed range: 5 is Int,
    // 9223372036854775808 is UInt.
    case dom::element_type::UINT64: return Tur::UInt;
    case dom::element_type::DOUBLE: return Tur::Double;
    case dom::element_type::STRING: return Tur::Metin;
    case dom::element_type::ARRAY: return Tur::Dizi;
    case dom::element_type::OBJECT: return Tur::Nesne;
    }
    return Tur::Null;
}

std::optional<bool> JsonEl::toBool() const {
    if (!belge_) return std::nullopt;
    bool b;
    if (JE::el(*this).get_bool().get(b)) return std::nullopt;
    return b;
}

// Strict about the kind: 3.0 and 9223372036854775808 give nothing instead of a rounded or wrapped
// value.
std::optional<qint64> JsonEl::toInt() const {
    if (!belge_) return std::nullopt;
    const dom::element e = JE::el(*this);
    if (e.type() != dom::element_type::INT64) return std::nullopt;
    return qint64(intOf(e));
}

// Whole numbers beyond 2^53 may lose precision here: 9007199254740993 comes back as
// 9007199254740992.
std::optional<double> JsonEl::toDouble() const {
    if (!belge_) return std::nullopt;
    double d;
    if (JE::el(*this).get_double().get(d)) return std::nullopt;  // takes every number kind
    return d;
}

// The view points into the document's string buffer. It must not outlive the last element holding
// that document, because a pooled document is overwritten by a later parse.
std::optional<std::string_view> JsonEl::metinGorunumu() const {
    if (!belge_) return std::nullopt;
    std::string_view s;
    if (JE::el(*this).get_string().get(s)) return std::nullopt;
    return s;
}

std::optional<QString> JsonEl::toString() const {
    const auto s = metinGorunumu();
    if (!s) return std::nullopt;
    return QString::fromUtf8(s->data(), static_cast<qsizetype>(s->size()));
}

// Gives text for each kind: a string comes back without quotes, and a missing document reads
// "null", where toString would give nothing.
QString JsonEl::metinBicimi() const {
    if (!belge_) return QStringLiteral("null");
    if (const auto s = metinGorunumu()) return QString::fromUtf8(s->data(), static_cast<qsizetype>(s->size()));
    QByteArray b;
    jsonyaz::metinBicimi(b, JE::el(*this));
    return QString::fromUtf8(b);
}

// Scans the members in order, so the cost grows with the object and the first of two equal keys
// wins: "a" in {"a":1,"a":2} gives 1.
std::optional<JsonEl> JsonEl::bul(std::string_view anahtar) const {
    if (!belge_) return std::nullopt;
    dom::object o;
    if (JE::el(*this).get_object().get(o)) return std::nullopt;
    for (auto it = o.begin(), son = o.end(); it != son; ++it)
        if (it.key_equals(anahtar)) return JE::yap(belge_, it.value());
    return std::nullopt;
}

qsizetype JsonEl::size() const {
    if (!belge_) return 0;
    const dom::element e = JE::el(*this);
    // simdjson stores this count in 24 bits, so it stops at 16777215 for larger arrays and
    // objects; iteration still visits the rest.
    if (e.type() == dom::element_type::ARRAY) return static_cast<qsizetype>(diziOf(e).size());
    if (e.type() == dom::element_type::OBJECT) return static_cast<qsizetype>(nesneOf(e).size());
    return 0;
}

QByteArray JsonEl::yaz() const {
    QByteArray out;
    if (!belge_) out = "null";
    else jsonyaz::el(out, JE::el(*this));
    return out;
}

// The range keeps its own copy of the element, and with it the document. A non-array gives an
// empty range, so loops need no check first.
JsonEl::DiziAraligi JsonEl::elemanlar() const {
    DiziAraligi r;
    if (isArray()) r.dizi_ = *this;
    return r;
}

JsonEl::NesneAraligi JsonEl::uyeler() const {
    NesneAraligi r;
    if (isObject()) r.nesne_ = *this;
    return r;
}

// An empty range (default JsonEl) has begin == end: both hold the zero handle.
JsonEl::DiziAraligi::iterator JsonEl::DiziAraligi::begin() const {
    iterator it;
    // Points at the range's member, so the range must outlive its iterators.
    it.sahip_ = &dizi_;
    if (dizi_.isArray()) JE::koy(it.ham_, diziOf(JE::el(dizi_)).begin());
    return it;
}

JsonEl::DiziAraligi::iterator JsonEl::DiziAraligi::end() const {
    iterator it;
    it.sahip_ = &dizi_;
    if (dizi_.isArray()) JE::koy(it.ham_, diziOf(JE::el(dizi_)).end());
    return it;
}

// Each element gets a share in the document and may be kept after the loop ends.
JsonEl JsonEl::DiziAraligi::iterator::operator*() const {
    return JE::yap(JE::belge(*sahip_), *JE::al<dom::array::iterator>(ham_));
}

JsonEl::DiziAraligi::iterator& JsonEl::DiziAraligi::iterator::operator++() {
    auto it = JE::al<dom::array::iterator>(ham_);
    ++it;
    JE::koy(ham_, it);
    return *this;
}

// Compares the position bytes only, so it has meaning just between iterators of the same range.
bool JsonEl::DiziAraligi::iterator::operator==(const iterator& o) const {
    return std::memcmp(ham_, o.ham_, sizeof ham_) == 0;
}

JsonEl::NesneAraligi::iterator JsonEl::NesneAraligi::begin() const {
    iterator it;
    it.sahip_ = &nesne_;
    if (nesne_.isObject()) JE::koy(it.ham_, nesneOf(JE::el(nesne_)).begin());
    return it;
}

JsonEl::NesneAraligi::iterator JsonEl::NesneAraligi::end() const {
    iterator it;
    it.sahip_ = &nesne_;
    if (nesne_.isObject()) JE::koy(it.ham_, nesneOf(JE::el(nesne_)).end());
    return it;
}

JsonEl::Uye JsonEl::NesneAraligi::iterator::operator*() const {
    const auto it = JE::al<dom::object::iterator>(ham_);
    return Uye{it.key(), JE::yap(JE::belge(*sahip_), it.value())};
}

JsonEl::NesneAraligi::iterator& JsonEl::NesneAraligi::iterator::operator++() {
    auto it = JE::al<dom::object::iterator>(ham_);
    ++it;
    JE::koy(ham_, it);
    return *this;
}

bool JsonEl::NesneAraligi::iterator::operator==(const iterator& o) const {
    return std::memcmp(ham_, o.ham_, sizeof ham_) == 0;
}
