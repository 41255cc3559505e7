// The settings file: every key round trips, damaged values take their defaults, unknown keys
// survive, the recent files keep their case; autosave's backup and recovery copies never touch
// the document and report a lasting failure once.
#include "io/Einstellungen.h"
#include "DateiFixture.h"
#include "io/AutoSpeichern.h"
#include "io/Wiederherstellung.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace torvi::test {
namespace {

// Every key set to a value other than its default.
constexpr const char* kAllesAnders = "[General]\r\n"
                                     "WindowMax=0\r\nWindowX=30\r\nWindowY=40\r\nWindowW=1200\r\n"
                                     "WindowH=700\r\nLineale=0\r\nKontrast=1\r\nAutospeichern=1\r\n"
                                     "AutospeichernMin=600000\r\nVerzMerken=1\r\nFontMerken=1\r\n"
                                     "TRV_Verz=/d/trv/\r\nBitmap_Verz=/d/bmp/\r\n"
                                     "Export_Verz=/d/exp/\r\nFormblatt_Verz=/d/form/\r\n"
                                     "WinkelFang=225\r\nDrehWinkelFang=0\r\nRasterFang=0\r\n"
                                     "Gummiband=0\r\nAnschlussFang=0\r\nTextAntiAliasing=0\r\n"
                                     "Unbekannt=bleibt\r\n"
                                     "[MRU]\r\nMRU0=/p/Neu.trv\r\nMRU1=/p/Alt.trv\r\n"
                                     "[BIBO]\r\nBiboW=250\r\nBIBONAME0=Eigene\r\n"
                                     "BIBOPATH0=/b/eigene/\r\nBIBONAME1=Firma\r\n"
                                     "BIBOPATH1=/b/firma/\r\nBIBOEINTRAGAKTIV=1\r\n"
                                     "BIBOAKTIV=3\r\nBiboSpalten=4\r\nBiboHint=1\r\n"
                                     "[Default]\r\nLD_C1=255\r\nLD_C2=65280\r\nLD_Breite=5\r\n"
                                     "LD_Stil=3\r\nLD_Zweifarbig=1\r\nLD_StartStyle=2\r\n"
                                     "LD_EndStyle=4\r\nLD_PfeilGroesse=2\r\nFD_LC=128\r\n"
                                     "FD_FC=0\r\nFD_Breite=7\r\nFD_Stil=2\r\nFD_NoLine=1\r\n"
                                     "FD_NoFill=0\r\n"
                                     "[TextBez-Default]\r\nName=Courier New\r\nHeight=31\r\n"
                                     "Bold=1\r\nItalic=1\r\nColor=255\r\n"
                                     "[Fremd]\r\nX=1\r\n";

// Builds an in-memory settings file from text through AusBytes, so the tests never touch a disk
// file; each call returns a new TIniDatei.
TIniDatei Ini(const char* text) {
    TIniDatei ini;
    ini.AusBytes(QByteArray(text));
    return ini;
}

// Reads kAllesAnders and checks a sample of keys, then writes the settings twice: once into the
// ini that still holds the text, where keys the settings do not know must stay, and once into an
// empty ini. That one is read again with another program folder and written a third time.
TEST(Einstellungen, EveryKeyReadsWritesAndReadsAgain) {
    const TEinstellungen e = EinstellungenLesen(Ini(kAllesAnders), "/prog/");
    EXPECT_FALSE(e.WindowMax);
    EXPECT_EQ(e.WindowW, 1200);
    EXPECT_FALSE(e.Lineale);
    // With Autospeichern=1 the interval is the stored AutospeichernMin as it is, here 600000.
    EXPECT_EQ(AutospeichernIntervall(e), 600000);
    EXPECT_EQ(e.Export_Verz, "/d/exp/");
    EXPECT_EQ(e.WinkelFang, 225);
    EXPECT_EQ(e.DrehWinkelFang, 0);
    EXPECT_FALSE(e.TextAntiAliasing);
    // MRU0 comes first in Namen(), so the list keeps the order of the keys on file.
    EXPECT_EQ(e.MRU.Namen(), QStringList({"/p/Neu.trv", "/p/Alt.trv"}));
    ASSERT_EQ(e.BiboOrdner.size(), 2u);
    EXPECT_EQ(e.BiboOrdner[1].ordner, "/b/firma/");
    EXPECT_EQ(e.BiboEintragAktiv, 1);
    EXPECT_EQ(e.BiboSpalten, 4);
    EXPECT_EQ(e.Linie.startEnd, 2);
    EXPECT_EQ(e.Linie.arrowSize, 2);
    EXPECT_EQ(e.Flaeche.fillStyle, 2);
    EXPECT_FALSE(e.Flaeche.noFill);
    // Schrift() selects the font kind; Bezeichner is filled from the [TextBez-Default] section.
    const TTextDefaults& bez = e.Schrift(TSchriftArt::Bezeichner);
    EXPECT_EQ(bez.name, "Courier New");
    EXPECT_EQ(bez.height, 31);
    EXPECT_TRUE(bez.bold && bez.italic);
    // Kontakt has no section in kAllesAnders, so it keeps its default height of 18.
    EXPECT_EQ(e.Schrift(TSchriftArt::Kontakt).height, 18); // untouched section: its default

    TIniDatei ini = Ini(kAllesAnders);
    EinstellungenSchreiben(ini, e);
    // Writing updates the known keys and leaves every other key and section as it was in the file.
    EXPECT_EQ(ini.Lesen("General", "Unbekannt"), "bleibt");
    EXPECT_EQ(ini.Lesen("Fremd", "X"), "1");
    TIniDatei neu;
    EinstellungenSchreiben(neu, e);
    const TEinstellungen wieder = EinstellungenLesen(neu, "/anders/");
    // Index 4 holds the font of [TextBez-Default], the only section that names Courier New.
    EXPECT_EQ(EinstellungenLesen(ini, "/prog/").Schriften[4].name, "Courier New");
    TIniDatei nochmal;
    EinstellungenSchreiben(nochmal, wieder);
    // Reading what was written and writing it again gives the same bytes, so a second round trip
    // changes nothing.
    EXPECT_EQ(nochmal.Bytes(), neu.Bytes());
}

// Folders and names with leading or trailing blanks or quote characters must come back unchanged;
// a reader that trimmed blanks or stripped quotes would alter them after the first start.
TEST(Einstellungen, FoldersAndNamesComeBackExactlyAfterEveryStart) {
    // Starts from the defaults that an empty ini gives for program folder /prog/.
    TEinstellungen e = EinstellungenLesen(TIniDatei(), "/prog/");
    e.TRV_Verz = "/daten/Pläne ";
    e.Export_Verz = " /vorn/";
    e.Bitmap_Verz = "'/bilder/'";
    e.MRU.Hinzufuegen("/p/\"x.trv\"");
    e.MRU.Hinzufuegen("/p/leer am Ende.trv ");
    e.BiboOrdner = {{" Eigene ", "/b/eigene /"}, {"\"Firma\"", "/b/firma/"}};
    e.Schrift(TSchriftArt::Text).name = " Courier New";
    TIniDatei ini;
    EinstellungenSchreiben(ini, e);
    // Three starts, each reading what the one before wrote.
    for (int start = 0; start < 3; ++start) {
        SCOPED_TRACE(start);
        TIniDatei datei;
        // Each start loads only the bytes, just as a new program run loads the file.
        datei.AusBytes(ini.Bytes());
        const TEinstellungen g = EinstellungenLesen(datei, "/prog/");
        EXPECT_EQ(g.TRV_Verz, e.TRV_Verz);
        EXPECT_EQ(g.Export_Verz, e.Export_Verz);
        EXPECT_EQ(g.Bitmap_Verz, e.Bitmap_Verz);
        EXPECT_EQ(g.MRU.Namen(), e.MRU.Namen());
        ASSERT_EQ(g.BiboOrdner.size(), 2u);
        // The blanks around the name and the blank before the trailing slash of the folder
        // survive.
        EXPECT_EQ(g.BiboOrdner[0].name, " Eigene ");
        EXPECT_EQ(g.BiboOrdner[0].ordner, "/b/eigene /");
        EXPECT_EQ(g.BiboOrdner[1].name, "\"Firma\"");
        EXPECT_EQ(g.Schrift(TSchriftArt::Text).name, " Courier New");
        // Writes into the ini it has just read and hands it on, so the next start reads what this
        // one wrote.
        EinstellungenSchreiben(datei, g);
        ini = datei;
    }
}

// First an empty ini for the plain defaults, then one in which each value is damaged: not a
// number, zero, out of range, negative or empty.
TEST(Einstellungen, MissingOrDamagedValuesTakeTheirDefaults) {
    const TEinstellungen leer = EinstellungenLesen(TIniDatei(), "/prog/");
    EXPECT_TRUE(leer.WindowMax);
    EXPECT_EQ(leer.WindowW, 600);
    EXPECT_EQ(leer.AutospeichernMin, 300000);
    // AutospeichernMin keeps its default of 300000, but the interval is 0 while Autospeichern is
    // off.
    EXPECT_EQ(AutospeichernIntervall(leer), 0); // off by default
    // A missing TRV_Verz falls back to the program folder passed to EinstellungenLesen.
    EXPECT_EQ(leer.TRV_Verz, "/prog/");
    EXPECT_EQ(leer.WinkelFang, 450);
    EXPECT_EQ(leer.DrehWinkelFang, 150);
    EXPECT_TRUE(leer.TextAntiAliasing);
    EXPECT_EQ(leer.Linie.arrowSize, 1);
    EXPECT_EQ(leer.Linie.color2, 255u);
    EXPECT_EQ(leer.Flaeche.fillColor, 0xFFFFFFu);
    EXPECT_TRUE(leer.Flaeche.noFill);
    // Without any BIBO keys there are two library folders, both below the program folder.
    ASSERT_EQ(leer.BiboOrdner.size(), 2u);
    EXPECT_EQ(leer.BiboOrdner[0].name, "Standard");
    EXPECT_EQ(leer.BiboOrdner[0].ordner, "/prog/BIBO/");
    EXPECT_EQ(leer.BiboOrdner[1].ordner, "/prog/BIBO/USER/");
    const int hoehen[] = {40, 40, 18, 24, 24};
    // The default height of each font kind by index; kSchriftArten is their count.
    for (int i = 0; i < kSchriftArten; ++i) EXPECT_EQ(leer.Schriften[size_t(i)].height, hoehen[i]);

    const TEinstellungen kaputt = EinstellungenLesen(
        Ini("[General]\nWindowW=breit\nWindowH=0\nAutospeichern=1\nAutospeichernMin=0\n"
            "TRV_Verz=\n[BIBO]\nBiboSpalten=0\nBIBOEINTRAGAKTIV=7\nBIBOAKTIV=-5\n"
            "BIBONAME0=Nur Name\n[Default]\nLD_Breite=0\nLD_Stil=99\nFD_FC=-1\n"
            "[Text-Default]\nHeight=0\nName=\n"),
        "/prog/");
    EXPECT_EQ(kaputt.WindowW, 600);
    EXPECT_EQ(kaputt.WindowH, 400);
    // Autospeichern=1 with AutospeichernMin=0 still gives interval 0, so a timer never fires with
    // no pause between runs.
    EXPECT_EQ(AutospeichernIntervall(kaputt), 0); // no timer firing without pause
    EXPECT_EQ(kaputt.TRV_Verz, "/prog/");
    EXPECT_EQ(kaputt.BiboSpalten, 2);
    // BIBOEINTRAGAKTIV=7 points past the two folders and falls back to 0, as BIBOAKTIV=-5 does.
    EXPECT_EQ(kaputt.BiboEintragAktiv, 0); // 7 with two folders
    EXPECT_EQ(kaputt.BiboAktiv, 0);
    // BIBONAME0 without a BIBOPATH0 adds no entry, so the two default folders remain.
    EXPECT_EQ(kaputt.BiboOrdner.size(), 2u); // a name without folder is no entry
    EXPECT_EQ(kaputt.Linie.width, 2);
    EXPECT_EQ(kaputt.Linie.pattern, 0);
    // FD_FC=-1 is no colour; the fill keeps its default white.
    EXPECT_EQ(kaputt.Flaeche.fillColor, 0xFFFFFFu);
    EXPECT_EQ(kaputt.Schriften[0].height, 40);
    // Height=0 and an empty Name in [Text-Default] give back 40 and Arial, the defaults of
    // Schriften[0].
    EXPECT_EQ(kaputt.Schriften[0].name, "Arial");
}

// With VerzMerken and FontMerken false, writing leaves the file's folder and font keys as they
// were; only once they are true do the running values replace them.
TEST(Einstellungen, RememberedFoldersAndFontsOnlyWhenAsked) {
    TEinstellungen e = EinstellungenLesen(TIniDatei(), "/prog/");
    e.VerzMerken = false;
    e.FontMerken = false;
    e.TRV_Verz = "/laufend/";
    e.Schriften[0].name = "Laufend";
    TIniDatei ini = Ini("[General]\nTRV_Verz=/vorgabe/\n[Text-Default]\nName=Vorgabe\n");
    EinstellungenSchreiben(ini, e);
    EXPECT_EQ(ini.Lesen("General", "TRV_Verz"), "/vorgabe/");
    EXPECT_EQ(ini.Lesen("Text-Default", "Name"), "Vorgabe");
    e.VerzMerken = e.FontMerken = true;
    EinstellungenSchreiben(ini, e);
    EXPECT_EQ(ini.Lesen("General", "TRV_Verz"), "/laufend/");
    EXPECT_EQ(ini.Lesen("Text-Default", "Name"), "Laufend");
}

TEST(Einstellungen, RecentFiles) {
    // Ten keys: only MRU0..MRU3 are read, MRU0 on top; writing replaces all of them.
    QByteArray zehn = "[MRU]\n";
    // Writes ten keys, MRU0 to MRU9, each naming /p/<i>.trv.
    for (int i = 0; i < 10; ++i)
        zehn +=
            QByteArray("MRU") + QByteArray::number(i) + "=/p/" + QByteArray::number(i) + ".trv\n";
    TIniDatei ini;
    ini.AusBytes(zehn);
    TEinstellungen e = EinstellungenLesen(ini, "/prog/");
    EXPECT_EQ(e.MRU.Namen(), QStringList({"/p/0.trv", "/p/1.trv", "/p/2.trv", "/p/3.trv"}));
    EinstellungenSchreiben(ini, e);
    // Writing removes MRU4 to MRU9, so the section keeps just the four keys of the list.
    EXPECT_EQ(ini.Schluessel("MRU").size(), 4);

    // Trace: blank and empty names add nothing; /A/PLAN.TRV replaces /a/Plan.trv at the top,
    // giving [/A/PLAN.TRV, /b/x.trv]; /c.trv, /d.trv and /e.trv then push /b/x.trv out of the four
    // places.
    TMruListe l;
    for (const char* n :
         {"/a/Plan.trv", "  ", "", "/b/x.trv", "/A/PLAN.TRV", "/c.trv", "/d.trv", "/e.trv"})
        l.Hinzufuegen(n);
    // The case of the newest spelling stays; a duplicate in another case moved to the top.
    EXPECT_EQ(l.Namen(), QStringList({"/e.trv", "/d.trv", "/c.trv", "/A/PLAN.TRV"}));
    // Bereinigen keeps the names for which the predicate is true, in their order.
    l.Bereinigen([](const QString& n) { return n != "/d.trv"; });
    EXPECT_EQ(l.Namen(), QStringList({"/e.trv", "/c.trv", "/A/PLAN.TRV"}));

    // A short name is shown as it is; a long one is cut to at most 30 characters and keeps its
    // file name at the end.
    EXPECT_EQ(MruBeschriftung("/kurz.trv"), "/kurz.trv");
    const QString lang = MruBeschriftung("/home/anna/projekte/2026/netzteil/plan.trv");
    EXPECT_LE(lang.size(), 30);
    EXPECT_TRUE(lang.endsWith("/plan.trv")) << qPrintable(lang);
}

// Each test gets a document with one page holding a line, marked as saved; a temporary folder; and
// a TSkript whose meldungen the tests count.
class AutoSpeichernTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        // The line gives the page some content to write.
        d.NeuesBlatt("Eins").Elemente.push_back(Linie({{10, 10}, {200, 40}}));
        // As opened from its file: nothing unsaved.
        d.Seiten[0]->GespeichertMerken();
    }
    QString Pfad(const QString& n) const { return ordner.filePath(n); }
    QTemporaryDir ordner;
    TDokument d;
    TSkript skript;
};

// Only the last extension is replaced, and a dot in a folder name does not count as one. A name
// that already ends in .bak in any case, and an empty name, give an empty backup name.
TEST_F(AutoSpeichernTest, BackupNames) {
    const struct {
        const char* dokument;
        const char* sicherung;
    } faelle[] = {{"/a/plan.trv", "/a/plan.bak"},
                  {"/a/my.docs/plan", "/a/my.docs/plan.bak"},
                  {"/a/plan.v2.trv", "/a/plan.v2.bak"},
                  {"/a/PLAN.BAK", ""},
                  {"/a/plan.Bak", ""},
                  {"", ""}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.dokument);
        EXPECT_EQ(TAutoSpeichern::SicherungsName(f.dokument), f.sicherung);
    }
}

// The backup goes beside the document, which keeps its bytes and time; the flags stay.
TEST_F(AutoSpeichernTest, BackupLeavesTheDocumentAlone) {
    const QString datei = Pfad("plan.trv");
    // Saves first, so the document file exists with known bytes and time before it is changed in
    // memory.
    ASSERT_TRUE(DateiSpeichern(d, datei, TDateiArt::Dokument, skript));
    const QByteArray vorher = DokumentBytes(d);
    const QDateTime zeit = QFileInfo(datei).lastModified();
    d.DokumentName = datei;
    d.Seiten[0]->Elemente.push_back(Linie({{1, 1}, {2, 2}}));
    d.DokumentGeaendert = true;
    // The pause lets any later write to the document show up in its modification time.
    QThread::msleep(20);
    TWiederherstellung kopien(Pfad("zustand"));
    TAutoSpeichern a(kopien);
    EXPECT_EQ(a.Sicherung(d, skript), TAutoSpeichern::TErgebnis::Geschrieben);
    EXPECT_TRUE(QFile::exists(Pfad("plan.bak")));
    // A backup is not a save, so the document still counts as changed.
    EXPECT_TRUE(d.DokumentGeaendert);
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vorher);
    EXPECT_EQ(QFileInfo(datei).lastModified(), zeit);
    EXPECT_EQ(d.DokumentName, datei);
}

// While the folder is missing, every attempt fails but only the first produces a message. A
// success resets this, so the next failure is reported again.
TEST_F(AutoSpeichernTest, LastingFailureIsReportedOnceUntilItSucceeds) {
    TWiederherstellung kopien(Pfad("zustand"));
    TAutoSpeichern a(kopien);
    d.DokumentName = Pfad("fehlt/plan.trv");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(a.Sicherung(d, skript), TAutoSpeichern::TErgebnis::Fehlgeschlagen);
    EXPECT_EQ(skript.meldungen.size(), 1u);
    ASSERT_TRUE(QDir().mkpath(Pfad("fehlt")));
    EXPECT_EQ(a.Sicherung(d, skript), TAutoSpeichern::TErgebnis::Geschrieben);
    ASSERT_TRUE(QDir(Pfad("fehlt")).removeRecursively());
    EXPECT_EQ(a.Sicherung(d, skript), TAutoSpeichern::TErgebnis::Fehlgeschlagen);
    EXPECT_EQ(skript.meldungen.size(), 2u);
    d.DokumentName.clear();
    // An untitled document has no place for a backup; the result is Nichts and no message is
    // added.
    EXPECT_EQ(a.Sicherung(d, skript), TAutoSpeichern::TErgebnis::Nichts); // untitled
}

// A copy exists exactly while there are unsaved changes, also for an untitled document; a
// copy left by a process that ended is offered, one newer than nothing saved is not.
TEST_F(AutoSpeichernTest, RecoveryCopiesFollowTheUnsavedChanges) {
    TWiederherstellung kopien(Pfad("zustand"));
    TAutoSpeichern a(kopien);
    // Counts the copy files (*.trv) in the recovery folder.
    const auto anzahl = [&] {
        return QDir(kopien.Ordner()).entryList({"*.trv"}, QDir::Files).size();
    };
    // With nothing unsaved, Kopie succeeds and writes no copy.
    ASSERT_TRUE(a.Kopie(d));
    EXPECT_EQ(anzahl(), 0); // nothing unsaved
    d.DokumentGeaendert = true;
    ASSERT_TRUE(a.Kopie(d));
    EXPECT_EQ(anzahl(), 1);
    // Once the document has a name, its copy is kept under the new name and the untitled one is
    // removed, so the count stays 1.
    d.DokumentName = Pfad("plan.trv"); // saved as: the untitled copy gives way
    ASSERT_TRUE(a.Kopie(d));
    EXPECT_EQ(anzahl(), 1);
    // Verwaist offers only copies whose recording process has ended; this process is still
    // running.
    EXPECT_TRUE(kopien.Verwaist().empty()); // this process still runs
    d.DokumentGeaendert = false;
    ASSERT_TRUE(a.Kopie(d));
    EXPECT_EQ(anzahl(), 0);

    // A copy of a process that is gone: its record names a finished process.
    d.DokumentGeaendert = true;
    ASSERT_TRUE(a.Kopie(d));
    // Runs a program that ends at once, to get the id of a process that is known to have finished.
    QProcess p;
    p.start("true", {});
    ASSERT_TRUE(p.waitForFinished());
    // Each copy has a record, an ini in the recovery folder named by SchluesselFuer(document
    // name). Putting the ended process id into it makes the copy look left behind.
    const QString schluessel = TWiederherstellung::SchluesselFuer(d.DokumentName);
    TIniDatei satz;
    ASSERT_TRUE(satz.Laden(kopien.Ordner() + schluessel + ".ini"));
    satz.SchreibeInt("Kopie", "Prozess", int(p.processId()));
    ASSERT_TRUE(satz.Speichern(kopien.Ordner() + schluessel + ".ini"));
    std::vector<TKopie> verwaist = kopien.Verwaist();
    ASSERT_EQ(verwaist.size(), 1u);
    EXPECT_EQ(verwaist[0].dokument, d.DokumentName);
    TDokument zurueck;
    // The offered copy loads as a document and holds the same bytes as the document in memory.
    ASSERT_TRUE(DateiLaden(zurueck, verwaist[0].datei, TDateiArt::Dokument, skript));
    EXPECT_EQ(DokumentBytes(zurueck), DokumentBytes(d));
    // Saved after the copy was written: nothing to offer.
    QThread::msleep(20);
    ASSERT_TRUE(DateiSpeichern(d, d.DokumentName, TDateiArt::Dokument, skript));
    EXPECT_TRUE(kopien.Verwaist().empty());
}

} // namespace
} // namespace torvi::test
