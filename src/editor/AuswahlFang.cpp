// The page's snapping for the selection.
#include "editor/AuswahlFang.h"

#include "editor/Auswahl.h"
#include "editor/Editor.h"

namespace torvi {

TPunkt AuswahlRasterPunkt(const TEditor& seite, TPunkt p, bool shift) {
    return seite.RasterPunkt(p, shift);
}

TPunkt AuswahlRasterDelta(const TEditor& seite, TPunkt d, bool shift) {
    return seite.RasterDelta(d, shift);
}

TPunkt AuswahlMagnetDelta(const TEditor& seite, TPunkt d, const TRechteckF& grenzen, bool shift) {
    return seite.MagnetDelta(d, grenzen, shift);
}

double AuswahlDrehWinkel(const TEditor& seite, double theta, bool ctrl) {
    return seite.DrehWinkel(theta, ctrl);
}

int AuswahlSchritt(const TEditor& seite, bool shift) {
    // Grid snap without Shift gives the grid step, and never less than 1. For example, Raster 5
    // gives 5, while Raster 0 or Shift gives 1. A negative Raster gives 1 through std::max.
    return seite.FangEinstellungen->RasterFang && !shift ? std::max(seite.Raster, 1) : 1;
}

bool AuswahlAnschlussFang(const TEditor& seite) {
    return seite.FangEinstellungen->AnschlussFang;
}

TAuswahlBand AuswahlBandSammeln(TEditor& seite) {
    // The last flag is true only while the current tool is TWerkzeug::Einfuegen.
    return SammleGummiband(*seite.FangEinstellungen, seite.Elemente, seite.FormblattModus,
                           seite.AktuellesWerkzeug() == TWerkzeug::Einfuegen);
}

void AuswahlBandAufraeumen(TEditor& seite, TAuswahlBand& band) {
    band.Aufraeumen(seite.Elemente);
}

bool AuswahlAnschlussDelta(TEditor& seite, const TAuswahlBand& band, TPunkt& d,
                           std::vector<TPunkt>& marken) {
    // Each own point of the band goes through this lambda. It snaps against the selection's
    // connection points with the Ausgewaehlte option, and is also handed the band's moved
    // elements.
    const TPunktFang fang = [&](TPunkt& p) {
        return seite.Auswahl().AnschlussPunkt(p, {.Ausgewaehlte = true}, band.Bewegte);
    };
    return AnschlussDelta(seite.Fang(), band.Eigene, fang, d, marken);
}

bool AuswahlAnschlussPunkt(TEditor& seite, TPunkt& p, const TElement* ohne) {
    // Unlike the band's snap, this one passes an empty set as the third argument.
    return seite.Auswahl().AnschlussPunkt(p, {.Ausgewaehlte = true, .Element = ohne}, {});
}

} // namespace torvi
