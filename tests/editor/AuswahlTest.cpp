// Selecting by click, Shift-click, frame and Tab; moving with the mouse and the arrow keys;
// deleting; commanded rotations and mirrors; a component label dragged on its own.
#include "AuswahlSeite.h"
#include "editor/Anordnen.h"
#include "elements/ElementList.h"

#include <Qt>
#include <gtest/gtest.h>
#include <random>

namespace torvi {
namespace {

using test::TAuswahlSeite;
using test::TModifikatoren;

// A plain click selects one line and shows the frame with two point handles. Shift-click adds b; a
// second Shift-click removes only b; a click on empty page deselects all. Selection alone never
// takes an undo step.
TEST(Auswahl, ClickShiftClickAndEmptyClick) {
    TAuswahlSeite s;
    TPolyline& a = s.Linie({{100, 100}, {300, 100}});
    TPolyline& b = s.Linie({{100, 200}, {300, 200}});
    s.t.Klick({200, 100});
    EXPECT_TRUE(a.Selected);
    EXPECT_TRUE(s.e.Auswahl().Rahmen.Sichtbar);
    EXPECT_EQ(s.e.Auswahl().PunktGriffe.Punkte.size(), 2u);
    s.t.Klick({200, 200}, {.Shift = true});
    EXPECT_TRUE(a.Selected && b.Selected);
    EXPECT_TRUE(s.e.Auswahl().PunktGriffe.Punkte.empty()); // two selected: no point handles
    s.t.Klick({200, 200}, {.Shift = true});
    EXPECT_TRUE(a.Selected);
    EXPECT_FALSE(b.Selected);
    s.t.Klick({700, 700});
    EXPECT_FALSE(a.Selected || b.Selected);
    EXPECT_FALSE(s.e.Auswahl().Rahmen.Sichtbar);
    EXPECT_TRUE(s.e.UndoListe.empty());
}

// The first click selects. Each further click on the selected line without moving flips DrehStil,
// while the page bytes and undo list stay unchanged.
TEST(Auswahl, PressOnSelectedWithoutMovingTogglesRotateStyleOnly) {
    TAuswahlSeite s;
    s.Linie({{100, 100}, {300, 100}});
    s.t.Klick({200, 100});
    const QByteArray vorher = s.Stand();
    s.t.Klick({200, 100});
    EXPECT_TRUE(s.e.Auswahl().Rahmen.DrehStil);
    s.t.Klick({200, 100});
    EXPECT_FALSE(s.e.Auswahl().Rahmen.DrehStil);
    EXPECT_EQ(s.Stand(), vorher);
    EXPECT_TRUE(s.e.UndoListe.empty());
}

// The first frame, (50, 50) to (200, 150), crosses a's segment at y 100. The Shift frame adds c,
// whose vertical segment at x 600 it covers. The last frame, without Shift, replaces the selection
// with b.
TEST(Auswahl, FrameSelectsWhatItTouchesAndAddsWithShift) {
    TAuswahlSeite s;
    TPolyline& a = s.Linie({{100, 100}, {300, 100}});
    TPolyline& b = s.Linie({{100, 400}, {300, 400}});
    TPolyline& c = s.Linie({{600, 100}, {600, 300}});
    s.t.Ziehe({50, 50}, {200, 150}); // crosses a only
    EXPECT_TRUE(a.Selected);
    EXPECT_FALSE(b.Selected || c.Selected);
    s.t.Ziehe({550, 50}, {650, 350}, {.Shift = true});
    EXPECT_TRUE(a.Selected && c.Selected);
    EXPECT_FALSE(b.Selected);
    s.t.Ziehe({50, 350}, {400, 450});
    EXPECT_TRUE(b.Selected);
    EXPECT_FALSE(a.Selected || c.Selected);
}

TEST(Auswahl, FormLayerIsOutOfReachOutsideFormMode) {
    TAuswahlSeite s;
    TPolyline& form = s.Linie({{100, 100}, {300, 100}});
    form.SetFormLayer(true);
    s.e.NeuMalen(true);
    s.t.Klick({200, 100});
    EXPECT_FALSE(form.Selected);
    s.e.AllesMarkieren();
    EXPECT_FALSE(form.Selected);
    // Only with FormblattModus set does select-all reach the form layer.
    s.e.FormblattModus = true;
    s.e.AllesMarkieren();
    EXPECT_TRUE(form.Selected);
}

TEST(Auswahl, DragMovesOnTheGridWithOneUndoStep) {
    TAuswahlSeite s;
    // The start (103, 101) is off the 10-unit grid that the arrow test steps by. The drag by (50,
    // 60) first snaps it to (100, 100), then adds whole steps, giving (150, 160). The second point
    // moves by the same amount, so the line keeps its length of 200.
    TPolyline& a = s.Linie({{103, 101}, {303, 101}});
    s.t.Klick({200, 101});
    s.t.Ziehe({200, 101}, {250, 161});
    // The reference point is pulled onto the grid at the first move, then whole grid steps.
    EXPECT_EQ(a.Punkte[0], (TPunkt{150, 160}));
    EXPECT_EQ(a.Punkte[1], (TPunkt{350, 160}));
    // The whole drag, from press to release, is one undo step.
    EXPECT_EQ(s.e.UndoListe.size(), 1u);
    EXPECT_TRUE(a.Selected);
    EXPECT_TRUE(s.e.Auswahl().Rahmen.Sichtbar);
}

TEST(Auswahl, DragStaysOnThePage) {
    TAuswahlSeite s;
    TPolyline& a = s.Linie({{100, 100}, {300, 100}});
    s.t.Klick({200, 100});
    // A drag by (−600, −500) would put the first point at (−500, −400); instead it stops at the
    // page corner (0, 0).
    s.t.Ziehe({200, 100}, {-400, -400});
    EXPECT_EQ(a.Punkte[0], (TPunkt{0, 0}));
    // Grabbing the line at its new place and dragging far out stops the second point at the page's
    // far corner (2970, 2100).
    s.t.Ziehe({100, 0}, {5000, 5000});
    EXPECT_EQ(a.Punkte[1], (TPunkt{2970, 2100}));
}

TEST(Auswahl, CancelledDragLeavesThePageByteIdentical) {
    TAuswahlSeite s;
    s.Linie({{103, 101}, {303, 101}});
    s.Kasten(400, 400, 500, 480);
    s.e.AllesMarkieren();
    const QByteArray vorher = s.Stand();
    // A move, a resize and a rotation, each cancelled with Escape before the release.
    auto abbrechen = [&](TPunkt von, TPunkt bis) {
        s.t.Druecke(von);
        s.t.Bewege({(von.x + bis.x) / 2, (von.y + bis.y) / 2});
        s.t.Bewege(bis);
        // Escape arrives while the button is still down and must report itself handled. The
        // release that follows must then apply nothing.
        EXPECT_TRUE(s.t.Taste(Qt::Key_Escape));
        s.t.Lasse(bis);
    };
    abbrechen({200, 101}, {260, 170});
    abbrechen(s.Griff(4), {700, 700});
    s.t.Klick({200, 101}); // rotate style
    ASSERT_TRUE(s.e.Auswahl().Rahmen.DrehStil);
    abbrechen(s.Griff(2), {100, 600});
    EXPECT_EQ(s.Stand(), vorher);
    EXPECT_TRUE(s.e.UndoListe.empty());
}

TEST(Auswahl, FeedbackPaintsCopiesWhileThePageWaits) {
    TAuswahlSeite s;
    TPolyline& a = s.Linie({{100, 100}, {300, 100}});
    s.t.Klick({200, 100});
    s.t.Druecke({200, 100});
    s.t.Bewege({250, 150});
    TRecordingSurface flaeche;
    // With the button down and the pointer moved, the feedback draws copies onto a recording
    // surface. The live line stays put and is hidden from normal painting until the release
    // commits the move of (50, 50).
    s.e.MaleRueckmeldung(flaeche);
    EXPECT_FALSE(flaeche.ops.empty());
    EXPECT_EQ(a.Punkte[0], (TPunkt{100, 100})); // the live element is untouched
    EXPECT_TRUE(s.e.Auswahl().Ausgeblendet(a));
    s.t.Lasse({250, 150});
    EXPECT_EQ(a.Punkte[0], (TPunkt{150, 150}));
    EXPECT_FALSE(s.e.Auswahl().Ausgeblendet(a));
}

TEST(Auswahl, ArrowKeysStepAndStopAtThePageEdge) {
    struct Fall {
        const char* name;
        int taste;
        bool shift;
        float rechts; // right edge before
        TPunkt erwartet;
    };
    // With a grid step of 10, a right edge at 2965 would reach 2975, past the page's 2970, so the
    // move is refused whole rather than cut short.
    const Fall faelle[] = {
        {"right by a grid step", Qt::Key_Right, false, 300, {110, 100}},
        {"right by one unit with Shift", Qt::Key_Right, true, 300, {101, 100}},
        {"left", Qt::Key_Left, false, 300, {90, 100}},
        {"up", Qt::Key_Up, false, 300, {100, 90}},
        {"down", Qt::Key_Down, false, 300, {100, 110}},
        {"right edge at 2965 on a 297 mm page", Qt::Key_Right, false, 2965, {100, 100}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TAuswahlSeite s;
        TPolyline& a = s.Linie({{100, 100}, {f.rechts, 100}});
        s.t.Klick({150, 100});
        EXPECT_TRUE(s.t.Taste(f.taste, {.Shift = f.shift}));
        EXPECT_EQ(a.Punkte[0], f.erwartet);
        // A move that happened takes one step and a refused move takes none, so the expected count
        // follows from whether the point moved.
        EXPECT_EQ(s.e.UndoListe.size(), (a.Punkte[0] == TPunkt{100, 100}) ? 0u : 1u);
    }
}

TEST(Auswahl, TabWrapsAndShiftTabGoesBack) {
    TAuswahlSeite s;
    TPolyline& a = s.Linie({{100, 100}, {300, 100}});
    TPolyline& form = s.Linie({{100, 200}, {300, 200}});
    form.SetFormLayer(true);
    TPolyline& c = s.Linie({{100, 300}, {300, 300}});
    // Nothing is selected yet, so Tab starts at the first element.
    s.t.Taste(Qt::Key_Tab);
    EXPECT_TRUE(a.Selected);
    s.t.Taste(Qt::Key_Tab); // skips the form element
    EXPECT_TRUE(c.Selected);
    EXPECT_FALSE(a.Selected);
    s.t.Taste(Qt::Key_Tab); // the last one selected: wraps to element 0
    EXPECT_TRUE(a.Selected);
    EXPECT_FALSE(c.Selected);
    // From a, Backtab goes back past the start to the last selectable element, c, again skipping
    // the form line.
    s.t.Taste(Qt::Key_Backtab);
    EXPECT_TRUE(c.Selected);
    EXPECT_TRUE(s.e.Auswahl().Rahmen.Sichtbar);
}

TEST(Auswahl, DeleteKeepsLockedElementsAndDeletedMagnetLinesComeBackWithUndo) {
    TAuswahlSeite s;
    s.Linie({{100, 100}, {300, 100}});
    TPolyline& fest = s.Linie({{100, 200}, {300, 200}});
    fest.Locked = true;
    s.e.AllesMarkieren();
    // Select-all includes the locked line, yet Delete removes only the other one.
    s.t.Taste(Qt::Key_Delete);
    ASSERT_EQ(s.e.Elemente.size(), 1u);
    EXPECT_EQ(s.e.Elemente[0].get(), &fest);
    EXPECT_EQ(s.e.UndoListe.size(), 1u);

    // Only a selected magnet line, no element handles: still one undo step.
    s.e.AllesDemarkieren();
    s.e.MagnetlinienV.push_back({500, true});
    s.e.Loeschen();
    EXPECT_TRUE(s.e.MagnetlinienV.empty());
    EXPECT_EQ(s.e.UndoListe.size(), 2u);
    // Nothing to delete: no step.
    s.e.Loeschen();
    EXPECT_EQ(s.e.UndoListe.size(), 2u);
}

TEST(Auswahl, CommandsWaitWhileTheButtonIsDown) {
    TAuswahlSeite s;
    TPolyline& a = s.Linie({{100, 100}, {300, 100}});
    s.t.Klick({200, 100});
    // The press on empty page holds the button down. Rotate, delete, arrow move and mirror given
    // meanwhile leave the page byte-identical, and nothing is applied late after the release.
    s.t.Druecke({600, 600});
    const QByteArray vorher = s.Stand();
    s.e.Rotieren(90);
    s.e.Loeschen();
    s.e.Verschieben(TRichtung::Rechts);
    s.e.SpiegelnH();
    EXPECT_EQ(s.Stand(), vorher);
    s.t.Lasse({600, 600});
    EXPECT_EQ(a.Punkte[0], (TPunkt{100, 100}));
    EXPECT_TRUE(s.e.UndoListe.empty());
}

TEST(Auswahl, RepeatedQuarterTurnsKeepTheirCentre) {
    TAuswahlSeite s;
    // Three points give bounds (100, 100)–(300, 150).
    TPolyline& a = s.Linie({{100, 100}, {300, 100}, {300, 150}});
    s.t.Klick({200, 100});
    const auto vorher = a.Punkte;
    s.e.Rotieren(90);
    EXPECT_TRUE(s.e.Auswahl().ZentrumFest);
    const TPunkt zentrum = s.e.Auswahl().DrehZentrum;
    EXPECT_EQ(zentrum, (TPunkt{200, 120})); // the bounds' centre (200, 125) on the grid
    // The following turns reuse the centre found at the first. Four quarter turns bring every
    // point back within 1e-3, each turn its own undo step.
    for (int i = 0; i < 3; ++i) s.e.Rotieren(90);
    EXPECT_EQ(s.e.Auswahl().DrehZentrum, zentrum);
    for (size_t i = 0; i < vorher.size(); ++i) {
        EXPECT_NEAR(a.Punkte[i].x, vorher[i].x, 1e-3);
        EXPECT_NEAR(a.Punkte[i].y, vorher[i].y, 1e-3);
    }
    EXPECT_EQ(s.e.UndoListe.size(), 4u);
}

TEST(Auswahl, RotateAndScaleDialogsAskAndRemember) {
    TAuswahlSeite s;
    TPolyline& a = s.Linie({{100, 100}, {300, 100}});
    s.t.Klick({200, 100});
    // Each question the editor asks is recorded and answered with antwort; an empty optional
    // counts as cancel.
    std::vector<TWertFrage> fragen;
    std::optional<double> antwort = 180;
    s.e.OnWertEingabe = [&](const TWertFrage& f) {
        fragen.push_back(f);
        return antwort;
    };
    s.e.DrehenDialog();
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0].Titel, QStringLiteral("Drehen um ... °"));
    EXPECT_EQ(fragen[0].Min, -360);
    EXPECT_EQ(fragen[0].Vorgabe, TAuswahl::LetzterWinkel == 180 ? 90 : fragen[0].Vorgabe);
    EXPECT_EQ(TAuswahl::LetzterWinkel, 180);
    // A 180° turn of (100, 100)–(300, 100) about its centre (200, 100) swaps the ends, so point 0
    // is now at x 300.
    EXPECT_NEAR(a.Punkte[0].x, 300, 1e-3);
    antwort = 200;
    s.e.SkalierenDialog();
    EXPECT_EQ(fragen[1].Titel, QStringLiteral("Skalieren um ... %"));
    EXPECT_EQ(fragen[1].Min, 20);
    EXPECT_EQ(fragen[1].Max, 500);
    // Scaled about the top-left corner of the selection.
    EXPECT_NEAR(a.Punkte[1].x, 100, 1e-3);
    // At 200 % about (100, 100), point 1 at x 100 stays, and point 0 at x 300 goes to 100 + 2 ×
    // 200 = 500.
    EXPECT_NEAR(a.Punkte[0].x, 500, 1e-3);
    EXPECT_EQ(TAuswahl::LetzteSkalierung, 200);
    const size_t schritte = s.e.UndoListe.size();
    antwort.reset(); // cancelled
    s.e.DrehenDialog();
    EXPECT_EQ(s.e.UndoListe.size(), schritte);
    // LetzterWinkel and LetzteSkalierung are static and outlive this test, so they are set back to
    // 90 and 100 for later tests.
    TAuswahl::LetzterWinkel = 90;
    TAuswahl::LetzteSkalierung = 100;
}

TEST(Auswahl, TransformsFollowedByTheirInversesComeBack) {
    // A fixed seed makes the same 40 steps run every time.
    std::mt19937 zufall(7);
    TAuswahlSeite s;
    // Coordinates between 300 and 1500 keep every point well inside the page. That way no move is
    // stopped at an edge, which would keep the inverse sequence from returning.
    std::uniform_real_distribution<float> lage(300, 1500);
    for (int i = 0; i < 12; ++i) {
        s.Linie({{lage(zufall), lage(zufall)},
                 {lage(zufall), lage(zufall)},
                 {lage(zufall), lage(zufall)}});
        s.Vieleck({{lage(zufall), lage(zufall)},
                   {lage(zufall), lage(zufall)},
                   {lage(zufall), lage(zufall)}});
    }
    std::vector<std::vector<TPunkt>> vorher;
    for (const auto& el : s.e.Elemente)
        vorher.emplace_back(el->Points().begin(), el->Points().end());
    s.e.AllesMarkieren();
    std::uniform_int_distribution<int> art(0, 4);
    std::vector<int> schritte;
    for (int i = 0; i < 40; ++i) {
        const int k = art(zufall);
        schritte.push_back(k);
        switch (k) {
        case 0:
            s.e.Verschieben(TRichtung::Rechts);
            break;
        case 1:
            s.e.Verschieben(TRichtung::Unten, true);
            break;
        case 2:
            s.e.Rotieren(90);
            break;
        case 3:
            s.e.SpiegelnH();
            break;
        case 4:
            s.e.SpiegelnV();
            break;
        }
    }
    // The inverses run in reverse order: right is undone by left, down by up with the same flag,
    // 90° by −90°, and each mirror by itself.
    for (auto it = schritte.rbegin(); it != schritte.rend(); ++it) {
        switch (*it) {
        case 0:
            s.e.Verschieben(TRichtung::Links);
            break;
        case 1:
            s.e.Verschieben(TRichtung::Oben, true);
            break;
        case 2:
            s.e.Rotieren(-90);
            break;
        case 3:
            s.e.SpiegelnH();
            break;
        case 4:
            s.e.SpiegelnV();
            break;
        }
    }
    for (size_t i = 0; i < vorher.size(); ++i) {
        const auto punkte = s.e.Elemente[i]->Points();
        for (size_t j = 0; j < vorher[i].size(); ++j) {
            // The tolerance of 0.05 allows for float error built up over 80 transforms.
            EXPECT_NEAR(punkte[j].x, vorher[i][j].x, 0.05) << i << "," << j;
            EXPECT_NEAR(punkte[j].y, vorher[i][j].y, 0.05) << i << "," << j;
        }
    }
}

TEST(Auswahl, ComponentLabelDraggedOnItsOwn) {
    TAuswahlSeite s;
    TBauteil& b = s.Bauteil({400, 400});
    // A press at the middle of the label's bounds grabs the label alone, not the whole component.
    const TRechteckF text = b.BezeichnerText->GetBounds();
    const TPunkt auf{(text.x1 + text.x2) / 2, (text.y1 + text.y2) / 2};
    const TPunkt symbol = b.Symbol->GetRefPoint();
    s.t.Druecke(auf);
    s.t.Bewege({auf.x + 30, auf.y + 50});
    // The label is only held: the page keeps one element, a save writes it once.
    EXPECT_EQ(s.e.Elemente.size(), 1u);
    // A save taken mid-drag must read back as one element; a held label copied into the list would
    // show up as two.
    TElementList gelesen;
    {
        const QByteArray stand = s.Stand();
        TByteReader r(stand);
        ReadElementList(r, gelesen);
    }
    EXPECT_EQ(gelesen.size(), 1u);
    s.t.Lasse({auf.x + 30, auf.y + 50});
    const TRechteckF neu = b.BezeichnerText->GetBounds();
    // The tolerance of 10 allows for grid snapping of the label's move by (30, 50). The symbol's
    // reference point must not move, and the label ends deselected with one undo step.
    EXPECT_NEAR(neu.x1 - text.x1, 30, 10);
    EXPECT_NEAR(neu.y1 - text.y1, 50, 10);
    EXPECT_EQ(b.Symbol->GetRefPoint(), symbol);
    EXPECT_FALSE(b.BezeichnerText->Selected);
    EXPECT_EQ(s.e.UndoListe.size(), 1u);
}

} // namespace
} // namespace torvi

namespace torvi {
namespace {

TEST(Auswahl, PropertiesGoToTheElementOrGroupMemberAtThePoint) {
    TAuswahlSeite s;
    TPolyline& oben = s.Linie({{100, 100}, {300, 100}});
    TPolyline& unten = s.Linie({{100, 300}, {300, 300}});
    s.Linie({{500, 500}, {700, 500}});
    // The first two become a group; its members keep their places.
    s.t.Klick({200, 100});
    s.t.Klick({200, 300}, {.Shift = true});
    ASSERT_TRUE(GruppeBilden(s.e));
    TElement* dritte = s.e.Elemente.front().get();
    struct Fall {
        const char* name;
        QPoint pixel;
        TElement* erwartet;
    };
    const Fall faelle[] = {
        {"the group's upper member", {200, 100}, &oben},
        {"the group's lower member", {250, 300}, &unten},
        {"a loose element", {600, 500}, dritte},
        {"empty place, the selected group: no member there", {900, 900}, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // With the group selected, a point on a member gives that member and a point on a loose
        // line gives that line; a group is never returned itself.
        EXPECT_EQ(s.e.EigenschaftsZiel(f.pixel), f.erwartet);
    }
    // An empty place with exactly one selected plain element: that element.
    s.t.Klick({600, 500});
    EXPECT_EQ(s.e.EigenschaftsZiel({900, 900}), dritte);
    // A click on empty page clears the selection.
    s.t.Klick({900, 900});
    EXPECT_EQ(s.e.EigenschaftsZiel({900, 900}), nullptr) << "nothing selected, nothing there";
}

TEST(Auswahl, FindsElementsWhereTheyAreAfterAnyChange) {
    test::TAuswahlSeite s;
    TPolyline& a = s.Linie({{100, 100}, {300, 100}});
    // Positions are given directly; the zoom of 2 below doubles them, so at the starting zoom page
    // and pixel positions coincide here.
    EXPECT_EQ(s.e.FindeElement({200, 100}), &a);
    // Moved behind the page's back, but with its undo step: found at the new place.
    s.e.UndoMerken();
    a.MoveBy({0, 400});
    EXPECT_EQ(s.e.FindeElement({200, 500}), &a);
    EXPECT_EQ(s.e.FindeElement({200, 100}), nullptr);
    // Replaced by a copy of another size: the list changed.
    s.e.Elemente.clear();
    TPolyline& b = s.Linie({{1000, 1000}, {1200, 1000}});
    EXPECT_EQ(s.e.FindeElement({1100, 1000}), &b);
    // A zoom changes every rectangle.
    s.e.SetzeZoom(2);
    EXPECT_EQ(s.e.FindeElement({2200, 2000}), &b);
}

} // namespace
} // namespace torvi

namespace torvi {
namespace {

TEST(Auswahl, HoverNamesTheComponentUnderThePointer) {
    test::TAuswahlSeite s;
    TBauteil& b = s.Bauteil({400, 400}, QStringLiteral("R7"));
    b.WertText->SetText(QStringLiteral("4k7"));
    std::vector<std::tuple<QString, TFarbe, QString>> hinweise;
    s.e.OnHinweis = [&](TEditor&, const QString& a, TFarbe f, const QString& w) {
        hinweise.emplace_back(a, f, w);
    };
    // The first move goes near the component placed at (400, 400), the second to empty page; each
    // yields one notice.
    s.t.Bewege({380, 400});
    s.t.Bewege({900, 900});
    ASSERT_EQ(hinweise.size(), 2u);
    // Over the component, the notice carries its name R7, Rgb(0, 0, 128) and its value text; off
    // it, empty strings and black.
    EXPECT_EQ(hinweise[0],
              std::make_tuple(QStringLiteral("R7"), Rgb(0, 0, 128), QStringLiteral("4k7")));
    EXPECT_EQ(hinweise[1], std::make_tuple(QString(), Rgb(0, 0, 0), QString()));
}

} // namespace
} // namespace torvi
