// Placed elements.
#include "editor/werkzeuge/PlatzierWerkzeug.h"

#include "editor/ZeichenDialoge.h"
#include "editor/werkzeuge/MehrpunktWerkzeug.h"
#include "elements/Loetpunkt.h"
#include "elements/PixelBitmap.h"
#include "elements/Text.h"
#include "surface/TextOutlines.h"
#include "text/Sprache.h"

namespace torvi {
namespace {

// The text the dialog shows first, in three languages; Tr3 picks one.
constexpr TText3 kErsterText{"Text...", "Text...", "Texte..."};

// Text and picture get their own cursors; the solder dot hides the cursor, and its place is shown
// by the cross-hair.
TCursorArt CursorFuer(TWerkzeug w) {
    switch (w) {
    case TWerkzeug::Text:
        return TCursorArt::Text;
    case TWerkzeug::PixelBitmap:
        return TCursorArt::PixelBitmap;
    default:
        return TCursorArt::Versteckt;
    }
}

} // namespace

TPlatzierWerkzeug::TPlatzierWerkzeug(TWerkzeug w) : TZeichenWerkzeug(CursorFuer(w)), werkzeug_(w) {}

void TPlatzierWerkzeug::Druecken(TEditor& e, const TZeigerEreignis& z) {
    if (RechtsGedrueckt(e, z) || z.Taste != TMausTaste::Links) return;
    // The grid point with Shift passed on. Any tool value other than text or picture places a
    // solder dot.
    const TPunkt p = e.RasterPunkt(z.Seite, z.Shift);
    switch (werkzeug_) {
    case TWerkzeug::Text:
        Text(e, p);
        break;
    case TWerkzeug::PixelBitmap:
        Bild(e, p);
        break;
    default:
        // The solder dot takes the event rather than the grid point, because it refreshes the
        // cross-hair and is centred on it.
        Loetpunkt(e, z);
        break;
    }
}

void TPlatzierWerkzeug::Bewegen(TEditor& e, const TZeigerEreignis& z) {
    // Only the solder dot has a cross-hair to follow the pointer.
    if (werkzeug_ != TWerkzeug::Loetpunkt) return;
    FadenkreuzSetzen(e, z);
    e.NeuMalen(false);
}

void TPlatzierWerkzeug::Abbrechen(TEditor& e) {
    e.Rueckmeldung.Fadenkreuz.Gueltig = false;
}

void TPlatzierWerkzeug::Text(TEditor& e, TPunkt p) {
    e.AllesDemarkieren();
    // With no dialogs, or a cancelled dialog, the page and its undo history stay as they were.
    if (!e.ZeichenDialoge) return;
    TTextEingabe& ein = e.TextVorgabe;
    // The dialog keeps what it showed last; the first text of a page starts it afresh.
    if (e.ErsterText) {
        ein.Text = Tr3(kErsterText);
        ein.Schrift = SchriftFromDefaults(Shared().TextDefaults);
        e.ErsterText = false;
    }
    // The link fields are reset on every call, so a new text is a link target only when the dialog
    // sets it.
    ein.Link = false;
    ein.LinkZiel.clear();
    if (!e.ZeichenDialoge->TextEingeben(ein)) return;
    // The undo step is taken only after the dialog is accepted, so a cancel leaves no empty step.
    e.UndoMerken();
    // The chosen font becomes the shared default, and the next first text of a page starts from
    // it.
    TTextDefaults& d = Shared().TextDefaults;
    d.name = ein.Schrift.Name;
    d.height = ein.Schrift.Height;
    d.color = ein.Schrift.Color;
    d.bold = ein.Schrift.Style & kFontBold;
    d.italic = ein.Schrift.Style & kFontItalic;
    auto t = std::make_unique<torvi::TText>();
    t->Schrift = ein.Schrift;
    t->SetTextAndFont(ein.Text, ein.Schrift, ein.Rechtsbuendig, ein.Schrift.Height);
    t->IstLinkZiel = ein.Link;
    t->LinkZiel = ein.LinkZiel;
    t->PlaceAt(p);
    Behalten(e, e.NeuesElement(std::move(t)));
}

void TPlatzierWerkzeug::Loetpunkt(TEditor& e, const TZeigerEreignis& z) {
    // The undo step is taken before the dot is added, so undo removes it again.
    e.UndoMerken();
    // The cross-hair is refreshed first, so a click with no move before it uses the current
    // pointer position.
    FadenkreuzSetzen(e, z);
    auto l = std::make_unique<TLoetpunkt>();
    l->Mittelpunkt = e.Rueckmeldung.Fadenkreuz.Lage;
    e.NeuesElement(std::move(l));
    // The rubber pointer is cleared once the dot is added, as Behalten does for text and picture.
    e.Rueckmeldung.Gummi = nullptr;
    e.NeuMalen();
}

void TPlatzierWerkzeug::Bild(TEditor& e, TPunkt p) {
    e.AllesDemarkieren();
    if (!e.ZeichenDialoge) return;
    // No file chosen means nothing is placed and no undo step is taken.
    const std::optional<QString> datei = e.ZeichenDialoge->BildWaehlen();
    if (!datei) return;
    auto b = std::make_unique<TPixelBitmap>();
    // A file that does not load leaves the page and its history as they were.
    if (!b->LoadPicture(*datei, p)) return;
    e.UndoMerken();
    Behalten(e, e.NeuesElement(std::move(b)));
}

// The placed text or picture is the selection, with its frame and handles, so that Delete and
// Cut reach it at once.
void TPlatzierWerkzeug::Behalten(TEditor& e, TElement& neu) {
    e.Rueckmeldung.Gummi = nullptr;
    neu.SetSelected(true);
    // Handles and nodes are shown for the new selection, and the full repaint that follows draws
    // them.
    e.ZeigeGriffe();
    e.ZeigeKnoten();
    e.NeuMalen();
}

} // namespace torvi
