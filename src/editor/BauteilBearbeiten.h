// Making and editing components on a page: a component from the selection, the values the
// properties dialog shows and stores, the numbering on its OK, the whole edit as one undo step,
// and a picture replaced in its quadrilateral.
#pragma once

#include "editor/Editor.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace torvi {

class TBauteil;
class TPixelBitmap;
class TEigenschaftenDialoge;

// Offsets of the value and identifier texts above the symbol's top edge (6 mm and 9.5 mm).
constexpr float kWertAbstand = 60;
constexpr float kBezeichnerAbstand = 95;
// Longest identifier the properties dialog takes.
constexpr int kMaxBezeichnerEingabe = 20;

// Turns the selected elements of the current layer, in list order, into the symbol of a new
// component on top of the page, selected, with empty value and identifier texts in the
// default fonts above the symbol; on the form layer in form mode. One undo step. Null, and
// page and history untouched, when nothing is selected or a button is held.
TBauteil* BauteilErstellen(TEditor& e);

// One contact of the symbol as the dialog's grid shows it.
struct TKontaktZeile {
    QString Name;
    QString Text;
    friend bool operator==(const TKontaktZeile&, const TKontaktZeile&) = default;
};

// Everything the properties dialog edits.
struct TBauteilWerte {
    QString Bezeichner;
    bool BezSichtbar = true;
    bool AutoNum = false;
    QString Wert;
    bool WertSichtbar = true;
    bool Nachfragen = false;
    QString Beschreibung;
    QString SLText;
    bool InStueckliste = true;
    // One row per contact of the symbol, in the order CollectContacts finds them.
    std::vector<TKontaktZeile> Kontakte;
    friend bool operator==(const TBauteilWerte&, const TBauteilWerte&) = default;
};

TBauteilWerte BauteilWerteLesen(const TBauteil& b);
// Stores the values into b. Texts are cut at what the record holds (identifier, caption and
// list text 250 characters, texts 255); the value text keeps its font, height and alignment;
// row i names and labels the i-th contact (rows beyond the contacts are ignored).
void BauteilWerteSpeichern(TBauteil& b, const TBauteilWerte& w);

// The numbering after the dialog's OK. With AutoNum: a changed identifier starts over; a new
// or negative number becomes the highest the page uses for the prefix, plus one on a schematic
// page (a library component takes the highest as it is). Without: number -1 and the identifier
// shown as typed. The shown identifier never exceeds what a text record holds.
void BauteilNumerieren(const TEditor& seite, TBauteil& b, bool bezeichnerGeaendert);

// The properties dialog for b on page e: the dialog's store runs on OK, then the numbering;
// one undo step when the page changed, taken from the state before the dialog opened (the
// dialog may edit the symbol meanwhile). A component whose symbol ended empty is removed,
// also on cancel. True when a step was added.
bool BauteilEigenschaften(TEditor& e, TBauteil& b, TEigenschaftenDialoge& dialoge);

// The picture of `ziel` becomes that of `neu`, drawn into ziel's quadrilateral: position,
// size, turn and mirroring stay.
void BildUebernehmen(TPixelBitmap& ziel, const TPixelBitmap& neu);

} // namespace torvi
