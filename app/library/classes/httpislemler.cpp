#include "library/classes/httpislemler.h"

#include "library/classes/arka.plan.h"
#include "library/classes/navigator.h"
#include "library/classes/oturum.h"
#include "library/classes/showdialogs.h"
#include "library/classes/sunucu.adresi.h"
#include "library/models/yanit.cozumu.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroTimer>

#include <chrono>

// What callers get back from httpMtd, with the alert already shown and closed:
//
//   sonucDurum  origin                                    alert                 sonucHata
//   1           server                                    none                  as sent
//   400         server envelope / HTTP 400 with message   "Uyarı"               as sent
//   401         server envelope (HTTP 200)                none                  as sent
//   401         renewal impossible / repeat refused       "Oturum sona erdi"    "Oturum süresi doldu."
//   403         server envelope                           "Yetkiniz yok"        as sent
//   500         server envelope                           "Sunucu hatası"       as sent
//   99          other HTTP status                         "Sunucu hatası"       "HTTP <status>"
//   99          transport, URL, decoding, JSON failure    "Uyarı"               the failure's text
//   other       server envelope                           none                  as sent

namespace {

const QString kUyari = QStringLiteral("Uyarı");
const QString kSunucuHatasi = QStringLiteral("Sunucu hatası");
const QString kOturumDoldu = QStringLiteral("Oturum süresi doldu.");

// Closes a route when it goes out of scope, so each call removes its own overlay only.
struct OverlayKapat {
    QPointer<QWidget> route;
    ~OverlayKapat()
    {
        if (!route) return;
        if (Navigator* nav = Navigator::current()) nav->closeRoute(route);
    }
};

// Replies from this size on are decoded off the UI thread; smaller ones are not worth the hop.
constexpr qsizetype kArkaPlanEsigi = 256 * 1024;

struct Cevap {
    int status = 0;           // 0: no HTTP answer
    QString hataMetni;        // transport failure
    QByteArray govde;
    QString contentType;
};

bool tasimaHatasi(QNetworkReply::NetworkError e)
{
    // Connection, proxy and protocol failures; HTTP statuses arrive as content or server errors,
    // except HTTP 400, which Qt reports as an invalid protocol operation.
    const int k = static_cast<int>(e);
    if (e == QNetworkReply::ProtocolInvalidOperationError) return false;
    return k != QNetworkReply::NoError && (k < 200 || (k >= 300 && k < 400));
}

}  // namespace

QByteArray FormAlanlari::kodla() const
{
    QByteArray out;
    for (const auto& [anahtar, deger] : *this) {
        if (!out.isEmpty()) out += '&';
        out += QUrl::toPercentEncoding(anahtar);
        out += '=';
        out += QUrl::toPercentEncoding(deger);
    }
    return out;
}

HttpIslemler& HttpIslemler::instance()
{
    static auto* s = new HttpIslemler;  // lives for the whole run
    return *s;
}

HttpIslemler::HttpIslemler() : ag_(new QNetworkAccessManager(this))
{
    // The manager runs its HTTP work on a thread of its own. Left running past the application,
    // that thread can still be delivering an event while the application object is torn down (a
    // crash at exit). The application's post routines run before that: clearing the connection
    // cache there ends the thread. The manager itself stays, so requests still in flight keep
    // their awaiting coroutines.
    qAddPostRoutine([] { instance().ag_->clearConnectionCache(); });
}

HttpIslemler::~HttpIslemler() = default;

QNetworkAccessManager& HttpIslemler::ag()
{
    return *ag_;
}

QList<std::pair<QByteArray, QByteArray>> HttpIslemler::getHeaders()
{
    QList<std::pair<QByteArray, QByteArray>> h;
    h.append({QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer ") + Oturum::token().value_or(QString()).toUtf8()});
    h.append({QByteArrayLiteral("Access-Control-Allow-Origin"), QByteArrayLiteral("*")});
    h.append({QByteArrayLiteral("Accept"), QByteArrayLiteral("*/*")});
    return h;
}

void HttpIslemler::basliklariUygula(QNetworkRequest& istek)
{
    for (const auto& [ad, deger] : getHeaders()) istek.setRawHeader(ad, deger);
}

QCoro::Task<HttpSonuc> HttpIslemler::httpMtd(QString path, std::optional<FormAlanlari> body, IstekSecenekleri secenek)
{
    HttpSonuc sonuc;
    OverlayKapat overlay;  // closed last: after the alerts and after the repeated request
    if (secenek.yukleniyor && !secenek.tekrar) {
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        overlay.route = ShowDialogs::instance().showLoading();
    }

    auto uyar = [uyarilar = secenek.uyarilar](QString mesaj, QString baslik) -> QCoro::Task<void> {
        if (uyarilar) co_await ShowDialogs::instance().showAlert(mesaj, baslik);
    };

    // 1. The request.
    Cevap cevap;
    const UrlSonucu url = SunucuAdresi::getUrl(path);
    if (!url.ok()) {
        cevap.hataMetni = url.hata;
    } else {
        QNetworkRequest istek(url.url);
        basliklariUygula(istek);
        QByteArray veri;
        if (body) {
            istek.setHeader(QNetworkRequest::ContentTypeHeader,
                            QByteArrayLiteral("application/x-www-form-urlencoded; charset=utf-8"));
            veri = body->kodla();
        }
        std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(ag_->post(istek, veri),
                                                                      [](QNetworkReply* r) { r->deleteLater(); });
        co_await reply.get();
        const QVariant durum = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!durum.isValid() || tasimaHatasi(reply->error())) {
            cevap.hataMetni = reply->errorString();
            if (cevap.hataMetni.isEmpty()) cevap.hataMetni = QStringLiteral("Sunucuya bağlanılamadı.");
        } else {
            cevap.status = durum.toInt();
            cevap.govde = reply->readAll();
            cevap.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
            if (cevap.contentType.isEmpty()) cevap.contentType = QString::fromLatin1(reply->rawHeader("Content-Type"));
        }
    }

    // 2. Its meaning.
    std::optional<QString> hataUyarisi;  // step-5 failures: shown under "Uyarı"
    if (!cevap.hataMetni.isEmpty()) {
        hataUyarisi = cevap.hataMetni;
    } else if (cevap.status == 401 && secenek.yenilemeIstegi) {
        sonuc.sonucDurum = 401;
        sonuc.sonucHata = kOturumDoldu;
    } else if (cevap.status == 401 && !secenek.tekrar) {
        // The result into a local first: g++ 12 can free the awaited task twice when co_await
        // sits in a condition.
        const bool yenilendi = co_await Oturum::yenile();
        if (yenilendi) {
            IstekSecenekleri tekrarla = secenek;
            tekrarla.tekrar = true;
            sonuc = co_await httpMtd(path, body, tekrarla);
        } else {
            sonuc.sonucDurum = 401;
            sonuc.sonucHata = kOturumDoldu;
            co_await _oturumBitti();
        }
    } else if (cevap.status == 401) {
        sonuc.sonucDurum = 401;
        sonuc.sonucHata = kOturumDoldu;
        co_await _oturumBitti();
    } else if (cevap.status == 200) {
        // A large reply is checked and parsed on a worker, so the window keeps painting.
        const bool buyuk = cevap.govde.size() >= kArkaPlanEsigi;
        auto coz = [govde = std::move(cevap.govde), tur = std::move(cevap.contentType)] { return zarfCoz(govde, tur); };
        ZarfCozumu cozum;
        if (buyuk) {
            cozum = co_await arkaPlanda(std::move(coz));
        } else {
            cozum = coz();
        }
        if (!cozum.zarf) {
            hataUyarisi = cozum.hata;
        } else {
            sonuc = std::move(*cozum.zarf);
            switch (sonuc.sonucDurum) {
            case 500:
                co_await uyar(sonuc.sonucHata.value_or(QStringLiteral("Bilinmeyen hata")) + QStringLiteral("\n\n(İşlem: ")
                                  + path + QLatin1Char(')'),
                              kSunucuHatasi);
                break;
            case 400:
                co_await uyar(sonuc.sonucHata.value_or(QStringLiteral("Geçersiz istek.")), kUyari);
                break;
            case 403:
                co_await uyar(sonuc.sonucHata.value_or(QStringLiteral("Bu işlem için yetkiniz bulunmuyor.")),
                              QStringLiteral("Yetkiniz yok"));
                break;
            default:
                break;
            }
        }
    } else {
        // HTTP 400 with a server message is the server's refusal; without one it is like any
        // other unexpected status.
        std::optional<QString> mesaj;
        if (cevap.status == 400) {
            QString yoksay;
            if (const auto utf8 = govdeCoz(cevap.govde, cevap.contentType, &yoksay)) {
                if (const auto kok = JsonBelge::parse(*utf8, &yoksay); kok && kok->isObject()) {
                    if (const auto m = kok->bul("sonucHata"); m && !m->isNull()) {
                        const QString metin = m->metinBicimi();
                        if (!metin.isEmpty()) mesaj = metin;
                    }
                }
            }
        }
        if (mesaj) {
            sonuc.sonucDurum = 400;
            sonuc.sonucHata = *mesaj;
            co_await uyar(*mesaj, kUyari);
        } else {
            sonuc.sonucDurum = 99;
            sonuc.sonucHata = QStringLiteral("HTTP ") + QString::number(cevap.status);
            const QString metin = cevap.status == 503
                ? QStringLiteral("Sunucu şu an güncelleniyor olabilir. Birkaç saniye sonra tekrar deneyin.")
                : QStringLiteral("Sunucu HTTP ") + QString::number(cevap.status) + QStringLiteral(" döndü.\n(İşlem: ")
                    + path + QLatin1Char(')');
            co_await uyar(metin, kSunucuHatasi);
        }
    }

    if (hataUyarisi) {
        sonuc.sonucDurum = 99;
        sonuc.sonucHata = *hataUyarisi;
        co_await uyar(*hataUyarisi, kUyari);
    }
    co_return sonuc;
}

QCoro::Task<void> HttpIslemler::_oturumBitti()
{
    if (_oturumBittiAcik) co_return;
    _oturumBittiAcik = true;
    struct BayrakIndir {
        bool& b;
        ~BayrakIndir() { b = false; }
    } indir{_oturumBittiAcik};
    co_await ShowDialogs::instance().showAlert(
        QStringLiteral("Güvenliğiniz için oturumunuz kapandı. Lütfen tekrar giriş yapın."), QStringLiteral("Oturum sona erdi"));
    Q_EMIT oturumSonlandi();
}
