// Undo benchmarks: one undo step of an A0 page of 10,000 mixed elements, one undo of that page
// with the repaint of a full-HD view, and the memory of 31 snapshots of a page holding a
// 36 MB picture (reported as counters: the picture's size and what the snapshots added).
#include "Grossseite.h"
#include "elements/PixelBitmap.h"
#include "surface/PainterSurface.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <unistd.h>

namespace torvi {
namespace {

void BM_UndoMerken(benchmark::State& state) {
    TGrossseite g;
    for (auto _ : state) g.s.e.UndoMerken();
    state.counters["elemente"] = double(g.s.e.Elemente.size());
}
BENCHMARK(BM_UndoMerken)->Unit(benchmark::kMillisecond);

// Undo of the whole page and the repaint of a 1920 x 1080 view of it.
void BM_RueckgaengigMitNeuzeichnen(benchmark::State& state) {
    TGrossseite g;
    QImage bild(1920, 1080, QImage::Format_RGB32);
    g.s.e.SichtBreite = bild.width();
    g.s.e.SichtHoehe = bild.height();
    for (auto _ : state) {
        state.PauseTiming();
        g.s.e.UndoMerken();
        state.ResumeTiming();
        g.s.e.Rueckgaengig();
        QPainter p(&bild);
        TPainterSurface surface(p);
        g.s.e.Paint(surface);
        benchmark::DoNotOptimize(bild.bits());
    }
}
BENCHMARK(BM_RueckgaengigMitNeuzeichnen)->Unit(benchmark::kMillisecond);

double ResidentMB() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> teile = f.readAll().split(' ');
    return teile.size() > 1 ? teile[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / 1e6 : 0;
}

// 31 snapshots of a page with a 3000 x 3000 picture of 32 bits (36 MB).
void BM_Bild36MBEinunddreissigSchnappschuesse(benchmark::State& state) {
    for (auto _ : state) {
        test::TAuswahlSeite s;
        QImage pixel(3000, 3000, QImage::Format_RGB32);
        pixel.fill(qRgb(90, 120, 200));
        auto b = std::make_unique<TPixelBitmap>();
        b->PastePicture(pixel);
        pixel = QImage();
        s.e.Elemente.push_back(std::move(b));
        s.Linie({{0, 0}, {10, 0}});
        const double vorher = ResidentMB();
        for (int i = 0; i < 31; ++i) {
            s.e.UndoMerken();
            s.e.Elemente.back()->MoveBy({1, 0});
        }
        const double nachher = ResidentMB();
        state.counters["bild_MB"] = 3000.0 * 3000 * 4 / 1e6;
        state.counters["schnappschuesse_MB"] = nachher - vorher;
        state.counters["schritte"] = double(s.e.UndoListe.size());
    }
}
BENCHMARK(BM_Bild36MBEinunddreissigSchnappschuesse)->Unit(benchmark::kMillisecond)->Iterations(1);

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
