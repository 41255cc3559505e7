// Checks of a document's components and links that scripts run before they trust its lists:
// identifiers used twice (as shown, page prefixes and numbering applied), components without
// identifier, links whose target is on no page.
#pragma once

#include "editor/Dokument.h"

#include <QString>
#include <vector>

namespace torvi {

enum class TBefundArt : uint8_t { DoppelterBezeichner, OhneBezeichner, LinkOhneZiel };
// The key scripts see ("duplicate-identifier", ...).
const char* BefundSchluessel(TBefundArt a);

struct TBefund {
    TBefundArt art;
    int seite = -1; // page index
    QString text;   // the identifier or link text concerned
    QString wert;   // the component's value (empty for links)
};

// Findings in page and element order; a duplicate identifier is reported at each of its
// components.
std::vector<TBefund> Pruefen(const TDokument& d);

} // namespace torvi
