// Copying a page through its page block and replacing a page's form by a form file.
#include "io/Blattbefehle.h"

#include "io/DateiFixture.h"
#include "text/HauptfensterTexte.h"

namespace torvi {
namespace {

using test::BeispielDokument;
using test::Linie;
using test::TSkript;
using test::Vieleck;
using test::Zustand;

// Unlike the scope in the help tests, this one always sets language 0 on destruction, not the
// language that was in force before.
class TSpracheScope {
public:
    explicit TSpracheScope(int s) { SetSprache(s); }
    ~TSpracheScope() { SetSprache(0); }
};

// The whole page block, so equal bytes mean equal fields, elements, magnet lines and origin.
QByteArray Block(const TEditor& s) {
    TByteWriter w;
    BlattSchreiben(w, s);
    return w.Take();
}

// Only the element part, so the page's other fields do not enter the comparison.
QByteArray ElementBytes(const TEditor& s) {
    TByteWriter w;
    s.SchreibeElemente(w);
    return w.Take();
}

TEST(BlattKopieren, CopyIsEqualToTheSourceButForItsName) {
    TDokument d;
    BeispielDokument(d);
    d.Seiten[0]->Werkzeug = 3;
    const QByteArray quelle = Block(*d.Seiten[0]);

    // The example document has two pages; the copy is added at the end, at index 2, becomes active
    // and marks the document changed.
    const int i = BlattKopieren(d, 0);
    ASSERT_EQ(i, 2);
    EXPECT_EQ(d.AktivesBlatt, 2);
    EXPECT_TRUE(d.DokumentGeaendert);
    TEditor& kopie = *d.Seiten[2];
    EXPECT_EQ(kopie.BlattName, "Kopie von Stromlaufplan");
    EXPECT_EQ(kopie.Werkzeug, 3); // the tool stays across pages
    // With the name set back, the copy's block must match the source's bytes exactly; its undo
    // list starts empty.
    kopie.BlattName = d.Seiten[0]->BlattName;
    EXPECT_EQ(Block(kopie), quelle); // fields, elements, magnet lines and origin
    EXPECT_EQ(kopie.Ursprung, (TPunkt{15, 25}));
    EXPECT_EQ(kopie.MagnetlinienV.size(), 2u);
    EXPECT_TRUE(kopie.UndoListe.empty());

    // Its own elements, not shared ones.
    ASSERT_EQ(kopie.Elemente.size(), d.Seiten[0]->Elemente.size());
    // Different objects, and moving one of the copy's elements leaves the source's bytes
    // unchanged.
    EXPECT_NE(kopie.Elemente[1].get(), d.Seiten[0]->Elemente[1].get());
    kopie.Elemente[1]->MoveBy({100, 0});
    EXPECT_EQ(Block(*d.Seiten[0]), quelle);
}

TEST(BlattKopieren, NameIsThePrefixAndTheSourceNameCutTo30) {
    struct Fall {
        int sprache;
        QString quelle, kopie;
    };
    const QString lang28 = "Stromversorgung Netzteil 24V"; // 28 characters
    ASSERT_EQ(lang28.size(), 28);
    // Language 5 is unknown and gives the German prefix; names are cut so prefix plus name is at
    // most 30: "Kopie von " 10 + 20, "Copy of " 8 + 22.
    const Fall faelle[] = {{0, "Aufbau", "Kopie von Aufbau"},
                           {1, "Aufbau", "Copy of Aufbau"},
                           {2, "Aufbau", "Copie de Aufbau"},
                           {5, "Aufbau", "Kopie von Aufbau"},
                           {0, lang28, "Kopie von " + lang28.left(20)},
                           {1, lang28, "Copy of " + lang28.left(22)},
                           {0, "", "Kopie von "}};
    for (const Fall& f : faelle) {
        TSpracheScope sprache(f.sprache);
        TDokument d;
        d.NeuesBlatt(f.quelle);
        const int i = BlattKopieren(d, 0);
        ASSERT_EQ(i, 1);
        EXPECT_EQ(d.Seiten[1]->BlattName, f.kopie) << f.sprache << " " << f.quelle.toStdString();
        EXPECT_LE(d.Seiten[1]->BlattName.size(), 30);
    }
}

TEST(BlattKopieren, PlacedBeforeTheSourceLikeTheCommand) {
    TDokument d;
    for (const char* n : {"A", "B", "C"}) d.NeuesBlatt(n);
    d.AktivesBlatt = 1;
    const int i = BlattKopieren(d, d.AktivesBlatt);
    // The copy is made at the end and then moved to index 1, before B; the active page follows it.
    BlattVerschieben(d, i, 1); // "Vor" page 2
    QStringList namen;
    for (const auto& s : d.Seiten) namen << s->BlattName;
    EXPECT_EQ(namen, (QStringList{"A", "Kopie von B", "B", "C"}));
    EXPECT_EQ(d.Aktiv()->BlattName, "Kopie von B");
}

TEST(BlattKopieren, IndexOutsideThePagesChangesNothing) {
    TDokument d;
    BeispielDokument(d);
    const QByteArray vorher = Zustand(d);
    // With two pages, 2 and -1 are both outside, give -1 and change nothing in the document.
    EXPECT_EQ(BlattKopieren(d, 2), -1);
    EXPECT_EQ(BlattKopieren(d, -1), -1);
    EXPECT_EQ(Zustand(d), vorher);
}

class FormblattLadenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        // The form file: one frame on the form layer.
        TDokument quelle;
        TEditor& q = quelle.NeuesBlatt("Vorlage");
        q.Elemente.push_back(Vieleck({{1, 1}, {9, 1}, {9, 9}}, true));
        // The form file keeps only elements on the form layer, so this line is left out when
        // saving.
        q.Elemente.push_back(Linie({{7, 7}, {8, 8}})); // not on the form: not in the file
        formDatei = tmp.filePath("rahmen.sbk");
        TSkript still;
        ASSERT_TRUE(DateiSpeichern(quelle, formDatei, TDateiArt::Formblatt, still));

        // The page: old form elements between the drawing's.
        TEditor& s = d.NeuesBlatt("Plan");
        // Pages 0 and 2 lie on the form layer, 1 and 3 are drawing; the drawing's two are
        // remembered by address.
        s.Elemente.push_back(Linie({{0, 0}, {10, 0}}, true));
        s.Elemente.push_back(Linie({{0, 5}, {10, 5}}));
        s.Elemente.push_back(Vieleck({{0, 0}, {5, 0}, {5, 5}}, true));
        s.Elemente.push_back(Vieleck({{20, 20}, {25, 20}, {25, 25}}));
        zeichnung = {s.Elemente[1].get(), s.Elemente[3].get()};
    }
    QTemporaryDir tmp;
    QString formDatei;
    TDokument d;
    std::vector<const TElement*> zeichnung;
    TSkript skript;
};

TEST_F(FormblattLadenTest, ReplacesTheFormAndKeepsTheDrawing) {
    ASSERT_TRUE(FormblattLaden(d, formDatei, skript));
    const TEditor& s = *d.Aktiv();
    // The two drawing elements stay the same objects in their order at the front, followed by the
    // one element read from the form file.
    ASSERT_EQ(s.Elemente.size(), 3u);
    EXPECT_EQ(s.Elemente[0].get(), zeichnung[0]);
    EXPECT_EQ(s.Elemente[1].get(), zeichnung[1]);
    EXPECT_FALSE(s.Elemente[0]->FormLayer);
    EXPECT_TRUE(s.Elemente[2]->FormLayer);
    EXPECT_EQ(s.Elemente[2]->Kind, ElementKind::Polygon);
    EXPECT_TRUE(d.DokumentGeaendert);
    EXPECT_TRUE(skript.meldungen.empty());
}

TEST_F(FormblattLadenTest, AFileThatCannotBeReadLeavesTheOldForm) {
    const QByteArray vorher = ElementBytes(*d.Aktiv());
    std::vector<const TElement*> reihenfolge;
    for (const auto& e : d.Aktiv()->Elemente) reihenfolge.push_back(e.get());

    QByteArray kaputt = test::Lesen(formDatei);
    // A file cut short by three bytes cannot be read, and neither can a missing one.
    kaputt.chop(3);
    const QString kaputtDatei = tmp.filePath("kaputt.sbk");
    test::Schreiben(kaputtDatei, kaputt);
    for (const QString& datei : {kaputtDatei, tmp.filePath("fehlt.sbk")}) {
        skript.meldungen.clear();
        EXPECT_FALSE(FormblattLaden(d, datei, skript));
        EXPECT_EQ(skript.meldungen.size(), 1u) << datei.toStdString();
        // Each failure gives one message and leaves the elements' bytes, their objects and order,
        // and the changed flag as they were.
        EXPECT_EQ(ElementBytes(*d.Aktiv()), vorher);
        std::vector<const TElement*> jetzt;
        for (const auto& e : d.Aktiv()->Elemente) jetzt.push_back(e.get());
        EXPECT_EQ(jetzt, reihenfolge);
        EXPECT_FALSE(d.DokumentGeaendert);
    }
}

} // namespace
} // namespace torvi
