/*
 * Implements the editable JSON tree. An object is a vector of key and value pairs searched from
 * the front, so members keep their order and lookup time grows with their number. Parsing goes
 * through JsonBelge, whose result donustur and nesneDonustur copy node by node, calling each other
 * for nested values. The typed readers return a fallback for a value of another kind.
 */
#include "library/json/json.ic.h"

namespace {
// Let toArray and toObject return a reference even when the value is of another kind.
const JsonDizi bosDizi;
const JsonNesne bosNesne;

inline bool esit(const QString& a, QAnyStringView b) { return QAnyStringView::equal(a, b); }
}  // namespace

// The pointer leads into the member vector, so adding or removing a member can invalidate it.
const JsonDeger* JsonNesne::find(QAnyStringView anahtar) const {
    for (const Uye& u : uyeler_)
        if (esit(u.first, anahtar)) return &u.second;
    return nullptr;
}

JsonDeger* JsonNesne::find(QAnyStringView anahtar) {
    for (Uye& u : uyeler_)
        if (esit(u.first, anahtar)) return &u.second;
    return nullptr;
}

// Copies the whole subtree. A missing key and a stored null look the same here; find tells them
// apart.
JsonDeger JsonNesne::value(QAnyStringView anahtar) const {
    const JsonDeger* d = find(anahtar);
    return d ? *d : JsonDeger();
}

QStringList JsonNesne::keys() const {
    QStringList l;
    l.reserve(size());
    for (const Uye& u : uyeler_) l.push_back(u.first);
    return l;
}

JsonDeger& JsonNesne::operator[](QAnyStringView anahtar) {
    if (JsonDeger* d = find(anahtar)) return *d;
    // A missing key is appended as null, so even reading through this operator can grow the
    // object.
    uyeler_.emplace_back(anahtar.toString(), JsonDeger());
    return uyeler_.back().second;
}

void JsonNesne::insert(QAnyStringView anahtar, JsonDeger deger) { (*this)[anahtar] = std::move(deger); }

JsonNesne& JsonNesne::ekle(QAnyStringView anahtar, JsonDeger deger) {
    insert(anahtar, std::move(deger));
    return *this;
}

bool JsonNesne::remove(QAnyStringView anahtar) {
    for (auto it = uyeler_.begin(); it != uyeler_.end(); ++it) {
        if (esit(it->first, anahtar)) {
            uyeler_.erase(it);
            return true;
        }
    }
    return false;
}

// Order counts: {"a":1,"b":2} is not equal to {"b":2,"a":1}.
bool JsonNesne::operator==(const JsonNesne& o) const { return uyeler_ == o.uyeler_; }

JsonDeger::JsonDeger(const Tarih& t) {
    if (t.isValid()) v_ = t.yaz();
}

JsonDeger::JsonDeger(const QDateTime& t) : JsonDeger(Tarih(t)) {}

bool JsonDeger::toBool(bool varsayilan) const {
    const bool* b = std::get_if<bool>(&v_);
    return b ? *b : varsayilan;
}

qint64 JsonDeger::toInt(qint64 varsayilan) const {
    const qint64* n = std::get_if<qint64>(&v_);
    return n ? *n : varsayilan;
}

double JsonDeger::toDouble(double varsayilan) const {
    switch (tur()) {
    // Integers beyond 2^53 may be rounded.
    case Tur::Int: return static_cast<double>(std::get<qint64>(v_));
    case Tur::UInt: return static_cast<double>(std::get<quint64>(v_));
    case Tur::Double: return std::get<double>(v_);
    default: return varsayilan;
    }
}

QString JsonDeger::toString(const QString& varsayilan) const {
    const QString* s = std::get_if<QString>(&v_);
    return s ? *s : varsayilan;
}

const JsonDizi& JsonDeger::toArray() const {
    // The reference can point into this value, so the value has to outlive its use.
    const JsonDizi* d = dizi();
    return d ? *d : bosDizi;
}

const JsonNesne& JsonDeger::toObject() const {
    const JsonNesne* n = nesne();
    return n ? *n : bosNesne;
}

namespace {

JsonDeger donustur(const dom::element& e);

JsonNesne nesneDonustur(const dom::object& o) {
    JsonNesne n;
    const size_t boy = o.size();
    // insert searches the members for each key, which for 8 keys is at most 0+1+...+7 = 28
    // comparisons. Longer objects use a hash from key to position instead, as that cost grows with
    // the square.
    if (boy <= 8) {
        // Duplicate keys: the last value wins, at the place of the first.
        for (dom::key_value_pair kv : o)
            n.insert(QString::fromUtf8(kv.key.data(), static_cast<qsizetype>(kv.key.size())), donustur(kv.value));
        return n;
    }
    QHash<QString, size_t> yer;
    yer.reserve(static_cast<qsizetype>(boy));
    // Writing to the vector directly bypasses the duplicate check of insert, so the hash has to do
    // it.
    std::vector<JsonNesne::Uye>& uyeler = JsonElErisim::uyeler(n);
    uyeler.reserve(boy);
    for (dom::key_value_pair kv : o) {
        QString k = QString::fromUtf8(kv.key.data(), static_cast<qsizetype>(kv.key.size()));
        auto it = yer.find(k);
        if (it != yer.end()) {
            // Same rule as the short path: "a":1, "b":2, "a":3 ends as "a":3, "b":2.
            uyeler[*it].second = donustur(kv.value);
            continue;
        }
        // Has to run before the append: the current size is the new member's index, and k is moved
        // away below.
        yer.insert(k, uyeler.size());
        uyeler.emplace_back(std::move(k), donustur(kv.value));
    }
    return n;
}

JsonDeger donustur(const dom::element& e) {
    switch (e.type()) {
    case dom::element_type::NULL_VALUE: return {};
    case dom::element_type::BOOL: return JsonDeger(bool(boolOf(e)));
    case dom::element_type::INT64: return JsonDeger(qint64(intOf(e)));
    // The parser reports this kind only for integers too large for qint64.
    case dom::element_type::UINT64: return JsonDeger(quint64(uintOf(e)));
    case dom::element_type::DOUBLE: return JsonDeger(doubleOf(e));
    case dom::element_type::STRING: {
        const std::string_view s = metinOf(e);
        return JsonDeger(QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())));
    }
    case dom::element_type::ARRAY: {
        const dom::array a = diziOf(e);
        JsonDizi d;
        d.reserve(a.size());
        // The parser refuses input nested too deeply, which bounds this recursion.
        for (dom::element x : a) d.push_back(donustur(x));
        return JsonDeger(std::move(d));
    }
    case dom::element_type::OBJECT: return JsonDeger(nesneDonustur(nesneOf(e)));
    }
    return {};
}

}  // namespace

JsonDeger JsonEl::toDeger() const {
    if (!belge_) return {};
    return donustur(JsonElErisim::el(*this));
}

std::optional<JsonDeger> JsonDeger::parse(QByteArrayView bytes, QString* hata) {
    const std::optional<JsonEl> kok = JsonBelge::parse(bytes, hata);
    if (!kok) return std::nullopt;
    // The tree is a full copy, so the parser's buffers can be reused once kok is gone.
    return kok->toDeger();
}

std::optional<JsonNesne> JsonNesne::parse(QByteArrayView bytes, QString* hata) {
    const std::optional<JsonEl> kok = JsonBelge::parse(bytes, hata);
    if (!kok) return std::nullopt;
    // Checked before converting: it spares copying a value that is refused, and it makes d.nesne()
    // below non-null.
    if (!kok->isObject()) {
        if (hata) *hata = QStringLiteral("JSON nesnesi değil");
        return std::nullopt;
    }
    JsonDeger d = kok->toDeger();
    return std::move(*d.nesne());
}
