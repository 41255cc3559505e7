// Base behaviour of TElement: the common record part, transforms over the points, the draw
// prologue of filled shapes and the common hit-area scheme.
#include "elements/Element.h"

#include "elements/ElementGeometry.h"

#include <atomic>
#include <cmath>

namespace torvi {

namespace {
uint64_t NaechsteKennung() {
    // The counter is pre-incremented, so the first number given out is 1 and 0 never is. Being
    // atomic, it gives distinct numbers across threads.
    static std::atomic<uint64_t> zaehler{0};
    return ++zaehler;
}
} // namespace

TElement::TElement(ElementKind kind) : Kind(kind), Kennung(NaechsteKennung()) {}

TElement::~TElement() = default;

bool TElement::HitTest(TSurface& s, int x, int y) {
    // The repaint rectangle holds every hit area, so it is a cheap first test.
    const TRechteckI r = GetScreenRect(s);
    // The rectangle test is inclusive on all four edges. It runs before HitRegion so that most
    // misses never build a region.
    if (x < r.x1 || x > r.x2 || y < r.y1 || y > r.y2) return false;
    return HitRegion(s, false).Contains(QPointF(x, y));
}

// The base transforms act only on Points(). A kind that returns an empty span and does not
// override them is left unchanged.
void TElement::MoveBy(TPunkt d) {
    for (TPunkt& p : Points()) {
        p.x += d.x;
        p.y += d.y;
    }
}

TRechteckF TElement::GetBounds() const {
    auto pts = Points();
    return BoundsOf(pts.data(), static_cast<int>(pts.size()));
}

TRechteckI TElement::GetScreenRect(const TSurface& s) const {
    // The bounds grow by the wide hit tolerance plus the pen width, in units, before mapping to
    // device pixels.
    return ScreenRectAround(s, GetBounds(), double(HitTolerance(s, true)) + PenWidth);
}

void TElement::AddHandles(std::vector<TPunkt*>& handles) {
    for (TPunkt& p : Points()) handles.push_back(&p);
}

void TElement::ScaleAbout(TPunkt c, double fx, double fy) {
    for (TPunkt& p : Points()) p = ScalePoint(p, c, fx, fy);
}

void TElement::ShearAbout(TPunkt c, double sx, double sy) {
    for (TPunkt& p : Points()) p = ShearPoint(p, c, sx, sy);
}

void TElement::RotateAbout(TPunkt c, double angle) {
    // The angle comes in radians and RotatePoint takes degrees; for example, pi/2 becomes 90.
    const double degrees = angle * 180 / kPi;
    for (TPunkt& p : Points()) p = RotatePoint(p, c, degrees);
}

void TElement::MirrorH(TPunkt axis) {
    for (TPunkt& p : Points()) p = MirrorX(p, axis.x);
}

void TElement::MirrorV(TPunkt axis) {
    for (TPunkt& p : Points()) p = MirrorY(p, axis.y);
}

TRegion TElement::SquareAt(const TSurface& s, TPunkt p, int half) const {
    // The point is rounded to whole units before mapping, and the square has sides of 2 * half
    // pixels; half = 2 gives 4 by 4.
    const QPointF d = s.ToDevice(Logical(p));
    return TRegion::FromRect(QRectF(d.x() - half, d.y() - half, 2 * half, 2 * half));
}

TRegion TElement::SeedRegion(const TSurface& s) const {
    auto pts = Points();
    return pts.empty() ? TRegion() : SquareAt(s, pts[0], 2);
}

TPunkt TElement::GetRefPoint() const {
    auto pts = Points();
    return pts.empty() ? TPunkt{} : pts[0];
}

void TElement::SetColor(TFarbe c) {
    // Pen and fill colours that are pure white stay white, and every other colour takes c.
    if (PenColor != 0xFFFFFF) PenColor = c;
    if (FillColor != 0xFFFFFF) FillColor = c;
}

void TElement::ApplyDefaults() {
    const TShapeDefaults& d = Shared().ShapeDefaults;
    PenColor = d.lineColor;
    FillColor = d.fillColor;
    PenWidth = d.width;
    FillStyle = d.fillStyle;
    NoLine = d.noLine;
    NoFill = d.noFill;
}

void TElement::Connect(const TElementHooks& hooks) {
    OnTextChanged = hooks.textChanged;
    OnAfterDraw = hooks.afterDraw;
}

// Counting one byte for each Bool, these fields add up to kCommonPartSize, 23 bytes. LoadCommon
// reads the same order.
void TElement::SaveCommon(TByteWriter& w) const {
    w.Bool(NoLine);
    w.Bool(NoFill);
    w.Int32(PenWidth);
    w.UInt32(PenColor);
    w.Byte(LineStyle);
    w.Bytes(reinterpret_cast<const char*>(Filler1.data()), 3);
    w.UInt32(FillColor);
    w.Byte(FillStyle);
    w.Bytes(reinterpret_cast<const char*>(Filler2.data()), 3);
    w.Bool(FormLayer);
}

void TElement::LoadCommon(TByteReader& r) {
    NoLine = r.Bool();
    NoFill = r.Bool();
    PenWidth = r.Int32();
    const int32_t pen = r.Int32();
    // Colours are read as signed values, and any negative value becomes black (0).
    PenColor = pen < 0 ? 0 : static_cast<TFarbe>(pen); // system colours are not allowed
    LineStyle = r.Byte();
    for (auto& b : Filler1) b = r.Byte();
    const int32_t fill = r.Int32();
    FillColor = fill < 0 ? 0 : static_cast<TFarbe>(fill);
    FillStyle = r.Byte();
    for (auto& b : Filler2) b = r.Byte();
    // The layer goes through SetFormLayer so that kinds overriding it, such as groups, pass it on.
    SetFormLayer(r.Bool());
}

bool TElement::AlsAusgewaehltGezeichnet() const {
    const TZeichenKontext& st = Kontext();
    return Selected && !st.Printing && !st.PreviewOrBitmapOutput;
}

void TElement::PrepareShapeDraw(TSurface& s) const {
    const TSharedState& st = Shared();
    TPen pen = s.Pen(); // keeps the raster mode the caller chose
    pen.color = PenColor;
    pen.width = ScreenPenWidth(PenWidth);
    pen.style = NoLine ? TPenStyle::Clear : TPenStyle::Solid;
    pen.geometric = false;
    TBrush brush{FillColor, NoFill ? TBrushStyle::Clear : BrushStyleFromByte(FillStyle)};
    // When drawn selected, a black fill takes the selection pen colour, white stays white, and any
    // other colour takes the selection fill colour.
    if (AlsAusgewaehltGezeichnet()) {
        pen.color = st.SelectionPenColor;
        if (!NoFill) {
            if (FillColor == 0)
                brush.color = st.SelectionPenColor;
            else if (FillColor != 0xFFFFFF)
                brush.color = st.SelectionFillColor;
        }
    }
    if (pen.mode == TPenMode::NotXor) {
        // In a NotXor preview a shape without a line gets a thin solid selection-coloured one so
        // its outline still shows.
        if (NoLine) {
            pen.style = TPenStyle::Solid;
            pen.width = 0;
            pen.color = st.SelectionPenColor;
        }
        brush.style = TBrushStyle::Clear; // previews are outlines only
    }
    s.SetPen(pen);
    s.SetBrush(brush);
    s.SetPixelMapping();
}

void TElement::StrokeFill(TSurface& s, const TPath& devicePath) {
    const bool clearBrush = s.Brush().style == TBrushStyle::Clear;
    const bool clearPen = s.Pen().style == TPenStyle::Clear;
    // A clear brush means stroke only, even when the pen is clear too; fill only is chosen only
    // with a clear pen and a set brush.
    if (clearBrush)
        s.StrokePath(devicePath);
    else if (clearPen)
        s.FillPath(devicePath);
    else
        s.StrokeAndFillPath(devicePath);
}

TRegion TElement::OutlineHitRegion(TSurface& s, bool wide, const TPath& figure, bool closed) const {
    TRegion region = SeedRegion(s);
    const TPen saved = s.Pen();
    TPen pen;
    pen.geometric = true;
    // The band is the tolerance beyond each pen edge, with square mitred ends.
    pen.width = 2.0 * HitTolerance(s, wide) + PenWidth;
    pen.ends = TPenEnds::SquareMitre;
    s.SetPen(pen);
    TPath outline = figure;
    // The outline is closed before widening only for closed, filled shapes. The inside is added
    // from the unwidened figure.
    if (closed && !NoFill) outline.CloseFigure();
    region.Unite(s.PathToRegion(s.WidenPath(outline)));
    // The caller's pen is restored after widening, so drawing state is left as it was.
    s.SetPen(saved);
    if (!NoFill) region.Unite(s.PathToRegion(figure));
    return region;
}

} // namespace torvi
