// The drawing surface as an enhanced metafile (EMF) writer: every figure becomes records
// (pens, hatched brushes, polylines, paths with Bezier pieces, stretched bitmaps, clip regions)
// that other programs replay at any size.
//
// Device coordinates are pixels of a reference screen; records carry them in sixteenths of a
// pixel under a world transform, so outlines of small texts keep their shape. Clipping goes
// through clip paths in those coordinates; a turned picture is drawn upright into its bounding
// box and shown through its parallelogram.
#pragma once

#include "surface/Surface.h"

#include <QByteArray>
#include <QSize>
#include <cstdint>

namespace torvi {

// Record types written, as the format numbers them.
enum class TEmfRecord : uint32_t {
    Header = 1,
    Polygon = 3,
    Polyline = 4,
    PolyBezierTo = 5,
    PolylineTo = 6,
    Eof = 14,
    SetBkMode = 18,
    SetPolyFillMode = 19,
    MoveToEx = 27,
    SetWorldTransform = 35,
    SelectObject = 37,
    CreateBrushIndirect = 39,
    DeleteObject = 40,
    LineTo = 54,
    BeginPath = 59,
    EndPath = 60,
    CloseFigure = 61,
    FillPath = 62,
    StrokeAndFillPath = 63,
    StrokePath = 64,
    SelectClipPath = 67,
    ExtSelectClipRgn = 75,
    StretchDIBits = 81,
    ExtCreatePen = 95,
};

class TEmfSurface : public TSurface {
public:
    // Records per device pixel (the world transform divides them back).
    static constexpr int kFein = 16;

    // A metafile `pixel` reference pixels large whose frame is `frame` hundredths of a
    // millimetre, drawn for a reference screen of `dpi`.
    TEmfSurface(QSize pixel, QSize frame, double dpi = 96);

    double DpiX() const override { return dpi_; }
    double DpiY() const override { return dpi_; }
    std::optional<QRectF> DeviceBounds() const override { return std::nullopt; }

    // The finished file: header, the records drawn so far, end of file.
    QByteArray Bytes() const;

protected:
    void DoLine(QPointF a, QPointF b) override;
    void DoPolyline(const QPolygonF& device) override;
    void DoPath(const QPainterPath& device, bool stroke, bool fill) override;
    void DoFillRect(const QRectF& device, const TBrush& b) override;
    void DoFillAntiAliased(const QPainterPath& device, TFarbe color) override;
    void DoImage(const QImage& image, const QPolygonF& deviceCorners) override;
    void DoClipChanged() override;

private:
    void Record(TEmfRecord type, const QByteArray& daten);
    // What a handle holds: its creation record (empty before the first) and whether the stock
    // null object is selected in its place.
    struct TObjekt {
        QByteArray erzeugt;
        bool leerGewaehlt = false;
    };
    void Stifte(bool stroke, const TBrush* fill);
    void Waehlen(const QByteArray& soll, TObjekt& o, uint32_t leer, uint32_t frei,
                 TEmfRecord erzeugen, uint32_t handle);
    void PfadRecords(const QPainterPath& device);
    // The world transform: device = world * (m11, m12; m21, m22) + (dx, dy), in pixels.
    void Weltabbildung(const QTransform& t = {});
    // A picture onto an upright rectangle (mirrored ones mirrored here).
    void BildRechteck(const QImage& rgb, QRectF ziel);
    QByteArray Punkte(const QPolygonF& device) const;

    QSize pixel_, frame_;
    double dpi_;
    QByteArray records_;
    uint32_t anzahl_ = 0;
    // Handle 1 holds the pen, 2 the brush.
    TObjekt stift_, pinsel_;
};

} // namespace torvi
