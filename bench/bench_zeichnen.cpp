// Drawing benchmarks. On an A0 page of 10,000 mixed elements: the connection snap of one
// pointer position (on a connection point and in empty space), one pointer move of the line
// tool (cross-hair, snapping and status), and one repaint of a 1920 x 1080 view while a rubber
// line moves (the kept page picture and the figures over it). On a page of lines and texts at
// fit zoom: a full repaint through the page (texts smoothed and not) against plain QPainter
// drawing the same lines and (smoothed) texts.
#include "Grossseite.h"
#include "editor/SeitenBild.h"
#include "elements/Text.h"
#include "support/TestKontext.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace torvi {
namespace {

TGrossseite& Seite() {
    static TGrossseite g;
    return g;
}

void BM_AnschlussPunktTreffer(benchmark::State& state) {
    TEditor& e = Seite().s.e;
    // The pin end of the component in the middle cell (row 50, column 50: i = 5050).
    const TPunkt nahe{100 + 50 * 110 + 20 + 40 + 2, 100 + 50 * 80 + 20 + 1};
    bool gefangen = false;
    for (auto _ : state) {
        TPunkt p = nahe;
        gefangen = e.AnschlussPunkt(p);
        benchmark::DoNotOptimize(p);
    }
    if (!gefangen) state.SkipWithError("no connection point found");
}
BENCHMARK(BM_AnschlussPunktTreffer)->Unit(benchmark::kMicrosecond);

void BM_AnschlussPunktLeer(benchmark::State& state) {
    TEditor& e = Seite().s.e;
    const TPunkt leer{100 + 50 * 110 + 95, 100 + 50 * 80 + 70};
    for (auto _ : state) {
        TPunkt p = leer;
        benchmark::DoNotOptimize(e.AnschlussPunkt(p));
    }
}
BENCHMARK(BM_AnschlussPunktLeer)->Unit(benchmark::kMicrosecond);

// One move of the line tool: cross-hair on the grid, its connection snap, the rubber point
// with angle snap and the status texts.
void BM_FadenkreuzBewegen(benchmark::State& state) {
    TEditor& e = Seite().s.e;
    e.OnStatus = [](TEditor&, const TStatusInfo& i) { benchmark::DoNotOptimize(i.xText); };
    e.SetzeWerkzeug(TWerkzeug::Polyline);
    test::TSeitenTreiber& t = Seite().s.t;
    const TPunkt a{100 + 50 * 110 + 30, 100 + 50 * 80 + 33};
    const TPunkt b{100 + 50 * 110 + 62, 100 + 50 * 80 + 21};
    t.Bewege(a);
    int i = 0;
    for (auto _ : state) t.Bewege(++i % 2 ? a : b);
    e.SetzeWerkzeug(TWerkzeug::Standard);
    e.OnStatus = nullptr;
}
BENCHMARK(BM_FadenkreuzBewegen)->Unit(benchmark::kMicrosecond);

// The view's paint while a rubber line follows the pointer: the kept picture is copied and
// the figures painted over it.
void BM_GummilinieNeuMalen(benchmark::State& state) {
    TEditor& e = Seite().s.e;
    test::TSeitenTreiber& t = Seite().s.t;
    const QSize sicht(1920, 1080);
    e.SichtBreite = sicht.width();
    e.SichtHoehe = sicht.height();
    e.ScrollPosH = 2000;
    e.ScrollPosV = 1500;
    e.Links = -e.ScrollPosH;
    e.Oben = -e.ScrollPosV;
    e.SetzeWerkzeug(TWerkzeug::Polyline);
    const TPunkt start{4200, 3200};
    t.Klick(start);
    QImage bild(sicht, QImage::Format_RGB32);
    TSeitenBild seitenBild;
    const TMalOptionen o;
    int i = 0;
    for (auto _ : state) {
        t.Bewege({start.x + 300 + float(++i % 50) * 10, start.y + 200});
        QPainter p(&bild);
        seitenBild.Male(p, e, sicht, QRect(QPoint(0, 0), sicht), o, Qt::gray);
    }
    t.Rechtsklick(start);
    t.Rechtsklick(start);
    e.SetzeWerkzeug(TWerkzeug::Standard);
}
BENCHMARK(BM_GummilinieNeuMalen)->Unit(benchmark::kMillisecond);

// An A3 page of 2,000 wires and 500 labels at fit zoom in 1920 x 1080.
struct TLinienUndTexte {
    TEditor e;
    std::vector<std::vector<QPointF>> linien;
    std::vector<std::pair<QPointF, QString>> texte;
    TLinienUndTexte() {
        e.BreiteMM = 420;
        e.HoeheMM = 297;
        e.SichtBreite = 1920;
        e.SichtHoehe = 1080;
        e.ZoomBlatt();
        e.Links = -e.ScrollPosH;
        e.Oben = -e.ScrollPosV;
        for (int i = 0; i < 2000; ++i) {
            const float x = float(100 + (i % 50) * 80), y = float(100 + (i / 50) * 70);
            auto l = std::make_unique<TPolyline>();
            l->Punkte = {{x, y}, {x + 60, y}, {x + 60, y + 40}};
            l->Connect(e.Hooks());
            std::vector<QPointF> q;
            for (const TPunkt& p : l->Punkte) q.emplace_back(p.x, p.y);
            linien.push_back(std::move(q));
            e.Elemente.push_back(std::move(l));
        }
        for (int i = 0; i < 500; ++i) {
            const float x = float(120 + (i % 25) * 160), y = float(130 + (i / 25) * 140);
            auto t = std::make_unique<TText>();
            t->Connect(e.Hooks());
            t->SetText(QStringLiteral("K%1").arg(i));
            t->MoveBy({x, y});
            texte.emplace_back(QPointF(x, y), t->Text);
            e.Elemente.push_back(std::move(t));
        }
    }
};

TLinienUndTexte& LinienUndTexte() {
    static TLinienUndTexte s;
    return s;
}

// Argument 1: texts smoothed, as the editor starts; 0: smoothing switched off.
void BM_SeiteGanzNeuMalen(benchmark::State& state) {
    TLinienUndTexte& s = LinienUndTexte();
    TestKontext().TextAntiAliasing = state.range(0) != 0;
    const QSize sicht(1920, 1080);
    QImage bild(sicht, QImage::Format_RGB32);
    TSeitenBild seitenBild;
    TMalOptionen o;
    o.Raster = false;
    for (auto _ : state) {
        seitenBild.Ungueltig();
        QPainter p(&bild);
        seitenBild.Male(p, s.e, sicht, QRect(QPoint(0, 0), sicht), o, Qt::gray);
    }
    TestKontext().TextAntiAliasing = false;
}
BENCHMARK(BM_SeiteGanzNeuMalen)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_QPainterGleicheSeite(benchmark::State& state) {
    TLinienUndTexte& s = LinienUndTexte();
    const QSize sicht(1920, 1080);
    QImage bild(sicht, QImage::Format_RGB32);
    const double z = s.e.Zoom();
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(std::max(1, int(40 * z)));
    for (auto _ : state) {
        QPainter p(&bild);
        p.fillRect(QRect(QPoint(0, 0), sicht), Qt::gray);
        p.fillRect(QRect(s.e.Links, s.e.Oben, s.e.PixelBreite(), s.e.PixelHoehe()), Qt::white);
        p.translate(s.e.Links, s.e.Oben);
        p.scale(z, z);
        p.setPen(QPen(Qt::black, 0));
        for (const auto& l : s.linien) p.drawPolyline(l.data(), int(l.size()));
        p.resetTransform();
        p.setFont(schrift);
        for (const auto& [wo, text] : s.texte)
            p.drawText(QPointF(wo.x() * z + s.e.Links, wo.y() * z + s.e.Oben), text);
    }
}
BENCHMARK(BM_QPainterGleicheSeite)->Unit(benchmark::kMillisecond);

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
