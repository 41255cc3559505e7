// The drawing tools driven by scripted pointer events: what each creates, when it creates
// nothing, the snapping it applies, the undo steps and the events it fires.
#include "editor/Auswahl.h"
#include "editor/Editor.h"
#include "elements/Bezier.h"
#include "elements/Kreis.h"
#include "elements/Loetpunkt.h"
#include "elements/PixelBitmap.h"
#include "elements/Polygon.h"
#include "elements/Polyline.h"
#include "elements/Rechteck.h"
#include "elements/Text.h"
#include "elements/TextRect.h"
#include "support/SeitenTreiber.h"
#include "support/SkriptZeichenDialoge.h"

#include <QImage>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace torvi {
namespace {

using test::TModifikatoren;

// Sets zoom 1 and the scripted dialogs, counts OnWerkzeugBeendet in beendet, and records
// MehrpunktZeichnen in aktiv at each OnZeichnenAktiv.
class Werkzeuge : public ::testing::Test {
protected:
    void SetUp() override {
        e.SetzeZoom(1);
        e.ZeichenDialoge = &dialoge;
        e.OnWerkzeugBeendet = [this](TEditor&) { ++beendet; };
        e.OnZeichnenAktiv = [this](TEditor& s) { aktiv.push_back(s.MehrpunktZeichnen); };
    }
    // Returns the newest element as T, the one a tool has just added.
    template <typename T> T& Letztes() {
        EXPECT_FALSE(e.Elemente.empty());
        auto* t = dynamic_cast<T*>(e.Elemente.back().get());
        EXPECT_NE(t, nullptr);
        return *t;
    }
    TEditor e;
    test::TSeitenTreiber d{e};
    test::TSkriptZeichenDialoge dialoge;
    int beendet = 0;
    std::vector<bool> aktiv;
};

// Both corners snap to the grid: (101, 98) becomes (100, 100) and (203, 152) becomes (200, 150).
// After the release no rubber figure is left.
TEST_F(Werkzeuge, RectangleIsDraggedSnappedAndKeptWithOneUndoStep) {
    e.SetzeWerkzeug(TWerkzeug::Rechteck);
    d.Ziehe({101, 98}, {203, 152});
    auto& r = Letztes<TRechteck>();
    EXPECT_EQ(r.Ecken[0], (TPunkt{100, 100}));
    EXPECT_EQ(r.Ecken[2], (TPunkt{200, 150}));
    EXPECT_TRUE(r.Selected);
    EXPECT_EQ(e.UndoListe.size(), 1u);
    EXPECT_EQ(e.Rueckmeldung.Gummi, nullptr);
}

// With the grid off, a click or a rectangle only 4 units high leaves no element, no undo step and
// nothing in Vorab. A text frame 9 units wide is refused as well.
TEST_F(Werkzeuge, TooSmallShapesLeaveNothingAndNoUndoStep) {
    struct Fall {
        const char* name;
        TWerkzeug w;
        TPunkt bis;
    };
    const Fall faelle[] = {
        {"rectangle click", TWerkzeug::Rechteck, {100, 100}},
        {"circle click", TWerkzeug::Kreis, {100, 100}},
        {"rectangle 4 units high", TWerkzeug::Rechteck, {150, 104}},
        {"text frame 9 units wide", TWerkzeug::TextRect, {109, 150}},
    };
    e.FangEinstellungen->RasterFang = false;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        e.SetzeWerkzeug(f.w);
        d.Ziehe({100, 100}, f.bis);
        EXPECT_TRUE(e.Elemente.empty());
        EXPECT_TRUE(e.UndoListe.empty());
        EXPECT_TRUE(e.Vorab.Leer());
    }
    // Exactly 5 units both ways is enough.
    e.SetzeWerkzeug(TWerkzeug::Rechteck);
    d.Ziehe({100, 100}, {105, 105});
    EXPECT_EQ(e.Elemente.size(), 1u);
}

// With Ctrl the larger offset sets the side, and the end moves to the diagonal where both offsets
// have the same sign: (10, −3) becomes (10, 10). For the circle, (40, 200) gives bounds of 200 by
// 200.
TEST_F(Werkzeuge, CtrlMakesSquaresAlongTheDiagonalOfEqualSigns) {
    e.FangEinstellungen->RasterFang = false;
    e.SetzeWerkzeug(TWerkzeug::Rechteck);
    d.Ziehe({100, 100}, {110, 97}, {.Ctrl = true});
    auto& r = Letztes<TRechteck>();
    EXPECT_EQ(r.Ecken[0], (TPunkt{100, 100}));
    EXPECT_EQ(r.Ecken[2], (TPunkt{110, 110}));
    e.SetzeWerkzeug(TWerkzeug::Kreis);
    d.Ziehe({300, 300}, {340, 500}, {.Ctrl = true});
    const TRechteckF b = Letztes<TKreis>().GetBounds();
    EXPECT_NEAR(b.x2 - b.x1, 200, 0.5);
    EXPECT_NEAR(b.y2 - b.y1, 200, 0.5);
}

// The first click comes without a move and snaps the press to (200, 200). The second point, (98,
// −97) away, is snapped to 45 degrees, giving (300, 100). aktiv records true when drawing starts
// and false when the right click ends it.
TEST_F(Werkzeuge, LinePointsFollowTheCrossHairAndAClickWithoutMoveUsesThePress) {
    e.SetzeWerkzeug(TWerkzeug::Polyline);
    // No move before the first click: the point is where the press was, not a stale one.
    d.Klick({201, 199});
    EXPECT_TRUE(e.MehrpunktZeichnen);
    d.Bewege({298, 103});
    d.Klick({298, 103});
    d.Rechtsklick({298, 103});
    auto& l = Letztes<TPolyline>();
    ASSERT_EQ(l.Punkte.size(), 2u);
    EXPECT_EQ(l.Punkte[0], (TPunkt{200, 200}));
    EXPECT_FLOAT_EQ(l.Punkte[1].x, 300);
    EXPECT_NEAR(l.Punkte[1].y, 100, 1e-3); // 45 degrees
    EXPECT_TRUE(l.Selected);
    EXPECT_EQ(e.UndoListe.size(), 1u);
    EXPECT_EQ(aktiv, (std::vector<bool>{true, false}));
    EXPECT_EQ(beendet, 0);
    // The next right click ends the tool.
    d.Rechtsklick({0, 0});
    EXPECT_EQ(beendet, 1);
}

// Angle snapping is off, so the points stay where they were clicked. A line needs 2 points, a
// polygon 3, and a curve 3k+1: six clicks keep 4, seven keep 7.
TEST_F(Werkzeuge, MultiPointElementsWithTooFewPointsAreRemoved) {
    struct Fall {
        const char* name;
        TWerkzeug w;
        int klicks;
        size_t bleiben; // 0: removed
    };
    const Fall faelle[] = {
        {"line after one click", TWerkzeug::Polyline, 1, 0},
        {"line after two clicks", TWerkzeug::Polyline, 2, 2},
        {"polygon after two clicks", TWerkzeug::Polygon, 2, 0},
        {"polygon after three clicks", TWerkzeug::Polygon, 3, 3},
        {"curve after three clicks", TWerkzeug::Bezier, 3, 0},
        {"curve after six clicks keeps 3k+1", TWerkzeug::Bezier, 6, 4},
        {"curve after seven clicks", TWerkzeug::Bezier, 7, 7},
    };
    e.FangEinstellungen->WinkelFang = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        e.Elemente.clear();
        e.UndoListe.clear();
        e.SetzeWerkzeug(f.w);
        for (int i = 0; i < f.klicks; ++i) {
            // The y alternates so that consecutive points differ in both directions.
            const TPunkt p{float(100 + 50 * i), float(100 + 30 * (i % 2))};
            d.Bewege(p);
            d.Klick(p);
        }
        d.Rechtsklick({0, 0});
        EXPECT_FALSE(e.MehrpunktZeichnen);
        if (f.bleiben == 0) {
            EXPECT_TRUE(e.Elemente.empty());
            EXPECT_TRUE(e.UndoListe.empty());
        } else {
            ASSERT_EQ(e.Elemente.size(), 1u);
            EXPECT_EQ(e.Elemente[0]->Points().size(), f.bleiben);
            EXPECT_EQ(e.UndoListe.size(), 1u);
        }
    }
}

// Losing the focus ends multi-point drawing as a right click would: the clicked points are kept
// and selected as one undo step, MehrpunktZeichnen is cleared and OnGeaendert fires; with too few
// points nothing stays.
TEST_F(Werkzeuge, LosingTheFocusKeepsWhatWasDrawnAsARightClickWould) {
    struct Fall {
        const char* name;
        TWerkzeug w;
        int klicks;
        size_t bleiben; // 0: too few points, nothing kept
    };
    const Fall faelle[] = {
        {"line of three points", TWerkzeug::Polyline, 3, 3},
        {"polygon of four points", TWerkzeug::Polygon, 4, 4},
        {"curve of four points", TWerkzeug::Bezier, 4, 4},
        {"line of one point", TWerkzeug::Polyline, 1, 0},
    };
    e.FangEinstellungen->WinkelFang = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        e.Elemente.clear();
        e.UndoListe.clear();
        aktiv.clear();
        e.SetzeWerkzeug(f.w);
        for (int i = 0; i < f.klicks; ++i) {
            const TPunkt p{float(100 + 50 * i), float(100 + 30 * (i % 2))};
            d.Bewege(p);
            d.Klick(p);
        }
        // The move after the last click makes a rubber point at (500, 500), which must not be
        // kept.
        d.Bewege({500, 500});
        int geaendert = 0;
        e.OnGeaendert = [&](TEditor&) { ++geaendert; };
        e.FokusVerloren();
        e.OnGeaendert = nullptr;
        EXPECT_FALSE(e.MehrpunktZeichnen);
        EXPECT_EQ(aktiv.back(), false) << "menus and tabs are enabled again";
        EXPECT_GE(geaendert, 1);
        if (f.bleiben == 0) {
            EXPECT_TRUE(e.Elemente.empty());
            EXPECT_TRUE(e.UndoListe.empty());
            continue;
        }
        ASSERT_EQ(e.Elemente.size(), 1u);
        EXPECT_EQ(e.Elemente[0]->Points().size(), f.bleiben) << "the rubber point is not kept";
        EXPECT_TRUE(e.Elemente[0]->Selected);
        EXPECT_EQ(e.UndoListe.size(), 1u);
        // One undo takes the whole element away.
        e.Rueckgaengig();
        EXPECT_TRUE(e.Elemente.empty());
    }
}

TEST_F(Werkzeuge, AQuickSecondClickIsAClickNotALostDoubleClick) {
    // The platform reports a second press soon after the first as a double click instead of
    // a press; drawing tools must see it as the press it is.
    e.FangEinstellungen->WinkelFang = 0;
    e.SetzeWerkzeug(TWerkzeug::Polyline);
    d.Bewege({100, 100});
    d.Doppelklick({100, 100});
    d.Bewege({300, 100});
    d.Doppelklick({300, 100});
    d.Rechtsklick({300, 100});
    auto& l = Letztes<TPolyline>();
    // Each Doppelklick of the driver gives two presses, so two of them make four points.
    ASSERT_EQ(l.Punkte.size(), 4u) << "every press is a point";
    e.Elemente.clear();
    e.SetzeWerkzeug(TWerkzeug::Loetpunkt);
    d.Doppelklick({200, 200});
    EXPECT_EQ(e.Elemente.size(), 2u) << "two quick clicks place two dots";
}

// Near the other line's end, the crosshair at (398, 101) is caught at (403, 97) and the line
// starts there.
TEST_F(Werkzeuge, LinesSnapToConnectionPointsButNotToThemselves) {
    auto andere = std::make_unique<TPolyline>();
    andere->Punkte = {{403, 97}, {603, 97}};
    e.Elemente.push_back(std::move(andere));
    e.SetzeWerkzeug(TWerkzeug::Polyline);
    d.Bewege({398, 101});
    EXPECT_TRUE(e.Rueckmeldung.Fadenkreuz.Gefangen);
    EXPECT_EQ(e.Rueckmeldung.Fadenkreuz.Lage, (TPunkt{403, 97}));
    d.Klick({398, 101});
    // Back near the line's own first point: the line being drawn is no target.
    d.Bewege({300, 300});
    d.Klick({300, 300});
    d.Bewege({401, 99});
    EXPECT_TRUE(e.Rueckmeldung.Fadenkreuz.Gefangen) << "the other line's end";
    // Next to the line's own second point (300, 300) nothing is caught, because the line being
    // drawn is no target.
    d.Bewege({300, 302});
    EXPECT_FALSE(e.Rueckmeldung.Fadenkreuz.Gefangen);
    d.Rechtsklick({0, 0});
    EXPECT_EQ(Letztes<TPolyline>().Punkte.front(), (TPunkt{403, 97}));
}

// The dot is placed at the press, snapped from (251, 349) to (250, 350). The crosshair is on for
// this tool and goes off when the tool changes.
TEST_F(Werkzeuge, SolderDotLandsAtThePressWithoutAMove) {
    e.SetzeWerkzeug(TWerkzeug::Loetpunkt);
    d.Klick({251, 349});
    EXPECT_EQ(Letztes<TLoetpunkt>().Mittelpunkt, (TPunkt{250, 350}));
    EXPECT_EQ(e.UndoListe.size(), 1u);
    EXPECT_TRUE(e.Rueckmeldung.Fadenkreuz.Aktiv);
    e.SetzeWerkzeug(TWerkzeug::Rechteck);
    EXPECT_FALSE(e.Rueckmeldung.Fadenkreuz.Aktiv);
}

// Without a scripted answer the dialog cancels and nothing is created; the first dialog still
// comes with preset text. With an answer, the label goes to the snapped point (200, 300), and its
// font height becomes the shared default.
TEST_F(Werkzeuge, TextLabelComesFromTheDialogAndCancelCreatesNothing) {
    e.SetzeWerkzeug(TWerkzeug::Text);
    d.Klick({100, 100});
    EXPECT_TRUE(e.Elemente.empty());
    ASSERT_EQ(dialoge.textGezeigt.size(), 1u);
    EXPECT_FALSE(dialoge.textGezeigt[0].Text.isEmpty()) << "the first text is preset";
    TTextEingabe ein;
    ein.Text = QStringLiteral("K1");
    ein.Schrift.Height = 60;
    dialoge.text = ein;
    d.Klick({203, 298});
    auto& t = Letztes<TText>();
    EXPECT_EQ(t.Text, QStringLiteral("K1"));
    EXPECT_EQ(t.Kasten[0], (TPunkt{200, 300}));
    EXPECT_TRUE(t.Selected);
    EXPECT_TRUE(e.Auswahl().Rahmen.Sichtbar) << "the new label shows its handles";
    EXPECT_TRUE(e.Auswahlgrenzen().has_value()) << "so that Delete and Cut reach it";
    EXPECT_EQ(e.UndoListe.size(), 1u);
    EXPECT_EQ(Shared().TextDefaults.height, 60);
    // Shared().TextDefaults is shared, so it is reset after the check.
    Shared().TextDefaults = {};
    // A right click ends the tool.
    d.Rechtsklick({0, 0});
    EXPECT_EQ(beendet, 1);
}

// A cancelled dialog and a file that cannot be loaded both leave no element and no undo step. A
// loadable picture is placed with its corner at the snapped point, (52, 48) becoming (50, 50), and
// selected so that Delete removes it.
TEST_F(Werkzeuge, PictureIsPlacedAtTheSnappedCornerOrNotAtAll) {
    QTemporaryDir dir;
    const QString bmp = dir.filePath(QStringLiteral("bild.bmp"));
    QImage bild(8, 8, QImage::Format_RGB32);
    bild.fill(Qt::red);
    ASSERT_TRUE(bild.save(bmp, "BMP"));
    e.SetzeWerkzeug(TWerkzeug::PixelBitmap);
    d.Klick({100, 100});
    EXPECT_TRUE(e.Elemente.empty()) << "cancelled";
    dialoge.bild = dir.filePath(QStringLiteral("fehlt.bmp"));
    d.Klick({100, 100});
    EXPECT_TRUE(e.Elemente.empty()) << "not loadable";
    dialoge.bild = bmp;
    d.Klick({52, 48});
    auto& b = Letztes<TPixelBitmap>();
    EXPECT_TRUE(b.Selected);
    EXPECT_EQ(b.GetBounds().x1, 50);
    EXPECT_EQ(b.GetBounds().y1, 50);
    EXPECT_EQ(e.UndoListe.size(), 1u) << "the refused file took no undo step";
    EXPECT_TRUE(e.Auswahl().Rahmen.Sichtbar);
    e.Loeschen();
    EXPECT_TRUE(e.Elemente.empty()) << "Delete reaches the new picture at once";
}

// The drag runs up and left, yet the frame comes out ordered: Rahmen[0] is (100, 200) and
// Rahmen[2] is (300, 300).
TEST_F(Werkzeuge, TextFrameOpensItsDialogAfterTheDrag) {
    TTextRahmenEingabe ein;
    ein.Zeilen = {QStringLiteral("eins"), QStringLiteral("zwei")};
    ein.Schrift.Height = 50;
    dialoge.rahmen = ein;
    e.SetzeWerkzeug(TWerkzeug::TextRect);
    d.Ziehe({300, 300}, {100, 200});
    auto& t = Letztes<TTextRect>();
    EXPECT_EQ(t.Rahmen[0], (TPunkt{100, 200}));
    EXPECT_EQ(t.Rahmen[2], (TPunkt{300, 300}));
    EXPECT_EQ(t.Zeilen, ein.Zeilen);
    EXPECT_EQ(e.UndoListe.size(), 1u);
}

// On the polygon page (Seite 0) the preview is an ellipse in a square frame: a drag of 100 by 60
// shows 100 by 100. On release the polyline of 6 points starts at (50, 0), the top middle of that
// square, and the preview is gone.
TEST_F(Werkzeuge, SpecialShapesFillTheSquareFrame) {
    dialoge.form.Seite = 0;
    e.SetzeWerkzeug(TWerkzeug::Vieleck);
    d.Druecke({0, 0});
    d.Bewege({100, 60});
    ASSERT_TRUE(e.Rueckmeldung.Rahmen.has_value());
    EXPECT_TRUE(e.Rueckmeldung.RahmenEllipse);
    EXPECT_EQ(e.Rueckmeldung.Rahmen->y2, 100) << "square on the polygon page";
    d.Lasse({100, 60});
    auto& l = Letztes<TPolyline>();
    ASSERT_EQ(l.Punkte.size(), 6u);
    EXPECT_NEAR(l.Punkte[0].x, 50, 1e-3);
    EXPECT_NEAR(l.Punkte[0].y, 0, 1e-3);
    EXPECT_FALSE(e.Rueckmeldung.Rahmen.has_value());
    EXPECT_EQ(e.UndoListe.size(), 1u);
}

// A click zooms in by 1.4 and a right click zooms out by the same factor. A frame 200 by 150 in
// the 400 by 300 view zooms to 400/200 = 300/150 = 2.
TEST_F(Werkzeuge, ZoomToolZoomsInOutAndToAFrame) {
    e.SichtBreite = 400;
    e.SichtHoehe = 300;
    e.SetzeWerkzeug(TWerkzeug::Zoom);
    d.Klick({500, 500});
    EXPECT_FLOAT_EQ(e.Zoom(), float(1.4));
    d.Rechtsklick({500, 500});
    EXPECT_FLOAT_EQ(e.Zoom(), float(1.4 / 1.4));
    EXPECT_EQ(beendet, 0) << "a right click zooms, it does not end the tool";
    d.Ziehe({100, 100}, {300, 250});
    EXPECT_NEAR(e.Zoom(), 2.0, 1e-6);
}

// Positions are given from Ursprung and divided by ten with one decimal: (225 − 100, 33) gives X
// 12.5 and Y 3.3. With the grid on and Ctrl held, the drag from (100, 100) becomes a square of 60,
// so dX and dY are 6.0; position stays the raw pointer point.
TEST_F(Werkzeuge, StatusTextsAreRelativeToTheOriginAndSnapped) {
    std::vector<TStatusInfo> berichte;
    e.OnStatus = [&](TEditor&, const TStatusInfo& s) { berichte.push_back(s); };
    e.Ursprung = {100, 0};
    e.FangEinstellungen->RasterFang = false;
    d.Bewege({225, 33});
    const QLocale l;
    EXPECT_EQ(berichte.back().xText, QStringLiteral("X: ") + l.toString(12.5, 'f', 1));
    EXPECT_EQ(berichte.back().yText, QStringLiteral("Y: ") + l.toString(3.3, 'f', 1));
    EXPECT_TRUE(berichte.back().messung1.isEmpty());
    e.FangEinstellungen->RasterFang = true;
    e.SetzeWerkzeug(TWerkzeug::Rechteck);
    d.Druecke({100, 100});
    d.Bewege({160, 130}, {.Ctrl = true});
    EXPECT_EQ(berichte.back().messung1, QStringLiteral("dX: ") + l.toString(6.0, 'f', 1));
    EXPECT_EQ(berichte.back().messung2, QStringLiteral("dY: ") + l.toString(6.0, 'f', 1));
    EXPECT_EQ(berichte.back().position, QPoint(160, 130));
}

// While the rectangle is dragged it is the last element of the page and also the rubber figure;
// leaving the tool removes it from both.
TEST_F(Werkzeuge, TheElementBeingDrawnIsAFigureNotPartOfThePage) {
    e.SetzeWerkzeug(TWerkzeug::Rechteck);
    d.Druecke({100, 100});
    d.Bewege({200, 200});
    EXPECT_EQ(e.Rueckmeldung.Gummi, e.Elemente.back().get());
    // Leaving the tool mid-drag drops it.
    e.SetzeWerkzeug(TWerkzeug::Standard);
    EXPECT_TRUE(e.Elemente.empty());
    EXPECT_EQ(e.Rueckmeldung.Gummi, nullptr);
}

} // namespace
} // namespace torvi
