// Our GIF writer: colour table and index image from a picture, LZW compression with variable
// code sizes (string table searched through a hash), and the GIF87a file with one global colour
// table and one or more images.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace torvi {

// The writer's own failures: a colour count it cannot write, a picture too large for the
// format's 16-bit sizes. The message is meant for the user.
class TGifFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The format stores widths and heights in 16 bits.
constexpr int kGifMaxSeite = 65535;

// Up to 256 entries of red, green, blue; Anzahl is one of 2, 4, 8, 16, 256 once rounded up.
struct TGifFarbtabelle {
    std::array<uint8_t, 3 * 256> Rgb{};
    int Anzahl = 0;
    // The predefined tables: 2 black and white, 16 the standard colours, 256 a grey ramp; 4
    // and 8 are empty.
    static TGifFarbtabelle Vordefiniert(int anzahl);
};

// One palette index per pixel, rows from the top.
struct TGifIndexbild {
    int Breite = 0;
    int Hoehe = 0;
    std::vector<uint8_t> Pixel;
};

// Colour table and index image of an image: colours in the order they first appear (rows from
// the top, each left to right), exact match; the 257th and later colours get index 0. The count
// is rounded up to 2 (also for a single colour, which the format cannot hold alone), 16 or 256.
void BildZuIndexbild(const QImage& bild, TGifFarbtabelle& tabelle, TGifIndexbild& index);

// The LZW data of the pixels (each below 2^minCodeSize) as GIF data sub-blocks, the closing
// zero-length block included.
QByteArray GifLzw(const uint8_t* pixel, size_t anzahl, int minCodeSize);

class TGifFile {
public:
    // The first image's table becomes the global table; later images carry local tables.
    // Throws TGifFehler for a count other than 2, 4, 8, 16, 256 and for sides beyond
    // kGifMaxSeite.
    // The index image is kept by value: move a large one in rather than holding it twice.
    void BildHinzufuegen(const TGifFarbtabelle& tabelle, TGifIndexbild index);
    // The whole file. Throws TGifFehler when the global count is not 2, 16 or 256.
    QByteArray Bytes() const;

private:
    struct TBild {
        TGifFarbtabelle tabelle;
        bool lokal = false;
        int bitsProPixel = 1;
        int minCodeSize = 2;
        TGifIndexbild index;
    };
    int breite_ = 0, hoehe_ = 0;
    int farbBits_ = 1;
    TGifFarbtabelle global_ = TGifFarbtabelle::Vordefiniert(2);
    std::vector<TBild> bilder_;
};

// The GIF file of an image: reduced to 256 colours when it has more (a fixed palette that keeps
// pure black and white exact), then one image. Empty with a reason in error when it cannot be
// written. A picture moved in is freed once its indices are taken, before the compression, so
// that a large export does not hold the picture, its indices and the file at once.
QByteArray EncodeGif(QImage bild, QString& error);

// The image reduced to at most 256 colours: unchanged in its colours when it has no more, else
// every pixel to the nearest entry of a 6 x 6 x 6 colour cube, which holds pure black and white.
QImage AufPaletteReduziert(const QImage& bild);

} // namespace torvi
