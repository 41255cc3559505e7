// Pictures of copied elements for other programs: what goes on the clipboard beside our own
// element list, so that a drawing or paint program can paste the selection.
#pragma once

#include <QByteArray>
#include <QImage>

namespace torvi {

struct TAblageBilder {
    // The elements on white with a 4 mm border; null when there is nothing to show.
    QImage Bild;
    // The same as SVG (one user unit per 0.1 mm); empty when there is nothing to show.
    QByteArray Svg;
};

// Most pixels the picture may have; larger selections are drawn at a lower resolution.
constexpr int64_t kMaxAblagePixel = 16'000'000;
// The resolution of the picture when the selection is small enough.
constexpr double kAblageDpi = 150;

// Pictures of the elements of an element list record; empty for a record that cannot be read.
TAblageBilder AblageBilder(const QByteArray& elementListe);

} // namespace torvi
