// The walk over nested elements.
#include "elements/Durchlauf.h"

#include "elements/Bauteil.h"
#include "elements/Gruppe.h"

namespace torvi {

namespace {

// Pre-order: f runs on an element before its members. Group members are always entered. Components
// are entered only at Bauteile depth: first the symbol members, then the identifier text, then the
// value text, each only if present.
void Besuche(TElement& e, TTiefe tiefe, const std::function<void(TElement&)>& f) {
    f(e);
    if (e.Kind == ElementKind::Gruppe) {
        for (const TElementPtr& m : static_cast<TGruppe&>(e).Mitglieder) Besuche(*m, tiefe, f);
    } else if (e.Kind == ElementKind::Bauteil && tiefe == TTiefe::Bauteile) {
        auto& b = static_cast<TBauteil&>(e);
        if (b.Symbol)
            for (const TElementPtr& m : b.Symbol->Mitglieder) Besuche(*m, tiefe, f);
        if (b.BezeichnerText) Besuche(*b.BezeichnerText, tiefe, f);
        if (b.WertText) Besuche(*b.WertText, tiefe, f);
    }
}

} // namespace

void FuerAlleElemente(const TElementList& liste, TTiefe tiefe,
                      const std::function<void(TElement&)>& f) {
    for (const TElementPtr& e : liste) Besuche(*e, tiefe, f);
}

void FuerAlleBauteile(const TElementList& liste, const std::function<void(TBauteil&)>& f) {
    // Gruppen depth keeps the walk out of component symbols, so components nested there are not
    // reported.
    FuerAlleElemente(liste, TTiefe::Gruppen, [&](TElement& e) {
        if (e.Kind == ElementKind::Bauteil) f(static_cast<TBauteil&>(e));
    });
}

} // namespace torvi
