// Multi-point drawing.
#include "editor/werkzeuge/MehrpunktWerkzeug.h"

#include "elements/Bezier.h"
#include "elements/Polygon.h"
#include "elements/Polyline.h"

namespace torvi {
namespace {

// The polygon tool gets its own cursor; the line and curve tools hide the cursor and show their
// point through the cross-hair that Bewegen sets.
TCursorArt CursorFuer(TWerkzeug w) {
    return w == TWerkzeug::Polygon ? TCursorArt::Polygon : TCursorArt::Versteckt;
}

} // namespace

// The pointer is snapped to the grid (Shift is passed on), and AnschlussPunkt reports whether that
// point sits on a connection point; Gefangen keeps the answer and Lage the point.
void FadenkreuzSetzen(TEditor& e, const TZeigerEreignis& z) {
    TFadenkreuz& f = e.Rueckmeldung.Fadenkreuz;
    TPunkt q = e.RasterPunkt(z.Seite, z.Shift);
    TAnschlussAusschluss aus;
    // Letztes is on only while a multi-point drawing runs, which keeps the element being drawn
    // from catching its own points.
    aus.Letztes = e.MehrpunktZeichnen;
    f.Gefangen = e.AnschlussPunkt(q, aus);
    f.Lage = q;
    f.Gueltig = true;
}

TMehrpunktWerkzeug::TMehrpunktWerkzeug(TWerkzeug w)
    : TZeichenWerkzeug(CursorFuer(w)), werkzeug_(w) {}

// The point list of the rubber element, for the three multi-point kinds only; with no rubber
// element, or one of another kind, callers get null and treat it as nothing being drawn.
std::vector<TPunkt>* TMehrpunktWerkzeug::Punkte(TEditor& e) const {
    TElement* el = e.Rueckmeldung.Gummi;
    if (!el) return nullptr;
    switch (el->Kind) {
    case ElementKind::Polyline:
        return &static_cast<TPolyline*>(el)->Punkte;
    case ElementKind::Polygon:
        return &static_cast<TPolygon*>(el)->Punkte;
    case ElementKind::Bezier:
        return &static_cast<TBezier*>(el)->Punkte;
    default:
        return nullptr;
    }
}

TPunkt TMehrpunktWerkzeug::Gummipunkt(TEditor& e, const TZeigerEreignis& z) const {
    const TFadenkreuz& f = e.Rueckmeldung.Fadenkreuz;
    // Polygons never use the cross-hair; lines and curves take a caught connection point as it is,
    // with no grid or angle step.
    if (werkzeug_ != TWerkzeug::Polygon && f.Gefangen) return f.Lage;
    const TPunkt p = e.RasterPunkt(z.Seite, z.Shift);
    // Curves take the plain grid point with no angle rule.
    if (werkzeug_ == TWerkzeug::Bezier) return p;
    const auto* pkt = Punkte(e);
    // With two points or more, the one before the rubber point is the fixed anchor. After the
    // first click the list is {A, A}, so the anchor is index 0 and WinkelPunkt limits the
    // direction from A, with Ctrl passed on.
    if (!pkt || pkt->size() < 2) return p;
    return e.WinkelPunkt(p, (*pkt)[pkt->size() - 2], z.Ctrl);
}

// UndoVorab runs before the element is created. Lines and curves start at the cross-hair, which
// Druecken has just refreshed; polygons start at the grid point, because their cross-hair is never
// set.
void TMehrpunktWerkzeug::Beginnen(TEditor& e, const TZeigerEreignis& z) {
    e.AllesDemarkieren();
    e.UndoVorab();
    TElementPtr neu;
    TPunkt erster = e.Rueckmeldung.Fadenkreuz.Lage;
    if (werkzeug_ == TWerkzeug::Polyline) {
        auto l = std::make_unique<TPolyline>();
        l->Punkte = {erster};
        neu = std::move(l);
    } else if (werkzeug_ == TWerkzeug::Bezier) {
        auto b = std::make_unique<TBezier>();
        b->Punkte = {erster};
        neu = std::move(b);
    } else {
        erster = e.RasterPunkt(z.Seite, z.Shift);
        auto p = std::make_unique<TPolygon>();
        p->Punkte = {erster};
        neu = std::move(p);
    }
    e.NeuesElement(std::move(neu));
    // The flag is set only after the element exists, so Punkte finds it on the next call; the
    // callback reports the new drawing state.
    e.MehrpunktZeichnen = true;
    if (e.OnZeichnenAktiv) e.OnZeichnenAktiv(e);
}

void TMehrpunktWerkzeug::Druecken(TEditor& e, const TZeigerEreignis& z) {
    // A right press ends the drawing only while one runs and the left button is not held.
    if (z.Taste == TMausTaste::Rechts && !z.LinksGehalten && e.MehrpunktZeichnen) {
        Beenden(e);
        return;
    }
    if (RechtsGedrueckt(e, z) || z.Taste != TMausTaste::Links) return;
    // The cross-hair moves only with the pointer: a click without a move before it would
    // otherwise place the point where the pointer was last seen.
    if (werkzeug_ != TWerkzeug::Polygon) FadenkreuzSetzen(e, z);
    // The first press, or a press whose rubber element is gone, starts a new element.
    if (!e.MehrpunktZeichnen || !Punkte(e)) Beginnen(e, z);
    auto* pkt = Punkte(e);
    if (!pkt) return;
    // The last point is duplicated: the original stays fixed and the copy becomes the new rubber
    // point that Bewegen moves. The first click gives {A, A}, the second {A, B, B}.
    pkt->push_back(pkt->back());
    e.NeuMalen(false);
}

void TMehrpunktWerkzeug::Bewegen(TEditor& e, const TZeigerEreignis& z) {
    if (werkzeug_ != TWerkzeug::Polygon) FadenkreuzSetzen(e, z);
    auto* pkt = e.MehrpunktZeichnen ? Punkte(e) : nullptr;
    // Outside a drawing nothing is moved, but the cross-hair still repaints.
    if (pkt && !pkt->empty()) pkt->back() = Gummipunkt(e, z);
    e.NeuMalen(false);
}

void TMehrpunktWerkzeug::Beenden(TEditor& e) {
    // The drawing state is cleared and reported before the point count decides whether the element
    // stays.
    e.MehrpunktZeichnen = false;
    if (e.OnZeichnenAktiv) e.OnZeichnenAktiv(e);
    e.Rueckmeldung.Fadenkreuz.Gueltig = false;
    auto* pkt = Punkte(e);
    if (!pkt) return;
    // Lines need 2 points besides the rubber point, polygons 3, curves 3k + 1.
    pkt->pop_back();
    bool behalten = false;
    if (werkzeug_ == TWerkzeug::Bezier) {
        if (pkt->size() > 3) {
            pkt->resize(pkt->size() - (pkt->size() - 4) % 3);
            behalten = true;
        }
    } else {
        behalten = pkt->size() >= (werkzeug_ == TWerkzeug::Polygon ? 3u : 2u);
    }
    if (behalten)
        e.GummiBehalten();
    else
        e.GummiVerwerfen();
}

void TMehrpunktWerkzeug::FokusVerloren(TEditor& e) {
    // A running drawing is kept as far as it is valid; otherwise only the cross-hair is hidden.
    if (e.MehrpunktZeichnen)
        Beenden(e);
    else
        Abbrechen(e);
}

void TMehrpunktWerkzeug::Abbrechen(TEditor& e) {
    e.Rueckmeldung.Fadenkreuz.Gueltig = false;
    // Unlike Beenden, this throws the rubber element away whatever its point count.
    if (!e.MehrpunktZeichnen) return;
    e.MehrpunktZeichnen = false;
    if (e.OnZeichnenAktiv) e.OnZeichnenAktiv(e);
    e.GummiVerwerfen();
}

} // namespace torvi
