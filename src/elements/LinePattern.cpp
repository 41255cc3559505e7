// Walking a pattern along a polyline, carrying the unfinished dash or gap across corners.
#include "elements/LinePattern.h"

#include "elements/ElementGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace torvi {

std::vector<double> PatternLengths(uint8_t pattern, int32_t w, bool twoColour) {
    // A negative width (from a damaged file) draws like the thinnest line.
    const double u = double(std::max(w, 0)) + 1;
    // Rows by pattern index 1..6, in units of u (a 0 entry stands for one pixel).
    static const std::vector<double> kSingle[] = {{1, 2}, {5, 2}, {1, 2, 5, 2}, {1, 2, 1, 2, 5, 2},
                                                  {0, 1}, {0, 2}};
    static const std::vector<double> kTwo[] = {{2, 2}, {6, 2}, {2, 2, 6, 2}, {2, 2, 2, 2, 6, 2},
                                               {1, 1}, {1, 2}};
    if (pattern < 1 || pattern >= kLinePatternCount) return {};
    std::vector<double> lengths = (twoColour ? kTwo : kSingle)[pattern - 1];
    for (double& l : lengths) l = l == 0 ? 1 : l * u;
    return lengths;
}

namespace {

// The part [a, b] of the segment s -> t (length d, measured from s) inside the window; a = b =
// d when none of it is (Liang-Barsky).
std::pair<double, double> InsideWindow(QPointF s, QPointF t, double d, const QRectF& w) {
    double lo = 0, hi = 1;
    const double dx = t.x() - s.x(), dy = t.y() - s.y();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {s.x() - w.left(), w.right() - s.x(), s.y() - w.top(), w.bottom() - s.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return {d, d};
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            lo = std::max(lo, r);
        else
            hi = std::min(hi, r);
    }
    if (!(lo <= hi)) return {d, d};
    return {lo * d, hi * d};
}

class TPatternWalker {
public:
    TPatternWalker(const std::vector<double>& lengths, bool twoColour,
                   const std::optional<QRectF>& window)
        : lengths_(lengths), twoColour_(twoColour), window_(window) {
        for (double l : lengths_) period_ += l;
        if (window_) diagonal_ = std::hypot(window_->width(), window_->height());
    }

    void Segment(QPointF s, QPointF t) {
        double d = std::hypot(t.x() - s.x(), t.y() - s.y());
        // Repeated points do not disturb the pattern; points at infinity or NaN have no length
        // to walk.
        if (!(d > 0) || !std::isfinite(d)) return;
        auto [a, b] = window_ ? InsideWindow(s, t, d, *window_) : std::pair{0.0, d};
        // No part inside the window is longer than its diagonal; on a segment of astronomic
        // length the computed end could lie far beyond it.
        b = std::min(b, a + diagonal_);
        cur_ = s;
        Jump(s, t, d, a, b);
        for (;;) {
            pos_ += lengths_[k_];
            Step(s, t, d, state_);
            if (pos_ >= d) break;
            Advance();
            pos_ += lengths_[k_];
            Step(s, t, d, !state_);
            if (pos_ >= d) {
                state_ = !state_;
                break;
            }
            Advance();
            if (pos_ > b) Jump(s, t, d, d, b);
        }
        // What is left of the current dash or gap continues on the next segment.
        pos_ = (pos_ - d) - lengths_[k_];
    }

    TPatternRuns Take() {
        Flush();
        return std::move(out_);
    }

private:
    void Advance() { k_ = (k_ + 1) % lengths_.size(); }

    // Jumps over whole periods of the pattern to shortly before `bis` (measured from s) and
    // makes that point the segment's start. Every pattern has an even number of lengths, so a
    // period ends in the state it began with and the dashes after the jump keep their places.
    // What lies after the new start is kept as lengths from it, never as far-away positions,
    // so the walk stays short and exact however far the line runs; the visible part is at
    // most the window's diagonal long.
    void Jump(QPointF& s, QPointF t, double& d, double bis, double& b) {
        const double rest = bis - pos_;
        if (!(rest > 2 * period_)) return;
        const double uebrig = period_ + std::fmod(rest, period_);
        const double sprung = bis - uebrig;
        Flush();
        s = PointAt(s, t, d, sprung);
        b = uebrig + std::min(b - bis, diagonal_);
        d = uebrig + (d - bis);
        pos_ = 0;
        cur_ = s;
    }

    static QPointF PointAt(QPointF s, QPointF t, double d, double at) {
        const double f = at / d;
        return {s.x() + std::nearbyint((t.x() - s.x()) * f),
                s.y() + std::nearbyint((t.y() - s.y()) * f)};
    }

    QPointF At(QPointF s, QPointF t, double d) const {
        return pos_ >= d ? t : PointAt(s, t, d, pos_);
    }

    // Draws (or moves) from the current position to the point at pos_ with the given state.
    void Step(QPointF s, QPointF t, double d, bool on) {
        const QPointF next = At(s, t, d);
        const int colour = twoColour_ ? (on ? 0 : 1) : 0;
        if (twoColour_ || on) {
            if (colour != runColour_ || run_.isEmpty() || run_.last() != cur_) {
                Flush();
                run_.append(cur_);
                runColour_ = colour;
            }
            run_.append(next);
        } else {
            Flush();
        }
        cur_ = next;
    }

    void Flush() {
        if (run_.size() >= 2) out_.runs[runColour_].push_back(run_);
        run_.clear();
    }

    const std::vector<double>& lengths_;
    bool twoColour_;
    std::optional<QRectF> window_;
    double period_ = 0;
    double diagonal_ = std::numeric_limits<double>::infinity();
    size_t k_ = 0;
    double pos_ = 0;
    bool state_ = true;
    QPointF cur_;
    QPolygonF run_;
    int runColour_ = 0;
    TPatternRuns out_;
};

} // namespace

TPatternRuns WalkPattern(const QPolygonF& pixels, const std::vector<double>& lengths,
                         bool twoColour, const std::optional<QRectF>& window) {
    // A length that is not positive would never carry the walk to the end of a segment.
    if (lengths.empty() ||
        !std::all_of(lengths.begin(), lengths.end(), [](double l) { return l > 0 && l < 1e300; }))
        return {};
    TPatternWalker walker(lengths, twoColour, window);
    for (qsizetype i = 0; i + 1 < pixels.size(); ++i) walker.Segment(pixels[i], pixels[i + 1]);
    return walker.Take();
}

// The device's area widened by the pen, so that a dash just outside still inks its edge.
std::optional<QRectF> PatternWindow(const TSurface& s, int32_t w) {
    const std::optional<QRectF> bounds = s.DeviceBounds();
    if (!bounds) return std::nullopt;
    const double rand = double(std::max(w, 0)) + 2;
    return bounds->adjusted(-rand, -rand, rand, rand);
}

void DrawPattern(TSurface& s, const QPolygonF& pixels, int32_t width, uint8_t pattern) {
    const int32_t w = ScreenPenWidth(width);
    s.SetPixelMapping();
    const TPatternRuns runs =
        WalkPattern(pixels, PatternLengths(pattern, w, false), false, PatternWindow(s, w));
    TPen pen = s.Pen();
    pen.width = w;
    s.SetPen(pen);
    s.SetPixelMapping();
    s.PolyPolyline(runs.runs[0]);
}

void DrawPattern2(TSurface& s, const QPolygonF& pixels, int32_t width, TFarbe colour2,
                  uint8_t pattern) {
    const int32_t w = ScreenPenWidth(width);
    s.SetPixelMapping();
    const TPatternRuns runs =
        WalkPattern(pixels, PatternLengths(pattern, w, true), true, PatternWindow(s, w));
    TPen pen = s.Pen();
    pen.width = w + 1;
    s.SetPixelMapping();
    s.SetPen(pen);
    s.PolyPolyline(runs.runs[0]);
    pen.color = colour2;
    s.SetPen(pen);
    s.PolyPolyline(runs.runs[1]);
}

} // namespace torvi
