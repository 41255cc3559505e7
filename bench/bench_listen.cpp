// List benchmarks: the component list of 10 pages with 10,000 components in each mode, the
// renumbering of 10,000 components on an A0 page column by column in 5 mm areas, and the link
// list of 5,000 links against 5,000 targets.
#include "editor/Numerierung.h"
#include "lists/ListenFixture.h"
#include "lists/core/Stueckliste.h"
#include "lists/core/Verbindungslisten.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace torvi {
namespace {

// The ten prefixes are picked by index modulo 10, so each prefix gets every tenth component.
const char* const kPraefixe[] = {"R", "C", "L", "D", "T", "U", "K", "X", "F", "Q"};

// 10 pages of 1,000 components: ten prefixes, 40 values each, some named by hand.
TDokument& Grossdokument() {
    // Static, so the 10,000 components are built once and shared by all four ranges of
    // BM_Stueckliste.
    static TDokument d;
    // A non-empty page list means the document is already built; without this return each call
    // would append ten more pages.
    if (!d.Seiten.empty()) return d;
    int n = 0;
    for (int s = 0; s < 10; ++s) {
        TEditor& seite = d.NeuesBlatt(QStringLiteral("Blatt %1").arg(s + 1));
        for (int i = 0; i < 1000; ++i, ++n) {
            const QString p = kPraefixe[n % 10];
            const QString wert = QString::number(n % 40) + "k";
            // Every 17th component gets a full hand-written name plus the extra "SMD" field
            // instead of a bare prefix. For example, n = 17 becomes "X17" with value "17k".
            if (n % 17 == 0)
                test::Hinzu(seite, {p + QString::number(n), 0, false, wert, "SMD"});
            else
                test::Hinzu(seite, {p, n, true, wert});
        }
    }
    return d;
}

void BM_Stueckliste(benchmark::State& state) {
    TDokument& d = Grossdokument();
    TStuecklistenOptionen o;
    // The range argument 0..3 is a two-bit mask: bit 0 switches value collecting on and bit 1
    // selects the quantity order. For example, 3 runs collecting with quantity order.
    o.werteSammeln = state.range(0) & 1;
    o.ordnung = state.range(0) & 2 ? TGruppenOrdnung::Haeufigkeit : TGruppenOrdnung::Alphabetisch;
    // Each pass rebuilds the whole chain (collect from all pages, turn into list components, build
    // the rows), so the time covers every step.
    for (auto _ : state) {
        const TStueckliste l =
            ErzeugeStueckliste(ListenBauteile(SammleBauteile(d, AlleSeiten(d))), o);
        // Using the row count keeps the compiler from dropping the list build.
        benchmark::DoNotOptimize(l.zeilen.size());
    }
    state.SetLabel(std::string(o.werteSammeln ? "collect " : "single ") +
                   (o.ordnung == TGruppenOrdnung::Haeufigkeit ? "quantity" : "alphabetical"));
}
BENCHMARK(BM_Stueckliste)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_Neunumerieren(benchmark::State& state) {
    TDokument d;
    TEditor& seite = d.NeuesBlatt("A0");
    seite.BreiteMM = 1189;
    seite.HoeheMM = 841;
    seite.NumOrdnung = 1;
    seite.NumRaster = 50;
    // Positions are multiples taken modulo ten times the page size in mm, which scatters the
    // components over the sheet. For example, i = 1 lands at (7919, 104729 % 8410 = 3809).
    for (int i = 0; i < 10000; ++i)
        test::Hinzu(seite, {kPraefixe[i % 10], 0, true, "1k"},
                    {float((i * 7919) % 11890), float((i * 104729) % 8410)});
    for (auto _ : state) {
        // A fresh counter on each pass, so every run numbers from the same start.
        TAutoNumListe zaehler;
        Neunumerieren(seite, zaehler);
        // Whatever the renumbering leaves in the undo list is dropped outside the timed part, so
        // it neither piles up over iterations nor counts.
        state.PauseTiming();
        seite.UndoListe.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Neunumerieren)->Unit(benchmark::kMillisecond);

void BM_Linkliste(benchmark::State& state) {
    TDokument d;
    for (int s = 0; s < 10; ++s) {
        TEditor& seite = d.NeuesBlatt(QStringLiteral("Blatt %1").arg(s + 1));
        for (int i = 0; i < 500; ++i) {
            const int n = s * 500 + i;
            // Each page adds 500 targets, so the document holds Z0 to Z4999.
            seite.Elemente.push_back(test::Label(seite, QStringLiteral("Z%1").arg(n), {}, true));
            // Links point to targets on other pages, every 50th nowhere.
            const QString ziel =
                n % 50 == 0 ? QStringLiteral("fehlt") : QStringLiteral("Z%1").arg((n * 37) % 5000);
            // For example, n = 200 on the first page links to Z2400 on page 5, and n = 50 links to
            // "fehlt", which no label is named.
            seite.Elemente.push_back(
                test::Label(seite, QStringLiteral("nach %1").arg(ziel), ziel, false));
        }
    }
    // Only the row count is kept, which is enough to stop the call from being optimised away.
    for (auto _ : state) benchmark::DoNotOptimize(Linkzeilen(d).size());
}
BENCHMARK(BM_Linkliste)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace torvi

int main(int argc, char** argv) {
    // The offscreen platform lets QGuiApplication start without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Initialize removes the benchmark flags from argv before the selected benchmarks run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
