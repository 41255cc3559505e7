// Writing PNG through Qt's encoder after reducing the picture to a palette when it fits one.
#include "codec/Png.h"

#include <QBuffer>
#include <QHash>
#include <QImageWriter>
#include <algorithm>
#include <optional>

namespace torvi {
namespace {

// zlib level 1: page pictures are long runs of one colour, which the fastest level packs
// nearly as tight as the default one in a fraction of the time. Qt's PNG writer takes the level
// as a quality: level (100 - quality) * 9 / 91, so 80 gives level 1 (its compression option
// is a percentage that rounds small values to no compression at all).
constexpr int kPngQualitaet = 80;

// The distinct colours of an opaque 32-bit image, or nothing when there are more than 256.
// Neighbouring pixels mostly repeat, so a run of one colour costs a comparison per pixel.
std::optional<QList<QRgb>> Farben(const QImage& rgb) {
    QList<QRgb> farben;
    QHash<QRgb, int> gesehen;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        QRgb letzte = 0;
        bool hatLetzte = false;
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = zeile[x] | 0xFF000000u;
            if (hatLetzte && c == letzte) continue;
            letzte = c;
            hatLetzte = true;
            if (gesehen.contains(c)) continue;
            if (farben.size() == 256) return std::nullopt;
            gesehen.insert(c, int(farben.size()));
            farben.append(c);
        }
    }
    return farben;
}

// Two colours: one bit per pixel, an eighth of the bytes for zlib to look at.
QImage Einbittig(const QImage& indiziert) {
    QImage aus(indiziert.size(), QImage::Format_Mono);
    if (aus.isNull()) return indiziert;
    QList<QRgb> tabelle = indiziert.colorTable();
    tabelle.resize(2, tabelle.front());
    aus.setColorTable(tabelle);
    aus.fill(0);
    for (int y = 0; y < indiziert.height(); ++y) {
        const uint8_t* ein = indiziert.constScanLine(y);
        uint8_t* z = aus.scanLine(y);
        for (int x = 0; x < indiziert.width(); ++x)
            if (ein[x]) z[x >> 3] |= uint8_t(0x80 >> (x & 7));
    }
    return aus;
}

QImage Indiziert(const QImage& rgb, QList<QRgb> farben) {
    std::sort(farben.begin(), farben.end());
    QHash<QRgb, uint8_t> index;
    for (qsizetype i = 0; i < farben.size(); ++i) index.insert(farben[i], uint8_t(i));
    QImage aus(rgb.size(), QImage::Format_Indexed8);
    if (aus.isNull()) return aus;
    aus.setColorTable(farben);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* ein = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uint8_t* z = aus.scanLine(y);
        QRgb letzte = ein[0] | 0xFF000000u;
        uint8_t i = index.value(letzte);
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = ein[x] | 0xFF000000u;
            if (c != letzte) {
                letzte = c;
                i = index.value(c);
            }
            z[x] = i;
        }
    }
    return farben.size() > 2 ? aus : Einbittig(aus);
}

} // namespace

QImage PngPalette(const QImage& bild) {
    if (bild.isNull() || bild.hasAlphaChannel() || bild.depth() <= 8) return bild;
    const QImage rgb =
        bild.format() == QImage::Format_RGB32 ? bild : bild.convertToFormat(QImage::Format_RGB32);
    const std::optional<QList<QRgb>> farben = Farben(rgb);
    if (!farben) return bild;
    QImage aus = Indiziert(rgb, *farben);
    if (aus.isNull()) return bild;
    aus.setDotsPerMeterX(bild.dotsPerMeterX());
    aus.setDotsPerMeterY(bild.dotsPerMeterY());
    return aus;
}

QByteArray EncodePng(const QImage& bild) {
    const QImage palette = PngPalette(bild);
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&puffer, "png");
    writer.setQuality(kPngQualitaet);
    if (!writer.write(palette)) return {};
    return bytes;
}

} // namespace torvi
