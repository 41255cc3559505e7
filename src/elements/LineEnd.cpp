// Geometry and painting of line ends.
#include "elements/LineEnd.h"

#include "elements/ElementGeometry.h"

#include <cmath>

namespace torvi {
namespace {

struct TFrame {
    TPunkt d; // unit vector from a towards e
    TPunkt n; // perpendicular to d
};

TFrame FrameOf(TPunkt a, TPunkt e) {
    const double t = Angle(a, e);
    return {{float(std::cos(t)), float(-std::sin(t))}, {float(std::sin(t)), float(std::cos(t))}};
}

TPunkt Add(TPunkt p, TPunkt v, double f) {
    return {static_cast<float>(p.x + v.x * f), static_cast<float>(p.y + v.y * f)};
}

bool IsWhiteInside(uint8_t style) {
    return style == kEndArrowOpenFill || style == kEndCircleWhite || style == kEndDiamondWhite ||
           style == kEndSquareWhite;
}

} // namespace

// e is the line's end and a the point before it, so f.d points outward. sz = 2·width+2, halved for
// size 0 and doubled for size 2. Example: width 3 gives 8, or 4 and 16. e1 lies one unit beyond e.
void DrawLineEnd(TSurface& s, uint8_t style, int32_t width, int32_t size, TPunkt e, TPunkt a) {
    if (style == kEndNone || style >= kLineEndStyleCount) return;
    const TFrame f = FrameOf(a, e);
    double sz = 2.0 * width + 2;
    if (size == 0) sz /= 2;
    if (size == 2) sz *= 2;
    const TPunkt e1 = Add(e, f.d, 1);

    TPen pen = s.Pen();
    pen.width = ScreenPenWidth(width);
    // A clear pen is made solid so the outline of the end still shows.
    if (pen.style == TPenStyle::Clear) pen.style = TPenStyle::Solid;
    s.SetPen(pen);
    s.SetBrush({IsWhiteInside(style) ? 0xFFFFFFu : pen.color, TBrushStyle::Solid});
    s.SetPixelMapping();

    switch (style) {
    case kEndArrowOpenFill:
    case kEndArrow: {
        // The arrow's base lies 3.4·sz back from the tip and reaches 0.9·sz to each side; with sz
        // = 8 that is 27.2 back and 14.4 across.
        const TPunkt b = Add(e, f.d, -3.4 * sz);
        s.Polygon({PixelOf(Add(b, f.n, 0.9 * sz)), PixelOf(e), PixelOf(Add(b, f.n, -0.9 * sz))});
        break;
    }
    case kEndArrowOpen: {
        const TPunkt b = Add(e, f.d, -3.4 * sz);
        s.Polyline({PixelOf(Add(b, f.n, 0.9 * sz)), PixelOf(e), PixelOf(Add(b, f.n, -0.9 * sz))});
        break;
    }
    case kEndCircleWhite:
    case kEndCircle: {
        // Centred sz back from e1, so the circle touches e1.
        const QPointF c = PixelOf(Add(e1, f.d, -sz));
        const TViewTransform& v = Kontext().ViewTransform;
        // The pixel radius averages both view scales, so the end stays round under unequal
        // scaling.
        const double r = RoundEven(sz * (v.sx + v.sy) / 2);
        s.Ellipse(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
        break;
    }
    case kEndDiamondWhite:
    case kEndDiamond: {
        const TPunkt m = Add(e1, f.d, -sz);
        s.Polygon({PixelOf(Add(e1, f.d, -2 * sz)), PixelOf(Add(m, f.n, sz)), PixelOf(e1),
                   PixelOf(Add(m, f.n, -sz))});
        break;
    }
    case kEndSquareWhite:
    case kEndSquare: {
        const TPunkt q = Add(e1, f.d, -2 * sz);
        s.Polygon({PixelOf(Add(q, f.n, sz)), PixelOf(Add(q, f.n, -sz)), PixelOf(Add(e1, f.n, -sz)),
                   PixelOf(Add(e1, f.n, sz))});
        break;
    }
    case kEndBar:
        s.Polyline({PixelOf(Add(e1, f.n, sz)), PixelOf(Add(e1, f.n, -sz))});
        break;
    default:
        break;
    }
}

// Both ends need two points. The start takes its direction from the second point, and the end from
// the second-to-last.
void DrawLineEnds(TSurface& s, uint8_t startStyle, uint8_t endStyle, int32_t width, int32_t size,
                  std::span<const TPunkt> points) {
    const size_t n = points.size();
    if (n < 2) return;
    if (startStyle != 0) DrawLineEnd(s, startStyle, width, size, points[0], points[1]);
    if (endStyle != 0) DrawLineEnd(s, endStyle, width, size, points[n - 1], points[n - 2]);
}

// Unlike DrawLineEnd, a comes before e here. The tip lies width/2+1 beyond e, and the quad reaches
// h = width/2 plus the extent (doubled for size 2) to each side. Styles 1 to 3 reach 3.4·h back
// and the others 2·h. Example: width 3, size 1, style 1 gives h = 9.5 and a depth of 32.3.
std::array<TPunkt, 4> LineEndQuad(TPunkt a, TPunkt e, uint8_t style, int32_t size, int32_t width) {
    const TFrame f = FrameOf(a, e);
    const double c = (style >= 1 && style <= 3) ? 3.4 : 2.0;
    double ext = 2.0 * width + 2;
    if (size == 0) ext /= 2;
    const double h = width / 2.0 + (size == 2 ? 2 * ext : ext);
    const TPunkt tip = Add(e, f.d, width / 2.0 + 1);
    const TPunkt m = Add(tip, f.d, -c * h);
    return {Add(m, f.n, h), Add(m, f.n, -h), Add(tip, f.n, -h), Add(tip, f.n, h)};
}

} // namespace torvi
