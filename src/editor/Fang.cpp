// The snapping functions.
#include "editor/Fang.h"

#include <algorithm>
#include <cmath>

namespace torvi {
namespace {

double Grad(double rad) {
    return rad * 180.0 / kPi;
}
double Bogen(double grad) {
    return grad * kPi / 180.0;
}

// Shift suspends the grid, and a grid step of 0 or less turns it off, which also keeps RasterPunkt
// and RasterDelta from dividing by zero.
bool RasterAn(const TFang& f) {
    return f.Einstellungen.RasterFang && !f.Shift && f.Raster > 0;
}

bool MagnetAn(const TFang& f) {
    return !f.Einstellungen.MagnetlinienAusgeblendet && !f.Shift;
}

// The capture distance is in screen pixels. While grid snapping is set, it is at least one grid
// step on screen: with Raster 10 and Zoom 3 the step is 30 pixels, which beats 20.
double MagnetFangPixel(const TFang& f) {
    double c = kMagnetFangPixel;
    if (f.Einstellungen.RasterFang) c = std::max(c, double(RoundEven(f.Raster * f.Zoom)));
    return c;
}

// The position of the later line within reach of one edge, as a correction of the offset.
template <typename Linie, typename Lage>
void MagnetAchse(std::span<const Linie> linien, Lage lage, double zoom, double fang,
                 std::initializer_list<float> kanten, float d, float& ergebnis) {
    // Every line is tested against every edge with the same d, and each hit overwrites ergebnis,
    // so the last hit wins. For an edge at 100, d 7 and a line at 110, h is -3; at zoom 2 that is
    // 6 pixels, so ergebnis becomes 10 and the edge lands on 110.
    for (const Linie& m : linien)
        for (const float kante : kanten) {
            const double h = double(d) + kante - lage(m);
            if (std::abs(h * zoom) < fang) ergebnis = float(d - h);
        }
}

} // namespace

// ox and oy are the origin reduced modulo the step, keeping its sign, so the grid passes through
// the origin. With origin 23, step 10 and x 17: ox is 3, RoundEven(1.4) is 1, and x becomes 13.
TPunkt RasterPunkt(const TFang& f, TPunkt p) {
    if (!RasterAn(f)) return p;
    const double s = f.Raster;
    const double ox = f.Ursprung.x - std::trunc(f.Ursprung.x / s) * s;
    const double oy = f.Ursprung.y - std::trunc(f.Ursprung.y / s) * s;
    return {float(RoundEven((p.x - ox) / s) * s + ox), float(RoundEven((p.y - oy) / s) * s + oy)};
}

// An offset is not tied to the origin, so only whole steps are counted.
TPunkt RasterDelta(const TFang& f, TPunkt d) {
    if (!RasterAn(f)) return d;
    const double s = f.Raster;
    return {float(RoundEven(d.x / s) * s), float(RoundEven(d.y / s) * s)};
}

// dy is negated because screen y grows downwards. A tiny negative angle plus 360 can round to
// exactly 360, which the last line folds back to 0.
double Richtungswinkel(TPunkt prev, TPunkt p) {
    const double dx = double(p.x) - prev.x, dy = double(p.y) - prev.y;
    if (dx == 0 && dy == 0) return 0;
    double a = Grad(std::atan2(-dy, dx));
    if (a < 0) a += 360;
    return a >= 360 ? 0 : a;
}

// From prev (0,0) to p (10,-9) the direction is about 42 degrees, which rounds to 45 with
// 45-degree steps. That is not above 45, so p.x is kept and y becomes -10.
TPunkt WinkelPunkt(const TFang& f, TPunkt p, TPunkt prev) {
    if (f.Ctrl || f.Einstellungen.WinkelFang == 0) return p;
    const double s = f.Einstellungen.WinkelFang / 10.0;
    const double q = RoundEven(Richtungswinkel(prev, p) / s) * s;
    const double q360 = std::fmod(q, 360.0);
    // Vertical directions have no finite cotangent, so x is taken from prev directly.
    if (q360 == 90 || q360 == 270) return {prev.x, p.y};
    // The upper sector starts at 45 degrees, the lower one only at 235: a direction of 230
    // keeps x like the flat directions do.
    if ((q360 > 45 && q360 < 135) || (q360 > 235 && q360 < 315))
        return {float(prev.x - (double(p.y) - prev.y) / std::tan(Bogen(q))), p.y};
    // Flat directions keep the pointer's x and put y on the line.
    return {p.x, float(prev.y - std::tan(Bogen(q)) * (double(p.x) - prev.x))};
}

// With the default 450, the step is 45 degrees. A theta of 0.5 radians is 0.64 steps, so it rounds
// to one step, about 0.785.
double DrehWinkel(const TFang& f, double theta) {
    const double schritt = Bogen(
        f.Ctrl || f.Einstellungen.DrehWinkelFang < 1 ? 0.1 : f.Einstellungen.DrehWinkelFang / 10.0);
    return RoundEven(theta / schritt) * schritt;
}

TPunkt MagnetDelta(const TFang& f, std::span<const TMagnetlinieV> v,
                   std::span<const TMagnetlinieH> h, const TRechteckF& g, TPunkt d) {
    if (!MagnetAn(f)) return d;
    const double fang = MagnetFangPixel(f);
    // An axis with no line in reach keeps d unchanged.
    TPunkt e = d;
    MagnetAchse(
        v, [](const TMagnetlinieV& m) { return m.x; }, f.Zoom, fang, {g.x1, g.x2}, d.x, e.x);
    MagnetAchse(
        h, [](const TMagnetlinieH& m) { return m.y; }, f.Zoom, fang, {g.y1, g.y2}, d.y, e.y);
    return e;
}

TPunkt UrsprungPunkt(const TFang& f, std::span<const TMagnetlinieV> v,
                     std::span<const TMagnetlinieH> h, TPunkt seite) {
    TPunkt p = RasterPunkt(f, seite);
    if (MagnetAn(f)) {
        // An offset from the point itself: the point is its own edge.
        const TPunkt d = MagnetDelta(f, v, h, {0, 0, 0, 0}, p);
        p = d;
    }
    // The clamp comes after both snaps, so a magnet line left of zero cannot drag the origin below
    // 0.
    return {std::max(0.f, p.x), std::max(0.f, p.y)};
}

bool AnschlussPunkt(const TFang& f, const TElementList& elemente, bool formLayer,
                    const TAnschlussAusschluss& aus, std::span<TPunkt* const> bewegte, TPunkt& p) {
    if (!f.Einstellungen.AnschlussFang) return false;
    // The element being drawn sits last in the list and is left out. The empty check keeps the
    // count from wrapping below zero.
    const size_t n = elemente.size() - (aus.Letztes && !elemente.empty() ? 1 : 0);
    for (size_t i = 0; i < n; ++i) {
        TElement& e = *elemente[i];
        if (e.FormLayer != formLayer || &e == aus.Element || (aus.Ausgewaehlte && e.Selected))
            continue;
        // SnapToPoint works on a copy, so a miss leaves p untouched.
        TPunkt q = p;
        if (!e.SnapToPoint(q)) continue;
        // A point that moves along with the drag would pull the drag onto itself.
        if (std::any_of(bewegte.begin(), bewegte.end(), [&](const TPunkt* b) { return *b == q; }))
            continue;
        p = q;
        return true;
    }
    return false;
}

bool AnschlussDelta(const TFang& f, std::span<TPunkt* const> eigene, const TPunktFang& fang,
                    TPunkt& d, std::vector<TPunkt>& marken) {
    // marken is cleared even when connection snap is off, so old marks never remain.
    marken.clear();
    if (!f.Einstellungen.AnschlussFang) return false;
    bool gefangen = false;
    for (const TPunkt* c : eigene) {
        TPunkt r{c->x + d.x, c->y + d.y};
        const TPunkt vorher = r;
        // Once the first point has snapped, later points are shifted by the corrected d. They are
        // marked only if fang left them in place, that is, if they already lie on a foreign
        // connection point.
        if (!fang(r)) continue;
        if (!gefangen) {
            d = {r.x - c->x, r.y - c->y};
            gefangen = true;
            marken.push_back(r);
        } else if (SamePoint(r, vorher)) {
            marken.push_back(r);
        }
    }
    return gefangen;
}

} // namespace torvi
