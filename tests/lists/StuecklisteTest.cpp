// The component list's text, groups and order, and its export rows and file text.
#include "lists/core/Stueckliste.h"
#include "ListenFixture.h"
#include "lists/core/ListenExport.h"
#include "text/Sprache.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace torvi {
namespace {

// Builds a list entry from identifier, prefix, value, comment and the listed flag.
TListenBauteil LB(const QString& bez, const QString& praefix, const QString& wert,
                  const QString& kommentar = {}, bool gelistet = true) {
    return {bez, praefix, wert, kommentar, gelistet};
}

struct TFall {
    const char* name;
    std::vector<TListenBauteil> bauteile;
    bool sammeln;
    TGruppenOrdnung ordnung;
    // Expected lines after the title: a group starts with a " " line.
    QStringList zeilen; // after the title
};

class Stueckliste : public ::testing::Test {
protected:
    // Reset for each test, because TitleAndFileDataInEachLanguage switches the language.
    void SetUp() override { SetSprache(0); }
};

TEST_F(Stueckliste, TextOfEachCase) {
    using O = TGruppenOrdnung;
    const std::vector<TFall> faelle = {
        {"in-list flag off: missing from lines and counts",
         {LB("R1", "R", "10k"), LB("R2", "R", "10k", {}, false)},
         true,
         O::Alphabetisch,
         {" ", "R1\t= 1 x 10k"}},
        {"natural order of identifiers",
         {LB("R1", "R", "1"), LB("R10", "R", "2"), LB("R2", "R", "3")},
         false,
         O::Alphabetisch,
         {" ", "R1\t= 1", "R2\t= 3", "R10\t= 2"}},
        {"collected values",
         {LB("R5", "R", "10k"), LB("R1", "R", "10k"), LB("R2", "R", "10k")},
         true,
         O::Alphabetisch,
         {" ", "R1,R2,R5\t= 3 x 10k"}},
        {"values compare case-sensitively",
         {LB("R1", "R", "10k"), LB("R2", "R", "10K"), LB("R5", "R", "10k")},
         true,
         O::Alphabetisch,
         {" ", "R1,R5\t= 2 x 10k", "R2\t= 1 x 10K"}},
        {"comment in brackets",
         {LB("R1", "R", "10k", "Metall"), LB("R2", "R", "1k")},
         false,
         O::Alphabetisch,
         {" ", "R1\t= 10k (Metall)", "R2\t= 1k"}},
        {"quantity: larger first, ties by first appearance",
         {LB("R1", "R", "a"), LB("C1", "C", "b"), LB("R2", "R", "a"), LB("C2", "C", "b"),
          LB("D1", "D", "c"), LB("D2", "D", "c"), LB("D3", "D", "c")},
         true,
         O::Haeufigkeit,
         {" ", "D1,D2,D3\t= 3 x c", " ", "R1,R2\t= 2 x a", " ", "C1,C2\t= 2 x b"}},
        {"alphabetical groups",
         {LB("R1", "R", "a"), LB("C1", "C", "b"), LB("D1", "D", "c")},
         false,
         O::Alphabetisch,
         {" ", "C1\t= b", " ", "D1\t= c", " ", "R1\t= a"}},
        {"empty prefix listed alphabetically",
         {LB("R1", "R", "a"), LB("", "", "x"), LB("12", "", "y")},
         false,
         O::Alphabetisch,
         {" ", "\t= x", "12\t= y", " ", "R1\t= a"}},
        {"empty prefix left out by quantity",
         {LB("R1", "R", "a"), LB("", "", "x"), LB("12", "", "y")},
         false,
         O::Haeufigkeit,
         {" ", "R1\t= a"}},
        {"identifier run wrapped after the last comma within 15 characters",
         {LB("R1", "R", "10k"), LB("R2", "R", "10k"), LB("R3", "R", "10k"), LB("R4", "R", "10k"),
          LB("R5", "R", "10k"), LB("R6", "R", "10k"), LB("R7", "R", "10k"), LB("R8", "R", "10k"),
          LB("R9", "R", "10k")},
         true,
         O::Alphabetisch,
         {" ", "R1,R2,R3,R4,R5,", "R6,R7,R8,R9\t= 9 x 10k"}},
        {"nothing listed: the title alone",
         {LB("R1", "R", "a", {}, false)},
         true,
         O::Haeufigkeit,
         {}},
    };
    // Collected lines name the identifiers in natural order with "n x value"; the empty prefix
    // sorts first alphabetically but is left out by quantity. The wrapped case breaks after
    // "R1,R2,R3,R4,R5,", the last comma within 15 characters.
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        TStuecklistenOptionen o;
        o.werteSammeln = f.sammeln;
        o.ordnung = f.ordnung;
        const QStringList zeilen = ErzeugeStueckliste(f.bauteile, o).Zeilen();
        EXPECT_EQ(zeilen, QStringList{"Stückliste"} + f.zeilen);
    }
}

TEST_F(Stueckliste, TitleAndFileDataInEachLanguage) {
    TStuecklistenOptionen o;
    o.dateidaten = true;
    // A fixed time, so the output does not depend on the clock.
    o.jetzt = QDateTime(QDate(2026, 12, 12), QTime(22, 5, 7));
    o.dateiname = "/plaene/netzteil.trv";
    o.blattNamen = {"Eins", "Zwei"};
    const std::array<std::array<const char*, 5>, 3> erwartet = {{
        {"Stückliste", "Vom:\t", " um ", "Datei:\t/plaene/netzteil.trv", "Blatt:\t\"Eins\""},
        {"Component list", "Date:\t", " Time: ", "File:\t/plaene/netzteil.trv", "Page:\t\"Eins\""},
        {"Liste composants", "Date:\t", " Heure: ", "File:\t/plaene/netzteil.trv",
         "Page:\t\"Eins\""},
    }};
    for (int sprache = 0; sprache < 3; ++sprache) {
        SCOPED_TRACE(sprache);
        SetSprache(sprache);
        const TStueckliste l = ErzeugeStueckliste({LB("R1", "R", "a")}, o);
        const QStringList z = l.Zeilen();
        const auto& e = erwartet[size_t(sprache)];
        // Eight lines: title, an empty line, date, file, page, a header line, the group's " " line
        // and R1.
        ASSERT_EQ(z.size(), 8);
        EXPECT_EQ(z[0], QString::fromUtf8(e[0]));
        EXPECT_EQ(l.zeilen[0].art, TZeilenArt::Titel);
        EXPECT_EQ(z[1], "");
        EXPECT_TRUE(z[2].startsWith(QString::fromUtf8(e[1]))) << z[2].toStdString();
        EXPECT_TRUE(z[2].contains(QString::fromUtf8(e[2])));
        // Only the German date line ends with " Uhr".
        EXPECT_EQ(z[2].endsWith(" Uhr"), sprache == 0);
        EXPECT_EQ(z[3], QString::fromUtf8(e[3]));
        EXPECT_EQ(z[4], QString::fromUtf8(e[4]));
        EXPECT_EQ(l.zeilen[5].art, TZeilenArt::Kopf);
        EXPECT_EQ(z[6], " ");
        EXPECT_EQ(z[7], "R1\t= a");
    }
}

// Long runs of equal values keep every name and the "= n x value" tail: nothing is cut.
TEST_F(Stueckliste, LongCollectedLineLosesNothing) {
    std::vector<TListenBauteil> b;
    for (int i = 1; i <= 300; ++i) b.push_back(LB("R" + QString::number(i), "R", "10k"));
    TStuecklistenOptionen o;
    o.werteSammeln = true;
    const TStueckliste l = ErzeugeStueckliste(b, o);
    QString verbunden;
    for (size_t i = 2; i < l.zeilen.size(); ++i) {
        // Continuation lines hold no '=', so indexOf returns -1 and passes.
        EXPECT_LE(l.zeilen[i].text.indexOf('='), 16) << l.zeilen[i].text.toStdString();
        verbunden += l.zeilen[i].text;
    }
    EXPECT_TRUE(verbunden.startsWith("R1,R2,R3,"));
    EXPECT_TRUE(verbunden.endsWith(",R299,R300\t= 300 x 10k"));
    // 300 names joined by 299 commas: no identifier was dropped or doubled across the wrapped
    // lines.
    EXPECT_EQ(verbunden.count(','), 299);
    ASSERT_EQ(l.gruppen.size(), 1u);
    // The stored group keeps the whole identifier run: its length equals the position of the tab
    // in the joined text.
    EXPECT_EQ(l.gruppen[0][0][0].size(), verbunden.indexOf('\t'));
}

TEST_F(Stueckliste, WrappingRule) {
    // A line wraps only when '=' lies too far right, after the last comma within the first 15
    // characters: "A,BCDEFGHIJKLMNOPQ" has its '=' at index 19 and its only comma at index 1, so
    // it breaks after "A,". A line with no comma in reach stays whole.
    const std::vector<std::pair<QString, QStringList>> faelle = {
        {"R1,R2\t= 2 x a", {"R1,R2\t= 2 x a"}},
        {"ABCDEFGHIJKLMNOPQRS\t= 1 x a", {"ABCDEFGHIJKLMNOPQRS\t= 1 x a"}}, // no comma
        {"A,BCDEFGHIJKLMNOPQ\t= 2 x a", {"A,", "BCDEFGHIJKLMNOPQ\t= 2 x a"}},
        // "=" at position 16 exactly stays.
        {"R1,R2,R3,R4,R5\t= 5 x a", {"R1,R2,R3,R4,R5\t= 5 x a"}},
        // A comma at position 16 is not looked at.
        {"ABCDEFGHIJKLMNO,P\t= 2 x a", {"ABCDEFGHIJKLMNO,P\t= 2 x a"}},
        {"AB,CD,EF,GH,IJ,KL,MN,OP,QR,ST,UV\t= 11 x a",
         {"AB,CD,EF,GH,IJ,", "KL,MN,OP,QR,ST,", "UV\t= 11 x a"}},
        {"no equals sign, long, with, commas, here", {"no equals sign, long, with, commas, here"}},
    };
    for (const auto& [zeile, erwartet] : faelle) {
        SCOPED_TRACE(zeile.toStdString());
        EXPECT_EQ(Umbrechen(zeile), erwartet);
    }
}

// The document's components: grouping keys from the numbering fields, groups looked into,
// shown texts used.
TEST_F(Stueckliste, FromDocumentPages) {
    TDokument d;
    TEditor& s1 = d.NeuesBlatt("Eins");
    TEditor& s2 = d.NeuesBlatt("Zwei");
    test::Hinzu(s1, {"R", 2, true, "10k"});
    auto g = std::make_unique<TGruppe>();
    g->Add(test::Bauteil(s1, {"R12", 0, false, "1k", "SMD"}));
    s1.Elemente.push_back(std::move(g));
    test::Hinzu(s2, {"C", 1, true, "100n"});
    test::Hinzu(s2, {"X", 0, false, "Stecker", {}, false});
    // Pages are read in document order whatever order they are given in, and page 7 does not
    // exist; the grouped R12 is still found, giving four components.
    const auto orte = SammleBauteile(d, {1, 0, 7});
    ASSERT_EQ(orte.size(), 4u);
    const auto b = ListenBauteile(orte);
    EXPECT_EQ(b[0].bezeichner, "R2");
    EXPECT_EQ(b[0].praefix, "R");
    EXPECT_EQ(b[1].bezeichner, "R12");
    // The manual R12 still gets the prefix R from its identifier.
    EXPECT_EQ(b[1].praefix, "R");
    EXPECT_EQ(b[2].bezeichner, "C1");
    EXPECT_FALSE(b[3].gelistet);
    // X is not listed, and R2 comes before R12 in natural order with the comment in brackets.
    EXPECT_EQ(ErzeugeStueckliste(b, {}).Zeilen(),
              (QStringList{"Stückliste", " ", "C1\t= 100n", " ", "R2\t= 10k", "R12\t= 1k (SMD)"}));
}

// ---- export ----

TEST_F(Stueckliste, ExportRowsComeFromTheComponents) {
    const std::vector<TListenBauteil> b = {
        LB("T1", "T", "BC547 (NPN)"), LB("T2", "T", "BC557", "(PNP)"), LB("R1", "R", "10k;1%"),
        LB("R2", "R", "a\tb"), LB("R3", "R", "2\" Rohr", "sagt \"ja\"")};
    TStuecklistenOptionen o;
    const TStueckliste l = ErzeugeStueckliste(b, o);
    // The rows come from the components, so "BC547 (NPN)" stays whole and T2's comment keeps its
    // brackets; leerzeilen puts one empty row between the R and T groups.
    const auto rows = ExportZeilen(l, {.feldnamen = true, .leerzeilen = true});
    const std::vector<TExportZeile> erwartet = {{"Bezeichner", "Wert", "Kommentar"},
                                                {"R1", "10k;1%", ""},
                                                {"R2", "a\tb", ""},
                                                {"R3", "2\" Rohr", "sagt \"ja\""},
                                                {"", "", ""},
                                                {"T1", "BC547 (NPN)", ""},
                                                {"T2", "BC557", "(PNP)"}};
    EXPECT_EQ(rows, erwartet);
}

TEST_F(Stueckliste, ExportRowsReadBackFromText) {
    struct TTextFall {
        const char* name;
        QStringList zeilen;
        bool sammeln;
        std::vector<TExportZeile> erwartet;
    };
    const std::vector<TTextFall> faelle = {
        {"wrapped runs joined, identifier with x whole",
         {"Stückliste", " ", "R1,R2,R3,R4,R5,", "R6\t= 6 x 10k", " ", "Tx1,Tx2\t= 2 x BC547 x"},
         true,
         {{"R1,R2,R3,R4,R5,R6", "6", "10k"}, {"", "", ""}, {"Tx1,Tx2", "2", "BC547 x"}}},
        {"comment only from the last bracket at the end",
         {"Stückliste", "", "Vom:\t1.1.26", "Datei:\tx", "Blatt:\t\"a\"", " ", "T1\t= BC547 (NPN)",
          "T(2)\t= BC557 (rund) (PNP)", "T3\t= (a) b"},
         false,
         {{"T1", "BC547", "NPN"}, {"T(2)", "BC557 (rund)", "PNP"}, {"T3", "(a) b", ""}}},
        {"no group: no rows", {"Stückliste"}, false, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // With collected values the columns are identifiers, count and value, and "BC547 x" stays
        // whole. Otherwise the comment is taken only from a bracket at the very end, and the date,
        // file and page header lines give no rows.
        EXPECT_EQ(ExportZeilenAusText(f.zeilen, f.sammeln, {.leerzeilen = true}), f.erwartet);
    }
}

// What the export writes is read back whole by Python's csv module, with either separator.
TEST_F(Stueckliste, ExportFileReadByPythonCsv) {
    // The test needs a python3 on the PATH and is skipped without one.
    if (QStandardPaths::findExecutable("python3").isEmpty()) GTEST_SKIP() << "no python3";
    const std::vector<TExportZeile> rows = {{"R1", "10k;1%", ""},
                                            {"R2", "a\tb", "x"},
                                            {"R3", "2\" Rohr", "sagt \"ja\""},
                                            {"T1", "BC547 (NPN)", ""},
                                            {"C1", "zwei\r\nZeilen", "Ü"}};
    QTemporaryDir dir;
    // Each separator is tried against values that contain it, a tab, quotes, CRLF and a non-ASCII
    // letter.
    for (QChar trenner : {QChar(';'), QChar('\t'), QChar(',')}) {
        SCOPED_TRACE(int(trenner.unicode()));
        const QString pfad = dir.filePath("export.txt");
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Zeilentext(rows, trenner).toUtf8());
        f.close();
        QProcess p;
        // newline='' keeps the CRLF inside a quoted field, so csv.reader sees it as part of the
        // value.
        p.start("python3", {"-c",
                            "import csv,json,sys\n"
                            "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                            "    print(json.dumps(list(csv.reader(f, delimiter=sys.argv[2]))))\n",
                            pfad, QString(trenner)});
        ASSERT_TRUE(p.waitForFinished(30000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        const QJsonArray gelesen = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
        // The same row count shows that the embedded CRLF did not split a row.
        ASSERT_EQ(gelesen.size(), qsizetype(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i)
            for (size_t c = 0; c < 3; ++c)
                EXPECT_EQ(gelesen[qsizetype(i)].toArray()[qsizetype(c)].toString(), rows[i][c]);
    }
}

} // namespace
} // namespace torvi
