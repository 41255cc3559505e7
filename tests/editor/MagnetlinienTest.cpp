// Magnet lines on the page: added from the menu inside the visible area or pulled out of a
// ruler, each as one undo step,
// grabbed, dragged on the grid and deleted by dragging off the page however large it is, and
// neither grabbed nor added while hidden or fixed; the view's scroll step at its edges.
#include "editor/Editor.h"
#include "support/SeitenTreiber.h"

#include <gtest/gtest.h>

namespace torvi {
namespace {

class Magnetlinien : public ::testing::Test {
protected:
    void SetUp() override {
        e.SetzeZoom(0.5);
        e.SichtBreite = 400;
        e.SichtHoehe = 300;
    }
    TEditor e;
    test::TSeitenTreiber d{e};
};

TEST_F(Magnetlinien, NewLinesStartInsideTheVisibleAreaSelectedAsOneUndoStep) {
    e.ScrollPosH = 100; // 200 units
    e.ScrollPosV = 50;  // 100 units
    int geaendert = 0;
    e.OnGeaendert = [&](TEditor&) { ++geaendert; };
    ASSERT_TRUE(e.NeueMagnetlinieV());
    ASSERT_TRUE(e.NeueMagnetlinieH());
    ASSERT_EQ(e.MagnetlinienV.size(), 1u);
    ASSERT_EQ(e.MagnetlinienH.size(), 1u);
    EXPECT_EQ(e.MagnetlinienV[0].x, 250.f);
    EXPECT_EQ(e.MagnetlinienH[0].y, 150.f);
    // Adding the second deselected the first.
    EXPECT_FALSE(e.MagnetlinienV[0].Selected);
    EXPECT_TRUE(e.MagnetlinienH[0].Selected);
    EXPECT_EQ(e.UndoListe.size(), 2u);
    EXPECT_GE(geaendert, 2);
}

TEST_F(Magnetlinien, HiddenOrFixedLinesAreNeitherAddedNorGrabbed) {
    struct Fall {
        const char* name;
        bool ausgeblendet, fixiert;
    } faelle[] = {{"hidden", true, false}, {"fixed", false, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TEditor s;
        test::TSeitenTreiber t{s};
        s.SetzeZoom(0.5);
        s.MagnetlinienV.push_back({400});
        s.FangEinstellungen->MagnetlinienAusgeblendet = f.ausgeblendet;
        s.FangEinstellungen->MagnetlinienFixiert = f.fixiert;
        EXPECT_FALSE(s.NeueMagnetlinieV());
        EXPECT_FALSE(s.NeueMagnetlinieH());
        EXPECT_TRUE(s.UndoListe.empty());
        t.Ziehe({400, 500}, {900, 500});
        ASSERT_EQ(s.MagnetlinienV.size(), 1u);
        EXPECT_EQ(s.MagnetlinienV[0].x, 400.f);
    }
}

TEST_F(Magnetlinien, DraggedLinesLandOnTheGridAndLeaveWhenDraggedOffThePage) {
    // A page two metres wide: the far part of a line must still be grabbed and moved.
    e.BreiteMM = 2000;
    e.MagnetlinienV.push_back({15000});
    e.MagnetlinienH.push_back({300});
    d.Ziehe({15001, 12000}, {15233, 12000});
    ASSERT_EQ(e.MagnetlinienV.size(), 1u);
    EXPECT_EQ(e.MagnetlinienV[0].x, 15230.f);
    d.Ziehe({15230, 12000}, {20000, 12000});
    EXPECT_TRUE(e.MagnetlinienV.empty());
    d.Ziehe({100, 300}, {100, -20});
    EXPECT_TRUE(e.MagnetlinienH.empty());
    // Each release is one undo step; undoing would bring the lines back.
    EXPECT_EQ(e.UndoListe.size(), 3u);
}

TEST_F(Magnetlinien, EscapeLetsGoOfAGrabbedCrossingOfBothKinds) {
    e.MagnetlinienV.push_back({400});
    e.MagnetlinienH.push_back({300});
    // Grabbed where the two cross: both are selected and dragged.
    d.Druecke({400, 300});
    d.Bewege({460, 340});
    ASSERT_TRUE(e.MagnetlinienV[0].Selected || e.MagnetlinienH[0].Selected);
    EXPECT_TRUE(d.Taste(Qt::Key_Escape));
    EXPECT_FALSE(e.MagnetlinienV[0].Selected);
    EXPECT_FALSE(e.MagnetlinienH[0].Selected);
    d.Lasse({460, 340});
    EXPECT_EQ(e.MagnetlinienV[0].x, 400.f) << "a cancelled grab moves nothing";
    EXPECT_EQ(e.MagnetlinienH[0].y, 300.f);
    EXPECT_TRUE(e.UndoListe.empty());
}

TEST_F(Magnetlinien, LinesPulledOutOfARulerStayOnlyWhenLetGoOnThePage) {
    e.LinealMagnetZiehen(true, {1234, 50});
    ASSERT_TRUE(e.Rueckmeldung.MagnetV);
    EXPECT_EQ(*e.Rueckmeldung.MagnetV, 1230.f);
    EXPECT_TRUE(e.LinealMagnetEnde(true, false));
    EXPECT_FALSE(e.Rueckmeldung.MagnetV);
    EXPECT_TRUE(e.MagnetlinienV.empty());
    e.LinealMagnetZiehen(false, {50, 777});
    EXPECT_TRUE(e.LinealMagnetEnde(false, true));
    ASSERT_EQ(e.MagnetlinienH.size(), 1u);
    EXPECT_EQ(e.MagnetlinienH[0].y, 780.f);
    EXPECT_TRUE(e.MagnetlinienH[0].Selected);
    EXPECT_EQ(e.UndoListe.size(), 1u);
    // Fixed lines: no preview, and letting go on the page is refused.
    e.FangEinstellungen->MagnetlinienFixiert = true;
    e.LinealMagnetZiehen(true, {600, 50});
    EXPECT_FALSE(e.Rueckmeldung.MagnetV);
    EXPECT_FALSE(e.LinealMagnetEnde(true, true));
    EXPECT_TRUE(e.MagnetlinienV.empty());
}

TEST_F(Magnetlinien, TheViewScrollsOnlyNearAnEdgeWhereThePageGoesOn) {
    // Page 297 x 210 mm at zoom 0.5: 1485 x 1050 pixels, 400 x 300 visible.
    struct Fall {
        const char* name;
        int h, v;
        QPoint sicht, schritt;
    } faelle[] = {
        {"middle", 100, 100, {200, 150}, {0, 0}},
        {"right edge", 100, 100, {395, 150}, {8, 0}},
        {"left edge", 100, 100, {3, 150}, {-8, 0}},
        {"left edge at the start", 0, 100, {3, 150}, {0, 0}},
        {"bottom edge at the end", 100, 750, {200, 295}, {0, 0}},
        {"top left corner", 100, 100, {2, 2}, {-8, -8}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        e.ScrollPosH = f.h;
        e.ScrollPosV = f.v;
        EXPECT_EQ(e.AutoRollSchritt(f.sicht), f.schritt);
    }
}

} // namespace
} // namespace torvi
