// Windows bitmap files: header checks, row decoding for each depth, and the writer.
#include "codec/Bmp.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace torvi {

namespace {

int HoechsterIndex(const QImage& bild) {
    int hoechster = 0;
    for (int y = 0; y < bild.height(); ++y) {
        const uint8_t* zeile = bild.constScanLine(y);
        hoechster = std::max<int>(hoechster, *std::max_element(zeile, zeile + bild.width()));
    }
    return hoechster;
}

} // namespace

// Pads the colour table of an 8-bit indexed picture with black entries until every index used in
// its pixels has a colour; other formats and null pictures are left as they are. For example, with
// pixels using indices up to 5 and a table of 2 entries, 4 black entries are appended, giving 6.
void PaletteAuffuellen(QImage& bild) {
    if (bild.format() != QImage::Format_Indexed8 || bild.isNull()) return;
    QList<QRgb> tabelle = bild.colorTable();
    const int noetig = HoechsterIndex(bild) + 1;
    if (tabelle.size() >= noetig) return;
    while (tabelle.size() < noetig) tabelle.append(qRgb(0, 0, 0));
    bild.setColorTable(tabelle);
}

// An empty result means the size is acceptable; otherwise the text says why not. The product is
// taken in 64 bits, so it cannot overflow for sizes read from 32-bit header fields.
QString CheckPictureSize(int64_t width, int64_t height) {
    if (width < 0 || height < 0)
        return QStringLiteral("negative picture size %1 x %2").arg(width).arg(height);
    if (width * height > kMaxPicturePixels)
        return QStringLiteral("picture of %1 x %2 pixels exceeds the limit of %3 megapixels")
            .arg(width)
            .arg(height)
            .arg(kMaxPicturePixels / 1'000'000);
    return {};
}

namespace {

constexpr qsizetype kFileHeaderSize = 14;
constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kLargestInfoHeader = 1024; // V5 is 124; anything far beyond is damage
// Compression method values of the bitmap info header: uncompressed, and pixels described by three
// colour masks.
constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiBitfields = 3;

// Reads through memcpy so that unaligned header fields can be read, in host byte order.
uint16_t U16(const char* p) {
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}
uint32_t U32(const char* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// What the headers say, checked against the bytes given.
struct THeader {
    uint32_t fileSize = 0;
    uint32_t pixelOffset = 0;
    uint32_t infoSize = 0;
    int64_t width = 0;
    int64_t height = 0;
    bool topDown = false;
    int bits = 0;
    uint32_t compression = kBiRgb;
    int32_t ppmX = 0, ppmY = 0;
    std::array<uint32_t, 3> masks{0x00FF0000, 0x0000FF00, 0x000000FF};
    qsizetype paletteOffset = 0;
    int paletteCount = 0;
    // Bytes per palette entry: 4 (blue, green, red, unused), or 3 for the old core header.
    int paletteEntry = 4;
    // Bytes per pixel row, padded to a multiple of 4.
    qsizetype stride = 0;
    qsizetype pixelBytes = 0;
};

// Stores the message and returns false, so that checks can be written as `return Fail(...)`.
bool Fail(QString& error, const QString& why) {
    error = why;
    return false;
}

// Offsets count from the file start, with the info header at byte 14. The core header has 16-bit
// sizes, no compression and always bottom-up rows. ParseHeader has already checked that its 26
// bytes are present.
bool ReadInfoFields(const char* d, qsizetype size, THeader& h, QString& error) {
    if (h.infoSize == kCoreHeaderSize) {
        h.width = U16(d + 18);
        h.height = U16(d + 20);
        h.bits = U16(d + 24);
        h.paletteEntry = 3;
        return true;
    }
    if (h.infoSize < kInfoHeaderSize || h.infoSize > kLargestInfoHeader)
        return Fail(error, QStringLiteral("unknown bitmap info header size %1").arg(h.infoSize));
    // Checked before any field beyond the core header's length is read.
    if (kFileHeaderSize + qsizetype(h.infoSize) > size)
        return Fail(error, QStringLiteral("bitmap info header truncated"));
    h.width = static_cast<int32_t>(U32(d + 18));
    const int32_t height = static_cast<int32_t>(U32(d + 22));
    // A negative height marks rows stored top to bottom; the height is kept as a positive value.
    h.topDown = height < 0;
    h.height = h.topDown ? -int64_t(height) : int64_t(height);
    h.bits = U16(d + 28);
    h.compression = U32(d + 30);
    h.ppmX = static_cast<int32_t>(U32(d + 38));
    h.ppmY = static_cast<int32_t>(U32(d + 42));
    // Clamped so that a damaged count cannot overflow int; CheckLayout then holds it against the
    // depth.
    h.paletteCount = static_cast<int>(std::min<uint32_t>(U32(d + 46), 1u << 16));
    return true;
}

// Sets where the palette starts and, for the bitfield method, reads the three colour masks. Only
// 32-bit bitfield pixels are accepted.
bool ReadMasks(const char* d, qsizetype size, THeader& h, QString& error) {
    h.paletteOffset = kFileHeaderSize + h.infoSize;
    if (h.compression == kBiRgb) return true;
    if (h.compression != kBiBitfields || h.bits != 32)
        return Fail(error, QStringLiteral("compressed bitmaps (method %1 at %2 bits per pixel) "
                                          "are not supported")
                               .arg(h.compression)
                               .arg(h.bits));
    // A plain info header is followed by the three masks; later headers hold them.
    const qsizetype at = kFileHeaderSize + kInfoHeaderSize;
    // With a plain 40-byte header, the 12 mask bytes sit between the header and the palette.
    // Larger headers hold the masks at the same offset, inside the header.
    if (h.infoSize == kInfoHeaderSize) h.paletteOffset += 12;
    if (at + 12 > size) return Fail(error, QStringLiteral("bitmap colour masks truncated"));
    for (int i = 0; i < 3; ++i) h.masks[i] = U32(d + at + 4 * i);
    // An empty mask is rejected because Channel shifts the mask until it finds a set bit, and a
    // zero mask has none.
    if (h.masks[0] == 0 || h.masks[1] == 0 || h.masks[2] == 0)
        return Fail(error, QStringLiteral("bitmap colour mask is empty"));
    return true;
}

// Works out the palette length, the row stride and the pixel bytes, and checks that they fit
// between the stated pixel offset and the end of the data.
bool CheckLayout(qsizetype size, THeader& h, QString& error) {
    if (h.bits != 1 && h.bits != 4 && h.bits != 8 && h.bits != 24 && h.bits != 32)
        return Fail(error, QStringLiteral("%1 bits per pixel are not supported").arg(h.bits));
    if (QString why = CheckPictureSize(h.width, h.height); !why.isEmpty()) return Fail(error, why);
    if (h.bits <= 8) {
        const int most = 1 << h.bits;
        // A count of 0 means the full palette for the depth, for example 256 entries at 8 bits.
        // The core header always ends up here.
        if (h.paletteCount == 0) h.paletteCount = most;
        if (h.paletteCount > most)
            return Fail(error, QStringLiteral("palette of %1 colours for %2 bits per pixel")
                                   .arg(h.paletteCount)
                                   .arg(h.bits));
    } else {
        h.paletteCount = 0; // a palette beside true colours is only a display hint
    }
    const qsizetype paletteEnd = h.paletteOffset + qsizetype(h.paletteCount) * h.paletteEntry;
    // For example, 8 bits with a full palette after a 40-byte header: 54 + 256 * 4 = 1078, so the
    // pixels must start at byte 1078 or later.
    if (h.pixelOffset < paletteEnd)
        return Fail(error, QStringLiteral("bitmap pixel offset %1 lies inside its headers (%2)")
                               .arg(h.pixelOffset)
                               .arg(paletteEnd));
    // For example, 10 pixels at 24 bits: (240 + 31) / 32 = 8 words, so 32 bytes per row.
    h.stride = qsizetype((h.width * h.bits + 31) / 32) * 4;
    h.pixelBytes = h.stride * h.height;
    if (qsizetype(h.pixelOffset) + h.pixelBytes > size)
        return Fail(error, QStringLiteral("bitmap pixels truncated (%1 bytes needed, %2 given)")
                               .arg(qsizetype(h.pixelOffset) + h.pixelBytes)
                               .arg(size));
    return true;
}

bool ParseHeader(const char* d, qsizetype size, THeader& h, QString& error) {
    // 26 bytes cover the file header and the core header, which ReadInfoFields reads without
    // further checks.
    if (size < kFileHeaderSize + qsizetype(kCoreHeaderSize))
        return Fail(error, QStringLiteral("too short for a bitmap file (%1 bytes)").arg(size));
    if (d[0] != 'B' || d[1] != 'M') return Fail(error, QStringLiteral("not a bitmap file"));
    h.fileSize = U32(d + 2);
    h.pixelOffset = U32(d + 10);
    h.infoSize = U32(d + 14);
    // The order matters: ReadMasks needs the info size and compression, and CheckLayout needs the
    // palette offset that ReadMasks sets.
    return ReadInfoFields(d, size, h, error) && ReadMasks(d, size, h, error) &&
           CheckLayout(size, h, error);
}

QList<QRgb> ReadPalette(const char* d, const THeader& h) {
    QList<QRgb> table;
    table.reserve(h.paletteCount);
    for (int i = 0; i < h.paletteCount; ++i) {
        const auto* e = reinterpret_cast<const uint8_t*>(d + h.paletteOffset + i * h.paletteEntry);
        // Entries are stored blue first.
        table.append(qRgb(e[2], e[1], e[0]));
    }
    return table;
}

// Pixels are packed most significant bits first. For example, at 4 bits, x = 3 reads src[1] with
// shift 8 - 4 * 2 = 0, the low nibble. `highest` collects the largest index so that a short
// palette can be padded.
void DecodeIndexedRow(const uint8_t* src, uint8_t* dst, int width, int bits, int& highest) {
    const int perByte = 8 / bits;
    const int mask = (1 << bits) - 1;
    for (int x = 0; x < width; ++x) {
        const int shift = 8 - bits * (x % perByte + 1);
        const int index = (src[x / perByte] >> shift) & mask;
        dst[x] = static_cast<uint8_t>(index);
        highest = std::max(highest, index);
    }
}

// One colour channel of a bitfield pixel, scaled to 0..255.
int Channel(uint32_t pixel, uint32_t mask) {
    int shift = 0;
    while (!(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    const uint32_t v = (pixel >> shift) & mask;
    // Scales the field to 0..255. For example, a 5-bit mask with value 16 gives 16 * 255 / 31 =
    // 131.
    return static_cast<int>(uint64_t(v) * 255 / mask);
}

void DecodeTrueRow(const uint8_t* src, QRgb* dst, int width, const THeader& h) {
    for (int x = 0; x < width; ++x) {
        if (h.bits == 24) {
            const uint8_t* p = src + 3 * x;
            dst[x] = qRgb(p[2], p[1], p[0]);
        } else if (h.compression == kBiRgb) {
            const uint8_t* p = src + 4 * x;
            dst[x] = qRgb(p[2], p[1], p[0]);
        } else {
            uint32_t v;
            std::memcpy(&v, src + 4 * x, 4);
            dst[x] = qRgb(Channel(v, h.masks[0]), Channel(v, h.masks[1]), Channel(v, h.masks[2]));
        }
    }
}

// Least significant byte first, as the bitmap format stores its numbers.
void PutLE(QByteArray& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

} // namespace

// The length in bytes of the bitmap at the start of `data`, taken from its declared file size, or
// -1 with `error` set. Bytes after that length are not part of it.
qsizetype BmpImageLength(const char* data, qsizetype size, QString& error) {
    THeader h;
    if (!ParseHeader(data, size, h, error)) return -1;
    if (h.fileSize > size) {
        error = QStringLiteral("bitmap file size %1 exceeds the %2 bytes left")
                    .arg(h.fileSize)
                    .arg(size);
        return -1;
    }
    const qsizetype needed = qsizetype(h.pixelOffset) + h.pixelBytes;
    // The declared size must cover the headers and all pixel rows found by ParseHeader.
    if (qsizetype(h.fileSize) < needed) {
        error = QStringLiteral("bitmap file size %1 is smaller than its headers and pixels (%2)")
                    .arg(h.fileSize)
                    .arg(needed);
        return -1;
    }
    return h.fileSize;
}

// `out` is replaced only on success. A zero width or height succeeds with a null image that still
// carries the depth and resolution.
bool DecodeBmp(const char* data, qsizetype size, TRasterBild& out, QString& error) {
    THeader h;
    if (!ParseHeader(data, size, h, error)) return false;
    TRasterBild bild;
    bild.bitsPerPixel = h.bits;
    bild.pixelsPerMeterX = h.ppmX;
    bild.pixelsPerMeterY = h.ppmY;
    const int w = static_cast<int>(h.width), ht = static_cast<int>(h.height);
    if (w > 0 && ht > 0) {
        const bool indexed = h.bits <= 8;
        bild.image = QImage(w, ht, indexed ? QImage::Format_Indexed8 : QImage::Format_RGB32);
        if (bild.image.isNull())
            return Fail(error,
                        QStringLiteral("no memory for a picture of %1 x %2 pixels").arg(w).arg(ht));
        int highest = 0;
        for (int row = 0; row < ht; ++row) {
            const auto* src =
                reinterpret_cast<const uint8_t*>(data + h.pixelOffset + row * h.stride);
            // Rows are stored bottom-up unless the header's height was negative.
            const int y = h.topDown ? row : ht - 1 - row;
            if (indexed)
                DecodeIndexedRow(src, bild.image.scanLine(y), w, h.bits, highest);
            else
                DecodeTrueRow(src, reinterpret_cast<QRgb*>(bild.image.scanLine(y)), w, h);
        }
        if (indexed) {
            QList<QRgb> table = ReadPalette(data, h);
            // Indices beyond a short palette show black, as they would on screen.
            while (table.size() <= highest) table.append(qRgb(0, 0, 0));
            bild.image.setColorTable(table);
        }
    }
    out = std::move(bild);
    return true;
}

namespace {

// The file in pieces, headers first, then each row: `ausgabe(bytes)` takes them and says
// whether it could. `gesamt` gets the file size before the first piece.
template <typename Ausgabe>
bool BmpAusgeben(const TRasterBild& bild, Ausgabe&& ausgabe, qsizetype& gesamt) {
    // A palette that covers every index: without one (a picture from the clipboard) the file
    // would claim a full palette it does not hold, and no reader would take it back.
    QImage img = bild.image;
    PaletteAuffuellen(img);
    int bits = bild.bitsPerPixel;
    const bool indexed = img.format() == QImage::Format_Indexed8 && bits <= 8;
    // True-colour pictures are written at 24 bits unless 32 was asked for. Indexed pictures fall
    // back to 8 bits when the depth is not 1, 4 or 8, or when the palette holds more colours than
    // the depth can address. For example, 4 bits with 20 colours gives 8.
    if (!indexed && bits != 32) bits = 24;
    if (indexed && (bits != 1 && bits != 4 && bits != 8)) bits = 8;
    if (indexed && img.colorCount() > (1 << bits)) bits = 8;
    const QImage rgb =
        indexed || img.isNull() ? QImage() : img.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    const int colours = indexed ? img.colorCount() : 0;
    const qsizetype stride = qsizetype((int64_t(w) * bits + 31) / 32) * 4;
    // 14 + 40 header bytes, then 4 bytes per palette entry.
    const uint32_t offset = kFileHeaderSize + kInfoHeaderSize + 4 * colours;
    const qsizetype total = offset + stride * h;
    gesamt = total;

    QByteArray out;
    out.append("BM", 2);
    PutLE(out, uint32_t(total), 4);
    PutLE(out, 0, 4);
    PutLE(out, offset, 4);
    // A positive height marks bottom-up rows, which is why the rows below run from the last row to
    // the first.
    for (uint32_t v : {kInfoHeaderSize, uint32_t(w), uint32_t(h)}) PutLE(out, v, 4);
    PutLE(out, 1, 2);
    PutLE(out, uint32_t(bits), 2);
    // No compression, the pixel byte count, the resolution, the palette length, and 0 for the
    // count of important colours.
    for (uint32_t v : {kBiRgb, uint32_t(stride * h), uint32_t(bild.pixelsPerMeterX),
                       uint32_t(bild.pixelsPerMeterY), uint32_t(colours), 0u})
        PutLE(out, v, 4);
    for (int i = 0; i < colours; ++i) {
        const QRgb c = img.color(i);
        const char e[4] = {char(qBlue(c)), char(qGreen(c)), char(qRed(c)), 0};
        out.append(e, 4);
    }
    // The headers and the palette go out as one piece before any row.
    if (!ausgabe(out)) return false;
    for (int y = h - 1; y >= 0; --y) {
        // Zero-filled, so the padding stays zero and the bits can be OR-ed in. For example, at 1
        // bit, x = 9 lands in byte 1 with shift 8 - 1 * 2 = 6.
        QByteArray row(stride, '\0');
        auto* dst = reinterpret_cast<uint8_t*>(row.data());
        if (indexed) {
            const uint8_t* src = img.constScanLine(y);
            const int perByte = 8 / bits;
            for (int x = 0; x < w; ++x)
                dst[x / perByte] |=
                    uint8_t((src[x] & ((1 << bits) - 1)) << (8 - bits * (x % perByte + 1)));
        } else {
            const auto* src = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            // 3 or 4 bytes per pixel; at 32 bits the fourth byte stays zero.
            const int step = bits / 8;
            for (int x = 0; x < w; ++x) {
                dst[step * x] = uint8_t(qBlue(src[x]));
                dst[step * x + 1] = uint8_t(qGreen(src[x]));
                dst[step * x + 2] = uint8_t(qRed(src[x]));
            }
        }
        if (!ausgabe(row)) return false;
    }
    return true;
}

} // namespace

QByteArray EncodeBmp(const TRasterBild& bild) {
    QByteArray out;
    qsizetype gesamt = 0;
    // The result is not checked, since this output never refuses a piece.
    BmpAusgeben(
        bild,
        [&](const QByteArray& teil) {
            // `gesamt` is set before the first piece arrives, so the whole file is reserved once.
            if (out.isEmpty()) out.reserve(gesamt);
            out.append(teil);
            return true;
        },
        gesamt);
    return out;
}

bool WriteBmp(const TRasterBild& bild, QIODevice& device) {
    qsizetype gesamt = 0;
    // Fails as soon as the device takes fewer bytes than a piece holds.
    return BmpAusgeben(
        bild, [&](const QByteArray& teil) { return device.write(teil) == teil.size(); }, gesamt);
}

} // namespace torvi
