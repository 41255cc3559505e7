// Arranging and restyling a page: drawing order in both layers, groups, components, alignment,
// pen widths, the style transfer after a property dialog, and one undo step per command (none
// when the command changed nothing).
#include "editor/Anordnen.h"
#include "editor/Auswahl.h"
#include "support/AlleArten.h"

#include <gtest/gtest.h>

using namespace torvi;
using namespace torvi::test;

namespace {

// Builds an unattached rectangle from two corner coordinates, so a test can set its layer and
// selection before adding it to the page.
std::unique_ptr<TRechteck> Kasten(float x1, float y1, float x2, float y2) {
    auto r = std::make_unique<TRechteck>();
    r->SetCorners({x1, y1, x2, y2});
    return r;
}

// Fixture with a bare editor page. Elements go straight into the element list instead of through a
// drawing tool, so each test starts with an empty undo list and counts only the steps its own
// commands take.
class Anordnen : public ::testing::Test {
protected:
    TEditor seite;
    // Adds an element to the page, connected, on a layer and selected or not.
    template <class T> T* Neu(std::unique_ptr<T> el, bool form = false, bool markiert = false) {
        // The raw pointer is taken before the unique_ptr is moved into the list. Tests compare
        // these pointers to check order and identity after commands rearrange or regroup the list.
        T* p = el.get();
        el->SetFormLayer(form);
        el->SetSelected(markiert);
        el->Connect(seite.Hooks());
        seite.Elemente.push_back(std::move(el));
        return p;
    }
    // Element pointers in list order, which is the drawing order; compared against expected
    // vectors after each arranging command.
    std::vector<TElement*> Reihenfolge() const {
        std::vector<TElement*> r;
        for (const auto& el : seite.Elemente) r.push_back(el.get());
        return r;
    }
    // The undo list's length. A command must add one entry when it changes the page and none when
    // it does not.
    size_t Schritte() const { return seite.UndoListe.size(); }
};

// Worked cases: 3 at 150 % is 4.5 and becomes 4, and 5 at 150 % is 7.5 and becomes 8. Likewise 5
// at 50 % is 2.5 and becomes 2, 1 at 50 % is 0.5 and becomes 0, and 33 at 5 % is 1.65 and becomes
// 2. So exact halves go to the even neighbour and other fractions to the nearest whole.
TEST(NeueStrichstaerke, RundetExaktHalbAufGerade) {
    struct Fall {
        int32_t breite, prozent, erwartet;
    };
    const Fall faelle[] = {{3, 150, 4}, {5, 150, 8},   {5, 50, 2},    {2, 100, 2},
                           {1, 50, 0},  {3, 50, 2},    {7, 1000, 70}, {0, 300, 0},
                           {33, 5, 2},  {10, 105, 10}, {30, 105, 32}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.prozent << " % von " << f.breite);
        EXPECT_EQ(NeueStrichstaerke(f.breite, f.prozent), f.erwartet);
    }
}

TEST_F(Anordnen, ReihenfolgeInBeidenEbenen) {
    // Distinct shapes: elements that are equal in every stored byte have no order to undo.
    TElement* f1 = Neu(Kasten(0, 0, 10, 10), true);
    TElement* f2 = Neu(Kasten(0, 0, 20, 10), true);
    TElement* d1 = Neu(Kasten(0, 0, 30, 10), false, true);
    TElement* d2 = Neu(Kasten(0, 0, 40, 10), false, true);
    TElement* d3 = Neu(Kasten(0, 0, 50, 10));

    // Starting order is f1, f2, d1, d2, d3 with d1 and d2 selected. Both move past d3 to the top
    // and end as d2, d1, so the moved block comes out reversed while the form elements stay at the
    // bottom.
    EXPECT_TRUE(NachVorne(seite));
    EXPECT_EQ(Reihenfolge(), (std::vector<TElement*>{f1, f2, d3, d2, d1}));
    EXPECT_EQ(Schritte(), 1u);
    // Nothing between them and the top any more: no step.
    d1->SetSelected(false);
    d2->SetSelected(false);
    d1->SetSelected(true);
    EXPECT_FALSE(NachVorne(seite));
    EXPECT_EQ(Schritte(), 1u);

    d1->SetSelected(false);
    d3->SetSelected(true);
    d2->SetSelected(true);
    // With d3 and d2 selected, the order before this call is f1, f2, d3, d2, d1.
    EXPECT_TRUE(NachHinten(seite));
    // Back, but above the form; several end in reverse order.
    EXPECT_EQ(Reihenfolge(), (std::vector<TElement*>{f1, f2, d2, d3, d1}));

    // Form mode makes form-layer elements selectable. Entering it takes no undo step, so the count
    // of 4 below is the first command plus three arranging commands after it.
    FormblattBearbeiten(seite, true);
    f1->SetSelected(true);
    // f1 rises only to the top of the form layer, landing after f2 and still below d2.
    EXPECT_TRUE(NachVorne(seite));
    EXPECT_EQ(Reihenfolge(), (std::vector<TElement*>{f2, f1, d2, d3, d1}))
        << "the form never rises above the drawing";
    f1->SetSelected(false);
    f2->SetSelected(false);
    f1->SetSelected(true);
    // f1 was moved above f2, so sending it back restores f1, f2.
    EXPECT_TRUE(NachHinten(seite));
    EXPECT_EQ(Reihenfolge(), (std::vector<TElement*>{f1, f2, d2, d3, d1}));
    EXPECT_EQ(Schritte(), 4u);
}

TEST_F(Anordnen, FormblattModusOrdnetNachEbenenUndBehaeltDieReihenfolge) {
    // Interleaved layers d1, f1, d2, f2, with only d1 selected.
    TElement* d1 = Neu(Kasten(0, 0, 10, 10), false, true);
    TElement* f1 = Neu(Kasten(0, 0, 20, 10), true);
    TElement* d2 = Neu(Kasten(0, 0, 30, 10));
    TElement* f2 = Neu(Kasten(0, 0, 40, 10), true);
    // Entering form mode sorts every form-layer element before the drawing while keeping each
    // layer's own order, and it clears the selection. The background and grid colour values swap
    // here and swap back on leaving.
    FormblattBearbeiten(seite, true);
    EXPECT_EQ(Reihenfolge(), (std::vector<TElement*>{f1, f2, d1, d2}));
    EXPECT_TRUE(seite.FormblattModus);
    EXPECT_EQ(seite.HintergrundFarbe, 1);
    EXPECT_EQ(seite.RasterFarbe, 0);
    EXPECT_FALSE(d1->Selected);
    FormblattBearbeiten(seite, false);
    EXPECT_EQ(seite.HintergrundFarbe, 0);
    EXPECT_EQ(seite.RasterFarbe, 1);
    // Neither switch, nor the reordering it causes, adds an undo step.
    EXPECT_EQ(Schritte(), 0u);
}

TEST_F(Anordnen, GruppeBildenUndAufloesen) {
    TElement* a = Neu(Kasten(0, 0, 10, 10), false, true);
    TElement* b = Neu(Kasten(0, 0, 20, 10));
    TElement* c = Neu(Kasten(0, 0, 30, 10), false, true);

    // a and c are selected with the unselected b between them. The group lands after b at the end
    // of the list and holds a and c in their former order.
    EXPECT_TRUE(GruppeBilden(seite));
    ASSERT_EQ(seite.Elemente.size(), 2u);
    EXPECT_EQ(seite.Elemente[0].get(), b);
    auto& g = static_cast<TGruppe&>(*seite.Elemente[1]);
    ASSERT_EQ(g.Kind, ElementKind::Gruppe);
    ASSERT_EQ(g.Mitglieder.size(), 2u);
    EXPECT_EQ(g.Mitglieder[0].get(), a);
    EXPECT_EQ(g.Mitglieder[1].get(), c);
    EXPECT_TRUE(g.Selected);
    EXPECT_EQ(Schritte(), 1u);

    // One selected element: no group of one and no step.
    g.SetSelected(false);
    b->SetSelected(true);
    EXPECT_FALSE(GruppeBilden(seite));
    EXPECT_EQ(seite.Elemente[0].get(), b);
    EXPECT_EQ(Schritte(), 1u);

    b->SetSelected(false);
    seite.Elemente[1]->SetSelected(true);
    // Dissolving puts the members back in the group's place and leaves them selected, giving b, a,
    // c.
    EXPECT_TRUE(GruppeAufloesen(seite));
    EXPECT_EQ(Reihenfolge(), (std::vector<TElement*>{b, a, c}));
    EXPECT_TRUE(a->Selected && c->Selected);
    EXPECT_EQ(Schritte(), 2u);
    // No group selected: nothing to dissolve.
    EXPECT_FALSE(GruppeAufloesen(seite));
    EXPECT_EQ(Schritte(), 2u);
}

TEST_F(Anordnen, BauteileAufloesenEinSchrittJeBauteil) {
    // Three selected components at x 0, 100 and 200, plus one unselected box. The count below
    // shows each component breaks into five elements: 1 + 3 × 5 = 16.
    for (int i = 0; i < 3; ++i) Neu(Widerstand(float(i * 100), 0, i + 1), false, true);
    Neu(Kasten(0, 0, 10, 10));
    // Bytes of the element list before the command, to compare with the oldest undo snapshot. The
    // check only requires that snapshot to begin with these bytes.
    const QByteArray vorher = [&] {
        TByteWriter w;
        seite.SchreibeElemente(w);
        return w.Take();
    }();
    EXPECT_TRUE(BauteilAufloesen(seite));
    // One undo step per component, not one for the whole command.
    EXPECT_EQ(Schritte(), 3u);
    EXPECT_EQ(seite.Elemente.size(), 1u + 3u * 5u);
    for (const auto& el : seite.Elemente) EXPECT_NE(el->Kind, ElementKind::Bauteil);
    // The oldest step holds the page as it was before the command; each undo brings one
    // component back.
    EXPECT_TRUE(seite.UndoListe.front().Stand.Daten.startsWith(vorher));
    // Counts components after each undo: 1, then 2, then 3.
    for (size_t zurueck = 1; zurueck <= 3; ++zurueck) {
        seite.Rueckgaengig();
        EXPECT_EQ(
            std::count_if(seite.Elemente.begin(), seite.Elemente.end(),
                          [](const TElementPtr& el) { return el->Kind == ElementKind::Bauteil; }),
            std::ptrdiff_t(zurueck));
    }
}

struct AusrichtFall {
    int modus;
    TRechteckF erwartet; // bounds of the moved element
};

TEST_F(Anordnen, AusrichtenAmErstenMarkiertenInListenfolge) {
    // The reference box is (100, 100)–(150, 150) and the moved box (0, 0)–(20, 10). The expected
    // bounds show that mode 1 matches tops (y 100), 2 bottoms (y2 150), 3 left edges (x 100) and 4
    // right edges (x2 150). Mode 5 matches horizontal centres (125 − 10 = 115) and mode 6 vertical
    // centres (125 − 5 = 120).
    const AusrichtFall faelle[] = {
        {1, {0, 100, 20, 110}}, {2, {0, 140, 20, 150}}, {3, {100, 0, 120, 10}},
        {4, {130, 0, 150, 10}}, {5, {115, 0, 135, 10}}, {6, {0, 120, 20, 130}},
    };
    for (const AusrichtFall& f : faelle) {
        SCOPED_TRACE(f.modus);
        // Each case starts from an empty page and undo list, so the step counts below are per
        // mode.
        seite.Elemente.clear();
        seite.UndoListe.clear();
        // The reference is the earliest in the list, not the leftmost or topmost.
        Neu(Kasten(100, 100, 150, 150), false, true);
        TElement* bewegt = Neu(Kasten(0, 0, 20, 10), false, true);
        Neu(Kasten(300, 300, 310, 310));
        // Handles are shown before aligning, so a selection frame exists whose bounds can be
        // checked afterwards.
        seite.ZeigeGriffe();
        EXPECT_TRUE(Ausrichten(seite, f.modus));
        EXPECT_EQ(NormRectF(bewegt->GetBounds()), f.erwartet);
        // The handles frame the selection where it is now, so that a handle drag scales
        // from the right anchor.
        const TRechteckF r = NormRectF(seite.Elemente[0]->GetBounds());
        const TRechteckF g = NormRectF(seite.Auswahl().Rahmen.Grenzen);
        // The frame spans both selected boxes: its left is the smaller left edge and its bottom
        // the larger bottom edge of the reference and moved box.
        EXPECT_EQ(g.x1, std::min(r.x1, f.erwartet.x1));
        EXPECT_EQ(g.y2, std::max(r.y2, f.erwartet.y2));
        // The unselected third box keeps its place.
        EXPECT_EQ(seite.Elemente[2]->GetBounds(), (TRechteckF{300, 300, 310, 310}));
        EXPECT_EQ(Schritte(), 1u);
        // Aligned already: no step.
        EXPECT_FALSE(Ausrichten(seite, f.modus));
        EXPECT_EQ(Schritte(), 1u);
    }
}

TEST_F(Anordnen, StrichstaerkeNurFuerLinienUndFlaechen) {
    // Sets pen width 3 or 5 on a rectangle, a text, a TLoetpunkt, a group member, a component
    // symbol member and an unselected rectangle. Only the lines and areas among the selected ones
    // may change.
    TElement* r = Neu(Kasten(0, 0, 10, 10), false, true);
    r->PenWidth = 3;
    auto text = Beschriftung("T", {0, 0});
    text->PenWidth = 3;
    TElement* t = Neu(std::move(text), false, true);
    auto punkt = std::make_unique<TLoetpunkt>();
    punkt->PenWidth = 3;
    TElement* lp = Neu(std::move(punkt), false, true);
    auto gruppe = std::make_unique<TGruppe>();
    gruppe->Add(Draht({{0, 0}, {10, 0}}));
    gruppe->Mitglieder[0]->PenWidth = 5;
    TGruppe* g = Neu(std::move(gruppe), false, true);
    TBauteil* b = Neu(Widerstand(0, 0, 1), false, true);
    b->Symbol->Mitglieder[0]->PenWidth = 5;
    TElement* nichtMarkiert = Neu(Kasten(0, 0, 10, 10));
    nichtMarkiert->PenWidth = 3;

    // Scaling by 150 %: 3 gives 4.5, rounded to 4, and 5 gives 7.5, rounded to 8. Members inside
    // groups and component symbols are reached; the text and the TLoetpunkt are not.
    EXPECT_TRUE(StrichstaerkeAendern(seite, {false, 0, 150}));
    EXPECT_EQ(r->PenWidth, 4);
    EXPECT_EQ(g->Mitglieder[0]->PenWidth, 8);
    EXPECT_EQ(b->Symbol->Mitglieder[0]->PenWidth, 8);
    EXPECT_EQ(t->PenWidth, 3);
    EXPECT_EQ(lp->PenWidth, 3);
    EXPECT_EQ(nichtMarkiert->PenWidth, 3);
    EXPECT_EQ(Schritte(), 1u);

    // {true, 7, 100} sets the rectangle's width to 7 outright. An identical second call changes
    // nothing, so it returns false and takes no step.
    EXPECT_TRUE(StrichstaerkeAendern(seite, {true, 7, 100}));
    EXPECT_EQ(r->PenWidth, 7);
    EXPECT_FALSE(StrichstaerkeAendern(seite, {true, 7, 100}));
    EXPECT_EQ(Schritte(), 2u);
}

TEST_F(Anordnen, EinfaerbenUndBeschriftung) {
    TElement* r = Neu(Kasten(0, 0, 10, 10), false, true);
    // One selected rectangle: its pen colour changes in one step.
    EXPECT_TRUE(Einfaerben(seite, Rgb(0, 0, 255)));
    EXPECT_EQ(r->PenColor, Rgb(0, 0, 255));
    EXPECT_EQ(Schritte(), 1u);

    // b1 lies loose and unselected; b2 sits inside a group and is reached only through the group's
    // member list.
    TBauteil* b1 = Neu(Widerstand(0, 0, 1));
    auto gruppe = std::make_unique<TGruppe>();
    gruppe->Add(Widerstand(200, 0, 2));
    TGruppe* g = Neu(std::move(gruppe));
    auto& b2 = static_cast<TBauteil&>(*g->Mitglieder[0]);
    TSchrift bez;
    bez.Name = "Courier New";
    bez.Height = 50;
    TSchrift wert = bez;
    wert.Height = 35;

    // Selected components only, and none is selected: no step.
    EXPECT_FALSE(BauteilSchriften(seite, bez, wert, true));
    EXPECT_EQ(Schritte(), 1u);
    // Selecting the group makes its component count as selected for the selected-only call.
    g->SetSelected(true);
    EXPECT_TRUE(BauteilSchriften(seite, bez, wert, true));
    EXPECT_EQ(b2.BezeichnerText->Schrift.Name, "Courier New");
    EXPECT_EQ(b2.BezeichnerText->Schrift.Height, 50);
    EXPECT_EQ(b2.WertText->Schrift.Height, 35);
    // The value text keeps its text; only its font changes.
    EXPECT_EQ(b2.WertText->Text, "4k7");
    EXPECT_NE(b1->BezeichnerText->Schrift.Name, "Courier New");
    // With the flag false, every component gets the fonts, including the loose, unselected b1.
    EXPECT_TRUE(BauteilSchriften(seite, bez, wert, false));
    EXPECT_EQ(b1->BezeichnerText->Schrift.Name, "Courier New");
    EXPECT_EQ(Schritte(), 3u);
}

// Dialogs that store fixed values, as a user pressing OK would; or cancel.
class TSkriptDialoge : public TEigenschaftenDialoge {
public:
    bool abbrechen = false;
    std::function<void(TElement&)> speichern = [](TElement&) {};
    ElementKind zuletzt = ElementKind::Gruppe;
    std::string art;
    // Records which dialog was asked for. It then returns an empty result for cancel, or a
    // callable that applies speichern when the caller runs it. The callable captures this and el
    // by reference, so the dialogs object and the element must outlive that call.
    TSpeichern Ergebnis(TElement& el, const char* a) {
        art = a;
        if (abbrechen) return {};
        return [this, &el] { speichern(el); };
    }
    TSpeichern Linie(TElement& el) override { return Ergebnis(el, "Linie"); }
    TSpeichern Text(TText& t) override { return Ergebnis(t, "Text"); }
    TSpeichern TextRect(TTextRect& t) override { return Ergebnis(t, "TextRect"); }
    TSpeichern Kontakt(TKontakt& k) override { return Ergebnis(k, "Kontakt"); }
    TSpeichern Umriss(TElement& el) override { return Ergebnis(el, "Umriss"); }
};

TEST_F(Anordnen, EigenschaftenNachArt) {
    TElementList alle;
    // Fills a separate list that is not on the page. Every dialog below is cancelled, so no step
    // can be taken.
    AlleArten(alle, 0, 0, 1, false);
    const std::pair<ElementKind, const char*> erwartet[] = {
        {ElementKind::Polyline, "Linie"},  {ElementKind::Bezier, "Linie"},
        {ElementKind::Text, "Text"},       {ElementKind::TextRect, "TextRect"},
        {ElementKind::Kontakt, "Kontakt"}, {ElementKind::Kreis, "Umriss"},
        {ElementKind::Rechteck, "Umriss"}, {ElementKind::Polygon, "Umriss"},
        {ElementKind::Loetpunkt, "Umriss"}};
    TSkriptDialoge d;
    // Each kind must be present in the list and routed to its named dialog. Polyline and Bezier
    // share the line dialog; Kreis, Rechteck, Polygon and Loetpunkt share the outline dialog.
    for (const auto& [art, dialog] : erwartet) {
        SCOPED_TRACE(dialog);
        auto it = std::find_if(alle.begin(), alle.end(),
                               [art](const TElementPtr& e) { return e->Kind == art; });
        ASSERT_NE(it, alle.end());
        d.art.clear();
        d.abbrechen = true;
        EXPECT_FALSE(Eigenschaften(seite, **it, d));
        EXPECT_EQ(d.art, dialog);
    }
    EXPECT_EQ(Schritte(), 0u);
}

TEST_F(Anordnen, EigenschaftenEinSchrittNurBeiAenderung) {
    TElement* r = Neu(Kasten(0, 0, 10, 10), false, true);
    TSkriptDialoge d;
    d.abbrechen = true;
    EXPECT_FALSE(Eigenschaften(seite, *r, d));
    d.abbrechen = false;
    // OK with a save that changes nothing still returns false and takes no step; only a real
    // change, here a fill colour, counts.
    EXPECT_FALSE(Eigenschaften(seite, *r, d)) << "OK without a change";
    EXPECT_EQ(Schritte(), 0u);
    d.speichern = [](TElement& e) { e.FillColor = Rgb(1, 2, 3); };
    EXPECT_TRUE(Eigenschaften(seite, *r, d));
    EXPECT_EQ(Schritte(), 1u);
}

TEST_F(Anordnen, StilUebertragung) {
    // Source and targets, all selected.
    TPolyline* quelle = Neu(Draht({{0, 0}, {10, 0}}), false, true);
    TPolyline* linie = Neu(Draht({{0, 0}, {10, 0}}), false, true);
    auto kurve = std::make_unique<TBezier>();
    kurve->Punkte = {{0, 0}, {1, 1}, {2, 1}, {3, 0}};
    TBezier* bezier = Neu(std::move(kurve), false, true);
    TRechteck* r1 = Neu(Kasten(0, 0, 10, 10), false, true);
    TText* text = Neu(Beschriftung("T", {0, 0}), false, true);
    TKontakt* kontakt = Neu(Anschluss("K", {0, 0}), false, true);
    auto gruppe = std::make_unique<TGruppe>();
    gruppe->Add(Kasten(0, 0, 5, 5));
    gruppe->Add(Kasten(0, 0, 5, 5));
    TGruppe* g = Neu(std::move(gruppe), false, true);
    g->Mitglieder[1]->SetSelected(false);
    TRechteck* fremd = Neu(Kasten(0, 0, 10, 10));

    TSkriptDialoge d;
    d.speichern = [](TElement& e) {
        auto& l = static_cast<TPolyline&>(e);
        l.PenWidth = 9;
        l.PenColor = Rgb(0, 128, 0);
        l.StartEnde = 4;
        l.EndEnde = 5;
        l.Farbe2 = Rgb(1, 1, 1);
    };
    // One undo step covers both the source's own edit and the transfer to every target.
    EXPECT_TRUE(Eigenschaften(seite, *quelle, d));
    EXPECT_EQ(linie->PenWidth, 9);
    EXPECT_EQ(linie->EndEnde, 5);
    EXPECT_NE(linie->Farbe2, Rgb(1, 1, 1)) << "the second colour stays";
    EXPECT_EQ(bezier->PenColor, Rgb(0, 128, 0));
    EXPECT_EQ(bezier->EndEnde, 0) << "line ends only between the same kind";
    EXPECT_EQ(r1->PenColor, Rgb(0, 128, 0)) << "shapes take the full style of any non-text";
    EXPECT_NE(text->PenWidth, 9);
    EXPECT_EQ(Schritte(), 1u);

    // A rectangle restyles shapes and the selected members of groups, not lines or texts.
    d.speichern = [](TElement& e) {
        e.FillColor = Rgb(200, 0, 0);
        e.NoFill = false;
    };
    // Member 1 of the group was deselected at setup, so only member 0 takes the new fill.
    EXPECT_TRUE(Eigenschaften(seite, *r1, d));
    EXPECT_EQ(g->Mitglieder[0]->FillColor, Rgb(200, 0, 0));
    EXPECT_FALSE(g->Mitglieder[0]->NoFill);
    EXPECT_NE(g->Mitglieder[1]->FillColor, Rgb(200, 0, 0));
    EXPECT_NE(fremd->FillColor, Rgb(200, 0, 0));
    EXPECT_NE(linie->FillColor, Rgb(200, 0, 0));
    EXPECT_NE(text->FillColor, Rgb(200, 0, 0));

    // A text gives its font to texts and contacts, never to shapes.
    d.speichern = [](TElement& e) {
        auto& t = static_cast<TText&>(e);
        TSchrift s = t.Schrift;
        s.Name = "Courier New";
        s.Height = 55;
        // Keeps the text's own string and gives it the new font; the contact afterwards carries
        // that font and comes out Rechtsbuendig.
        t.SetTextAndFont(t.Text, s, true, 55);
        t.PenWidth = 17;
    };
    EXPECT_TRUE(Eigenschaften(seite, *text, d));
    EXPECT_EQ(kontakt->Schrift.Name, "Courier New");
    EXPECT_EQ(kontakt->Schrift.Height, 55);
    EXPECT_TRUE(kontakt->Rechtsbuendig);
    EXPECT_EQ(kontakt->Text, "K");
    EXPECT_NE(r1->PenWidth, 17);
    EXPECT_NE(g->Mitglieder[0]->PenWidth, 17);
    // Three dialogs confirmed with real changes, three steps.
    EXPECT_EQ(Schritte(), 3u);
}

TEST_F(Anordnen, FormblattEntfernenEinSchritt) {
    Neu(Kasten(0, 0, 10, 10), true);
    TElement* d = Neu(Kasten(0, 0, 10, 10));
    // The form-layer box is removed and only the drawing box d stays. A second call finds no form
    // element, returns false and adds nothing.
    EXPECT_TRUE(EntferneFormblatt(seite));
    EXPECT_EQ(Reihenfolge(), std::vector<TElement*>{d});
    EXPECT_EQ(Schritte(), 1u);
    EXPECT_FALSE(EntferneFormblatt(seite));
    EXPECT_EQ(Schritte(), 1u);
}

} // namespace

namespace {

// A drawing tool's pre-snapshot survives a command given meanwhile (colour from the menu while
// a shape is being dragged out).
TEST_F(Anordnen, VorabDesWerkzeugsBleibt) {
    // Vorab holds a snapshot as a tool would before its gesture. The colour command must leave it
    // as it was and must build its own undo step from the page, not from Vorab.
    Neu(Kasten(0, 0, 10, 10), false, true);
    seite.Vorab.Daten = QByteArray("vom Werkzeug");
    EXPECT_TRUE(Einfaerben(seite, Rgb(9, 9, 9)));
    EXPECT_EQ(seite.Vorab.Daten, QByteArray("vom Werkzeug"));
    EXPECT_FALSE(seite.UndoListe.back().Stand.Daten.contains("vom Werkzeug"));
    // Same colour again: nothing changes, no step is taken, and Vorab is still untouched.
    EXPECT_FALSE(Einfaerben(seite, Rgb(9, 9, 9)));
    EXPECT_EQ(seite.Vorab.Daten, QByteArray("vom Werkzeug"));
}

} // namespace
