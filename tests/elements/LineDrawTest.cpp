// What polylines and polygons draw, seen through the recording surface and in real pixels.
#include "elements/LineEnd.h"
#include "elements/LinePattern.h"
#include "elements/Polygon.h"
#include "elements/Polyline.h"
#include "support/TestKontext.h"
#include "surface/PainterSurface.h"
#include "surface/RecordingSurface.h"

#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace torvi {
namespace {

using Op = TRecordedOp::Type;

// Fixture that gives every test a one-to-one view: in these tests the transform reads as x scale,
// y scale, x offset, y offset, so page units equal device pixels.
class LineDraw : public ::testing::Test {
protected:
    void SetUp() override { TestKontext().ViewTransform = {1, 1, 0, 0}; }
    // The view transform lives in the shared test context, so it is reset here or later tests
    // would inherit this mapping.
    void TearDown() override { TestKontext().ViewTransform = {}; }
};

// Builds a polyline from its points and a pattern index; the default index 0 is the solid line,
// which draws as a single operation.
std::unique_ptr<TPolyline> Line(std::vector<TPunkt> pts, uint8_t pattern = 0) {
    auto l = std::make_unique<TPolyline>();
    l->Punkte = std::move(pts);
    l->LineStyle = pattern;
    return l;
}

// Sums the straight distances between consecutive points, so a run with fewer than two points
// measures 0; for example (7,0), (12,0), (12,3) gives 5 + 3 = 8.
double Length(const QPolygonF& run) {
    double d = 0;
    for (qsizetype i = 0; i + 1 < run.size(); ++i)
        d += std::hypot(run[i + 1].x() - run[i].x(), run[i + 1].y() - run[i].y());
    return d;
}

// Pattern 2 and an arrow end are set so that a visible line draws dashes and an end shape. Either
// way, a hidden element must leave the surface empty and must not fire its after-draw callback.
TEST_F(LineDraw, InvisibleElementsDrawNothingAndRaiseNothing) {
    auto line = Line({{0, 0}, {100, 0}}, 2);
    line->EndEnde = kEndArrow;
    auto poly = std::make_unique<TPolygon>();
    poly->Punkte = {{0, 0}, {10, 0}, {10, 10}};
    for (TElement* e : std::initializer_list<TElement*>{line.get(), poly.get()}) {
        int raised = 0;
        // The counter is captured by reference so the loop can read how often the callback ran.
        e->OnAfterDraw = [&] { ++raised; };
        e->Visible = false;
        TRecordingSurface s;
        e->Draw(s);
        EXPECT_TRUE(s.ops.empty());
        EXPECT_EQ(raised, 0);
        e->Visible = true;
        // The same surface is reused: the hidden draw added nothing, so any operation now comes
        // from the visible draw.
        e->Draw(s);
        EXPECT_FALSE(s.ops.empty());
        EXPECT_GE(raised, 1);
    }
}

// With the polygon selected, the outline always takes the selection pen colour. The fill depends
// on the fill colour: 0 takes the pen colour, white stays white, and any other colour takes the
// selection fill colour.
TEST_F(LineDraw, SelectionColours) {
    const TFarbe pen = Shared().SelectionPenColor, fill = Shared().SelectionFillColor;
    const struct {
        TFarbe fillColour;
        TFarbe drawnFill;
    } cases[] = {{0, pen}, {0xFFFFFF, 0xFFFFFF}, {0x123456, fill}};
    for (const auto& c : cases) {
        TPolygon p;
        p.Punkte = {{0, 0}, {50, 0}, {50, 50}};
        p.NoFill = false;
        p.FillColor = c.fillColour;
        p.SetSelected(true);
        TRecordingSurface s;
        p.Draw(s);
        const auto paths = s.OfType(Op::Path);
        ASSERT_EQ(paths.size(), 1u);
        EXPECT_EQ(paths[0].pen.color, pen);
        // The fill colour is printed in hex so a failing case can be told apart.
        EXPECT_EQ(paths[0].brush.color, c.drawnFill) << std::hex << c.fillColour;
    }
    auto l = Line({{0, 0}, {10, 10}});
    l->SetSelected(true);
    TRecordingSurface s;
    l->Draw(s);
    EXPECT_EQ(s.ops.at(0).pen.color, pen);
}

// Setting a NotXor pen on the surface before drawing marks this as a drag preview. Even with a
// fill and no line, the polygon then gives a solid, stroked, unfilled path in the selection pen
// colour.
TEST_F(LineDraw, DragPreviewOfAPolygonIsAnOutlineOnly) {
    TPolygon p;
    p.Punkte = {{0, 0}, {50, 0}, {50, 50}};
    p.NoFill = false;
    p.NoLine = true;
    TRecordingSurface s;
    TPen preview;
    preview.mode = TPenMode::NotXor;
    s.SetPen(preview);
    p.Draw(s);
    const auto op = s.OfType(Op::Path).at(0);
    EXPECT_TRUE(op.stroke);
    EXPECT_FALSE(op.fill);
    EXPECT_EQ(op.pen.style, TPenStyle::Solid);
    EXPECT_EQ(op.pen.color, Shared().SelectionPenColor);
}

// With only two points there is no area to fill, so a polyline operation is expected and no path.
TEST_F(LineDraw, TwoPointPolygonIsALine) {
    TPolygon p;
    p.Punkte = {{0, 0}, {50, 20}};
    p.NoFill = false;
    TRecordingSurface s;
    p.Draw(s);
    EXPECT_TRUE(s.OfType(Op::Path).empty());
    EXPECT_EQ(s.OfType(Op::Polyline).size(), 1u);
}

TEST_F(LineDraw, DashCutByACornerContinuesOnTheNextSegment) {
    // Pen width 0 gives u = 1: pattern 2 is 5 on, 2 off. The first segment is 12 long, so the
    // second dash has 2 pixels before the corner and must go on for 3 after it.
    auto l = Line({{0, 0}, {12, 0}, {12, 20}}, 2);
    l->PenWidth = 0;
    TRecordingSurface s;
    l->Draw(s);
    // Each dash is recorded as its own polyline operation, so the runs can be measured one by one.
    const auto runs = s.OfType(Op::Polyline);
    ASSERT_GE(runs.size(), 2u);
    EXPECT_DOUBLE_EQ(Length(runs[0].points), 5);
    // The first dash covers 0 to 5 and the 2-long gap ends at 7, so the second dash must start at
    // (7,0).
    EXPECT_EQ(runs[1].points.first(), QPointF(7, 0));
    EXPECT_EQ(runs[1].points[1], QPointF(12, 0)); // through the corner
    EXPECT_DOUBLE_EQ(Length(runs[1].points), 5);
    // The last run is left out because the end of the line may cut it short; every dash between
    // the first and the last must be full length.
    for (size_t i = 2; i + 1 < runs.size(); ++i) EXPECT_DOUBLE_EQ(Length(runs[i].points), 5);
}

TEST_F(LineDraw, RepeatedPointsDoNotBreakThePattern) {
    // The arguments here are pattern 3, pen width 1 and single colour. The extra point makes a
    // zero-length segment, and the walk must not restart or shift the pattern there.
    const auto lengths = PatternLengths(3, 1, false);
    const QPolygonF plain({{0, 0}, {40, 0}, {40, 40}});
    const QPolygonF repeated({{0, 0}, {40, 0}, {40, 0}, {40, 40}});
    const auto a = WalkPattern(plain, lengths, false);
    const auto b = WalkPattern(repeated, lengths, false);
    EXPECT_EQ(a.runs[0], b.runs[0]);
}

// A line that runs far beyond the device: only the dashes that can be seen are made, and they
// lie exactly where walking the whole line puts them.
TEST_F(LineDraw, APatternOutsideTheDeviceIsSkippedWithoutMovingTheDashesInside) {
    const QRectF window(0, 0, 800, 600);
    // Starting about 200,000 units left of the window and running 150,000 units down and back, the
    // line would give a great many dashes if it were walked dash by dash.
    const QPolygonF lang({{-200003, 300}, {500, 300}, {500, 150001}, {-7, 150001}, {-7, 200}});
    auto sichtbar = [&](const std::vector<QPolygonF>& runs) {
        std::vector<QPolygonF> innen;
        for (const QPolygonF& r : runs)
            if (r.boundingRect().adjusted(-1, -1, 1, 1).intersects(window)) innen.push_back(r);
        return innen;
    };
    for (uint8_t muster = 1; muster < kLinePatternCount; ++muster)
        for (bool zweifarbig : {false, true}) {
            const auto lengths = PatternLengths(muster, 2, zweifarbig);
            const auto ganz = WalkPattern(lang, lengths, zweifarbig);
            const auto begrenzt = WalkPattern(lang, lengths, zweifarbig, window);
            for (int farbe = 0; farbe < 2; ++farbe) {
                // The walk clipped to the window must give exactly the visible dashes of the full
                // walk, so skipping the far part keeps the phase of the pattern.
                EXPECT_EQ(sichtbar(begrenzt.runs[farbe]), sichtbar(ganz.runs[farbe]))
                    << int(muster) << " " << zweifarbig << " colour " << farbe;
                // Fewer than 600 runs shows that the part outside the window is skipped, not
                // walked.
                EXPECT_LT(begrenzt.runs[farbe].size(), 600u) << int(muster);
            }
            EXPECT_FALSE(sichtbar(begrenzt.runs[0]).empty());
        }
}

TEST_F(LineDraw, FarAwayAndBrokenPointsEndTheWalk) {
    const auto lengths = PatternLengths(1, 0, false);
    const QRectF window(0, 0, 800, 600);
    // Astronomic coordinates, as a damaged file may hold: a short walk, whatever it shows.
    const auto weit =
        WalkPattern(QPolygonF({{-1e30, 10}, {1e30, 10}, {1e30, -1e30}}), lengths, false, window);
    EXPECT_LT(weit.runs[0].size(), 1000u);
    // Far, but not beyond what a float keeps exactly: the visible part is dashed.
    const auto fern = WalkPattern(QPolygonF({{-3e7, 10}, {3e7, 10}}), lengths, false, window);
    EXPECT_GT(fern.runs[0].size(), 100u);
    EXPECT_LT(fern.runs[0].size(), 1000u);
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The infinite and NaN points make segments that cannot be walked. The walk must carry on past
    // them rather than stop, so the last segment, (0,5) to (40,5), still gets dashes.
    const auto kaputt =
        WalkPattern(QPolygonF({{0, 0}, {inf, 0}, {nan, 5}, {0, 5}, {40, 5}}), lengths, false);
    EXPECT_FALSE(kaputt.runs[0].empty()); // the finite segment at the end is drawn
}

TEST_F(LineDraw, PatternTablesScaleWithThePenWidth) {
    // Screen pen width 3 gives u = 4.
    EXPECT_EQ(PatternLengths(1, 3, false), (std::vector<double>{4, 8}));
    // Every entry is a multiple of u = 4, while pattern 5 in the next check keeps a 1 that is not.
    EXPECT_EQ(PatternLengths(4, 3, false), (std::vector<double>{4, 8, 4, 8, 20, 8}));
    EXPECT_EQ(PatternLengths(5, 3, false), (std::vector<double>{1, 4}));
    // A negative width, as a damaged file may give, draws as the thinnest line does.
    EXPECT_EQ(PatternLengths(2, -7, false), PatternLengths(2, 0, false));
    EXPECT_EQ(PatternLengths(2, INT32_MIN, true), PatternLengths(2, 0, true));
    // For width 0 and 3, u is the width plus one. Here that gives 2147483647 + 1 = 2147483648,
    // which does not fit in a 32-bit int, so the value must be formed in a wider type.
    EXPECT_EQ(PatternLengths(1, INT32_MAX, false)[0], double(INT32_MAX) + 1);
    // In two colours pattern 2 has its own table, 6u then 2u, which is 24 and 8.
    EXPECT_EQ(PatternLengths(2, 3, true), (std::vector<double>{24, 8}));
    EXPECT_EQ(PatternLengths(6, 3, true), (std::vector<double>{4, 8}));
    // Pattern 0 is solid and has no table, so the walk has nothing to dash.
    EXPECT_TRUE(PatternLengths(0, 3, false).empty());
}

TEST_F(LineDraw, TwoColourLinesAlternateColoursAndSolidIgnoresTheSecond) {
    auto l = Line({{0, 0}, {100, 0}}, 1);
    l->PenWidth = 0;
    l->Zweifarbig = true;
    l->PenColor = 0x0000FF;
    l->Farbe2 = 0x00FF00;
    TRecordingSurface s;
    l->Draw(s);
    bool first = false, second = false;
    // Both colours must appear among the dashes, and each dash is drawn one device pixel wide
    // although the pen width is 0.
    for (const auto& op : s.OfType(Op::Polyline)) {
        first |= op.pen.color == 0x0000FFu;
        second |= op.pen.color == 0x00FF00u;
        EXPECT_EQ(op.deviceWidth, 1); // one pixel wider than the single-colour pen
    }
    EXPECT_TRUE(first && second);

    // Once the line is solid, one operation in the first colour is expected, and the second colour
    // is not used.
    l->LineStyle = 0;
    TRecordingSurface solid;
    l->Draw(solid);
    ASSERT_EQ(solid.ops.size(), 1u);
    EXPECT_EQ(solid.ops[0].pen.color, 0x0000FFu);
}

TEST_F(LineDraw, PatternAboveSixIsResetToSolid) {
    // Pattern 9 is outside the table. Drawing writes 0 back into the element's LineStyle and then
    // draws a single solid operation.
    auto l = Line({{0, 0}, {100, 0}}, 9);
    TRecordingSurface s;
    l->Draw(s);
    EXPECT_EQ(l->LineStyle, 0);
    EXPECT_EQ(s.ops.size(), 1u);
}

TEST_F(LineDraw, ArrowheadMeasuresAsTheSizesSay) {
    // Width 2: medium s = 6, so 3.4 * 6 = 20.4 long and 10.8 wide; small is half, large twice.
    TestKontext().ViewTransform = {10, 10, 0, 0};
    const struct {
        int size;
        double factor;
    } sizes[] = {{0, 0.5}, {1, 1}, {2, 2}};
    for (const auto& c : sizes) {
        auto l = Line({{0, 50}, {100, 50}});
        l->PenWidth = 2;
        l->EndEnde = kEndArrow;
        l->PfeilGroesse = c.size;
        TRecordingSurface s;
        l->Draw(s);
        const auto heads = s.OfType(Op::Path);
        ASSERT_EQ(heads.size(), 1u);
        const QRectF b = heads[0].points.boundingRect();
        EXPECT_NEAR(b.width(), 204 * c.factor, 1) << c.size;
        EXPECT_NEAR(b.height(), 108 * c.factor, 1) << c.size;
        // The line ends at x = 100 units, which is 1000 pixels, so the head's tip lies on the
        // line's end.
        EXPECT_NEAR(b.right(), 1000, 0.5);
        EXPECT_TRUE(heads[0].fill);
        // The head is filled with the line's own pen colour.
        EXPECT_EQ(heads[0].brush.color, l->PenColor);
    }
}

TEST_F(LineDraw, ThickLineInksPixelsOnItsPathOnly) {
    QImage image(100, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The surface lives only inside this block, so it is destroyed before the pixels are read.
        TPainterSurface s(&image);
        auto l = Line({{10, 30}, {90, 30}});
        l->PenWidth = 6;
        l->PenColor = 0x0000FF; // red
        l->Draw(s);
    }
    // 0x0000FF comes out as qRgb(255, 0, 0), so the low byte of a TFarbe is red.
    EXPECT_EQ(image.pixel(50, 30), qRgb(255, 0, 0));
    // A 6-unit pen centred on y = 30 covers y = 32 but not y = 40, and nothing is inked left of
    // the start at x = 10.
    EXPECT_EQ(image.pixel(50, 32), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(50, 40), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(5, 30), qRgb(255, 255, 255));
}

} // namespace
} // namespace torvi
