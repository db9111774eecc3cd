// The stock count with 10,000 stock cards (VELOR_BENCH_ADET sets another count), loaded from a fake server into the page as the menu
// shows it (1280x800): applying a load (sort, filter, model) to its first painted frame; a
// keystroke in the 5,000th row's input to the model holding the text; the same keystroke to the
// painted frame (the row, the counters, the chip); a search keystroke filtering all cards.
#include "fakeserver.h"

#include "../boyut.h"

#include "library/json/json.h"
#include "library/depo/localstorage.h"
#include "library/gezinme/navigator.h"
#include "library/istek/sunucu.adresi.h"
#include "library/models/ent.stok.h"
#include "library/theme/corporate.theme.h"
#include "pages/stoklar/stok.sayim.h"
#include "pages/stoklar/stok.sayim.model.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <clocale>

namespace {

// Times one stock count page that lives for the whole run. main starts a fake server with
// generated card and balance replies, shows the page, waits for its first load and checks the card
// count before the benchmarks run. The benchmarks then share that page through a global pointer,
// driving it with synthetic key events or by handing it records directly, and pump the event loop
// to get the resulting work done. Because the page keeps its text between runs, a benchmark has to
// leave its input as it found it.
const int kStok = bench::adet(10000);
// Zero-based: 10,000 cards give 4999. The count must be at least 2, since 0 or 1 would give row
// -1.
const int kSatir = kStok / 2 - 1;  // the middle row (the 5,000th of 10,000)

Navigator* nav = nullptr;
StokSayim* sayfa = nullptr;

std::string stokYaniti()
{
    // Brand and category follow from the card number, so the reply is the same on every call. Card
    // 7 becomes STK-00007, brand 7 % 6 = 1 (Zirve), category 7 % 5 = 2 (Yapı), price 10.5 + 7 =
    // 17.5.
    const char* markalar[] = {"Demir", "Zirve", "Işık", "Renkli", "Öz", "Çelik"};
    const char* kategoriler[] = {"Hırdavat", "Elektrik", "Yapı", "Boya", "Sıhhi Tesisat"};
    QJsonArray a;
    for (int i = 1; i <= kStok; ++i)
        a.append(QJsonObject{{"id", i},
                             {"stokKodu", QStringLiteral("STK-%1").arg(i, 5, 10, QLatin1Char('0'))},
                             {"stokAdi", QStringLiteral("Ürün %1 %2").arg(QString::fromUtf8(markalar[i % 6])).arg(i, 5, 10, QLatin1Char('0'))},
                             {"birimAdi", "Adet"},
                             {"stokMarka", QString::fromUtf8(markalar[i % 6])},
                             {"tanimliFiyat", 10.5 + i % 90},
                             {"kategoriAdi", QString::fromUtf8(kategoriler[i % 5])},
                             {"kdvOrani", 20},
                             {"dovizId", 1}});
    return QJsonDocument(a).toJson(QJsonDocument::Compact).toStdString();
}

std::string bakiyeYaniti()
{
    QJsonArray a;
    // Balances run from -5 to 44 and include negative stock: card 50 gets -5, card 49 gets 44. The
    // ids match those in stokYaniti, so no card lacks a balance.
    for (int i = 1; i <= kStok; ++i) a.append(QJsonObject{{"stokId", i}, {"miktar", double(i % 50) - 5}});
    return QJsonDocument(a).toJson(QJsonDocument::Compact).toStdString();
}

void olaylar()
{
    // Handling one event can post another, such as a layout that then asks for a repaint, so a
    // single pass could return before the paint.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The 5,000th row in sight, with its input open.
QLineEdit* satirGirdisi()
{
    QTreeView* l = sayfa->liste();
    l->scrollTo(sayfa->model()->index(kSatir), QAbstractItemView::PositionAtCenter);
    // The row's input is looked up only after the scroll has been processed. The result is null
    // when no input of that name exists, and callers must check for it.
    olaylar();
    const qint64 id = sayfa->model()->kimlik(kSatir);
    return l->viewport()->findChild<QLineEdit*>(QStringLiteral("sayilan_%1").arg(id));
}

void tus(QWidget* w, int key, const QString& metin)
{
    QKeyEvent basma(QEvent::KeyPress, key, Qt::NoModifier, metin);
    QKeyEvent birakma(QEvent::KeyRelease, key, Qt::NoModifier, metin);
    // sendEvent delivers directly and returns once the widget has handled the key, so the effect
    // on the text can be read at once without the event loop.
    QApplication::sendEvent(w, &basma);
    QApplication::sendEvent(w, &birakma);
}

// Types "7" or takes it away again, so the text stays short whatever the iteration count.
void yazVeyaSil(QLineEdit* e, int i)
{
    // Callers count i from 0 in each run, so the input must start empty. Their iteration counts
    // (200, 100, 50) are even, so the last key is a Backspace and the next repetition starts empty
    // too.
    if (i % 2 == 0) tus(e, Qt::Key_7, QStringLiteral("7"));
    else tus(e, Qt::Key_Backspace, QString());
}

void BM_SayimYuklemedenIlkKareye(benchmark::State& state)
{
    // The load's answer as the page gets it, read once; each iteration applies it anew.
    const auto stoklar = JsonBelge::parse(QByteArray::fromStdString(stokYaniti()));
    const auto bakiyeler = JsonBelge::parse(QByteArray::fromStdString(bakiyeYaniti()));
    const QList<EntStok> liste = listeOku<EntStok>(*stoklar).value_or(QList<EntStok>());
    const SayiHaritasi harita = haritaOku(*bakiyeler, "stokId", "miktar").value_or(SayiHaritasi());
    for (auto _ : state) {
        sayfa->verileriKoy(liste, harita);
        olaylar();
    }
    // An unreadable reply falls back to an empty list above, which would show here as a count of
    // 0.
    state.counters["stok"] = sayfa->model()->stokSayisi();
}

void BM_SayimTusModele(benchmark::State& state)
{
    QLineEdit* e = satirGirdisi();
    if (!e) {
        state.SkipWithError("no input in the 5,000th row");
        return;
    }
    e->setFocus();
    const qint64 id = sayfa->model()->kimlik(kSatir);
    int i = 0;
    for (auto _ : state) {
        yazVeyaSil(e, i);
        const QString beklenen = i % 2 == 0 ? QStringLiteral("7") : QString();
        // Compared before any events are pumped, so the text must reach the model within the key
        // press itself.
        if (sayfa->model()->girdi(id) != beklenen) state.SkipWithError("the model missed the keystroke");
        ++i;
        // Painting is kept out of the measured time, yet still done so that pending work doesn't
        // pile up into the next keystroke.
        state.PauseTiming();
        olaylar();
        state.ResumeTiming();
    }
}

void BM_SayimTusKareye(benchmark::State& state)
{
    QLineEdit* e = satirGirdisi();
    if (!e) {
        state.SkipWithError("no input in the 5,000th row");
        return;
    }
    e->setFocus();
    int i = 0;
    for (auto _ : state) {
        yazVeyaSil(e, i++);
        // What the keystroke dirtied gets painted: the row, the counters, the chip.
        olaylar();
    }
}

void BM_SayimTusTamKare(benchmark::State& state)
{
    QLineEdit* e = satirGirdisi();
    if (!e) {
        state.SkipWithError("no input in the 5,000th row");
        return;
    }
    e->setFocus();
    int i = 0;
    for (auto _ : state) {
        yazVeyaSil(e, i++);
        olaylar();
        // grab renders the page with its children into a pixmap, including parts the keystroke
        // left untouched; the difference from BM_SayimTusKareye is roughly that cost.
        benchmark::DoNotOptimize(sayfa->grab());  // the whole page painted again
    }
}

void BM_SayimAramaTusu(benchmark::State& state)
{
    auto* arama = sayfa->findChild<QLineEdit*>(QStringLiteral("raporArama"));
    arama->setFocus();
    int i = 0;
    for (auto _ : state) {
        // Alternates between filtering by "z" and going back to the empty search, so the time is
        // an average of narrowing and restoring the list.
        if (i++ % 2 == 0) tus(arama, Qt::Key_Z, QStringLiteral("z"));
        else tus(arama, Qt::Key_Backspace, QString());
        olaylar();
    }
    // The page is shared, so a leftover search would filter the list for whatever runs next.
    arama->clear();
    olaylar();
}

BENCHMARK(BM_SayimYuklemedenIlkKareye)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_SayimTusModele)->Unit(benchmark::kMicrosecond)->Iterations(200)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_SayimTusKareye)->Unit(benchmark::kMillisecond)->Iterations(100)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_SayimTusTamKare)->Unit(benchmark::kMillisecond)->Iterations(50)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_SayimAramaTusu)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    // Must be set before QApplication, which picks its platform plugin on construction. Offscreen
    // lets the run work without a display, while a platform chosen by the caller is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // Comes after QApplication, whose construction on Unix adopts the user's locale; a Turkish one
    // would make C number functions use a decimal comma.
    std::setlocale(LC_NUMERIC, "C");
    CorporateTheme::apply(app);
    QTemporaryDir dir;
    // Settings go to a temporary folder that is deleted at exit, so the run starts without stored
    // ones.
    LocalStorage::instance().openAtForTests(dir.filePath(QStringLiteral("ayarlar.ini")));
    FakeApiServer s;
    s.setReply("/api/Stok/StokListesi", FakeApiServer::ok(stokYaniti()));
    s.setReply("/api/StokHareket/Bakiyeler", FakeApiServer::ok(bakiyeYaniti()));
    if (!s.start()) return 1;
    SunucuAdresi::tekAdresAyarla(s.url());

    Navigator n;
    n.resize(1280, 800);
    n.show();
    nav = &n;
    sayfa = new StokSayim;
    n.pushRoute(sayfa);
    // Bounds the wait for the first load to 30 seconds, so a load that never finishes ends in the
    // count check below.
    QElapsedTimer t;
    t.start();
    while (sayfa->tamamlananYukleme() < 1 && t.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    olaylar();
    // Exit code 2 marks a load that timed out or came incomplete; code 1 above means the server
    // did not start.
    if (sayfa->model()->stokSayisi() != kStok) return 2;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    s.stop();
    return 0;
}
