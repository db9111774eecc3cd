/*
 * Answers HTTP requests from scripted routes and keeps a log of what was asked, so a test can set
 * replies and then look at the requests. GET and POST requests both end in Impl::serve, which logs
 * the request, picks a route, lets a handler or a queued reply make the answer, spoils or delays
 * it if asked, and hands it to httplib. Test code and the serving threads share the routes,
 * spoilers and log under one mutex; the two counters are atomic. Listening runs on its own thread
 * from start() until stop(), and routes can be changed meanwhile.
 */
#include "fakeserver.h"

#include <atomic>

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <thread>

namespace {

// Gives -1 for a character that is no hex digit; formDecode relies on this to tell a real escape
// from a stray percent sign.
int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes one name or value. A '%' without two hex digits after it is kept as it is: "100%" stays
// "100%", while "%C5" becomes the single byte 12 * 16 + 5 = 197. Multi-byte UTF-8 letters come out
// right because each byte is appended in turn.
std::string formDecode(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && hexValue(s[i + 1]) >= 0 && hexValue(s[i + 2]) >= 0) {
            out += char(hexValue(s[i + 1]) * 16 + hexValue(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Splits on '&' and the first '=' before decoding, so an escaped separator inside a value can't
// break the field. "a=1&&b=x=y&c" gives (a,1), (b,x=y), (c,""): the empty piece is skipped and a
// name without '=' gets an empty value. Order and duplicates are kept.
std::vector<std::pair<std::string, std::string>> parseForm(const std::string& body)
{
    std::vector<std::pair<std::string, std::string>> fields;
    size_t start = 0;
    while (!body.empty() && start <= body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        std::string part = body.substr(start, end - start);
        if (!part.empty()) {
            size_t eq = part.find('=');
            if (eq == std::string::npos) fields.emplace_back(formDecode(part), "");
            else fields.emplace_back(formDecode(part.substr(0, eq)), formDecode(part.substr(eq + 1)));
        }
        // After the last piece this is body.size() + 1, which ends the loop.
        start = end + 1;
    }
    return fields;
}

std::string lower(std::string s)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // plain char can give for bytes above 0x7F.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

} // namespace

std::string FakeApiServer::Istek::header(const std::string& name) const
{
    auto it = headers.find(lower(name));
    return it == headers.end() ? std::string() : it->second;
}

// Among duplicate names the first one sent wins. An empty value and an absent field look alike
// here; hasField tells them apart.
std::string FakeApiServer::Istek::field(const std::string& name) const
{
    for (const auto& [k, v] : form)
        if (k == name) return v;
    return {};
}

bool FakeApiServer::Istek::hasField(const std::string& name) const
{
    return std::any_of(form.begin(), form.end(), [&](const auto& f) { return f.first == name; });
}

std::vector<std::string> FakeApiServer::Istek::fieldNames() const
{
    std::vector<std::string> names;
    for (const auto& f : form) names.push_back(f.first);
    return names;
}

struct FakeApiServer::Impl {
    httplib::Server server;
    std::thread thread;
    mutable std::mutex mutex;
    struct Route {
        std::vector<Cevap> replies;
        // Index of the next reply; it stops at replies.size(). With two replies the calls use 0,
        // 1, 1, 1, as serve caps the index at the last one.
        size_t next = 0;
        Handler handler;
    };
    std::map<std::string, Route> routes;
    // Kept apart from the routes, so replacing or clearing routes leaves a path's spoiler in
    // place. Looked up by exact path, without prefix matching.
    std::map<std::string, std::function<void(Cevap&)>> bozucular;
    // Held answers wait on this, so stop() never waits for them.
    std::condition_variable durdu;
    // Guarded by mutex; true only while stop() is shutting the server down.
    bool duruyor = false;
    std::vector<Istek> log;
    std::atomic<int> answered{0};
    std::atomic<int> extraDelayMs{0};

    void serve(const httplib::Request& req, const std::string& body, httplib::Response& res,
               std::vector<Istek::Parca> parts = {})
    {
        Istek istek;
        istek.parts = std::move(parts);
        istek.method = req.method;
        istek.path = req.path;
        for (const auto& [k, v] : req.headers) istek.headers.emplace(lower(k), v);
        istek.body = body;
        const std::string type = lower(req.get_header_value("Content-Type"));
        if (type.find("application/x-www-form-urlencoded") != std::string::npos) istek.form = parseForm(body);

        // Stays the answer when no route matches, and also when the matching route has neither a
        // handler nor replies.
        Cevap cevap{404, "text/plain", "no route"};
        Handler handler;
        {
            std::lock_guard lock(mutex);
            // Logged before the answer is made, so a test can already see a request whose reply is
            // still being held back.
            log.push_back(istek);
            auto it = routes.find(req.path);
            if (it == routes.end()) {
                size_t longest = 0;
                for (auto r = routes.begin(); r != routes.end(); ++r) {
                    const std::string& key = r->first;
                    if (key.empty() || key.back() != '*' || key.size() - 1 < longest) continue;
                    if (req.path.compare(0, key.size() - 1, key, 0, key.size() - 1) == 0) {
                        it = r;
                        longest = key.size() - 1;
                    }
                }
            }
            if (it != routes.end()) {
                Route& route = it->second;
                if (route.handler) {
                    handler = route.handler;
                } else if (!route.replies.empty()) {
                    cevap = route.replies[std::min(route.next, route.replies.size() - 1)];
                    if (route.next < route.replies.size()) ++route.next;
                }
            }
        }
        // Runs without the mutex, so a handler may call the server's own methods, such as setReply
        // or requests, without a deadlock.
        if (handler) cevap = handler(istek);
        {
            std::lock_guard lock(mutex);
            if (auto b = bozucular.find(req.path); b != bozucular.end() && b->second) b->second(cevap);
        }
        if (const int ms = cevap.delayMs + extraDelayMs; ms > 0) {
            // The wait releases the mutex, so other requests are served meanwhile. It ends early
            // once duruyor is set.
            std::unique_lock lock(mutex);
            durdu.wait_for(lock, std::chrono::milliseconds(ms), [this] { return duruyor; });
        }
        ++answered;
        if (cevap.status == FakeApiServer::yarimKopukDurum) {
            res.status = 200;
            // The length of the whole answer is promised; half of it comes, then the connection goes.
            const std::string govde = cevap.body.empty() ? std::string(64, ' ') : cevap.body;
            // The text is captured by value because httplib calls the provider after serve has
            // returned. For the 64 spaces, the first call at offset 0 writes 32 bytes; the next
            // comes at offset 32 and returns false, which drops the connection.
            res.set_content_provider(govde.size(), cevap.contentType.c_str(),
                                     [govde](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset > 0) return false;
                                         sink.write(govde.data(), govde.size() / 2);
                                         return true;
                                     });
            return;
        }
        if (cevap.status == FakeApiServer::kopukDurum) {
            res.status = 200;
            // A promised body that never comes: the client sees the connection close mid-answer.
            res.set_content_provider(
                64, cevap.contentType.c_str(), [](size_t, size_t, httplib::DataSink&) { return false; });
            return;
        }
        res.status = cevap.status;
        res.set_content(cevap.body, cevap.contentType.c_str());
    }
};

FakeApiServer::FakeApiServer() : d(std::make_unique<Impl>())
{
    auto serve = [this](const httplib::Request& req, httplib::Response& res) { d->serve(req, req.body, res); };
    // POST bodies are read here: the library's own reading refuses form bodies above 8 KB with
    // HTTP 413, and documents travel as large forms.
    d->server.Post(R"(.*)", [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
        std::string body;
        const auto anla = [&body](const char* data, size_t length) {
            body.append(data, length);
            return true;
        };
        std::vector<Istek::Parca> parts;
        if (req.is_multipart_form_data()) {
            // The parts' contents, one after the other, in the body; each part on its own too.
            reader(
                [&parts](const httplib::MultipartFormData& p) {
                    // Each part header opens a new entry; the content callback may run several
                    // times for one part and appends to the last entry.
                    parts.push_back({p.name, p.filename, p.content_type, {}});
                    return true;
                },
                [&body, &parts](const char* data, size_t length) {
                    body.append(data, length);
                    if (!parts.empty()) parts.back().content.append(data, length);
                    return true;
                });
        } else {
            reader(anla);
        }
        d->serve(req, body, res, std::move(parts));
    });
    d->server.Get(R"(.*)", serve);
    // Without this, stop() waits for the client's idle keep-alive connection.
    d->server.set_keep_alive_max_count(1);
    d->server.set_payload_max_length(std::size_t(512) * 1024 * 1024);
}

FakeApiServer::~FakeApiServer() { stop(); }

// A call while the thread exists changes nothing and returns true. Binding is done before the
// thread starts, so port_ is settled first; a failed bind returns false without a thread. The loop
// then waits up to about a second (500 turns of 2 ms) for listening to begin.
bool FakeApiServer::start(int port, const std::string& host)
{
    if (d->thread.joinable()) return true;
    if (port == 0) port_ = d->server.bind_to_any_port(host.c_str());
    else port_ = d->server.bind_to_port(host.c_str(), port) ? port : -1;
    if (port_ <= 0) return false;
    d->thread = std::thread([this] { d->server.listen_after_bind(); });
    for (int i = 0; i < 500 && !d->server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return d->server.is_running();
}

// Does nothing when no thread was started, so the destructor can call it after an explicit stop().
// The flag is set under the mutex, so a held answer either sees it before waiting or is woken by
// the notify.
void FakeApiServer::stop()
{
    if (d->thread.joinable()) {
        {
            std::lock_guard lock(d->mutex);
            d->duruyor = true;
        }
        d->durdu.notify_all();
        d->server.stop();
        // Joined with the mutex free: requests still being served need it to finish.
        d->thread.join();
        std::lock_guard lock(d->mutex);
        // Reset so that delays work again if the server is started anew.
        d->duruyor = false;
    }
}

QString FakeApiServer::url() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

void FakeApiServer::setReply(const std::string& path, Cevap reply) { setReplies(path, {std::move(reply)}); }

// Replaces the whole route: an earlier handler is dropped and the sequence starts again from the
// first reply.
void FakeApiServer::setReplies(const std::string& path, std::vector<Cevap> replies)
{
    std::lock_guard lock(d->mutex);
    d->routes[path] = Impl::Route{std::move(replies), 0, {}};
}

// The handler runs on httplib's serving threads, possibly for several requests at once, so data it
// shares with the test needs its own protection.
void FakeApiServer::setHandler(const std::string& path, Handler handler)
{
    std::lock_guard lock(d->mutex);
    d->routes[path] = Impl::Route{{}, 0, std::move(handler)};
}

// The spoiler is called with the mutex held: it must only change the answer it is given, since
// calling a locking method of this server from it would deadlock.
void FakeApiServer::setBozucu(const std::string& path, std::function<void(Cevap&)> bozucu)
{
    std::lock_guard lock(d->mutex);
    if (bozucu) d->bozucular[path] = std::move(bozucu);
    else d->bozucular.erase(path);
}

void FakeApiServer::removeRoute(const std::string& path)
{
    std::lock_guard lock(d->mutex);
    d->routes.erase(path);
}

int FakeApiServer::answered() const { return d->answered; }

void FakeApiServer::setExtraDelay(int ms) { d->extraDelayMs = ms; }

void FakeApiServer::clearRoutes()
{
    std::lock_guard lock(d->mutex);
    d->routes.clear();
}

// Returns a copy, so the caller can walk it while new requests arrive.
std::vector<FakeApiServer::Istek> FakeApiServer::requests() const
{
    std::lock_guard lock(d->mutex);
    return d->log;
}

std::vector<FakeApiServer::Istek> FakeApiServer::requests(const std::string& path) const
{
    std::lock_guard lock(d->mutex);
    std::vector<Istek> out;
    for (const auto& r : d->log)
        if (r.path == path) out.push_back(r);
    return out;
}

int FakeApiServer::count(const std::string& path) const { return int(requests(path).size()); }

void FakeApiServer::clearRequests()
{
    std::lock_guard lock(d->mutex);
    d->log.clear();
}

// Both texts are pasted in unescaped, so they must already be valid JSON: zarf("[1]") gives
// {"sonucDurum":1,"sonuc":[1],"sonucHata":null}. Plain text has to go through jsonText first.
std::string FakeApiServer::zarf(const std::string& payloadJson, int durum, const std::string& hataJson)
{
    return "{\"sonucDurum\":" + std::to_string(durum) + ",\"sonuc\":" + payloadJson + ",\"sonucHata\":" + hataJson + "}";
}

// The failure is told in the envelope alone; the HTTP status stays 200. Use http() for a failure
// at the HTTP level.
FakeApiServer::Cevap FakeApiServer::fail(int durum, const std::string& mesaj)
{
    return Cevap{200, "application/json; charset=utf-8", zarf("null", durum, jsonText(mesaj))};
}

FakeApiServer::Cevap FakeApiServer::http(int status, std::string body, std::string contentType)
{
    return Cevap{status, std::move(contentType), std::move(body)};
}

std::string FakeApiServer::jsonText(const std::string& text)
{
    std::string out = "\"";
    // Read as unsigned so that UTF-8 bytes above 0x7F don't turn negative and fall into the
    // control-character branch; they pass through unchanged.
    for (unsigned char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += char(c);
            }
        }
    }
    return out + "\"";
}
