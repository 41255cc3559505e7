// The page model: zoom and its limits, conversions, safe values and the order of painting.
#include "editor/Editor.h"
#include "elements/Polygon.h"
#include "surface/RecordingSurface.h"

#include <cmath>
#include <gtest/gtest.h>

namespace torvi {
namespace {

// Each case sets a page size in millimetres and a zoom, then checks the page in pixels, the zoom
// limit and the view scale. The cases agree with pixels being millimetres times zoom times ten,
// e.g. 297 × 0.2 × 10 = 594. The large 1189 × 841 page caps the zoom at 3, while the smaller pages
// reach 10.
TEST(Editor, PageSizeAndMaxZoom) {
    struct Fall {
        int32_t breite, hoehe;
        double zoom;
        int32_t px, py, maxZoom;
    };
    for (const Fall& f : {Fall{297, 210, 0.2, 594, 420, 10}, Fall{1189, 841, 0.2, 2378, 1682, 3},
                          Fall{210, 297, 0.5, 1050, 1485, 10}}) {
        TEditor e;
        e.BreiteMM = f.breite;
        e.HoeheMM = f.hoehe;
        e.SetzeZoom(f.zoom);
        EXPECT_EQ(e.PixelBreite(), f.px);
        EXPECT_EQ(e.PixelHoehe(), f.py);
        EXPECT_EQ(e.MaxZoom(), f.maxZoom);
        // The view transform's x scale holds the zoom itself as a float, not the zoom times ten
        // used for the page size.
        EXPECT_EQ(e.ZeichenKontext().ViewTransform.sx, float(f.zoom));
    }
}

// Page to pixel multiplies by the zoom and rounds half to even; pixel to page divides by the zoom
// and keeps the fraction.
TEST(Editor, ConversionsRoundHalfToEvenOneWayOnly) {
    TEditor e;
    e.SetzeZoom(0.5);
    EXPECT_EQ(e.PixelAusSeite({5, 3}), QPoint(2, 2)); // 2.5 -> 2, 1.5 -> 2
    // Pixel (3, 1) divided by 0.5 gives (6, 2) exactly, so no rounding shows here.
    EXPECT_EQ(e.SeiteAusPixel({3, 1}), (TPunkt{6, 2}));
    e.SetzeZoom(0.3);
    // 1 / 0.3 has a fraction, so an exact float match shows the result was not rounded to a whole
    // unit.
    EXPECT_FLOAT_EQ(e.SeiteAusPixel({1, 0}).x, float(1 / 0.3f)); // not rounded
}

// Steps out stop at 0.05 and steps in at 10, with an 800 × 600 visible area.
TEST(Editor, ZoomStepsStayInsideTheLimits) {
    TEditor e;
    e.SichtBreite = 800;
    e.SichtHoehe = 600;
    e.SetzeZoom(0.06);
    e.ZoomRaus();
    EXPECT_FLOAT_EQ(e.Zoom(), 0.05f);
    // From 0.051 the step out leaves the zoom unchanged rather than landing on 0.05, unlike the
    // step from 0.06 just above.
    e.SetzeZoom(0.051);
    e.ZoomRaus();
    EXPECT_FLOAT_EQ(e.Zoom(), 0.051f);
    e.SetzeZoom(8);
    e.ZoomRein();
    EXPECT_FLOAT_EQ(e.Zoom(), 10);
    e.ZoomRein();
    EXPECT_FLOAT_EQ(e.Zoom(), 10);
    // With TasteGedrueckt set, a step in leaves the zoom at 1.
    e.SetzeZoom(1);
    e.TasteGedrueckt = true;
    e.ZoomRein();
    EXPECT_FLOAT_EQ(e.Zoom(), 1);
}

TEST(Editor, ZoomRectangleOfZeroSizeEndsAtMaxZoomAndFitCentres) {
    TEditor e;
    e.SichtBreite = 800;
    e.SichtHoehe = 600;
    int verschoben = 0;
    e.OnAnsichtVerschoben = [&](TEditor&, bool, bool) { ++verschoben; };
    // A rectangle of zero size asks for an unbounded zoom; it ends at the limit of 10 and moves
    // the view once.
    e.ZoomRechteck({100, 100, 100, 100});
    EXPECT_FLOAT_EQ(e.Zoom(), 10);
    EXPECT_EQ(verschoben, 1);
    e.ZoomBlatt();
    // The page with its margin fits the visible area.
    EXPECT_LE(e.PixelBreite() * 1.005, 801);
    EXPECT_LE(e.PixelHoehe() * 1.005, 601);
    // The default 297 × 210 mm page is 594 × 420 pixels at 0.2, which already fits 800 × 600, so
    // fitting only zooms in.
    EXPECT_GE(e.Zoom(), 0.2);
}

// Two triangles spanning 200 × 200 units, at x 100 and x 1000, with y from 100 to 300.
TEST(Editor, ZoomAndCentreOnTheSelectionOfTheCurrentLayer) {
    TEditor e;
    e.SichtBreite = 800;
    e.SichtHoehe = 600;
    for (float x : {100.f, 1000.f}) {
        auto p = std::make_unique<TPolygon>();
        p->Punkte = {{x, 100}, {x + 200, 100}, {x + 200, 300}};
        e.Elemente.push_back(std::move(p));
    }
    int verschoben = 0;
    e.OnAnsichtVerschoben = [&](TEditor&, bool, bool) { ++verschoben; };
    // With nothing selected, neither call changes the default zoom of 0.2 or fires
    // OnAnsichtVerschoben.
    e.ZoomMarkierte(); // nothing selected: nothing happens
    e.ZentriereAufAuswahl();
    EXPECT_FLOAT_EQ(e.Zoom(), 0.2f);
    EXPECT_EQ(verschoben, 0);

    e.Elemente[0]->SetSelected(true);
    e.ZoomMarkierte();
    // (100, 100)-(300, 300) widened by 5 % a side: 220 units, 44 pixels at 0.2.
    EXPECT_FLOAT_EQ(e.Zoom(), float(0.2 * 600 / 44));
    // The scroll position puts the selection's centre (200, 200) in the middle of the view: its
    // pixel position minus half of 800 and of 600.
    EXPECT_EQ(e.ScrollPosH, e.PixelAusSeite({200, 200}).x() - 400);
    EXPECT_EQ(e.ScrollPosV, e.PixelAusSeite({200, 200}).y() - 300);
    EXPECT_EQ(verschoben, 1);

    e.SetzeZoom(1);
    e.ZentriereAufAuswahl();
    // At zoom 1 the centre (200, 200) lies at pixel 200, and 200 − 400 would be negative, so the
    // scroll stops at 0.
    EXPECT_EQ(e.ScrollPosH, 0); // centred as far as the page allows
    e.Elemente[0]->SetSelected(false);
    e.Elemente[1]->SetSelected(true);
    e.ZentriereAufAuswahl();
    // The second triangle's centre x is 1100, which is pixel 1100 at zoom 1, minus half the view
    // width.
    EXPECT_EQ(e.ScrollPosH, 1100 - 400);
    // One callback from ZoomMarkierte and one from each centring with a selection; the clamped
    // centring counts as well.
    EXPECT_EQ(verschoben, 3);

    e.FormblattModus = true; // a drawing element is no selection of the form
    // In form mode Auswahlgrenzen ignores the selected drawing element and reports no bounds.
    EXPECT_FALSE(e.Auswahlgrenzen());
}

// Absichern replaces non-positive page sizes, a zero grid, a non-finite origin and a NaN zoom with
// 297, 210, 10, (0, 0) and 0.2.
TEST(Editor, UnsafeValuesAreReplaced) {
    TEditor e;
    e.BreiteMM = 0;
    e.HoeheMM = -4;
    e.Raster = 0;
    e.Ursprung = {std::nanf(""), INFINITY};
    e.SetzeZoom(NAN);
    e.Absichern();
    EXPECT_EQ(e.BreiteMM, 297);
    EXPECT_EQ(e.HoeheMM, 210);
    EXPECT_EQ(e.Raster, 10);
    EXPECT_EQ(e.Ursprung, (TPunkt{0, 0}));
    EXPECT_FLOAT_EQ(e.Zoom(), 0.2f);
}

// Collects, in recording order, the x of each recorded line whose two ends share an x; in these
// tests those are the vertical grid lines.
std::vector<double> VertikaleLinien(const TRecordingSurface& s) {
    std::vector<double> x;
    for (const auto& op : s.OfType(TRecordedOp::Type::Line))
        if (op.points[0].x() == op.points[1].x()) x.push_back(op.points[0].x());
    return x;
}

// A grid step of 10 units is 2 pixels at zoom 0.2, below the five pixel minimum, and 10 pixels at
// zoom 1.
TEST(Editor, GridNeedsFivePixelsAndRunsThroughTheOrigin) {
    TEditor e;
    TRecordingSurface s;
    e.SetzeZoom(0.2); // 1 mm = 2 pixels: no grid
    e.Paint(s);
    EXPECT_TRUE(VertikaleLinien(s).empty());

    e.SetzeZoom(1); // 1 mm = 10 pixels
    e.Ursprung = {15, 0};
    s.ops.clear();
    e.Paint(s);
    // With the origin at x 15, the lines fall on 15 plus any multiple of 10, so the first one on
    // the page is at 5.
    const std::vector<double> x = VertikaleLinien(s);
    ASSERT_GE(x.size(), 3u);
    EXPECT_DOUBLE_EQ(x[0], 5);
    EXPECT_DOUBLE_EQ(x[1], 15);
    EXPECT_DOUBLE_EQ(x[2], 25);
    // 5, 15, ... 2975: the last one lies just beyond the page edge.
    EXPECT_EQ(x.size(), 298u);
    EXPECT_DOUBLE_EQ(x.back(), 2975);
}

// The first operation fills the background with palette entry 0; the dotted magnet line at x 400
// is drawn after everything else.
TEST(Editor, PaintsBackgroundGridThenElementsAndFormModeOnlyTheForm) {
    TEditor e;
    e.SetzeZoom(1);
    auto form = std::make_unique<TPolygon>();
    form->Punkte = {{10, 10}, {100, 10}, {100, 100}};
    form->SetFormLayer(true);
    auto zeichnung = std::make_unique<TPolygon>();
    zeichnung->Punkte = {{200, 200}, {300, 200}, {300, 300}};
    e.Elemente.push_back(std::move(form));
    e.Elemente.push_back(std::move(zeichnung));
    e.MagnetlinienV.push_back({400});

    TRecordingSurface s;
    e.Paint(s);
    ASSERT_FALSE(s.ops.empty());
    EXPECT_EQ(s.ops.front().type, TRecordedOp::Type::FillRect);
    EXPECT_EQ(s.ops.front().brush.color, TSeitenPalette::Standard().Eintraege[0]);
    // Grid lines, then the two polygons, then the magnet line.
    std::vector<size_t> pfade;
    // Indices of the path operations, one for each polygon, so their neighbours can be checked.
    for (size_t i = 0; i < s.ops.size(); ++i)
        if (s.ops[i].type == TRecordedOp::Type::Path) pfade.push_back(i);
    ASSERT_EQ(pfade.size(), 2u);
    // A line just before the first path shows that the grid is drawn before the elements.
    EXPECT_EQ(s.ops[pfade[0] - 1].type, TRecordedOp::Type::Line);
    EXPECT_EQ(s.ops.back().type, TRecordedOp::Type::Line);
    EXPECT_EQ(s.ops.back().pen.style, TPenStyle::Dot);

    // In form mode with grid and helpers off, the background uses palette entry 1, only the
    // form-layer polygon is painted, and no lines appear.
    e.FormblattModus = true;
    s.ops.clear();
    TMalOptionen ohneHilfen;
    ohneHilfen.Raster = false;
    ohneHilfen.Hilfen = false;
    e.Paint(s, ohneHilfen);
    EXPECT_EQ(s.ops.front().brush.color, TSeitenPalette::Standard().Eintraege[1]);
    EXPECT_EQ(s.OfType(TRecordedOp::Type::Path).size(), 1u);
    EXPECT_TRUE(s.OfType(TRecordedOp::Type::Line).empty());
}

// The polygon spans (10, 10) to (50, 50); a clip far away skips it, while an overlapping clip
// paints it.
TEST(Editor, AClipOutsideAnElementSkipsIt) {
    TEditor e;
    e.SetzeZoom(1);
    e.RasterSichtbar = false;
    auto p = std::make_unique<TPolygon>();
    p->Punkte = {{10, 10}, {50, 10}, {50, 50}};
    e.Elemente.push_back(std::move(p));
    TRecordingSurface s;
    TMalOptionen o;
    o.Clip = QRect(1000, 1000, 50, 50);
    e.Paint(s, o);
    EXPECT_TRUE(s.OfType(TRecordedOp::Type::Path).empty());
    o.Clip = QRect(0, 0, 30, 30);
    // The operations are not cleared between the two paints, so a count of one also shows that the
    // first paint recorded no path.
    e.Paint(s, o);
    EXPECT_EQ(s.OfType(TRecordedOp::Type::Path).size(), 1u);
}

} // namespace
} // namespace torvi
