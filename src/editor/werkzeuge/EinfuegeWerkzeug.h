// The placement of pasted elements (tool 10): they follow the pointer as a moved selection,
// aligned to the grid and snapped to connection points, kept inside the visible part of the
// page; a left click places them, a right click takes the paste back. Keys are swallowed
// meanwhile.
#pragma once

#include "editor/UndoVerlauf.h"
#include "editor/werkzeuge/StandardZug.h"
#include "editor/werkzeuge/WerkzeugModus.h"

namespace torvi {

class TEinfuegeWerkzeug : public TWerkzeugModus {
public:
    // The selected elements were just pasted; c is the page point that follows the pointer.
    // `vorher` is the history before the paste, given back when the paste is taken back.
    void Starten(TEditor& e, TPunkt c, TUndoVerlauf::TSicherung vorher);

    void Druecken(TEditor& e, const TZeigerEreignis& z) override;
    void Bewegen(TEditor& e, const TZeigerEreignis& z) override;
    bool Taste(TEditor&, const TTastenEreignis&) override { return aktiv_; }
    // Leaving the tool otherwise places the elements where they are: nothing pasted is lost.
    void Abbrechen(TEditor& e) override;
    void MaleRueckmeldung(TEditor& e, TSurface& s) override;

    // Pixels kept free at the left and top, and at the right and bottom, of the visible part.
    static constexpr int kRandLinksOben = 20;
    static constexpr int kRandRechtsUnten = 4;

private:
    void Platzieren(TEditor& e);
    void Zuruecknehmen(TEditor& e);
    void Beenden(TEditor& e);
    QPoint ImSichtbaren(const TEditor& e, QPoint pixel) const;

    TZugZustand zug_;
    TUndoVerlauf::TSicherung vorher_;
    bool aktiv_ = false;
};

} // namespace torvi
