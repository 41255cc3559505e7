// Undo and redo of a page: the depth, drag-created shapes, the page-number option, restored
// elements unselected, random edit sequences undone and redone byte for byte, and the rule
// that a document counts as changed exactly when its content differs from the saved one.
#include "AlleArten.h"
#include "AuswahlSeite.h"
#include "editor/Anordnen.h"
#include "editor/Dokument.h"
#include "editor/Zwischenablage.h"

#include <gtest/gtest.h>
#include <random>

namespace torvi {
namespace {

using test::TAuswahlSeite;

// One edit: a line appended behind an undo step, as every drawing tool does.
void Strich(TEditor& e, float y) {
    // The step is stored before the change, so undoing it gives the page back without the line.
    e.UndoMerken();
    auto l = std::make_unique<TPolyline>();
    l->Punkte = {{10, y}, {90, y}};
    l->Connect(e.Hooks());
    e.Elemente.push_back(std::move(l));
}

// Stand gives the page as bytes; staende[i] is the page after i edits. 31 edits fill the history,
// undoing walks back through every state, an extra undo with nothing left leaves the page as it
// is, and redoing walks forward again.
TEST(Verlauf, ThirtyOneEditsComeBackAndTheThirtySecondUndoDoesNothing) {
    TAuswahlSeite s;
    std::vector<QByteArray> staende{s.Stand()};
    for (int i = 0; i < 31; ++i) {
        Strich(s.e, float(10 + i));
        staende.push_back(s.Stand());
    }
    EXPECT_EQ(s.e.UndoListe.size(), 31u);
    for (int i = 30; i >= 0; --i) {
        s.e.Rueckgaengig();
        EXPECT_EQ(s.Stand(), staende[size_t(i)]) << i;
    }
    EXPECT_FALSE(s.e.KannRueckgaengig());
    s.e.Rueckgaengig();
    EXPECT_EQ(s.Stand(), staende[0]);
    for (size_t i = 1; i < staende.size(); ++i) {
        s.e.Wiederherstellen();
        EXPECT_EQ(s.Stand(), staende[i]) << i;
    }
    EXPECT_FALSE(s.e.KannWiederherstellen());
}

// Only the newest 31 of the 40 steps are kept, so undoing everything still leaves 40 − 31 = 9
// lines on the page.
TEST(Verlauf, MoreEditsThanTheDepthKeepTheNewestThirtyOne) {
    TAuswahlSeite s;
    for (int i = 0; i < 40; ++i) Strich(s.e, float(10 + i));
    EXPECT_EQ(s.e.UndoListe.size(), 31u);
    int schritte = 0;
    while (s.e.KannRueckgaengig()) {
        s.e.Rueckgaengig();
        ++schritte;
    }
    EXPECT_EQ(schritte, 31);
    EXPECT_EQ(s.e.Elemente.size(), 9u);
}

// A drag with the rectangle tool pushes one step; undoing it restores the bytes from before the
// drag.
TEST(Verlauf, UndoAfterADragCreatedRectangle) {
    TAuswahlSeite s;
    s.Linie({{10, 10}, {50, 10}});
    const QByteArray vorher = s.Stand();
    s.e.SetzeWerkzeug(TWerkzeug::Rechteck);
    s.t.Ziehe({100, 100}, {300, 200});
    ASSERT_EQ(s.e.Elemente.size(), 2u);
    ASSERT_EQ(s.e.UndoListe.size(), 1u);
    s.e.SetzeWerkzeug(TWerkzeug::Standard);
    s.e.Rueckgaengig();
    EXPECT_EQ(s.Stand(), vorher);
    s.e.Wiederherstellen();
    EXPECT_EQ(s.e.Elemente.size(), 2u);
}

// Each step records SeitennummerAbfragen as it was. Undo hands the recorded true to
// SeitennummerSetzen even though the option is now false; restored elements come back unselected
// with the frame hidden.
TEST(Verlauf, RestoresThePageNumberOptionAndLeavesElementsUnselected) {
    TAuswahlSeite s;
    bool option = true;
    std::vector<bool> gesetzt;
    s.e.SeitennummerAbfragen = [&] { return option; };
    s.e.SeitennummerSetzen = [&](bool an) {
        option = an;
        gesetzt.push_back(an);
    };
    s.Linie({{10, 10}, {50, 10}});
    s.e.AllesMarkieren();
    s.e.Verschieben(TRichtung::Rechts); // step taken with the option on
    option = false;
    s.e.Rueckgaengig();
    EXPECT_TRUE(option);
    EXPECT_FALSE(s.e.Elemente[0]->Selected);
    EXPECT_FALSE(s.e.Auswahl().Rahmen.Sichtbar);
    // The redo step carries the option as it was when undoing.
    s.e.Wiederherstellen();
    EXPECT_FALSE(option);
    EXPECT_EQ(gesetzt, (std::vector<bool>{true, false}));
}

// While TasteGedrueckt is set, undo does nothing. After Einfuegen the pasted text is still being
// placed, and undo leaves it there, so 2 elements stay.
TEST(Verlauf, WaitsWhileAButtonIsHeldOrPastedElementsArePlaced) {
    TAuswahlSeite s;
    Strich(s.e, 10);
    s.e.TasteGedrueckt = true;
    s.e.Rueckgaengig();
    EXPECT_EQ(s.e.Elemente.size(), 1u);
    s.e.TasteGedrueckt = false;
    TSpeicherAblage ablage;
    ablage.Inhalt.Text = "Text";
    s.e.Zwischenablage = &ablage;
    ASSERT_TRUE(s.e.Einfuegen());
    s.e.Rueckgaengig();
    EXPECT_EQ(s.e.Elemente.size(), 2u);
}

// Every one of the 5 steps holds the one picture with the same cacheKey as the original, and undo
// restores that key too, so the snapshots share the pixels instead of copying them.
TEST(Verlauf, PicturesInSnapshotsShareTheirPixels) {
    TAuswahlSeite s;
    QImage bild(300, 200, QImage::Format_RGB32);
    bild.fill(qRgb(1, 2, 3));
    auto b = std::make_unique<TPixelBitmap>();
    b->PastePicture(bild);
    const qint64 schluessel = b->Bild.image.cacheKey();
    s.e.Elemente.push_back(std::move(b));
    for (int i = 0; i < 5; ++i) Strich(s.e, float(i));
    for (const TSchnappschuss& sn : s.e.UndoListe) {
        ASSERT_EQ(sn.Stand.Ablage.Bilder.size(), 1u);
        EXPECT_EQ(sn.Stand.Ablage.Bilder[0].image.cacheKey(), schluessel);
    }
    s.e.Rueckgaengig();
    const auto& zurueck = static_cast<const TPixelBitmap&>(*s.e.Elemente[0]);
    EXPECT_EQ(zurueck.Bild.image.cacheKey(), schluessel);
}

// A random edit from the operations a user has: nudges, rotations, mirrors, deletes,
// recolouring, grouping, drag-created shapes and pastes, on a random selection.
void ZufallsSchritt(TAuswahlSeite& s, std::mt19937& zufall) {
    // There are 11 edits; the last choice also covers 10. wen picks the selection: everything once
    // in four, MarkiereNaechstes(true) once in four, MarkiereNaechstes(false) twice in four.
    std::uniform_int_distribution<int> was(0, 10);
    std::uniform_int_distribution<int> wen(0, 3);
    switch (wen(zufall)) {
    case 0:
        s.e.AllesMarkieren();
        break;
    case 1:
        s.e.MarkiereNaechstes(true);
        break;
    default:
        s.e.MarkiereNaechstes(false);
        break;
    }
    switch (was(zufall)) {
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
    case 5:
        s.e.Loeschen();
        break;
    case 6:
        Einfaerben(s.e, Rgb(uint8_t(zufall()), 20, 30));
        break;
    case 7:
        GruppeBilden(s.e);
        break;
    case 8:
        s.e.SetzeWerkzeug(TWerkzeug::Rechteck);
        // The drag starts at a random x from 100 to 299.
        s.t.Ziehe({float(100 + zufall() % 200), 300}, {450, 420});
        s.e.SetzeWerkzeug(TWerkzeug::Standard);
        break;
    case 9:
        // A paste is placed by moving the pointer and clicking.
        s.e.Kopieren();
        if (s.e.Einfuegen()) {
            s.t.Bewege({400, 400});
            s.t.Klick({400, 400});
        }
        break;
    default:
        Strich(s.e, float(zufall() % 500));
        break;
    }
}

// For each of 12 seeds, a page holding every element kind gets 25 random edits. The history must
// stay within its depth of 31, so undoing everything gives the starting bytes and redoing
// everything gives the final bytes.
TEST(Verlauf, RandomEditsUndoneGiveTheFirstPageAndRedoneTheLast) {
    for (unsigned saat = 1; saat <= 12; ++saat) {
        SCOPED_TRACE(saat);
        TAuswahlSeite s;
        TSpeicherAblage ablage;
        s.e.Zwischenablage = &ablage;
        TElementList alle;
        test::AlleArten(alle, 200, 200);
        test::AufSeite(s.e, alle);
        std::mt19937 zufall(saat);
        const QByteArray erste = s.Stand();
        for (int i = 0; i < 25; ++i) ZufallsSchritt(s, zufall);
        ASSERT_LE(s.e.UndoListe.size(), 31u);
        const QByteArray letzte = s.Stand();
        while (s.e.KannRueckgaengig()) s.e.Rueckgaengig();
        EXPECT_EQ(s.Stand(), erste);
        while (s.e.KannWiederherstellen()) s.e.Wiederherstellen();
        EXPECT_EQ(s.Stand(), letzte);
    }
}

// IstGeaendert compares content with the saved content, not step counts: 20 edits with 20 undos
// are unchanged. With 40 edits only 31 can be undone, leaving 9 lines more than the file, so both
// 31 and 40 undos still count as changed.
TEST(Verlauf, ChangedExactlyWhenTheContentDiffersFromTheSavedOne) {
    struct Fall {
        const char* name;
        int edits;
        int undos;
        bool geaendert;
    };
    // With 40 edits only the newest 31 can be undone: the page still differs from the file.
    const Fall faelle[] = {{"nothing", 0, 0, false},
                           {"20 edits, 20 undos", 20, 20, false},
                           {"20 edits, 19 undos", 20, 19, true},
                           {"40 edits, 31 undos", 40, 31, true},
                           {"40 edits, 40 undos", 40, 40, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TDokument d;
        TEditor& seite = d.NeuesBlatt("A");
        Strich(seite, 5);
        // Saved: the history goes, the content is what the file holds.
        seite.LoescheHistorie();
        seite.GespeichertMerken();
        EXPECT_FALSE(IstGeaendert(d));
        for (int i = 0; i < f.edits; ++i) Strich(seite, float(10 + i));
        for (int i = 0; i < f.undos; ++i) seite.Rueckgaengig();
        EXPECT_EQ(IstGeaendert(d), f.geaendert);
    }
}

// A magnet line added without any undo step still makes the document changed, and removing it
// makes it equal to the saved content again.
TEST(Verlauf, AnEditThatPushesNoStepStillCounts) {
    TDokument d;
    TEditor& seite = d.NeuesBlatt("A");
    seite.GespeichertMerken();
    seite.MagnetlinienH.push_back({});
    EXPECT_TRUE(IstGeaendert(d));
    seite.MagnetlinienH.clear();
    EXPECT_FALSE(IstGeaendert(d));
}

} // namespace
} // namespace torvi
