// The table of tool families.
#include "editor/werkzeuge/Werkzeuge.h"

#include "editor/werkzeuge/StandardWerkzeug.h"

#include <array>
#include <functional>

namespace torvi {
namespace {

using TFabrik = std::function<std::unique_ptr<TWerkzeugModus>()>;

template <typename T> TFabrik Fabrik() {
    return [] { return std::make_unique<T>(); };
}

// One row per tool mode, in the order of TWerkzeug.
const std::array<TFabrik, kWerkzeugAnzahl>& Tafel() {
    static const std::array<TFabrik, kWerkzeugAnzahl> tafel = {
        Fabrik<TStandardWerkzeug>(), // Standard
        Fabrik<TWerkzeugModus>(),    // Rechteck
        Fabrik<TWerkzeugModus>(),    // Kreis
        Fabrik<TWerkzeugModus>(),    // Polyline
        Fabrik<TWerkzeugModus>(),    // Polygon
        Fabrik<TWerkzeugModus>(),    // Text
        Fabrik<TWerkzeugModus>(),    // Zoom
        Fabrik<TWerkzeugModus>(),    // Loetpunkt
        Fabrik<TWerkzeugModus>(),    // PixelBitmap
        Fabrik<TWerkzeugModus>(),    // TextRect
        Fabrik<TWerkzeugModus>(),    // Einfuegen
        Fabrik<TWerkzeugModus>(),    // Vieleck
        Fabrik<TWerkzeugModus>(),    // Bezier
    };
    return tafel;
}

} // namespace

std::unique_ptr<TWerkzeugModus> ErzeugeWerkzeugModus(TWerkzeug w) {
    const auto i = size_t(w);
    return i < Tafel().size() ? Tafel()[i]() : std::make_unique<TWerkzeugModus>();
}

} // namespace torvi
