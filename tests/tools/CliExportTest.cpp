// "torvi-cli export": every format from a document with every element kind, the same pixels as
// the library's export, exit codes 1 for wrong arguments and 2 for unreadable input or an
// unwritable output, and never a partial file; render's PNG with the page's very pixels.
#include "../io/DateiFixture.h"
#include "CliAufruf.h"
#include "Rendern.h"
#include "io/Export.h"
#include "support/AlleArten.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace torvi::test {
namespace {

// Builds a two-page document, all element kinds on page 1 and one line on an A4 portrait page 2,
// saves it as plan.trv through the library, and keeps d to compare the tool's output with.
class CliExport : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        TElementList liste;
        AlleArten(liste, 200, 150);
        AufSeite(d.NeuesBlatt("Eins"), liste);
        TEditor& zwei = d.NeuesBlatt("Zwei");
        zwei.BreiteMM = 210;
        zwei.HoeheMM = 297;
        zwei.Elemente.push_back(Linie({{100, 100}, {1500, 2500}}));
        // Page 1 is active, so exports without --page draw it.
        d.AktivesBlatt = 0;
        TSkript skript;
        ASSERT_TRUE(DateiSpeichern(d, Pfad("plan.trv"), TDateiArt::Dokument, skript));
    }
    QString Pfad(const QString& name) const { return ordner.filePath(name); }
    // Names of the plain files only, which the failure test compares against the two it expects.
    QStringList Dateien() const { return QDir(ordner.path()).entryList(QDir::Files); }
    QTemporaryDir ordner;
    TDokument d;
};

TEST_F(CliExport, EveryFormatIsWrittenAndReadsBack) {
    struct Fall {
        QStringList args;
        const char* datei;
        const char* magic;
    };
    const Fall faelle[] = {
        {{"--dpi", "100"}, "a.gif", "GIF87a"},
        {{"--mono"}, "a.bmp", "BM"},
        {{"--page", "2", "--dpi", "72"}, "a.jpg", "\xFF\xD8"},
        {{"--format", "jpeg"}, "a.jpeg", "\xFF\xD8"},
        {{"--smooth", "--dpi", "72"}, "a.png", "\x89PNG"},
        {{}, "a.emf", "\x01\0\0\0"},
        {{"--all"}, "a.pdf", "%PDF"},
        {{"--page", "2"}, "a.svg", "<?xml"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        const TAufruf e =
            Cli(QStringList{"export", Pfad("plan.trv"), "-o", Pfad(f.datei)} + f.args);
        ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
        QFile datei(Pfad(f.datei));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        // strlen stops at the first zero byte; the EMF magic is 1 followed by three zeros, so its
        // length 1 becomes 4, while every other magic keeps its strlen.
        const QByteArray magic(f.magic, qsizetype(std::strlen(f.magic) + (f.magic[0] == 1) * 3));
        EXPECT_TRUE(datei.read(magic.size()) == magic);
    }
    // Without --page the GIF must have the library's size for page 1 at 100 dpi; the lambda builds
    // that request in place.
    EXPECT_EQ(QImage(Pfad("a.gif")).size(), ExportGroesse(*d.Seiten[0], [] {
                  TExportAuftrag a;
                  a.Dpi = 100;
                  return a;
              }()));
}

TEST_F(CliExport, PicturesAreTheLibrarysExportPixelForPixel) {
    ASSERT_EQ(Cli({"export", Pfad("plan.trv"), "-o", Pfad("cli.gif"), "--dpi", "90"}).code, 0);
    TEditor& seite = *d.Seiten[0];
    const TExportRahmen r = ExportRahmen(seite);
    // The expected picture is drawn straight from the page's export frame, at the pixel size the
    // library derives from its millimetres at 90 dpi.
    const QImage soll = BitmapZeichnen(seite, r.Ursprung, ExportPixel(90, r.BreiteMM), false,
                                       ExportPixel(90, r.HoeheMM), 90);
    const QImage ist = QImage(Pfad("cli.gif")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(ist.size(), soll.size());
    int anders = 0;
    for (int y = 0; y < ist.height(); ++y)
        for (int x = 0; x < ist.width(); ++x)
            anders += (ist.pixel(x, y) & 0xFFFFFF) != (soll.pixel(x, y) & 0xFFFFFF);
    EXPECT_EQ(anders, 0);
}

TEST_F(CliExport, RenderKeepsEveryPixelInItsSmallerPngAndSmoothsOnlyWhenAsked) {
    TEditor& seite = *d.Seiten[0];
    for (const bool glatt : {false, true}) {
        SCOPED_TRACE(glatt ? "smooth" : "plain");
        QStringList args{"render", Pfad("plan.trv"), "--dpi", "100", "-o", Pfad("r.png")};
        if (glatt) args << "--smooth";
        ASSERT_EQ(Cli(args).code, 0);
        // cli::SeiteRendern gives what the PNG must hold, smoothed or not as asked.
        const QImage soll = cli::SeiteRendern(seite, 100, glatt);
        QImage ist(Pfad("r.png"));
        if (!glatt) {
            EXPECT_LE(ist.depth(), 8) << "a page of few colours goes out as a palette";
        }
        // Converted to RGB32 first, so a palette PNG compares by its colours.
        EXPECT_EQ(ist.convertToFormat(QImage::Format_RGB32), soll);
        // The PNG must keep the resolution the page was drawn at.
        EXPECT_EQ(ist.dotsPerMeterX(), soll.dotsPerMeterX());
    }
    // Smoothing must change pixels, or the two loop passes would test the same thing.
    EXPECT_NE(cli::SeiteRendern(seite, 100, true), cli::SeiteRendern(seite, 100, false));
}

TEST_F(CliExport, WrongArgumentsAndFailuresEndWithTheirCodeAndLeaveNoFile) {
    struct Fall {
        const char* name;
        QStringList args;
        int code;
    };
    const QString plan = Pfad("plan.trv");
    {
        // Five bytes that do not read as a document, for the damaged-input case.
        QFile kaputt(Pfad("kaputt.trv"));
        ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
        kaputt.write("TORVI");
    }
    const Fall faelle[] = {
        {"no output", {plan}, 1},
        {"two inputs", {plan, plan, "-o", Pfad("x.gif")}, 1},
        {"ending does not fit the format", {plan, "--format", "gif", "-o", Pfad("x.png")}, 1},
        {"ending of no format", {plan, "-o", Pfad("x.tiff")}, 1},
        {"unknown format", {plan, "--format", "tiff", "-o", Pfad("x.tiff")}, 1},
        {"--all for a picture", {plan, "--all", "-o", Pfad("x.gif")}, 1},
        {"--all with --page", {plan, "--all", "--page", "1", "-o", Pfad("x.pdf")}, 1},
        {"--mono for a GIF", {plan, "--mono", "-o", Pfad("x.gif")}, 1},
        {"no such page", {plan, "--page", "3", "-o", Pfad("x.gif")}, 1},
        {"dpi out of range", {plan, "--dpi", "5", "-o", Pfad("x.gif")}, 1},
        {"the input as output", {plan, "--format", "png", "-o", plan}, 1},
        {"damaged input", {Pfad("kaputt.trv"), "-o", Pfad("x.gif")}, 2},
        {"missing input", {Pfad("fehlt.trv"), "-o", Pfad("x.gif")}, 2},
        {"folder gone", {plan, "-o", Pfad("fehlt/x.gif")}, 2},
        {"picture too large", {plan, "--page", "2", "--dpi", "2400", "-o", Pfad("x.bmp")}, 2},
        {"PDF into a folder that is gone", {plan, "--all", "-o", Pfad("fehlt/x.pdf")}, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const TAufruf e = Cli(QStringList{"export"} + f.args);
        EXPECT_EQ(e.code, f.code) << e.fehler.toStdString();
        // Every case, code 1 or 2, must explain itself on standard error.
        EXPECT_FALSE(e.fehler.isEmpty());
        // QDir lists by name by default; any output, partial or complete, from any case would show
        // here, since all cases share this folder.
        EXPECT_EQ(Dateien(), QStringList({"kaputt.trv", "plan.trv"})) << "no file left behind";
    }
}

} // namespace
} // namespace torvi::test
