// The GIF writer: header bytes and code sizes for each colour count, the smallest streams bit by
// bit, refused pictures, and round trips through two decoders that are not ours (Qt's GIF reader
// and giflib) on pictures long and varied enough to fill the string table many times.
#include "codec/Gif.h"

#include <QBuffer>
#include <QImageReader>
#include <gtest/gtest.h>
#include <random>

#ifdef TORVI_HAVE_GIFLIB
#include <gif_lib.h>
#endif

using namespace torvi;

namespace {

// Builds a reproducible RGB32 test picture: a seeded mt19937 picks colours from farben in runs,
// and each run holds rest+1 pixels with rest drawn from 0 to 2*lauf-1, so lauf 1 gives runs of one
// or two pixels. A run may draw the colour it follows and so grow longer, and rest carries over
// row ends, so runs wrap into the next row. farben must not be empty, since farben[0] and the
// modulo both need an element.
QImage Bild(int w, int h, const std::vector<QRgb>& farben, uint32_t seed, int lauf = 1) {
    QImage img(w, h, QImage::Format_RGB32);
    std::mt19937 rng(seed);
    // Runs of one colour, `lauf` pixels long on average.
    int rest = 0;
    QRgb c = farben[0];
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // rest starts at 0, so the first pixel always draws a colour. The post-decrement
            // counts the current pixel into the run.
            if (rest-- <= 0) {
                c = farben[rng() % farben.size()];
                rest = int(rng() % uint32_t(2 * lauf));
            }
            img.setPixel(x, y, c);
        }
    return img;
}

// Encodes through EncodeGif and records a non-fatal failure with the encoder's error text when
// nothing comes back. The bytes are returned either way, so a case still runs on to its later
// checks.
QByteArray Gif(const QImage& img) {
    QString error;
    const QByteArray data = EncodeGif(img, error);
    EXPECT_FALSE(data.isEmpty()) << error.toStdString();
    return data;
}

// Forces Qt's "gif" reader on the bytes and converts the result to RGB32, so ErsterUnterschied
// compares like with like against Bild's RGB32 pictures. A failed read is reported with the
// reader's message, and the null image then fails the comparison.
QImage MitQtGelesen(const QByteArray& data) {
    QBuffer puffer;
    puffer.setData(data);
    QImageReader leser(&puffer, "gif");
    QImage out = leser.read();
    EXPECT_FALSE(out.isNull()) << leser.errorString().toStdString();
    return out.convertToFormat(QImage::Format_RGB32);
}

#ifdef TORVI_HAVE_GIFLIB
// Read cursor that giflib hands back through UserData. daten is not owned and must outlive the
// GifFileType that reads from it.
struct TLeseStand {
    const QByteArray* daten;
    int pos = 0;
};

// giflib input callback. It copies at most what is left after pos and advances pos, so reads stop
// at the end of the array. Example: size 100, pos 95, n 10 copies 5 bytes and returns 5; the next
// call returns 0.
int Lies(GifFileType* f, GifByteType* ziel, int n) {
    auto* st = static_cast<TLeseStand*>(f->UserData);
    n = std::min(n, int(st->daten->size()) - st->pos);
    std::memcpy(ziel, st->daten->constData() + st->pos, size_t(n));
    st->pos += n;
    return n;
}

// Opens the bytes with DGifOpen through Lies, reads the whole file with DGifSlurp and requires
// exactly one image. Each raster index is then turned into an RGB pixel through the image's colour
// map. Any failure adds a test failure and returns a null image. The file is closed on both paths.
QImage MitGiflibGelesen(const QByteArray& data) {
    TLeseStand st{&data};
    int fehler = 0;
    GifFileType* f = DGifOpen(&st, &Lies, &fehler);
    if (!f) {
        ADD_FAILURE() << "giflib cannot open: " << GifErrorString(fehler);
        return {};
    }
    QImage out;
    if (DGifSlurp(f) != GIF_OK || f->ImageCount != 1) {
        ADD_FAILURE() << "giflib cannot read: " << GifErrorString(f->Error);
    } else {
        const SavedImage& b = f->SavedImages[0];
        // A local colour table takes precedence over the global one, as the GIF format lays down.
        const ColorMapObject* map = b.ImageDesc.ColorMap ? b.ImageDesc.ColorMap : f->SColorMap;
        out = QImage(b.ImageDesc.Width, b.ImageDesc.Height, QImage::Format_RGB32);
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x) {
                // RasterBits holds one index per pixel, row after row, width*height in all.
                const GifColorType& c = map->Colors[b.RasterBits[y * out.width() + x]];
                out.setPixel(x, y, qRgb(c.Red, c.Green, c.Blue));
            }
    }
    DGifCloseFile(f, &fehler);
    return out;
}
#endif

// Returns -1 when both pictures agree on RGB, with alpha masked off. Otherwise it returns the
// first differing pixel as y*width+x; for example, a 300-wide picture differing first at (5,2)
// gives 605. A size mismatch returns 0, which is not -1 and so also fails the EXPECT_EQ checks.
int ErsterUnterschied(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) return y * a.width() + x;
    return -1;
}

// Two colours, with white at index 0.
const std::vector<QRgb> kSchwarzWeiss = {qRgb(255, 255, 255), qRgb(0, 0, 0)};

// Makes n colours by multiplying the index by 37, 91 and 13 modulo 256. Because 37 is odd, the red
// channel alone differs for every index from 0 to 255, so Farben(256) holds 256 distinct colours.
// Index 0 is black, so Farben(1) is black only.
std::vector<QRgb> Farben(int n) {
    std::vector<QRgb> f;
    for (int i = 0; i < n; ++i) f.push_back(qRgb((i * 37) & 255, (i * 91) & 255, (i * 13) & 255));
    return f;
}

} // namespace

// Checks the header for each colour count. Byte 10 is the screen's packed field: 128 is the
// global-table flag, bits 4 to 6 hold the colour resolution, and bits 0 to 2 hold n with table
// size 2^(n+1). For example, 16 entries give 128 + (3<<4) + 3 = 179. minCode is the LZW minimum
// code size, which never goes below 2, even for a single colour.
TEST(Gif, HeaderCarriesTableSizeAndCodeSizeForEachColourCount) {
    struct Fall {
        const char* name;
        int farben;
        int tabelle;
        uint8_t gepackt;
        int minCode;
    };
    const Fall faelle[] = {
        {"one colour is written as two", 1, 2, 128, 2},
        {"two colours", 2, 2, 128, 2},
        {"five colours round up to 16", 5, 16, 128 + 48 + 3, 4},
        {"seventeen colours round up to 256", 17, 256, 128 + 112 + 7, 8},
        {"256 colours", 256, 256, 128 + 112 + 7, 8},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Every colour appears: the first row counts through them.
        QImage img = Bild(300, 7, Farben(f.farben), 5);
        // Bild draws colours at random and might miss one, so row 0 is overwritten to hold every
        // colour at least once.
        for (int x = 0; x < f.farben; ++x) img.setPixel(x, 0, Farben(f.farben)[size_t(x)]);
        const QByteArray d = Gif(img);
        // 13 header bytes, the global table, and then the 10-byte image descriptor plus the
        // code-size byte. Asserting a larger size keeps the reads at bild+9 and bild+10 in range.
        ASSERT_GT(d.size(), 13 + 3 * f.tabelle + 11);
        EXPECT_EQ(d.left(6), "GIF87a");
        // Width and height are 16-bit little-endian at offsets 6 and 8.
        EXPECT_EQ(uint8_t(d[6]) | uint8_t(d[7]) << 8, 300);
        EXPECT_EQ(uint8_t(d[8]) | uint8_t(d[9]) << 8, 7);
        EXPECT_EQ(uint8_t(d[10]), f.gepackt);
        // Offset of the image descriptor, which starts with ','. Its byte 9 is the descriptor's
        // packed field and byte 10 is the minimum code size.
        const int bild = 13 + 3 * f.tabelle;
        EXPECT_EQ(d[bild], ',');
        EXPECT_EQ(uint8_t(d[bild + 9]), 0) << "the first image uses the global table";
        EXPECT_EQ(int(d[bild + 10]), f.minCode);
        EXPECT_EQ(d.back(), ';');
        EXPECT_EQ(ErsterUnterschied(MitQtGelesen(d), img), -1);
    }
}

TEST(Gif, OnePixelIsClearCodePixelAndEndCode) {
    QImage img(1, 1, QImage::Format_RGB32);
    img.fill(qRgb(0, 0, 0));
    const QByteArray d = Gif(img);
    // Code size 3: clear 4 (100), pixel 0 (000), end 5 (101), least significant bit first.
    const QByteArray daten("\x02\x44\x01\x00;", 5);
    // The tail is sub-block length 2, two data bytes, a 0 terminator and the ';' trailer. The
    // codes pack as 4 + (0<<3) + (5<<6) = 324 = 0x144, giving the low byte 0x44 and then 0x01.
    EXPECT_EQ(d.right(5), daten);
}

// Three colours get the 16-entry table. This matches the other cases (1 and 2 give 2, 5 gives 16,
// 17 gives 256).
TEST(Gif, ColourTableListsColoursInTheOrderTheyAppear) {
    QImage img(3, 2, QImage::Format_RGB32);
    const QRgb rot = qRgb(255, 0, 0), gruen = qRgb(0, 255, 0), blau = qRgb(0, 0, 255);
    const QRgb pixel[6] = {gruen, gruen, rot, blau, rot, gruen};
    for (int i = 0; i < 6; ++i) img.setPixel(i % 3, i / 3, pixel[i]);
    TGifFarbtabelle t;
    TGifIndexbild index;
    BildZuIndexbild(img, t, index);
    EXPECT_EQ(t.Anzahl, 16);
    // Rgb holds packed R,G,B triples, so the first nine bytes are green, red and blue, in the
    // order they first appear.
    EXPECT_EQ((std::vector<uint8_t>(t.Rgb.begin(), t.Rgb.begin() + 9)),
              (std::vector<uint8_t>{0, 255, 0, 255, 0, 0, 0, 0, 255}));
    // Indices are stored row-major, so pixel (0,1), the fourth one, is blue, index 2.
    EXPECT_EQ(index.Pixel, (std::vector<uint8_t>{0, 0, 1, 2, 1, 0}));
}

TEST(Gif, RefusesWhatTheFormatCannotHold) {
    TGifFile datei;
    // The index picture is given as width, height and pixels. It is one pixel wider than
    // kGifMaxSeite.
    TGifIndexbild breit{kGifMaxSeite + 1, 1, std::vector<uint8_t>(kGifMaxSeite + 1)};
    EXPECT_THROW(datei.BildHinzufuegen(TGifFarbtabelle::Vordefiniert(2), breit), TGifFehler);
    TGifIndexbild klein{2, 2, std::vector<uint8_t>(4)};
    TGifFarbtabelle drei = TGifFarbtabelle::Vordefiniert(2);
    drei.Anzahl = 3;
    // A table of 3 entries is refused when the picture is added, not later when the bytes are
    // written.
    EXPECT_THROW(datei.BildHinzufuegen(drei, klein), TGifFehler);
    // Four colours are a valid image count but no valid global count.
    datei.BildHinzufuegen(TGifFarbtabelle::Vordefiniert(4), klein);
    // The first image's table becomes the global one, so the check happens only when Bytes builds
    // the header.
    EXPECT_THROW(datei.Bytes(), TGifFehler);

    QString error;
    // EncodeGif does not throw. It reports a refusal with an empty result and an error text.
    EXPECT_TRUE(EncodeGif(QImage(kGifMaxSeite + 1, 2, QImage::Format_RGB32), error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
}

// The first image's table becomes global; the second image carries its own. Only the low bytes of
// the screen size are checked, since both values stay below 256.
TEST(Gif, LaterImagesCarryLocalTables) {
    TGifFile datei;
    TGifIndexbild a{4, 3, std::vector<uint8_t>(12, 1)}, b{6, 2, std::vector<uint8_t>(12, 3)};
    datei.BildHinzufuegen(TGifFarbtabelle::Vordefiniert(2), a);
    datei.BildHinzufuegen(TGifFarbtabelle::Vordefiniert(16), b);
    const QByteArray d = datei.Bytes();
    EXPECT_EQ(uint8_t(d[6]), 6) << "the screen grows to the widest image";
    EXPECT_EQ(uint8_t(d[8]), 3);
    const qsizetype zweites = d.indexOf(',', d.indexOf(',') + 1);
    ASSERT_GT(zweites, 0);
    // In the second descriptor, 128 is the local-table flag and 3 gives 2^(3+1) = 16 entries,
    // matching Vordefiniert(16).
    EXPECT_EQ(uint8_t(d[zweites + 9]), 128 + 3);
}

TEST(Gif, DecodersReadBackEveryPixel) {
    struct Fall {
        const char* name;
        QImage bild;
    };
    const Fall faelle[] = {
        {"two colours in long runs (a schematic)", Bild(1531, 977, kSchwarzWeiss, 1, 400)},
        {"two colours, noisy", Bild(701, 433, kSchwarzWeiss, 2)},
        {"16 colours in short runs", Bild(640, 480, Farben(16), 3, 6)},
        {"256 colours of noise", Bild(1000, 700, Farben(256), 4)},
        {"one colour", Bild(321, 123, {qRgb(255, 255, 255)}, 5)},
        {"one row", Bild(5000, 1, Farben(200), 6)},
        {"one column", Bild(1, 3000, Farben(7), 7)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QByteArray d = Gif(f.bild);
        // Each decoder is checked on its own; giflib only when the build provides it.
        EXPECT_EQ(ErsterUnterschied(MitQtGelesen(d), f.bild), -1) << "Qt's reader";
#ifdef TORVI_HAVE_GIFLIB
        EXPECT_EQ(ErsterUnterschied(MitGiflibGelesen(d), f.bild), -1) << "giflib";
#endif
    }
}

// Row 0's 256-step ramp together with Farben(256) makes more than 256 colours, so the writer has
// to reduce them. The test pins only rows 1 and 2, black and white, to come back exactly; other
// pixels may shift.
TEST(Gif, MoreThan256ColoursKeepBlackAndWhiteExact) {
    QImage img = Bild(300, 200, Farben(256), 9);
    for (int x = 0; x < 300; ++x) {
        img.setPixel(x, 0, qRgb(x % 256, 128, 255 - x % 256));
        img.setPixel(x, 1, qRgb(0, 0, 0));
        img.setPixel(x, 2, qRgb(255, 255, 255));
    }
    const QImage aus = MitQtGelesen(Gif(img));
    ASSERT_EQ(aus.size(), img.size());
    for (int x = 0; x < 300; ++x) {
        EXPECT_EQ(aus.pixel(x, 1) & 0xFFFFFF, 0u);
        EXPECT_EQ(aus.pixel(x, 2) & 0xFFFFFF, 0xFFFFFFu);
    }
}
