// Cell arithmetic of the library panel.
#include "library/BiboLayout.h"

#include "editor/Editor.h"
#include "elements/Bauteil.h"

#include <algorithm>
#include <cmath>

namespace torvi {

// Example: 0 becomes 1 and 12 becomes 10.
int BegrenzteSpalten(int spalten) {
    return std::clamp(spalten, kMinSpalten, kMaxSpalten);
}

double BiboMassstab(const TRechteckF& g, int zelle, int rand) {
    // Sides shorter than 1 count as 1, so a flat or point-like component does not divide by zero.
    const double breite = std::max(1.0, double(g.x2) - g.x1);
    const double hoehe = std::max(1.0, double(g.y2) - g.y1);
    const double innen = zelle - 2 * rand;
    // The scale at which the larger side fills the cell inside its margins. Example: cell 100,
    // margin 10 and bounds 40 x 20 give min(80/40, 80/20) = 2.
    double s = std::min(innen / breite, innen / hoehe);
    s = std::min(s, 2.0);
    // Rounded to three decimals, e.g. 0.33333 becomes 0.333. The floor of 0.01 is applied after
    // rounding.
    s = std::round(s * 1000) / 1000;
    return std::max(s, 0.01);
}

TBiboRaster BerechneBiboRaster(int breite, int spalten, bool hint,
                               const std::vector<TBiboPosten>& posten) {
    TBiboRaster r;
    r.breite = std::max(0, breite);
    r.spalten = BegrenzteSpalten(spalten);
    // Integer division; the rest of the width stays unused. Example: width 305 with 3 columns
    // gives cell 101 and margin 10.
    r.zelle = r.breite / r.spalten;
    r.rand = r.zelle / 10;
    r.hint = hint;
    const int c = r.spalten, w = r.zelle, m = r.rand;
    r.zellen.reserve(posten.size());
    for (size_t i = 0; i < posten.size(); ++i) {
        const TRechteckF& g = posten[i].grenzen;
        TBiboZelle z;
        z.spalte = int(i % size_t(c));
        // A cell starts at the bottom of the cell directly above it in its column; cells of the
        // first row start at 0.
        z.oben = i < size_t(c) ? 0 : r.zellen[i - size_t(c)].unten;
        // In hint mode the symbol area starts at the cell line, because there is no caption to
        // leave a margin for.
        z.inhaltOben = hint ? z.oben : z.oben + m;
        const double s = BiboMassstab(g, w, m);
        z.massstab = s;
        const double gb = std::max(1.0, double(g.x2) - g.x1);
        const double gh = std::max(1.0, double(g.y2) - g.y1);
        // Centres horizontally: half the free model width of the inner cell. Pixels are turned
        // into model units by dividing by the scale.
        const double dx = ((w - 2 * m) / s - gb) / 2;
        // With one column there is no vertical centring; the cell height follows the component
        // instead.
        double dy = c == 1 ? 0 : ((w - 2 * m) / s - gh) / 2;
        if (hint) dy += m / s;
        // The model shift that puts the left edge of the bounds at margin plus centring plus
        // column offset, all in model units.
        const double sx = m / s - g.x1 + dx + z.spalte * w / s;
        const double sy = z.inhaltOben / s - g.y1 + dy;
        z.verschiebung = {float(sx), float(sy)};
        z.verschieben = std::fabs(sx) > kBiboToleranz || std::fabs(sy) > kBiboToleranz;
        int b;
        if (c == 1) {
            // With one column, the bottom is the component's drawn bottom after the shift, in
            // pixels. Caption space is added when captions are shown and the item has a
            // description.
            b = int(std::lround((double(g.y2) + sy) * s));
            if (!hint && posten[i].mitUnterschrift) b += kBiboSchrifthoehe + m;
        } else {
            b = z.oben + w;
        }
        z.zeichenUnten = b;
        // The margin below is added except in hint mode with several columns, where a cell is
        // exactly one square.
        if (!hint || c == 1) b += m;
        z.unten = b;
        r.zellen.push_back(z);
    }
    // Down to the last cell bottom: the last row's captions sit half a margin below their
    // cells' lines and would otherwise be cut at the end of the scrolled panel.
    r.hoehe = r.zellen.empty() ? 0 : r.zellen.back().unten;
    return r;
}

int TBiboRaster::Treffer(int x, int y) const {
    // No hit when cells have no width or the pixel lies above or left of the panel.
    if (zelle <= 0 || x < 0 || y < 0) return -1;
    // The column comes from x; pixels right of the last full column count as the last column.
    const int k = std::min(x / zelle, spalten - 1);
    // Walks down that column. Item i covers y from the bottom of the cell above it to its own
    // bottom, both ends included.
    for (size_t i = size_t(k); i < zellen.size(); i += size_t(spalten)) {
        const int vorher = i < size_t(spalten) ? 0 : zellen[i - size_t(spalten)].unten;
        if (y >= vorher && y <= zellen[i].unten) return int(i);
    }
    return -1;
}

std::vector<TBiboPosten> BiboPosten(const TEditor& seite) {
    std::vector<TBiboPosten> p;
    p.reserve(seite.Elemente.size());
    for (const auto& e : seite.Elemente) {
        const auto* b =
            e->Kind == ElementKind::Bauteil ? static_cast<const TBauteil*>(e.get()) : nullptr;
        // Every element gets a post, so post indices match Elemente. Only a component with a
        // non-empty description is marked as captioned.
        p.push_back({e->GetBounds(), b && !b->Beschreibung.isEmpty()});
    }
    return p;
}

int BiboVerschieben(TEditor& seite, const TBiboRaster& raster) {
    int n = 0;
    // Stops at the shorter of the page and the raster, so a raster computed for fewer elements
    // moves no others.
    for (size_t i = 0; i < seite.Elemente.size() && i < raster.zellen.size(); ++i) {
        if (!raster.zellen[i].verschieben) continue;
        seite.Elemente[i]->MoveBy(raster.zellen[i].verschiebung);
        ++n;
    }
    return n;
}

} // namespace torvi
