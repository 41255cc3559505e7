// Drag-created shapes.
#include "editor/werkzeuge/ZiehWerkzeug.h"

#include "editor/ZeichenDialoge.h"
#include "elements/Kreis.h"
#include "elements/Rechteck.h"
#include "elements/TextRect.h"

#include <cmath>

namespace torvi {
namespace {

// Builds a shape by dragging. The left press clears the selection, snaps the start to the grid and
// adds a zero-size element of the tool's kind as the editor's rubber band. Each move reshapes that
// element from the start to the snapped corner that Ecke gives. The release drops the element when
// it is smaller than the minimum, and otherwise keeps it; a text frame also gets its font and may
// open the text dialog. Abbrechen discards a running drag.
TCursorArt CursorFuer(TWerkzeug w) {
    switch (w) {
    case TWerkzeug::Rechteck:
        return TCursorArt::Rechteck;
    case TWerkzeug::Kreis:
        return TCursorArt::Kreis;
    case TWerkzeug::TextRect:
        return TCursorArt::TextRect;
    default:
        return TCursorArt::Vieleck;
    }
}

// Square along the diagonal of equal signs: the larger signed difference wins.
TPunkt Quadrat(TPunkt a, TPunkt b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    // For a=(0,0) and b=(10,-4), |dx| wins and gives (10,10). For b=(-3,8), dy wins and gives
    // (8,8): the result lies on the diagonal where both offsets share a sign.
    if (std::fabs(dx) >= std::fabs(dy)) return {b.x, a.y + dx};
    return {a.x + dy, b.y};
}

bool Verschieden(TPunkt a, TPunkt b) {
    // True when either coordinate moved by at least one unit. Bewegen uses it to skip reshaping
    // and repainting on sub-unit moves.
    return std::fabs(a.x - b.x) >= 1 || std::fabs(a.y - b.y) >= 1;
}

void SetzeRahmen(TTextRect& t, TRechteckF r) {
    // Normalised first, so the corners run x1,y1 → x2,y1 → x2,y2 → x1,y2 whichever way the frame
    // was dragged. The lines are then laid out again for the new frame.
    r = NormRectF(r);
    t.Rahmen = {TPunkt{r.x1, r.y1}, TPunkt{r.x2, r.y1}, TPunkt{r.x2, r.y2}, TPunkt{r.x1, r.y2}};
    t.LayoutLines();
}

} // namespace

TZiehWerkzeug::TZiehWerkzeug(TWerkzeug w) : TZeichenWerkzeug(CursorFuer(w)), werkzeug_(w) {}

TPunkt TZiehWerkzeug::Ecke(const TEditor& e, const TZeigerEreignis& z) const {
    const TPunkt p = e.RasterPunkt(z.Seite, z.Shift);
    // Special shapes are squared when the shape asks for it or when Ctrl is held. Text frames are
    // never squared. The other shapes are squared only with Ctrl.
    const bool quadrat = werkzeug_ == TWerkzeug::Vieleck    ? (form_.Quadratisch() || z.Ctrl)
                         : werkzeug_ == TWerkzeug::TextRect ? false
                                                            : z.Ctrl;
    return quadrat ? Quadrat(start_, p) : p;
}

void TZiehWerkzeug::Druecken(TEditor& e, const TZeigerEreignis& z) {
    // A right press goes to RechtsGedrueckt, which may end the tool. Presses with any other button
    // than the left are ignored.
    if (RechtsGedrueckt(e, z) || z.Taste != TMausTaste::Links) return;
    // The special shape is read from the dialogs, so without them the press does nothing.
    if (werkzeug_ == TWerkzeug::Vieleck && !e.ZeichenDialoge) return;
    e.AllesDemarkieren();
    e.UndoVorab();
    start_ = letzte_ = e.RasterPunkt(z.Seite, z.Shift);
    aktiv_ = true;
    switch (werkzeug_) {
    case TWerkzeug::Rechteck: {
        auto r = std::make_unique<TRechteck>();
        r->SetCorners({start_.x, start_.y, start_.x, start_.y});
        e.NeuesElement(std::move(r));
        break;
    }
    case TWerkzeug::Kreis: {
        auto k = std::make_unique<TKreis>();
        // The circle starts from a one-unit box. letzte_ takes that corner, so the first move is
        // compared against it.
        letzte_ = {start_.x + 1, start_.y + 1};
        k->BuildEllipse(start_.x, start_.y, letzte_.x, letzte_.y);
        e.NeuesElement(std::move(k));
        break;
    }
    case TWerkzeug::TextRect: {
        auto t = std::make_unique<TTextRect>();
        SetzeRahmen(*t, {start_.x, start_.y, start_.x, start_.y});
        e.NeuesElement(std::move(t));
        break;
    }
    default: {
        // The dialog's shape is copied at the press; changes made in the dialog during the drag do
        // not reach this shape.
        form_ = e.ZeichenDialoge->Spezialform().Begrenzt();
        TElement& neu = e.NeuesElement(SpezialformErzeugen(form_));
        SpezialformBerechnen(neu, form_, {start_.x, start_.y, start_.x, start_.y});
        // This first frame uses the unsnapped pointer position. Formen later replaces it with the
        // snapped rectangle.
        e.Rueckmeldung.Rahmen = TRechteckF{z.Seite.x, z.Seite.y, z.Seite.x, z.Seite.y};
        e.Rueckmeldung.RahmenEllipse = form_.Seite == 0;
        break;
    }
    }
    e.NeuMalen(false);
}

void TZiehWerkzeug::Formen(TEditor& e, TPunkt ecke) {
    // Without a rubber-band element there is nothing to reshape.
    TElement* el = e.Rueckmeldung.Gummi;
    if (!el) return;
    // The rectangle is not normalised here: start (10,10) with corner (4,20) gives x1=10, x2=4.
    const TRechteckF r{start_.x, start_.y, ecke.x, ecke.y};
    switch (werkzeug_) {
    case TWerkzeug::Rechteck:
        // The cast relies on the press having created the element type that matches werkzeug_.
        static_cast<TRechteck*>(el)->SetCorners(r);
        break;
    case TWerkzeug::Kreis:
        static_cast<TKreis*>(el)->BuildEllipse(r.x1, r.y1, r.x2, r.y2);
        break;
    case TWerkzeug::TextRect:
        SetzeRahmen(*static_cast<TTextRect*>(el), r);
        break;
    default:
        SpezialformBerechnen(*el, form_, r);
        e.Rueckmeldung.Rahmen = r;
        break;
    }
}

void TZiehWerkzeug::Bewegen(TEditor& e, const TZeigerEreignis& z) {
    // Moves without the left button held, such as hovering after a release, change nothing.
    if (!aktiv_ || !z.LinksGehalten) return;
    const TPunkt ecke = Ecke(e, z);
    // Frames follow every move; the others only when the corner moved by a unit.
    if (werkzeug_ != TWerkzeug::TextRect && !Verschieden(ecke, letzte_)) return;
    letzte_ = ecke;
    Formen(e, ecke);
    e.NeuMalen(false);
}

void TZiehWerkzeug::Loslassen(TEditor& e, const TZeigerEreignis& z) {
    if (!aktiv_ || z.Taste != TMausTaste::Links) return;
    aktiv_ = false;
    e.Rueckmeldung.Rahmen.reset();
    e.Rueckmeldung.RahmenEllipse = false;
    const float mindest = werkzeug_ == TWerkzeug::TextRect ? kMindestTextRahmen : kMindestFormen;
    // Measured with letzte_, the last corner that was applied. A 20×4 rectangle is dropped because
    // 4 < 5. A circle that was never moved still has its one-unit box, so it is dropped as well.
    if (std::fabs(letzte_.x - start_.x) < mindest || std::fabs(letzte_.y - start_.y) < mindest) {
        e.GummiVerwerfen();
        return;
    }
    if (werkzeug_ == TWerkzeug::TextRect) {
        TextRahmenFertig(e);
        return;
    }
    e.GummiBehalten();
}

void TZiehWerkzeug::TextRahmenFertig(TEditor& e) {
    auto* t = static_cast<TTextRect*>(e.Rueckmeldung.Gummi);
    // The first frame of a page takes the program's frame font; later ones keep what the
    // dialog last had, of which only the height carries over.
    TSchrift schrift = SchriftFromDefaults(Shared().TextRectDefaults);
    if (!e.ErsterTextRahmen) schrift.Height = e.LetzteRahmenHoehe;
    // The flag is cleared even if the dialog below is cancelled.
    e.ErsterTextRahmen = false;
    t->SetLines(t->Zeilen, schrift, schrift.Height, t->Ausrichtung);
    e.GummiBehalten();
    // Without dialogs the frame stays with its current lines and the default font.
    if (!e.ZeichenDialoge) return;
    TTextRahmenEingabe eingabe{t->Zeilen, t->Schrift, t->Ausrichtung};
    // A cancelled dialog leaves the frame as it was kept above and leaves LetzteRahmenHoehe
    // unchanged.
    if (!e.ZeichenDialoge->TextRahmenEingeben(eingabe)) return;
    e.LetzteRahmenHoehe = eingabe.Schrift.Height;
    t->SetLines(eingabe.Zeilen, eingabe.Schrift, eingabe.Schrift.Height, eingabe.Ausrichtung);
    e.NeuMalen();
}

void TZiehWerkzeug::Abbrechen(TEditor& e) {
    // When no drag is running there is nothing to drop.
    if (!aktiv_) return;
    aktiv_ = false;
    e.Rueckmeldung.Rahmen.reset();
    e.GummiVerwerfen();
}

} // namespace torvi
