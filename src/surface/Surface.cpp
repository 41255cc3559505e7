// Mapping, state and figure building shared by every surface implementation.
#include "surface/Surface.h"

#include <QPainterPathStroker>
#include <QTransform>
#include <cmath>

namespace torvi {

// TFarbe holds red in the low byte, green in the next and blue in the third, so 0x0000FF is pure
// red. Higher bits are ignored.
QColor ToQColor(TFarbe c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

TFarbe FromQColor(const QColor& c) {
    return Rgb(c.red(), c.green(), c.blue());
}

// Bytes above 7 fall back to Solid, so 0 to 7 pass through as they are.
TBrushStyle BrushStyleFromByte(uint8_t v) {
    return v <= 7 ? static_cast<TBrushStyle>(v) : TBrushStyle::Solid;
}

// The first point starts a new subpath. A single point gives only a move with no segment.
void TPath::Polyline(const QPolygonF& pts) {
    if (pts.isEmpty()) return;
    path_.moveTo(pts[0]);
    for (qsizetype i = 1; i < pts.size(); ++i) path_.lineTo(pts[i]);
}

void TPath::Polygon(const QPolygonF& pts) {
    if (pts.isEmpty()) return;
    Polyline(pts);
    path_.closeSubpath();
}

void TPath::Rectangle(const QRectF& r) {
    path_.addRect(r.normalized());
}

void TPath::Ellipse(const QRectF& r) {
    path_.addEllipse(r.normalized());
}

// Points are taken in threes: control, control, end. One or two points left over are dropped, so 5
// points give one curve.
void TPath::BezierTo(const QPolygonF& pts) {
    for (qsizetype i = 0; i + 2 < pts.size(); i += 3) path_.cubicTo(pts[i], pts[i + 1], pts[i + 2]);
}

QPolygonF TSurface::ToDevice(const QPolygonF& logical) const {
    // With the identity mapping the input is returned unchanged.
    if (IdentityMapping()) return logical;
    QPolygonF out;
    out.reserve(logical.size());
    for (const QPointF& p : logical) out.append(mapping_.ToDevice(p));
    return out;
}

// A cosmetic pen's width is already in pixels. A geometric width is scaled by the mean of the
// absolute axis scales. For example, width 2 with sx 3 and sy -1 gives 2 × (3 + 1) / 2 = 4.
double TSurface::DevicePenWidth() const {
    if (!pen_.geometric) return pen_.width;
    return pen_.width * (std::fabs(mapping_.sx) + std::fabs(mapping_.sy)) / 2;
}

// The device end becomes the start of the next LineTo.
void TSurface::LineTo(QPointF p) {
    const QPointF to = mapping_.ToDevice(p);
    DoLine(current_, to);
    current_ = to;
}

void TSurface::Polyline(const QPolygonF& pts) {
    if (pts.size() >= 2) DoPolyline(ToDevice(pts));
}

// Fewer than two points draw nothing. The polygon is closed, filled with winding and stroked.
void TSurface::Polygon(const QPolygonF& pts) {
    if (pts.size() < 2) return;
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    p.addPolygon(ToDevice(pts));
    p.closeSubpath();
    DoPath(p, true, true);
}

// All polygons go into one path, so overlaps fill as one winding area and the outline is stroked
// once. Polygons of fewer than two points are skipped.
void TSurface::PolyPolygon(const std::vector<QPolygonF>& polygons) {
    QPainterPath p;
    p.setFillRule(Qt::WindingFill);
    for (const auto& poly : polygons) {
        if (poly.size() < 2) continue;
        p.addPolygon(ToDevice(poly));
        p.closeSubpath();
    }
    if (!p.isEmpty()) DoPath(p, true, true);
}

void TSurface::PolyPolyline(const std::vector<QPolygonF>& lines) {
    for (const auto& l : lines) Polyline(l);
}

void TSurface::Rectangle(const QRectF& r) {
    TPath p;
    p.Rectangle(r);
    DoPath(DevicePath(p), true, true);
}

void TSurface::Ellipse(const QRectF& r) {
    TPath p;
    p.Ellipse(r);
    DoPath(DevicePath(p), true, true);
}

// Mapping two corners and normalizing copes with negative scales: a flipped y axis puts the mapped
// top below the bottom.
void TSurface::FillRect(const QRectF& r, const TBrush& b) {
    DoFillRect(QRectF(ToDevice(r.topLeft()), ToDevice(r.bottomRight())).normalized(), b);
}

// At least a start point and one full curve are needed.
void TSurface::PolyBezier(const QPolygonF& pts) {
    if (pts.size() < 4) return;
    TPath p;
    p.MoveTo(pts[0]);
    p.BezierTo(pts.mid(1));
    DoPath(DevicePath(p), true, false);
}

QPainterPath TSurface::DevicePath(const TPath& p) const {
    // The path is passed through untouched only when nothing needs changing. Any other path is
    // mapped and forced to winding fill.
    if (IdentityMapping() && p.Path().fillRule() == Qt::WindingFill) return p.Path();
    QPainterPath d = MappingTransform().map(p.Path());
    d.setFillRule(Qt::WindingFill);
    return d;
}

TPath TSurface::WidenPath(const TPath& p) const {
    QPainterPathStroker stroker;
    // A cosmetic pen widens by its pixel width; convert to logical units for the stroker.
    const double scale = (std::fabs(mapping_.sx) + std::fabs(mapping_.sy)) / 2;
    // A cosmetic width is divided back into logical units. For example, 3 pixels at scale 1.5
    // gives 2. A zero or negative width widens to one device pixel.
    double w = pen_.geometric ? pen_.width : pen_.width / (scale > 0 ? scale : 1);
    stroker.setWidth(w > 0 ? w : 1 / (scale > 0 ? scale : 1));
    if (pen_.ends == TPenEnds::SquareMitre) {
        stroker.setCapStyle(Qt::SquareCap);
        stroker.setJoinStyle(Qt::MiterJoin);
    } else {
        stroker.setCapStyle(Qt::RoundCap);
        stroker.setJoinStyle(Qt::RoundJoin);
    }
    TPath out;
    out.Path() = stroker.createStroke(p.Path());
    out.Path().setFillRule(Qt::WindingFill);
    return out;
}

void TSurface::GlyphRun(const QGlyphRun& run, const QTransform& toLogical, TFarbe color,
                        bool smooth) {
    // The glyphs are placed in logical coordinates first and then mapped to the device, in that
    // order.
    DoGlyphRun(run, toLogical * MappingTransform(), color, smooth);
}

void TSurface::SetClipRegion(const TRegion* r) {
    if (r)
        clip_ = *r;
    else
        clip_.reset();
    // Each implementation hears of every change, including the removal of the clip.
    DoClipChanged();
}

void TSurface::DrawImage(const QImage& image, const QRectF& target) {
    const QPointF a = ToDevice(target.topLeft());
    const QPointF b = ToDevice(target.topRight());
    const QPointF c = ToDevice(target.bottomRight());
    const QPointF d = ToDevice(target.bottomLeft());
    // The corners are in the order DoImage reads them: c[0] is the origin, c[1] is along the width
    // and c[3] is along the height.
    DoImage(image, QPolygonF({a, b, c, d}));
}

bool TSurface::DrawImageParallelogram(const QImage& image, QPointF p0, QPointF p1, QPointF p2) {
    // Returns false without drawing when the surface cannot transform pictures.
    if (!CanTransformImages()) return false;
    const QPointF a = ToDevice(p0), b = ToDevice(p1), d = ToDevice(p2);
    // The fourth corner b + (d − a) completes the parallelogram spanned from a.
    DoImage(image, QPolygonF({a, b, b + (d - a), d}));
    return true;
}

} // namespace torvi
