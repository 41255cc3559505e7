// The selection frame's handles: where they lie, which one is hit, and what dragging them does
// (resize with its clamp and proportional corners, shear, rotation) with the status texts.
#include "AuswahlSeite.h"
#include "editor/werkzeuge/StandardWerkzeug.h"
#include "surface/PainterSurface.h"
#include "surface/RecordingSurface.h"

#include <QImage>

#include <gtest/gtest.h>

namespace torvi {
namespace {

using test::TAuswahlSeite;

// The frame is (100, 100) to (200, 150) at zoom 1. The square handles are 8 × 8 and sit outside
// it, with a gap: handle 0, at the top-left, spans 88 to 95. Handle 3 is centred on the right edge
// at y 125, and handle 5 on the bottom edge at x 150.
TEST(Griffe, RectanglesOfBothStylesAndTheHighestHitWins) {
    TGriffRahmen r;
    r.Grenzen = {100, 100, 200, 150};
    r.Sichtbar = true;
    const auto q = r.Rechtecke(1);
    EXPECT_EQ(q[0], QRect(QPoint(88, 88), QPoint(95, 95)));
    EXPECT_EQ(q[3], QRect(204, 121, 8, 8));
    EXPECT_EQ(q[5], QRect(146, 154, 8, 8));
    // QRect's right and bottom are inclusive at 95, so (96, 96) misses handle 0.
    EXPECT_EQ(r.Treffer({96, 96}, 1), -1); // right and bottom edges are outside
    EXPECT_EQ(r.Treffer({95, 95}, 1), 0);
    // In rotate style every handle is a 16 × 16 glyph; 1 is at the top middle, 4 at the bottom
    // right and 7 at the left middle.
    r.DrehStil = true;
    const auto d = r.Rechtecke(1);
    EXPECT_EQ(d[1], QRect(142, 78, 16, 16));
    EXPECT_EQ(d[4], QRect(198, 148, 16, 16));
    EXPECT_EQ(d[7], QRect(78, 117, 16, 16));
    // A tiny selection: handles overlap and the highest number wins.
    r.Grenzen = {100, 100, 101, 101};
    // The glyphs of handles 0 (86..101, 86..101) and 1 (92..107, 78..93) overlap.
    EXPECT_EQ(r.Treffer({95, 90}, 1), 1);
    // Position(4) is the bottom-right corner of the bounds themselves, not of the handle.
    EXPECT_EQ(r.Position(4), (TPunkt{101, 101}));
    r.Sichtbar = false;
    // A hidden frame reports no hit anywhere.
    EXPECT_EQ(r.Treffer({95, 95}, 1), -1);
}

TEST(Griffe, BothStylesPaint) {
    for (bool dreh : {false, true}) {
        TGriffRahmen r;
        r.Grenzen = {100, 100, 200, 150};
        r.Sichtbar = true;
        r.DrehStil = dreh;
        TRecordingSurface s;
        r.Male(s, 1, 0, 0);
        // At least eight operations, at least one for each handle.
        EXPECT_GE(s.ops.size(), 8u) << dreh;
    }
}

// messung1 and messung2 are the two status texts the tool shows during the drag.
struct TGriffFall {
    const char* name;
    std::vector<TPunkt> punkte;
    bool drehStil;
    int griff;
    TPunkt weg;
    std::vector<TPunkt> erwartet;
    QString messung1, messung2;
};

// On a 100 × 50 selection: bottom-right +20, +10 gives 120 × 60, a factor of 1.2 both ways.
// Right-middle −200 would give a width of −100; it stops at 5, i.e. 5%. Top-left +10 vertically
// gives 40 / 50 = 0.8, so x moves by 20. A line with no width ignores corners, but its bottom
// handle stretches 100 to 150. In rotate style the bottom handle shears: the bottom moves 50 on a
// height of 100, shown as −50%.
TEST(Griffe, DraggingAHandle) {
    const QString k = QStringLiteral("100.00%");
    const TGriffFall faelle[] = {
        {"bottom-right (+20, +10) on 100 x 50 scales both by 1.2 about the top-left",
         {{100, 100}, {200, 150}},
         false,
         4,
         {20, 10},
         {{100, 100}, {220, 160}},
         QStringLiteral("120.00%"),
         QStringLiteral("120.00%")},
        {"right-middle left by 200 stops at a width of 5",
         {{100, 100}, {200, 150}},
         false,
         3,
         {-200, 0},
         {{100, 100}, {105, 150}},
         QStringLiteral("5.00%"),
         k},
        {"top-left corner follows the vertical movement",
         {{100, 100}, {200, 150}},
         false,
         0,
         {40, 10},
         {{120, 110}, {200, 150}},
         QStringLiteral("80.00%"),
         QStringLiteral("80.00%")},
        {"a vertical line ignores a corner",
         {{100, 100}, {100, 200}},
         false,
         4,
         {30, 40},
         {{100, 100}, {100, 200}},
         k,
         k},
        {"a vertical line follows its bottom handle",
         {{100, 100}, {100, 200}},
         false,
         5,
         {30, 50},
         {{100, 100}, {100, 250}},
         k,
         QStringLiteral("150.00%")},
        {"bottom-middle in rotate style shears horizontally",
         {{100, 100}, {200, 200}},
         true,
         5,
         {50, 0},
         {{100, 100}, {250, 200}},
         QStringLiteral("-50.00%"),
         QStringLiteral("0.00%")},
    };
    for (const TGriffFall& f : faelle) {
        SCOPED_TRACE(f.name);
        TAuswahlSeite s;
        TPolyline& l = s.Linie(f.punkte);
        s.e.AllesMarkieren();
        s.e.Auswahl().Rahmen.DrehStil = f.drehStil;
        const TPunkt von = s.Griff(f.griff);
        const TPunkt bis{von.x + f.weg.x, von.y + f.weg.y};
        // The drag passes a midpoint before its end, and the status is read before the release.
        s.t.Druecke(von);
        s.t.Bewege({(von.x + bis.x) / 2, (von.y + bis.y) / 2});
        s.t.Bewege(bis);
        const auto messung = static_cast<TStandardWerkzeug&>(s.e.Modus()).Messung();
        EXPECT_EQ(messung.first, f.messung1);
        EXPECT_EQ(messung.second, f.messung2);
        s.t.Lasse(bis);
        ASSERT_EQ(l.Punkte.size(), f.erwartet.size());
        for (size_t i = 0; i < f.erwartet.size(); ++i) {
            EXPECT_NEAR(l.Punkte[i].x, f.erwartet[i].x, 1e-3) << i;
            EXPECT_NEAR(l.Punkte[i].y, f.erwartet[i].y, 1e-3) << i;
        }
        // Each completed drag leaves exactly one undo step.
        EXPECT_EQ(s.e.UndoListe.size(), 1u);
    }
}

TEST(Griffe, RotationByACornerInSnapStepsAndNothingWithoutAMove) {
    TAuswahlSeite s;
    TPolyline& l = s.Linie({{100, 100}, {300, 100}});
    s.t.Klick({200, 100});
    s.t.Klick({200, 100}); // rotate style
    ASSERT_TRUE(s.e.Auswahl().Rahmen.DrehStil);
    const auto vorher = l.Punkte;
    // A click on a handle without movement leaves the points alone and adds no undo step.
    s.t.Klick(s.Griff(2));
    EXPECT_EQ(l.Punkte, vorher);
    EXPECT_TRUE(s.e.UndoListe.empty());
    // Centre (200, 100); from the top-right handle round to straight below the centre is a
    // quarter turn clockwise on screen... in 45 degree steps.
    const TPunkt von = s.Griff(2);
    // The pointer passes (260, 60) on its way to (201, 300), below the centre, while the status
    // reads "Drehen:" and feedback is painted.
    s.t.Druecke(von);
    s.t.Bewege({260, 60});
    s.t.Bewege({201, 300});
    const auto messung = static_cast<TStandardWerkzeug&>(s.e.Modus()).Messung();
    EXPECT_EQ(messung.first, QStringLiteral("Drehen:"));
    TRecordingSurface flaeche;
    s.e.MaleRueckmeldung(flaeche);
    EXPECT_FALSE(flaeche.ops.empty());
    s.t.Lasse({201, 300});
    EXPECT_EQ(s.e.UndoListe.size(), 1u);
    // The line turned by a multiple of 45 degrees about (200, 100) and kept its length.
    const double lx = l.Punkte[1].x - l.Punkte[0].x, ly = l.Punkte[1].y - l.Punkte[0].y;
    EXPECT_NEAR(std::hypot(lx, ly), 200, 1e-2);
    EXPECT_NEAR((l.Punkte[0].x + l.Punkte[1].x) / 2, 200, 1e-2);
    EXPECT_NEAR((l.Punkte[0].y + l.Punkte[1].y) / 2, 100, 1e-2);
    // Length 200 and the midpoint (200, 100) are kept; the result is vertical or diagonal.
    EXPECT_TRUE(std::abs(lx) < 1e-2 || std::abs(std::abs(lx) - std::abs(ly)) < 1e-2);
}

} // namespace
} // namespace torvi

namespace torvi {
namespace {

// The page with its handles and the tool's feedback as the view paints them; written to
// $TORVI_BILDER/<name>.png when that folder is set, for a look by eye.
QImage Bild(test::TAuswahlSeite& s, const char* name) {
    // The image is the page's size in pixels at the current zoom.
    QImage bild(s.e.PixelBreite(), s.e.PixelHoehe(), QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        // The surface lives in its own block, so it is gone before the image is saved or returned.
        TPainterSurface flaeche(&bild);
        s.e.Paint(flaeche);
        s.e.Abbildung(flaeche);
        s.e.MaleRueckmeldung(flaeche);
    }
    // An unset or empty variable skips saving.
    const QString ordner = qEnvironmentVariable("TORVI_BILDER");
    if (!ordner.isEmpty()) bild.save(ordner + QLatin1Char('/') + QLatin1String(name) + ".png");
    return bild;
}

// Counts the pixels of r, with its right and bottom edges included, whose gray value is below 100.
int Dunkle(const QImage& bild, QRect r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += qGray(bild.pixel(x, y)) < 100;
    return n;
}

TEST(Griffe, BothStylesShowOnThePage) {
    test::TAuswahlSeite s;
    // 60 × 40 mm at zoom 1.5 makes a 900 × 600 pixel image; grid lines are switched off so they
    // add no dark pixels.
    s.e.BreiteMM = 60;
    s.e.HoeheMM = 40;
    s.e.SetzeZoom(1.5);
    s.e.RasterSichtbar = false;
    s.Bauteil({200, 150});
    s.e.AllesMarkieren();
    const QImage quadrate = Bild(s, "griffe_quadrate");
    // In square style all 64 pixels of each 8 × 8 handle are dark.
    for (const QRect& r : s.e.Auswahl().Rahmen.Rechtecke(s.e.Zoom()))
        EXPECT_EQ(Dunkle(quadrate, r), 64); // filled 8 x 8
    s.e.Auswahl().Rahmen.DrehStil = true;
    const QImage glyphen = Bild(s, "griffe_drehen");
    // Each rotate-style glyph darkens more than 10 but fewer than 200 of its 256 pixels: strokes,
    // not a filled square.
    for (const QRect& r : s.e.Auswahl().Rahmen.Rechtecke(s.e.Zoom())) {
        const int n = Dunkle(glyphen, r);
        EXPECT_GT(n, 10); // strokes, not a filled square
        EXPECT_LT(n, 200);
    }
}

} // namespace
} // namespace torvi
