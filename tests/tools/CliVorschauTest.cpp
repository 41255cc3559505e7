// Thumbnails: "torvi-cli render --size N" gives the page with its longer side N pixels in the
// page's proportion, whatever size the page claims, shows what is on it, and refuses sizes it
// cannot draw or a resolution given as well.
#include "../io/DateiFixture.h"
#include "CliAufruf.h"
#include "Rendern.h"
#include "support/AlleArten.h"

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace torvi::test {
namespace {

TEST(CliVorschau, LongerSideIsTheAskedSizeInThePagesProportion) {
    struct Fall {
        int breiteMM, hoeheMM, groesse, breite, hoehe;
    };
    const Fall faelle[] = {
        {297, 210, 256, 256, 181}, // A4 landscape
        {210, 297, 256, 181, 256}, // A4 portrait
        {420, 297, 128, 128, 91},  // A3: the rounding of the page's own pixels is evened out
        {841, 1189, 1024, 724, 1024}, {100, 100, 100, 100, 100},
        {3000, 10, 128, 128, 1}, // a strip keeps at least one row
        {0, 0, 64, 64, 64},      // a damaged page without size still gets a picture
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message()
                     << f.breiteMM << " x " << f.hoeheMM << " mm at " << f.groesse);
        TDokument d;
        TEditor& seite = d.NeuesBlatt("Vorschau");
        seite.BreiteMM = f.breiteMM;
        seite.HoeheMM = f.hoeheMM;
        const QImage bild = cli::SeiteVorschau(seite, f.groesse);
        EXPECT_EQ(bild.width(), f.breite);
        EXPECT_EQ(bild.height(), f.hoehe);
    }
}

class CliVorschauAufruf : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        TDokument d;
        TElementList liste;
        AlleArten(liste, 200, 150);
        AufSeite(d.NeuesBlatt("Eins"), liste);
        d.NeuesBlatt("Leer");
        d.AktivesBlatt = 1;
        TSkript skript;
        ASSERT_TRUE(DateiSpeichern(d, Pfad("plan.trv"), TDateiArt::Dokument, skript));
    }
    QString Pfad(const QString& name) const { return ordner.filePath(name); }
    QTemporaryDir ordner;
};

TEST_F(CliVorschauAufruf, DrawsTheFirstPageAsAFileManagerAsks) {
    const TAufruf e =
        Cli({"render", Pfad("plan.trv"), "--page", "1", "--size", "200", "-o", Pfad("v.png")});
    ASSERT_EQ(e.code, 0) << e.fehler.constData();
    const QImage bild(Pfad("v.png"));
    ASSERT_EQ(bild.size(), QSize(200, 141));
    // The elements are there, not only the white page.
    int farbig = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) farbig += bild.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(farbig, 200);
}

TEST_F(CliVorschauAufruf, WrongSizesAreUsageErrorsAndWriteNothing) {
    const QStringList faelle[] = {
        {"--size", "0"},
        {"--size", "8193"},
        {"--size", "gross"},
        {"--size", "64", "--dpi", "72"},
        {"--dpi", "72", "--size", "64"},
        {"--size"},
    };
    for (const QStringList& f : faelle) {
        SCOPED_TRACE(f.join(' ').toStdString());
        const TAufruf e =
            Cli(QStringList{"render", Pfad("plan.trv")} + f + QStringList{"-o", Pfad("nie.png")});
        EXPECT_EQ(e.code, 1) << e.fehler.constData();
        EXPECT_FALSE(QFileInfo::exists(Pfad("nie.png")));
    }
}

} // namespace
} // namespace torvi::test
