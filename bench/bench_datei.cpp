// Large-document benchmark: saving and loading a document of 100 pages with 1,000 mixed
// elements each (lines, polygons, rectangles, circles, texts, components with their texts),
// and rendering one page of 10,000 such elements at 150 dpi as "torvi-cli render" does.
#include "Rendern.h"
#include "support/AlleArten.h"

#include "editor/Dokument.h"
#include "io/Datei.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>

namespace torvi {
namespace {

constexpr int kSeiten = 100;
constexpr int kElementeJeSeite = 1000;
constexpr int kElementeGrosseSeite = 10000;

// Ten elements of six kinds around (x, y); `n` numbers the component.
void Zehn(TElementList& liste, float x, float y, int32_t n) {
    liste.push_back(test::Draht({{x, y}, {x + 60, y}, {x + 60, y + 40}}));
    liste.push_back(
        test::Draht({{x, y + 50}, {x + 30, y + 70}, {x + 90, y + 50}, {x + 90, y + 90}}));
    for (float d : {0.f, 100.f}) {
        auto p = std::make_unique<TPolygon>();
        p->Punkte = {{x + d, y + 100}, {x + d + 50, y + 100}, {x + d + 25, y + 140}};
        p->NoFill = false;
        liste.push_back(std::move(p));
        auto r = std::make_unique<TRechteck>();
        r->SetCorners({x + d + 100, y, x + d + 150, y + 40});
        liste.push_back(std::move(r));
        auto k = std::make_unique<TKreis>();
        k->BuildEllipse(x + d + 100, y + 50, x + d + 140, y + 90);
        liste.push_back(std::move(k));
    }
    liste.push_back(test::Beschriftung("Blatt <PAGENO> <PROJEKT>", {x + 160, y + 110}));
    liste.push_back(test::Widerstand(x + 200, y + 60, n));
}

// As many elements as asked, in a grid of ten-element cells that stays on the A3 page, so that
// rendering draws every one of them (a 10,000-element page packs its cells closely).
void Elemente(TElementList& liste, int anzahl) {
    const int zellen = anzahl / 10;
    const int spalten = int(std::ceil(std::sqrt(zellen * 4200.0 / 2970.0)));
    const int zeilen = (zellen + spalten - 1) / spalten;
    const float breite = (4200.f - 260.f) / float(spalten);
    const float hoehe = (2970.f - 150.f) / float(zeilen);
    for (int i = 0; i < zellen; ++i)
        Zehn(liste, float(i % spalten) * breite, float(i / spalten) * hoehe, i + 1);
}

void Seite(TEditor& seite, int anzahl) {
    seite.BreiteMM = 420;
    seite.HoeheMM = 297;
    TElementList liste;
    Elemente(liste, anzahl);
    test::AufSeite(seite, liste);
}

TDokument& GrossesDokument() {
    static TDokument d;
    if (d.Seiten.empty()) {
        d.Variablen.Setzen("Projekt", "Netzteil");
        for (int s = 0; s < kSeiten; ++s) d.NeuesBlatt(QStringLiteral("Blatt %1").arg(s + 1));
        for (auto& s : d.Seiten) Seite(*s, kElementeJeSeite);
        d.AktivesBlatt = 0;
    }
    return d;
}

QTemporaryDir& Ordner() {
    static QTemporaryDir ordner;
    return ordner;
}

void BM_Speichern(benchmark::State& state) {
    TDokument& d = GrossesDokument();
    const QString datei = Ordner().filePath("gross.trv");
    TFesteAntworten still;
    for (auto _ : state)
        if (!DateiSpeichern(d, datei, TDateiArt::Dokument, still))
            state.SkipWithError("not written");
    state.SetBytesProcessed(state.iterations() * QFileInfo(datei).size());
}
BENCHMARK(BM_Speichern)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Laden(benchmark::State& state) {
    TDokument& quelle = GrossesDokument();
    const QString datei = Ordner().filePath("laden.trv");
    TFesteAntworten still;
    if (!DateiSpeichern(quelle, datei, TDateiArt::Dokument, still)) {
        state.SkipWithError("not written");
        return;
    }
    for (auto _ : state) {
        TDokument d;
        if (!DateiLaden(d, datei, TDateiArt::Dokument, still)) state.SkipWithError("not read");
        if (d.Seiten.size() != size_t(kSeiten)) state.SkipWithError("pages missing");
        state.PauseTiming(); // freeing the document is not part of loading
        d.Seiten.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Laden)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Rendern150dpi(benchmark::State& state) {
    TDokument d;
    d.Variablen.Setzen("Projekt", "Netzteil");
    TEditor& seite = d.NeuesBlatt("Gross");
    Seite(seite, kElementeGrosseSeite);
    if (seite.Elemente.size() != size_t(kElementeGrosseSeite)) state.SkipWithError("elements");
    // Keeps the page as a document, so that the command-line tool can be timed on it too.
    const QString ablage = qEnvironmentVariable("TORVI_BENCH_SEITE");
    TFesteAntworten still;
    if (!ablage.isEmpty() && !DateiSpeichern(d, ablage, TDateiArt::Dokument, still))
        state.SkipWithError("page document not written");
    for (auto _ : state) {
        const QImage bild = cli::SeiteRendern(seite, 150);
        if (bild.isNull()) state.SkipWithError("no picture");
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(BM_Rendern150dpi)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace torvi

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
