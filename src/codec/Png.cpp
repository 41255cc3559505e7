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

// Each pixel's palette index in order of first appearance; false beyond 256 colours. Runs of
// one colour cost a comparison per pixel.
bool Indizes(const QImage& rgb, TFarbIndex& tabelle, QImage& indiziert) {
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* ein = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uint8_t* aus = indiziert.scanLine(y);
        QRgb letzte = ein[0] | 0xFF000000u;
        int i = tabelle.Index(letzte);
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = ein[x] | 0xFF000000u;
            if (c != letzte) {
                letzte = c;
                i = tabelle.Index(c);
            }
            if (i < 0) return false;
            aus[x] = uint8_t(i);
        }
    }
    return true;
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

} // namespace

QImage PngPalette(const QImage& bild) {
    if (bild.isNull() || bild.hasAlphaChannel() || bild.depth() <= 8) return bild;
    const QImage rgb =
        bild.format() == QImage::Format_RGB32 ? bild : bild.convertToFormat(QImage::Format_RGB32);
    QImage indiziert(rgb.size(), QImage::Format_Indexed8);
    TFarbIndex tabelle;
    if (indiziert.isNull() || !Indizes(rgb, tabelle, indiziert)) return bild;
    indiziert.setColorTable(tabelle.Farben());
    QImage aus = tabelle.Farben().size() > 2 ? indiziert : Einbittig(indiziert);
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
