// Where to look for the module: the build gives its file name and its output folder
// (cmake: VELOR_AG_MODULU_DOSYASI, VELOR_AG_MODULU_KLASORU).
#include "library/istek/ag.yaniti.h"

#include "library/yukleme/modul.acici.h"

#include <QIODevice>
#include <QStringList>
#include <QTimer>

#include <coroutine>
#include <dlfcn.h>

namespace {

const char* const kSureAsildi = "velorSureAsildi";
// QNetworkReply::UnknownNetworkError: what a reply that could not be made reports.
constexpr int kBilinmeyenAgHatasi = 99;

struct Modul {
    QString yol;  // asked for by agModulAyarla; empty: the default places
    bool denendi = false;
    const VelorAgIslevleri* islevler = nullptr;
    QString hata;
};

Modul& modul()
{
    static Modul m;
    return m;
}

void ac(Modul& m)
{
    m.denendi = true;
    const QStringList yollar = ModulAcici::yerler(m.yol, reinterpret_cast<const void*>(&agIslevleri),
                                                  QStringLiteral(VELOR_AG_MODULU_DOSYASI), QStringLiteral(VELOR_AG_MODULU_KLASORU));
    ModulAcici::ac(
        yollar,
        [&m](void* kutuphane) {
            auto giris = reinterpret_cast<VelorAgModulu>(dlsym(kutuphane, VELOR_AG_MODULU));
            m.islevler = giris ? giris() : nullptr;
            return m.islevler != nullptr;
        },
        QStringLiteral("ağ modülü değil"), m.hata);
}

}  // namespace

const VelorAgIslevleri* agIslevleri(QString* hata)
{
    Modul& m = modul();
    if (!m.denendi) ac(m);
    if (!m.islevler && hata) *hata = m.hata;
    return m.islevler;
}

void agModulAyarla(const QString& yol)
{
    Modul& m = modul();
    m = Modul{};
    m.yol = yol;
}

QObject* agYoneticisi(QObject* ust)
{
    const VelorAgIslevleri* f = agIslevleri();
    return f ? f->yoneticiOlustur(ust) : nullptr;
}

std::unique_ptr<AgYaniti> agGonder(QObject* yonetici, const VelorAgIstegi& istek)
{
    QString hata;
    const VelorAgIslevleri* f = agIslevleri(&hata);
    if (!f || !yonetici) {
        if (hata.isEmpty()) hata = QStringLiteral("Ağ modülü açılamadı.");
        return std::unique_ptr<AgYaniti>(new AgYaniti(nullptr, nullptr, hata));
    }
    return std::unique_ptr<AgYaniti>(new AgYaniti(f, f->gonder(yonetici, istek), QString()));
}

AgYaniti::AgYaniti(const VelorAgIslevleri* islevler, QIODevice* yanit, QString hata)
    : islevler_(islevler), yanit_(yanit), modulHatasi_(std::move(hata))
{
}

AgYaniti::~AgYaniti()
{
    if (yanit_) yanit_->deleteLater();
}

namespace {

// Resumes the coroutine as the reply finishes, inside its signal (as an awaited QNetworkReply
// did); the connection goes with the awaiting frame when that is destroyed first.
struct BitisBekleyici {
    const VelorAgIslevleri* islevler;
    QIODevice* yanit;
    std::unique_ptr<QObject> baglam;

    [[nodiscard]] bool await_ready() const { return !yanit || islevler->bittiMi(yanit); }
    void await_suspend(std::coroutine_handle<> devam)
    {
        baglam = std::make_unique<QObject>();
        islevler->bitince(yanit, baglam.get(), [devam] { devam.resume(); });
    }
    void await_resume() const {}
};

}  // namespace

QCoro::Task<void> AgYaniti::bitis()
{
    co_await BitisBekleyici{islevler_, yanit_, nullptr};
}

int AgYaniti::hata() const { return yanit_ ? islevler_->hata(yanit_) : kBilinmeyenAgHatasi; }

QString AgYaniti::hataMetni() const { return yanit_ ? yanit_->errorString() : modulHatasi_; }

QVariant AgYaniti::durumKodu() const { return yanit_ ? islevler_->durumKodu(yanit_) : QVariant(); }

int AgYaniti::httpDurumu() const
{
    const QVariant d = durumKodu();
    return d.isValid() ? d.toInt() : 0;
}

QString AgYaniti::icerikTuru() const { return yanit_ ? islevler_->icerikTuru(yanit_) : QString(); }

QByteArray AgYaniti::hepsiniOku() const { return yanit_ ? yanit_->readAll() : QByteArray(); }

void AgYaniti::iptal()
{
    if (yanit_) islevler_->iptal(yanit_);
}

void AgYaniti::sureSiniriKoy(std::chrono::milliseconds sinir)
{
    // A timer of our own rather than the transfer time-out, which counts only silence: an answer
    // trickling in would never end.
    if (!yanit_ || islevler_->bittiMi(yanit_)) return;
    QIODevice* y = yanit_;
    const VelorAgIslevleri* f = islevler_;
    auto* sayac = new QTimer(y);
    sayac->setSingleShot(true);
    QObject::connect(sayac, &QTimer::timeout, y, [y, f] {
        y->setProperty(kSureAsildi, true);
        f->iptal(y);
    });
    f->bitince(y, sayac, [sayac] { sayac->stop(); });
    sayac->start(sinir);
}

bool AgYaniti::sureAsildi() const { return yanit_ && yanit_->property(kSureAsildi).toBool(); }
