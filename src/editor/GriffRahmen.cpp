// Handle geometry and painting. The rotate-style glyphs are drawn from a few strokes instead of
// bitmap resources, inverted against the page below so they show on any colour.
#include "editor/GriffRahmen.h"

#include "surface/Surface.h"

#include <QPolygonF>
#include <cmath>

namespace torvi {

namespace {

struct TPixelRahmen {
    int l, t, r, b, cx, cy;
};

TPixelRahmen PixelRahmen(const TRechteckF& g, float zoom) {
    TPixelRahmen p{RoundEven(double(g.x1) * zoom),
                   RoundEven(double(g.y1) * zoom),
                   RoundEven(double(g.x2) * zoom),
                   RoundEven(double(g.y2) * zoom),
                   0,
                   0};
    p.cx = p.l + (p.r - p.l) / 2;
    p.cy = p.t + (p.b - p.t) / 2;
    return p;
}

// Left, top of each handle relative to the frame; the size squares are 8 pixels, the glyphs 16.
struct TVersatz {
    int x, y;
};

// The glyph of each handle in a 16 x 16 cell: corners turn, middles shear.
enum class TGlyphe { Drehen, ScherenH, ScherenV };

constexpr TGlyphe kGlyphen[TGriffRahmen::kAnzahl] = {
    TGlyphe::Drehen, TGlyphe::ScherenH, TGlyphe::Drehen, TGlyphe::ScherenV,
    TGlyphe::Drehen, TGlyphe::ScherenH, TGlyphe::Drehen, TGlyphe::ScherenV};

// Strokes of the top-left turning glyph: a quarter arc about the frame's corner with an arrow
// head at each end. Other corners mirror it.
std::vector<QPolygonF> DrehStriche() {
    QPolygonF bogen;
    for (int k = 0; k <= 8; ++k) {
        const double w = kPi + k * (kPi / 2) / 8;
        bogen << QPointF(14 + 11 * std::cos(w), 14 + 11 * std::sin(w));
    }
    const QPolygonF spitze1{{1, 11}, {3, 15}, {6, 12}};
    const QPolygonF spitze2{{11, 1}, {15, 3}, {12, 6}};
    return {bogen, spitze1, spitze2};
}

// A double arrow across the cell, horizontal; the vertical one swaps the axes.
std::vector<QPolygonF> ScherStriche() {
    return {QPolygonF{{2, 8}, {14, 8}}, QPolygonF{{5, 5}, {2, 8}, {5, 11}},
            QPolygonF{{11, 5}, {14, 8}, {11, 11}}};
}

std::vector<QPolygonF> Glyphe(int i) {
    std::vector<QPolygonF> striche;
    switch (kGlyphen[i]) {
    case TGlyphe::Drehen: {
        striche = DrehStriche();
        // 0 top-left as drawn, 2 top-right, 4 bottom-right, 6 bottom-left.
        const bool spiegelX = i == 2 || i == 4, spiegelY = i == 4 || i == 6;
        for (QPolygonF& p : striche)
            for (QPointF& q : p) q = {spiegelX ? 16 - q.x() : q.x(), spiegelY ? 16 - q.y() : q.y()};
        break;
    }
    case TGlyphe::ScherenH:
        striche = ScherStriche();
        break;
    case TGlyphe::ScherenV:
        striche = ScherStriche();
        for (QPolygonF& p : striche)
            for (QPointF& q : p) q = {q.y(), q.x()};
        break;
    }
    return striche;
}

} // namespace

std::array<QRect, TGriffRahmen::kAnzahl> TGriffRahmen::Rechtecke(float zoom) const {
    const TPixelRahmen p = PixelRahmen(Grenzen, zoom);
    std::array<QRect, kAnzahl> r;
    if (!DrehStil) {
        const TVersatz ecken[kAnzahl] = {
            {p.l - 12, p.t - 12}, {p.cx - 4, p.t - 12}, {p.r + 4, p.t - 12}, {p.r + 4, p.cy - 4},
            {p.r + 4, p.b + 4},   {p.cx - 4, p.b + 4},  {p.l - 12, p.b + 4}, {p.l - 12, p.cy - 4}};
        for (int i = 0; i < kAnzahl; ++i) r[size_t(i)] = QRect(ecken[i].x, ecken[i].y, 8, 8);
        return r;
    }
    const TVersatz ecken[kAnzahl] = {
        {p.l - 14, p.t - 14}, {p.cx - 8, p.t - 22}, {p.r - 2, p.t - 14}, {p.r + 6, p.cy - 8},
        {p.r - 2, p.b - 2},   {p.cx - 8, p.b + 6},  {p.l - 14, p.b - 2}, {p.l - 22, p.cy - 8}};
    for (int i = 0; i < kAnzahl; ++i) r[size_t(i)] = QRect(ecken[i].x, ecken[i].y, 16, 16);
    return r;
}

int TGriffRahmen::Treffer(QPoint pixel, float zoom) const {
    if (!Sichtbar) return -1;
    const auto r = Rechtecke(zoom);
    // QRect::contains counts the right and bottom edges as outside, as the handles do.
    for (int i = kAnzahl - 1; i >= 0; --i)
        if (r[size_t(i)].contains(pixel)) return i;
    return -1;
}

TPunkt TGriffRahmen::Position(int i) const {
    const float cx = (Grenzen.x1 + Grenzen.x2) / 2, cy = (Grenzen.y1 + Grenzen.y2) / 2;
    const TPunkt p[kAnzahl] = {
        {Grenzen.x1, Grenzen.y1}, {cx, Grenzen.y1}, {Grenzen.x2, Grenzen.y1}, {Grenzen.x2, cy},
        {Grenzen.x2, Grenzen.y2}, {cx, Grenzen.y2}, {Grenzen.x1, Grenzen.y2}, {Grenzen.x1, cy}};
    return p[((i % kAnzahl) + kAnzahl) % kAnzahl];
}

QRect TGriffRahmen::Bereich(float zoom) const {
    QRect u;
    for (const QRect& r : Rechtecke(zoom)) u = u.united(r.adjusted(-1, -1, 1, 1));
    return u;
}

void TGriffRahmen::Male(TSurface& s, float zoom, int links, int oben) const {
    if (!Sichtbar) return;
    s.SetPixelMapping(links, oben);
    const auto rechtecke = Rechtecke(zoom);
    if (!DrehStil) {
        for (const QRect& r : rechtecke) {
            s.FillRect(QRectF(r.x() - 1, r.y() - 1, 10, 10),
                       {Rgb(255, 255, 255), TBrushStyle::Solid});
            s.FillRect(QRectF(r), {Rgb(0, 0, 0), TBrushStyle::Solid});
        }
        return;
    }
    TPen pen;
    pen.color = Rgb(0, 0, 0);
    pen.width = 2;
    pen.mode = TPenMode::NotXor;
    s.SetPen(pen);
    for (int i = 0; i < kAnzahl; ++i) {
        const QPointF o = rechtecke[size_t(i)].topLeft();
        for (QPolygonF strich : Glyphe(i)) {
            strich.translate(o);
            s.Polyline(strich);
        }
    }
}

int TPunktGriffe::Treffer(QPoint pixel, float zoom) const {
    for (int i = int(Punkte.size()) - 1; i >= 0; --i) {
        const TPunkt& p = *Punkte[size_t(i)];
        const int x = RoundEven(double(p.x) * zoom), y = RoundEven(double(p.y) * zoom);
        if (pixel.x() >= x - kHalb && pixel.x() <= x + kHalb && pixel.y() >= y - kHalb &&
            pixel.y() <= y + kHalb)
            return i;
    }
    return -1;
}

void TPunktGriffe::Male(TSurface& s, float zoom, int links, int oben) const {
    s.SetPixelMapping(links, oben);
    for (const TPunkt* p : Punkte) {
        const int x = RoundEven(double(p->x) * zoom), y = RoundEven(double(p->y) * zoom);
        const QRectF r(x - kHalb, y - kHalb, 2 * kHalb, 2 * kHalb);
        s.FillRect(r.adjusted(-1, -1, 1, 1), {Rgb(0, 0, 0), TBrushStyle::Solid});
        s.FillRect(r, {Rgb(255, 255, 255), TBrushStyle::Solid});
    }
}

} // namespace torvi
