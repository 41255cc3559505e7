// The walk the lists share: the components of chosen pages in page and element order, looking
// into groups but not into components, and what the lists read of each component.
#pragma once

#include "editor/Dokument.h"
#include "elements/Bauteil.h"

#include <QString>
#include <functional>
#include <vector>

namespace torvi {

// Calls f for every component of the list in element order, descending into groups (not into
// components).
void FuerBauteile(const TElementList& liste, const std::function<void(TBauteil&)>& f);

// A component together with the page it lies on (index into the document's pages).
struct TBauteilOrt {
    TBauteil* bauteil = nullptr;
    int seite = -1;
};

// The components of the given pages (indices, taken in ascending page order whatever order
// they are passed in; indices outside the document are ignored).
std::vector<TBauteilOrt> SammleBauteile(const TDokument& d, const std::vector<int>& seiten);
// Every page index of the document.
std::vector<int> AlleSeiten(const TDokument& d);

// A component as the component list sees it: shown texts and its grouping key.
struct TListenBauteil {
    QString bezeichner; // identifier text as shown
    QString praefix;    // grouping key
    QString wert;       // value text as shown
    QString kommentar;  // the list's extra text
    bool gelistet = true;
};

// The grouping key: with automatic numbering the prefix itself; else the identifier without
// its trailing decimal digits.
QString Gruppenpraefix(const TBauteil& b);
TListenBauteil ListenBauteil(const TBauteil& b);
std::vector<TListenBauteil> ListenBauteile(const std::vector<TBauteilOrt>& orte);

} // namespace torvi
