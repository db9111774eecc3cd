#include "library/json/json.ic.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

using Saat = std::chrono::steady_clock;

// Allocating a parser and a document for a large reply costs far more than parsing into ones
// already touched, so one of each is kept for the next reply whatever its size (the largest that
// came back: a high-water mark), across all threads. Once no reply has been parsed for a while
// they go, and the heap gives the pages back.
struct Havuz {
    std::mutex kilit;
    std::unique_ptr<dom::parser> parser;
    std::unique_ptr<dom::document> belge;
    Saat::time_point son;     // last hand-back
    bool bakimBekliyor = false;
    std::atomic<qint64> bekleme{3000};  // idle time in milliseconds before the release
};
Havuz& havuz() {
    static Havuz* h = new Havuz;  // never destroyed: documents may be released during exit
    return *h;
}

void bakimiKur(qint64 ms);

// Runs on the application's thread; the buffers themselves are freed on a worker.
void bakim() {
    Havuz& h = havuz();
    std::unique_lock l(h.kilit);
    h.bakimBekliyor = false;
    // What is handed out (a parse running, a document still read) schedules again when it comes back.
    const qint64 gecen = std::chrono::duration_cast<std::chrono::milliseconds>(Saat::now() - h.son).count();
    const qint64 bekleme = h.bekleme.load();
    if (gecen < bekleme) {
        h.bakimBekliyor = true;
        l.unlock();
        bakimiKur(bekleme - gecen);
        return;
    }
    auto* birakilan = new std::pair<std::unique_ptr<dom::parser>, std::unique_ptr<dom::document>>(
        std::move(h.parser), std::move(h.belge));
    l.unlock();
    if (!birakilan->first && !birakilan->second) {
        delete birakilan;
        return;
    }
    QThreadPool::globalInstance()->start([birakilan] {
        delete birakilan;
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    });
}

void bakimiKur(qint64 ms) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    QMetaObject::invokeMethod(app, [ms, app] { QTimer::singleShot(std::chrono::milliseconds(ms), app, bakim); },
                              Qt::QueuedConnection);
}

// Called with the lock held; schedules the idle check once.
void teslimEdildi(Havuz& h, std::unique_lock<std::mutex>& l) {
    h.son = Saat::now();
    if (h.bakimBekliyor) return;
    h.bakimBekliyor = true;
    const qint64 ms = h.bekleme.load();
    l.unlock();
    bakimiKur(ms);
}

std::unique_ptr<dom::parser> parserAl() {
    Havuz& h = havuz();
    std::lock_guard l(h.kilit);
    if (h.parser) return std::move(h.parser);
    return std::make_unique<dom::parser>();
}

std::unique_ptr<dom::document> belgeAl() {
    Havuz& h = havuz();
    std::lock_guard l(h.kilit);
    if (h.belge) return std::move(h.belge);
    return std::make_unique<dom::document>();
}

void parserBirak(std::unique_ptr<dom::parser> p) {
    Havuz& h = havuz();
    std::unique_lock l(h.kilit);
    if (!h.parser || h.parser->capacity() < p->capacity()) std::swap(h.parser, p);
    teslimEdildi(h, l);
    // A smaller one left over goes here, outside the lock.
}

void belgeBirak(dom::document* d) {
    std::unique_ptr<dom::document> sahip(d);
    Havuz& h = havuz();
    std::unique_lock l(h.kilit);
    if (!h.belge || h.belge->capacity() < sahip->capacity()) std::swap(h.belge, sahip);
    teslimEdildi(h, l);
}

QString hataMetni(simdjson::error_code e) {
    switch (e) {
    case simdjson::DEPTH_ERROR: return QStringLiteral("JSON çok derin iç içe");
    case simdjson::UTF8_ERROR: return QStringLiteral("JSON geçersiz UTF-8 içeriyor");
    case simdjson::CAPACITY: return QStringLiteral("JSON çok büyük");
    case simdjson::MEMALLOC: return QStringLiteral("JSON için bellek ayrılamadı");
    case simdjson::EMPTY: return QStringLiteral("JSON boş");
    // The parser's own texts are English; the user reads these in Turkish alerts.
    case simdjson::STRING_ERROR: return QStringLiteral("JSON bozuk: metin okunamadı");
    case simdjson::UNESCAPED_CHARS: return QStringLiteral("JSON bozuk: metinde kaçışsız denetim karakteri var");
    case simdjson::UNCLOSED_STRING: return QStringLiteral("JSON bozuk: kapanmamış metin");
    case simdjson::T_ATOM_ERROR:
    case simdjson::F_ATOM_ERROR:
    case simdjson::N_ATOM_ERROR: return QStringLiteral("JSON bozuk: tanınmayan sözcük (true, false ya da null bekleniyordu)");
    case simdjson::NUMBER_ERROR: return QStringLiteral("JSON bozuk: sayı okunamadı");
    case simdjson::NUMBER_OUT_OF_RANGE: return QStringLiteral("JSON bozuk: sayı aralık dışında");
    case simdjson::INCOMPLETE_ARRAY_OR_OBJECT: return QStringLiteral("JSON yarım kalmış: dizi ya da nesne kapanmadan bitiyor");
    case simdjson::TRAILING_CONTENT: return QStringLiteral("JSON bozuk: değerden sonra fazladan içerik var");
    case simdjson::TAPE_ERROR: return QStringLiteral("JSON bozuk: yapı hatalı");
    default: return QStringLiteral("JSON bozuk (hata kodu %1)").arg(int(e));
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
    std::unique_ptr<dom::parser> parser = parserAl();
    std::shared_ptr<dom::document> belge(belgeAl().release(), belgeBirak);
    dom::element kok;
    const simdjson::error_code e =
        parser->parse_into_document(*belge, bytes.data(), static_cast<size_t>(bytes.size())).get(kok);
    parserBirak(std::move(parser));
    if (e) {
        if (hata) *hata = hataMetni(e);
        return std::nullopt;
    }
    return JE::yap(std::shared_ptr<const void>(std::move(belge)), kok);
}

size_t JsonBelge::tutulanKapasite() {
    Havuz& h = havuz();
    std::lock_guard l(h.kilit);
    return (h.parser ? h.parser->capacity() : 0) + (h.belge ? h.belge->capacity() : 0);
}

void JsonBelge::bosBeklemeAyarla(std::chrono::milliseconds bekleme) { havuz().bekleme = bekleme.count(); }

JsonEl::Tur JsonEl::tur() const {
    if (!belge_) return Tur::Null;
    switch (JE::el(*this).type()) {
    case dom::element_type::NULL_VALUE: return Tur::Null;
    case dom::element_type::BOOL: return Tur::Bool;
    case dom::element_type::INT64: return Tur::Int;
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

std::optional<qint64> JsonEl::toInt() const {
    if (!belge_) return std::nullopt;
    const dom::element e = JE::el(*this);
    if (e.type() != dom::element_type::INT64) return std::nullopt;
    return qint64(intOf(e));
}

std::optional<double> JsonEl::toDouble() const {
    if (!belge_) return std::nullopt;
    double d;
    if (JE::el(*this).get_double().get(d)) return std::nullopt;  // takes every number kind
    return d;
}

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

QString JsonEl::metinBicimi() const {
    if (!belge_) return QStringLiteral("null");
    if (const auto s = metinGorunumu()) return QString::fromUtf8(s->data(), static_cast<qsizetype>(s->size()));
    QByteArray b;
    jsonyaz::metinBicimi(b, JE::el(*this));
    return QString::fromUtf8(b);
}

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

JsonEl JsonEl::DiziAraligi::iterator::operator*() const {
    return JE::yap(JE::belge(*sahip_), *JE::al<dom::array::iterator>(ham_));
}

JsonEl::DiziAraligi::iterator& JsonEl::DiziAraligi::iterator::operator++() {
    auto it = JE::al<dom::array::iterator>(ham_);
    ++it;
    JE::koy(ham_, it);
    return *this;
}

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
