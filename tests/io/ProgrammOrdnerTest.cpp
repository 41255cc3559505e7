// The program folder: an override and the environment variable win; an executable folder that
// takes no files falls back to the configuration folder for the files and the data folder for
// the folders, which get their missing defaults only.
#include "io/ProgrammOrdner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace torvi {
namespace {

void Datei(const QString& pfad, const QByteArray& inhalt) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(pfad).absolutePath()));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(inhalt), inhalt.size());
}

QByteArray Inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// Every test leaves the folder to be chosen again and the variable unset.
class ProgrammOrdnerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }
    void TearDown() override {
        qunsetenv("TORVI_PROGRAMMORDNER");
        SetzeProgrammOrdner({});
    }
    QString Pfad(const QString& name) const { return tmp.filePath(name); }
    QTemporaryDir tmp;
};

TEST_F(ProgrammOrdnerTest, OverrideAndEnvironmentVariable) {
    SetzeProgrammOrdner(Pfad("fest"));
    EXPECT_EQ(ProgrammOrdner(), Pfad("fest") + "/");
    SetzeProgrammOrdner(Pfad("fest2") + "/");
    EXPECT_EQ(ProgrammOrdner(), Pfad("fest2") + "/");

    // Read when the folder is chosen, so a test of the main window can point it elsewhere
    // before the window starts; the folder is created.
    SetzeProgrammOrdner({});
    qputenv("TORVI_PROGRAMMORDNER", Pfad("aus/env").toUtf8());
    EXPECT_EQ(ProgrammOrdner(), Pfad("aus/env") + "/");
    EXPECT_EQ(DatenOrdner(), Pfad("aus/env") + "/");
    EXPECT_TRUE(QFileInfo(Pfad("aus/env")).isDir());
    // Chosen once: a later change of the variable does not move the folder under the program.
    qputenv("TORVI_PROGRAMMORDNER", Pfad("anders").toUtf8());
    EXPECT_EQ(ProgrammOrdner(), Pfad("aus/env") + "/");
    // The override still wins.
    SetzeProgrammOrdner(Pfad("fest"));
    EXPECT_EQ(ProgrammOrdner(), Pfad("fest") + "/");
}

TEST_F(ProgrammOrdnerTest, WritableExecutableFolderIsTheProgramFolder) {
    ASSERT_TRUE(QDir().mkpath(Pfad("bin")));
    Datei(Pfad("share/torvi/TORVI60.INI"), "[General]\r\n");
    const TOrdnerWahl wahl =
        WaehleOrdner(Pfad("bin"), Pfad("konfig"), Pfad("daten"), Pfad("share/torvi"));
    EXPECT_EQ(wahl.programm, Pfad("bin") + "/");
    EXPECT_EQ(wahl.daten, Pfad("bin") + "/");
    EXPECT_FALSE(QFileInfo::exists(Pfad("konfig"))); // nothing created or seeded
    EXPECT_FALSE(QFileInfo::exists(Pfad("daten")));
    EXPECT_EQ(QDir(Pfad("bin")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList()); // the write probe leaves nothing behind
}

TEST_F(ProgrammOrdnerTest, UnwritableExecutableFolderFallsBackAndSeeds) {
    Datei(Pfad("share/torvi/TORVI60.INI"), "[General]\r\n");
    Datei(Pfad("share/torvi/BIBO/Standard.LIB"), "lib");
    Datei(Pfad("datei"), "kein Ordner");
    struct Fall {
        const char* name;
        QString exe;
        bool nurOhneRoot; // permission bits do not stop the superuser
    };
    const Fall faelle[] = {{"read-only folder", Pfad("ro"), true},
                           {"below a file", Pfad("datei/bin"), false},
                           {"missing", Pfad("fehlt"), false},
                           {"unknown", QString(), false}};
    ASSERT_TRUE(QDir().mkpath(Pfad("ro")));
    ASSERT_TRUE(QFile::setPermissions(Pfad("ro"), QFile::ReadOwner | QFile::ExeOwner |
                                                      QFile::ReadGroup | QFile::ExeGroup |
                                                      QFile::ReadOther | QFile::ExeOther));
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.nurOhneRoot && geteuid() == 0) continue;
        const QString konfig = Pfad(QStringLiteral("konfig%1/torvi").arg(n));
        const QString daten = Pfad(QStringLiteral("daten%1/torvi").arg(n++));
        const TOrdnerWahl wahl = WaehleOrdner(f.exe, konfig, daten, Pfad("share/torvi"));
        EXPECT_EQ(wahl.programm, konfig + "/");
        EXPECT_EQ(wahl.daten, daten + "/");
        // The files go to the configuration folder, the library folders to the data folder.
        EXPECT_EQ(Inhalt(konfig + "/TORVI60.INI"), "[General]\r\n");
        EXPECT_FALSE(QFileInfo::exists(konfig + "/BIBO"));
        EXPECT_EQ(Inhalt(daten + "/BIBO/Standard.LIB"), "lib");
        EXPECT_FALSE(QFileInfo::exists(daten + "/TORVI60.INI"));
    }
    QFile::setPermissions(Pfad("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Neither folder usable.
    const TOrdnerWahl keine =
        WaehleOrdner(Pfad("fehlt"), Pfad("datei/konfig"), Pfad("datei/daten"), Pfad("share/torvi"));
    EXPECT_EQ(keine.programm, "");
    EXPECT_EQ(keine.daten, "");
}

TEST_F(ProgrammOrdnerTest, FoldersAreLookedUpInTheDataFolder) {
    SetzeOrdner({Pfad("konfig"), Pfad("daten")});
    ASSERT_TRUE(QDir().mkpath(Pfad("daten/bibo")));
    EXPECT_EQ(ProgrammOrdner(), Pfad("konfig") + "/");
    EXPECT_EQ(DatenOrdner(), Pfad("daten") + "/");
    EXPECT_EQ(ProgrammDatei("BIBO/"), Pfad("daten/bibo") + "/");
    EXPECT_EQ(ProgrammDatei("BIBO/USER/"), Pfad("daten/BIBO/USER/"));
    EXPECT_EQ(ProgrammDatei("TORVI60.INI"), Pfad("konfig/TORVI60.INI"));
    // One folder set for both.
    SetzeProgrammOrdner(Pfad("eins"));
    EXPECT_EQ(DatenOrdner(), Pfad("eins") + "/");
}

TEST_F(ProgrammOrdnerTest, SeedingCopiesOnlyWhatIsMissing) {
    const QString vorgaben = Pfad("share/torvi"), ziel = Pfad("konfig");
    Datei(vorgaben + "/TORVI60.INI", "installiert");
    Datei(vorgaben + "/SPRACHE.INI", "[Sprache]\r\nSprache=1\r\n");
    Datei(vorgaben + "/USERTEXT.DAT", "texte");
    Datei(vorgaben + "/BIBO/Standard.LIB", "standard");
    Datei(vorgaben + "/BIBO/USER/Eigen.LIB", "eigen");
    Datei(ziel + "/TORVI60.INI", "vom Benutzer");
    Datei(ziel + "/BIBO/USER/Eigen.LIB", "vom Benutzer geaendert");
    // Installed files are read-only; their copies must still take the user's changes.
    ASSERT_TRUE(QFile::setPermissions(vorgaben + "/SPRACHE.INI", QFile::ReadOwner));

    EXPECT_EQ(OrdnerErgaenzen(vorgaben, ziel), 3);
    EXPECT_EQ(Inhalt(ziel + "/TORVI60.INI"), "vom Benutzer");
    EXPECT_EQ(Inhalt(ziel + "/BIBO/USER/Eigen.LIB"), "vom Benutzer geaendert");
    EXPECT_EQ(Inhalt(ziel + "/SPRACHE.INI"), "[Sprache]\r\nSprache=1\r\n");
    EXPECT_EQ(Inhalt(ziel + "/USERTEXT.DAT"), "texte");
    EXPECT_EQ(Inhalt(ziel + "/BIBO/Standard.LIB"), "standard");
    EXPECT_TRUE(QFileInfo(ziel + "/SPRACHE.INI").permission(QFile::WriteOwner));

    EXPECT_EQ(OrdnerErgaenzen(vorgaben, ziel), 0);
    EXPECT_EQ(OrdnerErgaenzen(Pfad("keine/vorgaben"), ziel), 0);
}

// The worded defaults (library pages, forms) exist once per language. A first start in the
// fallback folders copies them in the language the program is about to start in: the user's
// "SPRACHE.INI" when there is one, else the installed one; German, and any language without
// defaults of its own, takes those at the top. The language folders are never copied.
TEST_F(ProgrammOrdnerTest, FallbackFoldersAreSeededInTheStartLanguage) {
    const QString vorgaben = Pfad("share/torvi");
    Datei(vorgaben + "/USERTEXT.DAT", "texte");
    Datei(vorgaben + "/A4.SBK", "form de");
    Datei(vorgaben + "/BIBO/WIDERST.LIB", "lib de");
    Datei(vorgaben + "/BIBO/KONDENS.LIB", "kond de");
    Datei(vorgaben + "/SPRACHEN/EN/A4.SBK", "form en");
    Datei(vorgaben + "/SPRACHEN/EN/BIBO/WIDERST.LIB", "lib en");
    Datei(vorgaben + "/SPRACHEN/FR/A4.SBK", "form fr");
    Datei(vorgaben + "/SPRACHEN/FR/BIBO/WIDERST.LIB", "lib fr");
    struct Fall {
        const char* name;
        const char* benutzer;  // the user's SPRACHE.INI, none when null
        const char* vorgabe;   // the installed one, none when null
        const char* endung;    // of the texts expected
        const char* kondensat; // the German-only page: the language's library lacks it
    };
    const Fall faelle[] = {
        {"no language file", nullptr, nullptr, "de", "kond de"},
        {"English by the user", "1", nullptr, "en", "<fehlt>"},
        {"French by the user", "2", "1", "fr", "<fehlt>"},
        {"French installed", nullptr, "2", "fr", "<fehlt>"},
        {"a language without defaults", "5", nullptr, "de", "kond de"},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QFile::remove(vorgaben + "/SPRACHE.INI");
        if (f.vorgabe)
            Datei(vorgaben + "/SPRACHE.INI", QByteArray("[Sprache]\r\nSprache=") + f.vorgabe);
        const QString konfig = Pfad(QStringLiteral("konfig%1").arg(n));
        const QString daten = Pfad(QStringLiteral("daten%1").arg(n++));
        if (f.benutzer)
            Datei(konfig + "/SPRACHE.INI", QByteArray("[Sprache]\r\nSprache=") + f.benutzer);
        const TOrdnerWahl wahl = WaehleOrdner(Pfad("fehlt"), konfig, daten, vorgaben);
        ASSERT_EQ(wahl.programm, konfig + "/");
        const QByteArray endung(f.endung);
        EXPECT_EQ(Inhalt(konfig + "/A4.SBK"), "form " + endung);
        EXPECT_EQ(Inhalt(daten + "/BIBO/WIDERST.LIB"), "lib " + endung);
        // A language's library is whole: no German page joins it.
        EXPECT_EQ(Inhalt(daten + "/BIBO/KONDENS.LIB"), f.kondensat);
        EXPECT_EQ(Inhalt(konfig + "/USERTEXT.DAT"), "texte");
        EXPECT_FALSE(QFileInfo::exists(konfig + "/SPRACHEN"));
        EXPECT_FALSE(QFileInfo::exists(daten + "/SPRACHEN"));
    }
    EXPECT_EQ(VorgabeEintrag(vorgaben, "BIBO", 2), vorgaben + "/SPRACHEN/FR/BIBO");
    EXPECT_EQ(VorgabeEintrag(vorgaben, "USERTEXT.DAT", 2), vorgaben + "/USERTEXT.DAT");
    EXPECT_EQ(VorgabeEintrag(vorgaben, "BIBO", 0), vorgaben + "/BIBO");
}

TEST_F(ProgrammOrdnerTest, LanguageFileIsReadAndNeverWritten) {
    SetzeProgrammOrdner(tmp.path());
    EXPECT_EQ(LeseSprache(), 0); // missing file
    EXPECT_FALSE(QFileInfo::exists(Pfad("SPRACHE.INI")));
    struct Fall {
        QByteArray datei;
        int sprache;
    };
    const Fall faelle[] = {{"[Sprache]\r\nSprache=1\r\n", 1},
                           {"[SPRACHE]\nsprache = 2", 2},
                           {"[Sprache]\r\nSprache=5\r\n", 5},
                           {"[Sprache]\r\nSprache=Englisch\r\n", 0},
                           {"[Andere]\r\nSprache=1\r\n", 0}};
    for (const Fall& f : faelle) {
        Datei(Pfad("SPRACHE.INI"), f.datei);
        EXPECT_EQ(LeseSprache(), f.sprache) << f.datei.constData();
        EXPECT_EQ(Inhalt(Pfad("SPRACHE.INI")), f.datei);
    }
    // A name written in another case is the same file.
    ASSERT_TRUE(QFile::rename(Pfad("SPRACHE.INI"), Pfad("sprache.ini")));
    Datei(Pfad("sprache.ini"), "[Sprache]\r\nSprache=2\r\n");
    EXPECT_EQ(LeseSprache(), 2);
    EXPECT_EQ(ProgrammDatei("SPRACHE.INI"), Pfad("sprache.ini"));
    ASSERT_TRUE(QDir().mkpath(Pfad("bibo")));
    EXPECT_EQ(ProgrammDatei("BIBO/"), Pfad("bibo") + "/");
    EXPECT_EQ(ProgrammDatei("TITEL.BMP"), Pfad("TITEL.BMP"));
}

} // namespace
} // namespace torvi
