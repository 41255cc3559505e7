// PNG files written fast: a page picture holds few colours, so it goes out as a 1-bit or
// palette image at a low zlib level, which encodes many times faster than 24-bit pixels at the
// default level and gives smaller files, with exactly the same pixels.
#pragma once

#include <QByteArray>
#include <QImage>

namespace torvi {

// The image with its pixels unchanged in the smallest form PNG takes for them: Format_Mono for
// two colours or fewer, Format_Indexed8 for up to 256, else the image itself. Resolution kept.
QImage PngPalette(const QImage& bild);

// PNG data of the image (decoding gives the same pixels and resolution); empty on failure.
QByteArray EncodePng(const QImage& bild);

} // namespace torvi
