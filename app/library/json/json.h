#pragma once

// JSON kit of the app: server replies are parsed once (simdjson) and records are read straight
// from the parsed elements; what the app builds or stores is an owned, ordered JsonDeger.
//
// Reading a record (each read kind is one method; a failing kind makes r.ok() false for good,
// later calls are cheap no-ops, so a reader is straight-line code):
//
//   struct EntKasa {
//       std::optional<qint64> id; std::optional<QString> ad; std::optional<double> acilisBakiye;
//       std::optional<Tarih> tarih; bool aktif = true; qint64 hareketAdet = 0;
//       static std::optional<EntKasa> fromJson(const JsonEl& el) {
//           JsonOkuyucu r(el);
//           EntKasa k;
//           k.id = r.tamsayi("id");
//           k.ad = r.metin("ad");
//           r.tamsayi("tur");                          // checked only: read and drop
//           k.acilisBakiye = r.sayi("acilisBakiye");
//           k.tarih = r.tarihEsnek("tarih");
//           k.aktif = r.bayrakFalseDegilse("aktif");
//           k.hareketAdet = r.tamsayiKirp("hareketAdet", 0);
//           if (!r.ok()) return std::nullopt;
//           return k;
//       }
//       JsonNesne toJson() const {                     // empty optionals are written as null
//           JsonNesne n;
//           n.ekle("id", id).ekle("ad", ad).ekle("acilisBakiye", acilisBakiye).ekle("tarih", tarih)
//            .ekle("aktif", aktif);
//           return n;
//       }
//   };
//
//   QString hata;
//   std::optional<JsonEl> kok = JsonBelge::parse(bytes, &hata);       // nullopt + text on bad JSON
//   auto liste = listeOku<EntKasa>((*kok)["sonuc"], &EntKasa::fromJson); // nullopt on any bad element
//   QByteArray govde = kasa.toJson().yaz();                            // compact, keys in order
//   QString alan = sayiMetni(1500.0);                                  // "1500.0"
//
// Keys are expected to be unique in server objects; with duplicates a reader takes one of them.

#include "library/json/json.tarih.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

class JsonDeger;

// ---------------------------------------------------------------------------------------------
// Owned values

// Object whose members keep their insertion order; insert replaces in place.
class JsonNesne {
public:
    using Uye = std::pair<QString, JsonDeger>;

    JsonNesne() = default;

    [[nodiscard]] qsizetype size() const;
    [[nodiscard]] bool isEmpty() const;
    [[nodiscard]] bool contains(QAnyStringView anahtar) const { return find(anahtar) != nullptr; }
    [[nodiscard]] const JsonDeger* find(QAnyStringView anahtar) const;
    [[nodiscard]] JsonDeger* find(QAnyStringView anahtar);
    [[nodiscard]] JsonDeger value(QAnyStringView anahtar) const;  // null when absent
    [[nodiscard]] QStringList keys() const;
    JsonDeger& operator[](QAnyStringView anahtar);                // inserts null when absent
    void insert(QAnyStringView anahtar, JsonDeger deger);         // insert or replace, order kept
    bool remove(QAnyStringView anahtar);
    void clear();

    // Builder for record writers: insert-or-replace, chainable.
    JsonNesne& ekle(QAnyStringView anahtar, JsonDeger deger);

    using const_iterator = std::vector<Uye>::const_iterator;
    using iterator = std::vector<Uye>::iterator;
    [[nodiscard]] const_iterator begin() const;
    [[nodiscard]] const_iterator end() const;
    [[nodiscard]] iterator begin();
    [[nodiscard]] iterator end();

    [[nodiscard]] QByteArray yaz() const;  // compact UTF-8
    // Objects only: any other JSON, or malformed input, gives nullopt (and the reason in *hata).
    [[nodiscard]] static std::optional<JsonNesne> parse(QByteArrayView bytes, QString* hata = nullptr);

    bool operator==(const JsonNesne& o) const;

private:
    friend struct JsonElErisim;
    std::vector<Uye> uyeler_;
};

using JsonDizi = std::vector<JsonDeger>;

class JsonDeger {
public:
    // Int holds every integer literal that fits int64; UInt only those above INT64_MAX.
    enum class Tur : quint8 { Null, Bool, Int, UInt, Double, Metin, Dizi, Nesne };

    JsonDeger() = default;
    JsonDeger(std::nullptr_t) {}
    JsonDeger(bool b) : v_(b) {}
    template<class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    JsonDeger(T n) {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(qint64)) {
            if (n > static_cast<quint64>(INT64_MAX)) { v_ = static_cast<quint64>(n); return; }
        }
        v_ = static_cast<qint64>(n);
    }
    JsonDeger(double d) : v_(d) {}
    JsonDeger(float d) : v_(static_cast<double>(d)) {}
    JsonDeger(const QString& s) : v_(s) {}
    JsonDeger(QString&& s) : v_(std::move(s)) {}
    JsonDeger(QStringView s) : v_(s.toString()) {}
    JsonDeger(QLatin1StringView s) : v_(QString(s)) {}
    JsonDeger(const char* utf8) : v_(QString::fromUtf8(utf8)) {}
    JsonDeger(const char16_t* s) : v_(QString::fromUtf16(s)) {}
    JsonDeger(JsonDizi d) : v_(std::move(d)) {}
    JsonDeger(JsonNesne n) : v_(std::move(n)) {}
    JsonDeger(const Tarih& t);       // record date text; an invalid date is null
    JsonDeger(const QDateTime& t);   // as Tarih with no microseconds
    template<class T>
    JsonDeger(const std::optional<T>& o) { if (o) *this = JsonDeger(*o); }

    [[nodiscard]] Tur tur() const { return static_cast<Tur>(v_.index()); }
    [[nodiscard]] bool isNull() const { return tur() == Tur::Null; }
    [[nodiscard]] bool isBool() const { return tur() == Tur::Bool; }
    [[nodiscard]] bool isInt() const { return tur() == Tur::Int || tur() == Tur::UInt; }
    [[nodiscard]] bool isDouble() const { return tur() == Tur::Double; }
    [[nodiscard]] bool isNumber() const { return isInt() || isDouble(); }
    [[nodiscard]] bool isString() const { return tur() == Tur::Metin; }
    [[nodiscard]] bool isArray() const { return tur() == Tur::Dizi; }
    [[nodiscard]] bool isObject() const { return tur() == Tur::Nesne; }

    // Typed access; the default comes back when the kind differs (no conversion between kinds,
    // except toDouble which takes any number and toInt which takes an Int only).
    [[nodiscard]] bool toBool(bool varsayilan = false) const;
    [[nodiscard]] qint64 toInt(qint64 varsayilan = 0) const;
    [[nodiscard]] double toDouble(double varsayilan = 0) const;
    [[nodiscard]] QString toString(const QString& varsayilan = {}) const;
    [[nodiscard]] const JsonDizi& toArray() const;    // empty when not an array
    [[nodiscard]] const JsonNesne& toObject() const;  // empty when not an object
    [[nodiscard]] JsonDizi* dizi() { return std::get_if<JsonDizi>(&v_); }
    [[nodiscard]] JsonNesne* nesne() { return std::get_if<JsonNesne>(&v_); }
    [[nodiscard]] const JsonDizi* dizi() const { return std::get_if<JsonDizi>(&v_); }
    [[nodiscard]] const JsonNesne* nesne() const { return std::get_if<JsonNesne>(&v_); }
    [[nodiscard]] JsonDeger value(QAnyStringView anahtar) const { return toObject().value(anahtar); }

    // Text form: a string as is, numbers by the number text rule, true/false, "null", and
    // compact JSON for arrays and objects.
    [[nodiscard]] QString metinBicimi() const;

    [[nodiscard]] QByteArray yaz() const;  // compact UTF-8
    [[nodiscard]] static std::optional<JsonDeger> parse(QByteArrayView bytes, QString* hata = nullptr);

    bool operator==(const JsonDeger& o) const { return v_ == o.v_; }

private:
    std::variant<std::monostate, bool, qint64, quint64, double, QString, JsonDizi, JsonNesne> v_;
};

// JsonNesne members that need JsonDeger complete.
inline qsizetype JsonNesne::size() const { return static_cast<qsizetype>(uyeler_.size()); }
inline bool JsonNesne::isEmpty() const { return uyeler_.empty(); }
inline void JsonNesne::clear() { uyeler_.clear(); }
inline JsonNesne::const_iterator JsonNesne::begin() const { return uyeler_.cbegin(); }
inline JsonNesne::const_iterator JsonNesne::end() const { return uyeler_.cend(); }
inline JsonNesne::iterator JsonNesne::begin() { return uyeler_.begin(); }
inline JsonNesne::iterator JsonNesne::end() { return uyeler_.end(); }

// Lists of records or values: elements turned into JsonDeger through fn (default: toJson() of a
// record, or the element itself).
template<class L, class F>
JsonDeger diziYaz(const L& liste, F fn) {
    JsonDizi d;
    d.reserve(static_cast<size_t>(std::size(liste)));
    for (const auto& e : liste) d.emplace_back(fn(e));
    return JsonDeger(std::move(d));
}
template<class L>
JsonDeger diziYaz(const L& liste) {
    return diziYaz(liste, [](const auto& e) -> JsonDeger {
        if constexpr (requires { e.toJson(); }) return JsonDeger(e.toJson());
        else return JsonDeger(e);
    });
}

// ---------------------------------------------------------------------------------------------
// Parsed views

// A view into a parsed document; it keeps the document alive. A default JsonEl is JSON null
// (also what a lookup of an absent key gives through operator[]).
class JsonEl {
public:
    using Tur = JsonDeger::Tur;
    struct Uye;
    class DiziAraligi;
    class NesneAraligi;

    JsonEl() = default;

    [[nodiscard]] Tur tur() const;
    [[nodiscard]] bool isNull() const { return tur() == Tur::Null; }
    [[nodiscard]] bool isBool() const { return tur() == Tur::Bool; }
    [[nodiscard]] bool isInt() const { const Tur t = tur(); return t == Tur::Int || t == Tur::UInt; }
    [[nodiscard]] bool isDouble() const { return tur() == Tur::Double; }
    [[nodiscard]] bool isNumber() const { const Tur t = tur(); return t == Tur::Int || t == Tur::UInt || t == Tur::Double; }
    [[nodiscard]] bool isString() const { return tur() == Tur::Metin; }
    [[nodiscard]] bool isArray() const { return tur() == Tur::Dizi; }
    [[nodiscard]] bool isObject() const { return tur() == Tur::Nesne; }

    [[nodiscard]] std::optional<bool> toBool() const;
    [[nodiscard]] std::optional<qint64> toInt() const;      // integer literal within int64 only
    [[nodiscard]] std::optional<double> toDouble() const;   // any number
    [[nodiscard]] std::optional<QString> toString() const;  // strings only
    [[nodiscard]] std::optional<std::string_view> metinGorunumu() const;  // UTF-8, lives with the document
    [[nodiscard]] QString metinBicimi() const;              // text form, as JsonDeger::metinBicimi

    // Object members: the first member with that key; nullopt when absent or not an object.
    [[nodiscard]] std::optional<JsonEl> bul(std::string_view anahtar) const;
    [[nodiscard]] JsonEl operator[](std::string_view anahtar) const { return bul(anahtar).value_or(JsonEl()); }
    [[nodiscard]] qsizetype size() const;   // elements of an array, members of an object, else 0
    [[nodiscard]] DiziAraligi elemanlar() const;  // empty unless an array
    [[nodiscard]] NesneAraligi uyeler() const;    // empty unless an object

    [[nodiscard]] JsonDeger toDeger() const;
    [[nodiscard]] QByteArray yaz() const;

private:
    friend class JsonBelge;
    friend class JsonOkuyucu;
    friend struct JsonElErisim;
    std::shared_ptr<const void> belge_;   // owner of the parsed document
    alignas(8) unsigned char ham_[16] = {};  // the parser's element handle
};

struct JsonEl::Uye {
    std::string_view anahtar;  // UTF-8, lives with the document
    JsonEl deger;
};

class JsonEl::DiziAraligi {
public:
    class iterator {
    public:
        using value_type = JsonEl;
        using difference_type = std::ptrdiff_t;
        JsonEl operator*() const;
        iterator& operator++();
        bool operator==(const iterator& o) const;
    private:
        friend class DiziAraligi;
        friend struct JsonElErisim;
        const JsonEl* sahip_ = nullptr;
        alignas(8) unsigned char ham_[16] = {};
    };
    [[nodiscard]] iterator begin() const;
    [[nodiscard]] iterator end() const;
    [[nodiscard]] qsizetype size() const { return dizi_.size(); }
    [[nodiscard]] bool isEmpty() const { return size() == 0; }
private:
    friend class JsonEl;
    JsonEl dizi_;
};

class JsonEl::NesneAraligi {
public:
    class iterator {
    public:
        using value_type = Uye;
        using difference_type = std::ptrdiff_t;
        Uye operator*() const;
        iterator& operator++();
        bool operator==(const iterator& o) const;
    private:
        friend class NesneAraligi;
        friend struct JsonElErisim;
        const JsonEl* sahip_ = nullptr;
        alignas(8) unsigned char ham_[16] = {};
    };
    [[nodiscard]] iterator begin() const;
    [[nodiscard]] iterator end() const;
    [[nodiscard]] qsizetype size() const { return nesne_.size(); }
private:
    friend class JsonEl;
    JsonEl nesne_;
};

// Parses bytes into a shared document and hands out its root.
class JsonBelge {
public:
    // Malformed input (truncated, invalid UTF-8, nesting deeper than 1024, ...) gives nullopt,
    // with a short reason in *hata.
    [[nodiscard]] static std::optional<JsonEl> parse(QByteArrayView bytes, QString* hata = nullptr);

    // The parser's buffers are kept for the next reply and let go once no reply has been parsed
    // for `bekleme` (3 s unless set; needs a running application). What is kept, in reply bytes
    // (the parser's and one document's capacity):
    [[nodiscard]] static size_t tutulanKapasite();
    static void bosBeklemeAyarla(std::chrono::milliseconds bekleme);
};

// ---------------------------------------------------------------------------------------------
// Record reading

class JsonOkuyucu {
public:
    explicit JsonOkuyucu(const JsonEl& nesne);  // a non-object fails at once

    [[nodiscard]] bool ok() const { return ok_; }
    [[nodiscard]] QString hata() const;  // first failure, "" while ok

    // *int*: integer literal only (5.0 fails); absent or null: empty.
    std::optional<qint64> tamsayi(std::string_view anahtar);
    // *int, default d*
    qint64 tamsayi(std::string_view anahtar, qint64 varsayilan);
    // *int, truncated*: any number, fraction dropped toward zero (out of int64 range fails).
    std::optional<qint64> tamsayiKirp(std::string_view anahtar);
    // *int, truncated, default d*
    qint64 tamsayiKirp(std::string_view anahtar, qint64 varsayilan);
    // *number*
    std::optional<double> sayi(std::string_view anahtar);
    // *number, default 0*
    double sayi0(std::string_view anahtar);
    // *text*: strings only.
    std::optional<QString> metin(std::string_view anahtar);
    // *text form*: any value in its text form; never fails.
    std::optional<QString> metinBicimi(std::string_view anahtar);
    // *text, default s*: as text form, s when absent or null.
    QString metin(std::string_view anahtar, const QString& varsayilan);
    // *flag*: true/false only.
    std::optional<bool> bayrak(std::string_view anahtar);
    // *flag, true only*: true only for JSON true; never fails.
    bool bayrakTrueIse(std::string_view anahtar);
    // *flag, unless false*: false only for JSON false; never fails.
    bool bayrakFalseDegilse(std::string_view anahtar);
    // *date, lenient*: text form parsed as a date; no form matches: empty; never fails.
    std::optional<Tarih> tarihEsnek(std::string_view anahtar);
    // *date, strict*: a string in one of the forms; anything else fails.
    std::optional<Tarih> tarihKati(std::string_view anahtar);
    // *currency*: 2 only for the number 2, every other value (absent included) 1.
    int doviz(std::string_view anahtar);

    // *list of R*: absent or null: empty; not an array, a non-object element, or an element the
    // reader refuses: fails. oku is `std::optional<R>(const JsonEl&)`.
    template<class R, class F>
    QList<R> liste(std::string_view anahtar, F&& oku);
    template<class R>
    QList<R> liste(std::string_view anahtar) { return liste<R>(anahtar, &R::fromJson); }

    // Raw member for the odd case not covered by a kind; nullopt when absent.
    std::optional<JsonEl> el(std::string_view anahtar);
    // Marks the read failed (first reason wins).
    void basarisiz(std::string_view anahtar, const char* neden);

private:
    bool bulHam(std::string_view anahtar, void* cikti);
    std::optional<JsonEl> diziAl(std::string_view anahtar);

    JsonEl nesne_;
    alignas(8) unsigned char imlec_[16] = {};  // where the last key was found
    bool imlecVar_ = false;
    bool ok_ = true;
    QByteArray hataAnahtar_;  // copied: the key may not outlive the reader
    const char* hataNeden_ = nullptr;
};

template<class R, class F>
QList<R> JsonOkuyucu::liste(std::string_view anahtar, F&& oku) {
    QList<R> sonuc;
    const std::optional<JsonEl> dizi = diziAl(anahtar);
    if (!dizi) return sonuc;
    sonuc.reserve(dizi->size());
    for (const JsonEl e : dizi->elemanlar()) {
        if (!e.isObject()) { basarisiz(anahtar, "listede nesne olmayan eleman"); return {}; }
        std::optional<R> kayit = oku(e);
        if (!kayit) { basarisiz(anahtar, "listede okunamayan kayıt"); return {}; }
        sonuc.push_back(std::move(*kayit));
    }
    return sonuc;
}

// List payload: every element must be an object that the reader accepts; anything else
// (a payload that is not an array included) gives nullopt.
template<class R, class F>
std::optional<QList<R>> listeOku(const JsonEl& dizi, F&& oku) {
    if (!dizi.isArray()) return std::nullopt;
    QList<R> sonuc;
    sonuc.reserve(dizi.size());
    for (const JsonEl e : dizi.elemanlar()) {
        if (!e.isObject()) return std::nullopt;
        std::optional<R> kayit = oku(e);
        if (!kayit) return std::nullopt;
        sonuc.push_back(std::move(*kayit));
    }
    return sonuc;
}
template<class R>
std::optional<QList<R>> listeOku(const JsonEl& dizi) { return listeOku<R>(dizi, &R::fromJson); }

// Integer-to-number map that keeps the order of first insertion; a later key replaces the value.
class SayiHaritasi {
public:
    void insert(qint64 anahtar, double deger);
    [[nodiscard]] bool contains(qint64 anahtar) const { return yer_.contains(anahtar); }
    [[nodiscard]] std::optional<double> bul(qint64 anahtar) const;
    [[nodiscard]] double value(qint64 anahtar, double varsayilan = 0) const { return bul(anahtar).value_or(varsayilan); }
    [[nodiscard]] qsizetype size() const { return sirali_.size(); }
    [[nodiscard]] bool isEmpty() const { return sirali_.isEmpty(); }
    [[nodiscard]] auto begin() const { return sirali_.cbegin(); }
    [[nodiscard]] auto end() const { return sirali_.cend(); }
    bool operator==(const SayiHaritasi& o) const { return sirali_ == o.sirali_; }
private:
    QList<std::pair<qint64, double>> sirali_;
    QHash<qint64, qsizetype> yer_;
};

// Map payload: an array of objects, each with an integer literal under anahtar (absent or null
// fails) and a *number, default 0* under deger. nullopt on any failure.
[[nodiscard]] std::optional<SayiHaritasi> haritaOku(const JsonEl& dizi, std::string_view anahtar,
                                                    std::string_view deger);

// "ok" success test of a payload object: true only for JSON true (missing, "true", 1: false).
[[nodiscard]] bool okMu(const JsonEl& sonuc);

// ---------------------------------------------------------------------------------------------
// Number texts

// Shortest text that reads back to the same double; whole numbers keep ".0"; magnitudes below
// 1e-6 or from 1e21 up in exponent form (1e-7, 1.5e+21). NaN and infinities: "NaN", "Infinity".
[[nodiscard]] QString sayiMetni(double d);
// Optional number field of a request: no value gives "0.0".
[[nodiscard]] QString sayiMetni(const std::optional<double>& d);
// Two places: the exact binary value rounded half away from zero, read back (2.675 -> 2.67).
[[nodiscard]] double yuvarla2(double d);
