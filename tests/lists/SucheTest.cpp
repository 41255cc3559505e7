// The component search, its rows' identity across edits, and the value edit from a row.
#include "lists/core/Suche.h"
#include "ListenFixture.h"

#include <gtest/gtest.h>

namespace torvi {
namespace {

using test::Hinzu;

QStringList Treffer(const std::vector<TSuchZeile>& z) {
    QStringList out;
    for (const auto& r : z) out << r.bezeichner + "|" + r.wert + "|" + r.blatt;
    return out;
}

class Suche : public ::testing::Test {
protected:
    void SetUp() override {
        Hinzu(s1, {"R12", 0, false, "4k7"});
        Hinzu(s1, {"R", 1, true, "10k"});
        Hinzu(s1, {"R", 2, true, "10k", {}, false}); // never found
        Hinzu(s2, {"R", 10, true, "1K"});
        Hinzu(s2, {"C", 1, true, "100n"});
    }
    TDokument d;
    TEditor& s1 = d.NeuesBlatt("Eins");
    TEditor& s2 = d.NeuesBlatt("Zwei");
};

TEST_F(Suche, SubstringsCaseSensitiveInNaturalOrder) {
    struct TFall {
        const char* bez;
        const char* wert;
        bool alle;
        QStringList erwartet;
    };
    const std::vector<TFall> faelle = {
        {"R1", "", true, {"R1|10k|Eins", "R10|1K|Zwei", "R12|4k7|Eins"}},
        {"r1", "", true, {}},
        {"", "", true, {"C1|100n|Zwei", "R1|10k|Eins", "R10|1K|Zwei", "R12|4k7|Eins"}},
        {"", "k", true, {"R1|10k|Eins", "R12|4k7|Eins"}},
        {"R", "", false, {"R10|1K|Zwei"}}, // the active page only
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.bez + std::string("/") + f.wert);
        EXPECT_EQ(Treffer(BauteileSuchen(d, f.bez, f.wert, f.alle)), f.erwartet);
    }
}

TEST_F(Suche, ValueEditIsOneUndoStepAndMarksTheDocumentChanged) {
    const auto zeilen = BauteileSuchen(d, "C1", "", true);
    ASSERT_EQ(zeilen.size(), 1u);
    ASSERT_TRUE(WertAendern(d, zeilen[0], "220n"));
    const TZeilenZiel ziel = ZeilenZiel(d, zeilen[0]);
    ASSERT_TRUE(ziel.bauteil);
    EXPECT_EQ(ziel.bauteil->WertText->Text, "220n");
    EXPECT_EQ(ziel.bauteil->WertText->Anzeigetext, "220n");
    EXPECT_TRUE(d.DokumentGeaendert);
    EXPECT_TRUE(IstGeaendert(d));
    EXPECT_EQ(s2.UndoListe.size(), 1u);
    EXPECT_TRUE(s1.UndoListe.empty());
}

// A row of a deleted component stays dead, even when a new component takes its address.
TEST_F(Suche, RowsOfDeletedComponentsFindNothing) {
    auto zeilen = BauteileSuchen(d, "C1", "", true);
    ASSERT_EQ(zeilen.size(), 1u);
    const TElement* alt = s2.Elemente.back().get();
    s2.Elemente.pop_back();
    // The allocator may or may not hand the old address out again; the last try stays.
    for (int i = 0; i < 50; ++i) {
        Hinzu(s2, {"C", 1, true, "neu"});
        if (s2.Elemente.back().get() == alt || i == 49) break;
        s2.Elemente.pop_back();
    }
    EXPECT_FALSE(ZeilenZiel(d, zeilen[0]).bauteil);
    EXPECT_FALSE(WertAendern(d, zeilen[0], "x"));
    EXPECT_EQ(static_cast<const TBauteil&>(*s2.Elemente.back()).WertText->Text, "neu");
    // A row of a deleted page.
    zeilen = BauteileSuchen(d, "R10", "", true);
    d.BlattEntfernen(1);
    EXPECT_FALSE(ZeilenZiel(d, zeilen[0]).bauteil);
}

TEST_F(Suche, ComponentsInsideGroupsAreFoundAndEdited) {
    auto g = std::make_unique<TGruppe>();
    g->Add(test::Bauteil(s1, {"L", 1, true, "10u"}));
    s1.Elemente.push_back(std::move(g));
    const auto zeilen = BauteileSuchen(d, "L", "", true);
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_TRUE(WertAendern(d, zeilen[0], "22u"));
    EXPECT_EQ(ZeilenZiel(d, zeilen[0]).seite, 0);
}

} // namespace
} // namespace torvi
