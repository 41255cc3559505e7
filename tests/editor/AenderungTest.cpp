// One edit transaction per gesture event and command: each announces itself once to the
// window, asks for at most one repaint and takes at most one undo step; the element index
// follows the page's revision.
#include "editor/Anordnen.h"
#include "support/AuswahlSeite.h"

#include <functional>
#include <gtest/gtest.h>

namespace torvi {
namespace {

using test::TAuswahlSeite;

struct TZaehler {
    int geaendert = 0;
    int neuMalen = 0;
};

// A page with two lines, the first selected.
void ZweiLinien(TAuswahlSeite& s) {
    s.Linie({{100, 100}, {300, 100}});
    s.Linie({{100, 300}, {300, 300}});
    s.t.Klick({200, 100});
}

struct TFall {
    const char* name;
    std::function<void(TAuswahlSeite&)> vorher;
    std::function<void(TAuswahlSeite&)> tun;
    int undoSchritte; // the change of the undo list's length
};

const TFall kFaelle[] = {
    {"press on an element",
     [](TAuswahlSeite& s) {
         s.Linie({{100, 100}, {300, 100}});
     },
     [](TAuswahlSeite& s) {
         s.t.Druecke({200, 100});
     },
     0},
    {"release ending a drag-move",
     [](TAuswahlSeite& s) {
         ZweiLinien(s);
         s.t.Druecke({200, 100});
         for (float x : {220.f, 240.f, 260.f}) s.t.Bewege({x, 100});
     },
     [](TAuswahlSeite& s) {
         s.t.Lasse({260, 100});
     },
     1},
    {"rotate", ZweiLinien, [](TAuswahlSeite& s) { s.e.Rotieren(90); }, 1},
    {"mirror", ZweiLinien, [](TAuswahlSeite& s) { s.e.SpiegelnH(); }, 1},
    {"delete", ZweiLinien, [](TAuswahlSeite& s) { s.e.Loeschen(); }, 1},
    {"arrow key move", ZweiLinien, [](TAuswahlSeite& s) { s.e.Verschieben(TRichtung::Rechts); }, 1},
    {"group",
     [](TAuswahlSeite& s) {
         ZweiLinien(s);
         s.e.AllesMarkieren();
     },
     [](TAuswahlSeite& s) { GruppeBilden(s.e); }, 1},
    {"colour", ZweiLinien, [](TAuswahlSeite& s) { Einfaerben(s.e, Rgb(255, 0, 0)); }, 1},
    {"new magnet line", [](TAuswahlSeite&) {}, [](TAuswahlSeite& s) { s.e.NeueMagnetlinieV(); }, 1},
    {"undo",
     [](TAuswahlSeite& s) {
         ZweiLinien(s);
         s.e.Loeschen();
     },
     [](TAuswahlSeite& s) { s.e.Rueckgaengig(); }, -1},
    {"redo",
     [](TAuswahlSeite& s) {
         ZweiLinien(s);
         s.e.Loeschen();
         s.e.Rueckgaengig();
     },
     [](TAuswahlSeite& s) { s.e.Wiederherstellen(); }, 1},
    {"focus lost while drawing a line",
     [](TAuswahlSeite& s) {
         s.e.SetzeWerkzeug(TWerkzeug::Polyline);
         s.t.Klick({100, 100});
         s.t.Klick({200, 100});
         s.t.Bewege({300, 150});
     },
     [](TAuswahlSeite& s) { s.e.FokusVerloren(); }, 1},
};

TEST(Aenderung, EveryEventAndCommandAnnouncesOnceAndTakesAtMostOneUndoStep) {
    for (const TFall& f : kFaelle) {
        SCOPED_TRACE(f.name);
        TAuswahlSeite s;
        f.vorher(s);
        TZaehler z;
        s.e.OnGeaendert = [&](TEditor&) { ++z.geaendert; };
        s.e.OnNeuMalen = [&](TEditor&, bool) { ++z.neuMalen; };
        const int undoVorher = int(s.e.UndoListe.size());
        const uint64_t revision = s.e.Revision();
        f.tun(s);
        EXPECT_EQ(z.geaendert, 1);
        EXPECT_LE(z.neuMalen, 1);
        EXPECT_EQ(int(s.e.UndoListe.size()) - undoVorher, f.undoSchritte);
        // A step taken or undone is a change of the page's content.
        if (f.undoSchritte != 0) {
            EXPECT_GT(s.e.Revision(), revision);
        }
    }
}

TEST(Aenderung, NestedTransactionsAnnounceOnceAtTheOutermostEnd) {
    TAuswahlSeite s;
    ZweiLinien(s);
    TZaehler z;
    s.e.OnGeaendert = [&](TEditor&) { ++z.geaendert; };
    s.e.OnNeuMalen = [&](TEditor&, bool) { ++z.neuMalen; };
    const size_t undo = s.e.UndoListe.size();
    {
        const TAenderung aussen(s.e);
        s.e.Rotieren(90);
        s.e.SpiegelnH();
        s.e.Loeschen();
        EXPECT_EQ(z.geaendert, 0);
        EXPECT_EQ(z.neuMalen, 0);
    }
    EXPECT_EQ(z.geaendert, 1);
    EXPECT_EQ(z.neuMalen, 1);
    EXPECT_EQ(s.e.UndoListe.size(), undo + 1);
    // The one step brings back the page before all three.
    s.e.Rueckgaengig();
    ASSERT_EQ(s.e.Elemente.size(), 2u);
    EXPECT_EQ(s.e.Elemente[0]->Points()[0], (TPunkt{100, 100}));
}

TEST(Aenderung, TheElementIndexFollowsChangesMadeOutsideTheSelection) {
    // Elements moved by a command the selection does not see: the index must not keep the
    // old rectangles, or the click below would find nothing.
    TAuswahlSeite s;
    s.Linie({{100, 100}, {300, 100}});
    ASSERT_NE(s.e.FindeElement(s.e.PixelAusSeite({200, 100})), nullptr);
    {
        const TAenderung a(s.e);
        s.e.Elemente[0]->MoveBy({0, 400});
        s.e.NeuMalen(true);
    }
    EXPECT_EQ(s.e.FindeElement(s.e.PixelAusSeite({200, 100})), nullptr);
    EXPECT_NE(s.e.FindeElement(s.e.PixelAusSeite({200, 500})), nullptr);
}

} // namespace
} // namespace torvi
