/*
 * Talks to the server's picture service and turns picture bytes into images. listele and yukle
 * take the address from sunucu, send the request and, on a 401, renew the session and send it once
 * more. gorselGetir sends no session headers and does not renew, and it takes its address as
 * given, so callers pass a server path through gorselAdresi first. Fetched and local pictures meet
 * in coz, which runs as a background job. No state is kept here between calls.
 */
#include "pages/servis.kayitlari/resim.istekleri.h"

#include "library/arkaplan/arka.plan.h"
#include "library/istek/ag.yaniti.h"
#include "library/istek/httpislemler.h"
#include "library/json/json.h"
#include "library/istek/oturum.h"
#include "library/istek/sunucu.adresi.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <memory>
#include <vector>

namespace ResimIstekleri {

namespace {

struct Dosya {
    QString ad;
    QByteArray icerik;
};

// Asks for the size before reading, so a large picture is decoded already reduced. Bytes that
// cannot be decoded give nothing.
std::optional<QImage> coz(const QByteArray& bayt, QSize sigdir)
{
    QBuffer tampon;
    tampon.setData(bayt);
    tampon.open(QIODevice::ReadOnly);
    QImageReader okuyucu(&tampon);
    // Applies the orientation stored in the picture, so that photos taken with a turned camera
    // stand upright.
    okuyucu.setAutoTransform(true);
    const QSize boyut = okuyucu.size();
    // The scaled picture covers the box instead of fitting inside it: 4000 x 3000 for a 360 x 360
    // box is read as 480 x 360, which leaves enough to cut a full square from. A picture within
    // the box on both sides keeps its size.
    if (sigdir.isValid() && boyut.isValid() && (boyut.width() > sigdir.width() || boyut.height() > sigdir.height()))
        okuyucu.setScaledSize(boyut.scaled(sigdir, Qt::KeepAspectRatioByExpanding));
    QImage resim = okuyucu.read();
    if (resim.isNull()) return std::nullopt;
    return resim;
}

QCoro::Task<std::pair<int, QByteArray>> listeIstegi(QUrl adres)
{
    VelorAgIstegi istek;
    istek.url = adres;
    HttpIslemler::basliklariUygula(istek);
    const std::unique_ptr<AgYaniti> y = HttpIslemler::instance().gonder(istek);
    HttpIslemler::sureSiniriKoy(*y, IstekTuru::Okuma);
    co_await y->bitis();
    co_return std::pair{y->httpDurumu(), y->hepsiniOku()};
}

struct YuklemeYaniti {
    int durum = 0;  // 0: no HTTP answer
    QByteArray govde;
    QString hata;
};

// The files are held by reference across the await, so the caller's vector must outlive the task;
// yukle keeps it in its own frame.
QCoro::Task<YuklemeYaniti> yuklemeIstegi(QUrl adres, const std::vector<Dosya>& dosyalar)
{
    VelorAgIstegi istek;
    istek.url = adres;
    for (const Dosya& d : dosyalar)
        istek.parcalar.append({dosyaBasligi(d.ad), QByteArrayLiteral("application/octet-stream"), d.icerik});
    // Only the Authorization header: the multipart's own content type must stay.
    for (const auto& [ad, deger] : HttpIslemler::getHeaders())
        if (ad == "Authorization") istek.basliklar.append({ad, deger});
    const std::unique_ptr<AgYaniti> y = HttpIslemler::instance().gonder(istek);
    HttpIslemler::sureSiniriKoy(*y, IstekTuru::Yukleme);
    co_await y->bitis();
    YuklemeYaniti sonuc;
    sonuc.durum = y->httpDurumu();
    sonuc.govde = y->hepsiniOku();
    // A timeout is looked at before the status and sets it to 0, so yukle shows this text and does
    // not send again. The limit is rounded up to whole seconds: (1500 + 999) / 1000 gives 2.
    if (y->sureAsildi()) {
        // The files may be on the server already: the user looks before sending them again.
        const qint64 saniye = (IstekSureleri::gecerli().yukleme.count() + 999) / 1000;
        sonuc.durum = 0;
        sonuc.hata = QStringLiteral("Sunucu %1 saniye içinde yanıt vermedi.\n(İşlem: %2)\n\n"
                                    "İşlem sunucuya ulaşmış olabilir; tekrar yüklemeden önce görselleri kontrol edin.")
                         .arg(saniye)
                         .arg(adres.path());
    } else if (sonuc.durum == 0) {
        sonuc.hata = y->hataMetni();
    }
    co_return sonuc;
}

}  // namespace

std::optional<QString> sunucu()
{
    const UrlSonucu u = SunucuAdresi::getUrl(QString(), true);
    if (!u.ok()) return std::nullopt;
    return u.url.toString();
}

// The path brings its own leading slash, so a server address ending in one would give two in a
// row.
QUrl listeAdresi(const QString& sunucu, qint64 kayitId)
{
    return QUrl(sunucu + QStringLiteral("/api/NoAuth/DosyaListele/") + QString::number(kayitId));
}

QUrl yuklemeAdresi(const QString& sunucu, qint64 kayitId)
{
    return QUrl(sunucu + QStringLiteral("/api/NoAuth/DosyaYukle/") + QString::number(kayitId));
}

// One entry that is not text refuses the whole list. An empty array gives an empty list, which
// fetchImages reports differently from a failure.
std::optional<QStringList> listeCoz(const QByteArray& govde)
{
    const std::optional<JsonDeger> kok = JsonDeger::parse(govde);
    if (!kok || !kok->isArray()) return std::nullopt;
    QStringList yollar;
    for (const JsonDeger& e : kok->toArray()) {
        if (!e.isString()) return std::nullopt;
        yollar.append(e.toString());
    }
    return yollar;
}

QString yuklemeHatasi(int durum, const QByteArray& govde)
{
    QString mesaj = QStringLiteral("Yükleme başarısız (kod: ") + QString::number(durum) + u')';
    if (const std::optional<JsonDeger> kok = JsonDeger::parse(govde); kok && kok->isObject()) {
        const JsonDeger hata = kok->value("hata");
        if (!hata.isNull()) mesaj = hata.metinBicimi();
    }
    return mesaj;
}

// Joins first and compares the parsed result, because the path alone does not show where the host
// ends: "@b/x" would turn the server's host into user information and b into the host. An address
// carrying user information is refused even when the host matches.
std::optional<QUrl> gorselAdresi(const QString& sunucu, const QString& yol)
{
    const QUrl kok(sunucu);
    const QUrl adres(sunucu + yol);
    if (!kok.isValid() || !adres.isValid() || adres.isRelative()) return std::nullopt;
    if (adres.scheme() != kok.scheme() || adres.host() != kok.host() || adres.port() != kok.port()
        || !adres.userInfo().isEmpty())
        return std::nullopt;
    return adres;
}

QByteArray dosyaBasligi(const QString& dosyaAdi)
{
    QByteArray ad = dosyaAdi.toUtf8();
    ad.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
    return QByteArrayLiteral("form-data; name=\"dosyalar\"; filename=\"") + ad + '"';
}

QCoro::Task<std::optional<QStringList>> listele(qint64 kayitId)
{
    const std::optional<QString> adres = sunucu();
    if (!adres) co_return std::nullopt;
    const QUrl url = listeAdresi(*adres, kayitId);
    std::pair<int, QByteArray> y = co_await listeIstegi(url);
    if (y.first == 401) {
        const bool yenilendi = co_await Oturum::yenile();
        if (yenilendi) y = co_await listeIstegi(url);
    }
    // A renewal that failed leaves the first 401 in y, so it ends here together with a second 401
    // and other refusals.
    if (y.first != 200) co_return std::nullopt;
    co_return listeCoz(y.second);
}

QCoro::Task<Yukleme> yukle(qint64 kayitId, QStringList dosyalar)
{
    const QString onEk = QStringLiteral("Yükleme sırasında hata: ");
    const std::optional<QString> adres = sunucu();
    if (!adres) co_return Yukleme{false, onEk + QStringLiteral("Sunucu adresi bulunamadı.")};
    std::vector<Dosya> okunan;
    okunan.reserve(size_t(dosyalar.size()));
    // The files are read in full before anything is sent. One that cannot be opened ends the
    // upload with nothing sent, and a repeat after a 401 carries the same bytes.
    for (const QString& yol : dosyalar) {
        QFile f(yol);
        if (!f.open(QIODevice::ReadOnly)) co_return Yukleme{false, onEk + yol + QStringLiteral(": ") + f.errorString()};
        okunan.push_back({QFileInfo(yol).fileName(), f.readAll()});
    }
    const QUrl url = yuklemeAdresi(*adres, kayitId);
    // The window's close waits for the upload as for any save.
    HttpIslemler::DisYazma yazma;
    YuklemeYaniti y = co_await yuklemeIstegi(url, okunan);
    if (y.durum == 401) {
        const bool yenilendi = co_await Oturum::yenile();
        if (yenilendi) y = co_await yuklemeIstegi(url, okunan);
    }
    if (y.durum == 0) co_return Yukleme{false, onEk + (y.hata.isEmpty() ? QStringLiteral("Sunucuya bağlanılamadı.") : y.hata)};
    if (y.durum != 200) co_return Yukleme{false, yuklemeHatasi(y.durum, y.govde)};
    // Set only after a 200; the earlier exits leave the write unmarked.
    yazma.basarili = true;
    co_return Yukleme{true, {}};
}

// Any status other than 200 gives nothing, a 401 included.
QCoro::Task<std::optional<QImage>> gorselGetir(QUrl adres, QSize sigdir)
{
    VelorAgIstegi istek;
    istek.get = true;
    istek.url = adres;
    const std::unique_ptr<AgYaniti> y = HttpIslemler::instance().gonder(istek);
    HttpIslemler::sureSiniriKoy(*y, IstekTuru::Okuma);
    co_await y->bitis();
    if (y->httpDurumu() != 200) co_return std::nullopt;
    QByteArray bayt = y->hepsiniOku();
    // Built before the await: g++ 12 destroys a temporary of the operand twice.
    auto is = [bayt = std::move(bayt), sigdir] { return coz(bayt, sigdir); };
    QCoro::Task<std::optional<QImage>> gorev = arkaPlanda(std::move(is));
    co_return co_await std::move(gorev);
}

// Opening and reading happen inside the job, so a slow disk does not hold up the caller. The job
// owns its copy of the path.
QCoro::Task<std::optional<QImage>> dosyaGetir(QString yol, QSize sigdir)
{
    auto is = [yol = std::move(yol), sigdir]() -> std::optional<QImage> {
        QFile f(yol);
        if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
        return coz(f.readAll(), sigdir);
    };
    QCoro::Task<std::optional<QImage>> gorev = arkaPlanda(std::move(is));
    co_return co_await std::move(gorev);
}

}  // namespace ResimIstekleri
