// Special shapes: a regular polygon, a star, a table or a sine curve drawn into a dragged
// frame. The shape is created once at the press and its points recomputed from the parameters
// and the frame on every move; afterwards it is an ordinary element.
#pragma once

#include "elements/Element.h"

#include <QString>

namespace torvi {

// The special-shape dialog's choices; Seite is its page (0 polygon, 1 star, 2 table, 3 sine).
struct TSpezialform {
    int Seite = 0;
    int Ecken = 5;
    int WinkelOffset = 0;
    bool VieleckPolygon = false;
    int SternZacken = 5;
    int SternWinkelOffset = 0;
    int SternZackenTiefe = 50;
    bool SternPolygon = false;
    int TabSpalten = 3;
    int TabZeilen = 3;
    bool TabRahmen = true;
    bool TabText = false;
    int TabTextHoehe = 80;
    int SinusSchwingungen = 1;

    // Values the dialog's spin edits could not give are brought into their ranges.
    TSpezialform Begrenzt() const;
    // Pages 0 and 1 always draw into a square frame.
    bool Quadratisch() const { return Seite == 0 || Seite == 1; }
};

// The name of a table column, 1-based: A..Z, then AA, AB, ... (the pair AZ for 52).
QString Spaltenname(int i);

// The elements of the shape (a group for the table), without geometry yet.
TElementPtr SpezialformErzeugen(const TSpezialform& p);
// Sets the points of a shape made by SpezialformErzeugen with the same parameters for the
// frame (x1, y1) press corner, (x2, y2) pointer corner.
void SpezialformBerechnen(TElement& e, const TSpezialform& p, const TRechteckF& rahmen);

} // namespace torvi
