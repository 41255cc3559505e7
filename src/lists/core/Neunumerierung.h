// The renumbering command over the document: the chosen order and area size go into every
// page, the chosen pages are renumbered in page order with one set of counters.
#pragma once

#include "editor/Dokument.h"

#include <QString>
#include <functional>
#include <vector>

namespace torvi {

struct TNeunumerierung {
    uint8_t ordnung = 0;     // 0 none, 1 column by column, 2 row by row
    int32_t raster = 100;    // area side in page units
    std::vector<int> seiten; // chosen page indices
};

// `fortschritt` hears the page title ("Blatt \"name\"") with 0 when a page begins, then the
// percentage done of that page. Each renumbered page gets one undo step of its own.
void BauteileNeuNumerieren(TDokument& d, const TNeunumerierung& n,
                           const std::function<void(const QString&, int)>& fortschritt = {});

} // namespace torvi
