// torvi-cli lists and check on a document with awkward values: CSV that a CSV reader takes
// back field for field, JSON that parses, page choice, and check's exit codes.
#include "CliAufruf.h"
#include "io/Datei.h"
#include "lists/ListenFixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace torvi::test {
namespace {

// The fixture builds a two-page document. It is saved as sauber.trv before the flawed additions
// and as befunde.trv after them, so the same data serves both the clean case and the findings
// case.
class CliListen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        TEditor& s1 = d.NeuesBlatt("Eins");
        TEditor& s2 = d.NeuesBlatt("Zwei");
        // The values and comments hold a comma, a quote, a semicolon and a non-ASCII letter, to
        // test CSV quoting and encoding.
        Hinzu(s1, {"T", 1, true, "BC547 (NPN)"});
        Hinzu(s1, {"R", 1, true, "10k, 1%", "sagt \"ja\""});
        Hinzu(s1, {"R", 2, true, "10k, 1%"});
        Hinzu(s2, {"R", 3, true, "4k7;Ü"});
        TBauteil& k = Hinzu(s2, {"K", 1, true, "Relais"});
        KontaktHinzu(k, "A1", "Spule");
        // This link on page Zwei points at the target "Z", which the next line places on page
        // Eins.
        s2.Elemente.push_back(Label(s2, "zum Ziel", "Z", false));
        s1.Elemente.push_back(Label(s1, "Z", {}, true));
        Speichern("sauber.trv");
        // A second R1 duplicates page one's R1, and the link to "fehlt" has no target. Both go
        // only into befunde.trv.
        Hinzu(s2, {"R", 1, true, "doppelt"});
        s2.Elemente.push_back(Label(s2, "ins Leere", "fehlt", false));
        Speichern("befunde.trv");
    }
    void Speichern(const QString& name) {
        QFile f(Pfad(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(DokumentBytes(d));
    }
    QString Pfad(const QString& name) const { return ordner.filePath(name); }

    // Rows of CSV text as Python's csv module reads them.
    static QJsonArray PythonCsv(const QByteArray& csv) {
        QProcess p;
        p.start("python3",
                {"-c", "import csv,io,json,sys\n"
                       "t = sys.stdin.buffer.read().decode('utf-8')\n"
                       "print(json.dumps(list(csv.reader(io.StringIO(t, newline='')))))\n"});
        p.write(csv);
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    }

    QTemporaryDir ordner;
    TDokument d;
};

TEST_F(CliListen, ComponentCsvReadsBackFieldForField) {
    if (QStandardPaths::findExecutable("python3").isEmpty()) GTEST_SKIP() << "no python3";
    const TAufruf a = Cli({"lists", Pfad("sauber.trv"), "--kind", "components", "--format", "csv"});
    ASSERT_EQ(a.code, 0) << a.fehler.toStdString();
    // Rows must end in CRLF.
    EXPECT_TRUE(a.aus.contains("\r\n"));
    const QJsonArray rows = PythonCsv(a.aus);
    // The header comes first, then the rows sorted by identifier. The embedded quotes must read
    // back unchanged.
    const QList<QStringList> erwartet = {{"identifier", "value", "comment"},
                                         {"K1", "Relais", ""},
                                         {"R1", "10k, 1%", "sagt \"ja\""},
                                         {"R2", "10k, 1%", ""},
                                         {"R3", "4k7;Ü", ""},
                                         {"T1", "BC547 (NPN)", ""}};
    ASSERT_EQ(rows.size(), erwartet.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].toVariant().toStringList(), erwartet[i]) << i;
}

TEST_F(CliListen, CollectedOnChosenPagesAsJson) {
    // Page 1 alone holds T1, R1 and R2. R1 and R2 share a value, so they are collected into one
    // row with count "2", and ordering by quantity puts that row before T1.
    const TAufruf a = Cli({"lists", Pfad("sauber.trv"), "--kind", "components", "--collect",
                           "--pages", "1", "--order", "quantity", "--format", "json"});
    ASSERT_EQ(a.code, 0) << a.fehler.toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(a.aus).array();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toObject()["identifier"].toString(), "R1,R2");
    EXPECT_EQ(rows[0].toObject()["count"].toString(), "2");
    EXPECT_EQ(rows[0].toObject()["value"].toString(), "10k, 1%");
    EXPECT_EQ(rows[1].toObject()["identifier"].toString(), "T1");
}

TEST_F(CliListen, TextContactsAndLinks) {
    TAufruf a = Cli({"lists", Pfad("sauber.trv"), "--kind", "components", "--pages", "2"});
    ASSERT_EQ(a.code, 0);
    // Only page 2 is listed: a heading, then one line per component, with lines holding a single
    // space between them.
    EXPECT_EQ(QString::fromUtf8(a.aus), "Stückliste\n \nK1\t= Relais\n \nR3\t= 4k7;Ü\n");
    a = Cli({"lists", Pfad("sauber.trv"), "--kind", "contacts"});
    // Each contact line gives page, component, contact and text, separated by tabs.
    EXPECT_EQ(QString::fromUtf8(a.aus), "Zwei\tK1\tA1\tSpule\n");
    a = Cli({"lists", Pfad("befunde.trv"), "--kind", "links", "--format", "json"});
    const QJsonArray links = QJsonDocument::fromJson(a.aus).array();
    ASSERT_EQ(links.size(), 2);
    EXPECT_EQ(links[0].toObject()["target_page"].toString(), "Eins");
    EXPECT_EQ(links[1].toObject()["target_link"].toString(), "???");
}

TEST_F(CliListen, CheckExitCodes) {
    TAufruf a = Cli({"check", Pfad("sauber.trv")});
    // A clean document exits with code 0 and prints nothing.
    EXPECT_EQ(a.code, 0) << a.aus.toStdString();
    EXPECT_TRUE(a.aus.isEmpty());
    a = Cli({"check", Pfad("befunde.trv"), "--json"});
    // Findings give exit code 3: one duplicate entry for each R1, then the link without a target.
    EXPECT_EQ(a.code, 3);
    const QJsonArray befunde = QJsonDocument::fromJson(a.aus).array();
    QStringList arten;
    for (const auto& b : befunde) arten << b.toObject()["kind"].toString();
    EXPECT_EQ(arten,
              (QStringList{"duplicate-identifier", "duplicate-identifier", "link-without-target"}));
}

TEST_F(CliListen, WrongArgumentsAndFiles) {
    // Argument errors give exit code 1, and a missing file gives 2. "--pages 3" is beyond the two
    // pages, "2-1" runs backwards, and check does not accept --collect.
    const std::vector<std::pair<QStringList, int>> faelle = {
        {{"lists", Pfad("sauber.trv")}, 1},
        {{"lists", Pfad("sauber.trv"), "--kind", "parts"}, 1},
        {{"lists", Pfad("sauber.trv"), "--kind", "components", "--pages", "3"}, 1},
        {{"lists", Pfad("sauber.trv"), "--kind", "components", "--pages", "2-1"}, 1},
        {{"lists", Pfad("sauber.trv"), "--kind", "components", "--format", "xml"}, 1},
        {{"lists", Pfad("fehlt.trv"), "--kind", "components"}, 2},
        {{"check"}, 1},
        {{"check", Pfad("fehlt.trv")}, 2},
        {{"check", Pfad("sauber.trv"), "--collect"}, 1},
    };
    for (const auto& [args, code] : faelle) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const TAufruf a = Cli(args);
        EXPECT_EQ(a.code, code);
        EXPECT_FALSE(a.fehler.isEmpty());
    }
}

} // namespace
} // namespace torvi::test
