// Printing: opening the preview on a page of 10,000 elements, the preview's repaint while the
// drawing is dragged, and spooling ten such pages to the PDF printer (time and peak memory).
#include "Grossseite.h"
#include "print/DruckAuftrag.h"
#include "print/DruckVorschau.h"

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace torvi {
namespace {

std::unique_ptr<QPrinter> PdfDrucker(const QString& datei = {}) {
    // The same high-resolution A4 PDF printer serves the previews and the spooling.
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setPageSize(QPageSize(QPageSize::A4));
    p->setOutputFileName(datei);
    return p;
}

// The A0 page fitted on A4, as a user prints it.
void Anpassen(TEditor& seite) {
    seite.Druck.Frei = true;
    seite.Druck.Prozent = 24;
}

void BM_VorschauOeffnen(benchmark::State& state) {
    TGrossseite g;
    Anpassen(g.s.e);
    const auto drucker = PdfDrucker();
    for (auto _ : state) {
        // The preview is built, sized and loaded inside the loop, so opening is timed in full; the
        // page is built once before it.
        TDruckVorschau v(*drucker);
        v.resize(1280, 800);
        v.Laden({&g.s.e}, {QStringLiteral("A0")}, 0, QStringLiteral("gross.trv"));
        benchmark::DoNotOptimize(v.PapierBild());
    }
}
BENCHMARK(BM_VorschauOeffnen)->Unit(benchmark::kMillisecond);

void BM_VorschauZiehen(benchmark::State& state) {
    TGrossseite g;
    Anpassen(g.s.e);
    const auto drucker = PdfDrucker();
    TDruckVorschau v(*drucker);
    v.resize(1280, 800);
    v.Laden({&g.s.e}, {QStringLiteral("A0")}, 0, QStringLiteral("gross.trv"));
    // The first paper picture is made before the loop, so the timed frames measure only the
    // repaint after a drag.
    v.PapierBild();
    int schritt = 1;
    for (auto _ : state) {
        v.Ziehen({double(schritt), 1});
        // The step changes sign each frame, so the drawing moves back and forth by one unit and
        // does not drift.
        schritt = -schritt;
        benchmark::DoNotOptimize(v.PapierBild());
    }
}
BENCHMARK(BM_VorschauZiehen)->Unit(benchmark::kMillisecond);

void BM_ZehnSeitenSpoolen(benchmark::State& state) {
    std::vector<std::unique_ptr<TGrossseite>> seiten;
    std::vector<TEditor*> zeiger;
    for (int i = 0; i < 10; ++i) {
        seiten.push_back(std::make_unique<TGrossseite>());
        Anpassen(seiten.back()->s.e);
        // The pointers stay valid while the vector grows, since each page is owned by its own
        // unique_ptr.
        zeiger.push_back(&seiten.back()->s.e);
    }
    QTemporaryDir dir;
    for (auto _ : state) {
        // Each iteration makes a new printer writing the same file again.
        const auto drucker = PdfDrucker(dir.filePath(QStringLiteral("zehn.pdf")));
        if (!SeitenDrucken(*drucker, zeiger, JobTitel(QStringLiteral("gross.trv"))))
            state.SkipWithError("the PDF printer did not start");
    }
    rusage r{};
    // The peak covers the whole process, earlier benchmarks included; on Linux ru_maxrss is in
    // kilobytes, hence the division by 1024.
    getrusage(RUSAGE_SELF, &r);
    state.counters["peak_MB"] = double(r.ru_maxrss) / 1024;
}
BENCHMARK(BM_ZehnSeitenSpoolen)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
} // namespace torvi

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
