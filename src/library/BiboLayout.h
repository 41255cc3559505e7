// The cell arithmetic of the library panel: which cell each component of a library page gets,
// at which scale it is drawn and where, how tall the panel becomes, and which cell a pixel
// hits. Pure functions of the panel width, the columns, the hint mode and the components'
// bounds, so that they are tested without a window.
#pragma once

#include "geom/Geometry.h"

#include <vector>

namespace torvi {

class TEditor;

constexpr int kMinSpalten = 1;
constexpr int kMaxSpalten = 10;
// A stored column count outside 1..10 would divide by zero or draw nothing useful.
int BegrenzteSpalten(int spalten);

// The height of the panel's own font: the caption space of a one-column cell.
constexpr int kBiboSchrifthoehe = 11;
// Components closer than this (model units) to their cell stay where they are, so that
// repeated layouts do not touch the page.
constexpr float kBiboToleranz = 10;

struct TBiboPosten {
    TRechteckF grenzen;
    bool mitUnterschrift = false;
};

struct TBiboZelle {
    int spalte = 0;
    int oben = 0;         // pixel line above the cell (0 or the cell bottom of the item above)
    int inhaltOben = 0;   // top of the symbol's area
    int unten = 0;        // the cell bottom line (b of the layout pass)
    int zeichenUnten = 0; // bottom before the margin: the caption's base line
    double massstab = 1;  // pixels per model unit
    // Where the component must be moved (model units) so that it sits in its cell.
    TPunkt verschiebung{0, 0};
    // Whether the move is due (more than kBiboToleranz away).
    bool verschieben = false;
};

struct TBiboRaster {
    int breite = 0;  // W
    int spalten = 1; // c
    int zelle = 0;   // w = W / c
    int rand = 0;    // m = w / 10
    bool hint = false;
    std::vector<TBiboZelle> zellen;
    // Height the control needs (before comparing with the visible height): the last cell bottom.
    int hoehe = 0;

    // Item index at the pixel, -1 for none.
    int Treffer(int x, int y) const;
};

// The scale of one thumbnail: fits the cell inside its margins, at most 2, three decimals,
// at least 0.01.
double BiboMassstab(const TRechteckF& grenzen, int zelle, int rand);

TBiboRaster BerechneBiboRaster(int breite, int spalten, bool hint,
                               const std::vector<TBiboPosten>& posten);
// The posts of a library page, in list order (components only).
std::vector<TBiboPosten> BiboPosten(const TEditor& seite);
// Moves every component that is due into its cell. Returns how many moved.
int BiboVerschieben(TEditor& seite, const TBiboRaster& raster);

} // namespace torvi
