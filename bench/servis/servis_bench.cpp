// The status board with 2,000 service records in 8 columns (1280×720, offscreen): the reply
// decoded; the reply to the board's first painted frame (decode, the page's filter and order,
// the columns' models and layout, the paint); one frame of a card being
// dragged over the board; and the frames of scrolling one column from top to bottom, the
// slowest of them reported. Goals: first frame within 1.5 times the decode, a drag frame under
// 16 ms, no scrolling frame over 50 ms.
#include "../oran.h"
#include "library/json/json.h"
#include "library/depo/localstorage.h"
#include "library/models/ent.servis.h"
#include "library/theme/corporate.theme.h"
#include "pages/servis.kayitlari/servis.kayit.kurallari.h"
#include "pages/servis.kayitlari/servis.panosu.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWindow>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <clocale>

namespace {

constexpr int kKayit = 2000;
constexpr int kSutun = 8;

const char* const kDurumlar[kSutun] = {"Teslim Alındı", "Arıza Tespiti", "Parça Bekleniyor", "Onarımda",
                                        "Test", "Hazır", "Müşteri Onayı", "Garanti"};

QList<EntDurum> durumlar()
{
    QList<EntDurum> l;
    for (int i = 0; i < kSutun; ++i) {
        EntDurum d;
        d.id = i + 1;
        d.durumAdi = QString::fromUtf8(kDurumlar[i]);
        l.append(d);
    }
    return l;
}

// A reply as the server's list view gives it: titles of one or two lines, every other record
// with the one who took it in, changes spread over two months. `tur` 1 gives the same records
// with other titles and change dates, so nothing of the other reply's cards is laid out yet.
QByteArray yanitUret(int tur)
{
    {
        const char* basliklar[] = {"Yazıcı kağıt sıkıştırıyor", "Dizüstü bilgisayar açılmıyor, adaptör değişimi ve anakart kontrolü",
                                   "POS cihazı ekran arızası", "Sunucu disk değişimi ve RAID eşitlemesi sonrası testler",
                                   "Barkod okuyucu bağlantı sorunu", "Klima kumandası"};
        const char* musteriler[] = {"Yıldız Gıda Sanayi ve Ticaret Ltd. Şti.", "Öztürk İnşaat Taahhüt A.Ş.", "Ayşe Kılıç",
                                    "Ege Mermer Granit İthalat İhracat A.Ş."};
        QByteArray s = "{\"sonucDurum\":1,\"sonuc\":[";
        const QDateTime bas(QDate(2026, 3, 1), QTime(8, 0));
        for (int i = 0; i < kKayit; ++i) {
            JsonNesne n;
            n.ekle("id", i + 1)
                .ekle("kayitBaslik", QString::fromUtf8(basliklar[(i + tur) % 6]) + QStringLiteral(" #") + QString::number(i + tur * kKayit))
                .ekle("ekleyenKullaniciId", 1)
                .ekle("eklemeTarihi", Tarih(bas).yaz())
                .ekle("guncellemeTarihi", Tarih(bas.addSecs(qint64(i) * 2677 + tur * 61)).yaz())
                .ekle("musteriKodu", QStringLiteral("120.%1").arg(i % 300, 3, 10, QLatin1Char('0')))
                .ekle("musteriUnvani", QString::fromUtf8(musteriler[i % 4]))
                .ekle("detayIcerik", QStringLiteral("Son işlem notu, birkaç kelimelik bir açıklama."))
                .ekle("durumAdi", QString::fromUtf8(kDurumlar[i % kSutun]))
                .ekle("aktiflik", true)
                .ekle("kayitId", 10000 + i)
                .ekle("teslimAlan", i % 2 ? QStringLiteral("Mehmet Yıldırım") : QString())
                .ekle("teslimEdildi", false)
                .ekle("sonIslemYapanKisi", QStringLiteral("Yönetici Hesabı"));
            if (i) s += ',';
            s += n.yaz();
        }
        s += "],\"sonucHata\":null}";
        return s;
    }
}

const QByteArray& yanit(int tur = 0)
{
    static const QByteArray b[2] = {yanitUret(0), yanitUret(1)};
    return b[tur];
}

QList<EntVwServisKayit> coz(const QByteArray& b)
{
    const auto kok = JsonBelge::parse(b);
    return kok ? listeOku<EntVwServisKayit>((*kok)["sonuc"]).value_or(QList<EntVwServisKayit>()) : QList<EntVwServisKayit>();
}

QWidget* pencere = nullptr;
ServisPanosu* pano = nullptr;

// A frame as the window paints it after a change: the widgets within the changed region (the
// whole window by default) painted into an image of the window's size.
// The rest of the lists' batched layout, between frames, as the window does it while idle.
void dinlen()
{
    for (int i = 0; i < 30; ++i) QCoreApplication::processEvents();
}

QImage& tuval()
{
    static QImage t(pencere->size(), QImage::Format_ARGB32_Premultiplied);
    return t;
}

void kare(const QRegion& bolge = {})
{
    QPainter p(&tuval());
    pencere->render(&p, QPoint(), bolge);
}

void BM_PanoCozumleme(benchmark::State& state)
{
    const QByteArray& b = yanit();
    for (auto _ : state) benchmark::DoNotOptimize(coz(b));
    state.counters["kayit"] = double(coz(b).size());
    state.counters["MB"] = b.size() / 1e6;
}

// The first frame's two halves apart, for instruction counts (callgrind gives each one's cost per
// call: `--toggle-collect` on either, or the inclusive cost of each).
[[gnu::noinline]] void panoyaKoy(QList<EntVwServisKayit> k, const QList<EntDurum>& sutunlar)
{
    pano->setVeri(sutunlar, ServisKurallari::sayfaKayitlari(std::move(k), ServisKurallari::KayitModu::Acik));
}
[[gnu::noinline]] void ilkKare() { kare(); }

// Arg 0: the same reply each time, as the board's reload after a move or a refresh gives it (the
// cards' texts laid out for the previous load are used again). Arg 1: two replies in turns whose
// every title and change date differ, so every card in sight is laid out afresh, as at the first
// load.
void BM_PanoYanittanIlkKareye(benchmark::State& state)
{
    const bool yeni = state.range(0) == 1;
    const QList<EntDurum> sutunlar = durumlar();
    int tur = 0;
    // Wall clock and the thread's CPU time of the decode and of the rest, medians.
    std::vector<double> cozme, kalan, cozmeCpu, kalanCpu;
    for (auto _ : state) {
        const QByteArray& b = yanit(yeni ? (tur++ % 2 == 0 ? 1 : 0) : 0);
        double d0 = bench::cpuMs(CLOCK_MONOTONIC), c0 = bench::cpuMs(CLOCK_THREAD_CPUTIME_ID);
        QList<EntVwServisKayit> k = coz(b);
        cozme.push_back(bench::cpuMs(CLOCK_MONOTONIC) - d0);
        cozmeCpu.push_back(bench::cpuMs(CLOCK_THREAD_CPUTIME_ID) - c0);
        d0 = bench::cpuMs(CLOCK_MONOTONIC);
        c0 = bench::cpuMs(CLOCK_THREAD_CPUTIME_ID);
        panoyaKoy(std::move(k), sutunlar);
        ilkKare();
        kalan.push_back(bench::cpuMs(CLOCK_MONOTONIC) - d0);
        kalanCpu.push_back(bench::cpuMs(CLOCK_THREAD_CPUTIME_ID) - c0);
        // The measured frame itself, to see that it shows the cards.
        if (kalan.size() == 1 && !qEnvironmentVariableIsEmpty("PANO_ILK_KARE")) tuval().save(qEnvironmentVariable("PANO_ILK_KARE"));
        state.PauseTiming();
        dinlen();
        state.ResumeTiming();
    }
    if (!qEnvironmentVariableIsEmpty("PANO_RESMI")) pencere->grab().save(qEnvironmentVariable("PANO_RESMI"));
    state.counters["cozme_ms"] = bench::medyan(cozme);
    state.counters["kalan_ms"] = bench::medyan(kalan);
    state.counters["cozmeCpu_ms"] = bench::medyan(cozmeCpu);
    state.counters["kalanCpu_ms"] = bench::medyan(kalanCpu);
    state.counters["oran_cpu"] = (bench::medyan(cozmeCpu) + bench::medyan(kalanCpu)) / bench::medyan(cozmeCpu);
    state.counters["kart"] = pano->sutun(0)->liste()->model()->rowCount() * pano->sutunSayisi();
}

// The steps of the first frame one by one: the page's order, the columns' models, the paint.
void BM_PanoAdimlari(benchmark::State& state)
{
    const QList<EntVwServisKayit> kayitlar = coz(yanit());
    const QList<EntDurum> sutunlar = durumlar();
    double sira = 0, model = 0, boya = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        const QList<EntVwServisKayit> s = ServisKurallari::sayfaKayitlari(kayitlar, ServisKurallari::KayitModu::Acik);
        sira += t.nsecsElapsed() / 1e6;
        t.restart();
        pano->setVeri(sutunlar, s);
        model += t.nsecsElapsed() / 1e6;
        t.restart();
        kare();
        boya += t.nsecsElapsed() / 1e6;
        state.PauseTiming();
        dinlen();
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["sira_ms"] = sira / n;
    state.counters["model_ms"] = model / n;
    state.counters["boya_ms"] = boya / n;
}

// The whole window painted again, nothing else changed.
void BM_PanoTamBoyama(benchmark::State& state)
{
    for (int i = 0; i < 200; ++i) QCoreApplication::processEvents();
    for (auto _ : state) {
        kare();
    }
}

// What a full frame is made of: the cards alone, one column's card list, the scroll bars.
void BM_PanoKareParcalari(benchmark::State& state)
{
    QImage tuval(pencere->size(), QImage::Format_ARGB32_Premultiplied);
    PanoListesi* l = pano->sutun(0)->liste();
    const QList<EntVwServisKayit>& k = l->model()->kayitlar();
    double kartlar = 0, liste = 0, cubuk = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        {
            QPainter p(&tuval);
            for (int i = 0; i < 26; ++i) {
                PanoKartCizici::Metinler m = PanoKartCizici::metinler(k.at(i % k.size()), l->font(), 270);
                PanoKartCizici::kartCiz(p, QRect(10, 10 + (i % 6) * 110, 270, 100), m, l->font(), false);
            }
        }
        kartlar += t.nsecsElapsed() / 1e6;
        t.restart();
        {
            QPainter p(&tuval);
            l->viewport()->render(&p);
        }
        liste += t.nsecsElapsed() / 1e6;
        t.restart();
        {
            QPainter p(&tuval);
            l->verticalScrollBar()->render(&p);
        }
        cubuk += t.nsecsElapsed() / 1e6;
    }
    const double n = double(state.iterations());
    state.counters["kart26_ms"] = kartlar / n;
    state.counters["liste_ms"] = liste / n;
    state.counters["cubuk_ms"] = cubuk / n;
}

void BM_PanoSuruklemeKaresi(benchmark::State& state)
{
    PanoListesi* l = pano->sutun(0)->liste();
    for (int i = 0; i < 200; ++i) QCoreApplication::processEvents();
    const QPoint kart = l->visualRect(l->model()->index(0, 0)).center();
    QMouseEvent bas(QEvent::MouseButtonPress, kart, l->viewport()->mapToGlobal(kart), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(l->viewport(), &bas);
    QElapsedTimer t;
    t.start();
    while (!pano->surukleniyor() && t.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    int adim = 0;
    std::vector<double> duvar, cpu;
    for (auto _ : state) {
        const double d0 = bench::cpuMs(CLOCK_MONOTONIC), c0 = bench::cpuMs(CLOCK_THREAD_CPUTIME_ID);
        const int x = 150 + (adim++ % 40) * 25;
        const QPoint yer = pencere->mapToGlobal(QPoint(x, 300 + (adim % 7) * 10));
        QMouseEvent git(QEvent::MouseMove, l->viewport()->mapFromGlobal(yer), yer, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        const QRect once = pano->kopya()->geometry().adjusted(-30, -30, 30, 30);  // with its shadow
        QCoreApplication::sendEvent(l->viewport(), &git);
        const QRect sonra = pano->kopya()->geometry().adjusted(-30, -30, 30, 30);
        kare(QRegion(once) + QRegion(sonra));
        cpu.push_back(bench::cpuMs(CLOCK_THREAD_CPUTIME_ID) - c0);
        duvar.push_back(bench::cpuMs(CLOCK_MONOTONIC) - d0);
    }
    state.counters["kareMedyan_ms"] = bench::medyan(duvar);
    state.counters["kareCpuMedyan_ms"] = bench::medyan(cpu);
    state.counters["enUzunKareCpu_ms"] = cpu.empty() ? 0 : *std::max_element(cpu.begin(), cpu.end());
    QMouseEvent birak(QEvent::MouseButtonRelease, kart, l->viewport()->mapToGlobal(kart), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(l->viewport(), &birak);
    state.counters["surukleniyordu"] = adim > 0 ? 1 : 0;
}

void BM_PanoSutunKaydirma(benchmark::State& state)
{
    PanoListesi* l = pano->sutun(3)->liste();
    for (int i = 0; i < 200; ++i) QCoreApplication::processEvents();
    QScrollBar* sb = l->verticalScrollBar();
    std::vector<double> duvar, cpu;
    for (auto _ : state) {
        sb->setValue(0);
        while (sb->value() < sb->maximum()) {
            const double d0 = bench::cpuMs(CLOCK_MONOTONIC), c0 = bench::cpuMs(CLOCK_THREAD_CPUTIME_ID);
            sb->setValue(sb->value() + sb->singleStep() * 3);  // one wheel step
            kare(QRegion(QRect(l->mapTo(pencere, QPoint()), l->size())));  // the whole column, not only the strip that scrolled in
            cpu.push_back(bench::cpuMs(CLOCK_THREAD_CPUTIME_ID) - c0);
            duvar.push_back(bench::cpuMs(CLOCK_MONOTONIC) - d0);
        }
    }
    state.counters["enUzunKare_ms"] = *std::max_element(duvar.begin(), duvar.end());
    state.counters["enUzunKareCpu_ms"] = *std::max_element(cpu.begin(), cpu.end());
    state.counters["kareMedyan_ms"] = bench::medyan(duvar);
    state.counters["kareCpuMedyan_ms"] = bench::medyan(cpu);
    state.counters["toplam_px"] = sb->maximum();
}

BENCHMARK(BM_PanoCozumleme)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_PanoYanittanIlkKareye)->ArgName("yeni")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_PanoAdimlari)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_PanoTamBoyama)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_PanoKareParcalari)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_PanoSuruklemeKaresi)->Unit(benchmark::kMillisecond)->Iterations(100)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_PanoSutunKaydirma)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3)->ReportAggregatesOnly(true);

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
    QWidget w;
    // PANO_GENISLIK=<px>: another window width, for pictures of the first frame (PANO_ILK_KARE).
    const int genislik = qEnvironmentVariableIntValue("PANO_GENISLIK");
    w.resize(genislik > 0 ? genislik : 1280, 720);
    auto* l = new QVBoxLayout(&w);
    l->setContentsMargins(0, 0, 0, 0);
    pano = new ServisPanosu(&w);
    l->addWidget(pano);
    w.show();
    pencere = &w;
    QElapsedTimer acilis;
    acilis.start();
    while ((!w.windowHandle() || !w.windowHandle()->isExposed()) && acilis.elapsed() < 5000) QCoreApplication::processEvents();
    // The page made its columns when the statuses came; the measured loads fill them.
    pano->setVeri(durumlar(), {});
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    pano->setVeri(durumlar(), ServisKurallari::sayfaKayitlari(coz(yanit()), ServisKurallari::KayitModu::Acik));
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
