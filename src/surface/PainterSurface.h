// The drawing surface on a QPainter: screen widgets, images, printers, PDF and SVG alike.
#pragma once

#include "surface/Surface.h"

#include <QPainter>
#include <memory>

namespace torvi {

class TPainterSurface : public TSurface {
public:
    // Paints through a painter someone else owns and keeps active.
    explicit TPainterSurface(QPainter& painter);
    // Opens and owns a painter on device (ended when the surface goes).
    explicit TPainterSurface(QPaintDevice* device);
    ~TPainterSurface() override;

    double DpiX() const override;
    double DpiY() const override;
    std::optional<QRectF> DeviceBounds() const override;
    QPainter& Painter() { return *painter_; }
    // Smooth (anti-aliased) lines and fills, for pictures meant for screens; off by default.
    void SetzeGlatt(bool glatt) { glatt_ = glatt; }
    // Hatch patterns are laid out in device pixels; a device of many dots per inch (a PDF)
    // scales them by this so that their lines stay as far apart as on a screen.
    void SetzeMusterSkala(double skala) { musterSkala_ = skala; }
    // Texts as text with their font instead of filled outlines: for PDF, whose readers then
    // find, select and copy them, and whose files stay small; and for the screen, where the
    // font's glyph cache draws them many times faster than their outlines are filled.
    void SetzeEchteSchrift(bool echt) { echteSchrift_ = echt; }
    bool WritesText() const override { return echteSchrift_; }

protected:
    void DoLine(QPointF a, QPointF b) override;
    void DoPolyline(const QPolygonF& device) override;
    void DoPath(const QPainterPath& device, bool stroke, bool fill) override;
    void DoFillRect(const QRectF& device, const TBrush& b) override;
    void DoFillAntiAliased(const QPainterPath& device, TFarbe color) override;
    void DoImage(const QImage& image, const QPolygonF& deviceCorners) override;
    void DoClipChanged() override;
    void DoGlyphRun(const QGlyphRun& run, const QTransform& toDevice, TFarbe color,
                    bool smooth) override;

private:
    void Prepare(bool stroke, bool fill);
    bool MusterSkaliert(const QBrush& b) const;
    void MusterFuellen(const QPainterPath& device, const QBrush& b);
    const QPen& StiftFuer(const TPen& pen, double deviceWidth);

    std::unique_ptr<QPainter> owned_;
    QPainter* painter_;
    bool glatt_ = false;
    double musterSkala_ = 1;
    bool echteSchrift_ = false;
    // The last pen made, reused while the pens asked for stay the same: making a QPen for
    // each of thousands of wires costs nearly as much as drawing them.
    struct TStift {
        TPen pen;
        double breite = -1;
        QPen qpen;
    } stift_;
};

QPen ToQPen(const TPen& pen, double deviceWidth);
QBrush ToQBrush(const TBrush& brush);

} // namespace torvi
