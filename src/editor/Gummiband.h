// The rubber band: lines whose ends sit on the connection points of moved elements follow the
// move. Collected at the first move of a drag, shifted with it, tidied when the move is applied.
#pragma once

#include "editor/Fang.h"
#include "elements/Element.h"

#include <vector>

namespace torvi {

struct TGummiband {
    // The moved elements' own connection points (for connection snap and for finding the
    // attached ends).
    std::vector<TPunkt*> Eigene;
    // Ends of other lines that lie on one of the own points: they move with the selection.
    std::vector<TPunkt*> Bewegte;
    // The lines owning those ends.
    std::vector<TElement*> Linien;

    // Shifts the attached ends by d.
    void Verschieben(TPunkt d);
    // After the move was applied: each attached polyline loses points equal to their successor;
    // a polyline left with fewer than two points is removed from elemente. Returns how many
    // lines were removed.
    int Aufraeumen(TElementList& elemente);
};

// Collects the band for the selected elements of the layer. platzieren: pasted or dropped
// elements being placed, which take no lines along.
TGummiband SammleGummiband(const TFangEinstellungen& e, TElementList& elemente, bool formLayer,
                           bool platzieren);

} // namespace torvi
