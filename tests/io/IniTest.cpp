// The settings file class: lookups in awkward files, numbers and flags the way the profile
// functions read them, and writing that keeps every line it did not change.
#include "io/Ini.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <climits>
#include <gtest/gtest.h>
#include <optional>

namespace torvi {
namespace {

TIniDatei Aus(const QByteArray& text) {
    TIniDatei ini;
    ini.AusBytes(text);
    return ini;
}

TEST(Ini, LookupInAwkwardFiles) {
    struct Fall {
        const char* datei;
        const char* sektion;
        const char* schluessel;
        std::optional<QString> erwartet; // nullopt: the default
    };
    const Fall faelle[] = {
        {"[General]\r\nWindowMax=0\r\n", "general", "WINDOWMAX", "0"},
        {"[General]\nWindowMax=0", "General", "WindowMax", "0"}, // LF, no final line break
        {"  [ BIBO ]  \r\n  BiboW  =  190 \t\r\n", "bibo", "biboW", "190"},
        {"[A]\r\n K = v \r\n", " a ", " k ", "v"},          // names asked for are trimmed too
        {"[A]\r\nKey\r\n", "A", "Key", std::nullopt},       // no '=': not a key
        {"[A]\r\n;Key=1\r\n", "A", "Key", std::nullopt},    // comment
        {"[A]\r\n  ;Key=1\r\n", "A", ";Key", std::nullopt}, // comment after blanks
        {"[A]\r\n; c\r\n\r\nKey=2\r\n", "A", "Key", "2"},
        {"[A]\r\n#Key=3\r\n", "A", "#Key", "3"}, // '#' is no comment
        {"[A]\r\nKey=erste\r\nKEY=zweite\r\n", "A", "key", "erste"},
        {"[A]\r\nK=1\r\n[a]\r\nK=2\r\nL=3\r\n", "a", "K", "1"},
        {"[A]\r\nK=1\r\n[a]\r\nK=2\r\nL=3\r\n", "a", "L", std::nullopt}, // first section only
        {"[A]\r\nPfad=C:\\Torvi\\BIBO\\\r\n", "A", "Pfad", "C:\\Torvi\\BIBO\\"},
        {"[A]\r\nK=a\\nb\\\\\r\n", "A", "K", "a\\nb\\\\"}, // no escapes
        {"[A]\r\nK=a=b\r\n", "A", "K", "a=b"},
        {"[A]\r\nK=\r\n", "A", "K", ""}, // present but empty: not the default
        {"[A]\r\nK=\"in Anf\xfchrung\"\r\n", "A", "K", "in Anführung"},
        {"[A]\r\nK='x'\r\n", "A", "K", "x"},
        {"[A]\r\nK=\"x'\r\n", "A", "K", "\"x'"},
        {"[A]\r\nK=\"\r\n", "A", "K", "\""},
        {"[A]\r\nK=a ; kein Kommentar\r\n", "A", "K", "a ; kein Kommentar"},
        {"[A]\r\nK=Gr\xf6\xdf"
         "e \x80\r\n",
         "A", "K", "Größe €"},                                 // Windows-1252
        {"[A]\r\nK=\xa0x\xa0\r\n", "A", "K", "\u00a0x\u00a0"}, // no-break space is text
        {"K=1\r\n[A]\r\n", "", "K", std::nullopt},             // lines before any section
        {"[A]\r\n[B]\r\nK=1\r\n", "A", "K", std::nullopt},
        {"[A\r\nK=1\r\n", "A", "K", std::nullopt},       // no header without ']'
        {"[A] Rest\r\nK=1\r\n", "A", "K", "1"},          // text after ']' ignored
        {"[A]\r\n=nur Wert\r\n", "A", "", std::nullopt}, // no key name
        {"[A]\r\r\nK=1\r\r\n", "A", "K", "1"},           // stray CR is a blank
        {"", "A", "K", std::nullopt},
    };
    for (const Fall& f : faelle) {
        const TIniDatei ini = Aus(f.datei);
        SCOPED_TRACE(QByteArray(f.datei).toStdString());
        EXPECT_EQ(ini.Lesen(f.sektion, f.schluessel, "<vorgabe>"),
                  f.erwartet.value_or("<vorgabe>"));
        EXPECT_EQ(ini.HatSchluessel(f.sektion, f.schluessel), f.erwartet.has_value());
    }
}

TEST(Ini, IntegersReadLeadingDigitsElseTheDefault) {
    struct Fall {
        const char* wert;
        int erwartet;
    };
    const Fall faelle[] = {
        {"12", 12},
        {"-5", -5},
        {"+7", 7},
        {"12abc", 12},
        {"0x10", 0},
        {" 42 ", 42},
        {"\"5\"", 5},
        {"007", 7},
        {"abc", 77},
        {"", 77},
        {"-", 77},
        {"+", 77},
        {"- 3", 77},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", 77},
        {"-2147483649", 77},
        {"99999999999999999999999", 77},
    };
    for (const Fall& f : faelle) {
        const TIniDatei ini = Aus(QByteArray("[S]\r\nK=") + f.wert + "\r\n");
        EXPECT_EQ(ini.LeseInt("S", "K", 77), f.erwartet) << f.wert;
    }
    EXPECT_EQ(Aus("[S]\r\n").LeseInt("S", "K", -3), -3);
}

TEST(Ini, FlagsAreAnyNumberButZero) {
    struct Fall {
        const char* zeile;
        bool vorgabe, erwartet;
    };
    const Fall faelle[] = {{"K=0", true, false},   {"K=1", false, true},  {"K=2", false, true},
                           {"K=-1", false, true},  {"K=00", true, false}, {"K=true", false, false},
                           {"K=true", true, true}, {"K=", true, true},    {"L=0", true, true},
                           {"L=0", false, false}};
    for (const Fall& f : faelle) {
        const TIniDatei ini = Aus(QByteArray("[S]\r\n") + f.zeile + "\r\n");
        EXPECT_EQ(ini.LeseBool("S", "K", f.vorgabe), f.erwartet) << f.zeile << " " << f.vorgabe;
    }
}

// A file as a user or another program may leave it: comments, blank lines, unknown sections
// and keys, "[General]", backslashes, odd spacing, duplicate keys and no final line break.
const QByteArray kWildeDatei = "; Torvi settings\r\n"
                               "\r\n"
                               "[General]\r\n"
                               "WindowMax = 1\r\n"
                               "Unbekannt=C:\\Programme\\Torvi\\\r\n"
                               "windowmax=0\r\n"
                               "\r\n"
                               "[Fremd]\r\n"
                               "Irgendwas=\"mit Anf\xfchrung\"\r\n"
                               "ohne Gleichheitszeichen\r\n"
                               "\r\n"
                               "[BIBO]\r\n"
                               "BiboW=190";

TEST(Ini, UnchangedFilesWriteBackByteForByte) {
    const QByteArray lf = QByteArray(kWildeDatei).replace("\r\n", "\n");
    for (const QByteArray& datei : {kWildeDatei, kWildeDatei + "\r\n", lf, lf + "\n"}) {
        TIniDatei ini = Aus(datei);
        EXPECT_EQ(ini.Bytes(), datei);
        ini.Schreiben("General", "WINDOWMAX", "1"); // the value it has: nothing changes
        EXPECT_EQ(ini.Bytes(), datei);
    }
    for (const QByteArray& datei :
         {QByteArray(), QByteArray("\r\n"), QByteArray("\n\n"), QByteArray("\xe4\xf6\xfc\x80")})
        EXPECT_EQ(Aus(datei).Bytes(), datei);
}

TEST(Ini, WritingChangesOnlyItsLineAndKeepsTheRestInOrder) {
    TIniDatei ini = Aus(kWildeDatei);
    ini.SchreibeBool("general", "windowMAX", false); // the first of the duplicates
    ini.SchreibeInt("General", "WindowX", -10);      // new: after the section's last key
    ini.Schreiben("bibo", "BIBONAME0", "Standard");  // into the last line's section
    ini.Schreiben("Default", "LD_C1", "0");          // new section at the end
    EXPECT_EQ(ini.Bytes(), QByteArray("; Torvi settings\r\n"
                                      "\r\n"
                                      "[General]\r\n"
                                      "WindowMax=0\r\n"
                                      "Unbekannt=C:\\Programme\\Torvi\\\r\n"
                                      "windowmax=0\r\n"
                                      "WindowX=-10\r\n"
                                      "\r\n"
                                      "[Fremd]\r\n"
                                      "Irgendwas=\"mit Anf\xfchrung\"\r\n"
                                      "ohne Gleichheitszeichen\r\n"
                                      "\r\n"
                                      "[BIBO]\r\n"
                                      "BiboW=190\r\n"
                                      "BIBONAME0=Standard\r\n"
                                      "[Default]\r\n"
                                      "LD_C1=0\r\n"));
    EXPECT_EQ(ini.LeseInt("GENERAL", "windowmax", 5), 0);
    EXPECT_EQ(ini.Sektionen(), (QStringList{"General", "Fremd", "BIBO", "Default"}));
    EXPECT_EQ(ini.Schluessel("general"),
              (QStringList{"WindowMax", "Unbekannt", "windowmax", "WindowX"}));
}

TEST(Ini, NewFilesAndLfFilesKeepTheirLineEnding) {
    TIniDatei neu;
    neu.Schreiben("General", "A", "1");
    neu.Schreiben("General", "B", "2");
    EXPECT_EQ(neu.Bytes(), QByteArray("[General]\r\nA=1\r\nB=2\r\n"));

    TIniDatei lf = Aus("[S]\nA=1");
    lf.Schreiben("S", "B", "2");
    EXPECT_EQ(lf.Bytes(), QByteArray("[S]\nA=1\nB=2\n"));

    TIniDatei kopfleer = Aus("[S]\r\n; nur ein Kommentar\r\n");
    kopfleer.Schreiben("s", "A", "1"); // a section without keys: right after its header
    EXPECT_EQ(kopfleer.Bytes(), QByteArray("[S]\r\nA=1\r\n; nur ein Kommentar\r\n"));
}

TEST(Ini, ValuesAreWrittenAsGivenButOnOneLine) {
    TIniDatei ini;
    ini.Schreiben("S", "Pfad", "/home/r\\x/[General]");
    ini.Schreiben("S", "Zwei", "erste\r\nzweite\nL=3");
    ini.Schreiben("S", "Text", "Größe 5 € ≠ ok"); // "≠" is outside the code page
    ini.Schreiben("S", "", "kein Schluessel");
    TIniDatei zurueck = Aus(ini.Bytes());
    EXPECT_EQ(zurueck.Lesen("S", "Pfad"), "/home/r\\x/[General]");
    EXPECT_EQ(zurueck.Lesen("S", "Zwei"), "erste  zweite L=3");
    EXPECT_FALSE(zurueck.HatSchluessel("S", "L"));
    EXPECT_EQ(zurueck.Lesen("S", "Text"), "Größe 5 € ? ok");
    EXPECT_TRUE(ini.Bytes().contains("Text=Gr\xf6\xdf"
                                     "e 5 \x80 ? ok\r\n"));
    EXPECT_EQ(zurueck.Schluessel("S"), (QStringList{"Pfad", "Zwei", "Text"}));
}

TEST(Ini, EveryValueReadsBackExactlyAsWritten) {
    // Blanks at either end and enclosing quotes would be lost on reading: the settings would
    // change from one start to the next.
    const QString werte[] = {"/home/a/Bibliothek ",
                             " vorn",
                             "\tTab\t",
                             "\"x.trv\"",
                             "'y'",
                             "\"",
                             "\"\"",
                             "\" beides \"",
                             "",
                             " ",
                             "\"a'",
                             "=",
                             "; kein",
                             "[S]",
                             "\"\"\"\"",
                             "mitten drin"};
    for (const QString& wert : werte) {
        SCOPED_TRACE(wert.toStdString());
        for (const char* datei : {"", "[S]\r\nK=alt\r\nL=1\r\n", "[S]\nK = \"alt\"\nL=1"}) {
            TIniDatei ini = Aus(datei);
            ini.Schreiben("S", "K", wert);
            TIniDatei zurueck = Aus(ini.Bytes());
            EXPECT_EQ(zurueck.Lesen("S", "K"), wert);
            EXPECT_EQ(zurueck.Lesen("S", "L", "fehlt"), Aus(datei).Lesen("S", "L", "fehlt"));
            // Written again, nothing changes any more.
            const QByteArray einmal = zurueck.Bytes();
            zurueck.Schreiben("S", "K", wert);
            EXPECT_EQ(zurueck.Bytes(), einmal);
        }
    }
    // A key that would read as another key, a header or a comment is not written.
    TIniDatei ini;
    for (const char* schluessel : {"a=b", "[S]", ";K", "zwei\nZeilen"})
        ini.Schreiben("S", schluessel, "1");
    EXPECT_EQ(ini.Bytes(), QByteArray());
}

TEST(Ini, EveryLineKeepsItsOwnLineEnd) {
    struct Fall {
        const char* datei;
        const char* nachher; // after writing K=2 into [S]
    };
    const Fall faelle[] = {
        {"[S]\r\nA=1\r", "[S]\r\nA=1\r\nK=2\r\n"},             // a lone CR at the end
        {"[S]\r\nA=1\r\r", "[S]\r\nA=1\r\r\nK=2\r\n"},         // two of them
        {"[S]\nA=1\r\nB=2\n", "[S]\nA=1\r\nB=2\nK=2\n"},       // one CRLF line in an LF file
        {"[S]\r\nA=1\nB=2\r\n", "[S]\r\nA=1\nB=2\r\nK=2\r\n"}, // one LF line in a CRLF file
        {"[S]\r\nA=x\ry\r\n", "[S]\r\nA=x\ry\r\nK=2\r\n"},     // a CR inside a line
        {"[S]\r\nA=1", "[S]\r\nA=1\r\nK=2\r\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        TIniDatei ini = Aus(f.datei);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Aus(ini.Bytes()).Bytes(), QByteArray(f.datei));
        ini.Schreiben("S", "K", "2");
        EXPECT_EQ(ini.Bytes(), QByteArray(f.nachher));
        EXPECT_EQ(Aus(ini.Bytes()).Lesen("S", "A"), Aus(f.datei).Lesen("S", "A"));
    }
}

TEST(Ini, ErasedSectionsAndKeysAreGoneWithAllTheirDuplicates) {
    // The recent-file list is rewritten by erasing its section and writing the entries anew.
    TIniDatei ini = Aus("[MRU]\r\nMRU0=a\r\nMRU9=j\r\n[General]\r\nK=1\r\nk=2\r\n[mru]\r\nX=1\r\n");
    ini.SektionLoeschen("Mru");
    EXPECT_FALSE(ini.HatSektion("MRU"));
    ini.Schreiben("MRU", "MRU0", "b");
    ini.SchluesselLoeschen("GENERAL", "k");
    EXPECT_FALSE(ini.HatSchluessel("General", "K"));
    EXPECT_EQ(ini.Bytes(), QByteArray("[General]\r\n[MRU]\r\nMRU0=b\r\n"));
    ini.SektionLoeschen("fehlt");
    ini.SchluesselLoeschen("fehlt", "K");
    EXPECT_EQ(ini.Bytes(), QByteArray("[General]\r\n[MRU]\r\nMRU0=b\r\n"));
}

TEST(Ini, FilesOnDisk) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pfad = dir.filePath("TORVI60.INI");

    TIniDatei ini = Aus("[S]\r\nK=1\r\n");
    EXPECT_FALSE(ini.Laden(pfad)); // missing: empty
    EXPECT_TRUE(ini.Sektionen().isEmpty());
    EXPECT_EQ(ini.LeseInt("S", "K", 9), 9);

    ini.SchreibeInt("General", "WindowW", 1200);
    ASSERT_TRUE(ini.Speichern(pfad));
    TIniDatei zurueck;
    ASSERT_TRUE(zurueck.Laden(pfad));
    EXPECT_EQ(zurueck.LeseInt("general", "windoww", 0), 1200);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"TORVI60.INI"});

    // A file that cannot be written leaves no trace; an existing folder of that name stays.
    EXPECT_FALSE(ini.Speichern(dir.filePath("fehlt/TORVI60.INI")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("ordner.ini"));
    EXPECT_FALSE(ini.Speichern(dir.filePath("ordner.ini")));
    EXPECT_TRUE(QFileInfo(dir.filePath("ordner.ini")).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"TORVI60.INI"});
}

} // namespace
} // namespace torvi
