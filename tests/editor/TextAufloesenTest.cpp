// Placeholders in texts, user variables and their merge.
#include "editor/Dokument.h"
#include "elements/ElementList.h"
#include "elements/Text.h"

#include <deque>
#include <gtest/gtest.h>

namespace torvi {
namespace {

// Gives scripted answers to questions. Frage records each question and takes the next queued
// answer; once the queue is empty it answers false. Messages are dropped.
class TAntworten : public TRueckfragen {
public:
    std::deque<bool> antworten;
    std::vector<QString> fragen;
    void Meldung(TMeldungsArt, const QString&) override {}
    bool Frage(const QString& t) override {
        fragen.push_back(t);
        // The answer is read before the pop; an empty queue reads as false.
        const bool a = !antworten.empty() && antworten.front();
        if (!antworten.empty()) antworten.pop_front();
        return a;
    }
};

// Sets up a document of three pages with a fixed clock and three user variables. "Seite" holds a
// placeholder that is resolved after variables are put in; "Zeit" holds one that is not.
class TextAufloesen : public ::testing::Test {
protected:
    void SetUp() override {
        d.DokumentName = "/home/plaene/Netzteil.TRV";
        // A fixed clock makes the expected DATE and TIME texts exact.
        d.Uhr = [] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)); };
        d.NeuesBlatt("Deckblatt");
        d.NeuesBlatt("Stromlauf");
        d.NeuesBlatt("Aufbau");
        d.Variablen.Setzen("Projekt", "Netzteil");
        d.Variablen.Setzen("Seite", "S.<PAGENO>");
        d.Variablen.Setzen("Zeit", "<TIME>");
        d.AktivesBlatt = 0;
    }
    TDokument d;
};

// Resolves every placeholder for the third page. Names ignore case (<projekt>, <FileName>), the
// file name comes out in lower case, the path ends at its last slash, and page numbers count from
// 1.
TEST_F(TextAufloesen, PlaceholderTable) {
    const TEditor* seite3 = d.Seiten[2].get();
    const QLocale l = QLocale::system();
    struct Fall {
        const char* text;
        QString erwartet;
    } faelle[] = {
        {"Plan <projekt>", "Plan Netzteil"},
        {"<VERSION>", "Torvi 6.0"},
        {"<FileName>", "netzteil.trv"},
        {"<FILEPATH>", "/home/plaene/"},
        {"<PAGENO>/<PAGECOUNT>", "3/3"},
        {"<PageName>", "Aufbau"},
        {"<seite>", "S.3"},   // a variable may hold a later one
        {"<zeit>", "<TIME>"}, // but not an earlier one
        {"<DATE>", l.toString(QDate(2024, 3, 5), QLocale::ShortFormat)},
        {"<TIME>", l.toString(QTime(14, 7, 9), QLocale::LongFormat)},
        {"<unbekannt> <PAGENO><PAGENO>", "<unbekannt> 33"}, // every occurrence
        {"a > b < c", "a > b < c"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(d.TextAufloesen(f.text, seite3, false), f.erwartet) << f.text;
    // The result is cut to 255 characters when the text is longer than that.
    EXPECT_EQ(d.TextAufloesen(QString(300, 'x') + "<PAGENO>", seite3, false).size(), 255);
}

// A LadeLetzterIndex of 9 makes PAGECOUNT 10, one more than that index; -1 falls back to the
// number of pages in the document, 3.
TEST_F(TextAufloesen, PageCountWhileReadingIsTheFilesCount) {
    d.LadeLetzterIndex = 9;
    EXPECT_EQ(d.TextAufloesen("<PAGECOUNT>", d.Seiten[0].get(), false), "10");
    d.LadeLetzterIndex = -1;
    EXPECT_EQ(d.TextAufloesen("<PAGECOUNT>", d.Seiten[0].get(), false), "3");
}

// With PageNoBauteile set, a text resolved as a component identifier (third argument true) gets
// the page number in front: R1 on page 3 becomes 3R1. Other texts stay as they are.
TEST_F(TextAufloesen, ComponentIdentifiersCarryThePageNumber) {
    EXPECT_EQ(d.TextAufloesen("R1", d.Seiten[2].get(), true), "R1");
    d.PageNoBauteile = true;
    EXPECT_EQ(d.TextAufloesen("R1", d.Seiten[2].get(), true), "3R1");
    EXPECT_EQ(d.TextAufloesen("R1", d.Seiten[2].get(), false), "R1");
}

// In the Normal mode a page that is not in the document, or null, leaves PAGENO as written. Immer
// resolves it, taking the active page (index 1, so "2") for a foreign page. Nie never resolves it.
TEST_F(TextAufloesen, ModeDecidesForTextsOnNoPage) {
    TEditor bibliothek; // the library panel is no page of the document
    d.AktivesBlatt = 1;
    EXPECT_EQ(d.TextAufloesen("<PAGENO>", &bibliothek, false), "<PAGENO>");
    EXPECT_EQ(d.TextAufloesen("<PAGENO>", nullptr, false), "<PAGENO>");
    {
        TTextVariablenModusScope immer(TTextVariablenModus::Immer);
        EXPECT_EQ(d.TextAufloesen("<PAGENO>", &bibliothek, false), "2");
        EXPECT_EQ(d.TextAufloesen("<PAGENO>", d.Seiten[2].get(), false), "3");
    }
    {
        TTextVariablenModusScope nie(TTextVariablenModus::Nie);
        EXPECT_EQ(d.TextAufloesen("<PAGENO>", d.Seiten[2].get(), false), "<PAGENO>");
    }
    // Leaving the scopes put the mode back to Normal.
    EXPECT_EQ(TextVariablenModus(), TTextVariablenModus::Normal);
    // SymbolBlattName takes the place of the page's own name.
    d.SymbolBlattName = "Herkunft";
    EXPECT_EQ(d.TextAufloesen("<PAGENAME>", d.Seiten[0].get(), false), "Herkunft");
}

// The page index is looked up at each call: after page 0 is removed, Aufbau moves from index 2 to
// 1 and its number becomes 2.
TEST_F(TextAufloesen, PageIndexFollowsRemovedPages) {
    const TEditor* aufbau = d.Seiten[2].get();
    EXPECT_EQ(d.SeitenIndex(*aufbau), 2);
    d.BlattEntfernen(0);
    EXPECT_EQ(d.SeitenIndex(*aufbau), 1);
    EXPECT_EQ(d.TextAufloesen("<PAGENO>", aufbau, false), "2");
}

// The clock is read only for DATE or TIME. Inside a TDurchgang, even a nested one, the first
// reading is kept for every text, so "<time>" repeats the first result and the clock counts one
// call.
TEST_F(TextAufloesen, APassAsksTheClockOnceAndOnlyForTimeOrDate) {
    int fragen = 0;
    int sekunde = 0;
    d.Uhr = [&] {
        ++fragen;
        return QDateTime(QDate(2024, 3, 5), QTime(14, 7, sekunde++));
    };
    const TEditor* seite = d.Seiten[0].get();
    d.TextAufloesen("<PAGENO> <projekt>", seite, false);
    EXPECT_EQ(fragen, 0);
    QString erste;
    {
        const TDokument::TDurchgang durchgang(d);
        erste = d.TextAufloesen("<TIME>", seite, false);
        const TDokument::TDurchgang innen(d);
        EXPECT_EQ(d.TextAufloesen("<time> <DATE>", seite, false).left(erste.size()), erste);
    }
    EXPECT_EQ(fragen, 1);
    // Outside a pass every text takes the clock anew.
    EXPECT_NE(d.TextAufloesen("<TIME>", seite, false), erste);
    // Each clock reading adds a second, so the call outside the pass gives a different time.
    EXPECT_EQ(fragen, 2);
}

// Names compare without case and blank names are ignored. The same name with the same text asks
// nothing; a different text asks, and the answer decides: false keeps "2" for Alpha, true takes
// "neu" for zeta.
TEST(UserVariablen, UniqueWithoutCaseSortedAndMergedWithOneQuestion) {
    TUserVariablen v;
    TAntworten a;
    v.Uebernehmen("zeta", "1", a);
    v.Uebernehmen("Alpha", "2", a);
    v.Uebernehmen("  ", "leer", a); // an unused row
    v.Uebernehmen("", "leer", a);
    v.Uebernehmen("ALPHA", "2", a); // same text: no question
    EXPECT_TRUE(a.fragen.empty());
    a.antworten = {false, true};
    v.Uebernehmen("alpha", "neu", a);
    EXPECT_EQ(v.Finden("Alpha")->Text, "2");
    v.Uebernehmen("ZETA", "neu", a);
    EXPECT_EQ(v.Finden("zeta")->Text, "neu");
    ASSERT_EQ(a.fragen.size(), 2u);
    // The question quotes the name as given and the new content, with \r as the line break.
    EXPECT_EQ(a.fragen[0], QString::fromUtf8("Die Variable \"alpha\" ist bereits definiert.\rSoll "
                                             "der neue Inhalt \"neu\" übernommen werden?"));
    // The rows keep the spelling first stored and are sorted by name without regard to case.
    ASSERT_EQ(v.Zeilen().size(), 2u);
    EXPECT_EQ(v.Zeilen()[0].Name, "Alpha");
    EXPECT_EQ(v.Zeilen()[1].Name, "zeta");
    // AusEintrag splits only at the first '|'; a row without one gets empty text.
    EXPECT_EQ(TUserVariablen::AusEintrag("a|b|c"), (TUserVariable{"a", "b|c"}));
    EXPECT_EQ(TUserVariablen::AusEintrag("ohne"), (TUserVariable{"ohne", ""}));
}

} // namespace
} // namespace torvi

namespace torvi {
namespace {

// A label read into a page asks that page: its number, and the page prefix for identifiers.
TEST_F(TextAufloesen, LabelsReadIntoAPageResolveWithThatPage) {
    // The two texts are written with WriteElementList and read into page 1 with LeseElemente;
    // resolving then uses that page. PAGENO gives 2 and PAGECOUNT 3, and because PageNoBauteile is
    // set the identifier also gets the prefix 2.
    d.PageNoBauteile = true;
    TEditor& seite = *d.Seiten[1];
    TText label;
    label.SetText("Blatt <PAGENO> von <PAGECOUNT>");
    TText ident;
    ident.SetText("R<PAGENO>");
    TElementList list;
    list.push_back(CopyElement(label));
    list.push_back(CopyElement(ident));
    TByteWriter w;
    WriteElementList(w, list);
    const QByteArray bytes = w.Data();
    TByteReader r(bytes);
    seite.LeseElemente(r);
    ASSERT_EQ(seite.Elemente.size(), 2u);
    auto& a = static_cast<TText&>(*seite.Elemente[0]);
    auto& b = static_cast<TText&>(*seite.Elemente[1]);
    b.Bauteiltext = true; // not stored: a component sets it on its identifier
    EXPECT_EQ(a.OnTextAufloesen(a.Text), "Blatt 2 von 3");
    EXPECT_EQ(b.OnTextAufloesen(b.Text), "2R2");
    // The text-changed path sets what is shown through the same resolution.
    d.TextAufloesen(&seite, a);
    EXPECT_EQ(a.Anzeigetext, "Blatt 2 von 3");
}

} // namespace
} // namespace torvi
