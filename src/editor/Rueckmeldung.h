// The transient figures over a page: the cross-hair, the connection markers, the element being
// drawn, the drag frame and the magnet-line previews. Kept as data; the view paints them over
// its cached picture of the page every frame, so nothing is ever erased.
#pragma once

#include "elements/Element.h"
#include "geom/Geometry.h"

#include <optional>
#include <vector>

namespace torvi {

class TEditor;

// The cross-hair of the line, solder-dot and curve tools: where the next point goes.
struct TFadenkreuz {
    TPunkt Lage{0, 0};
    bool Aktiv = false;
    // Known only after the pointer was over the page.
    bool Gueltig = false;
    // The position sits on another element's connection point (a red square shows it).
    bool Gefangen = false;
};

struct TRueckmeldung {
    TFadenkreuz Fadenkreuz;
    std::vector<TPunkt> AnschlussMarken;
    // The element being drawn: left out of the page's picture and painted as a figure, so
    // that a move repaints only the figures. Owned by the page's element list.
    TElement* Gummi = nullptr;
    // The drag frame (zoom, special shapes), page units, corners as dragged.
    std::optional<TRechteckF> Rahmen;
    bool RahmenEllipse = false;
    // Magnet lines being dragged, at their preview positions.
    std::optional<float> MagnetV;
    std::optional<float> MagnetH;
    // The page's origin while it is dragged from the rulers' corner.
    std::optional<TPunkt> Ursprung;

    // Everything but the cross-hair's activity, which belongs to the tool.
    void Leeren();
};

// Half the side of a marker square: 3 units, or 5 pixels when that is more.
double MarkenHalbe(double zoom);

// Paints the figures in the page's mapping (the surface's mapping is set by the caller).
void MaleRueckmeldung(const TRueckmeldung& r, const TEditor& e, TSurface& s);

} // namespace torvi
