// Comparing a rendered picture with its stored reference in tests/golden/<name>.png.
//
// Tolerance: a pixel differs when one of its colour channels differs by more than
// kGoldenKanal (of 255); the pictures match when they have the same size and at most
// kGoldenAnteil (one in a thousand) of the drawn pixels differ. Drawn are the pixels that have
// another colour than the reference's top-left one (the background) in either picture, so that
// a sparse drawing on a large white page is held as tightly as a full one. That absorbs the odd
// smoothed edge pixel of another font rasteriser, not a missing line, handle or glyph.
//
// On a mismatch <name>-out.png (what was rendered) and <name>-diff.png (the reference, its
// differing pixels red) are written into the test's working directory and named in the
// failure message. With TORVI_GOLDEN_NEU=1 in the environment the rendered picture replaces
// the reference instead (scripts/golden.sh); review the changed references by eye before
// committing them.
#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <cstdlib>
#include <gtest/gtest.h>

#ifndef TORVI_GOLDEN
#error "TORVI_GOLDEN must name the folder of the reference pictures"
#endif

namespace torvi::test {

inline constexpr int kGoldenKanal = 24;
inline constexpr double kGoldenAnteil = 0.001;

inline QString GoldenReferenz(const QString& name) {
    return QStringLiteral(TORVI_GOLDEN "/") + name + QStringLiteral(".png");
}

inline bool GoldenNeuSchreiben() {
    const char* v = std::getenv("TORVI_GOLDEN_NEU");
    return v && *v && QByteArray(v) != "0";
}

inline bool PixelAnders(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) > kGoldenKanal ||
           std::abs(qGreen(a) - qGreen(b)) > kGoldenKanal ||
           std::abs(qBlue(a) - qBlue(b)) > kGoldenKanal;
}

// Usage: EXPECT_TRUE(WieReferenz(bild, "name"));
inline ::testing::AssertionResult WieReferenz(const QImage& bild, const QString& name) {
    const QString referenz = GoldenReferenz(name);
    const QImage ist = bild.convertToFormat(QImage::Format_RGB32);
    if (GoldenNeuSchreiben()) {
        if (!ist.save(referenz, "PNG"))
            return ::testing::AssertionFailure() << "cannot write " << qPrintable(referenz);
        return ::testing::AssertionSuccess() << "rewrote " << qPrintable(referenz);
    }
    const QImage soll = QImage(referenz).convertToFormat(QImage::Format_RGB32);
    const QString aus = QDir::current().filePath(name + QStringLiteral("-out.png"));
    if (soll.isNull()) {
        ist.save(aus, "PNG");
        return ::testing::AssertionFailure()
               << "no reference " << qPrintable(referenz) << " (rendered: " << qPrintable(aus)
               << "; scripts/golden.sh writes the references)";
    }
    if (soll.size() != ist.size()) {
        ist.save(aus, "PNG");
        return ::testing::AssertionFailure()
               << qPrintable(name) << ": " << ist.width() << "x" << ist.height()
               << " rendered, reference " << soll.width() << "x" << soll.height()
               << " (rendered: " << qPrintable(aus) << ")";
    }
    QImage diff = soll.copy();
    const QRgb hintergrund = soll.pixel(0, 0);
    int64_t anders = 0, gezeichnet = 0;
    for (int y = 0; y < soll.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(soll.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(ist.constScanLine(y));
        auto* d = reinterpret_cast<QRgb*>(diff.scanLine(y));
        for (int x = 0; x < soll.width(); ++x) {
            gezeichnet += a[x] != hintergrund || b[x] != hintergrund;
            if (PixelAnders(a[x], b[x])) {
                d[x] = qRgb(255, 0, 0);
                ++anders;
            }
        }
    }
    const auto erlaubt = int64_t(double(gezeichnet) * kGoldenAnteil);
    if (anders <= erlaubt) return ::testing::AssertionSuccess();
    const QString unterschied = QDir::current().filePath(name + QStringLiteral("-diff.png"));
    ist.save(aus, "PNG");
    diff.save(unterschied, "PNG");
    return ::testing::AssertionFailure()
           << qPrintable(name) << ": " << anders << " pixels differ by more than " << kGoldenKanal
           << " in a channel, " << erlaubt << " allowed (of " << gezeichnet << " drawn); rendered "
           << qPrintable(aus) << ", differences in red " << qPrintable(unterschied)
           << ", reference " << qPrintable(referenz);
}

} // namespace torvi::test
