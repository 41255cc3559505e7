// Contact lines and link rows, and the document checks built on them.
#include "lists/core/Verbindungslisten.h"
#include "ListenFixture.h"
#include "lists/core/Pruefung.h"

#include <gtest/gtest.h>

namespace torvi {
namespace {

using test::Hinzu;
using test::KontaktHinzu;
using test::Label;

// The test builds K1 with one contact added directly and one inside a group nested in its symbol,
// so grouped contacts get a line too. R1 has no contacts and U1 on the second page has one. Each
// expected line holds the page name, identifier, contact name and contact text, separated by tabs,
// and the lines come in the order the contacts were added.
TEST(Kontaktliste, LinesPerContactWithAndWithoutSheetNumbers) {
    TDokument d;
    TEditor& s1 = d.NeuesBlatt("Netzteil");
    TEditor& s2 = d.NeuesBlatt("Regler");
    TBauteil& k1 = Hinzu(s1, {"K", 1, true, "Relais"});
    KontaktHinzu(k1, "A1", "Spule+");
    auto innen = std::make_unique<TGruppe>();
    auto k = std::make_unique<TKontakt>();
    k->KontaktName = "11";
    k->SetText("COM");
    innen->Add(std::move(k));
    k1.Symbol->Add(std::move(innen));
    Hinzu(s1, {"R", 1, true, "10k"}); // no contacts: no line
    TBauteil& u1 = Hinzu(s2, {"U", 1, true, "7805"});
    KontaktHinzu(u1, "1", "IN");
    // Both settings of BlaetterNumerieren are checked on the same document. With numbering on,
    // each line starts with the page index plus one, as "1: " or "2: ".
    for (bool nummern : {false, true}) {
        SCOPED_TRACE(nummern);
        d.BlaetterNumerieren = nummern;
        const QString p1 = nummern ? "1: " : "", p2 = nummern ? "2: " : "";
        EXPECT_EQ(Kontaktzeilen(d, {0, 1}),
                  (QStringList{p1 + "Netzteil\tK1\tA1\tSpule+", p1 + "Netzteil\tK1\t11\tCOM",
                               p2 + "Regler\tU1\t1\tIN"}));
    }
    // Passing only page 1 limits the output to the "Regler" page, which is the single U1 line.
    EXPECT_EQ(Kontaktzeilen(d, {1}).size(), 1);
    // A document whose only page holds no components gives an empty list.
    TDokument leer;
    leer.NeuesBlatt("x");
    EXPECT_TRUE(Kontaktzeilen(leer, {0}).isEmpty());
}

// Kontaktzellen always returns four cells. A fifth field stays in the last cell together with its
// tab, and missing fields become empty strings, so "" gives four empty cells.
TEST(Kontaktliste, CellsOfALine) {
    const std::vector<std::pair<QString, std::array<QString, 4>>> faelle = {
        {"a\tb\tc\td", {"a", "b", "c", "d"}},
        {"a\tb\tc\td\te", {"a", "b", "c", "d\te"}},
        {"a\tb", {"a", "b", "", ""}},
        {"", {"", "", "", ""}},
    };
    for (const auto& [zeile, zellen] : faelle) {
        SCOPED_TRACE(zeile.toStdString());
        EXPECT_EQ(Kontaktzellen(zeile), zellen);
    }
}

// Page 1 holds two top-level links, one to L1 and one to the absent L9, plus a link inside a
// group. Pages 2 and 3 each hold an L1 target built with true as the last argument.
TEST(Linkliste, TargetsFoundByNameOnTheEarliestPage) {
    TDokument d;
    TEditor& s1 = d.NeuesBlatt("Eins");
    TEditor& s2 = d.NeuesBlatt("Zwei");
    TEditor& s3 = d.NeuesBlatt("Drei");
    s1.Elemente.push_back(Label(s1, "nach L1", "L1", false));
    s1.Elemente.push_back(Label(s1, "nach nirgends", "L9", false));
    // A link inside a group is not listed.
    auto g = std::make_unique<TGruppe>();
    g->Add(Label(s1, "versteckt", "L1", false));
    s1.Elemente.push_back(std::move(g));
    // A target inside a group is found; a label of the same text not released is not one.
    s2.Elemente.push_back(Label(s2, "L1", {}, false));
    auto g2 = std::make_unique<TGruppe>();
    g2->Add(Label(s2, "L1", {}, true));
    s2.Elemente.push_back(std::move(g2));
    // Page 3 also has an L1 target, yet both L1 rows point to "2: Zwei", so the earliest page wins
    // even for the link on page 3 itself.
    s3.Elemente.push_back(Label(s3, "L1", {}, true));
    s3.Elemente.push_back(Label(s3, "zurück", "L1", false));
    d.BlaetterNumerieren = true;
    const std::vector<TLinkZeile> erwartet = {
        {"1: Eins", "nach L1", "->", "2: Zwei", "L1"},
        {"1: Eins", "nach nirgends", "->", "???", "???"},
        {"3: Drei", "zurück", "->", "2: Zwei", "L1"},
    };
    EXPECT_EQ(Linkzeilen(d), erwartet);
}

// The two R1 on different pages give one duplicate finding per page (seite 0 and 1), while R2 is
// unique. The component with an empty identifier gives OhneBezeichner and the link to "fehlt"
// gives LinkOhneZiel, in that order after the duplicates.
TEST(Pruefung, FindsDuplicatesMissingIdentifiersAndLostLinks) {
    TDokument d;
    TEditor& s1 = d.NeuesBlatt("Eins");
    TEditor& s2 = d.NeuesBlatt("Zwei");
    Hinzu(s1, {"R", 1, true, "10k"});
    Hinzu(s1, {"R", 2, true, "10k"});
    Hinzu(s2, {"R", 1, true, "1k"});
    Hinzu(s2, {"", 0, false, "?"});
    s2.Elemente.push_back(Label(s2, "weg", "fehlt", false));
    std::vector<TBefund> b = Pruefen(d);
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[0].art, TBefundArt::DoppelterBezeichner);
    EXPECT_EQ(b[0].seite, 0);
    EXPECT_EQ(b[0].text, "R1");
    EXPECT_EQ(b[1].art, TBefundArt::DoppelterBezeichner);
    EXPECT_EQ(b[1].seite, 1);
    EXPECT_EQ(b[2].art, TBefundArt::OhneBezeichner);
    EXPECT_EQ(b[3].art, TBefundArt::LinkOhneZiel);
    EXPECT_EQ(b[3].text, "fehlt");
    // With page numbers before the identifiers the two R1 are told apart.
    d.PageNoBauteile = true;
    // Pruefen is called only after TexteErneuern, so it compares the identifiers rebuilt with page
    // numbers. The two R1 then differ, which leaves the missing identifier and the lost link.
    d.TexteErneuern();
    b = Pruefen(d);
    EXPECT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].art, TBefundArt::OhneBezeichner);
}

} // namespace
} // namespace torvi
