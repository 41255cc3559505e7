// torvi-cli's file commands on what a user may hand them: render's defaults (the active page,
// 150 dpi, white without grid) and the demo sheet, both against reference pictures, and
// hostile inputs that must end with exit code 2 (or 1 for a wrong argument), a message naming
// the file, and neither a crash nor a hang nor a huge picture.
#include "../io/DateiFixture.h"
#include "CliAufruf.h"
#include "support/AlleArten.h"
#include "support/Golden.h"

#include <QFile>
#include <QImage>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace torvi::test {
namespace {

// Writes the bytes or fails the test; a failing ASSERT here returns only from this helper, and the
// calling test goes on.
void Ablegen(const QString& datei, const QByteArray& bytes) {
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Overwrites the four bytes at at with v in the machine's byte order; b is taken by value, so the
// caller's bytes stay as they were.
QByteArray MitInt32(QByteArray b, qsizetype at, int32_t v) {
    b.replace(at, 4, QByteArray(reinterpret_cast<const char*>(&v), 4));
    return b;
}

// True only if every pixel is opaque white, since qRgb carries full alpha; one stray grid or line
// pixel makes it false.
bool GanzWeiss(const QImage& bild) {
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
}

// Each test gets its own temporary folder, which QTemporaryDir deletes with everything in it when
// the fixture ends.
class CliBefehle : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ordner.isValid()); }
    QString Pfad(const QString& name) const { return ordner.filePath(name); }
    QTemporaryDir ordner;
};

TEST_F(CliBefehle, RenderDrawsTheActivePageAt150DpiOnWhiteWithoutGrid) {
    TDokument d;
    TEditor& gezeichnet = d.NeuesBlatt("Gezeichnet");
    gezeichnet.Elemente.push_back(Vieleck({{100, 100}, {900, 100}, {900, 900}}));
    TEditor& leer = d.NeuesBlatt("Leer"); // grid 1 mm: at 150 dpi lines 6 pixels apart
    leer.BreiteMM = 100;
    leer.HoeheMM = 60;
    leer.Raster = 10;
    // Grid and magnet line give the page something that would show if render drew them, so the
    // all-white check below catches it.
    leer.MagnetlinienH.push_back({300});
    // AktivesBlatt counts from 0, so this makes Leer, the second page, active; render without
    // --page must draw it.
    d.AktivesBlatt = 1;
    const QString datei = Pfad("zwei.trv");
    Ablegen(datei, DokumentBytes(d));

    const QString aktiv = Pfad("aktiv.png");
    const TAufruf a = Cli({"render", datei, "-o", aktiv});
    ASSERT_EQ(a.code, 0) << a.fehler.constData();
    const QImage bild(aktiv);
    // 100 mm wide at 150 dpi: 1000 * 150 / 254 = 590.55, rounded to 591 pixels; 60 mm high gives
    // 354.3, so 354.
    EXPECT_EQ(bild.width(), std::lround(1000 * 150 / 254.0));
    EXPECT_EQ(bild.height(), std::lround(600 * 150 / 254.0));
    EXPECT_TRUE(GanzWeiss(bild)) << "background, grid or magnet lines drawn";

    const QString erstes = Pfad("erstes.png");
    // --page counts from 1, so this draws Gezeichnet at its 297 mm width: 2970 * 150 / 254 =
    // 1753.9, so 1754 pixels.
    const TAufruf e = Cli({"render", datei, "--page", "1", "-o", erstes});
    ASSERT_EQ(e.code, 0) << e.fehler.constData();
    const QImage seite1(erstes);
    EXPECT_EQ(seite1.width(), std::lround(2970 * 150 / 254.0));
    EXPECT_TRUE(WieReferenz(seite1, QStringLiteral("cli-render-150dpi")));
}

TEST_F(CliBefehle, DemoDrawsTheDemoSheet) {
    const QString bild = Pfad("demo.png");
    const TAufruf a = Cli({"demo", "-o", bild, "--dpi", "40"});
    ASSERT_EQ(a.code, 0) << a.fehler.constData();
    // demo prints the path of what it wrote on standard output and nothing besides.
    EXPECT_EQ(a.aus.trimmed(), bild.toLocal8Bit());
    EXPECT_TRUE(WieReferenz(QImage(bild), QStringLiteral("cli-demo-40dpi")));
}

TEST_F(CliBefehle, InfoSummarisesPagesKindsAndComponents) {
    TDokument d;
    TElementList liste;
    AlleArten(liste, 0, 0, 7);
    AufSeite(d.NeuesBlatt("Alles"), liste);
    d.NeuesBlatt("Leer");
    const QString datei = Pfad("alles.trv");
    Ablegen(datei, DokumentBytes(d));
    const TAufruf a = Cli({"info", datei});
    ASSERT_EQ(a.code, 0) << a.fehler.constData();
    const QString aus = QString::fromLocal8Bit(a.aus);
    // The summary opens with kind, version, page count and the active page counted from 1.
    EXPECT_TRUE(aus.startsWith("document, version 63, 2 page(s), active page 2"))
        << qPrintable(aus);
    EXPECT_TRUE(aus.contains("1: \"Alles\" 297 x 210 mm")) << qPrintable(aus);
    EXPECT_TRUE(aus.contains("Polyline 1, Polygon 1, Gruppe 1, Bauteil 1")) << qPrintable(aus);
    EXPECT_TRUE(aus.contains("components: R7 (Widerstand)")) << qPrintable(aus);
    EXPECT_TRUE(aus.contains("2: \"Leer\"")) << qPrintable(aus);
}

TEST_F(CliBefehle, HostileInputsEndWithAMessageAndTheirExitCode) {
    TDokument d;
    BeispielDokument(d);
    const QByteArray gut = DokumentBytes(d);
    // Offsets with the two variables of the example document.
    const qsizetype verzeichnis = 11 + 4 + (4 + 1 + 19) + (4 + 1 + 16) + 2;
    const qsizetype blatt = verzeichnis + 8;
    // Both fields at blatt + 31 and blatt + 35 set to 100000: the file still reads (code 0 below)
    // but must not be rendered at 2400 dpi.
    const QByteArray riesig = MitInt32(MitInt32(gut, blatt + 31, 100000), blatt + 35, 100000);
    // 3 m square: at 150 dpi more than a gigabyte of picture, which render refuses.
    const QByteArray gross = MitInt32(MitInt32(gut, blatt + 31, 3000), blatt + 35, 3000);
    QByteArray zufall(4096, '\0');
    // A fixed byte pattern with values 0 to 250, so every run feeds the same bytes and a failure
    // repeats.
    for (qsizetype i = 0; i < zufall.size(); ++i) zufall[i] = char((i * 7919 + 13) % 251);
    // A folder named like a schematic, used as input and later as a resave target.
    ASSERT_TRUE(QDir().mkdir(Pfad("ordner.trv")));

    // QByteArray("") is empty but not null, so the empty-file case writes a file of zero bytes,
    // while {} writes nothing and leaves the path as it is.
    struct Fall {
        const char* name;
        QString datei;
        QByteArray bytes; // written unless null
        QStringList args; // after the file
        int code;
    } faelle[] = {
        {"empty file", "leer.trv", QByteArray(""), {}, 2},
        {"random bytes", "zufall.trv", zufall, {}, 2},
        {"random bytes as library", "zufall.LIB", zufall, {}, 2},
        {"random bytes as form", "zufall.SBK", zufall, {}, 2},
        {"a folder", "ordner.trv", {}, {}, 2},
        {"missing", "fehlt.trv", {}, {}, 2},
        {"unknown extension", "plan.txt", gut, {}, 2},
        {"version not digits", "version.trv", gut.left(6) + "x3" + gut.mid(8), {}, 2},
        {"two billion pages", "seiten.trv", MitInt32(gut, verzeichnis + 4, INT32_MAX), {}, 2},
        {"two billion variables", "vars.trv", MitInt32(gut, 11, INT32_MAX), {}, 2},
        {"two billion elements", "elemente.trv", MitInt32(gut, blatt + 57, INT32_MAX), {}, 2},
        {"form of a huge count", "form.SBK", QByteArray("\xff\xff\xff\x7f", 4), {}, 2},
        {"a huge page reads", "riesig.trv", riesig, {}, 0},
        {"a huge page is no huge picture", "riesig.trv", riesig, {"--dpi", "2400"}, 2},
        {"a large page is no huge picture", "gross.trv", gross, {"--page", "1"}, 2},
        {"a page beyond the last", "plan.trv", gut, {"--page", "3"}, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString datei = Pfad(f.datei);
        if (!f.bytes.isNull()) Ablegen(datei, f.bytes);
        // Cases with arguments go through render, the rest through info --json.
        const bool rendern = !f.args.isEmpty();
        const TAufruf a =
            rendern ? Cli(QStringList{"render", datei} + f.args + QStringList{"-o", Pfad("x.png")})
                    : Cli({"info", "--json", datei});
        EXPECT_EQ(a.code, f.code) << a.fehler.constData();
        if (f.code != 0) {
            // Every failure must name the file's full path in its message.
            EXPECT_TRUE(a.fehler.contains(datei.toLocal8Bit())) << a.fehler.data();
        }
        // What info refuses to read, resave must refuse too, without leaving its target behind.
        if (!rendern && f.code == 2) {
            const TAufruf r = Cli({"resave", datei, Pfad("nie.trv")});
            EXPECT_EQ(r.code, 2) << r.fehler.constData();
            EXPECT_FALSE(QFile::exists(Pfad("nie.trv")));
        }
    }
    // No render case here ends with 0, so none of them may have written the picture.
    EXPECT_FALSE(QFile::exists(Pfad("x.png")));
    // Resaving onto the existing folder must fail and say which path it could not write.
    const TAufruf ordnerZiel = Cli({"resave", Pfad("plan.trv"), Pfad("ordner.trv")});
    EXPECT_EQ(ordnerZiel.code, 2);
    EXPECT_TRUE(ordnerZiel.fehler.contains("ordner.trv"));
}

// An output whose name does not say what is written is a usage error: nothing is written and
// every file that was there keeps its bytes. Where the kinds convert, the result reads back.
TEST_F(CliBefehle, OutputsMustNameWhatIsWritten) {
    TDokument d;
    BeispielDokument(d);
    const QString plan = Pfad("plan.trv");
    Ablegen(plan, DokumentBytes(d));
    // plan and anderer hold the same bytes; both are checked after each case, so no case may
    // overwrite either, whatever its exit code.
    const QString anderer = Pfad("anderer.trv");
    Ablegen(anderer, DokumentBytes(d));
    TDokument eins;
    AufSeite(eins.NeuesBlatt("Eins"), {});
    const QString einBlatt = Pfad("eins.trv");
    Ablegen(einBlatt, DokumentBytes(eins));
    // A page file of the one-page document, for conversions that start from a page file.
    const QString seite = Pfad("seite1.blt");
    Ablegen(seite, BlattDateiBytes(eins));

    struct Fall {
        const char* name;
        QStringList args;
        int code;
        const char* ziel; // the file that must (code 0) or must not (else) appear, if any
    } faelle[] = {
        {"render over its own input", {"render", plan, "-o", plan}, 1, nullptr},
        {"render over another schematic", {"render", plan, "-o", anderer}, 1, nullptr},
        {"render to a JPEG name", {"render", plan, "-o", Pfad("r.jpg")}, 1, "r.jpg"},
        {"render to a PNG name in capitals", {"render", plan, "-o", Pfad("r.PNG")}, 0, "r.PNG"},
        {"demo to a JPEG name", {"demo", "-o", Pfad("x.jpg")}, 1, "x.jpg"},
        {"demo to a page-file name", {"demo", "-o", Pfad("x.blt")}, 1, "x.blt"},
        {"demo without extension", {"demo", "-o", Pfad("noext")}, 1, "noext"},
        {"demo over a schematic", {"demo", "-o", anderer + ".png"}, 0, "anderer.trv.png"},
        {"resave a document as a picture", {"resave", plan, Pfad("out.png")}, 1, "out.png"},
        {"resave two pages as a page file", {"resave", plan, Pfad("out.BLT")}, 1, "out.BLT"},
        {"resave a document as a form", {"resave", plan, Pfad("out.SBK")}, 1, "out.SBK"},
        {"resave a page as a library", {"resave", seite, Pfad("out.LIB")}, 1, "out.LIB"},
        {"resave one page as a page file", {"resave", einBlatt, Pfad("eins.BLT")}, 0, "eins.BLT"},
        {"resave a page file as a document", {"resave", seite, Pfad("re.trv")}, 0, "re.trv"},
        {"resave a document as a backup", {"resave", plan, Pfad("plan.bak")}, 0, "plan.bak"},
    };
    // Serialised once more from the same document, as the value both files must still hold.
    const QByteArray planBytes = DokumentBytes(d);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const TAufruf a = Cli(f.args);
        EXPECT_EQ(a.code, f.code) << a.fehler.constData();
        if (f.code != 0) {
            EXPECT_FALSE(a.fehler.isEmpty());
        }
        if (f.ziel) {
            const QString ziel = Pfad(QString::fromLatin1(f.ziel));
            EXPECT_EQ(QFile::exists(ziel), f.code == 0);
            // Where the target's extension names a file kind, a successful write must also read
            // back with info.
            if (f.code == 0 && DateiArtAusEndung(ziel)) {
                const TAufruf info = Cli({"info", ziel});
                EXPECT_EQ(info.code, 0) << info.fehler.constData();
            }
        }
        // Reopened in each case, so a case that overwrote plan or anderer fails right where it
        // happened.
        QFile p(plan), o(anderer);
        ASSERT_TRUE(p.open(QIODevice::ReadOnly) && o.open(QIODevice::ReadOnly));
        EXPECT_EQ(p.readAll(), planBytes);
        EXPECT_EQ(o.readAll(), planBytes);
    }
}

// The tool speaks English, counts pages from 1, says why a write failed and prints nothing it
// was not asked for, even where Qt would warn about its environment.
TEST_F(CliBefehle, MessagesAreEnglishPreciseAndNothingElse) {
    TDokument d;
    BeispielDokument(d);
    QByteArray aktivFuenf = DokumentBytes(d);
    const qsizetype verzeichnis = 11 + 4 + (4 + 1 + 19) + (4 + 1 + 16) + 2;
    // The field at verzeichnis holds the active page from 0, so 4 is reported as page 5 of a
    // two-page document.
    aktivFuenf = MitInt32(aktivFuenf, verzeichnis, 4);
    Ablegen(Pfad("aktiv5.trv"), aktivFuenf);
    // The calls given this environment show that standard error stays free of any XDG warning.
    QProcessEnvironment ohneLaufzeit = QProcessEnvironment::systemEnvironment();
    ohneLaufzeit.remove("XDG_RUNTIME_DIR");
    ohneLaufzeit.remove("TORVI_DEBUG");

    const TAufruf hilfe = Cli({"--help"}, ohneLaufzeit);
    EXPECT_EQ(hilfe.code, 0);
    EXPECT_TRUE(hilfe.fehler.isEmpty()) << hilfe.fehler.constData();
    // Help must fit an 80-column terminal, line by line.
    for (const QByteArray& zeile : hilfe.aus.split('\n'))
        EXPECT_LE(zeile.size(), 80) << zeile.constData();

    // The folder fehlt is never created, so the write fails and the message must give that reason
    // in English.
    const TAufruf demo = Cli({"demo", "-o", Pfad("fehlt/d.trv")}, ohneLaufzeit);
    EXPECT_EQ(demo.code, 2);
    EXPECT_TRUE(demo.fehler.contains("cannot be written")) << demo.fehler.constData();
    EXPECT_TRUE(demo.fehler.contains("does not exist")) << demo.fehler.constData();
    EXPECT_FALSE(demo.fehler.contains("Datei")) << demo.fehler.constData();
    EXPECT_FALSE(demo.fehler.contains("XDG")) << demo.fehler.constData();

    // The output folder is missing here as well, yet the expected message is about the active
    // page.
    const TAufruf render = Cli({"render", Pfad("aktiv5.trv"), "-o", Pfad("fehlt/a.png")});
    EXPECT_EQ(render.code, 2);
    EXPECT_TRUE(render.fehler.contains("active page 5 outside the pages 1..2"))
        << render.fehler.constData();

    // The demo sheet at 1200 dpi would take too many pixels: refused with code 2 before any file
    // is written.
    const TAufruf gross = Cli({"demo", "--dpi", "1200", "-o", Pfad("gross.png")});
    EXPECT_EQ(gross.code, 2);
    EXPECT_TRUE(gross.fehler.contains("pixels")) << gross.fehler.constData();
    EXPECT_FALSE(QFile::exists(Pfad("gross.png")));
}

} // namespace
} // namespace torvi::test
