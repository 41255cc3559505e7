// A page drawn into a picture as printed: white background, no grid, no helpers; shared by
// "torvi-cli render" and the benchmarks.
#pragma once

#include "editor/Editor.h"

#include <QImage>

namespace torvi::cli {

// Most pixels a picture may have (1 GiB at 32 bits a pixel): A0 at 300 dpi fits, while a page
// a damaged file makes kilometres wide cannot take all the memory there is.
constexpr qint64 kMaxBildpunkte = qint64(1) << 28;

// The page at dpi (its zoom is set to match); a null picture when the page is too large for
// one at that resolution. `glatt` smooths lines and texts, for pictures meant for screens.
QImage SeiteRendern(TEditor& seite, double dpi, bool glatt = false);

// Longest side "--size" accepts: a file manager asks for 128 to 1024 pixels.
constexpr int kMaxVorschau = 8192;

// The page smoothed so that its longer side is `groesse` pixels and the shorter one keeps the
// page's proportion: what a file manager shows as the file's thumbnail.
QImage SeiteVorschau(TEditor& seite, int groesse);

} // namespace torvi::cli
