// A page drawn into a picture as printed: white background, no grid, no helpers; shared by
// "torvi-cli render" and the benchmarks.
#pragma once

#include "editor/Editor.h"

#include <QImage>

namespace torvi::cli {

// The page at dpi (its zoom is set to match); a null picture when the page is too large for
// one at that resolution.
QImage SeiteRendern(TEditor& seite, double dpi);

} // namespace torvi::cli
