// Snapping: the program-wide snap settings and the pure functions that pull pointer positions
// and offsets onto the grid, onto fixed angles, onto magnet lines and onto the connection points
// of other elements. Nothing here reads a key state: Shift and Ctrl come with the call.
//
// Angles follow the screen: counter-clockwise as the user sees it, 0 degrees pointing right,
// so a point above its predecessor (smaller y) lies at 90 degrees.
#pragma once

#include "editor/Magnetlinie.h"
#include "elements/Element.h"
#include "geom/Geometry.h"

#include <functional>
#include <span>
#include <vector>

namespace torvi {

// One set for all pages; the main window owns it, stores the first five and hands it to every
// page. The two magnet-line flags are not stored and start off.
struct TFangEinstellungen {
    bool RasterFang = true;
    // Steps in tenths of a degree; 0 (or, for rotation, below 1) is off.
    int32_t WinkelFang = 450;
    int32_t DrehWinkelFang = 450;
    bool AnschlussFang = true;
    bool Gummiband = true;
    bool MagnetlinienAusgeblendet = false;
    bool MagnetlinienFixiert = false;
};

// What one snap reads of the page and the moment: settings, held modifiers, grid, origin and
// zoom (pixels per unit).
struct TFang {
    TFangEinstellungen Einstellungen;
    bool Shift = false;
    bool Ctrl = false;
    int32_t Raster = 10;
    TPunkt Ursprung{0, 0};
    double Zoom = 1;
};

// Capture distance of magnet lines in pixels (or a grid step, when that is wider on screen).
constexpr int kMagnetFangPixel = 20;

// The grid through the origin; ties round to even, so 12.5 on a grid of 25 goes to 0.
TPunkt RasterPunkt(const TFang& f, TPunkt p);
// An offset in whole grid steps.
TPunkt RasterDelta(const TFang& f, TPunkt d);
// The direction of prev -> p in degrees, 0 <= a < 360, counter-clockwise on screen.
double Richtungswinkel(TPunkt prev, TPunkt p);
// p moved onto the nearest direction of WinkelFang steps from prev (lines and polygons).
TPunkt WinkelPunkt(const TFang& f, TPunkt p, TPunkt prev);
// A rotation angle (radians) in DrehWinkelFang steps, or in steps of 0.1 degree when that is
// off or Ctrl is held.
double DrehWinkel(const TFang& f, double theta);

// The moved offset d pulled onto the magnet lines by the moved bounds' edges (or by one point
// given as a rectangle of no size). Later lines win over earlier ones; every test uses d as
// given.
TPunkt MagnetDelta(const TFang& f, std::span<const TMagnetlinieV> v,
                   std::span<const TMagnetlinieH> h, const TRechteckF& grenzen, TPunkt d);
// The origin dragged from the ruler corner: grid, then magnet lines, never negative.
TPunkt UrsprungPunkt(const TFang& f, std::span<const TMagnetlinieV> v,
                     std::span<const TMagnetlinieH> h, TPunkt seite);

// Which elements may not be snapped to: the one being drawn, the moved ones, the one whose
// segment is dragged.
struct TAnschlussAusschluss {
    bool Letztes = false;
    bool Ausgewaehlte = false;
    const TElement* Element = nullptr;
};

// Connection snap of one point: the first element of the layer, in list order, that has a
// connection point near p moves p onto it. A point that is itself being moved by the rubber
// band is no target. Needs the shared view transform of the page's zoom (the near-test is in
// pixels).
bool AnschlussPunkt(const TFang& f, const TElementList& elemente, bool formLayer,
                    const TAnschlussAusschluss& aus, std::span<TPunkt* const> bewegte, TPunkt& p);

// The snap of one point a caller provides (AnschlussPunkt with the page bound in).
using TPunktFang = std::function<bool(TPunkt&)>;

// Connection snap of moved elements: the first own connection point that lands near a foreign
// one fixes the offset; marks receives every point that then lies on a foreign connection
// point. True when any snapped.
bool AnschlussDelta(const TFang& f, std::span<TPunkt* const> eigene, const TPunktFang& fang,
                    TPunkt& d, std::vector<TPunkt>& marken);

} // namespace torvi
