// The network module (see library/yukleme/ag.modulu.h): Qt Network behind a table of functions.
#include "library/yukleme/ag.modulu.h"

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

// The reply travels as a plain QIODevice. The cast is unchecked, so d must be a device that gonder
// returned.
QNetworkReply* yanit(QIODevice* d) { return static_cast<QNetworkReply*>(d); }
const QNetworkReply* yanit(const QIODevice* d) { return static_cast<const QNetworkReply*>(d); }

QObject* yoneticiOlustur(QObject* ust) { return new QNetworkAccessManager(ust); }

void baglantilariKapat(QObject* yonetici) { static_cast<QNetworkAccessManager*>(yonetici)->clearConnectionCache(); }

QIODevice* gonder(QObject* yonetici, const VelorAgIstegi& i)
{
    auto* ag = static_cast<QNetworkAccessManager*>(yonetici);
    QNetworkRequest istek(i.url);
    for (const auto& [ad, deger] : i.basliklar) istek.setRawHeader(ad, deger);
    // Set after the raw headers, so it replaces a Content-Type given among them. Leave it empty
    // when there are parts: Qt writes its own, with the boundary, only if none is set.
    if (!i.icerikTuru.isEmpty()) istek.setHeader(QNetworkRequest::ContentTypeHeader, i.icerikTuru);
    if (i.get) return ag->get(istek);
    if (i.parcalar.isEmpty()) return ag->post(istek, i.govde);
    auto* parcalar = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (const VelorAgParcasi& p : i.parcalar) {
        QHttpPart parca;
        parca.setHeader(QNetworkRequest::ContentDispositionHeader, p.icerikDuzeni);
        parca.setHeader(QNetworkRequest::ContentTypeHeader, p.icerikTuru);
        parca.setBody(p.govde);
        parcalar->append(parca);
    }
    QNetworkReply* r = ag->post(istek, parcalar);
    // Qt reads the parts while it sends, so they must live as long as the reply; as its child they
    // are deleted with it.
    parcalar->setParent(r);
    return r;
}

bool bittiMi(const QIODevice* d) { return yanit(d)->isFinished(); }

// finished comes once per reply, so f never runs for one that has already ended: ask bittiMi
// first. Nor does it run once baglam is gone.
void bitince(QIODevice* d, QObject* baglam, std::function<void()> f)
{
    QObject::connect(yanit(d), &QNetworkReply::finished, baglam, std::move(f), Qt::SingleShotConnection);
}

// On a running reply abort emits finished too, so a function given to bitince still runs, and hata
// is then not zero.
void iptal(QIODevice* d) { yanit(d)->abort(); }

int hata(const QIODevice* d) { return int(yanit(d)->error()); }

QVariant durumKodu(const QIODevice* d) { return yanit(d)->attribute(QNetworkRequest::HttpStatusCodeAttribute); }

QString icerikTuru(const QIODevice* d)
{
    const QString tur = yanit(d)->header(QNetworkRequest::ContentTypeHeader).toString();
    return tur.isEmpty() ? QString::fromLatin1(yanit(d)->rawHeader("Content-Type")) : tur;
}

// Filled by position: the order must match the fields of VelorAgIslevleri.
constexpr VelorAgIslevleri islevler{yoneticiOlustur, baglantilariKapat, gonder, bittiMi, bitince,
                                    iptal,           hata,              durumKodu, icerikTuru};

}  // namespace

extern "C" Q_DECL_EXPORT const VelorAgIslevleri* velor_ag_modulu() { return &islevler; }
