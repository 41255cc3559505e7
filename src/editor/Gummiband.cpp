// The rubber band's working lists.
#include "editor/Gummiband.h"

#include "elements/Polyline.h"

#include <algorithm>

namespace torvi {
namespace {

// The points of a line that may hang on a connection point: every point of a polyline, both
// of a line, the ends of a curve.
std::vector<TPunkt*> Haengepunkte(TElement& e) {
    // A curve with a single point yields it once, not as both front and back.
    std::vector<TPunkt*> r;
    const std::span<TPunkt> p = e.Points();
    switch (e.Kind) {
    case ElementKind::Polyline:
    case ElementKind::Linie:
        for (TPunkt& q : p) r.push_back(&q);
        break;
    case ElementKind::Bezier:
        if (!p.empty()) {
            r.push_back(&p.front());
            if (p.size() > 1) r.push_back(&p.back());
        }
        break;
    default:
        break;
    }
    return r;
}

} // namespace

TGummiband SammleGummiband(const TFangEinstellungen& e, TElementList& elemente, bool formLayer,
                           bool platzieren) {
    TGummiband g;
    // Own points are gathered when either setting is on, because connection snap needs them
    // without the band too.
    if (e.Gummiband || e.AnschlussFang)
        for (const auto& el : elemente)
            if (el->Selected && el->FormLayer == formLayer) el->AddConnectionPoints(g.Eigene);
    // When placing, or with the band off, only Eigene is filled.
    if (!e.Gummiband || platzieren) return g;
    for (const auto& el : elemente) {
        if (el->Selected || el->FormLayer != formLayer) continue;
        bool haengt = false;
        // Each hanging point is compared with every own point. A match is recorded once, even when
        // several own points coincide with it.
        for (TPunkt* q : Haengepunkte(*el))
            if (std::any_of(g.Eigene.begin(), g.Eigene.end(),
                            [&](const TPunkt* c) { return SamePoint(*c, *q); })) {
                g.Bewegte.push_back(q);
                haengt = true;
            }
        if (haengt && el->Kind != ElementKind::Bauteil) g.Linien.push_back(el.get());
    }
    return g;
}

void TGummiband::Verschieben(TPunkt d) {
    for (TPunkt* q : Bewegte) *q = {q->x + d.x, q->y + d.y};
}

int TGummiband::Aufraeumen(TElementList& elemente) {
    int entfernt = 0;
    for (TElement* l : Linien) {
        if (l->Kind != ElementKind::Polyline) continue;
        auto& p = static_cast<TPolyline*>(l)->Punkte;
        // The index stays put after an erase, so a run such as A,B,B,B,C collapses to A,B,C.
        for (size_t i = 0; i + 1 < p.size();) {
            if (SamePoint(p[i], p[i + 1]))
                p.erase(p.begin() + std::ptrdiff_t(i));
            else
                ++i;
        }
        // A polyline left with fewer than two points is erased from elemente by matching its
        // owning pointer.
        if (p.size() >= 2) continue;
        const auto it = std::find_if(elemente.begin(), elemente.end(),
                                     [&](const TElementPtr& e) { return e.get() == l; });
        if (it != elemente.end()) {
            elemente.erase(it);
            ++entfernt;
        }
    }
    // The lists are emptied afterwards, because erased lines leave their pointers dangling.
    Linien.clear();
    Bewegte.clear();
    return entfernt;
}

} // namespace torvi
