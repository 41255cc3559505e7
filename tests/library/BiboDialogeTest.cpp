// The library folder dialogs: editing the folder list in place, and copying, moving and
// deleting library files between two folders without ever overwriting one.
#include "library/BiboDialoge.h"

#include "dialogs/SkriptRueckfragen.h"
#include "io/Datei.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace torvi {
namespace {

// Each test gets its own temporary folder and a scripted answerer: its dialogs take the next entry
// of `fragen.antworten` as the reply and record each question text in `fragen.fragen`.
class BiboDialoge : public ::testing::Test {
protected:
    QTemporaryDir dir;
    TSkriptRueckfragen fragen;
    // Returns the folder with a trailing '/' and creates it, so the tests can append file names
    // directly.
    QString Ordner(const char* name) {
        const QString o = dir.path() + QLatin1Char('/') + QLatin1String(name) + QLatin1Char('/');
        QDir().mkpath(o);
        return o;
    }
    // Writes a library file holding one page named `name`; `LeseSeitenName` reads that name back,
    // which tells which file a copy came from.
    void Seite(const QString& datei, const QString& name) {
        TEditor s;
        s.BlattName = name;
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(BibliothekBytes(s));
    }
    // Sorted by name, so the expected lists compare in a fixed order.
    static QStringList Dateien(const QString& ordner) {
        return QDir(ordner).entryList(QDir::Files, QDir::Name);
    }
};

TEST_F(BiboDialoge, KopierenUeberschreibtNie) {
    const QString a = Ordner("a"), b = Ordner("b");
    Seite(a + "LIB1.LIB", "Quelle");
    Seite(b + "LIB1.LIB", "Eins");
    Seite(b + "LIB2.LIB", "Zwei");
    // In b, LIB1.LIB and LIB2.LIB are taken, so the copy gets LIB3.LIB and b's own LIB1.LIB keeps
    // the page "Eins".
    const QString ziel = BiboDateiKopieren(a + "LIB1.LIB", b, false);
    EXPECT_EQ(QFileInfo(ziel).fileName(), QStringLiteral("LIB3.LIB"));
    EXPECT_EQ(*LeseSeitenName(b + "LIB1.LIB"), QStringLiteral("Eins"));
    EXPECT_EQ(*LeseSeitenName(ziel), QStringLiteral("Quelle"));
    EXPECT_TRUE(QFileInfo::exists(a + "LIB1.LIB"));
    // Moving keeps a free name and removes the source.
    Seite(a + "EIGEN.LIB", "Eigen");
    // EIGEN.LIB is free in b, so the moved file keeps its name.
    EXPECT_EQ(QFileInfo(BiboDateiKopieren(a + "EIGEN.LIB", b, true)).fileName(),
              QStringLiteral("EIGEN.LIB"));
    EXPECT_FALSE(QFileInfo::exists(a + "EIGEN.LIB"));
    // A source that does not exist gives an empty path.
    EXPECT_TRUE(BiboDateiKopieren(a + "FEHLT.LIB", b, true).isEmpty());
}

TEST_F(BiboDialoge, VerzeichnisListeWirdSofortGeaendert) {
    TBiboOrdnerListe liste = {{"Standard", Ordner("std")}, {"User", Ordner("user")}};
    // The dialog edits `liste` itself, so each change shows in the caller's list at once.
    TBiboVerzeichnisDlg dlg(nullptr, liste, 1, fragen);
    auto* name = dlg.findChild<QLineEdit*>("E_Name");
    auto* lb = dlg.findChild<QListWidget*>("LB1");
    ASSERT_TRUE(name && lb);
    EXPECT_EQ(name->text(), QStringLiteral("User"));
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Meine Bauteile, sehr lang benannt, zu lang"));
    // The typed name is longer than 30 characters, and the entry keeps only the first 30.
    EXPECT_EQ(liste[1].name.size(), 30);
    EXPECT_EQ(lb->item(1)->text(), liste[1].name);
    // New: an entry "Neu", the browser opens at once, the chosen folder ends in '/'.
    dlg.OnOrdnerWaehlen = [this](const QString&) { return dir.path() + "/neu"; };
    dlg.Neu();
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_EQ(liste[2].name, QStringLiteral("Neu"));
    EXPECT_EQ(liste[2].ordner, dir.path() + "/neu/");
    EXPECT_EQ(dlg.Auswahl(), 2);
    // Delete asks; the position stays or moves to the previous entry at the end.
    fragen.antworten = {false, true, true};
    dlg.Loeschen();
    EXPECT_EQ(liste.size(), 3u);
    EXPECT_EQ(fragen.fragen.value(0), QStringLiteral("Eintrag \"Neu\" wirklich entfernen?"));
    dlg.Loeschen();
    EXPECT_EQ(liste.size(), 2u);
    EXPECT_EQ(dlg.Auswahl(), 1);
    lb->setCurrentRow(0);
    dlg.Loeschen();
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(dlg.Auswahl(), 0);
    EXPECT_EQ(liste[0].name.left(5), QStringLiteral("Meine"));
}

// Both sides start on folder A; selecting index 1 on side 1 shows folder B there.
TEST_F(BiboDialoge, VerwaltenKopiertVerschiebtLoescht) {
    const QString a = Ordner("a"), b = Ordner("b");
    Seite(a + "LIB1.LIB", "Quelle");
    Seite(a + "LIB2.LIB", "Zweite");
    Seite(b + "LIB1.LIB", "Eins");
    TBiboOrdnerListe liste = {{"A", a}, {"B", b}};
    TBiboVerwaltenDlg dlg(nullptr, liste, fragen);
    dlg.Auswahl(1)->setCurrentIndex(1);
    ASSERT_EQ(dlg.Liste(0)->topLevelItemCount(), 2);
    ASSERT_EQ(dlg.Liste(1)->topLevelItemCount(), 1);
    EXPECT_EQ(dlg.Liste(0)->topLevelItem(0)->text(0), QStringLiteral("Quelle"));
    dlg.Liste(0)->topLevelItem(0)->setSelected(true);
    // Copying "Quelle" into b, where LIB1.LIB is taken, gives LIB2.LIB.
    dlg.Kopieren(0, false);
    EXPECT_EQ(Dateien(b), (QStringList{"LIB1.LIB", "LIB2.LIB"}));
    EXPECT_EQ(*LeseSeitenName(b + "LIB2.LIB"), QStringLiteral("Quelle"));
    EXPECT_EQ(dlg.Liste(1)->topLevelItemCount(), 2);
    dlg.Liste(0)->topLevelItem(1)->setSelected(true); // "Zweite"
    // Moving "Zweite" finds LIB1 and LIB2 taken in b, so it becomes LIB3.LIB and leaves a.
    dlg.Kopieren(0, true);
    EXPECT_EQ(Dateien(a), (QStringList{"LIB1.LIB"}));
    EXPECT_EQ(Dateien(b), (QStringList{"LIB1.LIB", "LIB2.LIB", "LIB3.LIB"}));
    // A declined delete still asks one question and keeps all three files.
    fragen.antworten = {false};
    dlg.Liste(1)->topLevelItem(0)->setSelected(true);
    dlg.Loeschen(1);
    EXPECT_EQ(Dateien(b).size(), 3);
    ASSERT_EQ(fragen.fragen.size(), 1);
    EXPECT_TRUE(fragen.fragen[0].startsWith(QStringLiteral("Datei \"")));
    fragen.antworten = {true};
    dlg.Liste(1)->topLevelItem(0)->setSelected(true);
    dlg.Loeschen(1);
    EXPECT_EQ(Dateien(b).size(), 2);
}

} // namespace
} // namespace torvi
