// TPixelBitmap: picture loading and sizing, drawing upright or through a parallelogram, and
// the record with its embedded bitmap file or JPEG data.
#include "elements/PixelBitmap.h"

#include "codec/Bmp.h"
#include "codec/Jpeg.h"
#include "elements/ElementGeometry.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace torvi {

const TText3 kBitmapNichtLesbar = {"Die Bitmap kann nicht eingelesen werden.",
                                   "Error while loading the bitmap.",
                                   "Error while loading the bitmap."};

namespace {

// The largest bitmap of the pixel limit at 32 bits, plus headers and palette.
constexpr qint64 kMaxPictureFileBytes = kMaxPicturePixels * 4 + 65536;
// 100 dpi in pixels per metre.
constexpr int32_t kJpegPixelsPerMeter = 3937;
// The picture-form byte of the record.
constexpr uint8_t kFormBitmap = 0;
// Followed by an Int32 length and that many bytes of JPEG data. Save never writes this form; only
// LoadPictureData reads it.
constexpr uint8_t kFormJpeg = 1;
// Only inside an undo snapshot: an index into the picture store.
constexpr uint8_t kFormAblage = 2;

// This is the store of the innermost live TBildAblageScope, or null outside any scope. It is a
// plain namespace-scope pointer, and Save and LoadPictureData use the store form only while it is
// set.
TBildAblage* g_ablage = nullptr;

// Depth is 24 whatever format the decoder produced, and both axes get the fixed
// kJpegPixelsPerMeter, so a JPEG's resolution never comes from its own data.
TRasterBild FromJpeg(QImage image) {
    return {std::move(image), 24, kJpegPixelsPerMeter, kJpegPixelsPerMeter};
}

// Reads the whole file into bytes, or returns false with a message in error. The size check comes
// before readAll, so an oversized file is never read into memory. A missing file passes the first
// test and fails at open.
bool ReadFileBytes(const QString& fileName, QByteArray& bytes, QString& error) {
    // A device or FIFO has no size to check and may never end.
    if (QFileInfo(fileName).exists() && !QFileInfo(fileName).isFile()) {
        error = QStringLiteral("%1 is not a regular file").arg(fileName);
        return false;
    }
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot open %1: %2").arg(fileName, f.errorString());
        return false;
    }
    if (f.size() > kMaxPictureFileBytes) {
        error =
            QStringLiteral("%1 is too large for a picture (%2 bytes)").arg(fileName).arg(f.size());
        return false;
    }
    bytes = f.readAll();
    return true;
}

// The embedded bitmap file: its own size field says how long it is, once that agrees with the
// bytes left and with its headers.
void ReadBmpImage(TByteReader& r, TRasterBild& out) {
    // Peeks at every remaining byte so BmpImageLength can parse the headers. It then seeks back,
    // so that Raw(length) below consumes exactly the bitmap and leaves the reader just after it.
    const qsizetype at = r.Offset();
    const qsizetype left = r.Remaining();
    const char* rest = r.Raw(left);
    r.Seek(at);
    QString why;
    const qsizetype length = BmpImageLength(rest, left, why);
    // A negative length means the size field or headers disagree with the bytes left, and why
    // holds the reason.
    if (length < 0) r.FailAt(QStringLiteral("picture: %1").arg(why), at);
    const char* data = r.Raw(length);
    if (!DecodeBmp(data, length, out, why)) r.FailAt(QStringLiteral("picture: %1").arg(why), at);
}

// Rounded to whole degrees, so Draw can test for multiples of 180 exactly. For example, 0.0001 rad
// gives 0 and π/2 gives 90.
int RoundedDegrees(double radians) {
    return RoundEven(radians * 180 / kPi);
}

} // namespace

// Saves the previous store so that scopes can nest. The destructor puts it back, so g_ablage never
// outlives the scope that set it.
TBildAblageScope::TBildAblageScope(TBildAblage& ablage) : vorher_(g_ablage) {
    g_ablage = &ablage;
}

TBildAblageScope::~TBildAblageScope() {
    g_ablage = vorher_;
}

// Computes ppm × 0.0254, rounded: 3937 gives 100 dpi and 2835 gives 72. Any result below 2 falls
// back to 72, for example a zero, negative or tiny field such as 59 (which gives 1).
int DpiFromPixelsPerMeter(int32_t ppm) {
    const int dpi = RoundEven(ppm * 2.54 / 100);
    return dpi < 2 ? 72 : dpi;
}

TPixelBitmap::TPixelBitmap() : TElement(ElementKind::PixelBitmap) {}

// The extension alone picks the decoder: a "BMP" suffix in any case goes to DecodeBmp, and every
// other name goes to DecodeJpeg. Bild, IstJpeg and Ecken change only after reading and decoding
// both succeed.
bool TPixelBitmap::LoadPicture(const QString& fileName, TPunkt p, QString* error) {
    QString why;
    QByteArray bytes;
    TRasterBild bild;
    const bool bmp = QFileInfo(fileName).suffix().toUpper() == QLatin1String("BMP");
    bool ok = ReadFileBytes(fileName, bytes, why);
    if (ok && bmp) {
        ok = DecodeBmp(bytes.constData(), bytes.size(), bild, why);
    } else if (ok) {
        QImage image;
        ok = DecodeJpeg(bytes.constData(), bytes.size(), image, why);
        bild = FromJpeg(std::move(image));
    }
    if (!ok) {
        if (error) *error = why;
        return false;
    }
    const int dpiX = bmp ? DpiFromPixelsPerMeter(bild.pixelsPerMeterX) : kJpegDpi;
    const int dpiY = bmp ? DpiFromPixelsPerMeter(bild.pixelsPerMeterY) : kJpegDpi;
    // Size in units at 254 per inch. A 300-pixel-wide JPEG at 100 dpi gives 300 / 100 × 254 = 762
    // units.
    const float w = float(double(bild.image.width()) / dpiX * 254);
    const float h = float(double(bild.image.height()) / dpiY * 254);
    Bild = std::move(bild);
    IstJpeg = !bmp;
    Ecken = {TPunkt{p.x, p.y}, {p.x + w, p.y}, {p.x + w, p.y + h}, {p.x, p.y + h}};
    return true;
}

bool TPixelBitmap::PastePicture(const QImage& image) {
    if (image.isNull()) return false;
    // An indexed 8-bit picture keeps its index form and depth 8. Anything else becomes RGB32
    // marked as 24-bit. Both resolution fields are 0, so the box size comes from the pixel count
    // alone.
    const bool indexed = image.format() == QImage::Format_Indexed8;
    Bild = {indexed ? image : image.convertToFormat(QImage::Format_RGB32), indexed ? 8 : 24, 0, 0};
    // A clipboard's indexed picture may come without (or with too short) a colour table.
    PaletteAuffuellen(Bild.image);
    IstJpeg = false;
    const float w = float(image.width()), h = float(image.height());
    Ecken = {TPunkt{0, 0}, {w, 0}, {w, h}, {0, h}};
    return true;
}

// Draws a dotted outline of the box in the selection colour instead of the pixels. Draw uses it in
// NotXor mode, where drawing the same outline twice removes it again.
void TPixelBitmap::DrawPreview(TSurface& s, const QPolygonF& box) const {
    TPen pen = s.Pen();
    pen.color = Shared().SelectionPenColor;
    pen.width = 0;
    pen.style = TPenStyle::Dot;
    pen.geometric = false;
    s.SetPen(pen);
    s.SetBrush({0, TBrushStyle::Clear});
    TPath outline;
    outline.Polygon(box);
    s.StrokePath(outline);
}

void TPixelBitmap::DrawTurned(TSurface& s, const QPolygonF& box) {
    // box[0], box[1] and box[3] give the origin and the two edge directions; the surface derives
    // the fourth corner of the parallelogram from them. On success the hatched fallback is
    // skipped.
    if (s.DrawImageParallelogram(Bild.image, box[0], box[1], box[3])) {
        RaiseAfterDraw();
        return;
    }
    // Without a parallelogram transfer the box is shown hatched.
    const TFarbe c = AlsAusgewaehltGezeichnet() ? Shared().SelectionPenColor : 0;
    TPen pen = s.Pen();
    pen.color = c;
    pen.width = 0;
    pen.style = TPenStyle::Solid;
    pen.geometric = false;
    s.SetPen(pen);
    s.SetBrush({c, TBrushStyle::BDiagonal});
    TPath area;
    area.Polygon(box);
    s.StrokeAndFillPath(area);
    RaiseAfterDraw();
}

void TPixelBitmap::Draw(TSurface& s) {
    if (!Visible) return;
    const QPolygonF box = PixelsOf(Ecken);
    s.SetPixelMapping();
    // In NotXor mode only the dotted outline is drawn: no pixels and no selection frame.
    if (s.Pen().mode == TPenMode::NotXor) {
        DrawPreview(s, box);
        return;
    }
    // a is the direction of the top edge. d is the angle between the left and bottom edges less 90
    // degrees. Only when both are multiples of 180 is the box axis-aligned with square corners, so
    // DrawImage can stretch the picture into it. A box turned by 90 degrees gives a = 90 and goes
    // through DrawTurned.
    const int a = RoundedDegrees(Angle(Ecken[0], Ecken[1]));
    const int d = RoundedDegrees(Angle(Ecken[3], Ecken[0]) - Angle(Ecken[3], Ecken[2]) - kPi / 2);
    if (a % 180 != 0 || d % 180 != 0) {
        DrawTurned(s, box);
    } else {
        // A reversed rectangle mirrors or turns the picture by 180 degrees.
        s.DrawImage(Bild.image, QRectF(box[0], box[2]));
        RaiseAfterDraw();
    }
    // The frame is drawn after the picture so it stays on top, and it keeps the surface's current
    // raster mode.
    if (AlsAusgewaehltGezeichnet()) {
        s.SetPen({Shared().SelectionPenColor, 2, TPenStyle::Solid, s.Pen().mode, false,
                  TPenEnds::Round});
        s.SetBrush({0, TBrushStyle::Clear});
        TPath outline;
        outline.Polygon(box);
        s.StrokePath(outline);
    }
}

// This is the exact quadrilateral in device pixels. wide and the hit tolerance are ignored, so a
// picture is hit only inside its box.
TRegion TPixelBitmap::HitRegion(TSurface& s, bool /*wide*/) {
    QPolygonF device;
    for (const TPunkt& p : Ecken) device.append(s.ToDevice(Logical(p)));
    return TRegion::FromPolygon(device);
}

TRechteckF TPixelBitmap::GetBounds() const {
    // The hit polygon runs through the corners rounded to whole units.
    TRechteckF r{};
    // Starts from the first corner rather than from an empty rectangle, so the origin never enters
    // the bounds by accident.
    for (size_t i = 0; i < Ecken.size(); ++i) {
        const TIntPunkt p = RoundPoint(Ecken[i]);
        const TPunkt f{float(p.x), float(p.y)};
        if (i == 0)
            r = {f.x, f.y, f.x, f.y};
        else
            IncludePoint(r, f);
    }
    return r;
}

// Padded by the wide hit tolerance on every side.
TRechteckI TPixelBitmap::GetScreenRect(const TSurface& s) const {
    return ScreenRectAround(s, GetBounds(), HitTolerance(s, true));
}

void TPixelBitmap::RotateAbout(TPunkt c, double angle) {
    if (Kontext().ShiftHeld) return; // pictures keep their orientation while Shift is held
    TElement::RotateAbout(c, angle);
}

// With a store active, the record holds only an index and IstJpeg, and the picture itself goes
// into the store. Without one, the picture is re-encoded as a bitmap file and IstJpeg is not
// written.
void TPixelBitmap::Save(TByteWriter& w) const {
    SaveCommon(w);
    for (const TPunkt& p : Ecken) w.Punkt(p);
    if (g_ablage) {
        w.Byte(kFormAblage);
        // The index is the current count, which is exactly the slot that the push_back below
        // fills.
        w.Int32(int32_t(g_ablage->Bilder.size()));
        w.Bool(IstJpeg);
        g_ablage->Bilder.push_back(Bild); // shares the pixels
        return;
    }
    w.Byte(kFormBitmap); // always the bitmap file image, whatever form was read
    w.Bytes(EncodeBmp(Bild));
}

// Version 60 and later store four free corners and a form byte. Older records stored two float
// corners of an upright box, rounded to whole units, followed directly by the bitmap file.
void TPixelBitmap::Load(TByteReader& r) {
    LoadCommon(r);
    if (LeseVersion() >= 60) {
        for (TPunkt& p : Ecken) p = r.Punkt();
        LoadPictureData(r);
        return;
    }
    float v[4];
    for (float& f : v) f = float(RoundEven(r.Float()));
    // v holds x1, y1, x2, y2. For example, 10, 20, 110, 70 gives the corners (10,20), (110,20),
    // (110,70), (10,70).
    Ecken = {TPunkt{v[0], v[1]}, {v[2], v[1]}, {v[2], v[3]}, {v[0], v[3]}};
    ReadBmpImage(r, Bild);
}

void TPixelBitmap::LoadPictureData(TByteReader& r) {
    const qsizetype formAt = r.Offset();
    const uint8_t form = r.Byte();
    if (form == kFormBitmap) {
        ReadBmpImage(r, Bild);
        return;
    }
    // The index is checked against the store's size before it is used. IstJpeg comes from the
    // snapshot, because the picture in the store carries no flag of its own.
    if (form == kFormAblage && g_ablage) {
        const qsizetype at = r.Offset();
        const int32_t i = r.Int32();
        if (i < 0 || i >= int32_t(g_ablage->Bilder.size()))
            r.FailAt(QStringLiteral("picture %1 not in the store").arg(i), at);
        IstJpeg = r.Bool();
        Bild = g_ablage->Bilder[size_t(i)];
        return;
    }
    // Only form 1 remains: an Int32 length, checked against the bytes left before Raw is asked for
    // them, then the JPEG data.
    if (form != kFormJpeg) r.FailAt(QStringLiteral("unknown picture form %1").arg(form), formAt);
    const qsizetype at = r.Offset();
    const int32_t length = r.Int32();
    if (length < 0 || length > r.Remaining())
        r.FailAt(QStringLiteral("JPEG length %1 outside the %2 bytes left")
                     .arg(length)
                     .arg(r.Remaining()),
                 at);
    const char* data = r.Raw(length);
    QImage image;
    QString why;
    if (!DecodeJpeg(data, length, image, why)) r.FailAt(QStringLiteral("picture: %1").arg(why), at);
    Bild = FromJpeg(std::move(image));
}

} // namespace torvi
