// The table of tool families.
#include "editor/werkzeuge/Werkzeuge.h"

#include "editor/werkzeuge/EinfuegeWerkzeug.h"
#include "editor/werkzeuge/MehrpunktWerkzeug.h"
#include "editor/werkzeuge/PlatzierWerkzeug.h"
#include "editor/werkzeuge/StandardWerkzeug.h"
#include "editor/werkzeuge/ZiehWerkzeug.h"
#include "editor/werkzeuge/ZoomWerkzeug.h"

#include <array>
#include <functional>

namespace torvi {
namespace {

using TFabrik = std::function<std::unique_ptr<TWerkzeugModus>()>;

// Maps each tool mode to a factory that builds a fresh TWerkzeugModus. Tafel holds one factory per
// TWerkzeug value, indexed by the enum's numeric value, and ErzeugeWerkzeugModus calls the row for
// the requested mode. Families that serve several tools get the tool through the value their
// lambda captures. An index past the table yields a plain TWerkzeugModus whose handlers do
// nothing.
template <typename T> TFabrik Fabrik() {
    return [] { return std::make_unique<T>(); };
}

// Families that serve several tools learn which one.
template <typename T> TFabrik Fabrik(TWerkzeug w) {
    return [w] { return std::make_unique<T>(w); };
}

// One row per tool mode, in the order of TWerkzeug.
const std::array<TFabrik, kWerkzeugAnzahl>& Tafel() {
    // Built once, on the first call, as a function-local static. A row out of the enum's order
    // would give that tool another tool's behaviour.
    static const std::array<TFabrik, kWerkzeugAnzahl> tafel = {
        Fabrik<TStandardWerkzeug>(), // Standard
        Fabrik<TZiehWerkzeug>(TWerkzeug::Rechteck),
        Fabrik<TZiehWerkzeug>(TWerkzeug::Kreis),
        Fabrik<TMehrpunktWerkzeug>(TWerkzeug::Polyline),
        Fabrik<TMehrpunktWerkzeug>(TWerkzeug::Polygon),
        Fabrik<TPlatzierWerkzeug>(TWerkzeug::Text),
        Fabrik<TZoomWerkzeug>(),
        Fabrik<TPlatzierWerkzeug>(TWerkzeug::Loetpunkt),
        Fabrik<TPlatzierWerkzeug>(TWerkzeug::PixelBitmap),
        Fabrik<TZiehWerkzeug>(TWerkzeug::TextRect),
        Fabrik<TEinfuegeWerkzeug>(),
        Fabrik<TZiehWerkzeug>(TWerkzeug::Vieleck),
        Fabrik<TMehrpunktWerkzeug>(TWerkzeug::Bezier),
    };
    return tafel;
}

} // namespace

std::unique_ptr<TWerkzeugModus> ErzeugeWerkzeugModus(TWerkzeug w) {
    // Every call builds a new instance. An index at or past kWerkzeugAnzahl falls back to the
    // do-nothing base mode, so the result is never null.
    const auto i = size_t(w);
    return i < Tafel().size() ? Tafel()[i]() : std::make_unique<TWerkzeugModus>();
}

} // namespace torvi
