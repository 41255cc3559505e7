// Elements clicked in point by point: lines, polygons and Bezier curves. Each left press fixes
// the rubber point and adds a new one that follows the pointer; a right press ends the drawing
// and keeps the element when it has enough points.
#pragma once

#include "editor/werkzeuge/ZeichenWerkzeug.h"

#include <vector>

namespace torvi {

class TMehrpunktWerkzeug : public TZeichenWerkzeug {
public:
    explicit TMehrpunktWerkzeug(TWerkzeug w);

    void Druecken(TEditor& e, const TZeigerEreignis& z) override;
    void Bewegen(TEditor& e, const TZeigerEreignis& z) override;
    void Abbrechen(TEditor& e) override;
    // Alt+Tab in the middle of a long wire keeps the wire: it ends as a right click ends it.
    void FokusVerloren(TEditor& e) override;

private:
    std::vector<TPunkt>* Punkte(TEditor& e) const;
    // Where the rubber point goes for the pointer.
    TPunkt Gummipunkt(TEditor& e, const TZeigerEreignis& z) const;
    void Beginnen(TEditor& e, const TZeigerEreignis& z);
    void Beenden(TEditor& e);

    TWerkzeug werkzeug_;
};

// The cross-hair follows the pointer: grid-snapped, and flagged when it sits on a connection
// point (the element being drawn excluded). Used by the line, curve and solder-dot tools.
void FadenkreuzSetzen(TEditor& e, const TZeigerEreignis& z);

} // namespace torvi
