// The list windows: page choice, renumbering order, the component list window (options, RTF
// save and open, PDF print, export), contact and link grids, and the search window's edit.
#include "../dialogs/SkriptRueckfragen.h"
#include "ListenFixture.h"
#include "io/DateiLesen.h"
#include "lists/AutoNumDlg.h"
#include "lists/ListenBefehle.h"
#include "lists/SListExportDlg.h"
#include "lists/SListForm.h"
#include "lists/Suchen.h"
#include "lists/VerbindungslistenDlg.h"
#include "text/ListenTexte.h"
#include "text/Sprache.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>
#include <sys/stat.h>

using namespace torvi;

// One document is built in initTestCase and shared by every slot; the slots run in declaration
// order, so a change one slot makes, such as R1's value becoming 22k in the search slot, is still
// there for the slots after it.
class ListenFensterTest : public QObject {
    Q_OBJECT

    TDokument d;
    // Collects the messages the windows would show; the slots read meldungen to check the text and
    // the number of messages.
    TSkriptRueckfragen rueckfragen;
    QTemporaryDir ordner;
    // The path that both file prompts of Wahl return, so a slot sets it before any action that
    // asks for a file; it stays empty until the export slot sets it.
    QString naechsteDatei;

    // Builds a file choice whose open and save prompts ignore their arguments and return
    // naechsteDatei without showing a dialog. The lambdas capture this, so the result must not
    // outlive the test object.
    TListenDateiwahl Wahl() {
        TListenDateiwahl w;
        w.oeffnen = [this](const QString&) { return naechsteDatei; };
        w.speichern = [this](const QString&, const QString&) { return naechsteDatei; };
        w.rueckfragen = &rueckfragen;
        return w;
    }

private slots:
    void initTestCase() {
        // Language 0 is the one whose texts the expected strings use, e.g. "Stückliste erstellen".
        SetSprache(0);
        // Page Eins gets T1, R1 and R2; page Zwei gets R10 and K1, whose contact A1 reads "Spule".
        // All are numbered automatically, so each shows its prefix plus its number.
        TEditor& s1 = d.NeuesBlatt("Eins");
        TEditor& s2 = d.NeuesBlatt("Zwei");
        test::Hinzu(s1, {"T", 1, true, "BC547 (NPN)"});
        test::Hinzu(s1, {"R", 1, true, "10k;1%"});
        test::Hinzu(s1, {"R", 2, true, "10k;1%"});
        test::Hinzu(s2, {"R", 10, true, "1k"});
        TBauteil& k = test::Hinzu(s2, {"K", 1, true, "Relais"});
        test::KontaktHinzu(k, "A1", "Spule");
    }

    // Runs before each slot, so message counts inside a slot start from zero.
    void init() { rueckfragen.meldungen.clear(); }

    void SeitenwahlMitAktivemBlatt() {
        TAutoNumDlg dlg;
        // The last argument is the active page index, and only that page starts out chosen.
        dlg.Vorbereiten(texte::kStuecklisteErstellen, {}, {"Eins", "Zwei", "Drei"}, 1);
        QCOMPARE(dlg.windowTitle(), QString("Stückliste erstellen"));
        QCOMPARE(dlg.Gewaehlt(), std::vector<int>{1});
        dlg.findChild<QPushButton*>("B_Alle")->click();
        QCOMPARE(dlg.Gewaehlt(), (std::vector<int>{0, 1, 2}));
        dlg.findChild<QPushButton*>("B_Keine")->click();
        QVERIFY(dlg.Gewaehlt().empty());
        QVERIFY(!dlg.findChild<QListWidget*>("LB_Seiten")->accessibleName().isEmpty());
    }

    void OrdnungUndRaster() {
        TAutoNum2Dlg dlg;
        auto* gruppe = dlg.findChild<QGroupBox*>("GB_Raster");
        dlg.Vorbereiten(0, 100);
        QVERIFY(!gruppe->isEnabled());
        dlg.findChild<QRadioButton*>("RB_Links")->click();
        QVERIFY(gruppe->isEnabled());
        // The spin box works in tenths of Raster: 25 in the field reads back as 250.
        dlg.findChild<QSpinBox*>("SE_Raster")->setValue(25);
        QCOMPARE(int(dlg.Modus()), 2);
        QCOMPARE(dlg.Raster(), 250);
        dlg.Vorbereiten(1, 2000); // beyond the field: its largest value
        QCOMPARE(int(dlg.Modus()), 1);
        // 2000 is more than the field holds, so it is clamped to the field's maximum, which reads
        // back as 500; preparing with order 1 also switches the mode from 2 to 1.
        QCOMPARE(dlg.Raster(), 500);
    }

    void StuecklisteOptionenUndStatus() {
        TSListForm f;
        f.Dateiwahl = Wahl();
        // Both pages, with values not collected: Stückliste, " ", K1, " ", R1, R2, R10, " ", T1
        // makes the nine lines the status bar counts, with R10 after R2 in natural order.
        f.Zeigen(d, {0, 1});
        const QString text = f.Textfeld().toPlainText();
        QVERIFY(text.startsWith("Stückliste\n \nK1\t= Relais\n \nR1\t= 10k;1%"));
        QCOMPARE(f.findChild<QLabel*>("StatusBar1")->text(), QString(" Zeilen: 9"));
        // Checking this box collects equal values, so R1 and R2 merge into one line with a count.
        f.findChild<QCheckBox*>("RB_Werte")->click();
        QVERIFY(f.Textfeld().toPlainText().contains("R1,R2\t= 2 x 10k;1%"));
        QCOMPARE(f.Absaetze().front().titel, true);
        // The title is formatted as a title.
        const QTextBlock erster = f.Textfeld().document()->begin();
        // The title's first fragment is underlined and set at 14 points.
        QVERIFY(erster.begin().fragment().charFormat().fontUnderline());
        QCOMPARE(erster.begin().fragment().charFormat().fontPointSize(), 14.0);
    }

    void RtfSpeichernOeffnenUndExport() {
        TSListForm f;
        f.Dateiwahl = Wahl();
        // Page Eins only, so the rows are R1, R2 and T1, with the R group before T.
        f.Zeigen(d, {0});
        const QString datei = ordner.filePath("liste.rtf");
        QVERIFY(f.Speichern(datei));
        const QString vorher = f.Textfeld().toPlainText();
        // Generated: the value with brackets stays whole.
        auto zeilen = f.ExportZeilen({});
        QCOMPARE(zeilen.back()[1], QString("BC547 (NPN)"));
        f.Erzeugen();
        QVERIFY(f.Oeffnen(datei));
        QCOMPARE(f.Textfeld().toPlainText(), vorher);
        // Read back from text: the last bracket is taken as comment, as the text cannot tell.
        zeilen = f.ExportZeilen({});
        QCOMPARE(zeilen.back()[1], QString("BC547"));
        QCOMPARE(zeilen.back()[2], QString("NPN"));
        // A damaged file leaves the text and says why.
        const QString kaputt = ordner.filePath("kaputt.rtf");
        QFile k(kaputt);
        QVERIFY(k.open(QIODevice::WriteOnly));
        // An RTF header followed by 5000 unclosed groups, which reading refuses.
        k.write("{\\rtf1 " + QByteArray(5000, '{'));
        k.close();
        QVERIFY(!f.Oeffnen(kaputt));
        // Exactly one message, and it names the file that failed.
        QCOMPARE(rueckfragen.meldungen.size(), size_t(1));
        QVERIFY(rueckfragen.meldungen[0].text.contains("kaputt.rtf"));
        QCOMPARE(f.Textfeld().toPlainText(), vorher);
        // A FIFO without a writer or a device is refused before a byte is read, with why.
        const QString fifo = ordner.filePath("fifo.rtf");
        // A FIFO with no writer would block a plain read; /dev/zero would never end. Both must be
        // turned down with the kLeseKeineDatei text.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        for (const QString& keine : {fifo, QStringLiteral("/dev/zero")}) {
            QVERIFY(!f.Oeffnen(keine));
            QVERIFY(rueckfragen.meldungen.back().text.contains(Tr3(texte::kLeseKeineDatei)));
        }
        QCOMPARE(f.Textfeld().toPlainText(), vorher);
    }

    void DruckInPdf() {
        TSListForm f;
        // No file choice is set here: DruckenPdf gets the target path directly.
        f.Zeigen(d, {0, 1});
        const QString datei = ordner.filePath("liste.pdf");
        QVERIFY(f.DruckenPdf(datei));
        QFile pdf(datei);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // A PDF file starts with these five bytes.
        QVERIFY(pdf.read(5) == "%PDF-");
    }

    void ExportDateiMitTrennerUndQuoting() {
        TSListForm f;
        f.Zeigen(d, {0});
        TSListExportDlg& e = f.Export();
        e.Dateiwahl = Wahl();
        e.findChild<QCheckBox*>("CB_Feldnamen")->setChecked(true);
        // Refreshes the grid from the options: row 0 holds the field names and row 1 the first
        // component, R1.
        e.VorschauErneuern();
        auto* grid = e.findChild<QTableWidget*>("StringGrid1");
        QCOMPARE(grid->item(0, 0)->text(), QString("Bezeichner"));
        QCOMPARE(grid->item(1, 1)->text(), QString("10k;1%"));
        naechsteDatei = ordner.filePath("export.txt");
        // Speichern asks for a path through the save prompt, which returns naechsteDatei.
        QVERIFY(e.Speichern());
        QFile datei(naechsteDatei);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        // The separator is ';', so "10k;1%" is quoted and "BC547 (NPN)" is not; lines end in CRLF,
        // the empty comment stays empty, and no blank row separates the R and T groups.
        QCOMPARE(datei.readAll(), QByteArray("Bezeichner;Wert;Kommentar\r\nR1;\"10k;1%\";\r\n"
                                             "R2;\"10k;1%\";\r\nT1;BC547 (NPN);\r\n"));
        e.findChild<QRadioButton*>("RB_Tab")->setChecked(true);
        // With a tab as the separator the same value needs no quotes.
        QVERIFY(e.Dateitext().contains("R1\t10k;1%\t\r\n"));
    }

    void KontaktUndLinkGrids() {
        TKontaktListeDlg k;
        k.Rueckfragen = &rueckfragen;
        // Each row is one tab-separated string: page, component, contact, text.
        k.Zeigen({"Zwei\tK1\tA1\tSpule"});
        QCOMPARE(k.Grid().rowCount(), 1);
        QCOMPARE(k.Grid().item(0, 3)->text(), QString("Spule"));
        k.Kopieren();
        // Copying puts the rows on the clipboard, each ending in CRLF, and reports it through
        // rueckfragen.
        QCOMPARE(QApplication::clipboard()->text(), QString("Zwei\tK1\tA1\tSpule\r\n"));
        QCOMPARE(rueckfragen.meldungen.back().text,
                 QString("Die Kontaktdaten wurden in die Zwischenablage kopiert"));
        TLinkListeDlg l;
        l.Fuellen({});
        QCOMPARE(l.Grid().rowCount(), 1); // the header and one empty row
        QCOMPARE(l.Grid().columnCount(), 5);
    }

    void SucheWertBearbeitenUndVeralteteZeile() {
        TF_Suchen s;
        s.Dokument = &d;
        s.Rueckfragen = &rueckfragen;
        int geaendert = -1;
        s.OnGeaendert = [&](int seite) { geaendert = seite; };
        // The window is shown so that the edit's isVisible can become true.
        s.show();
        s.findChild<QLineEdit*>("E_Bez")->setText("R1");
        s.Suchen();
        // The search text R1 matches R10 as well.
        QCOMPARE(s.Liste().rowCount(), 2); // R1, R10
        QCOMPARE(s.findChild<QLabel*>("StatusBar1")->text(), QString(" Gefunden: 2 Bauteile"));
        // Escape restores the cell.
        s.Liste().setCurrentCell(0, 1);
        s.EditOeffnen(0);
        s.Edit().setText("verworfen");
        QTest::keyClick(&s.Edit(), Qt::Key_Escape);
        QVERIFY(s.Edit().isHidden());
        QCOMPARE(s.Liste().item(0, 1)->text(), QString("10k;1%"));
        // Down takes the text and moves on to the next row.
        s.EditOeffnen(0);
        s.Edit().setText("22k");
        QTest::keyClick(&s.Edit(), Qt::Key_Down);
        QCOMPARE(s.Liste().currentRow(), 1);
        QVERIFY(s.Edit().isVisible());
        QCOMPARE(s.Liste().item(0, 1)->text(), QString("22k"));
        // The change is reported with the page index of the component, 0, marks the document as
        // changed and leaves one undo step on that page.
        QCOMPARE(geaendert, 0);
        // ZeilenZiel resolves a search hit back to the component in the document.
        const auto ziel = ZeilenZiel(d, s.Treffer()[0]);
        QCOMPARE(ziel.bauteil->WertText->Text, QString("22k"));
        QVERIFY(d.DokumentGeaendert);
        QCOMPARE(d.Seiten[0]->UndoListe.size(), size_t(1));
        // Closes the edit that the Down key left open on row 1.
        s.EditSchliessen(false);
        // The component deleted: the row gives the message and changes nothing.
        auto weg = std::move(d.Seiten[1]->Elemente[0]); // R10
        d.Seiten[1]->Elemente.erase(d.Seiten[1]->Elemente.begin());
        // Row 1 now points to a component that is gone: both calls refuse, and each gives one
        // message.
        QVERIFY(!s.Zeigen(1));
        QVERIFY(!s.WertSetzen(1, "x"));
        QCOMPARE(rueckfragen.meldungen.size(), size_t(2));
        QCOMPARE(rueckfragen.meldungen[0].text, QString("Das Bauteil ist nicht mehr vorhanden."));
        // Put back at the front, so index 0 of page Zwei is R10 again for the next slot.
        d.Seiten[1]->Elemente.insert(d.Seiten[1]->Elemente.begin(), std::move(weg));
        s.close();
    }

    // Show: the row's page becomes the active one at the zoom of the page left, the component
    // alone is selected there.
    void ZeigenWechseltBlattUndWaehltAus() {
        QWidget fenster;
        TListenBefehle befehle(&fenster, d, Wahl());
        int aktiviert = -1;
        // The callback also sets AktivesBlatt, so the command sees the page switch it asked for.
        befehle.BlattAktivieren = [&](int s) {
            aktiviert = s;
            d.AktivesBlatt = s;
        };
        d.AktivesBlatt = 0;
        // A zoom on the page being left and a selection on each page, so the test can check that
        // Show carries the zoom over and clears the old selection.
        d.Seiten[0]->SetzeZoom(0.5);
        d.Seiten[0]->Elemente[0]->SetSelected(true);
        d.Seiten[1]->Elemente[1]->SetSelected(true);
        // Exactly one hit, R10 on page Zwei.
        const auto zeilen = BauteileSuchen(d, "R10", "", true);
        QCOMPARE(zeilen.size(), size_t(1));
        befehle.Zeigen(zeilen[0], ZeilenZiel(d, zeilen[0]));
        QCOMPARE(aktiviert, 1);
        QCOMPARE(d.Seiten[1]->Zoom(), 0.5f);
        QVERIFY(!d.Seiten[0]->Elemente[0]->Selected);
        QVERIFY(d.Seiten[1]->Elemente[0]->Selected);
        QVERIFY(!d.Seiten[1]->Elemente[1]->Selected);
        // Clears the selection, so the shared document ends this slot unselected.
        d.Seiten[1]->Elemente[0]->SetSelected(false);
    }
};

QTEST_MAIN(ListenFensterTest)
#include "ListenFensterTest.moc"
