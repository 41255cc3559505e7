// Library benchmarks: listing a folder of 1,000 library pages, loading and laying out a page of
// 200 components taken from the standard library, and repainting the panel while it scrolls.
#include "editor/Rueckfragen.h"
#include "io/Bibliothek.h"
#include "io/Datei.h"
#include "library/Bibo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace torvi {
namespace {

// Returns one temporary directory shared by every benchmark in the process; as a function-local
// static it lives until exit, so files written into it once are reused by later benchmarks and
// repetitions.
QTemporaryDir& Ordner() {
    static QTemporaryDir dir;
    return dir;
}

// A page of 200 components, cycling through the standard library.
QByteArray GrosseSeite() {
    // The bytes are built on the first call only; later calls return the cached copy, and an empty
    // array is the marker for not yet built.
    static QByteArray bytes;
    if (!bytes.isEmpty()) return bytes;
    TFesteAntworten antworten;
    TBibliothek standard(antworten);
    standard.OrdnerSetzen(QStringLiteral(TORVI_BIBO_VORGABE), false);
    TEditor seite;
    seite.IstBibliothek = true;
    seite.BlattName = QStringLiteral("Gross");
    // Each pass loads library page i modulo the page count and moves its components out, stopping
    // at exactly 200 even in mid-page. With pages of 30 components, for example, six whole pages
    // and 20 of the seventh would be taken.
    for (int i = 0; seite.Elemente.size() < 200; ++i) {
        standard.Laden(i % int(standard.Seiten().size()));
        for (auto& e : standard.Seite().Elemente) {
            if (seite.Elemente.size() >= 200) break;
            seite.Elemente.push_back(std::move(e));
        }
    }
    bytes = BibliothekBytes(seite);
    return bytes;
}

QString TausendSeiten() {
    static QString ordner;
    if (!ordner.isEmpty()) return ordner;
    ordner = Ordner().path() + QStringLiteral("/tausend");
    QDir().mkpath(ordner);
    TEditor seite;
    for (int i = 0; i < 1000; ++i) {
        // Because 7919 shares no factor with 1000, the sheet names form a reordering of 0 to 999:
        // each name is distinct but out of file order. For example, file LIB2.LIB gets "Seite
        // 838".
        seite.BlattName = QStringLiteral("Seite %1").arg((i * 7919) % 1000);
        QFile f(ordner + QStringLiteral("/LIB%1.LIB").arg(i + 1));
        f.open(QIODevice::WriteOnly);
        f.write(BibliothekBytes(seite));
    }
    return ordner;
}

void BM_SeitenListe(benchmark::State& state) {
    // The thousand files are written before the timed loop, so only the listing is measured.
    const QString ordner = TausendSeiten();
    for (auto _ : state) benchmark::DoNotOptimize(SeitenListe(ordner).size());
}
BENCHMARK(BM_SeitenListe)->Unit(benchmark::kMillisecond);

QString GrosseSeiteDatei() {
    const QString ordner = Ordner().path() + QStringLiteral("/gross");
    QDir().mkpath(ordner);
    QFile f(ordner + QStringLiteral("/LIB1.LIB"));
    // The file is written only when absent, so repeated calls reuse the file written first.
    if (!f.exists() && f.open(QIODevice::WriteOnly)) f.write(GrosseSeite());
    return ordner;
}

void BM_LadenUndLayout(benchmark::State& state) {
    TFesteAntworten antworten;
    TBibliothek bibo(antworten);
    bibo.OrdnerSetzen(GrosseSeiteDatei());
    for (auto _ : state) {
        // Each iteration reads the page from disk again, lays it out, moves the components to
        // their places and computes the layout once more on the moved page.
        bibo.Laden(0);
        const auto r = BerechneBiboRaster(190, 2, false, BiboPosten(bibo.Seite()));
        BiboVerschieben(bibo.Seite(), r);
        benchmark::DoNotOptimize(BerechneBiboRaster(190, 2, false, BiboPosten(bibo.Seite())).hoehe);
    }
    state.SetLabel(std::to_string(bibo.Seite().Elemente.size()) + " components");
}
BENCHMARK(BM_LadenUndLayout)->Unit(benchmark::kMillisecond);

// One frame: the box scrolls by 16 pixels and the newly visible part of the panel is painted
// (Qt repaints the whole viewport on this platform, so the whole visible part is drawn).
void BM_PanelScrollen(benchmark::State& state) {
    TFesteAntworten antworten;
    TBibliothek bibo(antworten);
    bibo.OrdnerSetzen(GrosseSeiteDatei());
    bibo.Laden(0);
    QByteArray transfer;
    QScrollArea box;
    box.resize(190, 600);
    TBibo panel(bibo, transfer, &box);
    panel.SetzeSpalten(int(state.range(0)));
    panel.SetzeHintModus(false);
    panel.SeiteGeladen();
    QImage bild(panel.width(), box.viewport()->height(), QImage::Format_ARGB32_Premultiplied);
    int y = 0;
    for (auto _ : state) {
        // The offset advances 16 pixels per frame and wraps at the scrollable height; std::max
        // keeps the modulus at least 1 when the panel is no taller than the viewport. With a panel
        // 2,000 px high and a 600 px image, y runs 16, 32, … 1392, then 8.
        y = (y + 16) % std::max(1, panel.height() - bild.height());
        // The painter is made per frame so it ends, and finishes its painting, at the end of each
        // iteration.
        QPainter p(&bild);
        panel.render(&p, QPoint(0, 0), QRegion(0, y, bild.width(), bild.height()));
    }
    state.SetLabel(std::to_string(state.range(0)) + " columns, " + std::to_string(bild.height()) +
                   " px visible");
}
BENCHMARK(BM_PanelScrollen)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace torvi

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A QApplication rather than a QGuiApplication because the panel and the scroll box are
    // widgets.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
