#pragma once

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

// Scripted HTTP server on 127.0.0.1 for tests and the sample-data mode.
// Routes are matched on the exact request path, "/api" included ("/api/Cari/CariListesi").
class FakeApiServer {
public:
    struct Istek {
        std::string method;
        std::string path;
        std::multimap<std::string, std::string> headers; // names lower-cased
        std::vector<std::pair<std::string, std::string>> form; // form fields in the order sent
        std::string body;                                      // raw body bytes
        // The parts of a multipart/form-data body, in the order sent.
        struct Parca {
            std::string name;
            std::string filename;
            std::string contentType;
            std::string content;
        };
        std::vector<Parca> parts;
        std::string header(const std::string& name) const;     // "" when absent
        std::string field(const std::string& name) const;      // "" when absent
        bool hasField(const std::string& name) const;
        std::vector<std::string> fieldNames() const;
    };
    struct Cevap {
        int status = 200;
        std::string contentType = "application/json; charset=utf-8";
        std::string body;
        int delayMs = 0;
    };
    using Handler = std::function<Cevap(const Istek&)>;

    FakeApiServer();
    ~FakeApiServer();
    FakeApiServer(const FakeApiServer&) = delete;
    FakeApiServer& operator=(const FakeApiServer&) = delete;

    // Port 0 takes a free port. Returns false when the server could not listen.
    bool start(int port = 0, const std::string& host = "127.0.0.1");
    void stop();
    int port() const { return port_; }
    QString url() const; // "http://127.0.0.1:PORT"

    void setReply(const std::string& path, Cevap reply);
    // Replies given one after the other; the last one repeats.
    void setReplies(const std::string& path, std::vector<Cevap> replies);
    void setHandler(const std::string& path, Handler handler);
    // Spoils the answers of a path after they were made (its handler has run, so a save is
    // stored): an HTTP 500 page, an answer cut short, one held back. An empty function stops it.
    //   server.setBozucu("/api/Kasa/Tahsilat", [](FakeApiServer::Cevap& c) { c = FakeApiServer::http(500, "<html>"); });
    void setBozucu(const std::string& path, std::function<void(Cevap&)> bozucu);
    // A path ending in "*" is a prefix route: it answers every path that starts with the rest
    // and has no exact route ("/api/NoAuth/DosyaListele/*"); the longest prefix wins.
    void removeRoute(const std::string& path);
    void clearRoutes();

    std::vector<Istek> requests() const;
    std::vector<Istek> requests(const std::string& path) const;
    int count(const std::string& path) const;
    // Requests whose answer has been handed over to be sent (all of them, clearRequests aside).
    int answered() const;
    void clearRequests();
    // Every answer waits this much longer (the sample server's --delay): a slow server, to try
    // what the program does with keys pressed while it waits.
    void setExtraDelay(int ms);

    // Envelope texts: {"sonucDurum":d,"sonuc":payload,"sonucHata":hata}; payload and hata are JSON texts.
    static std::string zarf(const std::string& payloadJson, int durum = 1, const std::string& hataJson = "null");
    static Cevap ok(const std::string& payloadJson) { return Cevap{200, "application/json; charset=utf-8", zarf(payloadJson)}; }
    static Cevap fail(int durum, const std::string& mesaj);
    // The connection drops after the headers, before any body byte (status kopukDurum).
    static constexpr int kopukDurum = -1;
    static Cevap koptu() { return Cevap{kopukDurum, "application/json; charset=utf-8", {}}; }
    // The connection drops half way through the body (status yarimKopukDurum; the body is the
    // answer that would have come).
    static constexpr int yarimKopukDurum = -2;
    static Cevap http(int status, std::string body = {}, std::string contentType = "application/json; charset=utf-8");
    static std::string jsonText(const std::string& text); // quoted and escaped JSON string

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    int port_ = 0;
};
