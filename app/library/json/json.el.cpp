#include "library/json/json.ic.h"
#include "library/json/json.tampon.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <algorithm>
#include <cstdlib>
#include <mutex>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

using Saat = std::chrono::steady_clock;

// A buffer of the parser's whose size follows the reply. The parser needs room for the worst
// case (its tape 8 bytes a reply byte, its string copies 5/3, its index 4), of which a reply
// touches a fraction; room that was never touched costs nothing to keep, but is counted as
// held. So before a parse the buffer is grown to the worst case, and after it cut back to what
// the parse wrote. Pages move with the mapping (mremap), so what a reply touched stays touched for
// the next one: on the machines measured, a page touched afresh costs more than parsing into it.
class Tampon {
public:
    Tampon() = default;
    Tampon(const Tampon&) = delete;
    Tampon& operator=(const Tampon&) = delete;
    ~Tampon() { birak(); }

    void* veri() const { return p_; }
    size_t boyut() const { return boyut_; }

    // At least n bytes; the first boyut() bytes keep their contents.
    bool ayir(size_t n)
    {
        if (n <= boyut_) return true;
        n = sayfaya(n);
#if defined(__linux__)
        void* yeni = p_ ? mremap(p_, boyut_, n, MREMAP_MAYMOVE) : mmap(nullptr, n, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (yeni == MAP_FAILED) return false;
#else
        void* yeni = std::realloc(p_, n);
        if (!yeni) return false;
#endif
        p_ = yeni;
        boyut_ = n;
        return true;
    }

    // Keeps the first n bytes (rounded up to a page) and gives back the rest.
    void kirp(size_t n)
    {
        n = sayfaya(std::max<size_t>(n, 1));
        if (!p_ || n >= boyut_) return;
#if defined(__linux__)
        if (munmap(static_cast<char*>(p_) + n, boyut_ - n) != 0) return;
#else
        if (void* yeni = std::realloc(p_, n)) p_ = yeni;
        else return;
#endif
        boyut_ = n;
    }

    void birak()
    {
        if (!p_) return;
#if defined(__linux__)
        munmap(p_, boyut_);
#else
        std::free(p_);
#endif
        p_ = nullptr;
        boyut_ = 0;
    }

private:
    static size_t sayfaya(size_t n)
    {
        static const size_t sayfa = [] {
#if defined(__linux__)
            const long s = sysconf(_SC_PAGESIZE);
            return s > 0 ? size_t(s) : size_t(4096);
#else
            return size_t(4096);
#endif
        }();
        return (n + sayfa - 1) / sayfa * sayfa;
    }
    void* p_ = nullptr;
    size_t boyut_ = 0;
};

// Hands a buffer of ours to one of the parser's pointers, which must never free it.
template<class T>
void ver(std::unique_ptr<T[]>& u, const Tampon& t)
{
    (void)u.release();
    u.reset(static_cast<T*>(t.veri()));
}
template<class T>
void geriAl(std::unique_ptr<T[]>& u) { (void)u.release(); }

// The parser with its structural index and, for a reply without room after it, a padded copy.
struct Ayristirici {
    dom::parser parser;
    Tampon yapisal, kopya;
    size_t kapasite = 0;  // the largest reply parsed with these
    ~Ayristirici()
    {
        if (parser.implementation) geriAl(parser.implementation->structural_indexes);
    }
    size_t tutulan() const { return yapisal.boyut() + kopya.boyut(); }
};

// A parsed document on buffers of ours.
struct Belge {
    dom::document doc;
    Tampon serit, metin;
    size_t kapasite = 0;  // the largest reply parsed into it
    ~Belge()
    {
        geriAl(doc.tape);
        geriAl(doc.string_buf);
    }
    size_t tutulan() const { return serit.boyut() + metin.boyut(); }
};

// What the parse wrote into the document's strings: up to the end of the last string in document
// order (they are copied in that order). Found by skipping over whole values down the last ones;
// nullopt on a tape this walk does not know.
std::optional<size_t> metinlerinSonu(const dom::document& d)
{
    namespace in = simdjson::internal;
    constexpr size_t yok = size_t(-1);
    const uint64_t* t = d.tape.get();
    const auto tur = [t](size_t i) { return char(t[i] >> 56); };
    const auto ikiGoz = [](char c) { return c == 'l' || c == 'u' || c == 'd'; };  // numbers take two entries
    const auto metinSonu = [&d, t](size_t i) {
        const size_t ofs = size_t(t[i] & in::JSON_VALUE_MASK);
        uint32_t n;
        std::memcpy(&n, d.string_buf.get() + ofs, sizeof n);
        return ofs + sizeof n + n + 1;
    };
    // Every entry from a up to b, one by one.
    const auto hepsi = [&](size_t a, size_t b) {
        size_t son = 0;
        for (size_t i = a; i < b; i += ikiGoz(tur(i)) ? 2 : 1)
            if (tur(i) == '"') son = metinSonu(i);
        return son;
    };
    const size_t toplam = size_t(t[0] & in::JSON_VALUE_MASK);
    if (toplam < 2) return std::nullopt;
    // The values in [i, e): the last string among them, unless a non-empty container comes after
    // it, which is looked into. One that holds no value at all sends back to a walk, entry by
    // entry, from the last string seen on the way down.
    size_t i = 1, e = toplam - 1, yoldaki = yok;
    for (;;) {
        size_t metin = yok, kap = yok;
        for (size_t j = i; j < e;) {
            const char c = tur(j);
            size_t sonraki = j + (ikiGoz(c) ? 2 : 1);
            if (c == '"') {
                metin = j;
                kap = yok;
            } else if (c == '{' || c == '[') {
                sonraki = size_t(uint32_t(t[j]));
                if (sonraki <= j + 1 || sonraki > e) return std::nullopt;
                if (sonraki > j + 2) kap = j;
            }
            j = sonraki;
        }
        if (metin != yok) yoldaki = metin;
        if (kap == yok) return metin != yok ? metinSonu(metin) : hepsi(yoldaki == yok ? 1 : yoldaki, i);
        i = kap + 1;
        e = size_t(uint32_t(t[kap])) - 1;  // its closing entry
    }
}

// Allocating a parser and a document for a large reply costs far more than parsing into ones
// already touched, so one of each is kept for the next reply (the largest that came back: a
// high-water mark), across all threads. Once no reply has been parsed for a while they go.
struct Havuz {
    std::mutex kilit;
    std::unique_ptr<Ayristirici> parser;
    std::unique_ptr<Belge> belge;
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
    auto* birakilan = new std::pair<std::unique_ptr<Ayristirici>, std::unique_ptr<Belge>>(std::move(h.parser), std::move(h.belge));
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

std::unique_ptr<Ayristirici> parserAl() {
    Havuz& h = havuz();
    std::lock_guard l(h.kilit);
    if (h.parser) return std::move(h.parser);
    return std::make_unique<Ayristirici>();
}

std::unique_ptr<Belge> belgeAl() {
    Havuz& h = havuz();
    std::lock_guard l(h.kilit);
    if (h.belge) return std::move(h.belge);
    return std::make_unique<Belge>();
}

void parserBirak(std::unique_ptr<Ayristirici> p) {
    Havuz& h = havuz();
    std::unique_lock l(h.kilit);
    if (!h.parser || h.parser->kapasite < p->kapasite) std::swap(h.parser, p);
    teslimEdildi(h, l);
    // A smaller one left over goes here, outside the lock.
}

void belgeBirak(Belge* d) {
    std::unique_ptr<Belge> sahip(d);
    Havuz& h = havuz();
    std::unique_lock l(h.kilit);
    if (!h.belge || h.belge->kapasite < sahip->kapasite) std::swap(h.belge, sahip);
    teslimEdildi(h, l);
}

// The parse on buffers of ours: grown to the parser's worst case for this reply, then cut back
// to what it wrote. `dolgulu`: the bytes after the reply, up to the parser's padding, lie in its
// own allocation, so it is parsed where it lies.
static_assert(JsonTampon::kDolgu >= simdjson::SIMDJSON_PADDING);

simdjson::error_code ayristir(Ayristirici& a, Belge& b, const char* veri, size_t n, bool dolgulu)
{
    if (n > a.parser.max_capacity()) return simdjson::CAPACITY;
    const size_t kap = std::max<size_t>(n, simdjson::dom::MINIMAL_DOCUMENT_CAPACITY);
    auto* imp = a.parser.implementation.get();
    if (!imp || imp->capacity() < kap) {
        // The parser sizes its own index for the capacity; ours replaces it.
        if (const auto e = a.parser.allocate(kap)) return e;
        imp = a.parser.implementation.get();
        imp->structural_indexes.reset();
    }
    // As the parser sizes them (its index, document::allocate), for this reply's length.
    const size_t yapisalGerek = (SIMDJSON_ROUNDUP_N(kap, 64) + 2 + 7 + 64) * sizeof(uint32_t);
    const size_t seritGerek = SIMDJSON_ROUNDUP_N(kap + 3, 64) * sizeof(uint64_t);
    const size_t metinGerek = SIMDJSON_ROUNDUP_N(5 * kap / 3 + simdjson::SIMDJSON_PADDING, 64);
    if (!a.yapisal.ayir(yapisalGerek) || !b.serit.ayir(seritGerek) || !b.metin.ayir(metinGerek)) return simdjson::MEMALLOC;
    const uint8_t* girdi = reinterpret_cast<const uint8_t*>(veri);
    if (!dolgulu) {
        if (!a.kopya.ayir(n + simdjson::SIMDJSON_PADDING)) return simdjson::MEMALLOC;
        auto* k = static_cast<uint8_t*>(a.kopya.veri());
        std::memcpy(k, veri, n);
        std::memset(k + n, 0, simdjson::SIMDJSON_PADDING);
        girdi = k;
    }
    ver(imp->structural_indexes, a.yapisal);
    ver(b.doc.tape, b.serit);
    ver(b.doc.string_buf, b.metin);
    const simdjson::error_code e = imp->parse(girdi, n, b.doc);
    const size_t yapisalSayisi = imp->n_structural_indexes;
    geriAl(imp->structural_indexes);
    a.kapasite = std::max(a.kapasite, n);
    b.kapasite = std::max(b.kapasite, n);
    // What the parse wrote stays, the rest goes; after a failure the document is not read.
    a.yapisal.kirp(e ? 0 : (size_t(yapisalSayisi) + 3 + 64) * sizeof(uint32_t));
    a.kopya.kirp(dolgulu ? 0 : n + simdjson::SIMDJSON_PADDING);
    if (e) {
        b.serit.kirp(0);
        b.metin.kirp(0);
        return e;
    }
    b.serit.kirp((size_t(b.doc.tape[0] & simdjson::internal::JSON_VALUE_MASK) + 1) * sizeof(uint64_t));
    // The string copier writes whole blocks, so a little past the last string was touched too.
    if (const auto son = metinlerinSonu(b.doc)) b.metin.kirp(*son + simdjson::SIMDJSON_PADDING);
    // Where a cut may move the bytes (realloc), the document follows them.
    ver(b.doc.tape, b.serit);
    ver(b.doc.string_buf, b.metin);
    return simdjson::SUCCESS;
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

std::optional<JsonEl> parseEt(QByteArrayView bytes, bool dolgulu, QString* hata) {
    // An empty reply body is a null byte array: the parser would copy from its null pointer.
    if (bytes.isEmpty()) {
        if (hata) *hata = hataMetni(simdjson::EMPTY);
        return std::nullopt;
    }
    std::unique_ptr<Ayristirici> parser = parserAl();
    std::unique_ptr<Belge> belgeSahibi = belgeAl();
    Belge* b = belgeSahibi.get();
    std::shared_ptr<Belge> belge(belgeSahibi.release(), belgeBirak);
    const simdjson::error_code e = ayristir(*parser, *b, bytes.data(), static_cast<size_t>(bytes.size()), dolgulu);
    parserBirak(std::move(parser));
    if (e) {
        if (hata) *hata = hataMetni(e);
        return std::nullopt;
    }
    const dom::element kok = b->doc.root();
    return JE::yap(std::shared_ptr<const void>(std::move(belge)), kok);
}

}  // namespace

std::optional<JsonEl> JsonBelge::parse(QByteArrayView bytes, QString* hata) { return parseEt(bytes, false, hata); }

std::optional<JsonEl> JsonTampon::yanitParse(const QByteArray& yanit, QString* hata)
{
    // data_ptr() only reads here; it has no const overload.
    const qsizetype arkasi = const_cast<QByteArray&>(yanit).data_ptr().freeSpaceAtEnd();
    return parseEt(yanit, arkasi >= kDolgu, hata);
}

QByteArray JsonTampon::dolguluKopya(QByteArrayView bytes)
{
    QByteArray b;
    b.resize(bytes.size() + kDolgu);
    if (!bytes.isEmpty()) std::memcpy(b.data(), bytes.data(), size_t(bytes.size()));
    std::memset(b.data() + bytes.size(), 0, size_t(kDolgu));
    b.truncate(bytes.size());
    return b;
}

size_t JsonBelge::tutulanKapasite() {
    Havuz& h = havuz();
    std::lock_guard l(h.kilit);
    return (h.parser ? h.parser->kapasite : 0) + (h.belge ? h.belge->kapasite : 0);
}

size_t JsonTampon::tutulanBellek() {
    Havuz& h = havuz();
    std::lock_guard l(h.kilit);
    return (h.parser ? h.parser->tutulan() : 0) + (h.belge ? h.belge->tutulan() : 0);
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
