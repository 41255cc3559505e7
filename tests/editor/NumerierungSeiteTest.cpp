// Numbering in a page: the highest number of a prefix looks into groups and never offers a
// number whose successor overflows; renumbering continues its counters from page to page.
#include "editor/Numerierung.h"
#include "elements/Durchlauf.h"
#include "lists/ListenFixture.h"

#include <gtest/gtest.h>

namespace torvi {
namespace {

using test::Hinzu;

// Each case puts components on the page's top level and, when given, inside a group nested two
// deep; HoechsteNummer must take the largest number for prefix "R" from automatic numbers and from
// the digits of manual identifiers alike, so "R" plus 3 and "R7" give 7.
TEST(NumerierungSeite, HighestNumberLooksIntoGroups) {
    struct Fall {
        const char* name;
        std::vector<test::TBauteilDaten> oben, inGruppe;
        int32_t erwartet;
    };
    const Fall faelle[] = {
        {"automatic 3 and manual R7", {{"R", 3, true}, {"R7"}}, {}, 7},
        {"manual R without digits counts as 0", {{"R"}}, {}, 0},
        {"a grouped component counts", {{"R", 3, true}}, {{"R", 12, true}}, 12},
        {"a grouped manual identifier counts", {}, {{"R30"}}, 30},
        {"the largest int is no number to continue from", {{"R2147483647"}, {"R4"}}, {}, 4},
        {"automatic number at the int limit", {{"R", 2147483647, true}, {"R", 9, true}}, {}, 9},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TDokument d;
        TEditor& s = d.NeuesBlatt("a");
        for (const auto& b : f.oben) Hinzu(s, b);
        if (!f.inGruppe.empty()) {
            // The components go into an inner group that sits inside an outer one, so the search
            // has to descend more than one level to find them.
            auto g = std::make_unique<TGruppe>();
            auto innen = std::make_unique<TGruppe>();
            for (const auto& b : f.inGruppe) innen->Add(test::Bauteil(s, b));
            g->Add(std::move(innen));
            s.Elemente.push_back(std::move(g));
        }
        EXPECT_EQ(HoechsteNummer(s, "R"), f.erwartet);
    }
}

// One TAutoNumListe is shared by both calls and carries the counters over: page b's R gets 3 after
// page a's 1 and 2, prefix C keeps a counter of its own starting at 1, and Naechste("R") then
// offers 4.
TEST(NumerierungSeite, CountersRunOnAcrossPages) {
    TDokument d;
    TEditor& a = d.NeuesBlatt("a");
    TEditor& b = d.NeuesBlatt("b");
    TBauteil& a1 = Hinzu(a, {"R", 0, true}, {100, 100});
    TBauteil& a2 = Hinzu(a, {"R", 0, true}, {300, 100});
    TBauteil& b1 = Hinzu(b, {"R", 0, true}, {100, 100});
    TBauteil& c1 = Hinzu(b, {"C", 0, true}, {200, 100});
    TAutoNumListe z;
    Neunumerieren(a, z);
    Neunumerieren(b, z);
    EXPECT_EQ(a1.Nummer, 1);
    EXPECT_EQ(a2.Nummer, 2);
    EXPECT_EQ(b1.Nummer, 3);
    EXPECT_EQ(c1.Nummer, 1);
    // The identifier text is rewritten as well, prefix followed by the new number.
    EXPECT_EQ(b1.BezeichnerText->Text, QStringLiteral("R3"));
    EXPECT_EQ(z.Naechste("R"), 4);
    // Each page got its undo step.
    EXPECT_EQ(a.UndoListe.size(), 1u);
    // Each call left exactly one undo step on the page it renumbered.
    EXPECT_EQ(b.UndoListe.size(), 1u);
}

// TTiefe::Gruppen visits the group and both components, the top-level one and the grouped one, but
// none of their texts.
TEST(NumerierungSeite, OneWalkVisitsGroupsAndComponentParts) {
    TDokument d;
    TEditor& s = d.NeuesBlatt("a");
    Hinzu(s, {"R", 1, true});
    auto g = std::make_unique<TGruppe>();
    g->Add(test::Bauteil(s, {"C", 1, true}));
    s.Elemente.push_back(std::move(g));
    int gruppen = 0, bauteile = 0, texte = 0;
    FuerAlleElemente(s.Elemente, TTiefe::Gruppen, [&](TElement& e) {
        gruppen += e.Kind == ElementKind::Gruppe;
        bauteile += e.Kind == ElementKind::Bauteil;
        texte += e.Kind == ElementKind::Text;
    });
    EXPECT_EQ(gruppen, 1);
    EXPECT_EQ(bauteile, 2);
    EXPECT_EQ(texte, 0);
    texte = 0;
    // TTiefe::Bauteile also enters the components and reaches their identifier and value texts.
    FuerAlleElemente(s.Elemente, TTiefe::Bauteile,
                     [&](TElement& e) { texte += e.Kind == ElementKind::Text; });
    EXPECT_EQ(texte, 4); // identifier and value of both components
    int n = 0;
    // FuerAlleBauteile finds the component inside the group too, so both count.
    FuerAlleBauteile(s.Elemente, [&](TBauteil&) { ++n; });
    EXPECT_EQ(n, 2);
}

} // namespace
} // namespace torvi
