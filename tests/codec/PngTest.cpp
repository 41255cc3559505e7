// PNG writing: whatever form the picture is reduced to, decoding gives back every pixel and the
// resolution; few colours go out as a palette or one bit per pixel.
#include "codec/Png.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace torvi;

namespace {

// Fills the picture with erste, then gives about one pixel in three (bounded(3)==0) one of
// farben-1 further colours, drawn from a generator seeded with 7, so every call with the same
// arguments returns the same picture. The lambda maps v to red v&255 and green 40+(v>>8)*50, so
// indices past 255 still differ: v=300 gives (44,90,200). With farben 1, no pixel changes.
QImage Bild(int w, int h, int farben, QRgb erste = qRgb(255, 255, 255)) {
    QImage b(w, h, QImage::Format_RGB32);
    b.fill(erste);
    QRandomGenerator zufall(7);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (farben > 1 && zufall.bounded(3) == 0)
                b.setPixel(x, y, [](int v) {
                    return qRgb(v & 255, 40 + (v >> 8) * 50, 200);
                }(zufall.bounded(farben - 1) + 1));
    // Different X and Y resolutions, so a writer that swaps or drops either one fails the round
    // trip.
    b.setDotsPerMeterX(5906);
    b.setDotsPerMeterY(11811);
    return b;
}

// White 37×9 with black dots in every third column at row x%9, so exactly two colours.
QImage SchwarzAufWeiss() {
    QImage b = Bild(37, 9, 1);
    for (int x = 0; x < 37; x += 3) b.setPixel(x, x % 9, qRgb(0, 0, 0));
    return b;
}

struct TFall {
    const char* name;
    QImage bild;
    int tiefe; // bits per pixel of the reduced form
};

} // namespace

TEST(Png, DecodedPixelsAndResolutionEqualTheOriginal) {
    const std::vector<TFall> faelle = {
        {"one colour", Bild(5, 3, 1, qRgb(12, 34, 56)), 1},
        {"black on white", SchwarzAufWeiss(), 1},
        {"two other colours", Bild(17, 4, 2), 1},
        {"200 colours", Bild(64, 64, 200), 8},
        {"beyond a palette", Bild(64, 64, 400), 32},
        {"one pixel", Bild(1, 1, 1), 1},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The expected depth is 1 for up to two colours, even when neither is black or white, 8
        // for a palette, and 32 when the colours exceed a palette.
        EXPECT_EQ(PngPalette(f.bild).depth(), f.tiefe);
        const QByteArray png = EncodePng(f.bild);
        ASSERT_FALSE(png.isEmpty());
        const QImage zurueck = QImage::fromData(png, "PNG");
        ASSERT_FALSE(zurueck.isNull());
        // After conversion to RGB32, QImage equality compares every pixel with the original.
        EXPECT_EQ(zurueck.convertToFormat(QImage::Format_RGB32), f.bild);
        EXPECT_EQ(zurueck.dotsPerMeterX(), f.bild.dotsPerMeterX());
        EXPECT_EQ(zurueck.dotsPerMeterY(), f.bild.dotsPerMeterY());
    }
}

TEST(Png, APageOfTwoColoursIsSmallerThanTwentyFourBits) {
    // scaled defaults to Qt::FastTransformation, which copies pixels without blending, so the
    // enlarged page still has two colours.
    const QImage b = SchwarzAufWeiss().scaled(2000, 900);
    QByteArray voll;
    {
        QBuffer puffer(&voll);
        puffer.open(QIODevice::WriteOnly);
        b.save(&puffer, "PNG");
    }
    // The baseline is Qt's own PNG writer on the RGB32 page.
    EXPECT_LT(EncodePng(b).size(), voll.size());
}
