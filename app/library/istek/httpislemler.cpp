#include "library/istek/httpislemler.h"

#include "library/istek/ag.yaniti.h"

#include "library/arkaplan/arka.plan.h"
#include "library/gezinme/navigator.h"
#include "library/istek/oturum.h"
#include "library/gezinme/showdialogs.h"
#include "library/gezinme/showdialogs.yukleme.h"
#include "library/istek/sunucu.adresi.h"
#include "library/json/json.tampon.h"
#include "library/models/yanit.cozumu.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QNetworkReply>  // its error codes only: the network code is the module's
#include <QStringDecoder>
#include <QTimer>
#include <QCoro/QCoroTimer>

#include <chrono>
#include <cstring>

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
//   99          time limit passed                         "Uyarı" with the path the limit's text
//   99          the user stopped waiting / did not resend none                  why it was not done
//
// A failure that may have reached the server (ulasmisOlabilir: time-out, connection lost after
// connecting, HTTP 5xx, envelope 500, an unreadable answer) of a write adds to its alert that the
// work may have been done; the next attempt of that write asks the user before it is sent.

namespace {

const QString kUyari = QStringLiteral("Uyarı");
const QString kSunucuHatasi = QStringLiteral("Sunucu hatası");
const QString kOturumDoldu = QStringLiteral("Oturum süresi doldu.");
const QString kUlasmisOlabilir = QStringLiteral("İşlem sunucuya ulaşmış olabilir; tekrar kaydetmeden önce listeyi kontrol edin.");

QString islemSatiri(const QString& path)
{
    return QStringLiteral("\n(İşlem: ") + path + QLatin1Char(')');
}

}  // namespace

// Stopping a read while it runs ("Vazgeç" on its overlay).
struct IstekIptali {
    AgYaniti* yanit = nullptr;  // while it runs
    bool istendi = false;
    void iste()
    {
        istendi = true;
        if (yanit) yanit->iptal();
    }
};

namespace {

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

// The body with room after it for the JSON parser's padding, so a reply is parsed where it lies
// rather than copied first.
QByteArray govdeOku(QIODevice* r)
{
    const qint64 n = r->bytesAvailable();
    if (n <= 0) return r->readAll();
    QByteArray b;
    b.resize(n + JsonTampon::kDolgu);  // not filled: the read writes the body, the room is zeroed
    const qint64 okunan = r->read(b.data(), n);
    if (okunan < 0) return r->readAll();
    std::memset(b.data() + okunan, 0, size_t(JsonTampon::kDolgu));
    b.truncate(okunan);  // the room stays allocated
    if (!r->atEnd()) b += r->readAll();
    return b;
}

struct Cevap {
    int status = 0;           // 0: no HTTP answer
    QString hataMetni;        // transport failure
    QByteArray govde;
    QString contentType;
    bool ulasmisOlabilir = false;  // a transport failure after the connection was made
    bool sureAsildi = false;
    bool iptal = false;
};

// Failures that end before the request could be delivered; every other transport failure
// (closed or reset connection, time-out, a network lost on the way) may come after it was.
bool gonderilmedenKaldi(QNetworkReply::NetworkError e)
{
    switch (e) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::ProtocolUnknownError:
        return true;
    default:
        return false;
    }
}

bool tasimaHatasi(QNetworkReply::NetworkError e)
{
    // Connection, proxy and protocol failures; HTTP statuses arrive as content or server errors,
    // except HTTP 400, which Qt reports as an invalid protocol operation.
    const int k = static_cast<int>(e);
    if (e == QNetworkReply::ProtocolInvalidOperationError) return false;
    return k != QNetworkReply::NoError && (k < 200 || (k >= 300 && k < 400));
}

}  // namespace

std::chrono::milliseconds IstekSureleri::sinir(IstekTuru tur) const
{
    switch (tur) {
    case IstekTuru::Okuma: return okuma;
    case IstekTuru::Yazma: return yazma;
    case IstekTuru::Donusturme: return donusturme;
    case IstekTuru::Yukleme: return yukleme;
    }
    return yazma;
}

IstekSureleri& IstekSureleri::gecerli()
{
    static IstekSureleri s;
    return s;
}

IstekTuru istekTuru(QStringView path)
{
    if (path.compare(u"/NoAuth/PdfOlustur", Qt::CaseInsensitive) == 0) return IstekTuru::Donusturme;
    if (path.startsWith(u"/TopluAktarim/", Qt::CaseInsensitive)) return IstekTuru::Yukleme;
    if (path.startsWith(u"/noauth/", Qt::CaseInsensitive)) return IstekTuru::Okuma;
    const qsizetype bolu = path.lastIndexOf(u'/');
    const QStringView son = bolu >= 0 ? path.sliced(bolu + 1) : path;
    // The API names its changes with these verbs, capitalised inside the operation's name
    // (CariEkleGuncelle, ManuelSil, VirmanKaydet, GelenFaturadanAlis, StokDovizToplu).
    static const char16_t* const fiiller[] = {u"Ekle", u"Guncelle", u"Kaydet", u"Sil", u"Olustur", u"Tahsilat",
                                              u"Odeme", u"Gonder", u"Yanitla", u"Alis", u"Degistir", u"Kapat",
                                              u"Toplu", u"Aktar"};
    for (const char16_t* f : fiiller)
        if (son.contains(QStringView(f), Qt::CaseSensitive)) return IstekTuru::Yazma;
    return IstekTuru::Okuma;
}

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

HttpIslemler::HttpIslemler() = default;

HttpIslemler::~HttpIslemler() = default;

std::unique_ptr<AgYaniti> HttpIslemler::gonder(const VelorAgIstegi& istek)
{
    if (!ag_) {
        ag_ = agYoneticisi(this);
        // The manager runs its HTTP work on a thread of its own. Left running past the
        // application, that thread can still be delivering an event while the application object
        // is torn down (a crash at exit). The application's post routines run before that:
        // closing the connections there ends the thread. The manager itself stays, so requests
        // still in flight keep their awaiting coroutines.
        static const VelorAgIslevleri* kapatan = agIslevleri();
        if (ag_) qAddPostRoutine([] { kapatan->baglantilariKapat(instance().ag_); });
    }
    return agGonder(ag_, istek);
}

QList<std::pair<QByteArray, QByteArray>> HttpIslemler::getHeaders()
{
    QList<std::pair<QByteArray, QByteArray>> h;
    h.append({QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer ") + Oturum::token().value_or(QString()).toUtf8()});
    h.append({QByteArrayLiteral("Access-Control-Allow-Origin"), QByteArrayLiteral("*")});
    h.append({QByteArrayLiteral("Accept"), QByteArrayLiteral("*/*")});
    return h;
}

void HttpIslemler::basliklariUygula(VelorAgIstegi& istek)
{
    istek.basliklar += getHeaders();
}

void HttpIslemler::sureSiniriKoy(AgYaniti& yanit, IstekTuru tur)
{
    yanit.sureSiniriKoy(IstekSureleri::gecerli().sinir(tur));
}

void HttpIslemler::bayraklariSifirla()
{
    _oturumBittiAcik = false;
    bitenNesil_.reset();
    belirsiz_.clear();
    IstekSureleri::gecerli() = IstekSureleri();
}

QCoro::Task<HttpSonuc> HttpIslemler::httpMtd(QString path, std::optional<FormAlanlari> body, IstekSecenekleri secenek)
{
    ++baslayanIstek_;
    const IstekTuru tur = secenek.tur.value_or(istekTuru(path));
    secenek.tur = tur;
    const bool yazma = (tur == IstekTuru::Yazma || tur == IstekTuru::Yukleme) && !secenek.yenilemeIstegi;
    if (!yazma) co_return co_await istek(std::move(path), std::move(body), secenek, {});

    // A record's save is one write however its form was changed meanwhile; the batches of a bulk
    // import are writes of their own, told apart by their rows.
    QString anahtar = path;
    if (tur == IstekTuru::Yukleme && body)
        anahtar += QLatin1Char('\n') + QString::fromLatin1(QCryptographicHash::hash(body->kodla(), QCryptographicHash::Sha1).toHex());
    // The last attempt of this write may have been done by the server: sent again, it could be
    // done twice (a second invoice). The user is asked first, and not sending is the default.
    if (belirsiz_.contains(anahtar) && secenek.uyarilar) {
        const bool gonder = co_await yenidenGonderilsinMi(path);
        if (!gonder) {
            HttpSonuc s;
            s.sonucDurum = 99;
            s.sonucHata = QStringLiteral("Gönderilmedi: önceki deneme sunucuya ulaşmış olabilir.");
            s.vazgecildi = true;
            co_return s;
        }
        belirsiz_.remove(anahtar);
    }
    ++suranYazma_;
    HttpSonuc sonuc = co_await istek(path, std::move(body), secenek, {});
    if (sonuc.basarili()) belirsiz_.remove(anahtar);
    else if (sonuc.ulasmisOlabilir) belirsiz_.insert(anahtar);
    --suranYazma_;
    Q_EMIT yazmaBitti(sonuc.basarili());
    co_return sonuc;
}

QCoro::Task<bool> HttpIslemler::yenidenGonderilsinMi(const QString& path)
{
    QList<SecimButonu> butonlar;
    butonlar.append({QStringLiteral("Vazgeç"), QStringLiteral("vazgec"), SecimButonu::Tur::Dolu});
    butonlar.append({QStringLiteral("Yine de Gönder"), QStringLiteral("yineDeGonder"), SecimButonu::Tur::Metin});
    const std::optional<int> cevap = co_await ShowDialogs::instance().showSecim(
        QStringLiteral("Önceki işlem yapılmış olabilir"),
        QStringLiteral("Bu işlemin önceki denemesi sunucuya ulaşmış, yanıtı gelmemiş olabilir. Yeniden göndermeden önce "
                       "listeyi kontrol edin: işlem yapılmışsa yeniden göndermek ikinci bir kayıt oluşturur.")
            + islemSatiri(path),
        butonlar);
    co_return cevap == 1;
}

QCoro::Task<HttpSonuc> HttpIslemler::istek(QString path, std::optional<FormAlanlari> body, IstekSecenekleri secenek,
                                           std::shared_ptr<IstekIptali> iptal)
{
    const IstekTuru tur = secenek.tur.value_or(istekTuru(path));
    const bool yazma = tur == IstekTuru::Yazma || tur == IstekTuru::Yukleme;
    HttpSonuc sonuc;
    OverlayKapat overlay;  // closed last: after the alerts and after the repeated request
    if (!iptal) iptal = std::make_shared<IstekIptali>();
    if (secenek.yukleniyor && !secenek.tekrar) {
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        // A read may be given up after a while; a write runs to its answer or its limit, since
        // stopping the wait would not stop the server.
        if (tur == IstekTuru::Okuma) {
            std::weak_ptr<IstekIptali> zayif = iptal;
            overlay.route = vazgecliYukleme(
                [zayif] {
                    if (auto i = zayif.lock()) i->iste();
                },
                IstekSureleri::gecerli().vazgecGecikmesi);
        } else {
            overlay.route = ShowDialogs::instance().showLoading();
        }
    }

    auto uyar = [uyarilar = secenek.uyarilar](QString mesaj, QString baslik) -> QCoro::Task<void> {
        if (uyarilar) co_await ShowDialogs::instance().showAlert(mesaj, baslik);
    };
    // What a failure of a write that may have been done tells the user beside its own text.
    auto ek = [yazma](const QString& metin, bool ulasmisOlabilir) {
        return yazma && ulasmisOlabilir ? metin + QStringLiteral("\n\n") + kUlasmisOlabilir : metin;
    };

    // 1. The request.
    Cevap cevap;
    const UrlSonucu url = SunucuAdresi::getUrl(path);
    if (!url.ok()) {
        cevap.hataMetni = url.hata;
    } else if (iptal->istendi) {
        cevap.iptal = true;
    } else {
        VelorAgIstegi istek;
        istek.url = url.url;
        basliklariUygula(istek);
        if (body) {
            istek.icerikTuru = QByteArrayLiteral("application/x-www-form-urlencoded; charset=utf-8");
            istek.govde = body->kodla();
        }
        const std::unique_ptr<AgYaniti> reply = gonder(istek);
        sureSiniriKoy(*reply, tur);
        iptal->yanit = reply.get();
        // Forgotten however this ends (the awaiting coroutine may be destroyed while it waits).
        const struct Unut {
            IstekIptali& i;
            ~Unut() { i.yanit = nullptr; }
        } unut{*iptal};
        co_await reply->bitis();
        const QVariant durum = reply->durumKodu();
        const auto hata = QNetworkReply::NetworkError(reply->hata());
        if (reply->sureAsildi()) {
            cevap.sureAsildi = true;
        } else if (iptal->istendi && hata == QNetworkReply::OperationCanceledError) {
            cevap.iptal = true;
        } else if (!durum.isValid() || tasimaHatasi(hata)) {
            cevap.hataMetni = reply->hataMetni();
            if (cevap.hataMetni.isEmpty()) cevap.hataMetni = QStringLiteral("Sunucuya bağlanılamadı.");
            cevap.ulasmisOlabilir = reply->cihaz() && !gonderilmedenKaldi(hata);
        } else {
            cevap.status = durum.toInt();
            cevap.govde = govdeOku(reply->cihaz());
            cevap.contentType = reply->icerikTuru();
        }
    }

    // 2. Its meaning.
    std::optional<QString> hataUyarisi;  // step-5 failures: shown under "Uyarı"
    if (cevap.sureAsildi) {
        const qint64 saniye = (IstekSureleri::gecerli().sinir(tur).count() + 999) / 1000;
        sonuc.sonucDurum = 99;
        sonuc.sonucHata = QStringLiteral("Sunucu %1 saniye içinde yanıt vermedi.").arg(saniye);
        sonuc.ulasmisOlabilir = true;
        co_await uyar(ek(*sonuc.sonucHata + islemSatiri(path), true), kUyari);
    } else if (cevap.iptal) {
        sonuc.sonucDurum = 99;
        sonuc.sonucHata = QStringLiteral("İstek iptal edildi.");
        sonuc.ulasmisOlabilir = true;
        sonuc.vazgecildi = true;
    } else if (!cevap.hataMetni.isEmpty()) {
        hataUyarisi = cevap.hataMetni;
        sonuc.ulasmisOlabilir = cevap.ulasmisOlabilir;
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
            sonuc = co_await istek(path, body, tekrarla, iptal);
        } else {
            sonuc.sonucDurum = 401;
            sonuc.sonucHata = kOturumDoldu;
            co_await _oturumBitti();
        }
    } else if (cevap.status == 401) {
        // Refused again with the token the renewal has just given: renewing once more would only
        // go round (a proxy dropping the header). The session ends and signs out, so the login
        // does not sign in by itself straight into the same refusal.
        sonuc.sonucDurum = 401;
        sonuc.sonucHata = kOturumDoldu;
        co_await _oturumBitti(true);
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
            // The server answered, so it had the request; what it did cannot be read.
            hataUyarisi = cozum.hata;
            sonuc.ulasmisOlabilir = true;
        } else {
            sonuc = std::move(*cozum.zarf);
            switch (sonuc.sonucDurum) {
            case 500:
                sonuc.ulasmisOlabilir = true;
                co_await uyar(ek(sonuc.sonucHata.value_or(QStringLiteral("Bilinmeyen hata")) + QStringLiteral("\n") + islemSatiri(path),
                                 true),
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
            // A 5xx may come from a proxy after the server did the work; a 4xx is a refusal.
            const bool belki = cevap.status >= 500;
            sonuc.sonucDurum = 99;
            sonuc.sonucHata = QStringLiteral("HTTP ") + QString::number(cevap.status);
            sonuc.ulasmisOlabilir = belki;
            const QString metin = cevap.status == 503
                ? QStringLiteral("Sunucu şu an güncelleniyor olabilir. Birkaç saniye sonra tekrar deneyin.")
                : QStringLiteral("Sunucu HTTP ") + QString::number(cevap.status) + QStringLiteral(" döndü.") + islemSatiri(path);
            co_await uyar(ek(metin, belki), kSunucuHatasi);
        }
    }

    if (hataUyarisi) {
        const bool belki = sonuc.ulasmisOlabilir;
        sonuc.sonucDurum = 99;
        sonuc.sonucHata = *hataUyarisi;
        co_await uyar(ek(*hataUyarisi, belki), kUyari);
    }
    co_return sonuc;
}

QCoro::Task<void> HttpIslemler::_oturumBitti(bool cikisYap)
{
    if (_oturumBittiAcik) co_return;
    // Calls of a session whose end was already shown (still on their way then) end quietly.
    if (bitenNesil_ == Oturum::nesil()) co_return;
    _oturumBittiAcik = true;
    struct BayrakIndir {
        bool& b;
        ~BayrakIndir() { b = false; }
    } indir{_oturumBittiAcik};
    co_await ShowDialogs::instance().showAlert(
        QStringLiteral("Güvenliğiniz için oturumunuz kapandı. Lütfen tekrar giriş yapın."), QStringLiteral("Oturum sona erdi"));
    if (cikisYap) co_await Oturum::cikis(true);
    bitenNesil_ = Oturum::nesil();
    Q_EMIT oturumSonlandi();
}
