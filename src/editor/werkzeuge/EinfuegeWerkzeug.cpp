// Placing pasted elements under the pointer.
#include "editor/werkzeuge/EinfuegeWerkzeug.h"

#include "editor/Auswahl.h"

#include <algorithm>

namespace torvi {

// Starts a move drag of the current selection from page point c. vorher keeps the history from
// before the paste, so a right click can restore it.
void TEinfuegeWerkzeug::Starten(TEditor& e, TPunkt c, TUndoVerlauf::TSicherung vorher) {
    zug_ = {};
    zug_.Art = TZugArt::Bewegen;
    zug_.Druck = e.PixelAusSeite(c);
    zug_.DruckSeite = c;
    zug_.Bewegte = e.Auswahl().Markierte();
    vorher_ = std::move(vorher);
    aktiv_ = true;
}

// The std::max keeps the upper bound at or above the lower one when the view is narrower than both
// margins. Example: ScrollPosH 100 and SichtBreite 500 hold x between 100 + kRandLinksOben and 600
// - kRandRechtsUnten.
QPoint TEinfuegeWerkzeug::ImSichtbaren(const TEditor& e, QPoint p) const {
    // Qt cannot hold the cursor in a window, so the placement stays inside instead.
    if (e.SichtBreite > 0)
        p.setX(std::clamp(p.x(), e.ScrollPosH + kRandLinksOben,
                          std::max(e.ScrollPosH + kRandLinksOben,
                                   e.ScrollPosH + e.SichtBreite - kRandRechtsUnten)));
    if (e.SichtHoehe > 0)
        p.setY(std::clamp(p.y(), e.ScrollPosV + kRandLinksOben,
                          std::max(e.ScrollPosV + kRandLinksOben,
                                   e.ScrollPosV + e.SichtHoehe - kRandRechtsUnten)));
    return p;
}

void TEinfuegeWerkzeug::Bewegen(TEditor& e, const TZeigerEreignis& z) {
    // Nothing happens when the tool is inactive or nothing was selected at the start.
    if (!aktiv_ || zug_.Bewegte.empty()) return;
    TZeigerEreignis p = z;
    p.Pixel = ImSichtbaren(e, z.Pixel);
    BewegenZiehen(e, zug_, p);
    zug_.ErsteBewegung = false;
}

void TEinfuegeWerkzeug::Druecken(TEditor& e, const TZeigerEreignis& z) {
    if (!aktiv_) return;
    // A left click places the elements where they are; a right click removes them again.
    if (z.Taste == TMausTaste::Links) Platzieren(e);
    if (z.Taste == TMausTaste::Rechts) Zuruecknehmen(e);
}

void TEinfuegeWerkzeug::Platzieren(TEditor& e) {
    // The paste pushed the one undo step; the move belongs to it.
    if (zug_.Gezeichnet) BewegenAnwenden(e, zug_);
    e.Auswahl().Einblenden();
    e.Rueckmeldung.AnschlussMarken.clear();
    e.ZeigeGriffe();
    e.ZeigeKnoten();
    Beenden(e);
}

void TEinfuegeWerkzeug::Zuruecknehmen(TEditor& e) {
    e.Auswahl().Einblenden();
    e.Rueckmeldung.AnschlussMarken.clear();
    // The pasted elements are found by pointer identity; ElementeErsetzt then runs so that the
    // selection no longer refers to them.
    std::erase_if(e.Elemente, [this](const TElementPtr& el) {
        return std::find(zug_.Bewegte.begin(), zug_.Bewegte.end(), el.get()) != zug_.Bewegte.end();
    });
    e.Auswahl().ElementeErsetzt();
    // The page is as before the paste, and so is its history.
    e.Verlauf.Zuruecksetzen(std::move(vorher_));
    e.ZeigeGriffe();
    Beenden(e);
}

void TEinfuegeWerkzeug::Abbrechen(TEditor& e) {
    // Cancelling keeps the paste at its current place instead of removing it.
    if (aktiv_) Platzieren(e);
}

void TEinfuegeWerkzeug::Beenden(TEditor& e) {
    // The tool goes back to Standard, and repaint and notification follow; the callback comes
    // last, after the state has been reset.
    aktiv_ = false;
    zug_ = {};
    e.SetzeWerkzeug(TWerkzeug::Standard);
    e.NeuMalen();
    e.Melden();
    if (e.OnWerkzeugBeendet) e.OnWerkzeugBeendet(e);
}

void TEinfuegeWerkzeug::MaleRueckmeldung(TEditor& e, TSurface& s) {
    // The moving elements are drawn only while the tool is active.
    if (aktiv_) MaleZug(e, zug_, s);
}

} // namespace torvi
