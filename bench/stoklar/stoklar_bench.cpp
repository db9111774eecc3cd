// The stock list of 10,000 cards (VELOR_BENCH_ADET sets another count) from the sample server: the reply decoded, the reply to the
// first painted frame of the management page (decode, the chip filter, the model, the paint),
// the whole load of the page (its three requests to the sample server included) and one page of
// scrolling. The goal: painting within twice the decoding time.
#include "fakeserver.h"
#include "sampledata.h"
#include "sample/ticari.durum.h"

#include "library/json/json.h"
#include "library/depo/localstorage.h"
#include "library/gezinme/navigator.h"
#include "library/istek/sunucu.adresi.h"
#include "library/models/ent.stok.h"
#include "library/theme/corporate.theme.h"
#include "pages/stoklar/stoklar.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QCoro/QCoroNetworkReply>
#include <benchmark/benchmark.h>

#include "../boyut.h"

#include <QAbstractEventDispatcher>

#include <clocale>

namespace {

const int kStok = bench::adet(10000);

FakeApiServer* sunucu = nullptr;
Navigator* pencere = nullptr;

const QByteArray& stokYaniti()
{
    static const QByteArray b = [] {
        QNetworkAccessManager nam;
        QNetworkRequest r(QUrl(sunucu->url() + QStringLiteral("/api/Stok/StokListesi")));
        r.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        auto cek = [&]() -> QCoro::Task<QByteArray> {
            QNetworkReply* y = co_await nam.post(r, QByteArray("aranan="));
            const QByteArray govde = y->readAll();
            y->deleteLater();
            co_return govde;
        };
        return QCoro::waitFor(cek());
    }();
    return b;
}

QList<EntStok> stoklar(const QByteArray& b)
{
    const auto kok = JsonBelge::parse(b);
    return kok ? listeOku<EntStok>((*kok)["sonuc"]).value_or(QList<EntStok>()) : QList<EntStok>();
}

// The management page as the menu opens it, on screen and loaded once.
Stoklar* sayfa()
{
    static Stoklar* s = [] {
        auto* yeni = new Stoklar(QString(), Stoklar::Mod::Yonetim);
        pencere->pushRoute(yeni);
        QCoro::waitFor(yeni->yukle());
        return yeni;
    }();
    return s;
}

// One frame of the list, as the window paints it (the view lays out what it needs first).
void kare(QAbstractItemView* v, QImage& tuval)
{
    QPainter p(&tuval);
    v->render(&p);
}

void BM_StokCozumleme(benchmark::State& state)
{
    const QByteArray& b = stokYaniti();
    for (auto _ : state) benchmark::DoNotOptimize(stoklar(b));
    state.counters["stok"] = double(stoklar(b).size());
    state.counters["MB"] = b.size() / 1e6;
}

void BM_StokYanittanIlkKareye(benchmark::State& state)
{
    const QByteArray& b = stokYaniti();
    Stoklar* s = sayfa();
    QImage tuval(s->gorunum()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        s->model()->setKayitlar(stoklar(b));
        kare(s->gorunum(), tuval);
    }
    state.counters["kart"] = s->model()->rowCount();
}

void BM_StokSayfasiYuklemesi(benchmark::State& state)
{
    Stoklar* s = sayfa();
    QImage tuval(s->gorunum()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QCoro::waitFor(s->yukle());
        kare(s->gorunum(), tuval);
    }
    state.counters["kart"] = s->model()->rowCount();
}

void BM_StokBirSayfaKaydir(benchmark::State& state)
{
    Stoklar* s = sayfa();
    QImage tuval(s->gorunum()->size(), QImage::Format_ARGB32_Premultiplied);
    kare(s->gorunum(), tuval);
    // The rest of the batched layout, between frames, before scrolling: the view's timer runs it.
    while (!QAbstractEventDispatcher::instance()->registeredTimers(s->gorunum()).isEmpty()) QCoreApplication::processEvents();
    QScrollBar* sb = s->gorunum()->verticalScrollBar();
    state.counters["sayfa_px"] = sb->pageStep();
    state.counters["toplam_px"] = sb->maximum();
    for (auto _ : state) {
        sb->setValue(sb->value() + sb->pageStep() >= sb->maximum() ? 0 : sb->value() + sb->pageStep());
        kare(s->gorunum(), tuval);
    }
}

BENCHMARK(BM_StokCozumleme)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_StokYanittanIlkKareye)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_StokSayfasiYuklemesi)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true)->UseRealTime();
BENCHMARK(BM_StokBirSayfaKaydir)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    CorporateTheme::apply(app);
    std::setlocale(LC_NUMERIC, "C");
    Tarih::yerelSaatDiliminiSabitle();
    QTemporaryDir dir;
    LocalStorage::instance().openAtForTests(dir.filePath(QStringLiteral("ayarlar.ini")));
    FakeApiServer s;
    installSampleData(s);
    ornek::buyukStoklar(ornek::defter(), kStok);
    if (!s.start()) return 1;
    sunucu = &s;
    SunucuAdresi::tekAdresAyarla(s.url());
    Navigator nav;
    nav.resize(1000, 700);
    nav.show();
    pencere = &nav;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    nav.closeRoute(sayfa());
    QCoreApplication::processEvents();
    s.stop();
    return 0;
}
