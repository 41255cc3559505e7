// TAuswahl: the selection of one page and what is done to it. The selection is the set of
// elements of the current layer whose Selected flag is set; this class finds elements under
// the pointer (through a spatial index of their hit rectangles), shows the selection frame
// and point handles, and moves, deletes, rotates, scales and mirrors the selection and edits
// the points of lines and polygons. Every operation that changes the page pushes one undo
// step first; one refused by its preconditions changes nothing, not even the undo history.
#pragma once

#include "editor/ElementIndex.h"
#include "editor/Fang.h"
#include "editor/GriffRahmen.h"
#include "elements/Element.h"
#include "surface/RecordingSurface.h"

#include <QPoint>
#include <optional>
#include <unordered_set>
#include <vector>

namespace torvi {

class TEditor;

// Directions of Verschieben: the arrow keys right, left, down, up.
enum class TRichtung : uint8_t { Rechts = 1, Links = 2, Unten = 3, Oben = 4 };

class TAuswahl {
public:
    explicit TAuswahl(TEditor& seite) : seite_(seite) {}

    TGriffRahmen Rahmen;
    TPunktGriffe PunktGriffe;
    // The centre of commanded rotations, kept while repeated rotations turn the selection.
    TPunkt DrehZentrum{0, 0};
    bool ZentrumFest = false;
    // The element and point the node menu was opened on.
    TElement* KnotenElement = nullptr;
    int KnotenIndex = -1;

    // Values the dialogs offer next time, shared by all pages.
    static double LetzterWinkel;
    static double LetzteSkalierung;

    // --- Finding and selecting
    void Markiere(TElement& e, bool an);
    void AllesMarkieren();
    void AllesDemarkieren();
    // Tab (forward) and Shift+Tab: the next element of the current layer, wrapping.
    void MarkiereNaechstes(bool vorwaerts);
    // The topmost element of the current layer at the page pixel; null when none.
    TElement* FindeElement(QPoint pixel);
    // The element whose properties a double click, Alt+Enter or the page menu at the page
    // pixel edits: the topmost there, else the only selected one; of a group the member under
    // the pixel (null when the pixel is on none).
    TElement* EigenschaftsZiel(QPoint pixel);
    // Adds every element of the current layer that the frame (page units) touches.
    void MarkiereImRahmen(TRechteckF rahmen);
    std::vector<TElement*> Markierte() const;
    std::optional<TRechteckF> Grenzen() const;
    // A surface mapped like the page at the origin, for hit tests against page pixels.
    TSurface& Trefferflaeche();
    // The mapping hit tests run with (page pixels without the scroll offset); make it active
    // with a TAbbildungScope around the use of Trefferflaeche.
    TViewTransform TrefferAbbildung() const;
    // Connection snap of one point, as the page's AnschlussPunkt does it, but asking only the
    // elements whose hit rectangle lies near the point.
    bool AnschlussPunkt(TPunkt& p, const TAnschlussAusschluss& aus,
                        std::span<TPunkt* const> bewegte);

    // --- Handles
    // Shows the frame of a non-empty selection; releases a fixed rotation centre.
    void ZeigeGriffe();
    // Point handles of the single selected element.
    void ZeigeKnoten();
    void VersteckeGriffe();

    // --- Changing the selection
    // False when refused (button down, nothing selected, the page edge in the way).
    bool Verschieben(TRichtung r, int schritt);
    void Loeschen();
    void Rotieren(double grad);
    void SpiegelnH();
    void SpiegelnV();
    // Scales about the top-left corner of the selection by prozent / 100.
    void Skalieren(double prozent);
    void DrehenDialog();
    void SkalierenDialog();

    // --- Points
    // True when the pixel lies on a point handle of a selected line or polygon; remembers it.
    bool KnotenMerken(QPoint pixel);
    bool KnotenEntfernbar() const;
    bool LinieTrennbar() const;
    void NeuerKnoten();
    void KnotenEntfernen();
    void LinieAuftrennen();

    // --- While a drag runs, the page's picture leaves out these elements; the feedback shows
    // them at their new place.
    void Ausblenden(const std::vector<TElement*>& elemente);
    void Einblenden();
    bool Ausgeblendet(const TElement& e) const { return ausgeblendet_.contains(&e); }

    // The page changed: the index is built again before its next use.
    void IndexUngueltig() { indexGueltig_ = false; }
    // The page's elements were replaced (undo, redo): no pointer into the old ones is kept.
    void ElementeErsetzt();

private:
    bool Gesperrt() const;
    bool AufEbene(const TElement& e) const;
    void IndexPruefen();
    // Undo step, handles hidden, the change applied to each selected element, handles back.
    void Umformen(const std::function<void(TElement&)>& f, bool zentrumBehalten);
    // The rotation and mirror centre: the selection's snapped middle, kept once taken.
    std::optional<TPunkt> FestesZentrum();
    void Geaendert(bool seiteGeaendert);
    void KnotenVergessen();

    TEditor& seite_;
    TRecordingSurface treffer_;
    TElementIndex index_;
    bool indexGueltig_ = false;
    size_t indexAnzahl_ = 0;
    const void* indexDaten_ = nullptr;
    float indexZoom_ = 0;
    uint64_t indexRevision_ = 0;
    std::vector<uint32_t> kandidaten_;
    std::unordered_set<const TElement*> ausgeblendet_;
};

} // namespace torvi
