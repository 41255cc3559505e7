// Editing the points of lines and polygons: point handle drags, Ctrl segment drags, the node
// menu's enabling and its insert, remove and split.
#include "AuswahlSeite.h"

#include <gtest/gtest.h>

namespace torvi {
namespace {

using test::TAuswahlSeite;

TEST(Knoten, PointHandleDragSnapsToTheGrid) {
    TAuswahlSeite s;
    TPolyline& l = s.Linie({{100, 100}, {300, 100}, {300, 300}});
    s.t.Klick({200, 100});
    s.t.Ziehe({300, 100}, {352, 47});
    EXPECT_EQ(l.Punkte[1], (TPunkt{350, 50}));
    EXPECT_EQ(l.Punkte[0], (TPunkt{100, 100}));
    EXPECT_EQ(s.e.UndoListe.size(), 1u);
}

TEST(Knoten, CtrlDragMovesOneSegment) {
    TAuswahlSeite s;
    TPolygon& p = s.Vieleck({{100, 100}, {300, 100}, {300, 300}, {100, 300}});
    s.t.Klick({200, 100});
    // The closing segment from the last point back to point 0.
    s.t.Ziehe({100, 200}, {60, 200}, {.Ctrl = true});
    EXPECT_EQ(p.Punkte[3], (TPunkt{60, 300}));
    EXPECT_EQ(p.Punkte[0], (TPunkt{60, 100}));
    EXPECT_EQ(p.Punkte[1], (TPunkt{300, 100}));
    EXPECT_EQ(s.e.UndoListe.size(), 1u);
}

TEST(Knoten, CtrlDraggedSegmentSnapsOntoAConnectionPoint) {
    TAuswahlSeite s;
    TPolyline& l = s.Linie({{100, 100}, {300, 100}, {300, 300}});
    // Another wire whose end is off the grid, as a pin of a component may be.
    s.Linie({{600, 113}, {447, 113}});
    s.t.Klick({200, 100});
    s.t.Ziehe({300, 200}, {445, 210}, {.Ctrl = true});
    EXPECT_EQ(l.Punkte[1], (TPunkt{447, 113})) << "the segment's end lands on the wire's end";
    EXPECT_EQ(l.Punkte[2], (TPunkt{447, 313})) << "the other end moves with it";
    EXPECT_EQ(l.Punkte[0], (TPunkt{100, 100}));
    EXPECT_EQ(s.e.UndoListe.size(), 1u);
}

struct TKnotenFall {
    const char* name;
    bool polygon;
    std::vector<TPunkt> punkte;
    int index;
    bool entfernbar, trennbar;
};

TEST(Knoten, MenuEnabling) {
    const TKnotenFall faelle[] = {
        {"2-point line", false, {{0, 100}, {100, 100}}, 0, false, false},
        {"3-point line, middle", false, {{0, 100}, {100, 100}, {200, 200}}, 1, true, true},
        {"3-point line, last", false, {{0, 100}, {100, 100}, {200, 200}}, 2, true, false},
        {"triangle", true, {{0, 100}, {100, 100}, {50, 200}}, 1, false, false},
        {"square", true, {{0, 100}, {100, 100}, {100, 200}, {0, 200}}, 1, true, false},
    };
    for (const TKnotenFall& f : faelle) {
        SCOPED_TRACE(f.name);
        TAuswahlSeite s;
        if (f.polygon)
            s.Vieleck(f.punkte);
        else
            s.Linie(f.punkte);
        s.e.AllesMarkieren();
        QPoint gezeigt{-1, -1};
        s.e.OnKnotenMenue = [&](TEditor&, QPoint p) { gezeigt = p; };
        const TPunkt p = f.punkte[size_t(f.index)];
        s.t.Rechtsklick(p);
        EXPECT_EQ(gezeigt, QPoint(int(p.x), int(p.y)));
        EXPECT_EQ(s.e.Auswahl().KnotenEntfernbar(), f.entfernbar);
        EXPECT_EQ(s.e.Auswahl().LinieTrennbar(), f.trennbar);
    }
}

TEST(Knoten, InsertRemoveAndSplit) {
    TAuswahlSeite s;
    TPolyline& l = s.Linie({{0, 100}, {100, 100}});
    l.SetFormLayer(true);
    s.e.FormblattModus = true;
    l.EndEnde = 3;
    s.e.AllesMarkieren();
    s.t.Rechtsklick({0, 100});
    s.e.NeuerKnoten(); // on the first point: between points 0 and 1
    EXPECT_EQ(l.Punkte, (std::vector<TPunkt>{{0, 100}, {50, 100}, {100, 100}}));
    s.t.Rechtsklick({100, 100});
    s.e.NeuerKnoten(); // between the previous point and this one
    EXPECT_EQ(l.Punkte, (std::vector<TPunkt>{{0, 100}, {50, 100}, {75, 100}, {100, 100}}));
    s.t.Rechtsklick({75, 100});
    s.e.KnotenEntfernen();
    EXPECT_EQ(l.Punkte, (std::vector<TPunkt>{{0, 100}, {50, 100}, {100, 100}}));
    l.Punkte.push_back({100, 200});
    s.e.ZeigeKnoten();
    s.t.Rechtsklick({50, 100});
    s.e.LinieAuftrennen();
    ASSERT_EQ(s.e.Elemente.size(), 2u);
    auto& neu = static_cast<TPolyline&>(*s.e.Elemente[1]);
    EXPECT_EQ(l.Punkte, (std::vector<TPunkt>{{0, 100}, {50, 100}}));
    EXPECT_EQ(neu.Punkte, (std::vector<TPunkt>{{50, 100}, {100, 100}, {100, 200}}));
    EXPECT_EQ(l.EndEnde, 0);
    EXPECT_EQ(neu.EndEnde, 3);
    EXPECT_EQ(neu.StartEnde, 0);
    EXPECT_TRUE(neu.FormLayer); // in form mode the split-off part stays on the form
    EXPECT_EQ(s.e.UndoListe.size(), 4u);
    // Without a remembered point every operation does nothing.
    s.e.LinieAuftrennen();
    s.e.NeuerKnoten();
    EXPECT_EQ(s.e.UndoListe.size(), 4u);
}

TEST(Knoten, PolygonInsertsBeforeItsFirstPoint) {
    TAuswahlSeite s;
    TPolygon& p = s.Vieleck({{0, 0}, {100, 0}, {100, 100}});
    s.e.AllesMarkieren();
    s.t.Rechtsklick({0, 0});
    s.e.NeuerKnoten();
    EXPECT_EQ(p.Punkte, (std::vector<TPunkt>{{50, 50}, {0, 0}, {100, 0}, {100, 100}}));
}

TEST(Knoten, PageMenuFirstItem) {
    TAuswahlSeite s;
    s.Linie({{100, 100}, {300, 100}});
    s.Linie({{100, 200}, {300, 200}});
    std::optional<bool> erstes;
    s.e.OnPlanMenue = [&](TEditor&, QPoint, bool an) { erstes = an; };
    s.t.Rechtsklick({700, 700}); // nothing under the pointer, nothing selected
    EXPECT_EQ(erstes, false);
    s.t.Rechtsklick({200, 200}); // selects the element under the pointer alone
    EXPECT_EQ(erstes, true);
    EXPECT_TRUE(s.e.Elemente[1]->Selected);
    s.t.Rechtsklick({700, 700}); // one selected
    EXPECT_EQ(erstes, true);
    s.e.AllesMarkieren();
    s.t.Rechtsklick({700, 700}); // two selected
    EXPECT_EQ(erstes, false);
}

} // namespace
} // namespace torvi
