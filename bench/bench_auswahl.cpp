// Selection benchmarks on an A0 page of 10,000 mixed elements (wires, polygons, components):
// the hit test of one pointer position (a miss and a hit), a frame selection over the whole
// page, dragging 1,000 selected elements (set-up at the first move, then each move, then the
// whole gesture with what its release announces) and one arrow-key step of that selection.
#include "Grossseite.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace torvi {
namespace {

TGrossseite& Seite() {
    static TGrossseite g;
    return g;
}

void BM_TrefferVerfehlt(benchmark::State& state) {
    TEditor& e = Seite().s.e;
    const QPoint leer = e.PixelAusSeite({100 + 95, 100 + 70}); // between the cells' contents
    e.FindeElement(leer);                                      // builds the index
    for (auto _ : state) benchmark::DoNotOptimize(e.FindeElement(leer));
}
BENCHMARK(BM_TrefferVerfehlt)->Unit(benchmark::kMicrosecond);

void BM_TrefferGetroffen(benchmark::State& state) {
    TEditor& e = Seite().s.e;
    const QPoint linie = e.PixelAusSeite({4940 + 40, 4980 + 10}); // on the wire of element 6144
    if (!e.FindeElement(linie)) state.SkipWithError("no element at the point");
    for (auto _ : state) benchmark::DoNotOptimize(e.FindeElement(linie));
}
BENCHMARK(BM_TrefferGetroffen)->Unit(benchmark::kMicrosecond);

void BM_Rahmenauswahl(benchmark::State& state) {
    TEditor& e = Seite().s.e;
    for (auto _ : state) {
        state.PauseTiming();
        e.AllesDemarkieren();
        state.ResumeTiming();
        e.Auswahl().MarkiereImRahmen({0, 0, 11890, 8410});
    }
    state.counters["selected"] = double(e.Auswahl().Markierte().size());
}
BENCHMARK(BM_Rahmenauswahl)->Unit(benchmark::kMillisecond);

void BM_ZiehenStart(benchmark::State& state) {
    TGrossseite& g = Seite();
    g.Waehle1000();
    // Pressed on the wire of element 1, which is selected.
    for (auto _ : state) {
        g.s.t.Druecke({100 + 130, 100});
        g.s.t.Bewege({100 + 150, 120});
        state.PauseTiming();
        g.s.t.Taste(Qt::Key_Escape);
        g.s.t.Lasse({100 + 150, 120});
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ZiehenStart)->Unit(benchmark::kMillisecond);

void BM_ZiehenBewegen(benchmark::State& state) {
    TGrossseite& g = Seite();
    g.Waehle1000();
    g.s.t.Druecke({100 + 130, 100});
    g.s.t.Bewege({100 + 150, 120});
    int k = 0;
    for (auto _ : state) {
        ++k;
        g.s.t.Bewege({float(100 + 150 + (k % 50) * 7), float(120 + (k % 30) * 5)});
    }
    g.s.t.Taste(Qt::Key_Escape);
    g.s.t.Lasse({100, 100});
}
BENCHMARK(BM_ZiehenBewegen)->Unit(benchmark::kMillisecond);

// One whole drag-move gesture of 1,000 selected elements; the counters say how often the
// release announced a change and asked to rebuild the page's picture.
void BM_ZiehenGeste(benchmark::State& state) {
    TGrossseite& g = Seite();
    g.Waehle1000();
    int geaendert = 0, neuaufbau = 0, gesten = 0;
    g.s.e.OnGeaendert = [&](TEditor&) { ++geaendert; };
    g.s.e.OnNeuMalen = [&](TEditor&, bool seite) { neuaufbau += seite ? 1 : 0; };
    bool hin = true;
    for (auto _ : state) {
        const float dx = hin ? 20 : -20;
        g.s.t.Druecke({100 + 130, 100});
        g.s.t.Bewege({100 + 130 + dx / 2, 100});
        g.s.t.Bewege({100 + 130 + dx, 100});
        geaendert = neuaufbau = 0;
        g.s.t.Lasse({100 + 130 + dx, 100});
        ++gesten;
        hin = !hin;
    }
    state.counters["OnGeaendert beim Loslassen"] = geaendert;
    state.counters["Neuaufbau beim Loslassen"] = neuaufbau;
    g.s.e.OnGeaendert = nullptr;
    g.s.e.OnNeuMalen = [](TEditor&, bool) {};
}
BENCHMARK(BM_ZiehenGeste)->Unit(benchmark::kMillisecond);

void BM_Pfeiltaste(benchmark::State& state) {
    TGrossseite& g = Seite();
    g.Waehle1000();
    bool rechts = true;
    for (auto _ : state) {
        g.s.e.Verschieben(rechts ? TRichtung::Rechts : TRichtung::Links);
        rechts = !rechts;
    }
}
BENCHMARK(BM_Pfeiltaste)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace torvi

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
