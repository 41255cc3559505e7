// The custom colour file: which lines set a colour, what a write gives, and files that must
// not be read at all.
#include "io/EigeneFarben.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace torvi {
namespace {

TEigeneFarben Grau() {
    TEigeneFarben f{};
    f.fill(0x999999);
    return f;
}

TEST(EigeneFarben, EachLineSetsItsColourOrLeavesIt) {
    struct Fall {
        const char* zeile;
        TFarbe farbeA; // colour A after reading the line over grey
    };
    const Fall faelle[] = {
        {"ColorA=0000FF", 0x0000FF},
        {"colora=ff0000\r", 0xFF0000},              // any case, CR LF ended
        {"  ColorA = 12ab  ", 0x0012AB},            // blanks around name and value
        {"ColorA=FFFFFF", 0xFFFFFF},                // the largest colour
        {"ColorA=1000000", 0x999999},               // past 24 bits: the dialog's "no colour"
        {"ColorA=", 0x999999},                      // no value
        {"ColorA=xyz", 0x999999},                   // no number
        {"Color A=123456", 0x999999},               // no name of ours
        {"ColorA", 0x999999},                       // no '='
        {"ColorA=111111\nColorA=222222", 0x222222}, // the last line counts
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        const TEigeneFarben gelesen = EigeneFarbenAusBytes(f.zeile, Grau());
        EXPECT_EQ(gelesen[0], f.farbeA);
        EXPECT_TRUE(std::equal(gelesen.begin() + 1, gelesen.end(), Grau().begin() + 1));
    }
}

TEST(EigeneFarben, WrittenFileHoldsSixteenLinesOf24Bits) {
    TEigeneFarben f = Grau();
    f[0] = 0xFF0000FF; // bits past 24 are not the file's
    f[15] = 0x000001;
    const QByteArray bytes = EigeneFarbenBytes(f);
    const QList<QByteArray> zeilen = bytes.split('\n');
    ASSERT_EQ(zeilen.size(), 17);
    EXPECT_EQ(zeilen[0], "ColorA=0000FF\r");
    EXPECT_EQ(zeilen[15], "ColorP=000001\r");
    f[0] &= 0xFFFFFF;
    EXPECT_EQ(EigeneFarbenAusBytes(bytes, {}), f);
}

TEST(EigeneFarben, DevicesFifosAndHugeFilesAreNotRead) {
    QTemporaryDir ordner;
    const QString fifo = ordner.filePath("fifo.DAT"), gross = ordner.filePath("gross.DAT");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    {
        QFile f(gross);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ColorA=123456\r\n");
        ASSERT_TRUE(f.resize(kMaxFarbDatei + 1));
    }
    for (const QString& pfad :
         {fifo, gross, QStringLiteral("/dev/zero"), ordner.filePath("fehlt")}) {
        SCOPED_TRACE(pfad.toStdString());
        TEigeneFarben f = Grau();
        EXPECT_FALSE(LeseEigeneFarben(pfad, f)); // a FIFO without a writer must not stall
        EXPECT_EQ(f, Grau());
    }
    EXPECT_FALSE(SchreibeEigeneFarben(ordner.filePath("kein/Ordner/TORVI_COLORS.DAT"), Grau()));
    const QString datei = ordner.filePath("TORVI_COLORS.DAT");
    ASSERT_TRUE(SchreibeEigeneFarben(datei, Grau()));
    TEigeneFarben f{};
    ASSERT_TRUE(LeseEigeneFarben(datei, f));
    EXPECT_EQ(f, Grau());
}

} // namespace
} // namespace torvi
