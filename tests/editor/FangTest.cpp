// Snapping: grid with origin and ties, angle rules, rotation steps, magnet capture, the origin
// drag, connection snap and the rubber band.
#include "editor/Editor.h"
#include "editor/Gummiband.h"
#include "elements/Polyline.h"

#include <gtest/gtest.h>

namespace torvi {
namespace {

// Builds a snap state with the given grid and origin and every other setting at its default.
TFang MitRaster(int32_t raster, TPunkt ursprung = {0, 0}) {
    TFang f;
    f.Raster = raster;
    f.Ursprung = ursprung;
    return f;
}

TEST(Fang, GridRoundsTiesToEvenAndRunsThroughTheOrigin) {
    struct Fall {
        const char* name;
        int32_t raster;
        TPunkt ursprung;
        float ein, aus;
    };
    // 37 lies 12 from 25 and 13 from 50, so it goes to 25. Ties round the quotient to even: 12.5 /
    // 25 = 0.5 goes to 0, and 37.5 / 25 = 1.5 goes to 2, i.e. 50. With origin 15 the grid points
    // are 5, 15, 25; with origin −13 they include −3 and 7, and 0 lies nearer −3.
    const Fall faelle[] = {
        {"37 on 25", 25, {0, 0}, 37, 25},
        {"38 on 25", 25, {0, 0}, 38, 50},
        {"tie 12.5 to even 0", 25, {0, 0}, 12.5f, 0},
        {"tie 37.5 to even 50", 25, {0, 0}, 37.5f, 50},
        {"origin 15 grid 10", 10, {15, 15}, 19, 15},
        {"origin 15 grid 10 upward", 10, {15, 15}, 21, 25},
        {"negative origin", 10, {-13, -13}, 0, -3},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const TPunkt p = RasterPunkt(MitRaster(f.raster, f.ursprung), {f.ein, f.ein});
        EXPECT_FLOAT_EQ(p.x, f.aus);
        EXPECT_FLOAT_EQ(p.y, f.aus);
    }
}

// Shift, or grid snap switched off, returns the point and the offset unchanged.
TEST(Fang, ShiftOrGridOffLeavesPointsAndOffsetsAlone) {
    TFang f = MitRaster(25);
    f.Shift = true;
    EXPECT_EQ(RasterPunkt(f, {37, 12}), (TPunkt{37, 12}));
    EXPECT_EQ(RasterDelta(f, {37, 12}), (TPunkt{37, 12}));
    f.Shift = false;
    f.Einstellungen.RasterFang = false;
    EXPECT_EQ(RasterPunkt(f, {37, 12}), (TPunkt{37, 12}));
    f.Einstellungen.RasterFang = true;
    // Offsets ignore the origin.
    f.Ursprung = {7, 7};
    // RasterDelta snaps from zero: 37 / 25 = 1.48 gives 25, and −12.5 / 25 = −0.5 is a tie that
    // goes to even 0.
    EXPECT_EQ(RasterDelta(f, {37, -12.5f}), (TPunkt{25, 0}));
}

TEST(Fang, AngleSnapRulesAtTheListedDirections) {
    // Screen y grows downward, so the helper below subtracts the sine to make angles count
    // counterclockwise from prev.
    const TPunkt prev{1000, 1000};
    struct Fall {
        const char* name;
        int32_t schritt;
        TPunkt p;
        TPunkt erwartet;
    };
    const auto winkel = [&](double grad, double r) {
        return TPunkt{float(prev.x + r * std::cos(grad * kPi / 180)),
                      float(prev.y - r * std::sin(grad * kPi / 180))};
    };
    // The cases read WinkelFang in tenths of a degree: 100 gives 10 degree steps, so 231 and 241
    // degrees snap to 230 and 240.
    const TPunkt p230 = winkel(231, 100), p240 = winkel(241, 100);
    // (1010, 991) lies about 42 degrees from prev and snaps to 45 keeping its x, which puts y at
    // 990. Near-vertical and straight-down points take prev.x, and a flat one takes prev.y. At 230
    // degrees the tangent gives y from the kept x; at 240 degrees it gives x from the kept y.
    const Fall faelle[] = {
        {"45 degrees keeps x", 450, {1010, 991}, {1010, 990}},
        {"near vertical takes prev.x", 450, {1003, 980}, {1000, 980}},
        {"straight down", 450, {1002, 1050}, {1000, 1050}},
        {"flat keeps x", 450, {1050, 1004}, {1050, 1000}},
        {"230 by rule 3 keeps x",
         100,
         p230,
         {p230.x, float(prev.y - std::tan(230 * kPi / 180) * (p230.x - prev.x))}},
        {"240 by rule 2 keeps y",
         100,
         p240,
         {float(prev.x - (p240.y - prev.y) / std::tan(240 * kPi / 180)), p240.y}},
        {"off", 0, {1010, 991}, {1010, 991}},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        TFang f;
        f.Einstellungen.WinkelFang = c.schritt;
        const TPunkt q = WinkelPunkt(f, c.p, prev);
        EXPECT_NEAR(q.x, c.erwartet.x, 1e-3);
        EXPECT_NEAR(q.y, c.erwartet.y, 1e-3);
    }
    // Ctrl switches angle snap off whatever the step.
    TFang f;
    f.Ctrl = true;
    EXPECT_EQ(WinkelPunkt(f, {1010, 991}, prev), (TPunkt{1010, 991}));
}

// With y down on screen, a point straight above the start, at (0, −10), is at 90 degrees.
TEST(Fang, DirectionAngleIsCounterClockwiseOnScreen) {
    EXPECT_DOUBLE_EQ(Richtungswinkel({0, 0}, {10, 0}), 0);
    EXPECT_DOUBLE_EQ(Richtungswinkel({0, 0}, {0, -10}), 90);
    EXPECT_DOUBLE_EQ(Richtungswinkel({0, 0}, {-10, 0}), 180);
    EXPECT_DOUBLE_EQ(Richtungswinkel({0, 0}, {0, 10}), 270);
}

// The default step snaps 50 degrees to 45 and 70 to 90. With Ctrl, or with the step set to 0, the
// angle is rounded to tenths of a degree.
TEST(Fang, RotationSnapsToTheStepOrTenthsOfADegree) {
    const double grad = kPi / 180;
    TFang f;
    EXPECT_NEAR(DrehWinkel(f, 50 * grad), 45 * grad, 1e-12);
    EXPECT_NEAR(DrehWinkel(f, 70 * grad), 90 * grad, 1e-12);
    f.Ctrl = true;
    EXPECT_NEAR(DrehWinkel(f, 50.04 * grad), 50.0 * grad, 1e-9);
    f.Ctrl = false;
    f.Einstellungen.DrehWinkelFang = 0;
    EXPECT_NEAR(DrehWinkel(f, 12.36 * grad), 12.4 * grad, 1e-9);
}

// Grid 10 at zoom 1. With a move of 385 the left edge lands at 485, 15 from the line at 500, and
// is pulled onto it: a move of 400. With a move of 290 the right edge lands at 490, and with 145
// the bottom edge lands at 295; both are caught. With a move of 370 the nearer edge is 30 away,
// which is out of reach.
TEST(Fang, MagnetLinesCaptureEdgesWithSignedDistances) {
    TFang f = MitRaster(10);
    f.Zoom = 1;
    const std::vector<TMagnetlinieV> v{{500}};
    const std::vector<TMagnetlinieH> h{{300}};
    // Left edge 100 moved by 385 comes within 15 px of x = 500: it lands there.
    const TRechteckF g{100, 100, 200, 150};
    EXPECT_EQ(MagnetDelta(f, v, h, g, {385, 0}), (TPunkt{400, 0}));
    // The right edge catches too; the bottom edge on the horizontal line.
    EXPECT_EQ(MagnetDelta(f, v, h, g, {290, 145}), (TPunkt{300, 150}));
    // Beyond the reach nothing happens; Shift and hidden lines switch it off.
    EXPECT_EQ(MagnetDelta(f, v, h, g, {370, 0}), (TPunkt{370, 0}));
    f.Shift = true;
    EXPECT_EQ(MagnetDelta(f, v, h, g, {385, 0}), (TPunkt{385, 0}));
    f.Shift = false;
    f.Einstellungen.MagnetlinienAusgeblendet = true;
    EXPECT_EQ(MagnetDelta(f, v, h, g, {385, 0}), (TPunkt{385, 0}));
    f.Einstellungen.MagnetlinienAusgeblendet = false;
    // An edge at negative x: the line at 10 must not catch an edge at -10 (the absolute value
    // would).
    const std::vector<TMagnetlinieV> nahNull{{10}};
    const TRechteckF links{-100, 0, -60, 10};
    EXPECT_EQ(MagnetDelta(f, nahNull, {}, links, {90, 0}), (TPunkt{90, 0}));
    EXPECT_EQ(MagnetDelta(f, nahNull, {}, links, {105, 0}), (TPunkt{110, 0}));
    // A wide grid on screen widens the reach.
    f.Raster = 50;
    f.Zoom = 1;
    EXPECT_EQ(MagnetDelta(f, v, h, g, {360, 0}), (TPunkt{400, 0}));
}

// A zero-size rectangle moved by 505 is 5 from both lines, and the later one, 510, wins. For the
// origin, x 497 is caught by 510 and the negative y ends at 0.
TEST(Fang, LaterMagnetLinesWinAndTheOriginIsNeverNegative) {
    TFang f = MitRaster(10);
    const std::vector<TMagnetlinieV> v{{500}, {510}};
    EXPECT_EQ(MagnetDelta(f, v, {}, {0, 0, 0, 0}, {505, 0}), (TPunkt{510, 0}));
    EXPECT_EQ(UrsprungPunkt(f, v, {}, {497, -7}), (TPunkt{510, 0}));
    f.Shift = true;
    EXPECT_EQ(UrsprungPunkt(f, v, {}, {497, 33}), (TPunkt{497, 33}));
}

// The origin drag, step by step: UrsprungZugBeginnen shows the marker. Each UrsprungZug snaps to
// the grid and returns whether the origin moved. A negative x is held at 0. UrsprungZugEnde hides
// the marker and keeps the last origin.
TEST(Fang, OriginDraggedFromTheCornerSnapsAndShowsItsMarkerWhileItLasts) {
    TEditor e;
    e.SetzeZoom(1);
    int neuGemalt = 0;
    e.OnNeuMalen = [&](TEditor&, bool seite) {
        EXPECT_FALSE(seite) << "the page picture stays; only the figures change";
        ++neuGemalt;
    };
    e.UrsprungZugBeginnen();
    ASSERT_TRUE(e.Rueckmeldung.Ursprung.has_value());
    EXPECT_TRUE(e.UrsprungZug({203, 398}));
    EXPECT_EQ(e.Ursprung, (TPunkt{200, 400})) << "snapped to the grid";
    EXPECT_EQ(*e.Rueckmeldung.Ursprung, e.Ursprung);
    EXPECT_FALSE(e.UrsprungZug({201, 402})) << "the same grid point: nothing to redraw";
    EXPECT_TRUE(e.UrsprungZug({-30, 55}));
    EXPECT_EQ(e.Ursprung, (TPunkt{0, 60})) << "never left of the page";
    e.UrsprungZugEnde();
    EXPECT_FALSE(e.Rueckmeldung.Ursprung.has_value());
    EXPECT_EQ(e.Ursprung, (TPunkt{0, 60}));
    EXPECT_TRUE(e.UndoListe.empty()) << "like the corner menu, the origin takes no undo step";
    EXPECT_GE(neuGemalt, 3);
}

class FangSeite : public ::testing::Test {
protected:
    void SetUp() override {
        // At zoom 1 the ten-pixel connection reach is ten page units.
        e.SetzeZoom(1);
        // A line from (100, 100) to (300, 100) and one from (300, 100) to (300, 300).
        e.Elemente.push_back(Linie({{100, 100}, {300, 100}}));
        e.Elemente.push_back(Linie({{300, 100}, {300, 300}}));
    }
    static TElementPtr Linie(std::vector<TPunkt> p) {
        auto l = std::make_unique<TPolyline>();
        l->Punkte = std::move(p);
        return l;
    }
    // Casts element i to a polyline; only valid for elements that are TPolyline, as all of the
    // fixture's are.
    TPolyline& L(size_t i) { return static_cast<TPolyline&>(*e.Elemente[i]); }
    TEditor e;
};

// (305, 96) is about 6.4 from the shared end (300, 100), so it is moved there in place; (320, 100)
// is 20 away and stays.
TEST_F(FangSeite, ConnectionSnapFindsPointsWithinTenPixels) {
    TPunkt p{305, 96};
    EXPECT_TRUE(e.AnschlussPunkt(p));
    EXPECT_EQ(p, (TPunkt{300, 100}));
    p = {320, 100};
    EXPECT_FALSE(e.AnschlussPunkt(p));
    EXPECT_EQ(p, (TPunkt{320, 100}));
    // Off, or only excluded candidates: nothing.
    e.FangEinstellungen->AnschlussFang = false;
    p = {305, 96};
    EXPECT_FALSE(e.AnschlussPunkt(p));
    e.FangEinstellungen->AnschlussFang = true;
    // With both lines selected and selected elements excluded, no candidate is left.
    e.Elemente[0]->Selected = e.Elemente[1]->Selected = true;
    EXPECT_FALSE(e.AnschlussPunkt(p, {.Ausgewaehlte = true}));
}

// Bewegte lists the addresses of points that move along; a candidate among them, or at the same
// place as one of them, does not count. Both ends at (300, 100) sit at one place, so the target
// returns only once the list is empty.
TEST_F(FangSeite, ConnectionSnapRejectsPointsTheRubberBandMoves) {
    // The second line's start moves along: only the first line's end is a target, and it is
    // at the same place, so the second candidate wins only if the first is excluded.
    std::vector<TPunkt*> bewegte{&L(0).Punkte[1], &L(1).Punkte[0]};
    TPunkt p{302, 102};
    EXPECT_FALSE(e.AnschlussPunkt(p, {}, bewegte));
    bewegte.pop_back();
    p = {302, 102};
    EXPECT_FALSE(e.AnschlussPunkt(p, {}, bewegte)) << "same place, still a moving point";
    bewegte.clear();
    EXPECT_TRUE(e.AnschlussPunkt(p, {}, bewegte));
}

TEST_F(FangSeite, ConnectionDeltaLandsTheFirstPointAndMarksEveryHit) {
    // Two own points 200 apart moved so that both come near the ends of line 0.
    TPunkt a{0, 0}, b{200, 0};
    std::vector<TPunkt*> eigene{&a, &b};
    TPunkt d{103, 97};
    std::vector<TPunkt> marken;
    const TFang f = e.Fang();
    const TPunktFang fang = [&](TPunkt& p) { return e.AnschlussPunkt(p); };
    EXPECT_TRUE(AnschlussDelta(f, eigene, fang, d, marken));
    EXPECT_EQ(d, (TPunkt{100, 100}));
    ASSERT_EQ(marken.size(), 2u);
    EXPECT_EQ(marken[1], (TPunkt{300, 100}));
    d = {150, 150};
    EXPECT_FALSE(AnschlussDelta(f, eigene, fang, d, marken));
    EXPECT_TRUE(marken.empty());
}

TEST_F(FangSeite, RubberBandTakesAttachedEndsAndTidiesCollapsedLines) {
    // A third short line hangs on (300, 300) with its start; select line 1.
    e.Elemente.push_back(Linie({{300, 300}, {300, 300}, {310, 300}}));
    e.Elemente[1]->Selected = true;
    TGummiband g = SammleGummiband(*e.FangEinstellungen, e.Elemente, false, false);
    EXPECT_EQ(g.Eigene.size(), 2u);
    ASSERT_EQ(g.Linien.size(), 2u);
    EXPECT_EQ(g.Bewegte.size(), 3u);
    g.Verschieben({10, 0});
    L(1).Punkte[0].x += 10;
    L(1).Punkte[1].x += 10;
    EXPECT_EQ(L(0).Punkte[1], (TPunkt{310, 100}));
    // Line 2 is now (310,300) (310,300) (310,300): collapses and goes.
    EXPECT_EQ(g.Aufraeumen(e.Elemente), 1);
    EXPECT_EQ(e.Elemente.size(), 2u);
    // Placement and a switched-off band take no lines along.
    EXPECT_TRUE(SammleGummiband(*e.FangEinstellungen, e.Elemente, false, true).Linien.empty());
    e.FangEinstellungen->Gummiband = false;
    EXPECT_TRUE(SammleGummiband(*e.FangEinstellungen, e.Elemente, false, false).Bewegte.empty());
}

} // namespace
} // namespace torvi
