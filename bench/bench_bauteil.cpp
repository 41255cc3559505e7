// The component properties dialog opening on a component of 500 symbol elements, 100 of them
// contacts (made, filled and shown; the target is 30 ms).
#include "dialogs/BauteilDlg.h"
#include "elements/Bauteil.h"
#include "support/AlleArten.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace torvi {
namespace {

std::unique_ptr<TBauteil> GrossesBauteil() {
    auto b = test::Widerstand(0, 0, 1);
    for (int i = 0; i < 400; ++i) b->Symbol->Add(test::Draht({{float(i), 0}, {float(i), 100}}));
    for (int i = 0; i < 95; ++i)
        b->Symbol->Add(test::Anschluss(QString::number(i + 3), {float(i * 10), -20}));
    return b;
}

void BM_BauteilDialogOeffnen(benchmark::State& state) {
    auto b = GrossesBauteil();
    for (auto _ : state) {
        TBauteilDlg dlg;
        dlg.Laden(*b);
        dlg.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(dlg.width());
    }
    state.SetLabel("500 elements, 97 contacts");
}
BENCHMARK(BM_BauteilDialogOeffnen)->Unit(benchmark::kMillisecond);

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
