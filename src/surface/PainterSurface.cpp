// TPainterSurface: each figure is mapped to device pixels and painted aliased, as on a
// classic raster device; only the anti-aliased fill smooths, and everything when asked to.
#include "surface/PainterSurface.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <algorithm>
#include <cmath>
#include <map>

namespace torvi {

QPen ToQPen(const TPen& pen, double deviceWidth) {
    if (pen.style == TPenStyle::Clear) return QPen(Qt::NoPen);
    QPen p(ToQColor(pen.color));
    // Widths from damaged files may be NaN or beyond any device. Qt refuses widths from 32768
    // pixels on (with a warning at every paint, and draws them one pixel wide); a pen that
    // wide already covers every picture a screen or an export makes.
    constexpr double kBreitesterStift = 32767;
    p.setWidthF(std::isfinite(deviceWidth) && deviceWidth > 1
                    ? std::min(deviceWidth, kBreitesterStift)
                    : 0);
    static constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                               Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen};
    p.setStyle(kStyles[static_cast<int>(pen.style)]);
    const bool square = pen.geometric && pen.ends == TPenEnds::SquareMitre;
    p.setCapStyle(square ? Qt::SquareCap : Qt::RoundCap);
    p.setJoinStyle(square ? Qt::MiterJoin : Qt::RoundJoin);
    return p;
}

QBrush ToQBrush(const TBrush& brush) {
    static constexpr Qt::BrushStyle kStyles[] = {
        Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
        Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    const auto i = static_cast<int>(brush.style);
    return QBrush(ToQColor(brush.color), kStyles[i >= 0 && i <= 7 ? i : 0]);
}

TPainterSurface::TPainterSurface(QPainter& painter) : painter_(&painter) {}

TPainterSurface::TPainterSurface(QPaintDevice* device)
    : owned_(std::make_unique<QPainter>(device)), painter_(owned_.get()) {}

TPainterSurface::~TPainterSurface() = default;

double TPainterSurface::DpiX() const {
    return painter_->device() ? painter_->device()->logicalDpiX() : 96;
}

double TPainterSurface::DpiY() const {
    return painter_->device() ? painter_->device()->logicalDpiY() : 96;
}

std::optional<QRectF> TPainterSurface::DeviceBounds() const {
    const QPaintDevice* device = painter_->device();
    if (!device || device->width() <= 0 || device->height() <= 0) return std::nullopt;
    bool umkehrbar = false;
    const QTransform zurueck = painter_->combinedTransform().inverted(&umkehrbar);
    if (!umkehrbar) return std::nullopt;
    return zurueck.mapRect(QRectF(0, 0, device->width(), device->height()));
}

bool TPainterSurface::MusterSkaliert(const QBrush& b) const {
    return musterSkala_ != 1 && b.style() != Qt::SolidPattern && b.style() != Qt::NoBrush;
}

// The PDF engine lays hatch patterns out in device pixels whatever the brush's or the
// painter's transform, so the hatch is drawn as lines clipped to the area: the lines of an
// 8-pixel pattern, musterSkala_ times as far apart and as wide, on a grid fixed to the device
// origin so that neighbouring areas' hatches meet.
void TPainterSurface::MusterFuellen(const QPainterPath& device, const QBrush& b) {
    struct TRichtung {
        bool waagrecht, senkrecht, fallend, steigend;
    };
    static const std::map<Qt::BrushStyle, TRichtung> kRichtungen = {
        {Qt::HorPattern, {true, false, false, false}},
        {Qt::VerPattern, {false, true, false, false}},
        {Qt::FDiagPattern, {false, false, true, false}},
        {Qt::BDiagPattern, {false, false, false, true}},
        {Qt::CrossPattern, {true, true, false, false}},
        {Qt::DiagCrossPattern, {false, false, true, true}},
    };
    const auto r = kRichtungen.find(b.style());
    if (r == kRichtungen.end()) return;
    const double schritt = 8 * musterSkala_;
    const QRectF f = device.boundingRect();
    const auto von = [&](double v) { return std::floor(v / schritt) * schritt; };
    painter_->save();
    painter_->setClipPath(device, Qt::IntersectClip);
    painter_->setBrush(Qt::NoBrush);
    QPainterPath linien, diagonalen;
    if (r->second.waagrecht)
        for (double y = von(f.top()); y <= f.bottom(); y += schritt) {
            linien.moveTo(f.left(), y);
            linien.lineTo(f.right(), y);
        }
    if (r->second.senkrecht)
        for (double x = von(f.left()); x <= f.right(); x += schritt) {
            linien.moveTo(x, f.top());
            linien.lineTo(x, f.bottom());
        }
    // Diagonals x - y = c (falling to the right on a y-down device) and x + y = c.
    if (r->second.fallend)
        for (double c = von(f.left() - f.bottom()); c <= f.right() - f.top(); c += schritt) {
            diagonalen.moveTo(f.top() + c, f.top());
            diagonalen.lineTo(f.bottom() + c, f.bottom());
        }
    if (r->second.steigend)
        for (double c = von(f.left() + f.top()); c <= f.right() + f.bottom(); c += schritt) {
            diagonalen.moveTo(c - f.top(), f.top());
            diagonalen.lineTo(c - f.bottom(), f.bottom());
        }
    painter_->setPen(QPen(b.color(), musterSkala_, Qt::SolidLine, Qt::FlatCap));
    painter_->drawPath(linien);
    // A pattern's diagonal covers one pixel of each row: as thin across as that.
    painter_->setPen(QPen(b.color(), musterSkala_ / std::sqrt(2.0), Qt::SolidLine, Qt::FlatCap));
    painter_->drawPath(diagonalen);
    painter_->restore();
}

const QPen& TPainterSurface::StiftFuer(const TPen& pen, double deviceWidth) {
    if (stift_.breite != deviceWidth || !(stift_.pen == pen))
        stift_ = {pen, deviceWidth, ToQPen(pen, deviceWidth)};
    return stift_.qpen;
}

void TPainterSurface::Prepare(bool stroke, bool fill) {
    painter_->setRenderHint(QPainter::Antialiasing, glatt_);
    painter_->setPen(stroke ? StiftFuer(Pen(), DevicePenWidth()) : QPen(Qt::NoPen));
    painter_->setBrush(fill ? ToQBrush(Brush()) : QBrush(Qt::NoBrush));
    // Raster operations exist only on the raster engine (images and screen back buffers);
    // elsewhere a preview simply paints.
    const bool raster =
        painter_->paintEngine() && painter_->paintEngine()->type() == QPaintEngine::Raster;
    const bool notXor = Pen().mode == TPenMode::NotXor && raster;
    painter_->setCompositionMode(notXor ? QPainter::RasterOp_NotSourceXorDestination
                                        : QPainter::CompositionMode_SourceOver);
}

void TPainterSurface::DoLine(QPointF a, QPointF b) {
    Prepare(true, false);
    painter_->drawLine(a, b);
}

void TPainterSurface::DoPolyline(const QPolygonF& device) {
    Prepare(true, false);
    painter_->drawPolyline(device);
}

void TPainterSurface::DoPath(const QPainterPath& device, bool stroke, bool fill) {
    Prepare(stroke, fill);
    if (fill && MusterSkaliert(painter_->brush())) {
        MusterFuellen(device, painter_->brush());
        if (!stroke) return;
        painter_->setBrush(Qt::NoBrush);
    }
    painter_->drawPath(device);
}

void TPainterSurface::DoFillRect(const QRectF& device, const TBrush& b) {
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QBrush brush = ToQBrush(b);
    if (MusterSkaliert(brush)) {
        QPainterPath p;
        p.addRect(device);
        MusterFuellen(p, brush);
        return;
    }
    painter_->fillRect(device, brush);
}

void TPainterSurface::DoFillAntiAliased(const QPainterPath& device, TFarbe color) {
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_->setRenderHint(QPainter::Antialiasing, true);
    painter_->fillPath(device, QBrush(ToQColor(color)));
    painter_->setRenderHint(QPainter::Antialiasing, glatt_);
}

void TPainterSurface::DoImage(const QImage& image, const QPolygonF& c) {
    if (image.isNull() || c.size() < 4) return;
    // Map the image rectangle onto the parallelogram c[0], c[1], c[3].
    const double w = image.width(), h = image.height();
    const QTransform t((c[1].x() - c[0].x()) / w, (c[1].y() - c[0].y()) / w,
                       (c[3].x() - c[0].x()) / h, (c[3].y() - c[0].y()) / h, c[0].x(), c[0].y());
    painter_->save();
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_->setTransform(t, true);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter_->drawImage(QPointF(0, 0), image);
    painter_->restore();
}

void TPainterSurface::DoGlyphRun(const QGlyphRun& run, const QTransform& toDevice, TFarbe color,
                                 bool smooth) {
    // Called for every label of a page: the transform is put back by hand, as a full save
    // and restore of the painter's state costs more than the glyphs themselves.
    const QTransform vorher = painter_->worldTransform();
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_->setTransform(toDevice, true);
    painter_->setPen(ToQColor(color));
    painter_->setRenderHint(QPainter::TextAntialiasing, smooth);
    painter_->drawGlyphRun(QPointF(0, 0), run);
    painter_->setTransform(vorher);
}

void TPainterSurface::DoClipChanged() {
    if (ClipRegion())
        painter_->setClipPath(ClipRegion()->ToPath());
    else
        painter_->setClipping(false);
}

} // namespace torvi
