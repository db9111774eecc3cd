#pragma once

#include "library/models/httpsonuc.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QCoro/QCoroTask>

#include <optional>
#include <utility>

class QNetworkAccessManager;
class QNetworkRequest;

// Form fields of a request, sent in the order given. Build the list in a local before a
// co_await (g++ 12 refuses a braced list inside the co_await operand):
//
//   FormAlanlari form{{"aranan", aranan}, {"x", "1"}};
//   HttpSonuc s = co_await HttpIslemler::instance().httpMtd("/Cari/CariListesi", form, IstekSecenekleri::ortulu());
//
// or chain without braces:
//   co_await http.httpMtd("/Cari/CariSil", FormAlanlari().ekle("id", QString::number(id)));
//
// std::nullopt (the default) sends a POST without a body; an empty FormAlanlari sends an empty form.
class FormAlanlari : public QList<std::pair<QString, QString>> {
public:
    using QList<std::pair<QString, QString>>::QList;
    FormAlanlari& ekle(const QString& anahtar, const QString& deger)
    {
        append({anahtar, deger});
        return *this;
    }
    // key=value&... with both sides percent-encoded ('+' included, so the server never reads a space).
    [[nodiscard]] QByteArray kodla() const;
};

// How one call of httpMtd behaves. Named factories instead of a braced value, which g++ 12
// refuses inside a co_await operand:
//   httpMtd(path, form, IstekSecenekleri::ortulu())          the loading overlay while it runs
//   httpMtd(path, form, IstekSecenekleri::sessiz())          a background call: no failure alerts
//   httpMtd(path, form, IstekSecenekleri::ortulu(goster))    the overlay when the caller asks for it
struct IstekSecenekleri {
    // Cover the screen with the loading overlay while the call runs.
    bool yukleniyor = false;
    // Show the alert a failure calls for (see the table in httpislemler.cpp). Off for calls the
    // user did not start; the failure still comes back as the envelope. The session end is not
    // a call's alert and happens either way.
    bool uyarilar = true;
    // Only for the renewal's own requests: a 401 gives 401 at once, no renewal, no session end.
    bool yenilemeIstegi = false;
    // Internal: the repeat after a renewal (never renewed again, no second overlay).
    bool tekrar = false;

    [[nodiscard]] static IstekSecenekleri ortulu(bool acik = true)
    {
        IstekSecenekleri s;
        s.yukleniyor = acik;
        return s;
    }
    [[nodiscard]] static IstekSecenekleri sessiz()
    {
        IstekSecenekleri s;
        s.uyarilar = false;
        return s;
    }
    [[nodiscard]] static IstekSecenekleri yenileme()
    {
        IstekSecenekleri s;
        s.yenilemeIstegi = true;
        return s;
    }
};

// The one API client: every server call goes through httpMtd. Lives for the whole run.
class HttpIslemler : public QObject {
    Q_OBJECT
public:
    static HttpIslemler& instance();

    // POST <active address>/api<path> with the bearer token and the form fields. Never fails:
    // every outcome is an envelope; the alerts a failure calls for have been shown and closed by
    // the time it completes (see the status table in httpislemler.cpp). On HTTP 401 the session
    // is renewed once and the call repeated.
    QCoro::Task<HttpSonuc> httpMtd(QString path, std::optional<FormAlanlari> body = std::nullopt,
                                   IstekSecenekleri secenek = {});
    // Kept for branches still passing the overlay as a bool; use the options above.
    QCoro::Task<HttpSonuc> httpMtd(QString path, std::optional<FormAlanlari> body, bool showLoading)
    {
        return httpMtd(std::move(path), std::move(body), IstekSecenekleri::ortulu(showLoading));
    }

    // How many calls httpMtd has begun since the start: a form tells by it whether a failed save
    // sent anything at all (its own checks refused it) or reached for the server.
    [[nodiscard]] static quint64 baslayanIstekSayisi() { return baslayanIstek_; }

    // "Authorization" ("Bearer " + access token), "Access-Control-Allow-Origin" "*", "Accept" "*/*".
    [[nodiscard]] static QList<std::pair<QByteArray, QByteArray>> getHeaders();
    // Sets getHeaders() on a request (the record-photo and template requests use it too).
    static void basliklariUygula(QNetworkRequest& istek);

    // The shared network access manager, for the few requests made outside httpMtd.
    [[nodiscard]] QNetworkAccessManager& ag();

    // The session-ended alert is on screen.
    [[nodiscard]] bool oturumBittiAcik() const { return _oturumBittiAcik; }
Q_SIGNALS:
    // The session could not be renewed and its alert was closed: the app's root answers with a
    // fresh login as the only route. Emitted once however many calls met the end together.
    void oturumSonlandi();

public:
    // Tests: forget the flags of a run that ended mid-way (an alert left open).
    void bayraklariSifirla() { _oturumBittiAcik = false; }


private:
    HttpIslemler();
    ~HttpIslemler() override;
    QCoro::Task<void> _oturumBitti();

    QNetworkAccessManager* ag_ = nullptr;
    bool _oturumBittiAcik = false;
    static inline quint64 baslayanIstek_ = 0;
};
