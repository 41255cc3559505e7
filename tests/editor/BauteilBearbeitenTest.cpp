// Components made from the selection and edited through the properties dialog: what creation
// takes and where it puts the texts, the numbering on OK, the values' round trip, and one undo
// step per edit (none when nothing changed).
#include "editor/BauteilBearbeiten.h"
#include "editor/Anordnen.h"
#include "support/AlleArten.h"
#include "surface/TextOutlines.h"

#include <gtest/gtest.h>

using namespace torvi;
using namespace torvi::test;

namespace {

// Builds a rectangle from two corner points; the tests use it both for loose page elements and for
// symbol members.
std::unique_ptr<TRechteck> Kasten(float x1, float y1, float x2, float y2) {
    auto r = std::make_unique<TRechteck>();
    r->SetCorners({x1, y1, x2, y2});
    return r;
}

// The page's saved state as bytes, so a test can prove that undo, or an operation that does
// nothing, leaves the page exactly as it was.
QByteArray Datensatz(const TEditor& e) {
    return e.SeitenStand().Daten;
}

// A component with the given identifier, numbering and number, its symbol one small square.
std::unique_ptr<TBauteil> Bauteil(const QString& bezeichner, bool autoNum, int32_t nummer) {
    auto b = std::make_unique<TBauteil>();
    b->Symbol->Add(Kasten(0, 0, 10, 10));
    b->Bezeichner = bezeichner;
    b->AutoNum = autoNum;
    b->SetNummer(nummer);
    return b;
}

// The properties dialog as a user fills it: `aendern` edits the values shown, or cancel.
class TSkriptBauteilDialog : public TEigenschaftenDialoge {
public:
    // Does nothing by default, so OK hands back the values exactly as read; the "OK without a
    // change" case relies on this.
    std::function<void(TBauteilWerte&)> aendern = [](TBauteilWerte&) {};
    bool abbrechen = false;
    int gezeigt = 0;
    // Counts every showing. Cancel returns an empty TSpeichern. Otherwise it reads the component's
    // values, applies the scripted edit, and returns a closure that writes them back later. The
    // closure holds the values by copy but the component by reference, so the component must still
    // exist when the closure runs.
    TSpeichern Bauteil(TBauteil& b) override {
        ++gezeigt;
        if (abbrechen) return {};
        TBauteilWerte w = BauteilWerteLesen(b);
        aendern(w);
        return [w, &b] { BauteilWerteSpeichern(b, w); };
    }
    // Every other element kind answers like a cancelled dialog.
    TSpeichern Linie(TElement&) override { return {}; }
    TSpeichern Text(TText&) override { return {}; }
    TSpeichern TextRect(TTextRect&) override { return {}; }
    TSpeichern Kontakt(TKontakt&) override { return {}; }
    TSpeichern Umriss(TElement&) override { return {}; }
};

// The tests overwrite the shared text defaults, which are global. The destructor puts back the
// values saved at construction, so later tests still see the original fonts.
class BauteilBearbeiten : public ::testing::Test {
protected:
    TEditor seite;
    TTextDefaults wertVorher = Shared().ValueTextDefaults;
    TTextDefaults bezVorher = Shared().IdentifierTextDefaults;
    ~BauteilBearbeiten() override {
        Shared().ValueTextDefaults = wertVorher;
        Shared().IdentifierTextDefaults = bezVorher;
    }
    // Sets the layer and the selection before hooking the element to the page and appending it.
    // The page takes ownership, and the raw pointer stays valid while the element is in the list.
    template <class T> T* Neu(std::unique_ptr<T> el, bool markiert = false, bool form = false) {
        T* p = el.get();
        el->SetFormLayer(form);
        el->SetSelected(markiert);
        el->Connect(seite.Hooks());
        seite.Elemente.push_back(std::move(el));
        return p;
    }
    // Counts undo steps; each edit should add exactly one.
    size_t Schritte() const { return seite.UndoListe.size(); }
};

// An unselected box alone: creation must fail without changing the page or recording an undo step.
TEST_F(BauteilBearbeiten, OhneAuswahlAendertSichNichts) {
    Neu(Kasten(0, 0, 50, 50));
    const QByteArray vorher = Datensatz(seite);
    EXPECT_EQ(BauteilErstellen(seite), nullptr);
    EXPECT_EQ(Datensatz(seite), vorher);
    EXPECT_EQ(Schritte(), 0u);
}

TEST_F(BauteilBearbeiten, ErstellenNimmtDieAuswahlInListenfolge) {
    // The two texts get distinct defaults so each text's font can be traced. The fourth and fifth
    // fields become kFontBold and kFontItalic in the TSchrift checks below.
    Shared().ValueTextDefaults = {"Courier New", 33, 0x0000FF, true, false};
    Shared().IdentifierTextDefaults = {"Times New Roman", 27, 0x00FF00, false, true};
    TRechteck* a = Neu(Kasten(100, 200, 150, 260), true);
    TRechteck* frei = Neu(Kasten(0, 0, 20, 20));
    TRechteck* c = Neu(Kasten(120, 220, 300, 240), true);
    const QByteArray vorher = Datensatz(seite);

    // Both selected boxes leave the page list. The new component is appended after the unselected
    // box, and its members keep their list order.
    TBauteil* b = BauteilErstellen(seite);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(seite.Elemente.size(), 2u);
    EXPECT_EQ(seite.Elemente[0].get(), frei);
    EXPECT_EQ(seite.Elemente[1].get(), b);
    ASSERT_EQ(b->Symbol->Mitglieder.size(), 2u);
    EXPECT_EQ(b->Symbol->Mitglieder[0].get(), a);
    EXPECT_EQ(b->Symbol->Mitglieder[1].get(), c);
    EXPECT_TRUE(b->Selected);
    EXPECT_EQ(Schritte(), 1u);

    // 6 mm and 9.5 mm above the symbol's top-left corner, in the default fonts, empty.
    EXPECT_EQ(b->WertText->Kasten[0], (TPunkt{100, 140}));
    // The symbol's top-left is (100, 200), the smallest x and y of the two boxes. 6 mm and 9.5 mm
    // are 60 and 95 units, which gives y 140 for the value and 105 for the identifier.
    EXPECT_EQ(b->BezeichnerText->Kasten[0], (TPunkt{100, 105}));
    EXPECT_EQ(b->WertText->Schrift, (TSchrift{"Courier New", kFontBold, 0x0000FF, 33}));
    EXPECT_EQ(b->BezeichnerText->Schrift, (TSchrift{"Times New Roman", kFontItalic, 0x00FF00, 27}));
    EXPECT_TRUE(b->WertText->Text.isEmpty());
    EXPECT_TRUE(b->BezeichnerText->Text.isEmpty());

    // Undo brings the loose elements back byte for byte.
    seite.Rueckgaengig();
    // The single creation step restores the page, including the box that was not selected.
    EXPECT_EQ(Datensatz(seite), vorher);
}

TEST_F(BauteilBearbeiten, ImFormblattModusAufDerFormEbene) {
    Neu(Kasten(0, 0, 20, 20), true, false);
    Neu(Kasten(50, 50, 90, 90), true, true);
    // Form mode is switched on only after both boxes exist, so each box keeps its own layer flag.
    seite.FormblattModus = true;
    TBauteil* b = BauteilErstellen(seite);
    ASSERT_NE(b, nullptr);
    // Only the form's selection is taken; the drawing's selected box stays where it is.
    EXPECT_EQ(b->Symbol->Mitglieder.size(), 1u);
    EXPECT_EQ(seite.Elemente.size(), 2u);
    // The component and both of its texts are put on the form layer.
    EXPECT_TRUE(b->FormLayer && b->WertText->FormLayer && b->BezeichnerText->FormLayer);
}

TEST_F(BauteilBearbeiten, NumerierungNachOK) {
    struct Fall {
        const char* name;
        bool bibliothek;
        QString vorher;
        bool autoNumVorher;
        int32_t nummerVorher;
        QString neu;
        bool autoNum;
        int32_t nummer;
        QString angezeigt;
    };
    // Each case gives the component's identifier, numbering and number before the dialog, what the
    // user enters, and the expected number and displayed text. C1 and C4 give C5, the highest plus
    // one, not the gap at 2. A hand-named R12 makes the next R 13. Turning numbering off stores -1
    // and shows the identifier as typed.
    const Fall faelle[] = {
        {"R wird C", false, "R", true, 3, "C", true, 5, "C5"},
        {"R wird C in der Bibliothek", true, "R", true, 0, "C", true, 0, "C0"},
        {"OK ohne Aenderung behaelt die Nummer", false, "C", true, 2, "C", true, 2, "C2"},
        {"Numerierung eingeschaltet", false, "C", false, -1, "C", true, 5, "C5"},
        {"Numerierung aus zeigt den Bezeichner", false, "R", true, 3, "R12", false, -1, "R12"},
        {"R zaehlt nach R12 von Hand", false, "X", true, 1, "R", true, 13, "R13"},
        {"neuer Praefix ohne Vorgaenger", false, "R", true, 3, "L", true, 1, "L1"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case starts from an empty page with its own library flag.
        seite.Elemente.clear();
        seite.IstBibliothek = f.bibliothek;
        // C1 and C4 numbered, R12 named by hand (numbers in a library are all 0).
        Neu(Bauteil("C", true, f.bibliothek ? 0 : 1));
        Neu(Bauteil("C", true, f.bibliothek ? 0 : 4));
        Neu(Bauteil("R12", false, -1));
        // The component under test goes last, after the three that set the numbering context.
        TBauteil* b = Neu(Bauteil(f.vorher, f.autoNumVorher, f.nummerVorher));
        TSkriptBauteilDialog d;
        d.aendern = [&](TBauteilWerte& w) {
            w.Bezeichner = f.neu;
            w.AutoNum = f.autoNum;
        };
        // Shows the scripted dialog and applies the result as one undoable edit.
        Eigenschaften(seite, *b, d);
        EXPECT_EQ(b->Nummer, f.nummer);
        EXPECT_EQ(b->BezeichnerText->Text, f.angezeigt);
    }
}

TEST_F(BauteilBearbeiten, EinSchrittNurBeiAenderung) {
    TBauteil* b = Neu(Widerstand(0, 0, 1));
    TSkriptBauteilDialog d;
    // Cancel must report no change.
    d.abbrechen = true;
    EXPECT_FALSE(Eigenschaften(seite, *b, d));
    d.abbrechen = false;
    // OK with unchanged values also reports false and records no undo step.
    EXPECT_FALSE(Eigenschaften(seite, *b, d)) << "OK without a change";
    EXPECT_EQ(Schritte(), 0u);
    const QByteArray vorher = Datensatz(seite);
    d.aendern = [](TBauteilWerte& w) { w.Wert = "10k"; };
    EXPECT_TRUE(Eigenschaften(seite, *b, d));
    // The dialog was shown once for each of the three calls.
    EXPECT_EQ(d.gezeigt, 3);
    EXPECT_EQ(Schritte(), 1u);
    EXPECT_EQ(b->WertText->Text, "10k");
    // Only the value changed, so the component keeps its number 1.
    EXPECT_EQ(b->Nummer, 1);
    seite.Rueckgaengig();
    // The one recorded step restores the page from before the edit.
    EXPECT_EQ(Datensatz(seite), vorher);
}

TEST_F(BauteilBearbeiten, LeeresSymbolEntferntDasBauteil) {
    Neu(Kasten(0, 0, 10, 10));
    TBauteil* b = Neu(Widerstand(0, 0, 1));
    TSkriptBauteilDialog d;
    // What an editor deleting every symbol element leaves behind.
    d.aendern = [&](TBauteilWerte&) { b->Symbol->Mitglieder.clear(); };
    // The edit still counts as a change, and the now empty component is removed in the same step.
    EXPECT_TRUE(Eigenschaften(seite, *b, d));
    ASSERT_EQ(seite.Elemente.size(), 1u);
    // Only the loose rectangle is left.
    EXPECT_EQ(seite.Elemente[0]->Kind, ElementKind::Rechteck);
    EXPECT_EQ(Schritte(), 1u);
}

TEST_F(BauteilBearbeiten, WerteHinUndZurueck) {
    TBauteil* b = Neu(Widerstand(0, 0, 7));
    const QByteArray vorher = Datensatz(seite);
    const TBauteilWerte w = BauteilWerteLesen(*b);
    ASSERT_EQ(w.Kontakte.size(), 2u);
    // A contact row holds the contact's name and its text.
    EXPECT_EQ(w.Kontakte[1], (TKontaktZeile{"2", "2"}));
    // Writing back unchanged values must not change a single byte.
    BauteilWerteSpeichern(*b, w);
    EXPECT_EQ(Datensatz(seite), vorher);

    // Each field goes where it belongs; the contacts' names stay, their texts change.
    TBauteilWerte n = w;
    n.Bezeichner = "D";
    n.BezSichtbar = false;
    n.AutoNum = false;
    n.Wert = "1N4148";
    n.WertSichtbar = false;
    n.Nachfragen = true;
    n.Beschreibung = "Diode";
    n.SLText = "SMD";
    n.InStueckliste = false;
    n.Kontakte[0].Text = "A";
    n.Kontakte[1].Text = "K";
    BauteilWerteSpeichern(*b, n);
    // Every edited field reads back as it was written.
    EXPECT_EQ(BauteilWerteLesen(*b), n);
    const auto kontakte = CollectContacts(b->Symbol->Mitglieder);
    // Saving updates both the contact's text and its saved copy.
    EXPECT_EQ(static_cast<TKontakt&>(*kontakte[1]).Text, "K");
    EXPECT_EQ(static_cast<TKontakt&>(*kontakte[1]).GesicherterText, "K");
}

TEST_F(BauteilBearbeiten, ZuLangeTexteWerdenAmFeldendeAbgeschnitten) {
    TBauteil* b = Neu(Widerstand(0, 0, 1));
    // 300 characters, longer than either limit.
    const QString lang(300, 'R');
    // This component's identifier is the edited prefix cut to kMaxBauteilString, so the edited
    // component counts on from 1234567.
    Neu(Bauteil(lang.left(kMaxBauteilString), true, 1234567));
    TSkriptBauteilDialog d;
    d.aendern = [&](TBauteilWerte& w) {
        w.Bezeichner = lang;
        w.Beschreibung = lang;
        w.SLText = lang;
        w.Wert = lang;
    };
    Eigenschaften(seite, *b, d);
    // Identifier, description and parts-list text are each cut to kMaxBauteilString.
    EXPECT_EQ(b->Bezeichner.size(), kMaxBauteilString);
    EXPECT_EQ(b->Beschreibung.size(), kMaxBauteilString);
    EXPECT_EQ(b->SLText.size(), kMaxBauteilString);
    // The value text is cut to kMaxTextLength, a separate limit.
    EXPECT_EQ(b->WertText->Text.size(), kMaxTextLength);
    // 250 characters of prefix and seven digits: cut to what a text record holds.
    EXPECT_EQ(b->Nummer, 1234568);
    // The displayed prefix plus digits is cut to kMaxTextLength as well.
    EXPECT_EQ(b->BezeichnerText->Text.size(), kMaxTextLength);
}

} // namespace
