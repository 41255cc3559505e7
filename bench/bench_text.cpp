// Drawing 2,000 labels on one page: the first draw builds every outline, later draws only
// transform and fill the cached ones.
#include "elements/Text.h"
#include "support/TestKontext.h"
#include "surface/PainterSurface.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using namespace torvi;

constexpr int kLabels = 2000;

// Returns a new set of labels on each call; BM_FirstDraw calls it once per iteration so that every
// timed draw works on new objects.
std::vector<std::unique_ptr<TText>> Page() {
    std::vector<std::unique_ptr<TText>> page;
    page.reserve(kLabels);
    for (int i = 0; i < kLabels; ++i) {
        auto t = std::make_unique<TText>();
        t->SetTextAndFont(QStringLiteral("R%1 10k").arg(i), t->Schrift, false, 30);
        // Twenty labels per row, 140 units apart, with rows 20 units apart. For example, label 45
        // sits at (40 + 5·140, 40 + 2·20) = (740, 80).
        t->PlaceAt({float(40 + (i % 20) * 140), float(40 + (i / 20) * 20)});
        page.push_back(std::move(t));
    }
    return page;
}

// The surface is made per call around the given image, so its cost is inside the timed draw.
void DrawAll(std::vector<std::unique_ptr<TText>>& page, QImage& image) {
    TPainterSurface s(&image);
    for (auto& t : page) t->Draw(s);
}

// Both benchmarks set the shared test context here before drawing: view scale 0.4 and the
// smoothing chosen by the argument.
void SetUpView(bool smooth) {
    TestKontext().ViewTransform = {0.4, 0.4, 0, 0};
    TestKontext().TextAntiAliasing = smooth;
}

void BM_FirstDraw(benchmark::State& state) {
    SetUpView(state.range(0) != 0);
    QImage image(1200, 850, QImage::Format_RGB32);
    for (auto _ : state) {
        // Building the labels and clearing the image stay outside the timing, so only the first
        // draw is measured.
        state.PauseTiming();
        auto page = Page();
        image.fill(Qt::white);
        state.ResumeTiming();
        DrawAll(page, image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FirstDraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RepeatedDraw(benchmark::State& state) {
    SetUpView(state.range(0) != 0);
    QImage image(1200, 850, QImage::Format_RGB32);
    auto page = Page();
    // An untimed draw first builds every outline, and its build count becomes the baseline.
    DrawAll(page, image);
    const long builds = TText::OutlineBuildCount();
    for (auto _ : state) {
        image.fill(Qt::white);
        DrawAll(page, image);
        benchmark::DoNotOptimize(image.constBits());
    }
    // A different count means a timed draw rebuilt outlines, so the result is marked as an error
    // rather than reported as cached drawing.
    if (TText::OutlineBuildCount() != builds) state.SkipWithError("outlines were rebuilt");
}
BENCHMARK(BM_RepeatedDraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Offscreen is set only when the variable is empty, so a platform chosen in the environment
    // wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Unknown arguments end the run with exit code 1 before anything is measured.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
