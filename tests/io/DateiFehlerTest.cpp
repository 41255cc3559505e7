// Damaged files, files of other programs and writes that fail: the document stays as it was.
#include "../elements/RecordBytes.h"
#include "DateiFixture.h"

#include "text/DokumentTexte.h"
#include "text/Sprache.h"

#include <QSaveFile>
#include <csignal>
#include <cstdio>
#include <functional>
#include <grp.h>
#include <span>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace torvi::test {
namespace {

class DateiFehler : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        BeispielDokument(quelle);
    }
    void TearDown() override { SetSprache(0); }
    QString Pfad(const char* name) const { return ordner.filePath(name); }
    // A document with a page and a changed flag, to see whether anything touched it.
    static void Vorhanden(TDokument& d) {
        d.NeuesBlatt("Vorhanden");
        d.Aktiv()->Elemente.push_back(Linie({{0, 0}, {9, 9}}));
        d.Variablen.Setzen("Alt", "bleibt");
        d.DokumentName = "alt.trv";
        d.DokumentGeaendert = true;
        d.Aktiv()->UndoListe.push_back({});
    }
    QTemporaryDir ordner;
    TDokument quelle;
    TSkript skript;
};

TEST_F(DateiFehler, TruncatingADocumentAtEveryOffsetGivesTheReadErrorAndChangesNothing) {
    const QByteArray ganz = DokumentBytes(quelle);
    const QString datei = Pfad("kurz.trv");
    TDokument d;
    Vorhanden(d);
    const QByteArray vorher = Zustand(d);
    for (qsizetype n = 0; n < ganz.size(); ++n) {
        Schreiben(datei, ganz.left(n));
        skript.meldungen.clear();
        ASSERT_FALSE(DateiLaden(d, datei, TDateiArt::Dokument, skript)) << n;
        ASSERT_EQ(Zustand(d), vorher) << "cut at " << n;
        ASSERT_EQ(skript.meldungen.size(), 1u) << n;
        ASSERT_TRUE(skript.meldungen[0].startsWith("Die Datei \"" + datei + "\" kann nicht"))
            << qPrintable(skript.meldungen[0]);
        ASSERT_EQ(LeseVersion(), 63);
    }
    Schreiben(datei, ganz);
    EXPECT_TRUE(DateiLaden(d, datei, TDateiArt::Dokument, skript));
    EXPECT_EQ(DokumentBytes(d), ganz);
    EXPECT_EQ(d.DokumentName, datei);
    EXPECT_FALSE(d.DokumentGeaendert);
}

TEST_F(DateiFehler, DamagedFilesNameTheFileAndTheFault) {
    const QByteArray gut = DokumentBytes(quelle);
    auto mit = [&](qsizetype at, const QByteArray& neu) {
        QByteArray b = gut;
        b.replace(at, neu.size(), neu);
        return b;
    };
    // Offsets with the two variables "Autor|R. Lang|Labor" (19) and "Projekt|Netzteil" (16).
    const qsizetype vars = 11 + 4 + (4 + 1 + 19) + (4 + 1 + 16);
    struct Fall {
        const char* name;
        QByteArray bytes;
        const char* fehler;
    } faelle[] = {
        {"version not digits", mit(6, "6x"), "not digits"},
        {"variable count too large", mit(11, RecordBytes().i32(100000)), "user variables"},
        {"variable longer than 250", mit(15, RecordBytes().i32(251)), "outside 0..250"},
        {"length byte disagrees", mit(19, "\x05"), "disagrees"},
        {"active page beyond last", mit(vars + 2, RecordBytes().i32(5)), "active page 6"},
        {"negative last page", mit(vars + 6, RecordBytes().i32(-1)), "last page"},
        {"too many pages", mit(vars + 6, RecordBytes().i32(1000000)), "more than the file"},
        {"page name too long", mit(vars + 10, "\x40"), "capacity 30"},
        {"unknown element kind", mit(vars + 10 + 61, "\x4e"), "unknown element kind 78"},
    };
    const QString datei = Pfad("kaputt.trv");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Schreiben(datei, f.bytes);
        TDokument d;
        Vorhanden(d);
        const QByteArray vorher = Zustand(d);
        skript.meldungen.clear();
        skript.details.clear();
        EXPECT_FALSE(DateiLaden(d, datei, TDateiArt::Dokument, skript));
        EXPECT_EQ(Zustand(d), vorher);
        ASSERT_EQ(skript.meldungen.size(), 1u);
        // The message speaks the user's language only; the reader's words are the details.
        EXPECT_TRUE(skript.meldungen[0].contains(datei));
        EXPECT_TRUE(skript.meldungen[0].contains("die Datei ist beschädigt (Byte "))
            << qPrintable(skript.meldungen[0]);
        EXPECT_FALSE(skript.meldungen[0].contains(f.fehler)) << qPrintable(skript.meldungen[0]);
        EXPECT_TRUE(skript.details[0].contains(f.fehler)) << qPrintable(skript.details[0]);
    }
}

// The damaged-file message in each language, with the offset where the fault lies.
TEST_F(DateiFehler, DamagedFileMessageInEveryLanguage) {
    QByteArray b = DokumentBytes(quelle);
    b.truncate(b.size() - 3);
    const QString datei = Pfad("kurz.trv");
    Schreiben(datei, b);
    const struct {
        int sprache;
        const char* text;
    } faelle[] = {
        {0, "\" kann nicht gelesen werden: die Datei ist beschädigt (Byte "},
        {1, "\" can not be read: the file is damaged (byte "},
        {2, "\" n´a pas pu être lu : le fichier est endommagé (octet "},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.sprache);
        SetSprache(f.sprache);
        TDokument d;
        skript.meldungen.clear();
        skript.details.clear();
        EXPECT_FALSE(DateiLaden(d, datei, TDateiArt::Dokument, skript));
        ASSERT_EQ(skript.meldungen.size(), 1u);
        EXPECT_TRUE(skript.meldungen[0].contains(QString::fromUtf8(f.text)))
            << qPrintable(skript.meldungen[0]);
        EXPECT_TRUE(skript.meldungen[0].endsWith(")."));
        EXPECT_FALSE(skript.details[0].isEmpty());
    }
    SetSprache(0);
}

TEST_F(DateiFehler, DamagedPageAndFormFilesAddNothing) {
    const QByteArray blatt = BlattDateiBytes(quelle);
    const QByteArray form = FormblattBytes(quelle);
    struct Fall {
        TDateiArt art;
        QByteArray bytes;
    };
    for (const Fall& f : {Fall{TDateiArt::Blatt, blatt.left(blatt.size() - 3)},
                          Fall{TDateiArt::Formblatt, form.left(form.size() - 3)},
                          Fall{TDateiArt::Formblatt, RecordBytes().i32(INT32_MIN).data()}}) {
        const QString datei = Pfad("teil");
        Schreiben(datei, f.bytes);
        TDokument d;
        Vorhanden(d);
        d.DokumentGeaendert = false;
        const QByteArray vorher = Zustand(d);
        const auto variablen = d.Variablen.Zeilen();
        EXPECT_FALSE(DateiLaden(d, datei, f.art, skript));
        EXPECT_EQ(Zustand(d), vorher);
        EXPECT_EQ(d.Variablen.Zeilen(), variablen);
    }
}

TEST_F(DateiFehler, AnotherMagicAddsPageOneInTheLanguageButNotForLibraries) {
    const QString datei = Pfad("fremd.trv");
    Schreiben(datei, "PK\x03\x04 this is a zip file");
    for (auto [sprache, name, meldung] :
         {std::tuple{0, "Blatt 1", "fremd.trv ist keine Torvi Datei"},
          std::tuple{1, "Page 1", "fremd.trv has not the Torvi file format."},
          std::tuple{2, "Page 1", "fremd.trv n´est pas un fichier au format Torvi."}}) {
        SetSprache(sprache);
        TDokument d;
        Vorhanden(d);
        skript.meldungen.clear();
        EXPECT_FALSE(DateiLaden(d, datei, TDateiArt::Dokument, skript));
        ASSERT_EQ(d.Seiten.size(), 2u);
        EXPECT_EQ(d.Seiten[1]->BlattName, name);
        EXPECT_EQ(d.AktivesBlatt, 1);
        ASSERT_EQ(skript.meldungen.size(), 1u);
        EXPECT_EQ(skript.meldungen[0], QString::fromUtf8(meldung));

        TEditor bibo;
        bibo.BlattName = "Bibliothek";
        EXPECT_FALSE(DateiLaden(bibo, datei, skript));
        EXPECT_EQ(bibo.BlattName, "Bibliothek");
        EXPECT_EQ(d.Seiten.size(), 2u);
    }
}

// The texts the user sees of a failed write and of a stored variable with another text, in
// each language, as the message interface receives them.
TEST_F(DateiFehler, MessagesAndQuestionsInEveryLanguage) {
    const QString unmoeglich = Pfad("datei") + "/plan.trv";
    Schreiben(Pfad("datei"), "x");
    TDokument blatt;
    blatt.NeuesBlatt("Quelle");
    blatt.Variablen.Setzen("Projekt", "Neu");
    const QByteArray blattBytes = BlattDateiBytes(blatt);
    const struct {
        int sprache;
        const char* schreiben;
        const char* frage;
    } faelle[] = {
        {0, "Die Datei \"%1\" kann nicht geschrieben werden.",
         "Die Variable \"Projekt\" ist bereits definiert.\rSoll der neue Inhalt \"Neu\" "
         "übernommen werden?"},
        {1, "The file \"%1\" can not be written.",
         "The variable \"Projekt\" is already defined.\rReplace with the new content \"Neu\" ?"},
        {2, "Le fichier \"%1\" n´a pas pu être sauvé.",
         "La variable \"Projekt\" est déjà définie.\rRemplacer avec la nouvelle valeur \"Neu\" ?"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.sprache);
        SetSprache(f.sprache);
        TSkript antworten;
        EXPECT_FALSE(DateiSpeichern(quelle, unmoeglich, TDateiArt::Dokument, antworten));
        ASSERT_EQ(antworten.meldungen.size(), 1u);
        EXPECT_EQ(antworten.meldungen[0], QString::fromUtf8(f.schreiben).arg(unmoeglich));

        TDokument d;
        d.NeuesBlatt("Vorhanden");
        d.Variablen.Setzen("PROJEKT", "Alt"); // asked about as the file spells it
        LeseBlattDatei(blattBytes, d, antworten);
        ASSERT_EQ(antworten.fragen.size(), 1u);
        EXPECT_EQ(antworten.fragen[0], QString::fromUtf8(f.frage));
    }
}

// Fails the second piece of every file, as a full disk would.
class TAbbrechenderSchreiber : public TDateiSchreiber {
protected:
    bool SchreibeStueck(QSaveFile& f, const char* daten, qint64 laenge) override {
        if (++stuecke_ > 1) return false;
        return TDateiSchreiber::SchreibeStueck(f, daten, laenge);
    }

private:
    int stuecke_ = 0;
};

TEST_F(DateiFehler, AWriteThatFailsMidwayLeavesTheOldFileAndTheFlags) {
    // Large enough for more than one piece.
    for (int i = 0; i < 3000; ++i)
        quelle.Aktiv()->Elemente.push_back(Linie({{float(i), 0}, {0, float(i)}}));
    const QString datei = Pfad("plan.trv");
    const QByteArray alt = "the old file";
    Schreiben(datei, alt);
    quelle.DokumentGeaendert = true;
    quelle.Aktiv()->UndoListe.push_back({});
    TAbbrechenderSchreiber schreiber;
    EXPECT_FALSE(DateiSpeichern(quelle, datei, TDateiArt::Dokument, skript, false, &schreiber));
    EXPECT_EQ(Lesen(datei), alt);
    EXPECT_TRUE(quelle.DokumentGeaendert);
    EXPECT_EQ(quelle.Aktiv()->UndoListe.size(), 1u);
    ASSERT_EQ(skript.meldungen.size(), 1u);
    EXPECT_EQ(skript.meldungen[0], "Die Datei \"" + datei + "\" kann nicht geschrieben werden.");
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{"plan.trv"});
}

TEST_F(DateiFehler, AFolderThatCannotBeWrittenLeavesTheOldFileAndTheFlags) {
    // A folder path through a plain file cannot be created by anyone.
    Schreiben(Pfad("datei"), "x");
    const QString unmoeglich = Pfad("datei") + "/plan.trv";
    quelle.DokumentGeaendert = true;
    EXPECT_FALSE(DateiSpeichern(quelle, unmoeglich, TDateiArt::Dokument, skript));
    EXPECT_TRUE(quelle.DokumentGeaendert);
    EXPECT_EQ(skript.meldungen.size(), 1u);
    EXPECT_EQ(Lesen(Pfad("datei")), "x");
}

TEST_F(DateiFehler, ADocumentWithoutPagesIsNotWrittenOverAGoodFile) {
    const QString datei = Pfad("plan.trv");
    Schreiben(datei, "the old file");
    TDokument leer;
    leer.DokumentGeaendert = true;
    EXPECT_FALSE(DateiSpeichern(leer, datei, TDateiArt::Dokument, skript));
    EXPECT_EQ(Lesen(datei), "the old file");
    EXPECT_TRUE(leer.DokumentGeaendert);
    ASSERT_EQ(skript.meldungen.size(), 1u);
    EXPECT_EQ(skript.meldungen[0], "Die Datei \"" + datei + "\" kann nicht geschrieben werden.");
}

// The checks of a child process: the first that failed is named on stderr and gives the exit
// code (its place in the list, from 1); 0 when all held.
struct TBefund {
    const char* was;
    bool gilt;
};
int ErsterFehler(std::span<const TBefund> befunde) {
    int nummer = 1;
    for (const TBefund& b : befunde) {
        if (!b.gilt) {
            std::fprintf(stderr, "failed in the child: %s\n", b.was);
            return nummer;
        }
        ++nummer;
    }
    return 0;
}

// Runs `pruefung` in a child process, which may give up rights or lower its limits without
// touching the test; its exit code, or 128 + the signal that ended it. The child leaves with
// _exit, so that it removes none of the test's temporary folders.
int ImKind(const std::function<int()>& pruefung) {
    std::fflush(nullptr);
    const pid_t kind = ::fork();
    if (kind == 0) ::_exit(pruefung());
    int status = 0;
    if (kind < 0 || ::waitpid(kind, &status, 0) != kind) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The user a root test runs as where a permission must bind: root passes any folder's mode.
constexpr uid_t kNiemand = 65534;
// Exit codes of a child that could not set up its check, beyond those of ErsterFehler.
constexpr int kKeinWechsel = 100;
constexpr int kNichtErreichbar = 101;

TEST_F(DateiFehler, AReadOnlyFolderLeavesTheOldFileAndTheFlags) {
    const QString nurLesen = Pfad("nurlesen");
    ASSERT_TRUE(QDir().mkdir(nurLesen));
    const QString datei = nurLesen + "/plan.trv";
    Schreiben(datei, "old");
    const bool root = ::geteuid() == 0;
    if (root) {
        // Folder and file belong to the user the save runs as, so only the folder's mode keeps
        // the save out.
        ASSERT_EQ(::chmod(qPrintable(ordner.path()), 0755), 0);
        ASSERT_EQ(::chown(qPrintable(nurLesen), kNiemand, kNiemand), 0);
        ASSERT_EQ(::chown(qPrintable(datei), kNiemand, kNiemand), 0);
    }
    ASSERT_EQ(::chmod(qPrintable(nurLesen), 0555), 0);
    const QString probe = nurLesen + "/probe.trv";
    auto speichern = [&] {
        if (root &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNiemand) != 0 || ::setuid(kNiemand) != 0))
            return kKeinWechsel;
        // A temporary folder below a private one cannot be reached by the ordinary user.
        if (root && Lesen(datei) != "old") return kNichtErreichbar;
        quelle.DokumentGeaendert = true;
        quelle.Aktiv()->UndoListe.push_back({});
        const bool gespeichert = DateiSpeichern(quelle, datei, TDateiArt::Dokument, skript);
        const TBefund befunde[] = {
            {"the save was refused", !gespeichert},
            {"the old file is kept", Lesen(datei) == "old"},
            {"the document stays changed", quelle.DokumentGeaendert},
            {"the undo history stays", quelle.Aktiv()->UndoListe.size() == 1},
            {"one message", skript.meldungen.size() == 1 &&
                                skript.meldungen[0] ==
                                    "Die Datei \"" + datei + "\" kann nicht geschrieben werden."},
            {"nothing else in the folder",
             QDir(nurLesen).entryList(QDir::Files) == QStringList{"plan.trv"}},
            // The folder's mode was what refused it: writable again, the same save works.
            {"the mode can be changed back", ::chmod(qPrintable(nurLesen), 0755) == 0},
            {"a writable folder takes the file",
             DateiSpeichern(quelle, probe, TDateiArt::Dokument, skript) &&
                 Lesen(probe) == DokumentBytes(quelle)},
        };
        return ErsterFehler(befunde);
    };
    // As root the save runs in a child as an ordinary user; otherwise here.
    const int ergebnis = root ? ImKind(speichern) : speichern();
    ::chmod(qPrintable(nurLesen), 0755);
    if (ergebnis == kKeinWechsel || ergebnis == kNichtErreichbar)
        GTEST_SKIP() << (ergebnis == kKeinWechsel
                             ? "this machine does not let a child give up root"
                             : "the temporary folder cannot be reached by an ordinary user");
    EXPECT_EQ(ergebnis, 0);
    EXPECT_EQ(Lesen(datei), "old");
}

// A file limit makes the system refuse the write part of the way through, as a full disk
// does: the document keeps its flags and the old file stays whole. Root is bound by the
// limit too.
TEST_F(DateiFehler, AWriteTheSystemRefusesMidwayLeavesTheOldFile) {
    for (int i = 0; i < 3000; ++i)
        quelle.Aktiv()->Elemente.push_back(Linie({{float(i), 0}, {0, float(i)}}));
    constexpr rlim_t kGrenze = 20000;
    ASSERT_GT(DokumentBytes(quelle).size(), qsizetype(4 * kGrenze));
    const QString datei = Pfad("plan.trv");
    const QByteArray alt = "the old file";
    Schreiben(datei, alt);
    const int ergebnis = ImKind([&] {
        const rlimit grenze{kGrenze, kGrenze};
        ::signal(SIGXFSZ, SIG_IGN); // the write fails with EFBIG instead of ending the process
        if (::setrlimit(RLIMIT_FSIZE, &grenze) != 0) return 100;
        quelle.DokumentGeaendert = true;
        quelle.Aktiv()->UndoListe.push_back({});
        const bool gespeichert = DateiSpeichern(quelle, datei, TDateiArt::Dokument, skript);
        const TBefund befunde[] = {
            {"the save was refused", !gespeichert},
            {"the old file is kept", Lesen(datei) == alt},
            {"the document stays changed", quelle.DokumentGeaendert},
            {"the undo history stays", quelle.Aktiv()->UndoListe.size() == 1},
            {"one message", skript.meldungen.size() == 1},
        };
        return ErsterFehler(befunde);
    });
    ASSERT_NE(ergebnis, 100) << "the file limit could not be set";
    EXPECT_EQ(ergebnis, 0);
    EXPECT_EQ(Lesen(datei), alt);
    // The partly written temporary file is gone too.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{"plan.trv"});
}

TEST_F(DateiFehler, SavingClearsFlagsAndHistoriesButABackupDoesNot) {
    const QString datei = Pfad("plan.trv");
    quelle.DokumentGeaendert = true;
    for (auto& s : quelle.Seiten) s->UndoListe.push_back({}), s->RedoListe.push_back({});
    EXPECT_TRUE(DateiSpeichern(quelle, Pfad("plan.bak"), TDateiArt::Dokument, skript, true));
    EXPECT_TRUE(quelle.DokumentGeaendert);
    EXPECT_EQ(quelle.Seiten[1]->UndoListe.size(), 1u);
    EXPECT_EQ(Lesen(Pfad("plan.bak")), DokumentBytes(quelle));
    EXPECT_TRUE(DateiSpeichern(quelle, datei, TDateiArt::Dokument, skript));
    EXPECT_FALSE(quelle.DokumentGeaendert);
    for (auto& s : quelle.Seiten) EXPECT_TRUE(s->UndoListe.empty() && s->RedoListe.empty());
    EXPECT_EQ(quelle.DokumentOrdner, ordner.path());
    EXPECT_TRUE(DateiSpeichern(quelle, Pfad("form.SBK"), TDateiArt::Formblatt, skript));
    EXPECT_EQ(quelle.FormblattOrdner, ordner.path());
    EXPECT_TRUE(skript.meldungen.empty());
}

TEST_F(DateiFehler, FilesOfEveryKindGoThroughDiskAndBack) {
    TSkript leise;
    ASSERT_TRUE(DateiSpeichern(quelle, Pfad("a.trv"), TDateiArt::Dokument, leise));
    ASSERT_TRUE(DateiSpeichern(quelle, Pfad("a.BLT"), TDateiArt::Blatt, leise));
    ASSERT_TRUE(DateiSpeichern(quelle, Pfad("a.SBK"), TDateiArt::Formblatt, leise));
    TEditor bibo;
    bibo.BlattName = "Bibo";
    bibo.Elemente.push_back(Vieleck({{1, 1}, {2, 2}, {3, 1}}));
    ASSERT_TRUE(DateiSpeichern(bibo, Pfad("a.LIB"), leise));

    TDokument d;
    ASSERT_TRUE(DateiLaden(d, Pfad("a.trv"), TDateiArt::Dokument, leise));
    EXPECT_EQ(DokumentBytes(d), DokumentBytes(quelle));
    ASSERT_TRUE(DateiLaden(d, Pfad("a.BLT"), TDateiArt::Blatt, leise));
    EXPECT_EQ(d.Seiten.size(), 3u);
    EXPECT_EQ(d.Seiten[2]->BlattName, "Stromlaufplan");
    const size_t vorher = d.Aktiv()->Elemente.size();
    ASSERT_TRUE(DateiLaden(d, Pfad("a.SBK"), TDateiArt::Formblatt, leise));
    EXPECT_EQ(d.Aktiv()->Elemente.size(), vorher + 1);
    TEditor gelesen;
    gelesen.Elemente.push_back(Linie({{0, 0}, {1, 1}}));
    ASSERT_TRUE(DateiLaden(gelesen, Pfad("a.LIB"), leise));
    EXPECT_EQ(gelesen.BlattName, "Bibo");
    EXPECT_EQ(gelesen.Elemente.size(), 1u); // the page replaces what the panel showed
    EXPECT_TRUE(leise.meldungen.empty());
    EXPECT_TRUE(leise.fragen.empty());
}

} // namespace
} // namespace torvi::test
