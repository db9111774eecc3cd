#pragma once

// Internal to the JSON kit: the parser's types behind the opaque handles of json.h.
// Not to be included by records or services.

#include "library/json/json.h"

#include <simdjson.h>

#include <cstring>

namespace dom = simdjson::dom;

struct JsonElErisim {
    template<class T>
    static T al(const unsigned char* ham) {
        static_assert(sizeof(T) <= 16 && std::is_trivially_copyable_v<T>);
        T x;
        std::memcpy(static_cast<void*>(&x), ham, sizeof(T));
        return x;
    }
    template<class T>
    static void koy(unsigned char* ham, const T& x) {
        static_assert(sizeof(T) <= 16 && std::is_trivially_copyable_v<T>);
        std::memcpy(ham, static_cast<const void*>(&x), sizeof(T));
    }
    static dom::element el(const JsonEl& e) { return al<dom::element>(e.ham_); }
    static JsonEl yap(const std::shared_ptr<const void>& belge, const dom::element& x) {
        JsonEl e;
        e.belge_ = belge;
        koy(e.ham_, x);
        return e;
    }
    static const std::shared_ptr<const void>& belge(const JsonEl& e) { return e.belge_; }
    static std::vector<JsonNesne::Uye>& uyeler(JsonNesne& n) { return n.uyeler_; }
};

// Typed access to an element whose type was checked; values are copied out of the result.
inline dom::array diziOf(const dom::element& e) { dom::array a; if (e.get_array().get(a)) {} return a; }
inline dom::object nesneOf(const dom::element& e) { dom::object o; if (e.get_object().get(o)) {} return o; }
inline std::string_view metinOf(const dom::element& e) { std::string_view s; if (e.get_string().get(s)) {} return s; }
inline bool boolOf(const dom::element& e) { bool b = false; if (e.get_bool().get(b)) {} return b; }
inline int64_t intOf(const dom::element& e) { int64_t n = 0; if (e.get_int64().get(n)) {} return n; }
inline uint64_t uintOf(const dom::element& e) { uint64_t n = 0; if (e.get_uint64().get(n)) {} return n; }
inline double doubleOf(const dom::element& e) { double d = 0; if (e.get_double().get(d)) {} return d; }

// Writers shared by the owned values and the parsed views.
namespace jsonyaz {
void sayi(QByteArray& out, double d);          // number text rule; NaN/inf as null
void sayiMetin(QByteArray& out, double d);     // number text rule; NaN/inf as words
void metin(QByteArray& out, QStringView s);    // quoted, escaped, UTF-8
void metin(QByteArray& out, std::string_view utf8);
void el(QByteArray& out, const dom::element& e);
void metinBicimi(QByteArray& out, const dom::element& e);  // text form, UTF-8 (strings unquoted)
}  // namespace jsonyaz
