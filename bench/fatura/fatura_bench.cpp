// The invoice list and the invoice editor.
//  - List: the sample server's 20,000 sales invoices ("Tümü") over 20,000 accounts. The reply
//    decoded (the service's reading of the records), and the reply to the first painted frame of
//    "Fatura Listesi" (decode, the model, the cards, the paint). The goal: within 1.2x the decode.
//    The account names each load takes, beside the whole account records they were read from
//    before; the whole load from the fake server to the painted cards; scrolling the cards a page
//    at a time, the slowest frame (the goal: no frame over 50 ms).
//  - Editor: 500 lines. A keystroke in one line's quantity (the line dialog's "Miktar", Enter) to
//    the repainted line and totals; scrolling the lines a page at a time, each frame painted, the
//    slowest frame reported. The goals: under 16 ms, no frame over 50 ms.
#include "../oran.h"
#include "fakeserver.h"
#include "sampledata.h"
#include "sample/fatura.h"
#include "sample/ticari.durum.h"

#include "library/json/json.h"
#include "library/depo/localstorage.h"
#include "library/gezinme/navigator.h"
#include "library/istek/sunucu.adresi.h"
#include "library/kit/sayfa.cercevesi.h"
#include "library/kit/sayfa.tabani.h"
#include "library/models/ent.fatura.h"
#include "library/servisler/cari/servis.cari.h"
#include "library/theme/corporate.theme.h"
#include "library/widgets/form.govde.h"
#include "pages/fatura/fatura.listesi.h"
#include "pages/fatura/fatura.olustur.durum.h"
#include "pages/fatura/fatura.olustur.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QCoro/QCoroNetworkReply>
#include <benchmark/benchmark.h>

#include <clocale>

namespace {

constexpr int kFatura = 20000;
constexpr int kCari = 20000;
constexpr int kKalem = 500;
constexpr int kDuzenlenen = 250;

FakeApiServer* sunucu = nullptr;
Navigator* pencere = nullptr;

void olaylar()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

QByteArray cek(const QString& yol, const QByteArray& govde)
{
    QNetworkAccessManager nam;
    QNetworkRequest r(QUrl(sunucu->url() + yol));
    r.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    auto is = [&]() -> QCoro::Task<QByteArray> {
        QNetworkReply* y = co_await nam.post(r, govde);
        const QByteArray b = y->readAll();
        y->deleteLater();
        co_return b;
    };
    return QCoro::waitFor(is());
}

const QByteArray& faturaYaniti()
{
    static const QByteArray b = cek(QStringLiteral("/api/Fatura/FaturaListesi"), "gun=0&tur=3");
    return b;
}

QList<EntFis> faturalar(const QByteArray& b)
{
    const auto kok = JsonBelge::parse(b);
    return kok ? listeOku<EntFis>((*kok)["sonuc"]).value_or(QList<EntFis>()) : QList<EntFis>();
}

FaturaListesi* liste()
{
    static FaturaListesi* s = [] {
        auto* yeni = new FaturaListesi(false);
        pencere->pushRoute(yeni);
        yeni->setGun(0);
        QCoro::waitFor(yeni->yukle());
        olaylar();
        return yeni;
    }();
    return s;
}

void kare(QWidget* w, QImage& tuval)
{
    QPainter p(&tuval);
    w->render(&p);
}

void BM_FaturaCozumleme(benchmark::State& state)
{
    const QByteArray& b = faturaYaniti();
    for (auto _ : state) benchmark::DoNotOptimize(faturalar(b));
    state.counters["fatura"] = double(faturalar(b).size());
    state.counters["MB"] = b.size() / 1e6;
}

void BM_FaturaYanittanIlkKareye(benchmark::State& state)
{
    const QByteArray& b = faturaYaniti();
    FaturaListesi* s = liste();
    QImage tuval(s->gorunum()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        s->uygula({faturalar(b), std::nullopt});
        kare(s->gorunum(), tuval);
    }
    state.counters["kart"] = s->model()->rowCount();
}

// The account names as the list took them before: every account read whole, then its name.
QHash<qint64, QString> adlarKayitlardan()
{
    const QList<EntCari> cariler = QCoro::waitFor(CariServis().veriListesi(QString()));
    QHash<qint64, QString> adlar;
    adlar.reserve(cariler.size());
    for (const EntCari& c : cariler) adlar.insert(c.id.value_or(0), c.unvan.value_or(QString()));
    return adlar;
}

// The names each load of the list takes (request, parse, read on a worker), in turns with the
// whole records they were read from before, the same request.
void BM_CariAdlari(benchmark::State& state)
{
    liste();
    bench::Oran o;
    qsizetype n = 0, eski = 0;
    for (auto _ : state) {
        o.taban([&] { eski = adlarKayitlardan().size(); });
        o.olcum([&] { n = QCoro::waitFor(CariServis().adlar()).value_or(QHash<qint64, QString>()).size(); });
    }
    o.yaz(state);
    // Both sides use workers (and the fake server's thread, alike): every thread's CPU.
    const double ts = bench::medyan(o.tabanOlcu.surec), os = bench::medyan(o.olcumOlcu.surec);
    state.counters["taban_surec_cpu_ms"] = ts;
    state.counters["oran_surec_cpu"] = ts > 0 ? os / ts : 0;
    if (n != kCari || eski != n) state.SkipWithError("not every account's name");
    state.counters["cari"] = double(n);
}

// The view's batched layout let finish (its timer stops after the last batch).
void yerlesimiBitir(QAbstractItemView* v)
{
    QElapsedTimer t;
    t.start();
    while (!QAbstractEventDispatcher::instance()->registeredTimers(v).isEmpty() && t.elapsed() < 60000)
        QCoreApplication::processEvents();
}

// The whole load as the page runs it (F5): the invoices and the account names from the fake
// server, to the painted cards.
void BM_FaturaListesiYuklemesi(benchmark::State& state)
{
    FaturaListesi* s = liste();
    QImage tuval(s->gorunum()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QCoro::waitFor(s->yukle());
        kare(s->gorunum(), tuval);
        state.PauseTiming();
        yerlesimiBitir(s->gorunum());
        state.ResumeTiming();
    }
    state.counters["kart"] = s->model()->rowCount();
}

// One page further down the cards (back to the top at the end) and the frame painted; its own
// function for instruction counts (callgrind --toggle-collect='*listeKaydirmaKaresi*').
[[gnu::noinline]] void listeKaydirmaKaresi(QAbstractItemView* v, QImage& tuval)
{
    QScrollBar* sb = v->verticalScrollBar();
    sb->setValue(sb->value() + sb->pageStep() >= sb->maximum() ? 0 : sb->value() + sb->pageStep());
    QCoreApplication::sendPostedEvents();
    kare(v, tuval);
}

// Scrolling the 20,000 cards a page at a time, each frame painted: each frame's wall clock and the
// UI thread's CPU time, the slowest and the median.
void BM_FaturaListesiKaydirma(benchmark::State& state)
{
    FaturaListesi* s = liste();
    QAbstractItemView* v = s->gorunum();
    yerlesimiBitir(v);
    QImage tuval(v->size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> duvar, cpu;
    for (auto _ : state) {
        const double d0 = bench::cpuMs(CLOCK_MONOTONIC), c0 = bench::cpuMs(CLOCK_THREAD_CPUTIME_ID);
        listeKaydirmaKaresi(v, tuval);
        cpu.push_back(bench::cpuMs(CLOCK_THREAD_CPUTIME_ID) - c0);
        duvar.push_back(bench::cpuMs(CLOCK_MONOTONIC) - d0);
    }
    state.counters["enUzunKare_ms"] = *std::max_element(duvar.begin(), duvar.end());
    state.counters["enUzunKareCpu_ms"] = *std::max_element(cpu.begin(), cpu.end());
    state.counters["kareMedyan_ms"] = bench::medyan(duvar);
    state.counters["kareCpuMedyan_ms"] = bench::medyan(cpu);
    state.counters["kart"] = s->model()->rowCount();
}

// The editor of a saved invoice with 500 lines, loaded from the fake server, on screen.
FaturaOlustur* editor()
{
    static FaturaOlustur* s = [] {
        QJsonArray detaylar;
        for (int i = 0; i < kKalem; ++i)
            detaylar.append(QJsonObject{{"id", i + 1},
                                        {"fisId", 7},
                                        {"stokId", i % 300 + 1},
                                        {"miktar", 1 + i % 7},
                                        {"birimFiyat", 10.5 + i},
                                        {"kdvOrani", 20},
                                        {"iskontoTutari", i % 5 ? 0 : 2.5},
                                        {"dovizId", i % 4 ? QJsonValue() : QJsonValue(2)},
                                        {"dovizFiyat", i % 4 ? QJsonValue() : QJsonValue(1.25 + i)},
                                        {"stokAdi", QStringLiteral("Kalem %1 — paslanmaz bağlantı parçası").arg(i + 1)}});
        const QJsonObject fis{{"id", 7}, {"cariId", 1}, {"girisCikisTur", 3}, {"dovizKuru", 41.37}};
        sunucu->setReply("/api/Fatura/FaturaGetirID",
                         FakeApiServer::ok(ornek::metin(QJsonObject{{"fis", fis}, {"detaylar", detaylar}})));
        SayfaBaglantilari::FaturaAcilisi a;
        a.faturaId = 7;
        auto* yeni = new FaturaOlustur(a);
        SayfaCercevesi::of(yeni)->appBarKur();
        pencere->pushRoute(yeni);
        QElapsedTimer t;
        t.start();
        while ((yeni->durum()->yukleniyor() || yeni->durum()->detaylar().size() < kKalem) && t.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        olaylar();
        return yeni;
    }();
    return s;
}

void BM_EditorMiktarTusu(benchmark::State& state)
{
    FaturaOlustur* s = editor();
    QListView* v = s->kalemListesi();
    QImage tuval(pencere->size(), QImage::Format_ARGB32_Premultiplied);
    int miktar = 2;
    for (auto _ : state) {
        state.PauseTiming();
        // The line's dialog open, its quantity typed up to the last key.
        v->setCurrentIndex(v->model()->index(kDuzenlenen, 0));
        QTest::keyClick(v, Qt::Key_Return);
        olaylar();
        auto* m = pencere->top()->findChild<QLineEdit*>(QStringLiteral("miktar"));
        m->setFocus();
        m->setText(QString::number(miktar++ % 9 + 1));
        olaylar();
        state.ResumeTiming();
        QTest::keyClick(m, Qt::Key_Return);
        QCoreApplication::sendPostedEvents();
        kare(pencere, tuval);
    }
    state.counters["kalem"] = double(s->durum()->detaylar().size());
}

void BM_EditorKaydirma(benchmark::State& state)
{
    FaturaOlustur* s = editor();
    QScrollArea* sa = s->govde()->scrollArea();
    QScrollBar* sb = sa->verticalScrollBar();
    QImage tuval(pencere->size(), QImage::Format_ARGB32_Premultiplied);
    // Each frame's wall clock and the UI thread's CPU time: under load the wall clock of one frame
    // is mostly waiting for a core, the CPU time is the frame's own work.
    std::vector<double> duvar, cpu;
    for (auto _ : state) {
        const double d0 = bench::cpuMs(CLOCK_MONOTONIC), c0 = bench::cpuMs(CLOCK_THREAD_CPUTIME_ID);
        sb->setValue(sb->value() + sb->pageStep() >= sb->maximum() ? 0 : sb->value() + sb->pageStep());
        kare(pencere, tuval);
        cpu.push_back(bench::cpuMs(CLOCK_THREAD_CPUTIME_ID) - c0);
        duvar.push_back(bench::cpuMs(CLOCK_MONOTONIC) - d0);
    }
    state.counters["enUzunKare_ms"] = *std::max_element(duvar.begin(), duvar.end());
    state.counters["enUzunKareCpu_ms"] = *std::max_element(cpu.begin(), cpu.end());
    state.counters["kareMedyan_ms"] = bench::medyan(duvar);
    state.counters["kareCpuMedyan_ms"] = bench::medyan(cpu);
    state.counters["toplam_px"] = sb->maximum();
}

BENCHMARK(BM_FaturaCozumleme)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_FaturaYanittanIlkKareye)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_CariAdlari)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(7);
BENCHMARK(BM_FaturaListesiYuklemesi)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_FaturaListesiKaydirma)->Unit(benchmark::kMillisecond)->Iterations(200)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_EditorMiktarTusu)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_EditorKaydirma)->Unit(benchmark::kMillisecond)->Iterations(100)->Repetitions(3)->ReportAggregatesOnly(true);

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
    // The sample books' accounts and as many more; the invoices go round all of them.
    ornek::buyukDefter(ornek::defter(), kCari, 0, 0);
    ornek::buyukFaturalar(kFatura);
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
    while (nav.depth() > 0) nav.pop();
    QCoreApplication::processEvents();
    s.stop();
    return 0;
}
