// Arranging and restyling the selection of a page: drawing order within the layers, groups,
// dissolving components, alignment, colour, pen width, component lettering, the form layer,
// the property dialogs by element kind and the transfer of an edited style to the rest of the
// selection. Each operation that changes the page adds exactly one undo step; one that
// changes nothing adds none. The functions return whether a step was added.
#pragma once

#include "editor/Editor.h"
#include "elements/Text.h"

#include <functional>

namespace torvi {

class TBauteil;
class TKontakt;
class TPixelBitmap;
class TTextRect;

// Bring the selection of the current layer to the top or the bottom of that layer; several
// selected elements end in the reverse of their previous order. The form layer stays below
// the drawing.
bool NachVorne(TEditor& e);
bool NachHinten(TEditor& e);

// The selected elements, in list order, become the members of a new group on top; with fewer
// than two selected elements nothing happens.
bool GruppeBilden(TEditor& e);
// The members of every selected group go, in order and selected, to the top.
bool GruppeAufloesen(TEditor& e);
// The symbol members of every selected component go, in order and selected, to the top; the
// component and its two texts are gone. One step per component.
bool BauteilAufloesen(TEditor& e);

// Moves every further selected element to the first selected one (in list order): 1 top,
// 2 bottom, 3 left, 4 right, 5 horizontal centre, 6 vertical centre.
bool Ausrichten(TEditor& e, int modus);

bool Einfaerben(TEditor& e, TFarbe farbe);

struct TStrichstaerke {
    bool fest = true;
    int32_t breite = 2;    // 0.1 mm
    int32_t prozent = 100; // 5..1000
};
// percent × (width ÷ 100), rounded half to even; exact, so 150 % of 3 is 4, of 5 is 8.
int32_t NeueStrichstaerke(int32_t breite, int32_t prozent);
// Ellipses, rectangles, polygons, polylines and curves of the selection, also inside
// selected groups and components, get the new width; all other kinds keep theirs.
bool StrichstaerkeAendern(TEditor& e, const TStrichstaerke& s);

// Every component of the page (inside groups too), or only the selected ones: the identifier
// text takes `bezeichner` and the value text `wert` (font and height), keeping their stored
// text and alignment.
bool BauteilSchriften(TEditor& e, const TSchrift& bezeichner, const TSchrift& wert,
                      bool nurMarkierte);

// Switches the form-layer mode: the form's elements go to the start of the list (each layer
// keeps its order), the background and grid colours swap, nothing stays selected.
void FormblattBearbeiten(TEditor& e, bool an);
// Removes the page's form.
bool EntferneFormblatt(TEditor& e);

// After a dialog stored into `quelle`, its style goes to the other selected elements: lines
// take a line's style, texts and contacts a text's font, everything else the full style of
// anything but a text; groups pass it to their selected members.
void UebertrageStil(TEditor& e, const TElement& quelle);

// The property dialogs as the page editor asks for them: each shows its dialog filled from the
// element and, on OK, returns what stores the dialog's values into it; empty on cancel.
class TEigenschaftenDialoge {
public:
    using TSpeichern = std::function<void()>;
    virtual ~TEigenschaftenDialoge() = default;
    virtual TSpeichern Linie(TElement& el) = 0;
    virtual TSpeichern Text(TText& t) = 0;
    virtual TSpeichern TextRect(TTextRect& t) = 0;
    virtual TSpeichern Kontakt(TKontakt& k) = 0;
    virtual TSpeichern Umriss(TElement& el) = 0;
    virtual TSpeichern Bild(TPixelBitmap&) { return {}; }
    // The component dialog; what it returns stores the dialog's fields (nothing when its
    // symbol editor stored them already), the page numbers the component afterwards.
    virtual TSpeichern Bauteil(TBauteil&) { return {}; }
};

// Opens the dialog for el's kind; on OK stores, transfers the style and adds one step.
bool Eigenschaften(TEditor& e, TElement& el, TEigenschaftenDialoge& dialoge);

// The element the properties command works on when no point is given: the first selected
// one of the current layer; null without a selection.
TElement* ErstesMarkiertes(TEditor& e);

} // namespace torvi
