// The table of tool families: which TWerkzeugModus serves which tool mode.
#pragma once

#include "editor/werkzeuge/WerkzeugModus.h"

#include <memory>

namespace torvi {

// A mode that does nothing for tools not built yet; never null.
std::unique_ptr<TWerkzeugModus> ErzeugeWerkzeugModus(TWerkzeug w);

} // namespace torvi
