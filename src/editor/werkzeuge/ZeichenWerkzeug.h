// What every drawing tool shares: the right click that ends the tool, and the cursor it shows.
#pragma once

#include "editor/Editor.h"
#include "editor/werkzeuge/WerkzeugModus.h"

namespace torvi {

class TZeichenWerkzeug : public TWerkzeugModus {
public:
    explicit TZeichenWerkzeug(TCursorArt cursor) : cursor_(cursor) {}
    TCursorArt Cursor(const TEditor&) const override { return cursor_; }

protected:
    // A right press outside a drawing ends the tool (the window goes back to the standard
    // tool). True when the press was a right one, handled or not.
    static bool RechtsGedrueckt(TEditor& e, const TZeigerEreignis& z) {
        if (z.Taste != TMausTaste::Rechts) return false;
        if (!z.LinksGehalten && !e.MehrpunktZeichnen && e.OnWerkzeugBeendet) e.OnWerkzeugBeendet(e);
        return true;
    }

private:
    TCursorArt cursor_;
};

} // namespace torvi
