// TPolyline drawing, hit areas, snapping and its record of every version.
#include "elements/Polyline.h"

#include "elements/ApplyLineDefaults.h"
#include "elements/ElementGeometry.h"
#include "elements/LineEnd.h"
#include "elements/LinePattern.h"
#include "elements/PointList.h"

namespace torvi {

TPolyline::TPolyline() : TElement(ElementKind::Polyline) {
    ApplyDefaults();
}

void TPolyline::ApplyDefaults() {
    ApplyLineDefaults(*this);
}

// Sets pen, brush and pixel mapping in one step. Draw calls it again after a pattern, so the line
// ends use this element's pen rather than whatever the pattern drawing left on the surface.
void TPolyline::SetPen(TSurface& s) const {
    TPen pen = s.Pen(); // keeps the raster mode the caller chose
    pen.color = AlsAusgewaehltGezeichnet() ? Shared().SelectionPenColor : PenColor;
    pen.width = ScreenPenWidth(PenWidth);
    pen.style = NoLine ? TPenStyle::Clear : TPenStyle::Solid;
    pen.geometric = false;
    s.SetPen(pen);
    s.SetBrush({FillColor, NoFill ? TBrushStyle::Clear : BrushStyleFromByte(FillStyle)});
    s.SetPixelMapping();
}

void TPolyline::Draw(TSurface& s) {
    if (!Visible) return;
    SetPen(s);
    // An out-of-range pattern index is reset to 0 (solid) on the element itself, so it stays 0
    // from then on.
    if (LineStyle >= kLinePatternCount) LineStyle = 0;
    const QPolygonF pixels = PixelsOf(Punkte);
    if (LineStyle == 0) {
        // One polyline paints its last pixel too, so no extra stroke back is needed.
        s.Polyline(pixels);
    } else {
        // DrawPattern2 paints with Farbe2 as the second colour. Line ends follow after both the
        // plain and the patterned paths.
        if (Zweifarbig)
            DrawPattern2(s, pixels, PenWidth, Farbe2, LineStyle);
        else
            DrawPattern(s, pixels, PenWidth, LineStyle);
        RaiseAfterDraw();
        SetPen(s);
    }
    DrawLineEnds(s, StartEnde, EndEnde, PenWidth, PfeilGroesse, Punkte);
    RaiseAfterDraw();
}

// A small square on the first point, so a single-point line can still be hit.
TRegion TPolyline::SeedRegion(const TSurface& s) const {
    return Punkte.empty() ? TRegion() : SquareAt(s, Punkte[0], 2);
}

// Segment i joins points i and i+1 without wrapping, so n points give n−1 segments and the last
// index yields an empty region.
TRegion TPolyline::SegmentRegion(TSurface& s, bool wide, int index) {
    if (index < 0 || size_t(index) + 1 >= Punkte.size()) return {};
    const int32_t a = HitTolerance(s, wide) + RoundEven(PenWidth / 2.0);
    return SegmentBand(s, Punkte[index], Punkte[index + 1], a);
}

TRegion TPolyline::HitRegion(TSurface& s, bool wide) {
    TRegion r = SeedRegion(s);
    for (size_t i = 0; i + 1 < Punkte.size(); ++i) r.Unite(SegmentRegion(s, wide, int(i)));
    const size_t n = Punkte.size();
    // Each line-end shape (style 0 means none) is added as a polygon. The start end runs from
    // point 1 towards point 0, and the end from n−2 towards n−1.
    auto addEnd = [&](uint8_t style, TPunkt a, TPunkt e) {
        if (style == 0) return;
        const auto q = LineEndQuad(a, e, style, PfeilGroesse, PenWidth);
        r.Unite(TRegion::FromPolygon(PixelsOf(q)));
    };
    if (n >= 2) {
        addEnd(StartEnde, Punkte[1], Punkte[0]);
        addEnd(EndEnde, Punkte[n - 2], Punkte[n - 1]);
    }
    return r;
}

TRechteckF TPolyline::GetBounds() const {
    TRechteckF b = BoundsOf(Punkte.data(), int(Punkte.size()));
    const size_t n = Punkte.size();
    // The line-end quads are included, so an arrow reaching past the last point stays inside the
    // bounds.
    auto addEnd = [&](uint8_t style, TPunkt a, TPunkt e) {
        if (style == 0) return;
        for (TPunkt p : LineEndQuad(a, e, style, PfeilGroesse, PenWidth)) IncludePoint(b, p);
    };
    if (n >= 2) {
        addEnd(StartEnde, Punkte[1], Punkte[0]);
        addEnd(EndEnde, Punkte[n - 2], Punkte[n - 1]);
    }
    return b;
}

bool TPolyline::SnapToPoint(TPunkt& p) {
    auto tryPoint = [&](const TPunkt& q) {
        if (!NearPoints(q, p)) return false;
        p = q;
        return true;
    };
    if (Punkte.empty()) return false;
    // While a component snaps its own parts, only the first and last points are tried. Otherwise p
    // moves onto the first point near it, in list order.
    if (ImBauteilFang()) return tryPoint(Punkte.front()) || tryPoint(Punkte.back());
    for (const TPunkt& q : Punkte)
        if (tryPoint(q)) return true;
    return false;
}

void TPolyline::AddConnectionPoints(std::vector<TPunkt*>& points) {
    for (TPunkt& p : Punkte) points.push_back(&p);
}

// Returns -1 below three points. Otherwise it returns the first segment index whose narrow band
// contains the device point.
int TPolyline::SegmentAt(TSurface& s, QPoint device) {
    if (Punkte.size() < 3) return -1;
    for (size_t i = 0; i + 1 < Punkte.size(); ++i)
        if (SegmentRegion(s, false, int(i)).Contains(device)) return int(i);
    return -1;
}

// The field order must match what Load reads for version 60 and later.
void TPolyline::Save(TByteWriter& w) const {
    SaveCommon(w);
    WritePointList(w, Punkte);
    w.UInt32(Farbe2);
    w.Bool(Zweifarbig);
    w.Byte(StartEnde);
    w.Byte(EndEnde);
    w.Int32(PfeilGroesse);
}

void TPolyline::Load(TByteReader& r) {
    const int32_t version = LeseVersion();
    LoadCommon(r);
    ReadPointList(r, Punkte);
    // Before version 50 there was no second colour, so 255 and a single colour are assumed.
    if (version >= 50) {
        Farbe2 = r.UInt32();
        Zweifarbig = r.Bool();
    } else {
        Farbe2 = 255;
        Zweifarbig = false;
    }
    // Before version 60 there were no line ends: points are rounded to whole units, both ends are
    // cleared, and the arrow size is 1.
    if (version >= 60) {
        StartEnde = r.Byte();
        EndEnde = r.Byte();
        PfeilGroesse = r.Int32();
    } else {
        RoundPoints(Punkte);
        StartEnde = 0;
        EndEnde = 0;
        PfeilGroesse = 1;
    }
}

} // namespace torvi
