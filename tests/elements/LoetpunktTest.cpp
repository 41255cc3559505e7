// Solder dots: fixed radius through every transform, drawing at the zoom, hit area, record.
#include "elements/Loetpunkt.h"
#include "support/Records.h"
#include "support/TestKontext.h"
#include "surface/RecordingSurface.h"

#include <gtest/gtest.h>

using namespace torvi;
using namespace torvi::test;

namespace {

// Sets a view transform for one test and puts the old one back on destruction, including when an
// ASSERT leaves the test early. The member initializer runs before the constructor body, so saved
// holds the old value before it is overwritten.
struct TViewGuard {
    TViewTransform saved = TestKontext().ViewTransform;
    explicit TViewGuard(TViewTransform v) { TestKontext().ViewTransform = v; }
    ~TViewGuard() { TestKontext().ViewTransform = saved; }
};

} // namespace

TEST(Loetpunkt, RecordReadsAndWritesBackByteForByte) {
    TBytes t;
    t.U8(8);
    // The two F32 values after the common part are the centre. The radius is not read from the
    // record and stays 6.
    CommonPart(t, true, false, 2, 0, 0x0000FF, true).F32(100.5f).F32(-20.25f);
    TElementPtr e = ReadOne(t.b);
    ASSERT_TRUE(e);
    auto& dot = static_cast<TLoetpunkt&>(*e);
    EXPECT_EQ(dot.Mittelpunkt, (TPunkt{100.5f, -20.25f}));
    EXPECT_EQ(dot.FillColor, 0x0000FFu);
    EXPECT_TRUE(dot.FormLayer);
    EXPECT_EQ(dot.Radius, 6);
    // Writing the element again must give exactly the bytes that were read.
    EXPECT_EQ(WriteOne(dot), t.b);
}

TEST(Loetpunkt, NewDotIsABlackFilledDotWithoutOutline) {
    TLoetpunkt dot;
    EXPECT_TRUE(dot.NoLine);
    EXPECT_FALSE(dot.NoFill);
    EXPECT_EQ(dot.FillColor, 0u);
    EXPECT_EQ(dot.FillStyle, 0);
    EXPECT_EQ(dot.PenWidth, 2);
    EXPECT_EQ(dot.Radius, 6);
    std::vector<TPunkt*> handles;
    // A dot offers no handles, so it can only be moved, not resized.
    dot.AddHandles(handles);
    EXPECT_TRUE(handles.empty());
}

TEST(Loetpunkt, TransformsMoveTheCentreAndKeepTheRadius) {
    TLoetpunkt dot;
    dot.Mittelpunkt = {100, 50};
    // Scaling by 3 about the origin moves the centre from (100, 50) to (300, 150). The radius
    // stays 6, so the bounds are 294..306 by 144..156.
    dot.ScaleAbout({0, 0}, 3, 3);
    EXPECT_EQ(dot.Mittelpunkt, (TPunkt{300, 150}));
    EXPECT_EQ(dot.GetBounds(), (TRechteckF{294, 144, 306, 156}));
    dot.RotateAbout({300, 100}, kPi / 2); // 90 degrees clockwise: below becomes left
    // Relative to (300, 100) the centre sits at (0, 50); a quarter turn takes that to (-50, 0),
    // which is (250, 100).
    EXPECT_NEAR(dot.Mittelpunkt.x, 250, 1e-3);
    EXPECT_NEAR(dot.Mittelpunkt.y, 100, 1e-3);
    dot.MirrorH({200, 0});
    // Mirroring about x = 200 takes 250 to 150.
    EXPECT_NEAR(dot.Mittelpunkt.x, 150, 1e-3);
    EXPECT_EQ(dot.GetRefPoint(), dot.Mittelpunkt);
    EXPECT_EQ(dot.GetBounds().x2 - dot.GetBounds().x1, 12);
}

TEST(Loetpunkt, DrawsAFilledEllipseScaledWithTheZoom) {
    // Scale 2 with offsets 10 and 20 puts the centre (100, 50) at (210, 120) and makes the 6-unit
    // radius 12 pixels.
    TViewGuard view({2, 2, 10, 20});
    TLoetpunkt dot;
    dot.Mittelpunkt = {100, 50};
    int afterDraw = 0;
    dot.OnAfterDraw = [&] { ++afterDraw; };
    TRecordingSurface s;
    dot.Draw(s);
    ASSERT_EQ(s.ops.size(), 1u);
    const TRecordedOp& op = s.ops[0];
    EXPECT_TRUE(op.fill);
    EXPECT_FALSE(op.stroke); // no outline
    EXPECT_EQ(op.brush.color, 0u);
    // Centre (210, 120), radius 12 pixels; the far corner one pixel out.
    EXPECT_EQ(op.path.boundingRect(), QRectF(QPointF(198, 108), QPointF(223, 133)));
    EXPECT_EQ(afterDraw, 1);

    dot.Visible = false;
    // A hidden dot adds no operation and does not fire the callback again.
    dot.Draw(s);
    EXPECT_EQ(s.ops.size(), 1u);
    EXPECT_EQ(afterDraw, 1);
}

TEST(Loetpunkt, SelectedDotIsEntirelyInTheSelectionColour) {
    TLoetpunkt dot;
    dot.FillColor = 0x00FF00; // a filled shape would take the selection fill colour
    dot.NoLine = false;
    dot.SetSelected(true);
    TRecordingSurface s;
    dot.Draw(s);
    ASSERT_EQ(s.ops.size(), 1u);
    // Unlike a selected polygon, the dot's fill also takes the selection pen colour, not the
    // selection fill colour.
    EXPECT_EQ(s.ops[0].brush.color, Shared().SelectionPenColor);
    EXPECT_EQ(s.ops[0].pen.color, Shared().SelectionPenColor);
}

TEST(Loetpunkt, HitAreaIsTheDotGrownByToleranceAndHalfThePen) {
    TLoetpunkt dot;
    dot.Mittelpunkt = {100, 100};
    TRecordingSurface s; // identity mapping: tolerance 3 units, half pen 1
    // The reach is radius 6 + tolerance 3 + half pen 1 = 10 units, so 9 away hits and 11 away
    // misses.
    EXPECT_TRUE(dot.HitTest(s, 109, 100));
    EXPECT_TRUE(dot.HitTest(s, 100, 91));
    EXPECT_FALSE(dot.HitTest(s, 111, 100));
    // (108, 108) lies √128 ≈ 11.3 units from the centre, beyond 10, although both offsets are
    // under 10.
    EXPECT_FALSE(dot.HitTest(s, 108, 108)); // outside the circle, inside its square
    // The region asked for with true reaches at least 25 units from the centre.
    EXPECT_TRUE(dot.HitRegion(s, true).Contains(QPointF(125, 100)));
}
