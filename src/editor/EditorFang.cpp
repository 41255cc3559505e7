// TEditor's snapping operations: the page's grid, origin, zoom and magnet lines bound to the
// pure snapping functions.
#include "editor/Editor.h"

#include "editor/Auswahl.h"

#include <cmath>

namespace torvi {

// Every snapping call below builds a fresh TFang here, so the Shift and Ctrl of the current event,
// together with the page's grid, origin and zoom, decide what snaps.
TFang TEditor::Fang(bool shift, bool ctrl) const {
    const TAnsichtScope ansicht(*this);
    TFang f;
    f.Einstellungen = *FangEinstellungen;
    f.Shift = shift;
    f.Ctrl = ctrl;
    f.Raster = Raster;
    f.Ursprung = Ursprung;
    f.Zoom = Zoom();
    return f;
}

TPunkt TEditor::RasterPunkt(TPunkt p, bool shift) const {
    const TAnsichtScope ansicht(*this);
    return torvi::RasterPunkt(Fang(shift), p);
}

TPunkt TEditor::RasterDelta(TPunkt d, bool shift) const {
    const TAnsichtScope ansicht(*this);
    return torvi::RasterDelta(Fang(shift), d);
}

// Angle and rotation snapping look at Ctrl only, so Shift is always passed as false.
TPunkt TEditor::WinkelPunkt(TPunkt p, TPunkt prev, bool ctrl) const {
    const TAnsichtScope ansicht(*this);
    return torvi::WinkelPunkt(Fang(false, ctrl), p, prev);
}

double TEditor::DrehWinkel(double theta, bool ctrl) const {
    const TAnsichtScope ansicht(*this);
    return torvi::DrehWinkel(Fang(false, ctrl), theta);
}

TPunkt TEditor::MagnetDelta(TPunkt d, const TRechteckF& grenzen, bool shift) const {
    const TAnsichtScope ansicht(*this);
    return torvi::MagnetDelta(Fang(shift), MagnetlinienV, MagnetlinienH, grenzen, d);
}

// The pixel is turned into page units before the snapping function sees it, along with both magnet
// line lists.
TPunkt TEditor::UrsprungPunkt(QPoint pixel, bool shift) const {
    const TAnsichtScope ansicht(*this);
    return torvi::UrsprungPunkt(Fang(shift), MagnetlinienV, MagnetlinienH,
                                SeiteAusPixel(QPointF(pixel)));
}

void TEditor::UrsprungZugBeginnen() {
    const TAenderung aenderung(*this);
    Rueckmeldung.Ursprung = Ursprung;
    NeuMalen(false);
}

// An axis changes only when the snapped value differs from the origin by more than 0.05 units. For
// example, an origin x of 10 and a snapped x of 10.04 differ by 0.04, so x stays at 10 and nothing
// is redrawn.
bool TEditor::UrsprungZug(QPoint pixel, bool shift) {
    const TAenderung aenderung(*this);
    const TPunkt q = UrsprungPunkt(pixel, shift);
    bool bewegt = false;
    // Each pair holds a pointer to the origin's own field, so the loop writes straight back into
    // Ursprung.
    for (auto [neu, alt] : {std::pair{q.x, &Ursprung.x}, std::pair{q.y, &Ursprung.y}}) {
        if (std::fabs(double(neu) - *alt) <= 0.05) continue;
        *alt = float(RoundEven(neu));
        bewegt = true;
    }
    Rueckmeldung.Ursprung = Ursprung;
    // NeuMalen(false) redraws without raising the revision or invalidating the selection index,
    // because moving the origin changes no element.
    if (bewegt) NeuMalen(false);
    return bewegt;
}

void TEditor::UrsprungZugEnde() {
    const TAenderung aenderung(*this);
    // Clearing the feedback removes the origin preview that was drawn during the drag.
    Rueckmeldung.Ursprung.reset();
    NeuMalen(false);
}

bool TEditor::AnschlussPunkt(TPunkt& p, const TAnschlussAusschluss& aus,
                             std::span<TPunkt* const> bewegte) {
    // The near-test of the elements counts pixels of this page's zoom.
    const TAnsichtScope ansicht(*this);
    return auswahl_->AnschlussPunkt(p, aus, bewegte);
}

// Magnet lines can be added only while they are both shown and not fixed, and every method that
// adds one checks this first.
bool TEditor::MagnetlinienBearbeitbar() const {
    const TAnsichtScope ansicht(*this);
    return !FangEinstellungen->MagnetlinienAusgeblendet && !FangEinstellungen->MagnetlinienFixiert;
}

namespace {
// How far inside the visible edge a new magnet line appears.
constexpr float kMagnetEinzug = 50;
} // namespace

bool TEditor::NeueMagnetlinieV() {
    const TAenderung aenderung(*this);
    if (!MagnetlinienBearbeitbar()) return false;
    AllesDemarkieren();
    // The undo snapshot is taken before the push, so the step holds the page without the new line.
    UndoMerken();
    // The scroll position divided by the zoom gives the page coordinate of the visible edge, and
    // the line lands 50 units inside it. For example, ScrollPosH 300 at zoom 2 gives 150, so the
    // line sits at 200.
    const float x = float(std::round(ScrollPosH / double(Zoom()))) + kMagnetEinzug;
    MagnetlinienV.push_back({x, true});
    NeuMalen(true);
    Melden();
    return true;
}

bool TEditor::NeueMagnetlinieH() {
    const TAenderung aenderung(*this);
    if (!MagnetlinienBearbeitbar()) return false;
    AllesDemarkieren();
    UndoMerken();
    const float y = float(std::round(ScrollPosV / double(Zoom()))) + kMagnetEinzug;
    MagnetlinienH.push_back({y, true});
    NeuMalen(true);
    Melden();
    return true;
}

void TEditor::LinealMagnetZiehen(bool vertikal, TPunkt seite) {
    const TAenderung aenderung(*this);
    if (!MagnetlinienBearbeitbar()) return;
    // Only the coordinate across the line is kept: x for a vertical line, y for a horizontal one.
    const TPunkt q = RasterPunkt(seite);
    if (vertikal)
        Rueckmeldung.MagnetV = q.x;
    else
        Rueckmeldung.MagnetH = q.y;
    NeuMalen(false);
}

// Returns false only when a line dropped on the page cannot be added because magnet lines are
// hidden or fixed. A drop off the page, or one with no preview position, still counts as handled.
bool TEditor::LinealMagnetEnde(bool vertikal, bool aufSeite) {
    const TAenderung aenderung(*this);
    std::optional<float>& vorschau = vertikal ? Rueckmeldung.MagnetV : Rueckmeldung.MagnetH;
    // The preview is read and cleared first, so it disappears whatever happens next.
    const std::optional<float> lage = vorschau;
    vorschau.reset();
    NeuMalen(false);
    if (!aufSeite) return true;
    if (!MagnetlinienBearbeitbar()) return false;
    if (!lage) return true;
    AllesDemarkieren();
    UndoMerken();
    if (vertikal)
        MagnetlinienV.push_back({*lage, true});
    else
        MagnetlinienH.push_back({*lage, true});
    NeuMalen(true);
    Melden();
    return true;
}

} // namespace torvi
