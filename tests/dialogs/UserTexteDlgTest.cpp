// The text constants dialog: reading and sorting the file, the buttons, and that only the close
// button writes the file.
#include "dialogs/UserTexteDlg.h"
#include "SkriptRueckfragen.h"
#include "text/DokumentTexte.h"
#include "text/Sprache.h"

#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace torvi;

// Every test function gets from init() a new temporary folder, a file path inside it that does not
// exist yet, and a new dialog wired to the script.
class UserTexteDlgTest : public QObject {
    Q_OBJECT

    TSkriptRueckfragen skript;
    std::unique_ptr<QTemporaryDir> ordner;
    std::unique_ptr<TUserTexteDlg> dlg;
    QTableWidget* grid = nullptr;
    QString datei;

    void Anlegen(const QByteArray& inhalt) {
        QFile f(datei);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    // Gives "<fehlt>" when the file cannot be opened, so a missing file and an empty file give
    // different results.
    QByteArray Gelesen() const {
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    }
    void Klick(const char* name) { dlg->findChild<QPushButton*>(name)->click(); }
    void Schreiben(int zeile, const QString& t) {
        grid->setItem(zeile, 0, new QTableWidgetItem(t));
    }

private slots:
    void init() {
        SetSprache(0);
        skript = {};
        ordner = std::make_unique<QTemporaryDir>();
        QVERIFY(ordner->isValid());
        datei = ordner->filePath("USERTEXT.DAT");
        dlg = std::make_unique<TUserTexteDlg>(nullptr, &skript);
        grid = dlg->findChild<QTableWidget*>("StringGrid1");
        QVERIFY(grid);
    }

    void Lesen_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QStringList>("zeilen");
        // QByteArray() is null, so Lesen creates no file; the "leer" row passes a non-null empty
        // array and gets an empty file. Both give no rows.
        QTest::newRow("fehlt") << QByteArray() << QStringList{};
        QTest::newRow("leer") << QByteArray("") << QStringList{};
        QTest::newRow("sortiert ohne Ruecksicht auf Gross und Klein")
            << QByteArray("beta\r\nAlpha\r\ngamma\r\n") << QStringList{"Alpha", "beta", "gamma"};
        // A line of spaces and an empty line are dropped, but " z " keeps its spaces.
        QTest::newRow("nur Leerzeichen fallen weg, sonst bleibt der Rand")
            << QByteArray("  \r\n z \r\n\r\na\r\n") << QStringList{" z ", "a"};
        QTest::newRow("letzte Zeile ohne Umbruch") << QByteArray("b\r\na") << QStringList{"a", "b"};
        // The file holds Windows-1252 bytes, and the expected row shows them read as that code
        // page, not as UTF-8.
        QTest::newRow("Windows-1252") << QByteArray("Gr\xf6\xdf"
                                                    "e\r\n")
                                      << QStringList{QString::fromUtf8("Größe")};
    }
    void Lesen() {
        QFETCH(QByteArray, inhalt);
        QFETCH(QStringList, zeilen);
        if (!inhalt.isNull()) Anlegen(inhalt);
        dlg->SetzeDatei(datei);
        QCOMPARE(dlg->Texte(), zeilen);
        QCOMPARE(grid->rowCount(), int(zeilen.size()));
    }

    void SchliessenSortiertUndSchreibtDieDatei() {
        // Trace: rows b and d; Add gives row 2 set to "A", row 3 set to spaces and an empty row 4;
        // closing drops the blank rows and sorts A before b regardless of case.
        Anlegen("b\r\nd\r\n");
        dlg->SetzeDatei(datei);
        Klick("B_Add");
        Schreiben(2, "A");
        Klick("B_Add");
        Schreiben(3, "   ");
        Klick("B_Add");
        // Queued before Bearbeiten so that the click runs from the event loop while the dialog is
        // open.
        QTimer::singleShot(0, dlg.get(), [&] { Klick("OKBtn"); });
        QVERIFY(dlg->Bearbeiten());
        QCOMPARE(Gelesen(), QByteArray("A\r\nb\r\nd\r\n"));
        QCOMPARE(dlg->Texte(), (QStringList{"A", "b", "d"}));
    }

    void AbbrechenLaesstDieDateiAberBehaeltDieZeilen() {
        Anlegen("a\r\nb\r\n");
        dlg->SetzeDatei(datei);
        Schreiben(0, "geaendert");
        // Cancel closes without writing, yet the edited cell still shows in Texte().
        QTimer::singleShot(0, dlg.get(), [&] { dlg->reject(); });
        QVERIFY(!dlg->Bearbeiten());
        QCOMPARE(Gelesen(), QByteArray("a\r\nb\r\n"));
        QCOMPARE(dlg->Texte(), (QStringList{"geaendert", "b"}));
    }

    void ZeileLoeschenEntferntAuchDieLetzte() {
        Anlegen("a\r\nb\r\nc\r\n");
        dlg->SetzeDatei(datei);
        grid->setCurrentCell(1, 0);
        Klick("B_Delete");
        QCOMPARE(dlg->Texte(), (QStringList{"a", "c"}));
        Klick("B_Delete");
        Klick("B_Delete");
        QCOMPARE(dlg->Texte(), QStringList{});
        // A fourth delete on an empty grid leaves zero rows.
        Klick("B_Delete");
        QCOMPARE(grid->rowCount(), 0);
        QVERIFY(dlg->Speichern());
        // Speichern writes an empty file rather than none: Gelesen would give "<fehlt>" otherwise.
        QCOMPARE(Gelesen(), QByteArray());
    }

    void NichtSchreibbarMeldetUndBleibtOffen() {
        // The folder "fehlt" does not exist inside the temporary folder, so writing the file
        // fails.
        dlg->SetzeDatei(ordner->filePath("fehlt/USERTEXT.DAT"));
        Klick("B_Add");
        Schreiben(0, "Text");
        dlg->show();
        Klick("OKBtn");
        // A failed write keeps the dialog shown, reports one error through the script and keeps
        // the row.
        QVERIFY(dlg->isVisible());
        QCOMPARE(skript.meldungen.size(), size_t(1));
        QCOMPARE(skript.meldungen[0].art, TMeldungsArt::Fehler);
        QVERIFY(skript.meldungen[0].text.startsWith("Die Datei \""));
        QCOMPARE(dlg->Texte(), QStringList{"Text"});
        dlg->reject();
    }
};

QTEST_MAIN(UserTexteDlgTest)
#include "UserTexteDlgTest.moc"
