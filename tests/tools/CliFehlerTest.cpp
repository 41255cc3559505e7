// torvi-cli on hostile input and output: devices, FIFOs and oversized files as input, NaN as a
// number, outputs that lead back to the input, standard output on a full device and a disk
// that fills while an SVG is written. Each ends with its exit code and leaves the files alone.
#include "../io/DateiFixture.h"
#include "CliAufruf.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace torvi::test {
namespace {

// Each test gets a fresh temporary folder holding plan.trv, and `plan` keeps that file's bytes.
// The tests compare against it to show that no command touched the input.
class CliFehler : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        TDokument d;
        // Enough lines that the SVG is larger than the few KB the full-disk case allows.
        TEditor& seite = d.NeuesBlatt("Eins");
        // There are 100 lines, each running from (100, 10·i) to (900, 700), so the start points
        // climb from y = 0 to y = 990.
        for (int i = 0; i < 100; ++i)
            seite.Elemente.push_back(Linie({{100, 10.0f * float(i)}, {900, 700}}));
        TSkript skript;
        ASSERT_TRUE(DateiSpeichern(d, Pfad("plan.trv"), TDateiArt::Dokument, skript));
        plan = Inhalt("plan.trv");
    }
    QString Pfad(const QString& name) const { return ordner.filePath(name); }
    QByteArray Inhalt(const QString& name) const {
        QFile f(Pfad(name));
        // An unreadable or missing file yields an empty array, so it can never equal the non-empty
        // `plan`.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir ordner;
    QByteArray plan;
};

TEST_F(CliFehler, DevicesFifosAndHugeFilesAreRefusedByEveryCommand) {
    // These are symbolic links to character devices, given a document name and an upper-case
    // library extension, so a name that looks right must not get them through. Reading /dev/zero
    // would never reach an end of file.
    ASSERT_TRUE(QFile::link("/dev/zero", Pfad("null.trv")));
    ASSERT_TRUE(QFile::link("/dev/urandom", Pfad("zufall.BLT")));
    // This is a FIFO with no writer on the other side, under a document name.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Pfad("fifo.trv")).constData(), 0600), 0);
    QFile gross(Pfad("gross.trv"));
    ASSERT_TRUE(gross.open(QIODevice::WriteOnly));
    // Resizing without writing leaves a hole, so the file claims 3 << 30 = 3 221 225 472 bytes
    // while using little disk. That is well over the 256 MB the reason names.
    ASSERT_TRUE(gross.write(plan) == plan.size() && gross.resize(qint64(3) << 30)); // sparse
    gross.close();
    struct Fall {
        const char* datei;
        const char* grund;
    };
    const Fall faelle[] = {{"null.trv", "not a regular file"},
                           {"zufall.BLT", "not a regular file"},
                           {"fifo.trv", "not a regular file"},
                           {"gross.trv", "larger than 256 MB"}};
    // Four inputs times six commands gives 24 calls, and each must fail the same way.
    for (const Fall& f : faelle) {
        const QString in = Pfad(f.datei);
        const QList<QStringList> befehle = {
            {"info", in},
            {"resave", in, Pfad("aus.trv")},
            {"render", in, "-o", Pfad("aus.png")},
            {"export", in, "-o", Pfad("aus.svg")},
            {"lists", in, "--kind", "components"},
            {"check", in},
        };
        for (const QStringList& befehl : befehle) {
            SCOPED_TRACE(f.datei + (" " + befehl.front()).toStdString());
            const TAufruf e = Cli(befehl);
            // Exit code 2 marks an input that cannot be used, and the message must give the
            // matching reason.
            EXPECT_EQ(e.code, 2) << e.fehler.toStdString();
            EXPECT_TRUE(e.fehler.contains(f.grund)) << e.fehler.toStdString();
            // Every command's output name is checked after every call, because a leftover from one
            // call would also fail the next.
            EXPECT_FALSE(QFile::exists(Pfad("aus.trv")) || QFile::exists(Pfad("aus.png")) ||
                         QFile::exists(Pfad("aus.svg")));
        }
    }
}

TEST_F(CliFehler, OutputsThatLeadBackToTheInputOrNanAreRefused) {
    // These symbolic links have output extensions but point at the input, so writing through them
    // would overwrite plan.trv.
    ASSERT_TRUE(QFile::link(Pfad("plan.trv"), Pfad("zurueck.png")));
    ASSERT_TRUE(QFile::link(Pfad("plan.trv"), Pfad("zurueck.BLT")));
    // A hard link is the same file under another name, so comparing the two paths as text does not
    // reveal it.
    ASSERT_EQ(::link(QFile::encodeName(Pfad("plan.trv")).constData(),
                     QFile::encodeName(Pfad("hart.svg")).constData()),
              0);
    const QString in = Pfad("plan.trv");
    const QList<QStringList> befehle = {
        {"render", in, "-o", Pfad("zurueck.png")},
        {"export", in, "-o", Pfad("zurueck.png")},
        {"export", in, "-o", Pfad("hart.svg")},
        {"resave", in, Pfad("zurueck.BLT")},
        {"render", in, "--dpi", "nan", "-o", Pfad("x.png")},
        {"export", in, "--dpi", "nan", "-o", Pfad("x.png")},
        {"render", in, "--dpi", "-nan", "-o", Pfad("x.png")},
        {"demo", "--dpi", "nan", "-o", Pfad("x.png")},
    };
    for (const QStringList& befehl : befehle) {
        SCOPED_TRACE(befehl.join(' ').toStdString());
        const TAufruf e = Cli(befehl);
        // Each of these refusals exits with code 1, gives a message and leaves plan.trv byte for
        // byte as it was. The NaN cases also create no x.png.
        EXPECT_EQ(e.code, 1) << e.fehler.toStdString();
        EXPECT_FALSE(e.fehler.isEmpty());
        EXPECT_EQ(Inhalt("plan.trv"), plan);
        EXPECT_FALSE(QFile::exists(Pfad("x.png")));
    }
    // Writing a document over itself at the current version stays allowed.
    EXPECT_EQ(Cli({"resave", in, in}).code, 0);
    // The rewritten file must match the original bytes exactly, so saving this document again
    // produces the same content.
    EXPECT_EQ(Inhalt("plan.trv"), plan);
}

// Writes to /dev/full fail as if the disk were full. Every command that prints must notice this
// and exit with code 2, naming standard output in its error.
TEST_F(CliFehler, AFullStandardOutputFailsTheCommand) {
    const QString in = Pfad("plan.trv");
    const QList<QStringList> befehle = {{"info", in},
                                        {"info", in, "--json"},
                                        {"lists", in, "--kind", "components", "--format", "csv"},
                                        {"help"},
                                        {"demo", "-o", Pfad("d.png")}};
    for (const QStringList& befehl : befehle) {
        SCOPED_TRACE(befehl.join(' ').toStdString());
        // QProcess is started directly here because standard output has to go to /dev/full rather
        // than to a buffer.
        QProcess p;
        p.setStandardOutputFile("/dev/full");
        p.start(QStringLiteral(TORVI_CLI), befehl);
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 2);
        EXPECT_TRUE(p.readAllStandardError().contains("standard output"));
    }
}

TEST_F(CliFehler, AnSvgThatDoesNotFitOnTheDiskKeepsTheOldFile) {
    // The shell limits the file size the tool may write, as a full disk would.
    QFile alt(Pfad("alt.svg"));
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("<svg/>");
    alt.close();
    QProcess p;
    // `ulimit -f 2` caps the size of any file the tool writes. `trap '' XFSZ` ignores the signal
    // that exceeding the cap would send, and an ignored signal stays ignored across exec, so the
    // write fails with an error instead of killing the process. `$0` is TORVI_CLI and `$@` is the
    // rest of the command.
    p.start("/bin/sh", {"-c", "trap '' XFSZ; ulimit -f 2; exec \"$0\" \"$@\"", TORVI_CLI, "export",
                        Pfad("plan.trv"), "-o", Pfad("alt.svg")});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 2) << p.readAllStandardError().toStdString();
    // The failed export must leave the earlier content of alt.svg in place.
    EXPECT_EQ(Inhalt("alt.svg"), "<svg/>");
    // Only the two original files remain, so the failed write left no temporary file behind.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList({"alt.svg", "plan.trv"}));
}

} // namespace
} // namespace torvi::test
