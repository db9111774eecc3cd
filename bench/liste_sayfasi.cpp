// A list page of accounts: the decode of their reply beside the fill and first paint of the same
// records as cards and as table rows, and the frames of scrolling through them.
// Goal: the paint step within the decode time, no scrolling frame over 50 ms.
// Sizes: VELOR_BENCH_ADET (default 5000, 20000, 80000 accounts).
#include "library/json/json.h"
#include "library/kit/kayit.modeli.h"
#include "library/kit/liste.sayfasi.h"
#include "library/models/ent.cari.h"
#include "library/theme/corporate.theme.h"
#include "library/theme/ikon.h"
#include "library/widgets/liste.kart.model.h"
#include "library/widgets/table.widget.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <benchmark/benchmark.h>

#include "boyut.h"
#include "cari.yaniti.h"

#include <cstdlib>
#include <map>
#include <string>

namespace {

using bench::cariListesiYaniti;

constexpr auto kAdetler = &bench::adetlerle<5000, 20000, 80000>;

const QSize kPencere(1000, 700);

QList<EntCari> oku(const QByteArray& yanit)
{
    const std::optional<JsonEl> kok = JsonBelge::parse(yanit);
    if (!kok) return {};
    return listeOku<EntCari>((*kok)["sonuc"]).value_or(QList<EntCari>());
}

const QList<EntCari>& kayitlar(int adet)
{
    static std::map<int, QList<EntCari>> l;
    auto it = l.find(adet);
    if (it == l.end()) it = l.emplace(adet, oku(cariListesiYaniti(adet))).first;
    return it->second;
}

qint64 kimlik(const EntCari& c) { return c.id.value_or(0); }

KayitModeli<EntCari>* kartModeli()
{
    auto* m = new KayitModeli<EntCari>(kimlik);
    const QIcon ikon = Ikon::icon(QStringLiteral("person"), CorporateTheme::primary);
    m->setKart([ikon](const EntCari& c) {
        return KartGorunumu{.ikon = ikon, .baslik = c.unvan.value_or(QString()),
                            .altYazi = listeAltYazi({c.cariKodu, c.telefon, c.il})};
    });
    return m;
}

KayitModeli<EntCari>* tabloModeli()
{
    auto* m = new KayitModeli<EntCari>(kimlik);
    m->setKolonlar({{QStringLiteral("Kod"), [](const EntCari& c) { return c.cariKodu.value_or(QString()); }},
                    {QStringLiteral("Ünvan"), [](const EntCari& c) { return c.unvan.value_or(QString()); }},
                    {QStringLiteral("Telefon"), [](const EntCari& c) { return c.telefon.value_or(QString()); }},
                    {QStringLiteral("İl"), [](const EntCari& c) { return c.il.value_or(QString()); }},
                    {QStringLiteral("Vergi No"), [](const EntCari& c) { return c.vergiNo.value_or(QString()); },
                     Qt::AlignRight}});
    return m;
}

// One frame of a view, as the window paints it.
void ciz(QAbstractItemView* v, QImage& tuval)
{
    QPainter p(&tuval);
    v->render(&p);
}

void BM_YanitCozumle(benchmark::State& st)
{
    for (auto _ : st) {
        QList<EntCari> l = oku(cariListesiYaniti(int(st.range(0))));
        benchmark::DoNotOptimize(l.size());
    }
}

// Fill (records into the model, the view's layout) and the first paint, from records in hand.
template<bool Tablo>
void BM_DoldurVeIlkBoya(benchmark::State& st)
{
    QImage tuval(kPencere, QImage::Format_ARGB32_Premultiplied);
    double doldurMs = 0, boyaMs = 0;
    for (auto _ : st) {
        st.PauseTiming();
        KayitModeli<EntCari>* m = Tablo ? tabloModeli() : kartModeli();
        QAbstractItemView* v = nullptr;
        if constexpr (Tablo) v = new TableWidget(m, {});
        else {
            auto* l = new ListeKartListesi;
            l->setModel(m);
            ListeSayfasiTabani::buyukListeIcinKur(l);
            v = l;
        }
        m->setParent(v);
        v->resize(kPencere);
        v->show();
        QCoreApplication::processEvents();  // the page is on screen when the answer comes
        QList<EntCari> l = kayitlar(int(st.range(0)));
        st.ResumeTiming();
        QElapsedTimer t;
        t.start();
        m->setKayitlar(std::move(l));
        if constexpr (Tablo) static_cast<TableWidget*>(v)->kolonlariSigdir();
        const qint64 dolu = t.nsecsElapsed();
        ciz(v, tuval);  // lays out what the first paint needs
        const qint64 bitti = t.nsecsElapsed();
        doldurMs += dolu / 1e6;
        boyaMs += (bitti - dolu) / 1e6;
        st.PauseTiming();
        delete v;
        st.ResumeTiming();
    }
    st.counters["doldur_ms"] = benchmark::Counter(doldurMs / double(st.iterations()));
    st.counters["ilk_boya_ms"] = benchmark::Counter(boyaMs / double(st.iterations()));
}

// Scrolling through the list a screen at a time, each step painted: the slowest frame.
template<bool Tablo>
void BM_KaydirmaKareleri(benchmark::State& st)
{
    KayitModeli<EntCari>* m = Tablo ? tabloModeli() : kartModeli();
    QAbstractItemView* v = nullptr;
    if constexpr (Tablo) v = new TableWidget(m, {});
    else {
        auto* l = new ListeKartListesi;
        l->setModel(m);
        ListeSayfasiTabani::buyukListeIcinKur(l);
        v = l;
    }
    m->setParent(v);
    v->resize(kPencere);
    v->show();
    QCoreApplication::processEvents();
    m->setKayitlar(kayitlar(int(st.range(0))));
    if constexpr (Tablo) static_cast<TableWidget*>(v)->kolonlariSigdir();
    // The rest of the layout runs in batches between frames; scrolling starts once it is done.
    QImage ilk(kPencere, QImage::Format_ARGB32_Premultiplied);
    ciz(v, ilk);
    double enUzunArka = 0;
    // Until the view holds no timer of its own: the batches run on one.
    while (!QAbstractEventDispatcher::instance()->registeredTimers(v).isEmpty()) {
        QElapsedTimer t;
        t.start();
        QCoreApplication::processEvents();
        enUzunArka = std::max(enUzunArka, t.nsecsElapsed() / 1e6);
    }
    st.counters["en_uzun_yerlesim_adimi_ms"] = benchmark::Counter(enUzunArka);
    QImage tuval(kPencere, QImage::Format_ARGB32_Premultiplied);
    QScrollBar* sb = v->verticalScrollBar();
    double enUzun = 0;
    int kare = 0;
    for (auto _ : st) {
        sb->setValue(0);
        // Small steps like a wheel at the top, then jumps through the whole list (the thumb dragged).
        for (int adim = 0; adim < 40; ++adim) {
            QElapsedTimer t;
            t.start();
            sb->setValue(sb->value() + 120);
            ciz(v, tuval);
            enUzun = std::max(enUzun, t.nsecsElapsed() / 1e6);
            ++kare;
        }
        for (int i = 1; i <= 40; ++i) {
            QElapsedTimer t;
            t.start();
            sb->setValue(int(qint64(sb->maximum()) * i / 40));
            ciz(v, tuval);
            enUzun = std::max(enUzun, t.nsecsElapsed() / 1e6);
            ++kare;
        }
    }
    st.counters["en_uzun_kare_ms"] = benchmark::Counter(enUzun);
    st.counters["kare"] = benchmark::Counter(kare);
    delete v;
}

BENCHMARK(BM_YanitCozumle)->Apply(kAdetler)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_DoldurVeIlkBoya<false>)->Name("BM_KartlarDoldurVeIlkBoya")->Apply(kAdetler)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_DoldurVeIlkBoya<true>)->Name("BM_TabloDoldurVeIlkBoya")->Apply(kAdetler)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_KaydirmaKareleri<false>)->Name("BM_KartlarKaydirma")->Apply(kAdetler)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_KaydirmaKareleri<true>)->Name("BM_TabloKaydirma")->Apply(kAdetler)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Tarih::yerelSaatDiliminiSabitle();
    QApplication app(argc, argv);
    CorporateTheme::apply(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
