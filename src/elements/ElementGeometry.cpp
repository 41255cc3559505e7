// View- and surface-dependent helpers of the element kinds.
#include "elements/ElementGeometry.h"

#include <cmath>

namespace torvi {

QPolygonF PixelsOf(std::span<const TPunkt> points) {
    QPolygonF out;
    out.reserve(static_cast<qsizetype>(points.size()));
    for (const TPunkt& p : points) out.append(PixelOf(p));
    return out;
}

QPolygonF LogicalOf(std::span<const TPunkt> points) {
    QPolygonF out;
    out.reserve(static_cast<qsizetype>(points.size()));
    for (const TPunkt& p : points) out.append(Logical(p));
    return out;
}

double DeviceToUnits(const TSurface& s, int n) {
    return s.ToLogical(QPointF(n, n)).x() - s.ToLogical(QPointF(0, 0)).x();
}

int32_t HitTolerance(const TSurface& s, bool wide) {
    // Logical coordinates are whole units, as the device-to-logical conversion rounds them.
    const int32_t l0 = RoundEven(s.ToLogical(QPointF(0, 0)).x());
    int32_t l1 = RoundEven(s.ToLogical(QPointF(2, 2)).x());
    if (wide) l1 += 18;
    return l1 - l0 + 1;
}

TRechteckI DeviceRectCovering(const TSurface& s, QPointF links, QPointF rechts) {
    // Far-away elements (a damaged file) may lie beyond the int range: they saturate.
    auto ganz = [](double v) {
        return std::isnan(v) ? 0 : int32_t(std::clamp(v, -2147483648.0, 2147483647.0));
    };
    const QPointF a = s.ToDevice(links);
    const QPointF b = s.ToDevice(rechts);
    return NormRect({ganz(std::floor(a.x())), ganz(std::floor(a.y())), ganz(std::ceil(b.x())),
                     ganz(std::ceil(b.y()))});
}

TRechteckI ScreenRectAround(const TSurface& s, const TRechteckF& bounds, double grow) {
    const TRechteckI r = RoundRect(bounds);
    return DeviceRectCovering(s, QPointF(r.x1 - grow, r.y1 - grow),
                              QPointF(r.x2 + grow, r.y2 + grow));
}

} // namespace torvi
