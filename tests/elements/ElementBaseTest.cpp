// The factory, the common behaviour of all kinds and copies through the record.
#include "elements/Bezier.h"
#include "elements/ElementList.h"
#include "elements/Loetpunkt.h"
#include "elements/Polygon.h"
#include "elements/Polyline.h"
#include "support/TestKontext.h"
#include "surface/RecordingSurface.h"

#include <gtest/gtest.h>

namespace torvi {
namespace {

TEST(ElementBase, FactoryUsesTheLowSevenBitsAndRefusesOtherCodes) {
    // Codes are masked with 0x7F, so 0x85 reads as 5, a polygon. Kinds with no class, such as 13
    // and 0x7F, yield nullptr.
    EXPECT_EQ(CreateElement(4)->Kind, ElementKind::Polyline);
    EXPECT_EQ(CreateElement(0x85)->Kind, ElementKind::Polygon);
    EXPECT_EQ(CreateElement(0)->Kind, ElementKind::Linie);
    EXPECT_EQ(CreateElement(13), nullptr);
    EXPECT_EQ(CreateElement(0x7F), nullptr);
}

// A damaged file may place elements near the float range: their repaint area saturates at the
// int range instead of overflowing, and drawing them ends.
TEST(ElementBase, FarAwayElementsHaveASaturatedScreenRectAndDraw) {
    const float weit = 3e38f;
    std::vector<std::unique_ptr<TElement>> elemente;
    auto linie = std::make_unique<TPolyline>();
    linie->Punkte = {{-weit, -weit}, {weit, weit}};
    // A pen this wide, together with coordinates near the float maximum at zoom 3, drives the
    // screen rect past the int range, where it must clamp.
    linie->PenWidth = INT32_MAX;
    linie->LineStyle = 3;
    elemente.push_back(std::move(linie));
    auto kurve = std::make_unique<TBezier>();
    kurve->Punkte = {{-weit, 0}, {0, weit}, {weit, 0}, {0, -weit}};
    elemente.push_back(std::move(kurve));
    auto punkt = std::make_unique<TLoetpunkt>();
    punkt->Mittelpunkt = {weit, weit};
    elemente.push_back(std::move(punkt));
    TRecordingSurface s;
    s.bounds = QRectF(0, 0, 800, 600);
    TestKontext().ViewTransform = {3, 3, 0, 0};
    for (auto& e : elemente) {
        const TRechteckI r = e->GetScreenRect(s);
        EXPECT_LE(r.x1, r.x2) << int(e->Kind);
        EXPECT_LE(r.y1, r.y2) << int(e->Kind);
        e->Draw(s);
    }
    // Resets the shared view so later tests start from the default transform.
    TestKontext().ViewTransform = {};
}

TEST(ElementBase, NewElementsTakeTheCurrentDefaults) {
    // The defaults are cleared again before the checks, showing that the elements took copies at
    // construction.
    Shared().ShapeDefaults = {0x111111, 0x222222, 7, 3, true, false};
    Shared().LineDefaults.width = 9;
    Shared().LineDefaults.endEnd = 5;
    TPolygon p;
    TPolyline l;
    Shared().ShapeDefaults = {};
    Shared().LineDefaults = {};
    EXPECT_EQ(p.PenColor, 0x111111u);
    EXPECT_EQ(p.FillColor, 0x222222u);
    EXPECT_EQ(p.PenWidth, 7);
    EXPECT_TRUE(p.NoLine);
    EXPECT_FALSE(p.NoFill);
    EXPECT_EQ(l.PenWidth, 9);
    EXPECT_EQ(l.EndEnde, 5);
    // A polyline takes only the line defaults; its fill colour stays white.
    EXPECT_EQ(l.FillColor, 0xFFFFFFu); // fill fields keep the element defaults
}

TEST(ElementBase, SetColorKeepsWhiteWhite) {
    TPolygon p;
    p.PenColor = 0xFFFFFF;
    p.FillColor = 0x00FF00;
    // The new colour lands in the fill, while a white pen keeps its white.
    p.SetColor(0x0000FF);
    EXPECT_EQ(p.PenColor, 0xFFFFFFu);
    EXPECT_EQ(p.FillColor, 0x0000FFu);
}

TEST(ElementBase, TransformsMoveEveryPoint) {
    TPolyline l;
    l.Punkte = {{110, 100}, {100, 50}};
    // On screen, with y pointing down, this turns clockwise: (110,100) goes to (100,110) and
    // (100,50) goes to (150,100).
    l.RotateAbout({100, 100}, kPi / 2);
    EXPECT_NEAR(l.Punkte[0].x, 100, 1e-4);
    EXPECT_NEAR(l.Punkte[0].y, 110, 1e-4);
    EXPECT_NEAR(l.Punkte[1].x, 150, 1e-4);
    l.MirrorH({0, 0});
    EXPECT_NEAR(l.Punkte[1].x, -150, 1e-4);
    // Mirroring about y = 10 maps y = 110 to -90. Moving by (1,2) then gives -88.
    l.MirrorV({0, 10});
    EXPECT_NEAR(l.Punkte[0].y, -90, 1e-4);
    l.MoveBy({1, 2});
    EXPECT_NEAR(l.Punkte[0].y, -88, 1e-4);
    l.ScaleAbout({0, 0}, 2, 1);
    // Point 1 is at x = -150 + 1 = -149 after the move, and scaling x by 2 about 0 gives -298.
    EXPECT_NEAR(l.Punkte[1].x, -298, 1e-3);
    EXPECT_EQ(l.GetRefPoint(), l.Punkte[0]);
}

TEST(ElementBase, CopiesAreEqualThroughTheRecord) {
    TPolyline l;
    l.Punkte = {{1, 2}, {3, 4}};
    l.StartEnde = 3;
    l.Zweifarbig = true;
    l.FormLayer = true;
    TElementPtr c = CopyElement(l);
    TByteWriter a, b;
    WriteElement(a, l);
    WriteElement(b, *c);
    // Equal records mean the copy carries every serialized field; FormLayer is checked directly as
    // well.
    EXPECT_EQ(a.Data(), b.Data());
    EXPECT_TRUE(c->FormLayer);
}

} // namespace
} // namespace torvi
