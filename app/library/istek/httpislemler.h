#pragma once

#include "library/models/httpsonuc.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QCoro/QCoroTask>

#include <QSet>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>

struct IstekIptali;
struct VelorAgIstegi;
class AgYaniti;

// What a request does, for its time limit and for what a failure means to the user.
enum class IstekTuru {
    Okuma,       // reads and the sign-in calls: a lost answer changes nothing on the server
    Yazma,       // saves, deletes, sends: a lost answer may mean the work was done
    Donusturme,  // the server turns a page into a PDF
    Yukleme,     // files and bulk imports sent up
};

// The time limits of every request, in this one place (the few requests made outside httpMtd
// take theirs from here too). A request not answered within its limit is aborted and fails as
// one that may have reached the server.
struct IstekSureleri {
    std::chrono::milliseconds okuma{30000};
    std::chrono::milliseconds yazma{60000};
    std::chrono::milliseconds donusturme{120000};
    std::chrono::milliseconds yukleme{300000};
    // The loading overlay of a read offers "Vazgeç" after this long.
    std::chrono::milliseconds vazgecGecikmesi{3000};

    [[nodiscard]] std::chrono::milliseconds sinir(IstekTuru tur) const;
    // The limits in use; tests shorten them (HttpIslemler::bayraklariSifirla puts them back).
    static IstekSureleri& gecerli();
};

// The kind of an API path ("/Fatura/FaturaEkleGuncelle"), read from the API's naming: a last
// segment with a verb of change (Ekle, Guncelle, Kaydet, Sil, ...) is a write; "/NoAuth/PdfOlustur"
// converts, "/TopluAktarim/..." uploads; everything else (lists, fetches, reports, the
// "/noauth/" sign-in calls) reads.
[[nodiscard]] IstekTuru istekTuru(QStringView path);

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
    // The kind, when the path's own (istekTuru) is not right for this call.
    std::optional<IstekTuru> tur;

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
    static void basliklariUygula(VelorAgIstegi& istek);

    // Sends through the shared network access manager, for the few requests made outside
    // httpMtd. The network module is opened at the first request.
    [[nodiscard]] std::unique_ptr<AgYaniti> gonder(const VelorAgIstegi& istek);
    // Aborts `yanit` when it has not finished within the limit of `tur` (for the requests made
    // outside httpMtd); AgYaniti::sureAsildi tells afterwards whether that is how it ended.
    static void sureSiniriKoy(AgYaniti& yanit, IstekTuru tur);

    // Writes sent and not yet ended (their alerts included). The window's close waits for them.
    [[nodiscard]] int suranYazma() const { return suranYazma_; }
    // A write sent outside httpMtd (the pictures' upload) counts among them while this lives;
    // `basarili` is what its end reports.
    class DisYazma {
    public:
        DisYazma() { ++instance().suranYazma_; }
        ~DisYazma()
        {
            --instance().suranYazma_;
            Q_EMIT instance().yazmaBitti(basarili);
        }
        DisYazma(const DisYazma&) = delete;
        DisYazma& operator=(const DisYazma&) = delete;
        bool basarili = false;
    };
    // A write whose last attempt may have reached the server without its answer coming back: the
    // next attempt of the same path asks the user first.
    [[nodiscard]] bool belirsizYazma(const QString& path) const { return belirsiz_.contains(path); }

    // The session-ended alert is on screen.
    [[nodiscard]] bool oturumBittiAcik() const { return _oturumBittiAcik; }
Q_SIGNALS:
    // The session could not be renewed and its alert was closed: the app's root answers with a
    // fresh login as the only route. Emitted once however many calls met the end together.
    void oturumSonlandi();
    // A write ended (after its alerts): whether it succeeded.
    void yazmaBitti(bool basarili);

public:
    // Tests: forget the flags of a run that ended mid-way (an alert left open), the writes
    // remembered as uncertain, and shortened time limits.
    void bayraklariSifirla();

private:
    HttpIslemler();
    ~HttpIslemler() override;
    QCoro::Task<HttpSonuc> istek(QString path, std::optional<FormAlanlari> body, IstekSecenekleri secenek,
                                 std::shared_ptr<IstekIptali> iptal);
    QCoro::Task<bool> yenidenGonderilsinMi(const QString& path);
    QCoro::Task<void> _oturumBitti(bool cikisYap = false);

    QObject* ag_ = nullptr;  // the module's access manager, made at the first request
    bool _oturumBittiAcik = false;
    // The session (Oturum::nesil) whose end has been shown: later 401s of the same session (calls
    // still on their way) end quietly instead of raising the alert and the login again.
    std::optional<int> bitenNesil_;
    int suranYazma_ = 0;
    QSet<QString> belirsiz_;
    static inline quint64 baslayanIstek_ = 0;
};
