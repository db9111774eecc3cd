// Reading a user's workbook for the bulk import: rows × 12 columns written by our export
// (shared strings, numbers, a date column), through the reader alone and through the whole
// import reading, in place and on a worker with the event loop turning.
//
//   bench_excel_import                 timings at 5,000, 20,000 and 80,000 rows (the reader keeps
//                                      at most 1,000,000 cells; the import takes 5,000 rows and
//                                      refuses a bigger file after reading it); VELOR_BENCH_ADET
//                                      sets others
//   bench_excel_import --rss           one import reading (of the first count), then its peak memory beside the
//                                      workbook's unpacked XML size (goal: under 4×)
//   bench_excel_import --yaz=PATH      writes the workbook, for the by-hand comparison:
//                                      /usr/bin/time -v soffice --headless --convert-to csv PATH
#include "library/belgeler/excel.aktarim.h"
#include "library/belgeler/excel.okuyucu.h"

#include "library/arkaplan/arka.plan.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <xlsxwriter.h>
#include <zip.h>

#include "boyut.h"

#include <cstdio>
#include <cstring>
#include <map>

namespace {

constexpr auto kAdetler = &bench::adetlerle<5000, 20000, 80000>;
constexpr int sutunSayisi = 12;

QByteArray kitapYaz(int satirSayisi)
{
    QTemporaryDir dizin;
    const QByteArray yol = QFile::encodeName(dizin.filePath(QStringLiteral("stok.xlsx")));
    lxw_workbook* wb = workbook_new(yol.constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Stoklar");
    lxw_format* tarih = workbook_add_format(wb);
    format_set_num_format(tarih, "dd.mm.yyyy");
    const char* basliklar[sutunSayisi] = {"Stok Kodu", "Stok Adı", "Birim", "Kategori", "Marka", "KDV %", "Satış Fiyatı",
                                          "Döviz", "Açılış Miktarı", "Birim Maliyet", "Tarih", "Not"};
    for (int c = 0; c < sutunSayisi; ++c) worksheet_write_string(ws, 0, lxw_col_t(c), basliklar[c], nullptr);
    for (int r = 1; r <= satirSayisi; ++r) {
        const QByteArray kod = QStringLiteral("STK-%1").arg(r, 5, 10, QLatin1Char('0')).toUtf8();
        const QByteArray ad = QStringLiteral("Ürün %1 Çelik Vida %2 mm").arg(r).arg(r % 40).toUtf8();
        const QByteArray not_ = QStringLiteral("Raf %1, depo %2").arg(r % 90).arg(r % 3).toUtf8();
        worksheet_write_string(ws, lxw_row_t(r), 0, kod.constData(), nullptr);
        worksheet_write_string(ws, lxw_row_t(r), 1, ad.constData(), nullptr);
        worksheet_write_string(ws, lxw_row_t(r), 2, r % 3 ? "Adet" : "Kutu", nullptr);
        worksheet_write_string(ws, lxw_row_t(r), 3, r % 2 ? "Hırdavat" : "Bağlantı", nullptr);
        worksheet_write_string(ws, lxw_row_t(r), 4, r % 5 ? "Demir" : "Öz Çelik", nullptr);
        worksheet_write_number(ws, lxw_row_t(r), 5, r % 4 ? 20 : 10, nullptr);
        worksheet_write_number(ws, lxw_row_t(r), 6, 12.5 + r * 0.01, nullptr);
        worksheet_write_string(ws, lxw_row_t(r), 7, r % 7 ? "TL" : "USD", nullptr);
        worksheet_write_number(ws, lxw_row_t(r), 8, r % 50, nullptr);
        worksheet_write_number(ws, lxw_row_t(r), 9, 8.25 + r * 0.005, nullptr);
        worksheet_write_number(ws, lxw_row_t(r), 10, 45000 + r % 365, tarih);
        worksheet_write_string(ws, lxw_row_t(r), 11, not_.constData(), nullptr);
    }
    if (workbook_close(wb) != LXW_NO_ERROR) return {};
    QFile f(QString::fromLocal8Bit(yol));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QByteArray& kitap(int satirSayisi)
{
    static std::map<int, QByteArray> kitaplar;
    QByteArray& b = kitaplar[satirSayisi];
    if (b.isEmpty()) b = kitapYaz(satirSayisi);
    return b;
}

// Unpacked size of the XML parts, as the archive states it.
qint64 xmlBoyutu(const QByteArray& b)
{
    zip_error_t e;
    zip_error_init(&e);
    zip_source_t* s = zip_source_buffer_create(b.constData(), zip_uint64_t(b.size()), 0, &e);
    zip_t* z = s ? zip_open_from_source(s, ZIP_RDONLY, &e) : nullptr;
    qint64 toplam = 0;
    for (zip_int64_t i = 0; z && i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        if (zip_stat_index(z, zip_uint64_t(i), 0, &st) == 0 && QByteArray(st.name).endsWith(".xml")) toplam += qint64(st.size);
    }
    if (z) zip_discard(z);
    zip_error_fini(&e);
    return toplam;
}

void BM_Okuyucu(benchmark::State& state)
{
    const int satirSayisi = int(state.range(0));
    const QByteArray& b = kitap(satirSayisi);
    for (auto _ : state) {
        const OkunanKitap k = excelOku(b, true);
        benchmark::DoNotOptimize(k.sayfalar.size());
        if (!k.ok() || k.sayfalar[0].satirlar.size() != satirSayisi + 1) state.SkipWithError("okunamadı");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * sutunSayisi);
}

void BM_AktarimOkuma(benchmark::State& state)
{
    const int satirSayisi = int(state.range(0));
    const QByteArray& b = kitap(satirSayisi);
    for (auto _ : state) {
        const AktarimOkumasi o = excelAktarimOku(b, true);
        benchmark::DoNotOptimize(o.sonuc);
        // Above 5,000 rows the import refuses the file, once it has been read.
        const bool beklenen = satirSayisi <= 5000 ? o.sonuc && o.sonuc->satirlar.size() == satirSayisi : bool(o.hata);
        if (!beklenen) state.SkipWithError("okunamadı");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * sutunSayisi);
}

// The import page's reading as it runs now: on a worker, the event loop turning meanwhile.
// Counter: the longest stretch the loop could not turn.
void BM_AktarimOkumaIscide(benchmark::State& state)
{
    const QByteArray& b = kitap(int(state.range(0)));
    qint64 enUzun = 0;
    for (auto _ : state) {
        bool bitti = false;
        auto yol = [&]() -> QCoro::Task<> {
            auto oku = [b] { return excelAktarimOku(b, true); };  // outside the co_await (g++ 12)
            AktarimOkumasi o = co_await arkaPlanda(std::move(oku));
            benchmark::DoNotOptimize(o.sonuc);
            bitti = true;
        };
        QElapsedTimer saat;
        saat.start();
        QTimer tik;
        tik.start(1);
        auto is = yol();
        qint64 son = saat.elapsed(), durma = son;
        while (!bitti) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            const qint64 simdi = saat.elapsed();
            durma = std::max(durma, simdi - son);
            son = simdi;
        }
        enUzun = std::max(enUzun, durma);
    }
    state.counters["en_uzun_durma_ms"] = double(enUzun);
}

BENCHMARK(BM_Okuyucu)->Apply(kAdetler)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AktarimOkuma)->Apply(kAdetler)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AktarimOkumaIscide)->Apply(kAdetler)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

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
    const auto kitap = [] { return ::kitap(bench::adetler({5000}).front()); };
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--yaz=", 6) == 0) {
            QFile f(QString::fromLocal8Bit(argv[i] + 6));
            if (!f.open(QIODevice::WriteOnly) || f.write(kitap()) != kitap().size()) return 1;
            std::printf("%s: %lld bytes, unpacked XML %lld bytes\n", argv[i] + 6, qlonglong(kitap().size()),
                        qlonglong(xmlBoyutu(kitap())));
            return 0;
        }
        if (std::strcmp(argv[i], "--rss") == 0) {
            const QByteArray b = kitap();
            const long once = tepeKb();
            const AktarimOkumasi o = excelAktarimOku(b, true);
            const long sonra = tepeKb();
            const qint64 xml = xmlBoyutu(b);
            std::printf("rows %lld; file %lld KiB, unpacked XML %lld KiB; peak before %ld KiB, after %ld KiB: reading added %ld KiB "
                        "(%.2f× the XML)\n",
                        qlonglong(o.sonuc ? o.sonuc->satirlar.size() : -1), qlonglong(b.size() / 1024), qlonglong(xml / 1024), once,
                        sonra, sonra - once, double(sonra - once) * 1024 / double(xml));
            return 0;
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
