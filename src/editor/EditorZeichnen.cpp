// TEditor's part in drawing: the element a tool is creating, and the status texts of a pointer
// position.
#include "editor/Editor.h"
#include "editor/werkzeuge/WerkzeugModus.h"

#include <QLocale>
#include <algorithm>

namespace torvi {

// The element goes to the end of the list and becomes the rubber band: the feedback points at it
// until GummiVerwerfen or GummiBehalten clears that pointer.
TElement& TEditor::NeuesElement(TElementPtr e) {
    const TAenderung aenderung(*this);
    e->Connect(Hooks());
    if (FormblattModus) e->SetFormLayer(true);
    Elemente.push_back(std::move(e));
    Rueckmeldung.Gummi = Elemente.back().get();
    return *Elemente.back();
}

void TEditor::GummiVerwerfen() {
    const TAenderung aenderung(*this);
    TElement* gummi = Rueckmeldung.Gummi;
    Rueckmeldung.Gummi = nullptr;
    Vorab.Leeren();
    // The rubber band is looked up by address; if it is not in the list, nothing is erased, but
    // the page is still redrawn as changed.
    const auto it = std::find_if(Elemente.begin(), Elemente.end(),
                                 [&](const TElementPtr& e) { return e.get() == gummi; });
    if (it != Elemente.end()) Elemente.erase(it);
    NeuMalen(true);
}

void TEditor::GummiBehalten() {
    const TAenderung aenderung(*this);
    TElement* gummi = Rueckmeldung.Gummi;
    Rueckmeldung.Gummi = nullptr;
    if (!gummi) return;
    gummi->SetSelected(true);
    // The undo step is taken only once the element is kept, so a discarded rubber band leaves no
    // step behind.
    UndoMerken();
    // The new element is the selection, with its frame and point handles.
    ZeigeGriffe();
    ZeigeKnoten();
    NeuMalen();
}

namespace {

QString Millimeter(const char* vorsatz, double einheiten) {
    return QString::fromLatin1(vorsatz) + QLocale().toString(einheiten / 10.0, 'f', 1);
}

} // namespace

void TEditor::StatusMelden(const TZeigerEreignis& e) {
    const TAenderung aenderung(*this);
    if (!OnStatus) return;
    const TFang f = Fang(e.Shift, e.Ctrl);
    // The shown coordinates are rounded to the grid only with grid snapping on, Shift up and a
    // positive grid. For example, pointer x 123, origin 0 and grid 50 give 123/50 = 2.46, which
    // rounds to 2, so 100 units are shown as "X: 10.0".
    const bool raster = f.Einstellungen.RasterFang && !e.Shift && Raster > 0;
    const auto relativ = [&](float p, float u) {
        const double d = double(p) - u;
        return raster ? RoundEven(d / Raster) * double(Raster) : d;
    };
    TStatusInfo info;
    info.xText = Millimeter("X: ", relativ(e.Seite.x, Ursprung.x));
    info.yText = Millimeter("Y: ", relativ(e.Seite.y, Ursprung.y));
    const TPunkt gefangen = RasterPunkt(e.Seite, e.Shift);
    info.position = PixelAusSeite(gefangen) + QPoint(Links, Oben);
    info.zoom = Zoom();
    // The dX/dY fallback runs only during a gesture whose tool supplies no measurement of its own.
    // With Ctrl, rectangle and circle show the larger of the two for both, as for a square.
    if ((TasteGedrueckt || MehrpunktZeichnen) &&
        !Modus().Messung(*this, e, info.messung1, info.messung2)) {
        const TPunkt start = RasterPunkt(DrueckPunkt, e.Shift);
        double dx = double(gefangen.x) - start.x, dy = double(gefangen.y) - start.y;
        const TWerkzeug w = AktuellesWerkzeug();
        if (e.Ctrl && (w == TWerkzeug::Rechteck || w == TWerkzeug::Kreis))
            dx = dy = std::max(dx, dy);
        info.messung1 = Millimeter("dX: ", dx);
        info.messung2 = Millimeter("dY: ", dy);
    }
    OnStatus(*this, info);
}

} // namespace torvi
