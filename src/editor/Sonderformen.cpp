// The special shapes' elements and geometry.
#include "editor/Sonderformen.h"

#include "elements/Bezier.h"
#include "elements/Gruppe.h"
#include "elements/Polygon.h"
#include "elements/Polyline.h"
#include "elements/Text.h"

#include <algorithm>
#include <cmath>

namespace torvi {
namespace {

double Bogen(double grad) {
    return grad * kPi / 180.0;
}

// The points of a polygon or a line, whichever the shape was made as.
std::vector<TPunkt>* Punkte(TElement& e) {
    // Other kinds give null, and SpezialformBerechnen then leaves the element unchanged.
    if (e.Kind == ElementKind::Polygon) return &static_cast<TPolygon&>(e).Punkte;
    if (e.Kind == ElementKind::Polyline) return &static_cast<TPolyline&>(e).Punkte;
    if (e.Kind == ElementKind::Bezier) return &static_cast<TBezier&>(e).Punkte;
    return nullptr;
}

TElementPtr Linienzug(bool polygon, size_t n) {
    if (polygon) {
        auto p = std::make_unique<TPolygon>();
        p->Punkte.resize(n);
        return p;
    }
    auto l = std::make_unique<TPolyline>();
    l->Punkte.resize(n);
    return l;
}

// The frame's width gives both the radius and the centre's offset in y, so the frame is taken as
// square. The -90 puts the first corner at the top: with 5 corners, i = 0 is at -90° and i = 1 at
// -18°. The extra point of a polyline lands on 270°, the first corner again, and closes the
// outline.
void Vieleck(std::vector<TPunkt>& pkt, const TSpezialform& p, const TRechteckF& f) {
    const double r = (double(f.x2) - f.x1) / 2;
    const double cx = f.x1 + r, cy = f.y1 + r;
    for (size_t i = 0; i < pkt.size(); ++i) {
        const double a = Bogen(360.0 / p.Ecken * double(i) + p.WinkelOffset - 90);
        pkt[i] = {float(cx + r * std::cos(a)), float(cy + r * std::sin(a))};
    }
}

// The angle works out to 180 / SternZacken * i + SternWinkelOffset + 90; even indices take the
// inner radius, odd ones the outer. Example: 5 spikes and depth 50 give inner radius r / 2, i = 0
// at 90° inside and i = 1 at 126° outside. The extra point of a polyline at i = 2 * SternZacken
// comes back to 90°.
void Stern(std::vector<TPunkt>& pkt, const TSpezialform& p, const TRechteckF& f) {
    const double r = (double(f.x2) - f.x1) / 2;
    const double ri = (100.0 - p.SternZackenTiefe) * r / 100;
    const double cx = f.x1 + r, cy = f.y1 + r;
    for (size_t i = 0; i < pkt.size(); ++i) {
        const double b =
            Bogen((360.0 / p.SternZacken * double(i) + 2.0 * p.SternWinkelOffset + 180) / 2);
        const double radius = i % 2 == 0 ? ri : r;
        pkt[i] = {float(cx + radius * std::cos(b)), float(cy + radius * std::sin(b))};
    }
}

// w is a quarter period. Example: one oscillation, x1 = 0, x2 = 400 gives w = 100 and the points
// 0, 75, 125, 200, 275, 325, 400, with y at cy, y1, y1, cy, y2, y2, cy.
void Sinus(std::vector<TPunkt>& pkt, const TSpezialform& p, const TRechteckF& f) {
    const double cy = f.y1 + (double(f.y2) - f.y1) / 2;
    const double w = (double(f.x2) - f.x1) / (4.0 * p.SinusSchwingungen);
    if (pkt.empty()) return;
    pkt[0] = {f.x1, float(cy)};
    // Per period: towards y1 over two cubic segments, then towards y2, control points on the
    // frame's edges.
    const std::pair<double, int> schritt[6] = {{0, 0}, {0.75, 1}, {1.25, 1},
                                               {2, 0}, {2.75, 2}, {3.25, 2}};
    for (size_t i = 1; i < pkt.size(); ++i) {
        const size_t k = i / 6, m = i % 6;
        const double x = f.x1 + 4.0 * double(k) * w;
        const auto [anteil, seite] = schritt[m];
        const double y = seite == 1 ? f.y1 : seite == 2 ? f.y2 : cy;
        pkt[i] = {float(x + anteil * w), float(y)};
    }
}

// The members are read in the order SpezialformErzeugen added them: inner vertical lines, inner
// horizontal lines, the frame, then the labels column by column. The counter m depends on that
// order and on the same parameters.
void Tabelle(TGruppe& g, const TSpezialform& p, const TRechteckF& f) {
    const int c = p.TabSpalten, r = p.TabZeilen;
    size_t m = 0;
    auto linie = [&](std::vector<TPunkt> pkt) {
        static_cast<TPolyline&>(*g.Mitglieder[m++]).Punkte = std::move(pkt);
    };
    for (int k = 1; k < c; ++k) {
        const float x = float(f.x1 + (double(f.x2) - f.x1) / c * k);
        linie({{x, f.y1}, {x, f.y2}});
    }
    for (int k = 1; k < r; ++k) {
        const float y = float(f.y1 + (double(f.y2) - f.y1) / r * k);
        linie({{f.x1, y}, {f.x2, y}});
    }
    // c == 1 && r == 1 is the case of no inner lines, in which SpezialformErzeugen also adds the
    // frame.
    if (p.TabRahmen || (c == 1 && r == 1))
        linie({{f.x1, f.y1}, {f.x2, f.y1}, {f.x2, f.y2}, {f.x1, f.y2}, {f.x1, f.y1}});
    if (!p.TabText) return;
    // fabs and min allow the frame to be dragged in any direction. Example: a cell 300 by 100 with
    // TabTextHoehe 80 gives height 80, placed 30 in from the left and 10 down from the top.
    const double cw = std::fabs(double(f.x2) - f.x1) / c, ch = std::fabs(double(f.y2) - f.y1) / r;
    const double anteil = p.TabTextHoehe / 100.0;
    const int32_t h = std::max(5, RoundEven(std::min(cw, ch) * anteil));
    const double links = std::min(f.x1, f.x2), oben = std::min(f.y1, f.y2);
    for (int i = 0; i < c; ++i)
        for (int j = 0; j < r; ++j) {
            auto& t = static_cast<TText&>(*g.Mitglieder[m++]);
            // Only the height changes; the text and the font stay as they are.
            t.SetTextAndFont(t.Text, t.Schrift, false, h);
            t.PlaceAt(
                {float(links + i * cw + 0.1 * cw), float(oben + j * ch + ch * (1 - anteil) / 2)});
        }
}

} // namespace

// WinkelOffset and SternWinkelOffset get only an upper bound of 360; the counts get a lower bound
// of 3, and the table and sine values are clamped to 1..50 and 1..20.
TSpezialform TSpezialform::Begrenzt() const {
    TSpezialform p = *this;
    p.Seite = std::clamp(p.Seite, 0, 3);
    p.Ecken = std::max(3, p.Ecken);
    p.SternZacken = std::max(3, p.SternZacken);
    p.WinkelOffset = std::min(360, p.WinkelOffset);
    p.SternWinkelOffset = std::min(360, p.SternWinkelOffset);
    p.TabSpalten = std::clamp(p.TabSpalten, 1, 50);
    p.TabZeilen = std::clamp(p.TabZeilen, 1, 50);
    p.TabTextHoehe = std::max(5, p.TabTextHoehe);
    p.SinusSchwingungen = std::clamp(p.SinusSchwingungen, 1, 20);
    return p;
}

// Example: 26 gives Z, 27 gives AA, 28 gives AB, and 52 takes the i % 26 == 0 branch and gives AZ.
QString Spaltenname(int i) {
    const auto buchstabe = [](int n) { return QChar(char16_t(u'A' + n - 1)); };
    if (i <= 26) return QString(buchstabe(i));
    if (i % 26 == 0) return QString(buchstabe(i / 26 - 1)) + u'Z';
    return QString(buchstabe(i / 26)) + buchstabe(i % 26);
}

TElementPtr SpezialformErzeugen(const TSpezialform& roh) {
    const TSpezialform p = roh.Begrenzt();
    switch (p.Seite) {
    case 0:
        // A polyline gets one point more than the corners, which Vieleck puts back on the first
        // corner to close the outline.
        return Linienzug(p.VieleckPolygon, size_t(p.Ecken) + (p.VieleckPolygon ? 0 : 1));
    case 1:
        return Linienzug(p.SternPolygon, 2 * size_t(p.SternZacken) + (p.SternPolygon ? 0 : 1));
    case 2: {
        auto g = std::make_unique<TGruppe>();
        const int linien = (p.TabSpalten - 1) + (p.TabZeilen - 1);
        for (int k = 0; k < linien; ++k) g->Add(Linienzug(false, 2));
        // linien is 0 only for one column and one row, which matches the frame condition in
        // Tabelle.
        if (p.TabRahmen || linien == 0) g->Add(Linienzug(false, 5));
        if (p.TabText)
            for (int i = 1; i <= p.TabSpalten; ++i)
                for (int j = 1; j <= p.TabZeilen; ++j) {
                    auto t = std::make_unique<TText>();
                    t->Schrift = SchriftFromDefaults(Shared().TextDefaults);
                    t->SetText(Spaltenname(i) + QString::number(j));
                    g->Add(std::move(t));
                }
        return g;
    }
    default: {
        auto b = std::make_unique<TBezier>();
        // Six points per oscillation after the starting point, as Sinus fills them.
        b->Punkte.resize(6 * size_t(p.SinusSchwingungen) + 1);
        return b;
    }
    }
}

void SpezialformBerechnen(TElement& e, const TSpezialform& roh, const TRechteckF& rahmen) {
    // The same clamping as at creation, so that the point and member counts match what
    // SpezialformErzeugen made.
    const TSpezialform p = roh.Begrenzt();
    if (p.Seite == 2 && e.Kind == ElementKind::Gruppe) {
        Tabelle(static_cast<TGruppe&>(e), p, rahmen);
        return;
    }
    std::vector<TPunkt>* pkt = Punkte(e);
    if (!pkt) return;
    if (p.Seite == 0) Vieleck(*pkt, p, rahmen);
    if (p.Seite == 1) Stern(*pkt, p, rahmen);
    if (p.Seite == 3) Sinus(*pkt, p, rahmen);
}

} // namespace torvi
