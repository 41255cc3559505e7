// Moves with the rubber band and connection snap: attached wires follow a moved component and
// lose the segments that shrink to nothing; a move that comes near a connection point lands
// exactly on it and shows its marker meanwhile.
#include "AuswahlSeite.h"
#include "surface/PainterSurface.h"

#include <QImage>
#include <gtest/gtest.h>

namespace torvi {
namespace {

using test::TAuswahlSeite;

TPunkt Ende(const TBauteil& b) {
    return static_cast<const TPolyline&>(*b.Symbol->Mitglieder[1]).Punkte[1];
}

TEST(Gummiband, AttachedWireFollowsAndLosesItsEmptySegment) {
    TAuswahlSeite s;
    TBauteil& b = s.Bauteil({400, 400});
    TPolyline& draht = s.Linie({{440, 400}, {500, 400}, {500, 300}});
    TPolyline& fern = s.Linie({{800, 800}, {900, 800}});
    s.t.Klick({380, 400});
    ASSERT_TRUE(b.Selected);
    s.t.Ziehe({380, 400}, {440, 400});
    EXPECT_EQ(Ende(b), (TPunkt{500, 400}));
    EXPECT_EQ(draht.Punkte, (std::vector<TPunkt>{{500, 400}, {500, 300}}));
    EXPECT_EQ(fern.Punkte[0], (TPunkt{800, 800}));
    EXPECT_EQ(s.e.UndoListe.size(), 1u);

    // Pushed onto the wire's far end: the wire shrinks to one point and goes.
    s.t.Ziehe({440, 400}, {440, 300});
    EXPECT_EQ(Ende(b), (TPunkt{500, 300}));
    ASSERT_EQ(s.e.Elemente.size(), 2u);
    EXPECT_EQ(s.e.Elemente[1].get(), &fern);
}

TEST(Gummiband, WithoutRubberBandTheWireStays) {
    TAuswahlSeite s;
    s.e.FangEinstellungen->Gummiband = false;
    s.Bauteil({400, 400});
    TPolyline& draht = s.Linie({{440, 400}, {500, 400}, {500, 300}});
    s.t.Klick({380, 400});
    s.t.Ziehe({380, 400}, {380, 500});
    EXPECT_EQ(draht.Punkte[0], (TPunkt{440, 400}));
}

TEST(Gummiband, MoveLandsExactlyOnAConnectionPointWithItsMarker) {
    TAuswahlSeite s;
    s.e.BreiteMM = 80;
    s.e.HoeheMM = 60;
    s.e.SetzeZoom(1);
    TBauteil& b = s.Bauteil({400, 400});
    s.Linie({{603, 397}, {700, 397}, {700, 250}});
    s.t.Klick({380, 400});
    s.t.Druecke({380, 400});
    s.t.Bewege({450, 400});
    s.t.Bewege({540, 400});
    ASSERT_EQ(s.e.Rueckmeldung.AnschlussMarken.size(), 1u);
    EXPECT_EQ(s.e.Rueckmeldung.AnschlussMarken[0], (TPunkt{603, 397}));
    QImage seite(s.e.PixelBreite(), s.e.PixelHoehe(), QImage::Format_RGB32);
    {
        TPainterSurface flaeche(&seite);
        s.e.Paint(flaeche);
    }
    QImage bild = seite;
    {
        TPainterSurface flaeche(&bild);
        s.e.MaleRueckmeldung(flaeche);
    }
    const QString ordner = qEnvironmentVariable("TORVI_BILDER");
    if (!ordner.isEmpty()) bild.save(ordner + "/verschieben_anschluss.png");
    // The marker square around the connection point, and no handles while moving.
    EXPECT_NE(bild.pixel(603 - 5, 397), seite.pixel(603 - 5, 397));
    EXPECT_FALSE(s.e.Auswahl().Rahmen.Sichtbar);
    s.t.Lasse({540, 400});
    EXPECT_EQ(Ende(b), (TPunkt{603, 397}));
    EXPECT_TRUE(s.e.Rueckmeldung.AnschlussMarken.empty());
    // Without connection snap a move goes back onto the grid (aligned at its first move).
    s.e.FangEinstellungen->AnschlussFang = false;
    s.t.Ziehe({543, 397}, {543, 427});
    EXPECT_EQ(Ende(b).y, 430);
}

} // namespace
} // namespace torvi
