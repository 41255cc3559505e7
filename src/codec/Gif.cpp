// The GIF writer: colour tables, the LZW coder and the file layout.
#include "codec/Gif.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace torvi {
namespace {

// LZW codes are at most 12 bits wide, so 4096 is the first code that does not fit. When the next
// free code reaches it, the table is full and the coder sends a clear code.
constexpr int kMaxCodes = 4096;

// The string table: code for (prefix code, suffix pixel), found through an open-addressing
// hash. Entries carry the table's generation so that a reset costs nothing; the slots are
// cleared only when the generation counter wraps.
class TCodeTable {
public:
    // All 8192 slots start at key 0. Its generation field is 0, which never equals generation_ (it
    // starts at 1 and restarts at 1), so every slot reads as free.
    TCodeTable() : schluessel_(kSlots, 0), codes_(kSlots, 0) {}

    // Empties the table in constant time by moving to the next generation: keys of older
    // generations no longer match and count as free slots.
    void Leeren() {
        // The generation lives in the top 12 bits of a key, so 4096 would shift out to 0. Instead
        // the keys are zeroed and counting restarts at 1, which keeps stale keys from reading as
        // current.
        if (++generation_ == kGenerationen) {
            std::fill(schluessel_.begin(), schluessel_.end(), 0);
            generation_ = 1;
        }
    }
    // The code of (prefix, suffix), -1 when the table has none.
    int Finde(uint32_t prefix, uint32_t suffix) const {
        const uint32_t soll = Eintrag(prefix, suffix);
        // Linear probing from the hashed slot, wrapping with the mask.
        for (uint32_t h = Hash(prefix, suffix);; h = (h + 1) & kMaske) {
            const uint32_t e = schluessel_[h];
            if (e == soll) return codes_[h];
            // A slot of another generation ends the chain, because Eintragen fills the first such
            // slot and nothing is removed within a generation. The loop ends because, as GifLzw
            // uses the table, a generation holds fewer than 4096 entries in 8192 slots.
            if ((e >> kSchluesselBits) != generation_) return -1;
        }
    }
    void Eintragen(uint32_t prefix, uint32_t suffix, int code) {
        // Probes to the first slot whose key is from another generation; it does not check whether
        // the pair is already present.
        uint32_t h = Hash(prefix, suffix);
        while ((schluessel_[h] >> kSchluesselBits) == generation_) h = (h + 1) & kMaske;
        schluessel_[h] = Eintrag(prefix, suffix);
        // Codes are below 4096 and fit in 16 bits.
        codes_[h] = uint16_t(code);
    }

private:
    // At most 4096 entries in 8192 slots: probe chains stay short.
    static constexpr uint32_t kSlots = 8192, kMaske = kSlots - 1;
    static constexpr int kSchluesselBits = 20; // 12 bits of prefix, 8 of suffix
    // 2^12 = 4096 generations fit in the key's top 12 bits.
    static constexpr uint32_t kGenerationen = 1u << (32 - kSchluesselBits);
    static uint32_t Hash(uint32_t prefix, uint32_t suffix) {
        // Multiplies the 20-bit pair and keeps the top 13 bits of the 32-bit product, a slot from
        // 0 to 8191.
        return (((prefix << 8) | suffix) * 0x9E3779B1u) >> (32 - 13);
    }
    uint32_t Eintrag(uint32_t prefix, uint32_t suffix) const {
        // Example: generation 1, prefix 258, suffix 7 gives 1048576 + 66048 + 7 = 1114631. The
        // generation bits make an equal pair from an earlier generation a different key.
        return (generation_ << kSchluesselBits) | (prefix << 8) | suffix;
    }
    // The key per slot: 0 or a value built by Eintrag.
    std::vector<uint32_t> schluessel_;
    // The code stored for the key in the same slot.
    std::vector<uint16_t> codes_;
    uint32_t generation_ = 1;
};

// Packs codes least significant bit first into bytes.
class TBitPacker {
public:
    // Code writes four bytes at a time with no bounds check, so the caller's maxBytes must cover
    // every byte written; the 8 spare bytes take the last whole and partial words.
    explicit TBitPacker(size_t maxBytes) : bytes_(maxBytes + 8) {}
    void Code(uint32_t code, int bits) {
        // New bits go above the n_ bits already held, lowest first. A code wider than bits would
        // spill into the next code; n_ stays below 32 between calls, so adding at most 12 bits
        // fits in 64.
        acc_ |= uint64_t(code) << n_;
        n_ += bits;
        if (n_ >= 32) {
            const uint32_t v = uint32_t(acc_);
            // Little-endian byte order written explicitly, independent of the host's.
            const uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
            std::memcpy(&bytes_[len_], b, 4);
            len_ += 4;
            // Bits beyond the first 32 stay for the next word.
            acc_ >>= 32;
            n_ -= 32;
        }
    }
    // The bytes with the last bits (if any) in one last byte.
    const std::vector<uint8_t>& Ende() {
        // Emits n_ rounded up to whole bytes: 13 bits left give two bytes, with n_ going 13, 5, 0.
        for (; n_ > 0; n_ -= std::min(n_, 8)) {
            bytes_[len_++] = uint8_t(acc_);
            acc_ >>= 8;
        }
        // Trims to the bytes written, dropping the slack.
        bytes_.resize(len_);
        return bytes_;
    }

private:
    std::vector<uint8_t> bytes_;
    size_t len_ = 0;
    uint64_t acc_ = 0;
    int n_ = 0;
};

// The bytes as data sub-blocks of up to 255 bytes, each after its length, then the zero block.
QByteArray Unterbloecke(const std::vector<uint8_t>& daten) {
    QByteArray out;
    // One length byte per 255 data bytes plus the terminator.
    out.reserve(qsizetype(daten.size() + daten.size() / 255 + 2));
    // Example: 600 bytes become blocks of 255, 255 and 90 bytes, then the zero block; each length
    // is at most 255 and fits its byte.
    for (size_t i = 0; i < daten.size(); i += 255) {
        const size_t n = std::min<size_t>(255, daten.size() - i);
        out.append(char(n));
        out.append(reinterpret_cast<const char*>(daten.data() + i), qsizetype(n));
    }
    // The zero-length block ends the image data.
    out.append('\0');
    return out;
}

// GIF stores its 16-bit numbers low byte first.
void Put16(QByteArray& out, int v) {
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

// The table size as the power of two that the GIF size fields hold; any other count throws.
int BitsFuerAnzahl(int anzahl) {
    switch (anzahl) {
    case 2:
        return 1;
    case 4:
        return 2;
    case 8:
        return 3;
    case 16:
        return 4;
    case 256:
        return 8;
    default:
        throw TGifFehler("Number of colors must be 2, 4, 8, 16 or 256");
    }
}

// Up to 2 gives 2 (0 and 1 included), 3 to 16 give 16, and anything larger gives 256; 4 and 8
// never result.
int AufgerundeteAnzahl(int anzahl) {
    return anzahl <= 2 ? 2 : anzahl <= 16 ? 16 : 256;
}

} // namespace

TGifFarbtabelle TGifFarbtabelle::Vordefiniert(int anzahl) {
    static constexpr uint8_t kSechzehn[16][3] = {
        {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},  {0, 0, 128}, {128, 0, 128},
        {0, 128, 128}, {128, 128, 128}, {192, 192, 192}, {255, 0, 0},    {0, 255, 0}, {255, 255, 0},
        {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
    TGifFarbtabelle t;
    t.Anzahl = anzahl;
    // Rgb starts zeroed, so entry 0 is black and only entry 1 (bytes 3 to 5) is set to white.
    if (anzahl == 2) {
        std::fill_n(t.Rgb.begin() + 3, 3, uint8_t(255));
    } else if (anzahl == 16) {
        std::memcpy(t.Rgb.data(), kSechzehn, sizeof kSechzehn);
    } else if (anzahl == 256) {
        // Entry i is (i, i, i). Counts other than 2, 16 and 256 keep an all-black table with
        // Anzahl set.
        for (int i = 0; i < 256; ++i) std::fill_n(t.Rgb.begin() + 3 * i, 3, uint8_t(i));
    }
    return t;
}

void BildZuIndexbild(const QImage& bild, TGifFarbtabelle& tabelle, TGifIndexbild& index) {
    // RGB32 gives one 32-bit word per pixel with the colour in the low 24 bits, which the mask
    // below keeps while dropping the alpha byte.
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    index.Breite = rgb.width();
    index.Hoehe = rgb.height();
    // The product is taken in size_t so that large sides do not overflow int.
    index.Pixel.resize(size_t(index.Breite) * size_t(index.Hoehe));
    // Anzahl 0 and all entries black, so entries beyond the colours found stay black after
    // rounding up.
    tabelle = {};
    // Colour -> index + 1 in a small open-addressing map; runs of one colour skip it.
    constexpr uint32_t kSlots = 1024;
    // indizes holds index + 1 so that 0 marks a free slot. At most 256 of the 1024 slots are ever
    // used, so a probe always reaches a free slot.
    std::vector<uint32_t> farben(kSlots), indizes(kSlots, 0);
    // No masked colour equals 0xFFFFFFFF, so the first pixel is always looked up.
    uint32_t letzte = 0xFFFFFFFF;
    uint8_t letzterIndex = 0;
    uint8_t* aus = index.Pixel.data();
    for (int y = 0; y < index.Hoehe; ++y) {
        const auto* zeile = reinterpret_cast<const uint32_t*>(rgb.constScanLine(y));
        for (int x = 0; x < index.Breite; ++x) {
            const uint32_t c = zeile[x] & 0xFFFFFF;
            if (c != letzte) {
                letzte = c;
                // The top 10 bits of the product give a slot from 0 to 1023.
                uint32_t h = (c * 0x9E3779B1u) >> 22;
                while (indizes[h] != 0 && farben[h] != c) h = (h + 1) & (kSlots - 1);
                // A colour is only added while the table has fewer than 256; a later new colour
                // keeps indizes 0 and maps to index 0.
                if (indizes[h] == 0 && tabelle.Anzahl < 256) {
                    farben[h] = c;
                    indizes[h] = uint32_t(++tabelle.Anzahl);
                    // Anzahl was just incremented, so entry Anzahl - 1 belongs to the new colour.
                    uint8_t* e = &tabelle.Rgb[size_t(3 * (tabelle.Anzahl - 1))];
                    e[0] = uint8_t(c >> 16);
                    e[1] = uint8_t(c >> 8);
                    e[2] = uint8_t(c);
                }
                letzterIndex = indizes[h] == 0 ? 0 : uint8_t(indizes[h] - 1);
            }
            *aus++ = letzterIndex;
        }
    }
    // Example: 3 colours found become 16, with entries 3 to 15 black; a single colour becomes 2,
    // with black as the second entry.
    tabelle.Anzahl = AufgerundeteAnzahl(tabelle.Anzahl);
}

QByteArray GifLzw(const uint8_t* pixel, size_t anzahl, int minCodeSize) {
    // Example: minCodeSize 2 gives clear 4, end 5 and first free code 6.
    const uint32_t clear = 1u << minCodeSize, ende = clear + 1;
    // At most one code per pixel plus a clear code every few thousand, 12 bits each.
    TBitPacker bits((anzahl + anzahl / 2048 + 8) * 12 / 8 + 8);
    TCodeTable tabelle;
    // Codes start one bit wider than the pixels, so that clear and end fit.
    int s = minCodeSize + 1;
    uint32_t frei = clear + 2;
    bool voll = false;
    // Returns to the state after a clear code: empty table, starting width and first free code.
    auto neu = [&] {
        tabelle.Leeren();
        s = minCodeSize + 1;
        frei = clear + 2;
        voll = false;
    };
    bits.Code(clear, s);
    // No pixels: just clear and end.
    if (anzahl == 0) {
        bits.Code(ende, s);
        return Unterbloecke(bits.Ende());
    }
    size_t i = 0;
    // The first pixel goes out as its own code and becomes the prefix of the first entry.
    uint32_t w = pixel[i++];
    bits.Code(w, s);
    while (i < anzahl) {
        const uint32_t k = pixel[i++];
        // Adds the string just emitted followed by k, the first pixel of the next string. The
        // entry is in the table before the search below, which can use it.
        tabelle.Eintragen(w, k, int(frei));
        // Width grows once the next free code exceeds 2^s: with s = 3, frei going from 8 to 9
        // makes s 4 before a code of 8 can be sent. At 4096 the width stays at 12 and the table
        // counts as full.
        if (++frei == kMaxCodes)
            voll = true;
        else if (frei > (1u << s))
            ++s;
        uint32_t c = k;
        // Greedy match: extends c by the following pixels while the table knows the pair, giving
        // the longest known string that starts at k.
        while (i < anzahl) {
            const int code = tabelle.Finde(c, pixel[i]);
            if (code < 0) break;
            c = uint32_t(code);
            ++i;
        }
        bits.Code(c, s);
        w = c;
        // With a full table and pixels left, a clear code at the current width resets everything.
        // The next pixel then starts afresh as a literal at the reset width, and no entry links
        // the strings on either side of the clear.
        if (voll && i < anzahl) {
            bits.Code(clear, s);
            neu();
            w = pixel[i++];
            bits.Code(w, s);
        }
    }
    // The end code goes out at the width reached; then Ende flushes the partial byte.
    bits.Code(ende, s);
    return Unterbloecke(bits.Ende());
}

void TGifFile::BildHinzufuegen(const TGifFarbtabelle& tabelle, TGifIndexbild index) {
    TBild b;
    // Both checks come before any member changes, so a call that throws leaves the file as it was.
    b.bitsProPixel = BitsFuerAnzahl(tabelle.Anzahl);
    if (index.Breite < 1 || index.Hoehe < 1 || index.Breite > kGifMaxSeite ||
        index.Hoehe > kGifMaxSeite)
        throw TGifFehler("GIF pictures are 1 to 65535 pixels wide and high");
    // The minimum code size is at least 2, so 1-bit pictures use 2.
    b.minCodeSize = std::max(2, b.bitsProPixel);
    b.tabelle = tabelle;
    // The logical screen is as large as the largest image, and each image is placed at the top
    // left.
    breite_ = std::max(breite_, index.Breite);
    hoehe_ = std::max(hoehe_, index.Hoehe);
    b.index = std::move(index);
    if (bilder_.empty()) {
        global_ = tabelle;
    } else {
        b.lokal = true;
    }
    while ((1 << farbBits_) < global_.Anzahl) ++farbBits_;
    bilder_.push_back(std::move(b));
}

QByteArray TGifFile::Bytes() const {
    int r = 0;
    // The colour resolution field comes from the global count; 4 and 8 are refused here even
    // though BildHinzufuegen takes them.
    switch (global_.Anzahl) {
    case 2:
        r = 1;
        break;
    case 16:
        r = 4;
        break;
    case 256:
        r = 8;
        break;
    default:
        throw TGifFehler("unexpected number of colors");
    }
    QByteArray out("GIF87a");
    Put16(out, breite_);
    Put16(out, hoehe_);
    // Flag 128 for a global table, the resolution minus one in bits 4 to 6 and the table size
    // exponent minus one in the low bits; 256 colours give 128 + 112 + 7 = 247.
    out.append(char(128 + 16 * (r - 1) + (farbBits_ - 1)));
    // Background colour index 0, then pixel aspect ratio 0.
    out.append('\0');
    out.append('\0');
    out.append(reinterpret_cast<const char*>(global_.Rgb.data()), 3 * global_.Anzahl);
    for (const TBild& b : bilder_) {
        // Image separator, followed by left and top 0, then width and height.
        out.append(',');
        const QByteArray daten = GifLzw(b.index.Pixel.data(), b.index.Pixel.size(), b.minCodeSize);
        Put16(out, 0);
        Put16(out, 0);
        Put16(out, b.index.Breite);
        Put16(out, b.index.Hoehe);
        // A local image sets flag 128 and its table size exponent minus one; 0 lets the global
        // table serve.
        out.append(char(b.lokal ? 128 + (b.bitsProPixel - 1) : 0));
        if (b.lokal)
            out.append(reinterpret_cast<const char*>(b.tabelle.Rgb.data()), 3 * b.tabelle.Anzahl);
        // The minimum code size byte comes before the sub-blocks.
        out.append(char(b.minCodeSize));
        out.append(daten);
    }
    // The trailer byte ends the file.
    out.append(';');
    return out;
}

QImage AufPaletteReduziert(const QImage& bild) {
    QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    std::vector<uint32_t> gesehen;
    gesehen.reserve(257);
    uint32_t letzte = 0xFFFFFFFF;
    // Scanning stops once a 257th distinct colour is seen: the break leaves the row and the loop
    // condition leaves the picture. Runs of one colour skip the linear search.
    for (int y = 0; y < rgb.height() && gesehen.size() <= 256; ++y) {
        const auto* z = reinterpret_cast<const uint32_t*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const uint32_t c = z[x] & 0xFFFFFF;
            if (c == letzte) continue;
            letzte = c;
            if (std::find(gesehen.begin(), gesehen.end(), c) == gesehen.end()) {
                gesehen.push_back(c);
                if (gesehen.size() > 256) break;
            }
        }
    }
    // The RGB32 copy is returned with its colours unchanged.
    if (gesehen.size() <= 256) return rgb;
    // Each channel to the nearest of 0, 51, ..., 255.
    for (int y = 0; y < rgb.height(); ++y) {
        auto* z = reinterpret_cast<uint32_t*>(rgb.scanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const uint32_t c = z[x];
            // Rounds to the nearest multiple of 51: 25 gives 0, 26 gives 51, 100 gives 102 and 255
            // stays 255. Six levels per channel make 216 colours.
            auto stufe = [](uint32_t v) { return ((v + 25) / 51) * 51; };
            // The alpha byte is set to opaque.
            z[x] = 0xFF000000u | (stufe((c >> 16) & 0xFF) << 16) | (stufe((c >> 8) & 0xFF) << 8) |
                   stufe(c & 0xFF);
        }
    }
    return rgb;
}

QByteArray EncodeGif(QImage bild, QString& error) {
    try {
        // A null image also covers zero sides.
        if (bild.width() > kGifMaxSeite || bild.height() > kGifMaxSeite || bild.isNull())
            throw TGifFehler("GIF pictures are 1 to 65535 pixels wide and high");
        TGifFarbtabelle tabelle;
        TGifIndexbild index;
        BildZuIndexbild(AufPaletteReduziert(bild), tabelle, index);
        // The picture's pixels are released before the LZW coding done in Bytes.
        bild = QImage();
        TGifFile datei;
        datei.BildHinzufuegen(tabelle, std::move(index));
        // The table count comes from AufgerundeteAnzahl, so it is one of 2, 16 and 256, the counts
        // that Bytes handles.
        return datei.Bytes();
    } catch (const TGifFehler& e) {
        error = QString::fromUtf8(e.what());
    } catch (const std::bad_alloc&) {
        error = QStringLiteral("not enough memory for the GIF picture");
    }
    return {};
}

} // namespace torvi
