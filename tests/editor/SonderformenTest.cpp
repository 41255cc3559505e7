// Special-shape geometry at the listed example points, table members and column names.
#include "editor/Sonderformen.h"
#include "elements/Bezier.h"
#include "elements/Gruppe.h"
#include "elements/Polygon.h"
#include "elements/Polyline.h"
#include "elements/Text.h"

#include <gtest/gtest.h>

namespace torvi {
namespace {

// Compares within 0.05 on each axis, close enough for the two-decimal values worked out for the
// shapes.
void ErwartePunkt(TPunkt p, double x, double y) {
    EXPECT_NEAR(p.x, x, 0.05);
    EXPECT_NEAR(p.y, y, 0.05);
}

// A default TSpezialform gives a closed TPolyline: the last of its 6 points repeats the first, the
// top middle (50, 0) of the 100 by 100 frame. The next corner lies 72 degrees on around the
// circle: (50 + 50·sin 72°, 50 − 50·cos 72°) ≈ (97.55, 34.55).
TEST(Sonderformen, PolygonAndStarCorners) {
    TSpezialform f;
    auto e = SpezialformErzeugen(f);
    SpezialformBerechnen(*e, f, {0, 0, 100, 100});
    auto* l = dynamic_cast<TPolyline*>(e.get());
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->Punkte.size(), 6u);
    ErwartePunkt(l->Punkte[0], 50, 0);
    ErwartePunkt(l->Punkte[1], 97.55, 34.55);
    ErwartePunkt(l->Punkte[5], 50, 0);

    // Seite 1 with SternPolygon gives a TPolygon of 10 points instead. Its first point (50, 75)
    // and its sixth (50, 0) both lie on the frame's vertical centre line.
    f.Seite = 1;
    f.SternPolygon = true;
    e = SpezialformErzeugen(f);
    SpezialformBerechnen(*e, f, {0, 0, 100, 100});
    auto* p = dynamic_cast<TPolygon*>(e.get());
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->Punkte.size(), 10u);
    ErwartePunkt(p->Punkte[0], 50, 75);
    ErwartePunkt(p->Punkte[5], 50, 0);
}

// Seite 3 gives a TBezier of 7 points, one wave across the 400 wide frame. It crosses the midline
// y 50 at x 0, 200 and 400, with the control points at the top for the first half and at the
// bottom for the second.
TEST(Sonderformen, SineCurvePointsAndTheUpwardMirror) {
    TSpezialform f;
    f.Seite = 3;
    auto e = SpezialformErzeugen(f);
    SpezialformBerechnen(*e, f, {0, 0, 400, 100});
    auto& b = dynamic_cast<TBezier&>(*e);
    const TPunkt erwartet[] = {{0, 50},    {75, 0},    {125, 0}, {200, 50},
                               {275, 100}, {325, 100}, {400, 50}};
    ASSERT_EQ(b.Punkte.size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        ErwartePunkt(b.Punkte[i], erwartet[i].x, erwartet[i].y);
    }
    // A frame whose top is below its bottom mirrors the curve, so the first control point moves
    // from y 0 to y 100.
    SpezialformBerechnen(*e, f, {0, 100, 400, 0});
    ErwartePunkt(b.Punkte[1], 75, 100);
}

// Seite 2 builds a TGruppe: grid lines come first as polylines, then texts. With 3 by 2 there are
// 2 vertical lines and 1 horizontal one; with 2 by 2 plus frame there are 2 inner lines and the
// frame, then 4 cell texts, 7 members in all.
TEST(Sonderformen, TableMembersInOrder) {
    struct Fall {
        const char* name;
        int spalten, zeilen;
        bool rahmen, text;
        size_t linien;
        size_t mitglieder;
    };
    const Fall faelle[] = {
        {"3 x 2 without frame", 3, 2, false, false, 3, 3},
        {"1 x 1 always framed", 1, 1, false, false, 1, 1},
        {"2 x 2 framed with texts", 2, 2, true, true, 3, 7},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        TSpezialform f;
        f.Seite = 2;
        f.TabSpalten = c.spalten;
        f.TabZeilen = c.zeilen;
        f.TabRahmen = c.rahmen;
        f.TabText = c.text;
        auto e = SpezialformErzeugen(f);
        SpezialformBerechnen(*e, f, {0, 0, 300, 200});
        auto& g = dynamic_cast<TGruppe&>(*e);
        ASSERT_EQ(g.Mitglieder.size(), c.mitglieder);
        for (size_t i = 0; i < c.linien; ++i)
            EXPECT_EQ(g.Mitglieder[i]->Kind, ElementKind::Polyline);
        // With 3 columns over a width of 300, the first line is the vertical one at x 100.
        if (c.spalten == 3) {
            EXPECT_EQ(static_cast<TPolyline&>(*g.Mitglieder[0]).Punkte[0], (TPunkt{100, 0}));
        }
        // The texts follow the lines, so member linien + 1 is the second cell text, "A2": column
        // A, row 2.
        if (c.text) {
            auto& b1 = static_cast<TText&>(*g.Mitglieder[c.linien + 1]);
            EXPECT_EQ(b1.Text, QStringLiteral("A2"));
            // Row 2 starts at y 100 and the rows are 100 high, so the expected y is 100 +
            // 100·0.2/2 = 110.
            ErwartePunkt(b1.Kasten[0], 15, 100 + 100 * 0.2 / 2);
        }
    }
}

// Columns count from 1 like spreadsheet letters: 26 is Z, 27 rolls over to AA and 52 to AZ.
TEST(Sonderformen, ColumnNames) {
    EXPECT_EQ(Spaltenname(1), QStringLiteral("A"));
    EXPECT_EQ(Spaltenname(26), QStringLiteral("Z"));
    EXPECT_EQ(Spaltenname(27), QStringLiteral("AA"));
    EXPECT_EQ(Spaltenname(28), QStringLiteral("AB"));
    EXPECT_EQ(Spaltenname(50), QStringLiteral("AX"));
    EXPECT_EQ(Spaltenname(52), QStringLiteral("AZ"));
}

} // namespace
} // namespace torvi
