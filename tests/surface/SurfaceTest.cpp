// The drawing surface: mappings, regions, widened paths, raster modes and hatches on QPainter.
#include "surface/PainterSurface.h"
#include "surface/RecordingSurface.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace torvi {
namespace {

TEST(Surface, MappingConvertsBothWays) {
    TRecordingSurface s;
    s.SetMapping({0.5, -2, 100, 300}); // y up, as for metric printing
    EXPECT_EQ(s.ToDevice(QPointF(10, 10)), QPointF(105, 280));
    EXPECT_EQ(s.ToLogical(QPointF(105, 280)), QPointF(10, 10));
    s.SetPixelMapping(3, 4);
    EXPECT_EQ(s.ToDevice(QPointF(1, 1)), QPointF(4, 5));
}

// What a surface can reach, in the coordinates its figures arrive in: a painter that was
// moved (as a scrolled view moves it) moves the area the other way.
TEST(Surface, DeviceBoundsFollowThePaintersTransform) {
    QImage bild(200, 100, QImage::Format_RGB32);
    QPainter p(&bild);
    p.translate(50, 20);
    TPainterSurface s(p);
    EXPECT_EQ(s.DeviceBounds(), QRectF(-50, -20, 200, 100));
    EXPECT_EQ(TRecordingSurface().DeviceBounds(), std::nullopt);
}

TEST(Surface, RegionsUniteWithoutCancellingOverlaps) {
    // Two overlapping squares of opposite orientation would cancel under one winding path.
    TRegion r = TRegion::FromPolygon(QPolygonF(QList<QPointF>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    r.Unite(TRegion::FromPolygon(QPolygonF(QList<QPointF>{{5, 5}, {5, 15}, {15, 15}, {15, 5}})));
    EXPECT_TRUE(r.Contains({7, 7}));
    EXPECT_TRUE(r.Contains({2, 2}));
    EXPECT_TRUE(r.Contains({14, 14}));
    EXPECT_FALSE(r.Contains({14, 2}));
    EXPECT_EQ(r.Bounds(), QRectF(0, 0, 15, 15));
    EXPECT_TRUE(r.IntersectsRect(QRectF(12, 12, 1, 1)));
    EXPECT_FALSE(r.IntersectsRect(QRectF(12, 0, 2, 2)));
    EXPECT_FALSE(TRegion().Contains({0, 0}));
}

TEST(Surface, WidenedPathCoversThePenWidthInLogicalUnits) {
    TRecordingSurface s;
    s.SetMapping({2, 2, 0, 0});
    TPen pen;
    pen.geometric = true;
    pen.width = 10; // units, so 20 pixels wide on this mapping
    pen.ends = TPenEnds::SquareMitre;
    s.SetPen(pen);
    TPath line;
    line.MoveTo({10, 50});
    line.LineTo({90, 50});
    const TRegion r = s.PathToRegion(s.WidenPath(line));
    EXPECT_TRUE(r.Contains({100, 109}));
    EXPECT_FALSE(r.Contains({100, 111}));
    EXPECT_TRUE(r.Contains({11, 100})); // square caps reach half the width beyond the end
    EXPECT_FALSE(r.Contains({9, 100}));
}

TEST(Surface, NotXorDrawnTwiceLeavesTheImageAsItWas) {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 255));
    image.setPixel(20, 20, qRgb(10, 200, 30));
    const QImage before = image.copy();
    {
        TPainterSurface s(&image);
        TPen pen;
        pen.mode = TPenMode::NotXor;
        pen.color = 0x0000FF;
        s.SetPen(pen);
        s.Polyline(QPolygonF(QList<QPointF>{{0, 20}, {39, 20}}));
        EXPECT_NE(image, before);
        s.Polyline(QPolygonF(QList<QPointF>{{0, 20}, {39, 20}}));
    }
    EXPECT_EQ(image, before);
}

TEST(Surface, HatchedBrushLeavesGapsSolidDoesNot) {
    for (TBrushStyle style : {TBrushStyle::Solid, TBrushStyle::Cross}) {
        QImage image(32, 32, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            TPainterSurface s(&image);
            TPen none;
            none.style = TPenStyle::Clear;
            s.SetPen(none);
            s.SetBrush({0x000000, style});
            s.Rectangle(QRectF(0, 0, 32, 32));
        }
        int white = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) white += image.pixel(x, y) == qRgb(255, 255, 255);
        if (style == TBrushStyle::Solid)
            EXPECT_EQ(white, 0);
        else
            EXPECT_GT(white, 32 * 32 / 2);
    }
}

// A scaled hatch (as a PDF gets it) is the pattern drawn as lines: as dense as the 8-pixel
// pattern at scale 1, in the pattern's directions, and inside the filled area only.
TEST(Surface, ScaledHatchesKeepDensityAndDirection) {
    const auto gefuellt = [](TBrushStyle style, double skala, int seite, QRectF flaeche) {
        QImage image(seite, seite, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            TPainterSurface s(&image);
            s.SetzeMusterSkala(skala);
            s.FillRect(flaeche, {0x000000, style});
        }
        return image;
    };
    const auto anteil = [](const QImage& image) {
        int schwarz = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                schwarz += image.pixel(x, y) != qRgb(255, 255, 255);
        return double(schwarz) / (image.width() * image.height());
    };
    for (TBrushStyle style :
         {TBrushStyle::Horizontal, TBrushStyle::Vertical, TBrushStyle::FDiagonal,
          TBrushStyle::BDiagonal, TBrushStyle::Cross, TBrushStyle::DiagCross}) {
        SCOPED_TRACE(int(style));
        const QImage muster = gefuellt(style, 1, 64, QRectF(0, 0, 64, 64));
        const QImage linien = gefuellt(style, 4, 256, QRectF(0, 0, 256, 256));
        EXPECT_NEAR(anteil(linien), anteil(muster), 0.2 * anteil(muster));
    }
    const QImage waagrecht = gefuellt(TBrushStyle::Horizontal, 4, 256, QRectF(0, 0, 256, 256));
    for (int y = 0; y < 256; ++y) EXPECT_EQ(waagrecht.pixel(0, y), waagrecht.pixel(200, y));
    const QImage innen = gefuellt(TBrushStyle::Cross, 4, 256, QRectF(64, 64, 64, 64));
    EXPECT_EQ(anteil(innen.copy(0, 0, 256, 60)), 0);
    EXPECT_GT(anteil(innen.copy(64, 64, 64, 64)), 0.1);
}

TEST(Surface, ImagesGoOntoTheirParallelogram) {
    TRecordingSurface s;
    s.SetMapping({2, 2, 0, 0});
    QImage img(4, 4, QImage::Format_RGB32);
    EXPECT_TRUE(s.DrawImageParallelogram(img, {10, 10}, {20, 10}, {10, 30}));
    const auto op = s.OfType(TRecordedOp::Type::Image).at(0);
    EXPECT_EQ(op.points, QPolygonF(QList<QPointF>{{20, 20}, {40, 20}, {40, 60}, {20, 60}}));
    s.canTransformImages = false;
    EXPECT_FALSE(s.DrawImageParallelogram(img, {10, 10}, {20, 10}, {10, 30}));
}

} // namespace
} // namespace torvi
