// A page driver for headless editor tests: presses, moves, releases, clicks, drags and keys at
// page points, as the view would hand them to the editor.
#pragma once

#include "editor/Editor.h"

#include <Qt>
#include <vector>

namespace torvi::test {

// Drives a TEditor without a view by turning page points into pointer events as the view would
// hand them over: each event carries the page point, its pixel position, the button, the modifier
// keys and which buttons are held. The driver keeps its own held-button state. That state is set
// before a press is delivered and cleared before a release, so the editor sees the button held on
// press and during moves, and already up on release. Clicks, double clicks and drags are built
// from these steps.
struct TModifikatoren {
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
};

class TSeitenTreiber {
public:
    explicit TSeitenTreiber(TEditor& e) : e_(e) {}

    TZeigerEreignis Ereignis(TPunkt p, TMausTaste taste = TMausTaste::Keine,
                             TModifikatoren m = {}) const {
        TZeigerEreignis z;
        z.Seite = p;
        // Asked of the editor at each call, so a zoom changed between calls is reflected.
        z.Pixel = e_.PixelAusSeite(p);
        z.Taste = taste;
        z.LinksGehalten = links_;
        z.RechtsGehalten = rechts_;
        z.Shift = m.Shift;
        z.Ctrl = m.Ctrl;
        z.Alt = m.Alt;
        return z;
    }
    void Druecke(TPunkt p, TMausTaste t = TMausTaste::Links, TModifikatoren m = {}) {
        Halte(t, true);
        e_.ZeigerDruecken(Ereignis(p, t, m));
    }
    void Bewege(TPunkt p, TModifikatoren m = {}) { e_.ZeigerBewegen(Ereignis(p, {}, m)); }
    void Lasse(TPunkt p, TMausTaste t = TMausTaste::Links, TModifikatoren m = {}) {
        Halte(t, false);
        e_.ZeigerLoslassen(Ereignis(p, t, m));
    }
    void Klick(TPunkt p, TModifikatoren m = {}) {
        Druecke(p, TMausTaste::Links, m);
        Lasse(p, TMausTaste::Links, m);
    }
    void Rechtsklick(TPunkt p, TModifikatoren m = {}) {
        Druecke(p, TMausTaste::Rechts, m);
        Lasse(p, TMausTaste::Rechts, m);
    }
    // Only one press is sent: press, release, the double-click event, then a second release.
    void Doppelklick(TPunkt p, TModifikatoren m = {}) {
        Klick(p, m);
        e_.ZeigerDoppelklick(Ereignis(p, TMausTaste::Links, m));
        Halte(TMausTaste::Links, false);
        e_.ZeigerLoslassen(Ereignis(p, TMausTaste::Links, m));
    }
    // Press at von, move through the steps (each an equal share of the way), release at bis.
    void Ziehe(TPunkt von, TPunkt bis, TModifikatoren m = {}, int schritte = 4) {
        Druecke(von, TMausTaste::Links, m);
        // With four steps from (0,0) to (40,0) the moves reach x 10, 20, 30 and 40, ending on bis;
        // zero steps send no move.
        for (int i = 1; i <= schritte; ++i) {
            const float t = float(i) / float(schritte);
            Bewege({von.x + (bis.x - von.x) * t, von.y + (bis.y - von.y) * t}, m);
        }
        Lasse(bis, TMausTaste::Links, m);
    }
    bool Taste(int key, TModifikatoren m = {}) {
        return e_.TasteDruecken({key, m.Shift, m.Ctrl, m.Alt});
    }

private:
    // Only the left and right buttons are tracked; any other button leaves both flags unchanged.
    void Halte(TMausTaste t, bool an) {
        if (t == TMausTaste::Links) links_ = an;
        if (t == TMausTaste::Rechts) rechts_ = an;
    }
    TEditor& e_;
    bool links_ = false;
    bool rechts_ = false;
};

} // namespace torvi::test
