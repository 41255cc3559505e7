// Reading whole files: only regular files within the limit, each refusal with its reason, and
// the editor's open command saying that reason without touching the open document.
#include "io/DateiLesen.h"
#include "DateiFixture.h"
#include "text/DokumentTexte.h"

#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

namespace torvi::test {
namespace {

class DateiLesen : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        // The pipe and the link to /dev/zero are not regular files; reading the pipe would wait
        // for a writer, and /dev/zero never ends.
        ASSERT_EQ(::mkfifo(QFile::encodeName(Pfad("fifo.trv")).constData(), 0600), 0);
        ASSERT_TRUE(QFile::link("/dev/zero", Pfad("null.trv")));
        Schreibe("klein.trv", "0123456789");
        // A sparse file: larger than any document may be without using the disk.
        QFile gross(Pfad("gross.trv"));
        ASSERT_TRUE(gross.open(QIODevice::WriteOnly));
        ASSERT_TRUE(gross.resize(kMaxSchaltplanDatei + 1));
    }
    QString Pfad(const char* name) const { return ordner.filePath(name); }
    void Schreibe(const char* name, const QByteArray& bytes) const {
        QFile f(Pfad(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir ordner;
};

TEST_F(DateiLesen, OnlyRegularFilesWithinTheLimitAreRead) {
    struct Fall {
        const char* name;
        qint64 grenze;
        TLeseFehler erwartet;
        const char* grund; // English
    };
    // A path that goes through the regular file klein.trv counts as missing, and "." as a folder.
    const Fall faelle[] = {
        {"klein.trv", kMaxSchaltplanDatei, TLeseFehler::Keiner, ""},
        {"klein.trv", 10, TLeseFehler::Keiner, ""}, // exactly the limit
        {"klein.trv", 9, TLeseFehler::ZuGross, "larger than 0 MB"},
        {"gross.trv", kMaxSchaltplanDatei, TLeseFehler::ZuGross, "larger than 256 MB"},
        {"null.trv", kMaxSchaltplanDatei, TLeseFehler::KeineDatei, "not a regular file"},
        {"fifo.trv", kMaxSchaltplanDatei, TLeseFehler::KeineDatei, "not a regular file"},
        {"fehlt.trv", kMaxSchaltplanDatei, TLeseFehler::Fehlt, "the file does not exist"},
        {"klein.trv/x.trv", kMaxSchaltplanDatei, TLeseFehler::Fehlt, "the file does not exist"},
        {".", kMaxSchaltplanDatei, TLeseFehler::Ordner, "it is a folder"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The buffer starts non-empty so the check shows that every refusal empties it and only
        // success fills it.
        QByteArray bytes = "vorher";
        EXPECT_EQ(DateiLesenBegrenzt(Pfad(f.name), bytes, f.grenze), f.erwartet);
        EXPECT_EQ(bytes, f.erwartet == TLeseFehler::Keiner ? QByteArray("0123456789") : "");
        // The reason gives the limit in whole megabytes, so 9 bytes shows as 0 MB and
        // kMaxSchaltplanDatei as 256 MB.
        const QString grund = LeseFehlerGrundEnglisch(f.erwartet, f.grenze);
        EXPECT_TRUE(*f.grund ? grund.startsWith(f.grund) : grund.isEmpty()) << grund.toStdString();
    }
}

TEST_F(DateiLesen, AFileWithoutReadPermissionSaysSo) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    // With only write permission for the owner the file exists but cannot be opened for reading.
    ASSERT_TRUE(QFile::setPermissions(Pfad("klein.trv"), QFileDevice::WriteOwner));
    QByteArray bytes;
    EXPECT_EQ(DateiLesenBegrenzt(Pfad("klein.trv"), bytes), TLeseFehler::KeinZugriff);
}

TEST_F(DateiLesen, OpeningNamesTheReasonAndLeavesTheDocument) {
    for (const char* name : {"fifo.trv", "null.trv", "gross.trv", "fehlt.trv", "null.LIB"}) {
        SCOPED_TRACE(name);
        TDokument d;
        d.NeuesBlatt("Vorhanden");
        d.DokumentName = "alt.trv";
        TSkript skript;
        // The library name is linked to /dev/zero here and loaded into a separate page, so d stays
        // as set up.
        if (QString(name).endsWith("LIB")) {
            ASSERT_TRUE(QFile::link("/dev/zero", Pfad(name)));
            TEditor seite;
            EXPECT_FALSE(DateiLaden(seite, Pfad(name), skript));
        } else {
            EXPECT_FALSE(DateiLaden(d, Pfad(name), TDateiArt::Dokument, skript));
        }
        // Each refusal gives exactly one message, starting with the not-opened text for the path.
        ASSERT_EQ(skript.meldungen.size(), 1u);
        const QString& m = skript.meldungen[0];
        EXPECT_TRUE(m.startsWith(Tr3(texte::kDateiNichtGeoeffnet).arg(Pfad(name))))
            << m.toStdString();
        EXPECT_NE(m.count('\n'), 0) << "a reason on its own line";
        // The failed open leaves the existing page and document name as they were.
        ASSERT_EQ(d.Seiten.size(), 1u);
        EXPECT_EQ(d.Seiten[0]->BlattName, "Vorhanden");
        EXPECT_EQ(d.DokumentName, "alt.trv");
    }
}

} // namespace
} // namespace torvi::test
