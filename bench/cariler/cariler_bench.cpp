// The account list of 20,000 accounts and a statement of 50,000 movements (VELOR_BENCH_ADET sets
// the number of accounts, and movements at 2.5 times it), from the sample server: the reply decoded, the reply to the first painted frame (decode, model, paint), one
// page of scrolling, and the statement's spreadsheet; the statement page itself from its request
// to its first frame, and a period change on it. The goal: painting within twice the decoding
// time.
#include "fakeserver.h"
#include "sampledata.h"
#include "sample/ticari.durum.h"

#include "library/belgeler/excel.islemleri.h"
#include "library/json/json.h"
#include "library/bicim/tarih.araliklari.h"
#include "library/depo/localstorage.h"
#include "library/gezinme/navigator.h"
#include "library/istek/sunucu.adresi.h"
#include "library/models/ent.cari.h"
#include "pages/cariler/cari.ekstre.h"
#include "pages/cariler/cari.ekstre.hesap.h"
#include "pages/cariler/cari.ekstre.model.h"
#include "pages/cariler/cariler.h"
#include "library/widgets/liste.kart.delegate.h"
#include "library/widgets/liste.kart.model.h"

#include <QApplication>
#include <QListView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QSortFilterProxyModel>
#include <QCoro/QCoroNetworkReply>
#include <benchmark/benchmark.h>

#include "../boyut.h"

#include <QAbstractEventDispatcher>

#include <clocale>

namespace {

const int kCari = bench::adet(20000);
const int kHareket = kCari * 5 / 2;
constexpr int kEkstreCari = 1;

FakeApiServer* sunucu = nullptr;

QByteArray istek(const QString& yol, const QByteArray& govde)
{
    QNetworkAccessManager nam;
    QNetworkRequest r(QUrl(sunucu->url() + yol));
    r.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    auto cek = [&]() -> QCoro::Task<QByteArray> {
        QNetworkReply* y = co_await nam.post(r, govde);
        const QByteArray b = y->readAll();
        y->deleteLater();
        co_return b;
    };
    return QCoro::waitFor(cek());
}

const QByteArray& listeYaniti()
{
    static const QByteArray b = istek(QStringLiteral("/api/Cari/CariListesi"), "aranan=");
    return b;
}
const QByteArray& ekstreYaniti()
{
    static const QByteArray b = istek(QStringLiteral("/api/CariHareket/Ekstre"), "cariId=" + QByteArray::number(kEkstreCari));
    return b;
}

QList<EntCari> cariler(const QByteArray& b)
{
    const auto kok = JsonBelge::parse(b);
    return kok ? listeOku<EntCari>((*kok)["sonuc"]).value_or(QList<EntCari>()) : QList<EntCari>();
}
QList<EntCariHareket> hareketler(const QByteArray& b)
{
    const auto kok = JsonBelge::parse(b);
    return kok ? listeOku<EntCariHareket>((*kok)["sonuc"]["hareketler"]).value_or(QList<EntCariHareket>()) : QList<EntCariHareket>();
}

// What happens between a reply and its first frame: the pending item layout, then the paint.
void kare(QListView& v)
{
    v.doItemsLayout();
    benchmark::DoNotOptimize(v.viewport()->grab());
}

// The management list as the page builds it: the record model with the page's cards, the
// search filter over it, the card view laid out in batches, 1000x700.
struct Liste {
    KayitModeli<EntCari> model{[](const EntCari& c) { return c.id.value_or(0); }};
    QSortFilterProxyModel suzgec;
    ListeKartListesi view;
    SayiHaritasi bakiyeler;
    Liste()
    {
        model.setKart([this](const EntCari& c) { return Cariler::kart(c, bakiyeler.value(c.id.value_or(0), 0.0), true); });
        suzgec.setSourceModel(&model);
        view.setModel(&suzgec);
        view.kartDelegate()->setGorunum(Cariler::kartDuzeni(true));
        ListeSayfasiTabani::buyukListeIcinKur(&view);
        view.resize(1000, 700);
        view.show();
    }
    // The batches of the background layout run on a timer of the view, which stops after the
    // last one; the scroll range is set only then.
    void yerlesimiBitir()
    {
        while (!QAbstractEventDispatcher::instance()->registeredTimers(&view).isEmpty()) QCoreApplication::processEvents();
    }
};

void BM_ListeCozumleme(benchmark::State& state)
{
    const QByteArray& b = listeYaniti();
    for (auto _ : state) benchmark::DoNotOptimize(cariler(b));
    state.counters["hesap"] = double(cariler(b).size());
    state.counters["MB"] = b.size() / 1e6;
}

void BM_ListeYanittanIlkKareye(benchmark::State& state)
{
    const QByteArray& b = listeYaniti();
    Liste l;
    for (auto _ : state) {
        l.model.setKayitlar(cariler(b));
        kare(l.view);
    }
}

void BM_ListeBirSayfaKaydir(benchmark::State& state)
{
    Liste l;
    l.model.setKayitlar(cariler(listeYaniti()));
    kare(l.view);
    l.yerlesimiBitir();
    QScrollBar* sb = l.view.verticalScrollBar();
    state.counters["sayfa_px"] = sb->pageStep();
    state.counters["toplam_px"] = sb->maximum();
    for (auto _ : state) {
        sb->setValue(sb->value() + sb->pageStep() >= sb->maximum() ? 0 : sb->value() + sb->pageStep());
        benchmark::DoNotOptimize(l.view.viewport()->grab());
    }
}

void BM_EkstreCozumleme(benchmark::State& state)
{
    const QByteArray& b = ekstreYaniti();
    for (auto _ : state) benchmark::DoNotOptimize(hareketler(b));
    state.counters["hareket"] = double(hareketler(b).size());
    state.counters["MB"] = b.size() / 1e6;
}

void BM_EkstreYanittanIlkKareye(benchmark::State& state)
{
    const QByteArray& b = ekstreYaniti();
    QListView view;
    EkstreModel model;
    view.setItemDelegate(new EkstreDelegate(&view));
    view.setUniformItemSizes(true);
    view.setModel(&model);
    view.resize(1000, 600);
    view.show();
    const QDate bugun = QDate::currentDate();
    const TarihAraligi yil = *HizliAralik::aralik(QStringLiteral("yil"), QDateTime::currentDateTime());
    QList<EntCariHareket> tum;
    for (auto _ : state) {
        tum = hareketler(b);
        const EkstreHesap::Donem d = EkstreHesap::hesapla(tum, yil, bugun);
        model.ayarla(&tum, d.satirlar, yil.baslangic->date(), d.devir, 1);
        kare(view);
    }
}

void BM_EkstreExcel(benchmark::State& state)
{
    const QList<EntCariHareket> tum = hareketler(ekstreYaniti());
    EntCari cari;
    cari.unvan = QStringLiteral("Yıldız Gıda");
    const QDate bugun = QDate::currentDate();
    for (auto _ : state) {
        const QList<QVariantList> satirlar = EkstreHesap::excelSatirlari(cari, 1, tum, TarihAraligi{}, bugun);
        benchmark::DoNotOptimize(ExcelIslemleri::raporBaytlari(satirlar, EkstreHesap::excelGenislikleri(), QStringLiteral("Ekstre")));
    }
}

// The part of the statement's spreadsheet that the page does on the UI thread: the rows built
// from the movements (the workbook itself is built and saved on workers).
void BM_EkstreExcelSatirlari(benchmark::State& state)
{
    const QList<EntCariHareket> tum = hareketler(ekstreYaniti());
    EntCari cari;
    cari.unvan = QStringLiteral("Yıldız Gıda");
    const QDate bugun = QDate::currentDate();
    for (auto _ : state) benchmark::DoNotOptimize(EkstreHesap::excelSatirlari(cari, 1, tum, TarihAraligi{}, bugun));
    state.counters["hareket"] = double(tum.size());
}

// The page as the user meets it: pushed with the account, the request to the sample server, the
// reply decoded, the period computed, the list filled and painted.
struct EkstreSayfasi {
    Navigator nav;
    CariEkstre* sayfa = nullptr;
    EkstreSayfasi()
    {
        nav.resize(1000, 700);
        nav.show();
        nav.pushRoute(new QWidget);
    }
    void ac()
    {
        EntCari cari;
        cari.id = kEkstreCari;
        cari.unvan = QStringLiteral("Yıldız Gıda");
        sayfa = new CariEkstre(cari);
        nav.pushRoute(sayfa);
        while (sayfa->tamamlananYukleme() < 1) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        kare(*sayfa->liste());
    }
    void kapat()
    {
        nav.pop();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
};

// The bare request beside it: the sample server building the 8 MB reply and sending it.
void BM_EkstreIstegi(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(istek(QStringLiteral("/api/CariHareket/Ekstre"), "cariId=" + QByteArray::number(kEkstreCari)));
}

void BM_EkstreSayfasiIstektenIlkKareye(benchmark::State& state)
{
    EkstreSayfasi e;
    for (auto _ : state) {
        e.ac();
        state.PauseTiming();
        state.counters["satir"] = e.sayfa->liste()->model()->rowCount();
        e.kapat();
        state.ResumeTiming();
    }
}

// A quick period on the loaded page: carried-forward balance, sums and rows recomputed from all
// 50,000 movements, then painted; nothing is requested.
void BM_EkstreSayfasiDonemDegisimi(benchmark::State& state)
{
    EkstreSayfasi e;
    e.ac();
    auto* tum = e.sayfa->findChild<QPushButton*>(QStringLiteral("hizli_tum"));
    auto* yil = e.sayfa->findChild<QPushButton*>(QStringLiteral("hizli_yil"));
    bool tumu = false;
    for (auto _ : state) {
        (tumu ? tum : yil)->click();
        tumu = !tumu;
        kare(*e.sayfa->liste());
    }
    e.kapat();
}

BENCHMARK(BM_ListeCozumleme)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_ListeYanittanIlkKareye)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_ListeBirSayfaKaydir)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_EkstreCozumleme)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_EkstreYanittanIlkKareye)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_EkstreExcel)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_EkstreExcelSatirlari)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_EkstreIstegi)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_EkstreSayfasiIstektenIlkKareye)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_EkstreSayfasiDonemDegisimi)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    Tarih::yerelSaatDiliminiSabitle();
    FakeApiServer s;
    installSampleData(s);
    ornek::buyukDefter(ornek::defter(), kCari, kEkstreCari, kHareket);
    if (!s.start()) return 1;
    sunucu = &s;
    // The page's requests go through the app's client: a store of its own, the sample server
    // as the one address.
    QTemporaryDir ayarlar;
    LocalStorage::instance().openAtForTests(ayarlar.filePath(QStringLiteral("ayarlar.ini")));
    SunucuAdresi::tekAdresAyarla(s.url());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    s.stop();
    return 0;
}
