// Report export of rows × 8 columns through ExcelIslemleri::raporExcel (save dialog answered in
// code) against the same cells written with bare spreadsheet-library calls.
//
//   bench_excel_export                     timings of both at 25,000, 100,000 and 400,000 rows
//                                          (VELOR_BENCH_ADET sets other counts)
//   bench_excel_export --rss=app|bare      one export in this process (of the first count), then its peak memory
//                                          (run each in its own process to compare peaks)
#include "library/belgeler/excel.islemleri.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QCoro/QCoroTask>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "boyut.h"
#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr auto kAdetler = &bench::adetlerle<25'000, 100'000, 400'000>;
constexpr int sutunSayisi = 8;

QList<QVariantList> veri(int satirSayisi)
{
    QList<QVariantList> satirlar;
    satirlar.reserve(satirSayisi + 1);
    satirlar.append({QStringLiteral("Cari"), QStringLiteral("Tarih"), QStringLiteral("Belge No"), QStringLiteral("Miktar"),
                     QStringLiteral("Tür"), QStringLiteral("Borç"), QStringLiteral("Alacak"), QStringLiteral("Açıklama")});
    for (int i = 0; i < satirSayisi; ++i) {
        satirlar.append({QStringLiteral("Cari %1 Ticaret Ltd. Şti.").arg(i % 5000),
                         QStringLiteral("%1.%2.2024").arg(1 + i % 28, 2, 10, QLatin1Char('0')).arg(1 + i % 12, 2, 10, QLatin1Char('0')),
                         i,
                         (i % 97) * 0.5,
                         i % 2 ? QStringLiteral("Satış") : QStringLiteral("Alış"),
                         i * 1.25,
                         (i % 1000) * 10.01,
                         QStringLiteral("Fatura açıklaması %1").arg(i)});
    }
    return satirlar;
}

// The rows of one size at a time: 400,000 rows hold about 300 MB.
const QList<QVariantList>& ortakVeri(int satirSayisi)
{
    static int adet = 0;
    static QList<QVariantList> v;
    if (adet != satirSayisi) {
        v = {};
        v = veri(satirSayisi);
        adet = satirSayisi;
    }
    return v;
}

bool sayiMi(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// The same cells, styles and widths with nothing but library calls.
void ciplakYaz(const QList<QVariantList>& satirlar, const QByteArray& yol)
{
    lxw_workbook* kitap = workbook_new(yol.constData());
    lxw_worksheet* sayfa = workbook_add_worksheet(kitap, "Rapor");
    lxw_format* baslik = workbook_add_format(kitap);
    format_set_bold(baslik);
    format_set_font_color(baslik, 0xFFFFFF);
    format_set_pattern(baslik, LXW_PATTERN_SOLID);
    format_set_bg_color(baslik, 0x1A237E);
    format_set_align(baslik, LXW_ALIGN_CENTER);
    for (qsizetype r = 0; r < satirlar.size(); ++r) {
        lxw_format* f = r == 0 ? baslik : nullptr;
        const QVariantList& satir = satirlar[r];
        for (qsizetype c = 0; c < satir.size(); ++c) {
            const QVariant& v = satir[c];
            if (sayiMi(v))
                worksheet_write_number(sayfa, lxw_row_t(r), lxw_col_t(c), v.toDouble(), f);
            else
                worksheet_write_string(sayfa, lxw_row_t(r), lxw_col_t(c), v.toString().toUtf8().constData(), f);
        }
    }
    worksheet_set_column(sayfa, 0, 0, 28, nullptr);
    worksheet_set_column(sayfa, 1, 1, 18, nullptr);
    if (workbook_close(kitap) != LXW_NO_ERROR) std::fprintf(stderr, "workbook_close failed\n");
}

// Runs one export to its end with the event loop turning, as in the program. Returns the longest
// time the loop could not turn (the window would not paint); the part before the first wait
// counts as well.
qint64 uygulamaIleYaz(const QList<QVariantList>& satirlar, const QString& yol)
{
    ExcelIslemleri::kayitDiyaloguAyarla([yol](QString, QString, QString) -> QCoro::Task<ExcelIslemleri::KayitSecimi> {
        ExcelIslemleri::KayitSecimi s;
        s.yol = yol;
        co_return s;
    });
    bool bitti = false;
    auto sar = [](QCoro::Task<> t, bool* b) -> QCoro::Task<> {
        co_await std::move(t);
        *b = true;
    };
    QElapsedTimer saat;
    saat.start();
    QTimer tik;  // the loop sleeps between events, as in the program; a tick every millisecond
    tik.start(1);
    auto is = sar(ExcelIslemleri::raporExcel(QStringLiteral("Rapor.xlsx"), satirlar), &bitti);
    qint64 son = saat.elapsed();
    qint64 enUzun = son;
    while (!bitti) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const qint64 simdi = saat.elapsed();
        enUzun = std::max(enUzun, simdi - son);
        son = simdi;
    }
    return enUzun;
}

QTemporaryDir& dizin()
{
    static QTemporaryDir d;
    return d;
}

void BM_RaporExcel(benchmark::State& state)
{
    const auto& v = ortakVeri(int(state.range(0)));
    const QString yol = dizin().filePath(QStringLiteral("uygulama.xlsx"));
    qint64 durma = 0;
    for (auto _ : state) durma = std::max(durma, uygulamaIleYaz(v, yol));
    state.counters["bayt"] = double(QFileInfo(yol).size());
    // Longest stretch the event loop did not turn during an export.
    state.counters["en_uzun_durma_ms"] = double(durma);
    state.SetItemsProcessed(state.iterations() * state.range(0) * sutunSayisi);
}

void BM_CiplakKutuphane(benchmark::State& state)
{
    const auto& v = ortakVeri(int(state.range(0)));
    const QByteArray yol = QFile::encodeName(dizin().filePath(QStringLiteral("ciplak.xlsx")));
    for (auto _ : state) ciplakYaz(v, yol);
    state.counters["bayt"] = double(QFileInfo(QString::fromLocal8Bit(yol)).size());
    state.SetItemsProcessed(state.iterations() * state.range(0) * sutunSayisi);
}

// The floor of the figure above on this machine: the same loop with nothing to do for as long as
// a 400,000-row export takes. What it shows is the scheduler (other processes), not the app.
void BM_BosDongu(benchmark::State& state)
{
    qint64 durma = 0;
    for (auto _ : state) {
        QElapsedTimer saat;
        saat.start();
        QTimer tik;
        tik.start(1);
        qint64 son = 0;
        while (saat.elapsed() < 7000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            const qint64 simdi = saat.elapsed();
            durma = std::max(durma, simdi - son);
            son = simdi;
        }
    }
    state.counters["en_uzun_durma_ms"] = double(durma);
}
BENCHMARK(BM_BosDongu)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

BENCHMARK(BM_CiplakKutuphane)->Apply(kAdetler)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_RaporExcel)->Apply(kAdetler)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

// The workbook alone, built on the calling thread: how long the window froze when the export
// built it there.
void BM_KitapYerinde(benchmark::State& state)
{
    const auto& v = ortakVeri(int(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ExcelIslemleri::raporBaytlari(v, std::nullopt, QStringLiteral("Rapor")));
}
BENCHMARK(BM_KitapYerinde)->Apply(kAdetler)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

long tepeKb()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--rss=", 6) != 0) continue;
        const bool ciplak = std::strcmp(argv[i] + 6, "bare") == 0;
        const auto& v = ortakVeri(bench::adetler({100'000}).front());
        const long veriKb = tepeKb();
        if (ciplak)
            ciplakYaz(v, QFile::encodeName(dizin().filePath(QStringLiteral("ciplak.xlsx"))));
        else
            uygulamaIleYaz(v, dizin().filePath(QStringLiteral("uygulama.xlsx")));
        std::printf("%s: peak %ld KiB (input rows alone %ld KiB)\n", ciplak ? "bare" : "app", tepeKb(), veriKb);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
