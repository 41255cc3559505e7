// The selection frame with its eight handles (size squares, or rotate and shear glyphs in the
// rotate style) and the point handles of a single selected element: where they lie in pixels,
// which one the pointer hits, their anchors in page units and how they are painted.
#pragma once

#include "geom/Geometry.h"

#include <QPoint>
#include <QRect>
#include <array>
#include <vector>

namespace torvi {

class TSurface;
class TEditor;

// Handles are numbered clockwise from the top left: 0 top-left, 1 top-middle, 2 top-right,
// 3 right-middle, 4 bottom-right, 5 bottom-middle, 6 bottom-left, 7 left-middle.
class TGriffRahmen {
public:
    static constexpr int kAnzahl = 8;

    // Union of the selected elements' bounds (page units).
    TRechteckF Grenzen;
    bool Sichtbar = false;
    // Rotate and shear glyphs instead of size squares.
    bool DrehStil = false;

    // The handle rectangles in page pixels for the zoom (right and bottom edges excluded).
    std::array<QRect, kAnzahl> Rechtecke(float zoom) const;
    // The highest-numbered handle under the pixel, or -1; none while hidden.
    int Treffer(QPoint pixel, float zoom) const;
    // Handle i's position in page units; dragging i uses Anker((i + 4) % 8) as its anchor.
    TPunkt Position(int i) const;
    static bool IstMitte(int i) { return i % 2 == 1; }
    // The area the handles cover, each widened by one pixel: what hiding them repaints.
    QRect Bereich(float zoom) const;
    // Paints the handles in pixel mapping with the page's origin at (links, oben).
    void Male(TSurface& s, float zoom, int links, int oben) const;
};

// The points of the single selected element, as handles of 4 pixels half-size.
class TPunktGriffe {
public:
    static constexpr int kHalb = 4;
    std::vector<TPunkt*> Punkte;

    bool Sichtbar() const { return !Punkte.empty(); }
    // The highest index whose square holds the pixel, or -1.
    int Treffer(QPoint pixel, float zoom) const;
    void Male(TSurface& s, float zoom, int links, int oben) const;
};

} // namespace torvi
