// Writing PNG through Qt's encoder after reducing the picture to a palette when it fits one.
#include "codec/Png.h"

#include <QBuffer>
#include <QImageWriter>
#include <array>

namespace torvi {
namespace {

// zlib level 1: page pictures are long runs of one colour, which the fastest level packs
// nearly as tight as the default one in a fraction of the time. Qt's PNG writer takes the level
// as a quality: level (100 - quality) * 9 / 91, so 80 gives level 1 (its compression option
// is a percentage that rounds small values to no compression at all).
constexpr int kPngQualitaet = 80;

// Colour -> palette index for at most 256 colours: open addressing over 1024 slots, as the
// colours of a page picture arrive one change at a time and a lookup must cost next to nothing.
class TFarbIndex {
public:
    // The index of c, taking it in when new; -1 when the table already holds 256 colours.
    int Index(QRgb c) {
        uint32_t h = (c * 0x9E3779B1u) >> 22;
        while (belegt_[h] && farben_[h] != c) h = (h + 1) & (kSlots - 1);
        if (belegt_[h]) return index_[h];
        if (reihe_.size() == 256) return -1;
        belegt_[h] = true;
        farben_[h] = c;
        index_[h] = uint8_t(reihe_.size());
        reihe_.append(c);
        return index_[h];
    }
    const QList<QRgb>& Farben() const { return reihe_; }

private:
    static constexpr uint32_t kSlots = 1024;
    std::array<QRgb, kSlots> farben_{};
    std::array<uint8_t, kSlots> index_{};
    std::array<bool, kSlots> belegt_{};
    QList<QRgb> reihe_;
};

// The colours of the picture into the table; false beyond 256. Runs of one colour cost a
// comparison per pixel.
bool FarbenSammeln(const QImage& rgb, TFarbIndex& tabelle) {
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* ein = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        QRgb letzte = ein[0];
        if (tabelle.Index(letzte | 0xFF000000u) < 0) return false;
        for (int x = 1; x < rgb.width(); ++x)
            if (ein[x] != letzte) {
                letzte = ein[x];
                if (tabelle.Index(letzte | 0xFF000000u) < 0) return false;
            }
    }
    return true;
}

// Each pixel's index in a table that holds all its colours.
QImage Indiziert(const QImage& rgb, TFarbIndex& tabelle) {
    QImage aus(rgb.size(), QImage::Format_Indexed8);
    if (aus.isNull()) return aus;
    aus.setColorTable(tabelle.Farben());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* ein = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uint8_t* z = aus.scanLine(y);
        QRgb letzte = ein[0];
        uint8_t i = uint8_t(tabelle.Index(letzte | 0xFF000000u));
        for (int x = 0; x < rgb.width(); ++x) {
            if (ein[x] != letzte) {
                letzte = ein[x];
                i = uint8_t(tabelle.Index(letzte | 0xFF000000u));
            }
            z[x] = i;
        }
    }
    return aus;
}

// Two colours or one: one bit per pixel, an eighth of the bytes for zlib to look at. A bit is
// set where the pixel has the second colour.
QImage Einbittig(const QImage& rgb, const QList<QRgb>& farben) {
    QImage aus(rgb.size(), QImage::Format_Mono);
    if (aus.isNull()) return aus;
    aus.setColorTable({farben.front(), farben.back()});
    const QRgb zweite = farben.back() & 0xFFFFFFu;
    const int w = rgb.width();
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* ein = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uint8_t* z = aus.scanLine(y);
        int x = 0;
        for (; x + 8 <= w; x += 8) {
            unsigned byte = 0;
            for (int k = 0; k < 8; ++k)
                byte = (byte << 1) | unsigned((ein[x + k] & 0xFFFFFFu) == zweite);
            *z++ = uint8_t(byte);
        }
        if (x < w) {
            unsigned byte = 0;
            for (int k = 0; k < 8; ++k)
                byte = (byte << 1) | unsigned(x + k < w && (ein[x + k] & 0xFFFFFFu) == zweite);
            *z = uint8_t(byte);
        }
    }
    return aus;
}

} // namespace

QImage PngPalette(const QImage& bild) {
    if (bild.isNull() || bild.hasAlphaChannel() || bild.depth() <= 8) return bild;
    const QImage rgb =
        bild.format() == QImage::Format_RGB32 ? bild : bild.convertToFormat(QImage::Format_RGB32);
    TFarbIndex tabelle;
    if (!FarbenSammeln(rgb, tabelle)) return bild;
    QImage aus =
        tabelle.Farben().size() > 2 ? Indiziert(rgb, tabelle) : Einbittig(rgb, tabelle.Farben());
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
