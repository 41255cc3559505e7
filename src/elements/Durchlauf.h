// The one walk over nested elements: groups and their members, and on request the parts of
// components (symbol members, identifier and value texts). Selection, numbering, snapping,
// text resolution and the lists visit elements through it instead of recursing by hand.
#pragma once

#include "elements/Element.h"

#include <functional>

namespace torvi {

class TBauteil;

enum class TTiefe : uint8_t {
    // The list itself and the members of groups, at any depth; components are visited but not
    // entered.
    Gruppen,
    // Also the members of components' symbols and their identifier and value texts.
    Bauteile,
};

// Visits every element in list order, each before its members.
void FuerAlleElemente(const TElementList& liste, TTiefe tiefe,
                      const std::function<void(TElement&)>& f);
// Every component of the list, also those inside groups (not components nested in symbols).
void FuerAlleBauteile(const TElementList& liste, const std::function<void(TBauteil&)>& f);

} // namespace torvi
