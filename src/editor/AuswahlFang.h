// The snapping and the rubber band as the selection and the standard tool use them, bound to
// a page and to the held modifiers. Connection snap looks only at the elements near the point
// (through the selection's index), so a drag of many elements stays quick on a full page.
#pragma once

#include "editor/Gummiband.h"
#include "elements/Element.h"
#include "geom/Geometry.h"

#include <vector>

namespace torvi {

class TEditor;

TPunkt AuswahlRasterPunkt(const TEditor& seite, TPunkt p, bool shift = false);
TPunkt AuswahlRasterDelta(const TEditor& seite, TPunkt d, bool shift = false);
// d pulled onto the magnet lines by the moved bounds.
TPunkt AuswahlMagnetDelta(const TEditor& seite, TPunkt d, const TRechteckF& grenzen, bool shift);
// A free rotation angle (radians) in the rotation snap's steps.
double AuswahlDrehWinkel(const TEditor& seite, double theta, bool ctrl);
// The arrow keys' step: one grid step, or one unit with Shift or without grid snap.
int AuswahlSchritt(const TEditor& seite, bool shift);
bool AuswahlAnschlussFang(const TEditor& seite);

// The rubber band of a move of the selection.
using TAuswahlBand = TGummiband;
TAuswahlBand AuswahlBandSammeln(TEditor& seite);
// After the move: attached polylines lose repeated points; those left with fewer than two
// points are removed from the page.
void AuswahlBandAufraeumen(TEditor& seite, TAuswahlBand& band);
// Connection snap of the offset d of the moved own points; marken gets the landing points.
bool AuswahlAnschlussDelta(TEditor& seite, const TAuswahlBand& band, TPunkt& d,
                           std::vector<TPunkt>& marken);
// Connection snap of one point against the unselected elements other than `ohne`.
bool AuswahlAnschlussPunkt(TEditor& seite, TPunkt& p, const TElement* ohne);

} // namespace torvi
