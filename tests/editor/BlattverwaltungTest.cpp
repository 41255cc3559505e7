// The page and form operations behind the main window's commands: creating, placing,
// reordering and deleting pages, tab captions, removing a form, the changed state and "New".
#include "editor/Dokument.h"
#include "elements/Polyline.h"
#include "text/HauptfensterTexte.h"

#include <deque>
#include <gtest/gtest.h>

namespace torvi {
namespace {

// Sets the language for one scope. The destructor resets it to 0, the language the German texts in
// other tests expect, even when an assertion fails.
class TSpracheScope {
public:
    explicit TSpracheScope(int s) { SetSprache(s); }
    ~TSpracheScope() { SetSprache(0); }
};

// Records messages and questions; answers from a script, no when it runs out.
class TSkript : public TRueckfragen {
public:
    // Messages and questions are kept in the order they arrive.
    std::vector<QString> meldungen, fragen;
    std::deque<bool> antworten;
    void Meldung(TMeldungsArt, const QString& text) override { meldungen.push_back(text); }
    bool Frage(const QString& text) override {
        fragen.push_back(text);
        // Once the script runs out it answers no, so a skript with no answers declines every
        // question.
        if (antworten.empty()) return false;
        const bool a = antworten.front();
        antworten.pop_front();
        return a;
    }
};

// Pages named by the letters of `namen`, the one at `aktiv` selected.
void Seiten(TDokument& d, const char* namen, int aktiv) {
    // Each character becomes one page. NeuesBlatt appends a page and selects it, so the selection
    // is set afterwards.
    for (const char* c = namen; *c; ++c) d.NeuesBlatt(QString(QChar(*c)));
    d.AktivesBlatt = aktiv;
}

// Joins the page names into one string, so the page order can be compared at once.
QString Namen(const TDokument& d) {
    QString s;
    for (const auto& seite : d.Seiten) s += seite->BlattName;
    return s;
}

// A 40-character name is cut to 30. A new page takes over the tool of the page selected before it,
// and the first page starts with tool 0.
TEST(Blaetter, NewPageIsCutTo30AndKeepsTheTool) {
    TDokument d;
    TEditor& erstes = d.NeuesBlatt(QString(40, 'x'));
    EXPECT_EQ(erstes.BlattName, QString(30, 'x'));
    EXPECT_EQ(erstes.Werkzeug, 0);
    erstes.Werkzeug = 5;
    // In language 0 the new-page name is German.
    TEditor& zweites = d.NeuesBlatt(Tr3(texte::kNeuesBlatt));
    EXPECT_EQ(zweites.BlattName, "Neues Blatt");
    EXPECT_EQ(zweites.Werkzeug, 5);
    EXPECT_EQ(d.AktivesBlatt, 1);
}

TEST(Blaetter, PlacingANewPage) {
    // "A", "B", "C" with "B" selected: a new page is made at the end and moved to the target
    // that the position dialog gives ("Vor" 1 -> 0, "Nach" 3 -> 3, first -> 0, last -> 3).
    struct Fall {
        int ziel;
        const char* danach;
    };
    for (const Fall& f : {Fall{0, "NABC"}, Fall{3, "ABCN"}, Fall{1, "ANBC"}, Fall{2, "ABNC"}}) {
        TDokument d;
        Seiten(d, "ABC", 1);
        // The new page is appended at index 3 and becomes the selected page.
        TEditor& neu = d.NeuesBlatt("N");
        BlattVerschieben(d, 3, f.ziel);
        EXPECT_EQ(Namen(d), f.danach);
        // After the move the new page is still selected, and its index matches its place.
        EXPECT_EQ(d.Aktiv(), &neu);
        EXPECT_EQ(d.SeitenIndex(neu), f.ziel);
    }
}

TEST(Blaetter, ReorderingKeepsTheMovedPageSelected) {
    struct Fall {
        int von, nach;
        const char* danach;
        bool geaendert;
    };
    // Moving a page onto itself, or from or to an index outside 0..3, changes nothing and does not
    // set the changed flag.
    const Fall faelle[] = {
        {2, 0, "CABD", true}, // all the way left
        {1, 3, "ACDB", true}, // all the way right
        {2, 1, "ACBD", true}, // one left
        {1, 2, "ACBD", true}, // one right
        {3, 3, "ABCD", false}, {-1, 2, "ABCD", false}, {0, 4, "ABCD", false},
    };
    for (const Fall& f : faelle) {
        TDokument d;
        // The page to be moved is selected first; a source outside the range selects page 0
        // instead.
        Seiten(d, "ABCD", f.von < 0 || f.von > 3 ? 0 : f.von);
        const TEditor* bewegt = d.Aktiv();
        BlattVerschieben(d, f.von, f.nach);
        EXPECT_EQ(Namen(d), f.danach) << f.von << "->" << f.nach;
        EXPECT_EQ(d.DokumentGeaendert, f.geaendert) << f.von << "->" << f.nach;
        if (!f.geaendert) continue;
        EXPECT_EQ(d.Aktiv(), bewegt);
        // After a move, SeitenIndex must agree with each page's position in the list.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(d.SeitenIndex(*d.Seiten[size_t(i)]), i);
    }
}

TEST(Blaetter, DeletingSelectsThePageInItsPlace) {
    struct Fall {
        int aktiv, loeschen;
        const char* danach;
        char neuAktiv;
    };
    const Fall faelle[] = {
        {2, 2, "AB", 'B'}, // the last: the page before it
        {0, 0, "BC", 'B'}, // the first: the new first page
        {1, 1, "AC", 'C'}, // between: the one that follows
        {2, 0, "BC", 'C'}, // another page: the selection stays on its page
        {0, 2, "AB", 'A'},
    };
    for (const Fall& f : faelle) {
        TDokument d;
        Seiten(d, "ABC", f.aktiv);
        TSkript skript;
        // A single yes for the confirmation question.
        skript.antworten = {true};
        EXPECT_TRUE(BlattLoeschen(d, f.loeschen, skript));
        EXPECT_EQ(Namen(d), f.danach);
        ASSERT_NE(d.Aktiv(), nullptr);
        EXPECT_EQ(d.Aktiv()->BlattName, QString(QChar(f.neuAktiv))) << f.aktiv << f.loeschen;
        EXPECT_TRUE(d.DokumentGeaendert);
        // A confirmed deletion produces no message.
        EXPECT_TRUE(skript.meldungen.empty());
    }
}

TEST(Blaetter, DeletingAsksAndRefusesTheOnlyPage) {
    struct Fall {
        int sprache;
        const char* frage;
    };
    // The confirmation question appears in each language, with the page name in quotes.
    for (const Fall& f : {Fall{0, "Blatt \"B\" wirklich löschen?"}, Fall{1, "Delete page \"B\" ?"},
                          Fall{2, "Effacer page \"B\" ?"}}) {
        TSpracheScope sprache(f.sprache);
        TDokument d;
        Seiten(d, "AB", 1);
        TSkript nein;
        // The script has no answers, so the question is declined and nothing changes.
        EXPECT_FALSE(BlattLoeschen(d, 1, nein));
        EXPECT_EQ(nein.fragen, std::vector<QString>{f.frage});
        EXPECT_EQ(Namen(d), "AB");
        EXPECT_FALSE(d.DokumentGeaendert);
    }
    TDokument d;
    Seiten(d, "A", 0);
    TSkript ja;
    ja.antworten = {true};
    // The only page is refused with a message before any question is asked, and the yes answer is
    // never used.
    EXPECT_FALSE(BlattLoeschen(d, 0, ja));
    EXPECT_EQ(ja.meldungen, std::vector<QString>{"Das letzte Blatt kann nicht gelöscht werden."});
    EXPECT_TRUE(ja.fragen.empty());
    EXPECT_EQ(Namen(d), "A");
    EXPECT_FALSE(d.DokumentGeaendert);
    // An index past the end is refused as well.
    EXPECT_FALSE(BlattLoeschen(d, 3, ja));
}

TEST(Blaetter, TabCaptionsWithAndWithoutNumbers) {
    TDokument d;
    d.NeuesBlatt("Blatt 1");
    d.NeuesBlatt("Aufbau");
    // Ten pages in all, so index 10 does not exist and its caption is empty.
    for (int i = 0; i < 8; ++i) d.NeuesBlatt("x");
    d.BlaetterNumerieren = true;
    EXPECT_EQ(Tabbeschriftung(d, 0), "1: Blatt 1");
    EXPECT_EQ(Tabbeschriftung(d, 1), "2: Aufbau");
    // The number is the index plus one and is not padded.
    EXPECT_EQ(Tabbeschriftung(d, 9), "10: x");
    EXPECT_EQ(Tabbeschriftung(d, 10), "");
    d.BlaetterNumerieren = false;
    EXPECT_EQ(Tabbeschriftung(d, 0), "Blatt 1");
    EXPECT_EQ(Tabbeschriftung(d, 1), "Aufbau");
    BlattVerschieben(d, 1, 0);
    d.BlaetterNumerieren = true;
    EXPECT_EQ(Tabbeschriftung(d, 0), "1: Aufbau"); // numbers follow the order
}

// A vertical line at x, with layer, lock and selection flags.
std::unique_ptr<TPolyline> Strich(float x, bool form, bool gesperrt = false,
                                  bool markiert = false) {
    auto l = std::make_unique<TPolyline>();
    l->Punkte = {{x, 0}, {x, 10}};
    l->SetFormLayer(form);
    l->Locked = gesperrt;
    l->SetSelected(markiert);
    return l;
}

TEST(Blaetter, RemovingTheFormDeletesExactlyTheFormLayer) {
    TEditor s;
    EXPECT_FALSE(HatFormblatt(s));
    s.Elemente.push_back(Strich(1, true));
    s.Elemente.push_back(Strich(2, false, false, true));
    s.Elemente.push_back(Strich(3, true, false, true));
    s.Elemente.push_back(Strich(4, false));
    s.Elemente.push_back(Strich(5, true));
    EXPECT_TRUE(HatFormblatt(s));
    const TElement* zwei = s.Elemente[1].get();
    const TElement* vier = s.Elemente[3].get();
    FormblattEntfernen(s);
    ASSERT_EQ(s.Elemente.size(), 2u);
    EXPECT_EQ(s.Elemente[0].get(), zwei);
    EXPECT_EQ(s.Elemente[1].get(), vier);
    // The remaining elements lose their selection, and their order is kept.
    EXPECT_FALSE(zwei->Selected);
    EXPECT_FALSE(HatFormblatt(s));
    FormblattEntfernen(s); // nothing left to remove
    EXPECT_EQ(s.Elemente.size(), 2u);

    // An element that refuses deletion (a symbol placeholder) stays even on the form layer.
    s.Elemente.push_back(Strich(6, true, true));
    // Returns what was taken out. It is empty here because the only form element is locked.
    const TElementList weg = FormblattHerausnehmen(s);
    EXPECT_TRUE(weg.empty());
    EXPECT_EQ(s.Elemente.size(), 3u);
}

TEST(Blaetter, ChangedByTheFlagOrAnyPagesContent) {
    // What happens to page `seite` after the document was opened.
    enum class Tun { Nichts, Strich, SchrittOhneAenderung, StrichUndZurueck };
    struct Fall {
        bool flag;
        int seite;
        Tun tun;
        bool erwartet;
    };
    // A flag set by hand counts, and so does a new line on any page. An undo step with no change,
    // or a line that was undone again, leaves the document unchanged, so the check compares
    // content, not the number of steps.
    const Fall faelle[] = {{false, 0, Tun::Nichts, false},
                           {true, 0, Tun::Nichts, true},
                           {false, 0, Tun::Strich, true},
                           {false, 2, Tun::Strich, true},
                           {false, 1, Tun::SchrittOhneAenderung, false},
                           {false, 1, Tun::StrichUndZurueck, false}};
    for (const Fall& f : faelle) {
        TDokument d;
        Seiten(d, "ABC", 0);
        d.DokumentGeaendert = f.flag;
        TEditor& s = *d.Seiten[size_t(f.seite)];
        // Records the state before any change, as a command does.
        if (f.tun != Tun::Nichts) s.UndoMerken();
        if (f.tun == Tun::Strich || f.tun == Tun::StrichUndZurueck)
            s.Elemente.push_back(Strich(1, false));
        if (f.tun == Tun::StrichUndZurueck) s.Rueckgaengig();
        EXPECT_EQ(IstGeaendert(d), f.erwartet) << f.flag << f.seite << int(f.tun);
    }
}

TEST(Blaetter, NewDocumentLeavesOnePageBlatt1) {
    // Language 7 has no name of its own and gets the German one.
    for (const auto& [sprache, name] : {std::pair{0, "Blatt 1"}, std::pair{1, "Page 1"},
                                        std::pair{2, "Page 1"}, std::pair{7, "Blatt 1"}}) {
        TSpracheScope scope(sprache);
        TDokument d;
        Seiten(d, "ABC", 2);
        d.Seiten[2]->Werkzeug = 3;
        // A leftover undo step on another page; after "New", IstGeaendert must still report no
        // change.
        d.Seiten[1]->UndoListe.push_back({});
        d.DokumentName = "/tmp/plan.trv";
        d.DokumentGeaendert = true;
        d.BlaetterNumerieren = true;
        // A variable, so the check can prove the variables are cleared.
        d.Variablen.Setzen("Projekt", "Netzteil");
        NeuesDokument(d);
        ASSERT_EQ(d.Seiten.size(), 1u);
        EXPECT_EQ(d.Aktiv()->BlattName, name);
        EXPECT_EQ(d.AktivesBlatt, 0);
        EXPECT_EQ(d.Aktiv()->Werkzeug, 0);
        EXPECT_TRUE(d.Aktiv()->Elemente.empty());
        EXPECT_TRUE(d.DokumentName.isEmpty());
        EXPECT_TRUE(d.Variablen.Leer());
        EXPECT_FALSE(IstGeaendert(d));
        EXPECT_TRUE(d.BlaetterNumerieren); // the menu option stays as it is
        EXPECT_EQ(d.SeitenIndex(*d.Aktiv()), 0);
    }
}

TEST(Blaetter, SaveChangesQuestionNamesTheFileWithoutFolder) {
    struct Fall {
        int sprache;
        QString name, frage;
    };
    // With no file name the question is generic; with one, only the name without its folder is
    // quoted.
    const Fall faelle[] = {
        {0, "", "Änderungen speichern?"},
        {1, "", "Save changes?"},
        {2, "", "Sauvegarder les changements ?"},
        {0, "/home/r/plaene/netzteil.trv", "Änderungen in \"netzteil.trv\" speichern?"},
        {1, "netzteil.trv", "Save changes to \"netzteil.trv\" ?"},
        {2, "/a/b c.trv", "Sauvegarder changement en \"b c.trv\" ?"}};
    for (const Fall& f : faelle) {
        TSpracheScope scope(f.sprache);
        EXPECT_EQ(AenderungsfrageText(f.name), f.frage);
    }
}

} // namespace
} // namespace torvi
