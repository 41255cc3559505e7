// TEmfSurface: figures to EMF records, pens and brushes created when they change and deleted
// before they are replaced.
#include "surface/EmfSurface.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace torvi {
namespace {

// Bytes of the value in little-endian order, as Put32 writes them.
constexpr uint32_t kSignatur = 0x464D4520; // " EMF"
constexpr uint32_t kStockNullBrush = 0x80000005;
constexpr uint32_t kStockBlackPen = 0x80000007;
constexpr uint32_t kStockNullPen = 0x80000008;
constexpr uint32_t kStockWhiteBrush = 0x80000000;
constexpr uint32_t kPsGeometric = 0x10000, kPsEndcapSquare = 0x100, kPsJoinMiter = 0x2000;
constexpr uint32_t kRgnCopy = 5;
constexpr uint32_t kPenHandle = 1, kBrushHandle = 2;

// Writes the low byte first: 0x01020304 is appended as 04 03 02 01.
void Put32(QByteArray& b, uint32_t v) {
    const char c[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    b.append(c, 4);
}
void PutI(QByteArray& b, int32_t v) {
    Put32(b, uint32_t(v));
}
void PutF(QByteArray& b, float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    Put32(b, v);
}
// QRect::right() and bottom() are inclusive, so QRect(0, 0, 100, 50) is written as 0, 0, 99, 49.
void PutRect(QByteArray& b, const QRect& r) {
    PutI(b, r.left());
    PutI(b, r.top());
    PutI(b, r.right());
    PutI(b, r.bottom());
}

// Pixels to record units, kFein to the pixel. For example, 10.3 pixels gives round(164.8) = 165.
// NaN and infinity become 0, and huge values are held to ±2e9 so the int32 conversion cannot
// overflow.
int32_t Fein(double device) {
    const double v = std::round(device * TEmfSurface::kFein);
    return int32_t(std::clamp(std::isfinite(v) ? v : 0.0, -2e9, 2e9));
}

// Inclusive device bounds of device points, for the records that carry them.
QRect Grenzen(const QRectF& r) {
    const auto g = [](double v) { return int(std::clamp(std::isfinite(v) ? v : 0.0, -2e9, 2e9)); };
    return QRect(QPoint(g(std::floor(r.left())), g(std::floor(r.top()))),
                 QPoint(g(std::ceil(r.right())), g(std::ceil(r.bottom()))));
}

} // namespace

// The world transform comes first so that every later coordinate in sixteenths is scaled back to
// pixels. The transparent background mode and winding fill are then set once for the whole file.
TEmfSurface::TEmfSurface(QSize pixel, QSize frame, double dpi)
    : pixel_(pixel), frame_(frame), dpi_(dpi) {
    Weltabbildung(QTransform());
    QByteArray transparent, winding;
    Put32(transparent, 1);
    Put32(winding, 2);
    Record(TEmfRecord::SetBkMode, transparent);
    Record(TEmfRecord::SetPolyFillMode, winding);
}

// The size field counts the 8 bytes of type and size as well as the data. anzahl_ counts every
// record so that the header can report the total.
void TEmfSurface::Record(TEmfRecord type, const QByteArray& daten) {
    Put32(records_, uint32_t(type));
    Put32(records_, uint32_t(8 + daten.size()));
    records_.append(daten);
    ++anzahl_;
}

// The bounds stay in whole device pixels, rounded outward, while the points are in kFein units for
// the world transform to divide.
QByteArray TEmfSurface::Punkte(const QPolygonF& device) const {
    QByteArray b;
    PutRect(b, Grenzen(device.boundingRect()));
    Put32(b, uint32_t(device.size()));
    for (const QPointF& p : device) {
        PutI(b, Fein(p.x()));
        PutI(b, Fein(p.y()));
    }
    return b;
}

// Pens wider than one pixel become geometric pens with their width in kFein units. Thinner ones
// are cosmetic pens one pixel wide. Both the pen and the brush go through Waehlen, which compares
// their whole creation records.
void TEmfSurface::Stifte(bool stroke, const TBrush* fill) {
    // Each object as its creation record (empty for none); it is created and selected only
    // when it differs from the one in use.
    QByteArray stift;
    if (stroke && Pen().style != TPenStyle::Clear) {
        const double w = DevicePenWidth();
        const bool geometrisch = w > 1;
        uint32_t stil = uint32_t(Pen().style); // solid, dash, dot, dash-dot, dash-dot-dot
        if (geometrisch) {
            stil |= kPsGeometric;
            if (Pen().geometric && Pen().ends == TPenEnds::SquareMitre)
                stil |= kPsEndcapSquare | kPsJoinMiter;
        }
        Put32(stift, kPenHandle);
        for (uint32_t v : {0u, 0u, 0u, 0u}) Put32(stift, v); // no brush bitmap
        Put32(stift, stil);
        // A geometric width is in record units, so a 2.5-pixel pen is written as 40.
        Put32(stift, geometrisch ? uint32_t(Fein(w)) : 1u);
        Put32(stift, 0); // solid brush
        // Only the low 24 bits are kept, so any byte above the colour is dropped.
        Put32(stift, Pen().color & 0xFFFFFF);
        Put32(stift, 0);
        Put32(stift, 0); // no custom dashes
    }
    Waehlen(stift, stift_, kStockNullPen, kStockBlackPen, TEmfRecord::ExtCreatePen, kPenHandle);
    QByteArray pinsel;
    if (fill && fill->style != TBrushStyle::Clear) {
        Put32(pinsel, kBrushHandle);
        const bool schraffiert = fill->style != TBrushStyle::Solid;
        // A hatched brush (2) takes its hatch index from the style's distance from Horizontal:
        // Horizontal gives 0, and the style after it gives 1.
        Put32(pinsel, schraffiert ? 2 : 0);
        Put32(pinsel, fill->color & 0xFFFFFF);
        Put32(pinsel, schraffiert ? uint32_t(fill->style) - uint32_t(TBrushStyle::Horizontal) : 0);
    }
    Waehlen(pinsel, pinsel_, kStockNullBrush, kStockWhiteBrush, TEmfRecord::CreateBrushIndirect,
            kBrushHandle);
}

// The state in o keeps records from repeating. A figure that needs no object selects the stock
// null object only once in a row. An unchanged object is reselected only after a null object took
// its place.
void TEmfSurface::Waehlen(const QByteArray& soll, TObjekt& o, uint32_t leer, uint32_t frei,
                          TEmfRecord erzeugen, uint32_t handle) {
    const auto auswaehlen = [this](uint32_t h) {
        QByteArray b;
        Put32(b, h);
        Record(TEmfRecord::SelectObject, b);
    };
    // soll is empty when no pen or brush is wanted.
    if (soll.isEmpty()) {
        if (!o.leerGewaehlt) auswaehlen(leer);
        o.leerGewaehlt = true;
        return;
    }
    // A creation record that differs from the one in the handle means a new object is needed.
    if (soll != o.erzeugt) {
        // An object in use is not deleted: a stock one takes its place first.
        auswaehlen(frei);
        // Nothing is deleted before the first object has been created.
        if (!o.erzeugt.isEmpty()) {
            QByteArray d;
            Put32(d, handle);
            Record(TEmfRecord::DeleteObject, d);
        }
        Record(erzeugen, soll);
        o.erzeugt = soll;
        auswaehlen(handle);
    } else if (o.leerGewaehlt) {
        auswaehlen(handle);
    }
    // A real object is selected from here on.
    o.leerGewaehlt = false;
}

// Both ends are written in kFein units and joined with the current pen.
void TEmfSurface::DoLine(QPointF a, QPointF b) {
    Stifte(true, nullptr);
    QByteArray m, l;
    PutI(m, Fein(a.x()));
    PutI(m, Fein(a.y()));
    PutI(l, Fein(b.x()));
    PutI(l, Fein(b.y()));
    Record(TEmfRecord::MoveToEx, m);
    Record(TEmfRecord::LineTo, l);
}

void TEmfSurface::DoPolyline(const QPolygonF& device) {
    // One point or none draws nothing, and no pen records are written.
    if (device.size() < 2) return;
    Stifte(true, nullptr);
    Record(TEmfRecord::Polyline, Punkte(device));
}

// Consecutive straight segments share one PolylineTo, and consecutive Bezier pieces share one
// PolyBezierTo. A change of kind writes the pending run first, so the records keep the path's
// order.
void TEmfSurface::PfadRecords(const QPainterPath& p) {
    Record(TEmfRecord::BeginPath, {});
    QPolygonF offen; // points of the pending run
    bool bezier = false;
    QPointF start;
    const auto schreibeLauf = [&] {
        if (offen.isEmpty()) return;
        Record(bezier ? TEmfRecord::PolyBezierTo : TEmfRecord::PolylineTo, Punkte(offen));
        offen.clear();
    };
    // A subpath is closed only when it ends on its start. QPainterPath::closeSubpath adds a
    // segment back to the start, so closed polygons get CloseFigure and open lines do not.
    const auto schliessen = [&](QPointF letzter) {
        schreibeLauf();
        if (letzter == start) Record(TEmfRecord::CloseFigure, {});
    };
    QPointF letzter;
    bool figur = false;
    for (int i = 0; i < p.elementCount(); ++i) {
        const QPainterPath::Element e = p.elementAt(i);
        if (e.isMoveTo()) {
            if (figur) schliessen(letzter);
            start = letzter = e;
            figur = true;
            QByteArray m;
            PutI(m, Fein(e.x));
            PutI(m, Fein(e.y));
            Record(TEmfRecord::MoveToEx, m);
        } else if (e.isLineTo()) {
            if (bezier) schreibeLauf();
            bezier = false;
            offen.append(e);
            letzter = e;
        } else if (e.isCurveTo() && i + 2 < p.elementCount()) {
            if (!bezier) schreibeLauf();
            bezier = true;
            offen << QPointF(e) << QPointF(p.elementAt(i + 1)) << QPointF(p.elementAt(i + 2));
            letzter = p.elementAt(i + 2);
            i += 2;
        }
    }
    if (figur) schliessen(letzter);
    Record(TEmfRecord::EndPath, {});
}

void TEmfSurface::DoPath(const QPainterPath& device, bool stroke, bool fill) {
    if (device.isEmpty() || (!stroke && !fill)) return;
    // The brush is copied into a local because Stifte takes a pointer.
    const TBrush brush = Brush();
    Stifte(stroke, fill ? &brush : nullptr);
    PfadRecords(device);
    QByteArray grenzen;
    PutRect(grenzen, Grenzen(device.boundingRect()));
    // The path's bounds in pixels go with the stroke or fill record that ends the path.
    Record(stroke && fill ? TEmfRecord::StrokeAndFillPath
           : stroke       ? TEmfRecord::StrokePath
                          : TEmfRecord::FillPath,
           grenzen);
}

void TEmfSurface::DoFillRect(const QRectF& device, const TBrush& b) {
    // A clear brush draws nothing at all. Otherwise the fill uses the null pen, because the stroke
    // is off.
    if (b.style == TBrushStyle::Clear) return;
    Stifte(false, &b);
    QPainterPath p;
    p.addRect(device);
    PfadRecords(p);
    QByteArray grenzen;
    PutRect(grenzen, Grenzen(device));
    Record(TEmfRecord::FillPath, grenzen);
}

// EMF has no anti-aliasing, so the path is simply filled solid in the colour.
void TEmfSurface::DoFillAntiAliased(const QPainterPath& device, TFarbe color) {
    const TBrush b{color, TBrushStyle::Solid};
    Stifte(false, &b);
    PfadRecords(device);
    QByteArray grenzen;
    PutRect(grenzen, Grenzen(device.boundingRect()));
    Record(TEmfRecord::FillPath, grenzen);
}

// Only the linear factors are divided by kFein, while the offset stays in pixels. The identity is
// written as 0.0625, 0, 0, 0.0625, 0, 0.
void TEmfSurface::Weltabbildung(const QTransform& t) {
    QByteArray xform;
    for (double f :
         {t.m11() / kFein, t.m12() / kFein, t.m21() / kFein, t.m22() / kFein, t.dx(), t.dy()})
        PutF(xform, float(f));
    Record(TEmfRecord::SetWorldTransform, xform);
}

void TEmfSurface::BildRechteck(const QImage& bild, QRectF ziel) {
    // A negative width or height means the picture is mirrored on that axis. It is flipped here
    // and the rectangle normalized, so the record always has a positive size.
    const QImage rgb = bild.mirrored(ziel.width() < 0, ziel.height() < 0);
    ziel = ziel.normalized();
    const int w = rgb.width(), h = rgb.height();
    // Each row of 24-bit pixels is padded to a multiple of 4 bytes. For example, w = 5 gives 15
    // bytes, which becomes (15 + 3) & ~3 = 16.
    const uint32_t zeile = uint32_t((w * 3 + 3) & ~3);
    QByteArray b;
    PutRect(b, Grenzen(ziel));
    for (int32_t v : {Fein(ziel.left()), Fein(ziel.top()), 0, 0, w, h}) PutI(b, v);
    // 80 is the offset of the bitmap info from the record start: 8 bytes of type and size plus the
    // 72 bytes written before it. The 40-byte info is followed by the bits at 120.
    const uint32_t kopf = 80, info = 40;
    for (uint32_t v : {kopf, info, kopf + info, zeile * uint32_t(h), 0u, 0x00CC0020u})
        Put32(b, v); // offsets and sizes of header and bits, RGB colours, copy
    // The destination size is in kFein units, the same units as the origin.
    PutI(b, Fein(ziel.right()) - Fein(ziel.left()));
    PutI(b, Fein(ziel.bottom()) - Fein(ziel.top()));
    for (uint32_t v : {info, uint32_t(w), uint32_t(h)}) Put32(b, v);
    Put32(b, 1 | (24 << 16)); // one plane, 24 bits
    for (uint32_t v : {0u, zeile * uint32_t(h), 0u, 0u, 0u, 0u}) Put32(b, v);
    // The buffer is zeroed once and reused. Only the first 3·w bytes are overwritten, so the
    // padding bytes stay zero in every row.
    QByteArray pixel(qsizetype(zeile), '\0');
    // Rows are written from the bottom up, as a bitmap with positive height stores them. Each
    // pixel is written in blue, green, red byte order.
    for (int y = h - 1; y >= 0; --y) {
        const auto* z = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            pixel[3 * x] = char(qBlue(z[x]));
            pixel[3 * x + 1] = char(qGreen(z[x]));
            pixel[3 * x + 2] = char(qRed(z[x]));
        }
        b.append(pixel);
    }
    Record(TEmfRecord::StretchDIBits, b);
}

void TEmfSurface::DoImage(const QImage& image, const QPolygonF& c) {
    if (image.isNull() || c.size() < 4) return;
    // BildRechteck reads scanlines as QRgb, so the picture is converted to RGB32 first.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const QPointF x = c[1] - c[0], y = c[3] - c[0];
    // An edge along x with no y part, and an edge along y with no x part, give an upright
    // rectangle, possibly mirrored. Such a rectangle is written directly.
    if (x.y() == 0 && y.x() == 0) {
        BildRechteck(rgb, QRectF(c[0], QSizeF(x.x(), y.y())));
        return;
    }
    // Turned or sheared: the picture drawn upright into its bounding box at about its own
    // resolution, shown through the parallelogram as a clip path (readers replay stretched
    // bitmaps far more reliably than bitmaps under a turned world transform).
    const QRectF box = c.boundingRect();
    // The scale keeps about as many pixels as the source has. For example, a 400×300 picture in a
    // 200×150 box gives sqrt(120000 / 30000) = 2, and so an upright image of 400×300. The scale is
    // held between 0.25 and 4.
    const double f = std::clamp(
        std::sqrt(double(rgb.width()) * rgb.height() / std::max(1.0, box.width() * box.height())),
        0.25, 4.0);
    QImage upright(std::max(1, int(std::ceil(box.width() * f))),
                   std::max(1, int(std::ceil(box.height() * f))), QImage::Format_RGB32);
    // If the upright image cannot be allocated, nothing is drawn.
    if (upright.isNull()) return;
    upright.fill(Qt::white);
    {
        QPainter p(&upright);
        p.scale(f, f);
        p.translate(-box.topLeft());
        const double w = rgb.width(), h = rgb.height();
        // Maps the picture's pixel grid onto the parallelogram c[0], c[1], c[3], after the box has
        // been moved to the origin and scaled by f.
        p.setTransform(QTransform(x.x() / w, x.y() / w, y.x() / h, y.y() / h, c[0].x(), c[0].y()),
                       true);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QPointF(0, 0), rgb);
    }
    QPainterPath flaeche;
    // The fourth corner c[1] + y completes the parallelogram from c[0], c[1] and c[3].
    flaeche.addPolygon(QPolygonF({c[0], c[1], c[1] + y, c[3]}));
    flaeche.closeSubpath();
    PfadRecords(flaeche);
    QByteArray und;
    Put32(und, 1); // intersected with the clip in force
    Record(TEmfRecord::SelectClipPath, und);
    BildRechteck(upright, box);
    // Puts back the surface's own clip. Without it, every later figure would be clipped to the
    // picture.
    DoClipChanged();
}

void TEmfSurface::DoClipChanged() {
    QByteArray modus;
    Put32(modus, kRgnCopy);
    // With no clip region, a region record with zero data size and the copy mode removes any clip.
    if (!ClipRegion()) {
        QByteArray b;
        Put32(b, 0);
        b.append(modus);
        Record(TEmfRecord::ExtSelectClipRgn, b);
        return;
    }
    // The region's outline as path records, which then replaces the clip in force.
    PfadRecords(ClipRegion()->ToPath());
    Record(TEmfRecord::SelectClipPath, modus);
}

// The header is put together only now, because it needs the total size and the record count.
// anzahl_ + 2 adds the header and the end-of-file record.
QByteArray TEmfSurface::Bytes() const {
    constexpr uint32_t kKopf = 108, kEnde = 20;
    const int geraetB = 1920, geraetH = 1440;
    // The size in millimetres follows from the pixel size and dpi_. At 96 dpi, 1920 × 25.4 / 96 =
    // 508 mm and 1440 gives 381 mm.
    const double mmB = geraetB * 25.4 / dpi_, mmH = geraetH * 25.4 / dpi_;
    QByteArray out;
    Put32(out, uint32_t(TEmfRecord::Header));
    Put32(out, kKopf);
    PutRect(out, QRect(0, 0, pixel_.width(), pixel_.height()));
    PutI(out, 0);
    PutI(out, 0);
    PutI(out, frame_.width());
    PutI(out, frame_.height());
    Put32(out, kSignatur);
    Put32(out, 0x10000);
    Put32(out, uint32_t(kKopf + records_.size() + kEnde));
    Put32(out, anzahl_ + 2);
    Put32(out, 3);                                 // handles: the reserved 0, the pen and the brush
    for (uint32_t v : {0u, 0u, 0u}) Put32(out, v); // description, palette
    for (int32_t v : {geraetB, geraetH, int32_t(std::lround(mmB)), int32_t(std::lround(mmH))})
        PutI(out, v);
    for (uint32_t v : {0u, 0u, 0u}) Put32(out, v); // no pixel format, no OpenGL
    // The same size in micrometres: 508000 × 381000 at 96 dpi.
    PutI(out, int32_t(std::lround(mmB * 1000)));
    PutI(out, int32_t(std::lround(mmH * 1000)));
    out.append(records_);
    Put32(out, uint32_t(TEmfRecord::Eof));
    Put32(out, kEnde);
    // Zero palette entries, the palette offset 16, and the record size repeated at its end.
    for (uint32_t v : {0u, 16u, kEnde}) Put32(out, v);
    return out;
}

} // namespace torvi
