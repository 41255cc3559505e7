// TWerkzeugModus: what one family of tools does with a press, a move, a release, a right click
// and a key, and the transient figures it shows meanwhile. The editor owns one per tool mode
// and forwards its pointer events to the current one.
#pragma once

#include "editor/Werkzeug.h"

#include <QString>

namespace torvi {

class TEditor;
class TSurface;

class TWerkzeugModus {
public:
    virtual ~TWerkzeugModus() = default;

    virtual void Druecken(TEditor&, const TZeigerEreignis&) {}
    virtual void Bewegen(TEditor&, const TZeigerEreignis&) {}
    virtual void Loslassen(TEditor&, const TZeigerEreignis&) {}
    // A double click of the left button; false lets the editor take it as the press it
    // replaces (a quick second click of a drawing tool is a click like any other).
    virtual bool Doppelklick(TEditor&, const TZeigerEreignis&) { return false; }
    // True when the key was used.
    virtual bool Taste(TEditor&, const TTastenEreignis&) { return false; }
    // The tool is left or the page changes under it: drop what is half done.
    virtual void Abbrechen(TEditor&) {}
    // The page's window lost the focus in the middle of a gesture (the release may never
    // come); tools that can keep what was drawn keep it.
    virtual void FokusVerloren(TEditor& e) { Abbrechen(e); }
    // Figures over the cached page, in page mapping.
    virtual void MaleRueckmeldung(TEditor&, TSurface&) {}
    virtual TCursorArt Cursor(const TEditor&) const { return TCursorArt::Pfeil; }
    // The status bar's two measurement lines while a drag of this tool runs; false leaves
    // them to the editor (the snapped offset from the press, "dX: " and "dY: ").
    virtual bool Messung(const TEditor&, const TZeigerEreignis&, QString& /*zeile1*/,
                         QString& /*zeile2*/) const {
        return false;
    }
};

} // namespace torvi
