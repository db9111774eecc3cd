// The quote list with 10,000 quotes (1000x700): decoding the reply beside the reply taken to the
// first painted frame as the program does it (decode and order on a worker, model and paint on
// the page's thread). The quote editor with 300 lines (1280x800):
// a reorder to the repainted rows and totals, and a line's new quantity (as the line dialog hands
// it back) to the repainted totals.
#include <QMenu>  // the list page's row menu is held by a pointer that needs the whole type

#include "../oran.h"
#include "fakeserver.h"

#include "library/arkaplan/arka.plan.h"
#include "library/json/json.h"
#include "library/json/json.tarih.h"
#include "library/depo/localstorage.h"
#include "library/gezinme/navigator.h"
#include "library/istek/sunucu.adresi.h"
#include "library/kit/sayfa.tabani.h"
#include "library/models/ent.teklif.h"
#include "library/theme/corporate.theme.h"
#include "pages/teklifler/teklif.ekle.guncelle.h"
#include "pages/teklifler/teklifler.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFutureWatcher>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdio>
#include <ctime>

namespace {

constexpr int kTeklif = 10000;
constexpr int kKalem = 300;

Navigator* nav = nullptr;

std::string listeYaniti()
{
    const char* adlar[] = {"Yıldız Gıda", "Ege Mermer", "Çağlar Tekstil", "Öztürk İnşaat", "Kapadokya Turizm", "Şahin Otomotiv"};
    QJsonArray a;
    // The server's order is not the list's: the page puts the highest id first.
    for (int i = 1; i <= kTeklif; ++i) {
        const int id = (i * 7919) % kTeklif + 1;
        a.append(QJsonObject{{"id", id},
                             {"musteriId", id % 300},
                             {"musteriAdi", QStringLiteral("%1 %2").arg(QString::fromUtf8(adlar[id % 6])).arg(id)},
                             {"dovizTuru", id % 4 == 0 ? 2 : 1},
                             {"eklemeTarihi", QStringLiteral("2026-%1-%2T10:30:00").arg(1 + id % 12, 2, 10, QLatin1Char('0')).arg(1 + id % 28, 2, 10, QLatin1Char('0'))},
                             {"ekleyenKullaniciId", 1},
                             {"teklifOlusturan", "Ayşe Demir"},
                             {"teklifTuru", 1},
                             {"dovizKuru", id % 4 == 0 ? 38.5 : 1.0},
                             {"toplam", 100.0 + id},
                             {"kdvToplam", 20.0 + id / 5.0},
                             {"genelToplam", 120.0 + id * 1.2},
                             {"tlToplam", 120.0 + id * 1.2},
                             {"kdvAlanlariGozuksun", true},
                             {"fisOnayDurum", id % 3 == 0 ? 1 : 2},
                             {"fisAciklama", "Fiyatlarımız 15 gün geçerlidir."}});
    }
    return QJsonDocument(a).toJson(QJsonDocument::Compact).toStdString();
}

std::string kalemYaniti()
{
    QJsonArray a;
    for (int i = 1; i <= kKalem; ++i)
        a.append(QJsonObject{{"id", i},
                             {"teklifId", 1},
                             {"stokId", i},
                             {"siraNo", i},
                             {"stokAdi", QStringLiteral("Ürün %1").arg(i)},
                             {"stokMiktar", double(1 + i % 5)},
                             {"stokBirimFiyat", 10.0 + i % 40},
                             {"stokSatirToplam", 0.0},
                             {"stokBirimAdi", "Adet"},
                             {"stokMarka", "Demir"}});
    return QJsonDocument(a).toJson(QJsonDocument::Compact).toStdString();
}

void olaylar()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

bool bekle(const std::function<bool()>& k)
{
    QElapsedTimer t;
    t.start();
    while (!k() && t.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    olaylar();
    return k();
}

// The list pushed and its own first load (the fake server's empty list) applied, so that load
// cannot land after the injected records and empty the list while an iteration waits for its
// frame.
Teklifler* listeAc()
{
    auto* sayfa = new Teklifler;
    nav->pushRoute(sayfa);
    if (!bekle([sayfa] { return sayfa->tamamlananYukleme() > 0 && sayfa->calisanYukleme() == 0; }))
        std::fputs("the list's own load did not end\n", stderr);
    return sayfa;
}

const QByteArray& yanit()
{
    static const QByteArray y = QByteArray::fromStdString(listeYaniti());
    return y;
}

[[gnu::noinline]] QList<EntTeklif> cozumle()
{
    const auto belge = JsonBelge::parse(yanit());
    return listeOku<EntTeklif>(*belge).value_or(QList<EntTeklif>());
}

void BM_TeklifYanitiCozme(benchmark::State& state)
{
    QList<EntTeklif> onceki;
    for (auto _ : state) {
        QList<EntTeklif> l = cozumle();
        benchmark::DoNotOptimize(l);
        // Freeing the records is no part of the decode (the page frees a reload's on a worker).
        state.PauseTiming();
        onceki = std::move(l);
        state.ResumeTiming();
    }
    state.counters["teklif"] = kTeklif;
    state.counters["MB"] = double(yanit().size()) / 1e6;
}

using bench::cpuMs;

bool boyandi = false;
// Iterations whose frame never came, or came without the records (reported; a run with any is not
// to be trusted).
int kayipKare = 0;

// Marks the list's first paint after a fill.
class BoyamaBekcisi : public QObject {
public:
    explicit BoyamaBekcisi(QWidget* w) : w_(w) { w->installEventFilter(this); }
    ~BoyamaBekcisi() override { w_->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) boyandi = true;
        return false;
    }

private:
    QWidget* w_;
};

// The rest of the list's layout, in batches between frames (the view's timer stops after the
// last one): its CPU time, and the longest batch in *enUzun.
double yerlesimiBitir(Teklifler* sayfa, double& enUzun)
{
    const double u0 = cpuMs(CLOCK_THREAD_CPUTIME_ID);
    while (!QAbstractEventDispatcher::instance()->registeredTimers(sayfa->gorunum()).isEmpty()) {
        const double a = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        QCoreApplication::processEvents();
        enUzun = std::max(enUzun, cpuMs(CLOCK_THREAD_CPUTIME_ID) - a);
    }
    return cpuMs(CLOCK_THREAD_CPUTIME_ID) - u0;
}

// The two halves apart, for instruction counts (callgrind gives each one's cost per call).
std::vector<double> isciCpu;  // each isciyeOku's own CPU time, ms

[[gnu::noinline]] QList<EntTeklif> isciyeOku()
{
    const double c0 = bench::cpuMs(CLOCK_THREAD_CPUTIME_ID);
    QList<EntTeklif> l;
    {
        const auto belge = JsonBelge::parse(yanit());
        l = listeOku<EntTeklif>(*belge).value_or(QList<EntTeklif>());
        Teklifler::sirala(l);
    }
    isciCpu.push_back(bench::cpuMs(CLOCK_THREAD_CPUTIME_ID) - c0);
    return l;
}

[[gnu::noinline]] void doldurVeBoya(Teklifler* sayfa, QList<EntTeklif> l)
{
    boyandi = false;
    sayfa->model()->setKayitlar(std::move(l));
    sayfa->durumGoster(SayfaTabani::Durum::Icerik);
    // The first screen of cards painted (a limit, so a lost frame cannot stall the run).
    QElapsedTimer t;
    t.start();
    while (!boyandi && t.elapsed() < 10000) QCoreApplication::processEvents();
    if (!boyandi || sayfa->model()->rowCount() != kTeklif) ++kayipKare;
    // TEKLIF_ILK_KARE=<png>: the window as the first frame showed it (the cards laid out so far),
    // once, to see that the cards look as before.
    static bool kaydedildi = false;
    if (!kaydedildi && boyandi && !qEnvironmentVariableIsEmpty("TEKLIF_ILK_KARE")) {
        kaydedildi = true;
        nav->grab().save(qEnvironmentVariable("TEKLIF_ILK_KARE"));
    }
}

// As the program takes a reply: a worker parses it, reads the quotes and orders them (the page's
// load), the page's thread fills the model and paints the first screen of cards. Wall clock is
// the benchmark's time; uiCpuMs the page's thread, islemciCpuMs every thread of the process
// (the previous load's records are freed on a worker meanwhile, so that is counted too).
void BM_TeklifYanitindanIlkKareye(benchmark::State& state)
{
    Teklifler* sayfa = listeAc();
    BoyamaBekcisi bekci(sayfa->gorunum()->viewport());
    double ui = 0, islemci = 0, arkaYerlesim = 0, enUzunAdim = 0;
    for (auto _ : state) {
        const double u0 = cpuMs(CLOCK_THREAD_CPUTIME_ID), p0 = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        QFutureWatcher<QList<EntTeklif>> izleyici;
        bool bitti = false;
        QObject::connect(&izleyici, &QFutureWatcherBase::finished, [&bitti] { bitti = true; });
        izleyici.setFuture(QtConcurrent::run(okumaHavuzu(), &isciyeOku));
        while (!bitti) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        doldurVeBoya(sayfa, izleyici.result());
        ui += cpuMs(CLOCK_THREAD_CPUTIME_ID) - u0;
        islemci += cpuMs(CLOCK_PROCESS_CPUTIME_ID) - p0;
        state.PauseTiming();
        arkaYerlesim += yerlesimiBitir(sayfa, enUzunAdim);
        state.ResumeTiming();
    }
    state.counters["arkaYerlesimMs"] = arkaYerlesim / double(state.iterations());
    state.counters["enUzunYerlesimAdimiMs"] = enUzunAdim;
    if (sayfa->model()->rowCount() != kTeklif) state.SkipWithError("the list did not fill");
    state.counters["uiCpuMs"] = ui / double(state.iterations());
    state.counters["islemciCpuMs"] = islemci / double(state.iterations());
    state.counters["kayipKare"] = kayipKare;
    kayipKare = 0;
    nav->closeRoute(sayfa);
    olaylar();
}

// The decode and the reply to the first painted frame (as above) in turns, so both meet the same
// load: medians and their ratios (see oran.h). The goal: the first frame within 1.2x the decode.
void BM_TeklifOrani(benchmark::State& state)
{
    Teklifler* sayfa = listeAc();
    BoyamaBekcisi bekci(sayfa->gorunum()->viewport());
    bench::Oran o;
    double enUzunAdim = 0;
    std::vector<double> doldurCpu;
    for (auto _ : state) {
        QList<EntTeklif> l;
        o.taban([&] { l = cozumle(); });
        l = {};
        o.olcum([&] {
            QFutureWatcher<QList<EntTeklif>> izleyici;
            bool bitti = false;
            QObject::connect(&izleyici, &QFutureWatcherBase::finished, [&bitti] { bitti = true; });
            izleyici.setFuture(QtConcurrent::run(okumaHavuzu(), &isciyeOku));
            while (!bitti) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            const double c0 = cpuMs(CLOCK_THREAD_CPUTIME_ID);
            doldurVeBoya(sayfa, izleyici.result());
            doldurCpu.push_back(cpuMs(CLOCK_THREAD_CPUTIME_ID) - c0);
        });
        yerlesimiBitir(sayfa, enUzunAdim);
        // The freeing of the previous records done (waitForDone would end the reading thread).
        while (okumaHavuzu()->activeThreadCount() > 0) QThread::msleep(1);
        QThreadPool::globalInstance()->waitForDone();
    }
    o.yaz(state);
    state.counters["isci_cpu_ms"] = bench::medyan(isciCpu);
    state.counters["doldur_boya_cpu_ms"] = bench::medyan(doldurCpu);
    state.counters["kayipKare"] = kayipKare;
    kayipKare = 0;
    isciCpu.clear();
    nav->closeRoute(sayfa);
    olaylar();
}

// The page's thread alone: the ordered records to the first painted frame (model, paint).
void BM_TeklifModeldenIlkKareye(benchmark::State& state)
{
    Teklifler* sayfa = listeAc();
    const auto belge = JsonBelge::parse(yanit());
    QList<EntTeklif> sirali = listeOku<EntTeklif>(*belge).value_or(QList<EntTeklif>());
    Teklifler::sirala(sirali);
    BoyamaBekcisi bekci(sayfa->gorunum()->viewport());
    double enUzunAdim = 0;
    for (auto _ : state) {
        boyandi = false;
        sayfa->model()->setKayitlar(sirali);
        sayfa->durumGoster(SayfaTabani::Durum::Icerik);
        QElapsedTimer t;
        t.start();
        while (!boyandi && t.elapsed() < 10000) QCoreApplication::processEvents();
        state.PauseTiming();
        yerlesimiBitir(sayfa, enUzunAdim);
        state.ResumeTiming();
    }
    nav->closeRoute(sayfa);
    olaylar();
}

TeklifEkleGuncelle* editor = nullptr;

// The editor with its 300 lines, loaded as the list opens it, on top at 1280x800.
bool editorAc()
{
    if (editor) return true;
    nav->resize(1280, 800);
    EntTeklif t;
    t.id = 1;
    editor = new TeklifEkleGuncelle(t);
    nav->pushRoute(editor);
    return bekle([] { return editor->detaylar().size() == kKalem; });
}

void BM_EditorTasimaKareye(benchmark::State& state)
{
    if (!editorAc()) {
        state.SkipWithError("the editor did not load");
        return;
    }
    for (auto _ : state) {
        editor->tasi(0, kKalem);  // the first line to the end
        olaylar();
    }
    if (editor->detaylar().size() != kKalem) state.SkipWithError("lines lost");
}

void BM_EditorMiktarToplamaKareye(benchmark::State& state)
{
    if (!editorAc()) {
        state.SkipWithError("the editor did not load");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        EntTeklifDetay d = editor->detaylar().at(kKalem / 2);
        d.stokMiktar = double(1 + (i++ % 9));
        editor->satiriGuncelle(kKalem / 2, d);
        olaylar();
    }
}

// VELOR_BENCH_TEK=1: one iteration each, for instruction counts under callgrind.
const bool tek = qEnvironmentVariableIntValue("VELOR_BENCH_TEK") == 1;
BENCHMARK(BM_TeklifYanitiCozme)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(tek ? 1 : 5)->Repetitions(tek ? 1 : 5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TeklifYanitindanIlkKareye)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(tek ? 2 : 5)->Repetitions(tek ? 1 : 5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TeklifOrani)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(tek ? 2 : 15);
BENCHMARK(BM_TeklifModeldenIlkKareye)->Unit(benchmark::kMillisecond)->Iterations(tek ? 2 : 5)->Repetitions(tek ? 1 : 5)->ReportAggregatesOnly(true);
BENCHMARK(BM_EditorTasimaKareye)->Unit(benchmark::kMillisecond)->Iterations(30)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_EditorMiktarToplamaKareye)->Unit(benchmark::kMillisecond)->Iterations(30)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    Tarih::yerelSaatDiliminiSabitle();  // as the program's start does
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    CorporateTheme::apply(app);
    QTemporaryDir dir;
    LocalStorage::instance().openAtForTests(dir.filePath(QStringLiteral("ayarlar.ini")));
    LocalStorage::instance().setString(QString::fromLatin1(Anahtar::yetkiJson), QStringLiteral(R"({"tamYetki":true})"));
    FakeApiServer s;
    s.setReply("/api/Teklif/TeklifListesi", FakeApiServer::ok("[]"));
    s.setReply("/api/Teklif/TeklifGetirId", FakeApiServer::ok(R"({"id":1,"musteriId":0,"musteriAdi":"Yıldız Gıda","dovizTuru":2,"dovizKuru":38.5})"));
    s.setReply("/api/Teklif/TeklifDetaylari", FakeApiServer::ok(kalemYaniti()));
    s.setReply("/api/Cari/CariGetirID", FakeApiServer::ok(R"({"id":0})"));
    s.setReply("/api/FiyatListesi/Listele", FakeApiServer::ok("[]"));
    if (!s.start()) return 1;
    SunucuAdresi::tekAdresAyarla(s.url());

    Navigator n;
    n.resize(1000, 700);
    n.show();
    nav = &n;
    n.pushRoute(new QWidget);

    yanit();  // the reply is made once, before any timing
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    s.stop();
    return 0;
}
