// Selecting, finding, moving, transforming and deleting the selection of a page, and editing
// the points of its lines and polygons.
#include "editor/Auswahl.h"

#include "elements/Gruppe.h"

#include "editor/AuswahlFang.h"
#include "editor/Editor.h"
#include "elements/Durchlauf.h"
#include "elements/ElementList.h"
#include "elements/Polygon.h"
#include "elements/Polyline.h"
#include "text/AuswahlTexte.h"

#include <algorithm>
#include <cmath>

namespace torvi {

// These are the values the dialogs offer the first time; each accepted dialog entry replaces them,
// clamped to the dialog's range, for every page.
double TAuswahl::LetzterWinkel = 90;
double TAuswahl::LetzteSkalierung = 100;

// While the page reports a pressed key or button, the operations that check this refuse and leave
// page, selection and undo history as they are.
bool TAuswahl::Gesperrt() const {
    return seite_.TasteGedrueckt;
}

// An element is on the current layer when its form flag equals the page's form mode: in form mode
// only form elements count, otherwise only drawing elements.
bool TAuswahl::AufEbene(const TElement& e) const {
    return e.FormLayer == seite_.FormblattModus;
}

// Only a change of the page itself drops the spatial index; a change of selection alone keeps the
// hit rectangles valid and only repaints and reports.
void TAuswahl::Geaendert(bool seiteGeaendert) {
    if (seiteGeaendert) IndexUngueltig();
    seite_.NeuMalen(true);
    seite_.Melden();
}

// The recorded operations are cleared so each hit test starts on an empty surface; the mapping is
// the same one TrefferAbbildung returns.
TSurface& TAuswahl::Trefferflaeche() {
    const double zoom = seite_.Zoom();
    treffer_.ops.clear();
    treffer_.SetMapping({zoom, zoom, 0, 0});
    return treffer_;
}

TViewTransform TAuswahl::TrefferAbbildung() const {
    const double zoom = seite_.Zoom();
    return {zoom, zoom, 0, 0};
}

void TAuswahl::Markiere(TElement& e, bool an) {
    if (e.Selected == an) return;
    e.SetSelected(an);
    seite_.NeuMalen(true);
}

// Collected in list order, so the first entry is the lowest selected element of the layer.
std::vector<TElement*> TAuswahl::Markierte() const {
    std::vector<TElement*> m;
    for (const TElementPtr& e : seite_.Elemente)
        if (e->Selected && AufEbene(*e)) m.push_back(e.get());
    return m;
}

// The union of the bounds of all selected elements of the layer; empty when nothing is selected,
// which callers use as their refusal test.
std::optional<TRechteckF> TAuswahl::Grenzen() const {
    std::optional<TRechteckF> g;
    for (const TElementPtr& e : seite_.Elemente)
        if (e->Selected && AufEbene(*e)) g = g ? UniteRects(*g, e->GetBounds()) : e->GetBounds();
    return g;
}

// Handles are hidden before and shown again afterwards so frame and point handles match the new
// selection; elements of the other layer keep their flag.
void TAuswahl::AllesMarkieren() {
    if (Gesperrt()) return;
    VersteckeGriffe();
    for (const TElementPtr& e : seite_.Elemente)
        if (AufEbene(*e)) e->SetSelected(true);
    ZeigeKnoten();
    ZeigeGriffe();
    Geaendert(false);
}

void TAuswahl::AllesDemarkieren() {
    VersteckeGriffe();
    // Members too: a member selected on its own (a dragged component label) must not stay so.
    FuerAlleElemente(seite_.Elemente, TTiefe::Bauteile, [](TElement& e) {
        if (e.Selected) e.SetSelected(false);
    });
    for (auto& m : seite_.MagnetlinienV) m.Selected = false;
    for (auto& m : seite_.MagnetlinienH) m.Selected = false;
    Geaendert(false);
}

// Steps from the first selected element of the layer, wrapping: with 5 elements and element 4
// selected, forward gives (4+1)%5 = 0, backward from 0 gives (0+5-1)%5 = 4. Without a selection it
// starts at the first or last element.
void TAuswahl::MarkiereNaechstes(bool vorwaerts) {
    const auto& el = seite_.Elemente;
    if (seite_.AktuellesWerkzeug() != TWerkzeug::Standard || Gesperrt() || el.empty()) return;
    const int n = int(el.size());
    int i = -1;
    for (int k = 0; k < n && i < 0; ++k)
        if (el[size_t(k)]->Selected && AufEbene(*el[size_t(k)])) i = k;
    if (i < 0)
        i = vorwaerts ? 0 : n - 1;
    else
        i = vorwaerts ? (i + 1) % n : (i + n - 1) % n;
    if (vorwaerts)
        while (i < n - 1 && !AufEbene(*el[size_t(i)])) ++i;
    else
        while (i > 0 && !AufEbene(*el[size_t(i)])) --i;
    AllesDemarkieren();
    TElement& e = *el[size_t(i)];
    if (AufEbene(e)) e.SetSelected(true);
    ZeigeGriffe();
    ZeigeKnoten();
    Geaendert(false);
}

// The index is rebuilt when it was dropped, the element count or the vector's storage changed, the
// zoom changed or the page's revision moved on; rectangle i always belongs to Elemente[i].
void TAuswahl::IndexPruefen() {
    const auto& el = seite_.Elemente;
    const float zoom = seite_.Zoom();
    // Every change of the page counts its revision.
    if (indexGueltig_ && indexAnzahl_ == el.size() && indexDaten_ == el.data() &&
        indexZoom_ == zoom && indexRevision_ == seite_.Revision())
        return;
    indexRevision_ = seite_.Revision();
    // Screen rectangles are measured under the hit mapping so they are in the same page pixels as
    // the pointer coordinates queried later.
    const TAbbildungScope treffer(TrefferAbbildung());
    TSurface& s = Trefferflaeche();
    std::vector<TRechteckF> r;
    r.reserve(el.size());
    for (const TElementPtr& e : el) {
        const TRechteckI q = NormRect(e->GetScreenRect(s));
        r.push_back({float(q.x1), float(q.y1), float(q.x2), float(q.y2)});
    }
    index_.Baue(r, float(seite_.PixelBreite()), float(seite_.PixelHoehe()));
    indexGueltig_ = true;
    indexAnzahl_ = el.size();
    indexDaten_ = el.data();
    indexZoom_ = zoom;
}

// Only elements whose indexed rectangle contains the pixel are tested exactly; they are tried from
// the last candidate to the first, and the first on the layer that passes HitTest is returned.
TElement* TAuswahl::FindeElement(QPoint pixel) {
    IndexPruefen();
    const float x = float(pixel.x()), y = float(pixel.y());
    index_.Kandidaten({x, y, x, y}, kandidaten_);
    const TAbbildungScope treffer(TrefferAbbildung());
    TSurface& s = Trefferflaeche();
    for (auto it = kandidaten_.rbegin(); it != kandidaten_.rend(); ++it) {
        TElement& e = *seite_.Elemente[*it];
        if (AufEbene(e) && e.HitTest(s, pixel.x(), pixel.y())) return &e;
    }
    return nullptr;
}

// The only selected element stands in only when the pixel hits nothing; with two or more selected
// and no hit the result is null.
TElement* TAuswahl::EigenschaftsZiel(QPoint pixel) {
    TElement* el = FindeElement(pixel);
    if (!el) {
        const std::vector<TElement*> markiert = Markierte();
        if (markiert.size() == 1) el = markiert.front();
    }
    // HitMember tests against Trefferflaeche, so the hit mapping must be active for it; a group
    // whose members miss the pixel yields null.
    const TAbbildungScope treffer(TrefferAbbildung());
    if (el && el->Kind == ElementKind::Gruppe)
        el = HitMember(static_cast<TGruppe&>(*el), Trefferflaeche(), pixel.x(), pixel.y());
    return el;
}

// Returns false and leaves p unchanged unless connection snap is on and some element snaps the
// point.
bool TAuswahl::AnschlussPunkt(TPunkt& p, const TAnschlussAusschluss& aus,
                              std::span<TPunkt* const> bewegte) {
    if (!seite_.FangEinstellungen->AnschlussFang) return false;
    IndexPruefen();
    // Near means less than 10 pixels away; the element's rectangle holds its points.
    const double z = seite_.Zoom();
    // The point in page units becomes page pixels: p = (20, 30) at zoom 2 gives (40, 60), and the
    // candidate square runs from 29 to 51 on both axes.
    const float x = float(double(p.x) * z), y = float(double(p.y) * z);
    index_.Kandidaten({x - 11, y - 11, x + 11, y + 11}, kandidaten_);
    const TAbbildungScope treffer(TrefferAbbildung());
    // With aus.Letztes the last element of the list is excluded as well; aus.Ausgewaehlte excludes
    // every selected element.
    const TElement* letztes =
        aus.Letztes && !seite_.Elemente.empty() ? seite_.Elemente.back().get() : nullptr;
    for (uint32_t i : kandidaten_) {
        TElement& e = *seite_.Elemente[i];
        if (!AufEbene(e) || &e == aus.Element || &e == letztes || (aus.Ausgewaehlte && e.Selected))
            continue;
        // Snapping works on a copy, so a candidate that fails or is rejected leaves p untouched;
        // the first accepted candidate wins.
        TPunkt q = p;
        if (!e.SnapToPoint(q)) continue;
        // A point that moves along with the drag would pull the drag onto itself.
        if (std::any_of(bewegte.begin(), bewegte.end(), [&](const TPunkt* b) { return *b == q; }))
            continue;
        p = q;
        return true;
    }
    return false;
}

// The frame is normalised so a drag in any direction works; elements already selected are skipped
// and none are deselected, so the frame only adds.
void TAuswahl::MarkiereImRahmen(TRechteckF rahmen) {
    IndexPruefen();
    rahmen = NormRectF(rahmen);
    const QPoint a = seite_.PixelAusSeite({rahmen.x1, rahmen.y1});
    const QPoint b = seite_.PixelAusSeite({rahmen.x2, rahmen.y2});
    const TRechteckF pr{float(a.x()), float(a.y()), float(b.x()), float(b.y())};
    index_.Kandidaten(pr, kandidaten_);
    const TAbbildungScope treffer(TrefferAbbildung());
    TSurface& s = Trefferflaeche();
    const QRectF geraet(QPointF(pr.x1, pr.y1), QPointF(pr.x2, pr.y2));
    for (uint32_t i : kandidaten_) {
        TElement& e = *seite_.Elemente[i];
        if (!AufEbene(e) || e.Selected) continue;
        const TRechteckF& q = index_.Rechteck(i);
        // Wholly inside the frame: its hit area is too, no region needed.
        const bool innen = q.x1 >= pr.x1 && q.x2 <= pr.x2 && q.y1 >= pr.y1 && q.y2 <= pr.y2;
        if (innen || e.HitRegion(s, false).IntersectsRect(geraet)) e.SetSelected(true);
    }
    seite_.NeuMalen(true);
}

// Clearing ZentrumFest makes the next rotation or mirror take its centre from the new bounds;
// Umformen restores the flag when the centre is to be kept.
void TAuswahl::ZeigeGriffe() {
    ZentrumFest = false;
    const auto g = Grenzen();
    Rahmen.Sichtbar = bool(g);
    if (g) Rahmen.Grenzen = *g;
    seite_.NeuMalen(false);
}

// Point handles appear only for exactly one selected element; with none or several the list stays
// empty.
void TAuswahl::ZeigeKnoten() {
    PunktGriffe.Punkte.clear();
    const auto m = Markierte();
    if (m.size() == 1) m.front()->AddHandles(PunktGriffe.Punkte);
    seite_.NeuMalen(false);
}

void TAuswahl::VersteckeGriffe() {
    Rahmen.Sichtbar = false;
    PunktGriffe.Punkte.clear();
    seite_.NeuMalen(false);
}

// All checks come before UndoMerken, so a refused move adds no step. The page measures 10 units
// per millimetre here: with BreiteMM 210 the limit is 2100, and a selection ending at 2095 cannot
// move right by 10.
bool TAuswahl::Verschieben(TRichtung r, int schritt) {
    const auto g = Grenzen();
    if (Gesperrt() || !g) return false;
    const float s = float(schritt);
    const float breite = 10.f * float(seite_.BreiteMM), hoehe = 10.f * float(seite_.HoeheMM);
    TPunkt d{0, 0};
    switch (r) {
    case TRichtung::Rechts:
        if (g->x2 + s > breite) return false;
        d.x = s;
        break;
    case TRichtung::Links:
        if (g->x1 - s < 0) return false;
        d.x = -s;
        break;
    case TRichtung::Unten:
        if (g->y2 + s > hoehe) return false;
        d.y = s;
        break;
    case TRichtung::Oben:
        if (g->y1 - s < 0) return false;
        d.y = -s;
        break;
    }
    seite_.UndoMerken();
    VersteckeGriffe();
    for (TElement* e : Markierte()) e->MoveBy(d);
    ZeigeKnoten();
    ZeigeGriffe();
    Geaendert(true);
    return true;
}

// Locked elements are never deleted; selected magnet lines go even when no element does.
void TAuswahl::Loeschen() {
    if (Gesperrt()) return;
    auto& v = seite_.MagnetlinienV;
    auto& h = seite_.MagnetlinienH;
    const bool linien = std::any_of(v.begin(), v.end(), [](auto& m) { return m.Selected; }) ||
                        std::any_of(h.begin(), h.end(), [](auto& m) { return m.Selected; });
    // The library panel deletes without handles shown and keeps no undo history.
    const bool bibliothek = seite_.IstBibliothek;
    bool elemente = false;
    // Elements count only while the frame is shown, except in the library panel, which deletes
    // without handles.
    if (Rahmen.Sichtbar || bibliothek)
        for (TElement* e : Markierte()) elemente = elemente || !e->Locked;
    if (!linien && !elemente) return;
    // Deleted magnet lines come back with undo as the elements do.
    if (!bibliothek && seite_.AktuellesWerkzeug() != TWerkzeug::Einfuegen) seite_.UndoMerken();
    std::erase_if(v, [](const TMagnetlinieV& m) { return m.Selected; });
    std::erase_if(h, [](const TMagnetlinieH& m) { return m.Selected; });
    if (elemente) {
        // The remembered node may point at an element about to be destroyed, so it is forgotten
        // first.
        KnotenVergessen();
        VersteckeGriffe();
        std::erase_if(seite_.Elemente, [this](const TElementPtr& e) {
            return e->Selected && !e->Locked && AufEbene(*e);
        });
    }
    VersteckeGriffe();
    Geaendert(true);
}

// ZeigeGriffe releases the fixed centre, so its state is saved before and put back for rotations
// and mirrors; scaling passes false and releases it.
void TAuswahl::Umformen(const std::function<void(TElement&)>& f, bool zentrumBehalten) {
    seite_.UndoMerken();
    VersteckeGriffe();
    for (TElement* e : Markierte()) f(*e);
    ZeigeKnoten();
    const bool fest = ZentrumFest;
    ZeigeGriffe();
    if (zentrumBehalten) ZentrumFest = fest;
    Geaendert(true);
}

namespace {
TPunkt Mitte(const TRechteckF& g) {
    return {(g.x1 + g.x2) / 2, (g.y1 + g.y2) / 2};
}
} // namespace

std::optional<TPunkt> TAuswahl::FestesZentrum() {
    const auto g = Grenzen();
    if (Gesperrt() || !g) return std::nullopt;
    // The centre stays fixed, so that repeated quarter turns and mirrors go about one point.
    if (!ZentrumFest) {
        DrehZentrum = AuswahlRasterPunkt(seite_, Mitte(*g));
        ZentrumFest = true;
    }
    return DrehZentrum;
}

void TAuswahl::Rotieren(double grad) {
    const auto c = FestesZentrum();
    if (!c) return;
    // Degrees to radians: 90 gives π/2.
    const double bogen = grad * kPi / 180;
    Umformen([&](TElement& e) { e.RotateAbout(*c, bogen); }, true);
}

void TAuswahl::SpiegelnH() {
    if (const auto c = FestesZentrum()) Umformen([&](TElement& e) { e.MirrorH(*c); }, true);
}

void TAuswahl::SpiegelnV() {
    if (const auto c = FestesZentrum()) Umformen([&](TElement& e) { e.MirrorV(*c); }, true);
}

void TAuswahl::Skalieren(double prozent) {
    const auto g = Grenzen();
    if (Gesperrt() || !g) return;
    // The top-left corner stays in place: at 200 % a point 10 units right of it ends 20 units
    // right of it.
    const TPunkt anker{g->x1, g->y1};
    const double f = prozent / 100;
    Umformen([&](TElement& e) { e.ScaleAbout(anker, f, f); }, false);
}

void TAuswahl::DrehenDialog() {
    if (Gesperrt() || !seite_.OnWertEingabe) return;
    // A cancelled or non-finite entry changes nothing; an accepted one is clamped and remembered
    // even when Rotieren then finds no selection.
    const auto w = seite_.OnWertEingabe({Tr3(texte::kDrehenUm), -360, 360, LetzterWinkel});
    if (!w || !std::isfinite(*w)) return;
    LetzterWinkel = std::clamp(*w, -360.0, 360.0);
    Rotieren(LetzterWinkel);
}

void TAuswahl::SkalierenDialog() {
    if (Gesperrt() || !seite_.OnWertEingabe) return;
    // Same as the rotation dialog, with the range 20 to 500 percent.
    const auto w = seite_.OnWertEingabe({Tr3(texte::kSkalierenUm), 20, 500, LetzteSkalierung});
    if (!w || !std::isfinite(*w)) return;
    LetzteSkalierung = std::clamp(*w, 20.0, 500.0);
    Skalieren(LetzteSkalierung);
}

// --- Points

namespace {

// Only lines and polygons have editable points; any other kind, and null, give null.
std::vector<TPunkt>* PunktListe(TElement* e) {
    if (!e) return nullptr;
    if (e->Kind == ElementKind::Polyline) return &static_cast<TPolyline*>(e)->Punkte;
    if (e->Kind == ElementKind::Polygon) return &static_cast<TPolygon*>(e)->Punkte;
    return nullptr;
}

// Fewest points a line (2) or a polygon (3) keeps.
size_t Mindestens(const TElement& e) {
    return e.Kind == ElementKind::Polygon ? 3 : 2;
}

} // namespace

// The old node is forgotten first, so a miss leaves none remembered; the handle index is checked
// against the element's actual point count.
bool TAuswahl::KnotenMerken(QPoint pixel) {
    KnotenVergessen();
    const auto m = Markierte();
    if (m.size() != 1 || !PunktListe(m.front()) || !PunktGriffe.Sichtbar()) return false;
    const int i = PunktGriffe.Treffer(pixel, seite_.Zoom());
    if (i < 0 || size_t(i) >= PunktListe(m.front())->size()) return false;
    KnotenElement = m.front();
    KnotenIndex = i;
    return true;
}

void TAuswahl::KnotenVergessen() {
    KnotenElement = nullptr;
    KnotenIndex = -1;
}

// A point can go only while more than the minimum remain: a triangle keeps all three.
bool TAuswahl::KnotenEntfernbar() const {
    const auto* p = PunktListe(KnotenElement);
    return p && p->size() > Mindestens(*KnotenElement);
}

// Only an inner point splits a line: with 4 points, index 1 or 2.
bool TAuswahl::LinieTrennbar() const {
    const auto* p = PunktListe(KnotenElement);
    return p && KnotenElement->Kind == ElementKind::Polyline && p->size() > 2 && KnotenIndex > 0 &&
           size_t(KnotenIndex) + 1 < p->size();
}

// The midpoint goes before the remembered point: points A, B, C with index 2 become A, B, mid(B,
// C), C. At index 0 a polygon uses its closing edge from the last point to the first, a line its
// first segment.
void TAuswahl::NeuerKnoten() {
    auto* p = PunktListe(KnotenElement);
    if (Gesperrt() || !p || KnotenIndex < 0 || size_t(KnotenIndex) >= p->size() || p->size() < 2) {
        KnotenVergessen();
        return;
    }
    seite_.UndoMerken();
    VersteckeGriffe();
    const size_t i = size_t(KnotenIndex);
    const bool polygon = KnotenElement->Kind == ElementKind::Polygon;
    if (i > 0)
        p->insert(p->begin() + std::ptrdiff_t(i), Midpoint((*p)[i - 1], (*p)[i]));
    else if (polygon)
        p->insert(p->begin(), Midpoint(p->back(), (*p)[0]));
    else
        p->insert(p->begin() + 1, Midpoint((*p)[0], (*p)[1]));
    KnotenVergessen();
    ZeigeGriffe();
    ZeigeKnoten();
    Geaendert(true);
}

void TAuswahl::KnotenEntfernen() {
    auto* p = PunktListe(KnotenElement);
    // The index is checked again because the points may have changed since the node was
    // remembered.
    if (Gesperrt() || !KnotenEntfernbar() || size_t(KnotenIndex) >= p->size()) {
        KnotenVergessen();
        return;
    }
    seite_.UndoMerken();
    VersteckeGriffe();
    p->erase(p->begin() + KnotenIndex);
    KnotenVergessen();
    ZeigeGriffe();
    ZeigeKnoten();
    Geaendert(true);
}

// The point is shared: points P0..P4 split at index 2 leave P0, P1, P2 in the old line and P2, P3,
// P4 in the new one. The new line copies the style, takes the old end marking and has none at its
// start; the old line loses its end marking.
void TAuswahl::LinieAuftrennen() {
    if (Gesperrt() || !LinieTrennbar()) {
        KnotenVergessen();
        return;
    }
    auto& alt = static_cast<TPolyline&>(*KnotenElement);
    seite_.UndoMerken();
    VersteckeGriffe();
    const size_t i = size_t(KnotenIndex);
    auto neu = std::make_unique<TPolyline>();
    neu->PenWidth = alt.PenWidth;
    neu->PenColor = alt.PenColor;
    neu->LineStyle = alt.LineStyle;
    neu->NoLine = alt.NoLine;
    neu->NoFill = alt.NoFill;
    neu->FillColor = alt.FillColor;
    neu->FillStyle = alt.FillStyle;
    neu->Zweifarbig = alt.Zweifarbig;
    neu->Farbe2 = alt.Farbe2;
    neu->PfeilGroesse = alt.PfeilGroesse;
    // The split-off part stays on the layer of its line (in form mode, the form).
    neu->SetFormLayer(alt.FormLayer);
    neu->StartEnde = 0;
    neu->EndEnde = alt.EndEnde;
    neu->Punkte.assign(alt.Punkte.begin() + std::ptrdiff_t(i), alt.Punkte.end());
    neu->Connect(seite_.Hooks());
    alt.Punkte.erase(alt.Punkte.begin() + std::ptrdiff_t(i) + 1, alt.Punkte.end());
    alt.EndEnde = 0;
    // The split-off part is appended, so it lies on top of the drawing.
    seite_.Elemente.push_back(std::move(neu));
    KnotenVergessen();
    ZeigeGriffe();
    ZeigeKnoten();
    Geaendert(true);
}

// The set replaces any earlier one instead of adding to it.
void TAuswahl::Ausblenden(const std::vector<TElement*>& elemente) {
    ausgeblendet_.clear();
    ausgeblendet_.insert(elemente.begin(), elemente.end());
    seite_.NeuMalen(true);
}

// Pointers into the replaced elements are dropped: the remembered node, the hidden set and the
// handles; the index is rebuilt on its next use.
void TAuswahl::ElementeErsetzt() {
    KnotenVergessen();
    ausgeblendet_.clear();
    Rahmen.Sichtbar = false;
    PunktGriffe.Punkte.clear();
    IndexUngueltig();
}

void TAuswahl::Einblenden() {
    if (ausgeblendet_.empty()) return;
    ausgeblendet_.clear();
    seite_.NeuMalen(true);
}

} // namespace torvi
