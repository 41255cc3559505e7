// torvi-cli on files of older versions, written byte by byte into a temporary folder: info
// shows the model they read to, resave writes them at the current version without changing
// that model, render draws their pages as the reference pictures show them.
#include "CliAufruf.h"
#include "support/AlteDateien.h"
#include "support/Golden.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace torvi::test {
namespace {

// Runs info --json and parses standard output; after a failed run the empty or broken output
// parses to an empty object, so the field checks after it fail instead of crashing.
QJsonObject InfoJson(const QString& datei) {
    const TAufruf e = Cli({"info", "--json", datei});
    EXPECT_EQ(e.code, 0) << e.fehler.constData();
    return QJsonDocument::fromJson(e.aus).object();
}

// Returns false rather than asserting, so the caller can stop the whole test with ASSERT_TRUE; a
// short write counts as failure too.
bool Schreiben(const QString& datei, const QByteArray& bytes) {
    QFile f(datei);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// What the tool must report for one old file: kind, version read, page count, element count of
// page 1, variable count, the numbering flag and the size of page 1.
struct TAlteDatei {
    const char* datei;
    QByteArray bytes;
    const char* format;
    int version;
    int seiten;
    int elementeErsteSeite;
    int variablen;
    bool blaetterNumerieren;
    int breiteMM; // of the first page, which is rendered
    int hoeheMM;
};

std::vector<TAlteDatei> Faelle() {
    return {
        {"alt59.trv", alt::Dokument59(), "document", 59, 2, 4, 0, true, 200, 100},
        {"alt60.trv", alt::Dokument60(), "document", 60, 1, 1, 1, false, 297, 210},
        {"alt45.bak", alt::Dokument45(), "document", 45, 1, 1, 0, false, 297, 210},
        {"alt60.BLT", alt::BlattDatei60(), "page", 60, 1, 1, 1, false, 297, 210},
        {"ohne.SBK", alt::FormblattOhneVersion(), "form", 40, 1, 1, 0, false, 297, 210},
        {"neu.sbk", alt::Formblatt63(), "form", 63, 1, 2, 1, false, 297, 210},
        {"alt59.LIB", alt::Bibliothek59(), "library", 59, 1, 2, 0, false, 297, 210},
    };
}

TEST(CliAlteDateien, InfoResaveAndRenderWorkOnEveryOldKind) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    for (const TAlteDatei& f : Faelle()) {
        SCOPED_TRACE(f.datei);
        const QString datei = ordner.filePath(f.datei);
        // The file keeps the case's name with its extension, since the tool refuses even good
        // bytes under an unknown extension.
        ASSERT_TRUE(Schreiben(datei, f.bytes));

        const QJsonObject info = InfoJson(datei);
        EXPECT_EQ(info["format"].toString(), f.format);
        EXPECT_EQ(info["version"].toInt(), f.version);
        EXPECT_EQ(info["variables"].toArray().size(), f.variablen);
        EXPECT_EQ(info["BlaetterNumerieren"].toBool(), f.blaetterNumerieren);
        const QJsonArray seiten = info["pages"].toArray();
        ASSERT_EQ(seiten.size(), f.seiten);
        EXPECT_EQ(seiten[0]["elements"].toArray().size(), f.elementeErsteSeite);

        // Resaved, the file is of the current version and holds the same model.
        const QString neu = ordner.filePath(QStringLiteral("neu-") + f.datei);
        // The new name keeps the old extension, so the file is resaved as the same kind.
        const TAufruf resave = Cli({"resave", datei, neu});
        ASSERT_EQ(resave.code, 0) << resave.fehler.constData();
        const QJsonObject wieder = InfoJson(neu);
        EXPECT_EQ(wieder["version"].toInt(), 63);
        // Whole JSON arrays are compared, so any changed element list or variable shows.
        EXPECT_EQ(wieder["pages"], info["pages"]);
        EXPECT_EQ(wieder["variables"], info["variables"]);

        const QString bild = ordner.filePath(QStringLiteral("%1.png").arg(f.datei));
        const TAufruf render = Cli({"render", datei, "--page", "1", "--dpi", "72", "-o", bild});
        ASSERT_EQ(render.code, 0) << render.fehler.constData();
        const QImage png(bild);
        ASSERT_FALSE(png.isNull());
        // breiteMM * 720 / 254 is millimetres over 25.4 times 72 dpi: 297 mm gives 841.9, rounded
        // to 842 pixels, and 200 mm gives 566.9, so 567.
        EXPECT_EQ(png.width(), std::lround(f.breiteMM * 720 / 254.0));
        EXPECT_EQ(png.height(), std::lround(f.hoeheMM * 720 / 254.0));
        // The reference name is the file name with dots turned to dashes: alt59.trv is compared
        // with alt-alt59-trv.
        EXPECT_TRUE(WieReferenz(png, QStringLiteral("alt-") + QString(f.datei).replace('.', '-')));
    }
}

} // namespace
} // namespace torvi::test
