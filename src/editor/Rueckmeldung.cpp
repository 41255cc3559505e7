// Painting the transient figures.
#include "editor/Rueckmeldung.h"

#include "editor/Editor.h"

#include <algorithm>

namespace torvi {
namespace {

// Every figure here is painted with a pen of width 0 in the given colour and style, solid unless a
// style is given.
TPen Stift(TFarbe farbe, TPenStyle stil = TPenStyle::Solid) {
    TPen p;
    p.color = farbe;
    p.width = 0;
    p.style = stil;
    return p;
}

// The brush is cleared first so that only the outline is drawn and the page below stays visible;
// the square is centred on p with side 2 * halbe, so halbe 3 gives a square 6 units wide.
void Quadrat(TSurface& s, TPunkt p, double halbe) {
    s.SetBrush({0, TBrushStyle::Clear});
    s.Rectangle(QRectF(p.x - halbe, p.y - halbe, 2 * halbe, 2 * halbe));
}

// The visible part of the page in page units.
TRechteckF Sichtbar(const TEditor& e) {
    // Pixel scroll positions and view size are divided by the zoom; without a view size the whole
    // page width or height is used. Example: zoom 2, ScrollPosH 100, width 400 gives x from 50 to
    // 250.
    const double z = e.Zoom();
    const double b = e.SichtBreite > 0 ? e.SichtBreite : e.PixelBreite();
    const double h = e.SichtHoehe > 0 ? e.SichtHoehe : e.PixelHoehe();
    return {float(e.ScrollPosH / z), float(e.ScrollPosV / z), float((e.ScrollPosH + b) / z),
            float((e.ScrollPosV + h) / z)};
}

} // namespace

// The cross-hair is left as it is.
void TRueckmeldung::Leeren() {
    AnschlussMarken.clear();
    Gummi = nullptr;
    Rahmen.reset();
    RahmenEllipse = false;
    MagnetV.reset();
    MagnetH.reset();
    Ursprung.reset();
}

double MarkenHalbe(double zoom) {
    // Example: zoom 1 gives 5, zoom 2 gives 2.5, raised to 3; a zoom of 0 or less gives 3.
    return std::max(3.0, zoom > 0 ? 5.0 / zoom : 3.0);
}

void MaleRueckmeldung(const TRueckmeldung& r, const TEditor& e, TSurface& s) {
    // Kept so that it can be restored after the element being drawn has painted itself.
    const TMapping abbildung = s.Mapping();
    if (r.Gummi) {
        r.Gummi->Draw(s);
        s.SetMapping(abbildung); // elements leave the surface in pixel mapping
    }
    // The magnet lines and the cross-hair span only this visible part, not the whole page.
    const TRechteckF sicht = Sichtbar(e);
    if (r.Rahmen) {
        // The corners are normalised first, because the frame keeps them in the order they were
        // dragged.
        const TRechteckF f = NormRectF(*r.Rahmen);
        s.SetPen(Stift(0, TPenStyle::Dot));
        s.SetBrush({0, TBrushStyle::Clear});
        const QRectF q(f.x1, f.y1, f.x2 - f.x1, f.y2 - f.y1);
        s.Rectangle(q);
        if (r.RahmenEllipse) s.Ellipse(q);
    }
    // This one dotted blue pen serves both magnet lines.
    s.SetPen(Stift(Rgb(0, 0, 255), TPenStyle::Dot));
    if (r.MagnetV) {
        s.MoveTo({*r.MagnetV, sicht.y1});
        s.LineTo({*r.MagnetV, sicht.y2});
    }
    if (r.MagnetH) {
        s.MoveTo({sicht.x1, *r.MagnetH});
        s.LineTo({sicht.x2, *r.MagnetH});
    }
    const double halbe = MarkenHalbe(e.Zoom());
    if (r.Fadenkreuz.Aktiv && r.Fadenkreuz.Gueltig) {
        const TPunkt p = r.Fadenkreuz.Lage;
        s.SetPen(Stift(Rgb(0, 0, 255)));
        s.MoveTo({sicht.x1, p.y});
        s.LineTo({sicht.x2, p.y});
        s.MoveTo({p.x, sicht.y1});
        s.LineTo({p.x, sicht.y2});
        if (r.Fadenkreuz.Gefangen) {
            s.SetPen(Stift(Rgb(255, 0, 0)));
            Quadrat(s, p, halbe);
        }
    }
    // The red pen set here is also used for the origin ring and its cross.
    s.SetPen(Stift(Rgb(255, 0, 0)));
    for (const TPunkt& m : r.AnschlussMarken) Quadrat(s, m, halbe);
    if (r.Ursprung) {
        // A red ring with a cross, 6 pixels across the ring whatever the zoom.
        const TPunkt o = *r.Ursprung;
        // Example: at zoom 2 the ring radius is 3 units, and each cross arm reaches 2 * ring = 6
        // units from the centre.
        const double ring = e.Zoom() > 0 ? 6.0 / e.Zoom() : 6.0;
        s.SetBrush({0, TBrushStyle::Clear});
        s.Ellipse(QRectF(o.x - ring, o.y - ring, 2 * ring, 2 * ring));
        s.MoveTo({float(o.x - 2 * ring), o.y});
        s.LineTo({float(o.x + 2 * ring), o.y});
        s.MoveTo({o.x, float(o.y - 2 * ring)});
        s.LineTo({o.x, float(o.y + 2 * ring)});
    }
}

} // namespace torvi
