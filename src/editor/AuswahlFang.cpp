// Grid snapping for the selection; connection snap and the rubber band come with the snapping
// module.
#include "editor/AuswahlFang.h"

#include "editor/Editor.h"

#include <cmath>

namespace torvi {

TPunkt AuswahlRasterPunkt(const TEditor& seite, TPunkt p, bool shift) {
    if (shift) return p;
    const double s = seite.Raster > 0 ? seite.Raster : 1;
    const double ox = seite.Ursprung.x - std::trunc(seite.Ursprung.x / s) * s;
    const double oy = seite.Ursprung.y - std::trunc(seite.Ursprung.y / s) * s;
    return {float(RoundEven((p.x - ox) / s) * s + ox), float(RoundEven((p.y - oy) / s) * s + oy)};
}

TPunkt AuswahlRasterDelta(const TEditor& seite, TPunkt d, bool shift) {
    if (shift) return d;
    const double s = seite.Raster > 0 ? seite.Raster : 1;
    return {float(RoundEven(d.x / s) * s), float(RoundEven(d.y / s) * s)};
}

TPunkt AuswahlMagnetDelta(const TEditor&, TPunkt d, const TRechteckF&, bool) {
    return d;
}

double AuswahlDrehWinkel(const TEditor&, double theta, bool ctrl) {
    const double delta = (ctrl ? 0.1 : 45.0) * kPi / 180;
    return std::round(theta / delta) * delta;
}

int AuswahlSchritt(const TEditor& seite, bool shift) {
    return shift ? 1 : std::max(seite.Raster, 1);
}

TAuswahlBand AuswahlBandSammeln(TEditor&) {
    return {};
}

void AuswahlBandAufraeumen(TEditor&, const TAuswahlBand&) {}

bool AuswahlAnschlussDelta(TEditor&, const TAuswahlBand&, TPunkt&, std::vector<TPunkt>&) {
    return false;
}

bool AuswahlAnschlussPunkt(TEditor&, TPunkt&, const TElement*) {
    return false;
}

} // namespace torvi
