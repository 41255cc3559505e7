// Library page files and the page operations of a library folder: names from the file head,
// the sorted page list, new names, load with the content rule, saving, new, rename, delete,
// information and the seeding of the standard library.
#include "io/Bibliothek.h"

#include "dialogs/SkriptRueckfragen.h"
#include "elements/ElementList.h"
#include "elements/Polyline.h"
#include "io/Datei.h"
#include "lists/ListenFixture.h"
#include "stream/ByteWriter.h"
#include "text/DokumentTexte.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace torvi {
namespace {

using test::Bauteil;
using test::TBauteilDaten;

// A missing or unreadable file gives an empty array.
QByteArray Lesen(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE in a void helper only returns from the helper; the calling test goes on after
// recording the failure.
void Schreiben(const QString& datei, const QByteArray& b) {
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// A library page written by the rules of the format, not by our writer: magic, active page 0,
// last page 0, name, page fields, elements.
QByteArray HandSeite(const QString& name, const std::function<void(TByteWriter&)>& elemente = {}) {
    // Written field by field with fixed values, so a reader is checked against the format rather
    // than against BibliothekBytes.
    TByteWriter w;
    w.ShortString(QStringLiteral("TORVI63"), 10);
    w.Int32(0);
    w.Int32(0);
    w.ShortString(name, 30);
    w.Int32(210);
    w.Int32(297);
    w.Byte(2);
    w.Bool(false);
    w.Int32(10);
    w.Int32(0);
    w.Int32(0);
    w.Float(0.2f);
    // A callback writes the element part itself; the default -1 and the 2 written before three
    // elements further down both read as the index of the last element, as "last page 0" does for
    // one page.
    if (elemente)
        elemente(w);
    else
        w.Int32(-1);
    return w.Take();
}

// Each test gets its own temporary folder and a TSkriptRueckfragen that records questions and
// messages and gives queued answers.
class Bibliothek : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TSkriptRueckfragen fragen;
    QString Pfad(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
    void Seite(const QString& datei, const QString& name) {
        Schreiben(Pfad(datei), HandSeite(name));
    }
    // A page with `n` components R written by our writer.
    void SeiteMitBauteilen(const QString& datei, const QString& name, int n) {
        // Components "R" are placed 50 units apart from x = 100, and the page is written by the
        // program's own writer, unlike HandSeite.
        TEditor s;
        s.IstBibliothek = true;
        s.BlattName = name;
        for (int i = 0; i < n; ++i)
            s.Elemente.push_back(
                Bauteil(s, TBauteilDaten(QStringLiteral("R"), 0, true), {100.f + 50 * i, 100}));
        Schreiben(Pfad(datei), BibliothekBytes(s));
    }
};

TEST_F(Bibliothek, SeitenNameAusDemKopf) {
    Seite("a.LIB", QStringLiteral("Widerstände"));
    QByteArray lang = HandSeite(QStringLiteral("x"));
    lang[19] = char(200); // a length byte beyond the name's capacity
    Schreiben(Pfad("lang.LIB"), lang);
    // With the magic at offset 0 and the name's length byte at 19, the name field ends at byte 50:
    // a file cut to 49 bytes loses part of it and gives no name, one cut to 50 still gives the
    // full name.
    Schreiben(Pfad("kurz.LIB"), HandSeite(QStringLiteral("Kurz")).left(49));
    Schreiben(Pfad("genau.LIB"), HandSeite(QStringLiteral("Genau")).left(50));
    QByteArray fremd = HandSeite(QStringLiteral("Fremd"));
    // Changes the magic's characters after its length byte, so the head is no longer a Torvi head.
    fremd.replace(1, 5, "XORVI");
    Schreiben(Pfad("fremd.LIB"), fremd);
    const struct {
        const char* datei;
        std::optional<QString> name;
    } faelle[] = {
        {"a.LIB", QStringLiteral("Widerstände")},
        {"lang.LIB", QStringLiteral("x").leftJustified(30, QChar(0))},
        {"kurz.LIB", std::nullopt},
        {"genau.LIB", QStringLiteral("Genau")},
        {"fremd.LIB", std::nullopt},
        {"fehlt.LIB", std::nullopt},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        const auto name = LeseSeitenName(Pfad(f.datei));
        ASSERT_EQ(name.has_value(), f.name.has_value());
        if (!name) continue;
        // For lang.LIB the reader caps the oversized length at 30, so only the size and the first
        // character are compared; the padding characters are not.
        EXPECT_EQ(name->size(), f.name->size());
        EXPECT_EQ(name->left(1), f.name->left(1));
        if (f.datei != std::string("lang.LIB")) {
            EXPECT_EQ(*name, *f.name);
        }
    }
}

TEST_F(Bibliothek, SeitenListeSortiertUndUeberspringtFremdes) {
    Seite("b.LIB", QStringLiteral("beta"));
    Seite("a2.LIB", QStringLiteral("Alpha"));
    Seite("a1.lib", QStringLiteral("alpha"));
    Seite("c.LIB", QStringLiteral("Gamma"));
    // A file too short for the head, one without the magic, another ending and a folder with the
    // page ending are all left out.
    Schreiben(Pfad("kaputt.LIB"), "TORVI63");            // too short: left out
    Schreiben(Pfad("fremd.LIB"), QByteArray(80, 'x'));   // no Torvi file: left out
    Seite("nicht.trv", QStringLiteral("Anders"));        // another ending
    QDir(dir.path()).mkdir(QStringLiteral("unter.LIB")); // a folder
    // Documents and page files with the library's ending have the same magic; the plainest
    // document even has a library page's header with an empty name.
    for (const char* name : {"dokument.LIB", "blatt.LIB", "zwei.LIB"}) {
        TDokument d;
        TEditor& s = d.NeuesBlatt(QStringLiteral("Blatt"));
        s.Elemente.push_back(Bauteil(s, TBauteilDaten(QStringLiteral("R"), 0, true), {100, 100}));
        if (name == std::string("zwei.LIB")) d.NeuesBlatt(QStringLiteral("Zwei"));
        Schreiben(Pfad(name),
                  name == std::string("blatt.LIB") ? BlattDateiBytes(d) : DokumentBytes(d));
    }
    const auto liste = SeitenListe(dir.path());
    // Only the four pages remain; the lower-case ".lib" ending is accepted too.
    ASSERT_EQ(liste.size(), 4u);
    const QStringList erwartet = {"a1.lib", "a2.LIB", "b.LIB", "c.LIB"};
    for (size_t i = 0; i < liste.size(); ++i)
        EXPECT_EQ(QFileInfo(liste[i].pfad).fileName(), erwartet[int(i)]) << i;
    EXPECT_EQ(liste[0].name, QStringLiteral("alpha"));
    // A missing folder gives an empty list, not an error.
    EXPECT_TRUE(SeitenListe(Pfad("fehlt")).empty());
}

TEST_F(Bibliothek, NaechsterFreierName) {
    // Numbering starts at 1 and takes the lowest free number: with LIB1 and LIB3 present the next
    // name is LIB2.
    EXPECT_EQ(QFileInfo(NaechsterFreierName(dir.path())).fileName(), QStringLiteral("LIB1.LIB"));
    Seite("LIB1.LIB", "a");
    Seite("LIB3.LIB", "c");
    EXPECT_EQ(QFileInfo(NaechsterFreierName(dir.path())).fileName(), QStringLiteral("LIB2.LIB"));
    // Backslashes become slashes and a trailing slash is added; an empty path stays empty.
    EXPECT_EQ(BiboOrdnerPfad(QStringLiteral("C:\\x\\BIBO")), QStringLiteral("C:/x/BIBO/"));
    EXPECT_EQ(BiboOrdnerPfad(QStringLiteral("/a/b/")), QStringLiteral("/a/b/"));
    EXPECT_EQ(BiboOrdnerPfad(QString()), QString());
}

// Loading and saving an unchanged page must give the same bytes and show no message.
TEST_F(Bibliothek, RundreiseByteGenau) {
    SeiteMitBauteilen("LIB1.LIB", QStringLiteral("Seite"), 3);
    const QByteArray vorher = Lesen(Pfad("LIB1.LIB"));
    TBibliothek b(fragen);
    b.OrdnerSetzen(dir.path());
    ASSERT_TRUE(b.Laden(0));
    EXPECT_EQ(b.Seite().Elemente.size(), 3u);
    ASSERT_TRUE(b.Speichern());
    EXPECT_EQ(Lesen(Pfad("LIB1.LIB")), vorher);
    EXPECT_TRUE(fragen.meldungen.empty());
}

// On loading, the content rule keeps only the component: both lines are dropped, the number 7
// becomes 0 and the label reads "C0".
TEST_F(Bibliothek, InhaltsregelBeimLaden) {
    // A hand-made page with a line, a component numbered 7 and another line.
    TEditor quelle;
    auto linie = std::make_unique<TPolyline>();
    linie->Punkte = {{0, 0}, {100, 0}};
    auto bauteil = Bauteil(quelle, TBauteilDaten(QStringLiteral("C"), 7, true));
    Schreiben(Pfad("hand.LIB"), HandSeite(QStringLiteral("Hand"), [&](TByteWriter& w) {
                  w.Int32(2);
                  WriteElement(w, *linie);
                  WriteElement(w, *bauteil);
                  WriteElement(w, *linie);
              }));
    TBibliothek b(fragen);
    b.OrdnerSetzen(dir.path());
    ASSERT_TRUE(b.Laden(0));
    EXPECT_EQ(b.Seite().BlattName, QStringLiteral("Hand"));
    ASSERT_EQ(b.Seite().Elemente.size(), 1u);
    const auto& c = static_cast<const TBauteil&>(*b.Seite().Elemente[0]);
    EXPECT_EQ(c.Nummer, 0);
    EXPECT_EQ(c.BezeichnerText->Anzeigetext, QStringLiteral("C0"));
    // The next save removes the dropped elements from the file.
    ASSERT_TRUE(b.Speichern());
    TEditor wieder;
    // Reading the saved file shows the dropped lines are gone from it, not only from the panel.
    LeseBibliothek(Lesen(Pfad("hand.LIB")), wieder);
    EXPECT_EQ(wieder.Elemente.size(), 1u);
}

TEST_F(Bibliothek, FalscheKennungWirdNieUeberschrieben) {
    QByteArray fremd = HandSeite(QStringLiteral("Fremd"));
    Schreiben(Pfad("gut.LIB"), fremd);
    // Overwrites the two characters after "TORVI", keeping the name head readable while the
    // version is no number.
    fremd.replace(6, 2, "xx"); // version no number: damaged
    Schreiben(Pfad("kaputt.LIB"), fremd);
    TBibliothek b(fragen);
    b.OrdnerSetzen(dir.path());
    // Both files are listed, the damaged one too, since its name field is still readable.
    ASSERT_EQ(b.Seiten().size(), 2u);
    // The list's order between the two files is not assumed; the damaged one's index is looked up.
    const int kaputt = QFileInfo(b.Seiten()[0].pfad).fileName() == "kaputt.LIB" ? 0 : 1;
    EXPECT_FALSE(b.Laden(kaputt));
    EXPECT_FALSE(b.Geladen());
    EXPECT_EQ(fragen.meldungen.size(), 1u);
    // Even with new content in the panel, saving a page that failed to load must fail and leave
    // the file's bytes as they were.
    b.Seite().Elemente.push_back(Bauteil(b.Seite(), TBauteilDaten(QStringLiteral("R"))));
    EXPECT_FALSE(b.Speichern());
    EXPECT_EQ(Lesen(Pfad("kaputt.LIB")), fremd);
}

TEST_F(Bibliothek, KeineTorviDateiMeldung) {
    // A file whose name says it is a page but whose magic is another's is not listed; loaded
    // by path it gives the format message.
    Schreiben(Pfad("x.LIB"), QByteArray("\x07XYZ") + QByteArray(100, '\0'));
    TEditor s;
    EXPECT_FALSE(DateiLaden(s, Pfad("x.LIB"), fragen));
    ASSERT_EQ(fragen.meldungen.size(), 1u);
    // The message is the file's name followed by the translated text.
    EXPECT_EQ(fragen.meldungen[0].text, QStringLiteral("x.LIB") + Tr3(texte::kKeineTorviDatei));
}

TEST_F(Bibliothek, NeueSeiteUmbenennenUndGleicheNamen) {
    TBibliothek b(fragen);
    const QString user = Pfad("USER");
    // The folder is missing: the call fails and the message names the given display path, not the
    // real one.
    EXPECT_FALSE(b.OrdnerSetzen(user, true, QStringLiteral("BIBO\\USER\\")));
    ASSERT_EQ(fragen.meldungen.size(), 1u);
    EXPECT_EQ(fragen.meldungen[0].text,
              Tr3(texte::kBiboOrdnerFehlt).arg(QStringLiteral("BIBO\\USER\\")));
    // The user's folder is made with its first page.
    ASSERT_TRUE(b.NeueSeite(QStringLiteral("Meine Bauteile mit einem sehr langen Namen")));
    EXPECT_TRUE(QFileInfo::exists(user + "/LIB1.LIB"));
    // The name is cut to 30 characters, keeping the trailing space: "Meine " 6, "Bauteile " 15,
    // "mit " 19, "einem " 25, "sehr " 30.
    EXPECT_EQ(b.Seite().BlattName, QStringLiteral("Meine Bauteile mit einem sehr "));
    EXPECT_EQ(*LeseSeitenName(user + "/LIB1.LIB"), b.Seite().BlattName);
    ASSERT_TRUE(b.NeueSeite(QStringLiteral("Zweite")));
    ASSERT_TRUE(b.NeueSeite(QStringLiteral("Dritte")));
    // Each new page takes the next free number and becomes the active one.
    EXPECT_EQ(QFileInfo(b.Seiten()[size_t(b.Aktiv())].pfad).fileName(), QStringLiteral("LIB3.LIB"));
    // Renaming "Dritte" to the name of another page: the first of that name in order is shown.
    ASSERT_TRUE(b.Umbenennen(QStringLiteral("Zweite")));
    EXPECT_EQ(b.Seiten()[size_t(b.Aktiv())].name, QStringLiteral("Zweite"));
    EXPECT_EQ(QFileInfo(b.Seiten()[size_t(b.Aktiv())].pfad).fileName(), QStringLiteral("LIB2.LIB"));
    EXPECT_EQ(*LeseSeitenName(user + "/LIB3.LIB"), QStringLiteral("Zweite"));
}

TEST_F(Bibliothek, LoeschenFragtUndBehaeltDieLetzte) {
    Seite("LIB1.LIB", "A");
    Seite("LIB2.LIB", "B");
    TBibliothek b(fragen);
    b.OrdnerSetzen(dir.path());
    ASSERT_TRUE(b.Laden(1));
    // The queued answer refuses the question, so the file stays and the call returns false.
    fragen.antworten = {false};
    EXPECT_FALSE(b.Loeschen());
    EXPECT_EQ(fragen.fragen.value(0), Tr3(texte::kBiboSeiteLoeschen).arg("B"));
    EXPECT_TRUE(QFileInfo::exists(Pfad("LIB2.LIB")));
    fragen.antworten = {true};
    EXPECT_TRUE(b.Loeschen());
    EXPECT_FALSE(QFileInfo::exists(Pfad("LIB2.LIB")));
    // After deleting, the remaining page A is loaded and active.
    EXPECT_EQ(b.Aktiv(), 0);
    EXPECT_EQ(b.Seite().BlattName, QStringLiteral("A"));
    // The last page is never deleted: no question is asked, only a message is shown.
    EXPECT_FALSE(b.Loeschen());
    ASSERT_EQ(fragen.meldungen.size(), 1u);
    EXPECT_EQ(fragen.meldungen[0].text, Tr3(texte::kBiboLetzteSeite));
    EXPECT_TRUE(QFileInfo::exists(Pfad("LIB1.LIB")));
}

class TFehlSchreiber : public TDateiSchreiber {
protected:
    // Every chunk write fails, so each save through the writer fails.
    bool SchreibeStueck(QSaveFile&, const char*, qint64) override { return false; }
};

TEST_F(Bibliothek, SchreibfehlerLaesstDieDateiUndMeldet) {
    SeiteMitBauteilen("LIB1.LIB", QStringLiteral("Seite"), 2);
    const QByteArray vorher = Lesen(Pfad("LIB1.LIB"));
    TBibliothek b(fragen);
    TFehlSchreiber fehl;
    // The writer is set before loading, so every later save goes through it.
    b.SetzeSchreiber(&fehl);
    b.OrdnerSetzen(dir.path());
    ASSERT_TRUE(b.Laden(0));
    b.Seite().Elemente.pop_back();
    EXPECT_FALSE(b.Speichern());
    // The failed save leaves the file's bytes untouched and gives one message naming the file.
    EXPECT_EQ(Lesen(Pfad("LIB1.LIB")), vorher);
    ASSERT_EQ(fragen.meldungen.size(), 1u);
    EXPECT_EQ(fragen.meldungen[0].text, Tr3(texte::kDateiNichtGeschrieben).arg(Pfad("LIB1.LIB")));
    EXPECT_EQ(b.Seite().Elemente.size(), 1u); // the panel keeps its content
    // Renaming needs a write too, so it fails, keeps the old name and leaves no new file behind.
    EXPECT_FALSE(b.Umbenennen(QStringLiteral("Neu")));
    EXPECT_EQ(b.Seite().BlattName, QStringLiteral("Seite"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(Bibliothek, InfoInKleinbuchstaben) {
    SeiteMitBauteilen("LIB7.LIB", QStringLiteral("Info"), 4);
    TBibliothek b(fragen);
    // Without a loaded page there is no information.
    EXPECT_FALSE(b.Info());
    b.OrdnerSetzen(dir.path());
    ASSERT_TRUE(b.Laden(0));
    const auto info = b.Info();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->name, QStringLiteral("Info"));
    EXPECT_EQ(info->bauteile, 4);
    // File name and folder are reported in lower case, the folder in BiboOrdnerPfad form with its
    // trailing slash.
    EXPECT_EQ(info->datei, QStringLiteral("lib7.lib"));
    EXPECT_EQ(info->ordner, BiboOrdnerPfad(dir.path()).toLower());
}

TEST_F(Bibliothek, StandardBibliothekWirdNurInLeereOrdnerGelegt) {
    const QString vorgabe = Pfad("vorgabe");
    QDir().mkpath(vorgabe);
    Schreiben(vorgabe + "/A.LIB", HandSeite("A"));
    Schreiben(vorgabe + "/B.LIB", HandSeite("B"));
    // A missing target folder is made and filled; the result counts the pages copied.
    EXPECT_EQ(StandardBibliothekEinrichten(Pfad("neu"), vorgabe), 2);
    EXPECT_EQ(SeitenListe(Pfad("neu")).size(), 2u);
    QDir().mkpath(Pfad("eigen"));
    Schreiben(Pfad("eigen/X.LIB"), HandSeite("X"));
    // A folder that already has a page of its own gets nothing.
    EXPECT_EQ(StandardBibliothekEinrichten(Pfad("eigen"), vorgabe), 0);
    EXPECT_EQ(SeitenListe(Pfad("eigen")).size(), 1u);
    // A missing source folder copies nothing.
    EXPECT_EQ(StandardBibliothekEinrichten(Pfad("leer"), Pfad("fehlt")), 0);
}

// The forms go into a program folder that has none, in the program's language where the
// defaults have forms of that language; a folder with any form of its own is left alone.
TEST_F(Bibliothek, FormblaetterNurInOrdnerOhneFormblatt) {
    const QString vorgaben = Pfad("share");
    QDir().mkpath(vorgaben + "/SPRACHEN/EN");
    QDir().mkpath(vorgaben + "/SPRACHEN/FR");
    Schreiben(vorgaben + "/A4.SBK", "de");
    Schreiben(vorgaben + "/A3.SBK", "de");
    Schreiben(vorgaben + "/TORVI60.INI", "keine Form");
    Schreiben(vorgaben + "/SPRACHEN/EN/A4.SBK", "en");
    // Installed files are read-only; the user's copies must take changes.
    ASSERT_TRUE(QFile::setPermissions(vorgaben + "/SPRACHEN/EN/A4.SBK", QFile::ReadOwner));
    struct Fall {
        const char* name;
        int sprache;
        const char* vorhanden; // a form already in the program folder, none when null
        QStringList erwartet;
        const char* a4;
    };
    // English has its own A4 and gets only that, not German's A3; the French folder exists but
    // holds no forms, so French gets the German ones.
    const Fall faelle[] = {
        {"German", 0, nullptr, {"A3.SBK", "A4.SBK"}, "de"},
        {"English", 1, nullptr, {"A4.SBK"}, "en"},
        {"French has no forms of its own", 2, nullptr, {"A3.SBK", "A4.SBK"}, "de"},
        {"a form of the user's", 1, "eigen.sbk", {"eigen.sbk"}, nullptr},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString programm = Pfad(QStringLiteral("programm%1").arg(n++));
        QDir().mkpath(programm);
        if (f.vorhanden) Schreiben(programm + "/" + f.vorhanden, "eigen");
        const int kopiert = FormblaetterEinrichten(programm, vorgaben, f.sprache);
        // The count is the number of forms copied, and zero when the folder already had a form.
        EXPECT_EQ(kopiert, f.vorhanden ? 0 : f.erwartet.size());
        // The ".sbk" in lower case counts as a form, so the user's folder stays as it is;
        // TORVI60.INI is never copied.
        EXPECT_EQ(QDir(programm).entryList(QDir::Files, QDir::Name), f.erwartet);
        if (!f.a4) continue;
        EXPECT_EQ(Lesen(programm + "/A4.SBK"), f.a4);
        EXPECT_TRUE(QFileInfo(programm + "/A4.SBK").permission(QFile::WriteOwner));
    }
    // An empty program path or an empty defaults path copies nothing.
    EXPECT_EQ(FormblaetterEinrichten({}, vorgaben, 0), 0);
    EXPECT_EQ(FormblaetterEinrichten(Pfad("programm9"), {}, 0), 0);
}

} // namespace
} // namespace torvi
