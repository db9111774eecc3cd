// The invoice report with 20,000 sales invoices: the reply decoded; the reply to the painted
// table (decode, the rows built on a worker, the table filled, one frame painted at 1280 × 800);
// a header tap sorting all rows, painted; a search keystroke (filter, counts, totals, the table,
// painted). The goals: the painted table within 1.5× the decode, a sort and a keystroke each
// under 50 ms of the UI thread.
#include "library/classes/json.h"
#include "library/rapor/rapor.tablo.h"
#include "pages/raporlar/fatura.rapor.h"
#include "pages/raporlar/fatura.rapor.hesap.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QCoro/QCoroTask>
#include <benchmark/benchmark.h>

namespace {

constexpr int kFatura = 20000;

const QByteArray& yanit()
{
    static const QByteArray b = [] {
        QByteArray s = R"({"sonucDurum":1,"sonucHata":null,"sonuc":{"ozet":{"satisAdet":20000,"alisAdet":0,"maliyetEksikUrun":0,"satisMatrah":1,"satisToplam":1,"alisMatrah":0,"alisToplam":0,"maliyet":0,"brutKar":1,"karYuzde":1,"stoksuzSatis":0},"satislar":[)";
        for (int i = 0; i < kFatura; ++i) {
            if (i) s += ',';
            const int n = (i * 7919) % kFatura;
            s += QStringLiteral(R"({"id":%1,"kalem":%2,"cari":"Cari %3 Ticaret","fisNo":"F%4","belgeNo":"%5","tarih":"2025-%6-%7T10:00:00","matrah":%8.5,"kdv":%9.1,"toplam":%10.6,"maliyet":%11,"kar":%12,"karYuzde":%13.2,"maliyetEksik":%14})")
                     .arg(i + 1).arg(1 + i % 7).arg(n).arg(i + 1, 6, 10, QLatin1Char('0'))
                     .arg(i % 3 == 0 ? QStringLiteral("VLR2025%1").arg(i, 9, 10, QLatin1Char('0')) : QString())
                     .arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                     .arg(n * 3).arg(n % 97).arg(n * 3 + n % 97).arg(n * 2).arg(n - n * 2 / 3).arg(n % 50)
                     .arg(i % 11 == 0 ? QStringLiteral("true") : QStringLiteral("false"))
                     .toUtf8();
        }
        s += R"(],"alislar":[],"urunler":[]}})";
        return s;
    }();
    return b;
}

std::optional<EntFaturaRapor> coz()
{
    const auto kok = JsonBelge::parse(yanit());
    if (!kok) return std::nullopt;
    return EntFaturaRapor::fromJson((*kok)["sonuc"]);
}

RaporTabloVerisi tabloVerisi(const FaturaRaporVerisi& v, const QList<int>& gecen)
{
    RaporTabloVerisi t{.kolonlar = FaturaRaporHesap::kolonlar(FaturaBolum::satis), .satirlar = {}, .toplam = {},
                       .bosMetin = FaturaRaporHesap::bosMetin(FaturaBolum::satis)};
    QList<EntFaturaRaporSatir> l;
    t.satirlar.reserve(gecen.size());
    for (const int i : gecen) {
        t.satirlar.append(v.satislar.satirlar[i]);
        l.append(v.satislar.kayitlar[i]);
    }
    t.toplam = FaturaRaporHesap::faturaToplami(FaturaBolum::satis, l);
    return t;
}

void ciz(RaporTablo& t)
{
    t.liste()->viewport()->repaint();
    QCoreApplication::processEvents();
}

void BM_Coz(benchmark::State& st)
{
    for (auto _ : st) benchmark::DoNotOptimize(coz());
}
BENCHMARK(BM_Coz)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_YanittanTabloya(benchmark::State& st)
{
    RaporTablo t;
    t.resize(1280, 800);
    t.show();
    for (auto _ : st) {
        FaturaRaporVerisi v = QCoro::waitFor(FaturaRapor::veriYap(coz()));
        t.goster(QStringLiteral("satis"), tabloVerisi(v, v.satislar.suz(QString())));
        ciz(t);
    }
}
BENCHMARK(BM_YanittanTabloya)->Unit(benchmark::kMillisecond)->UseRealTime();

struct Hazir {
    RaporTablo t;
    FaturaRaporVerisi v;
    Hazir()
    {
        t.resize(1280, 800);
        t.show();
        v = QCoro::waitFor(FaturaRapor::veriYap(coz()));
        t.goster(QStringLiteral("satis"), tabloVerisi(v, v.satislar.suz(QString())));
        ciz(t);
    }
};

// The UI thread's share of a sort: the header tap to the painted frame, the worker's sort awaited
// with the loop running; the longest stop of the loop is reported beside it.
void BM_Sirala(benchmark::State& st)
{
    Hazir h;
    qint64 enUzun = 0;
    int kolon = 0;
    for (auto _ : st) {
        QElapsedTimer z;
        z.start();
        h.t._sirala(kolon = (kolon + 1) % 7);
        enUzun = std::max(enUzun, z.nsecsElapsed());
        while (h.t.siralaniyor()) {
            QElapsedTimer d;
            d.start();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            enUzun = std::max(enUzun, d.nsecsElapsed());
        }
        QElapsedTimer p;
        p.start();
        ciz(h.t);
        enUzun = std::max(enUzun, p.nsecsElapsed());
    }
    st.counters["enUzunDurusMs"] = double(enUzun) / 1e6;
}
BENCHMARK(BM_Sirala)->Unit(benchmark::kMillisecond)->UseRealTime();

// A search keystroke under an active sort: filter, table, paint; as the page does it.
void BM_AramaTusu(benchmark::State& st)
{
    Hazir h;
    h.t._sirala(5);
    while (h.t.siralaniyor()) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const QStringList aramalar{QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("vlr"), QString()};
    int i = 0;
    qint64 enUzun = 0;
    for (auto _ : st) {
        QElapsedTimer z;
        z.start();
        const QList<int> gecen = h.v.satislar.suz(aramalar[i++ % aramalar.size()]);
        h.t.goster(QStringLiteral("satis"), tabloVerisi(h.v, gecen));
        enUzun = std::max(enUzun, z.nsecsElapsed());
        while (h.t.siralaniyor()) {
            QElapsedTimer d;
            d.start();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            enUzun = std::max(enUzun, d.nsecsElapsed());
        }
        ciz(h.t);
    }
    st.counters["enUzunDurusMs"] = double(enUzun) / 1e6;
}
BENCHMARK(BM_AramaTusu)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
