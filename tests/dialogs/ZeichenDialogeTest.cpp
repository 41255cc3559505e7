// The small dialogs of drawing: the value entry takes a comma for the decimal point and keeps
// itself open with the range message for a value outside its range or no number at all; the
// grid and special-shape dialogs give back what they were given and what the user changed.
#include "dialogs/RasterDlg.h"
#include "dialogs/VieleckDlg.h"
#include "dialogs/WertEingabeDlg.h"
#include "text/Sprache.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

using namespace torvi;

class ZeichenDialogeTest : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function: the data rows switch language, and the next test must start
    // in German.
    void cleanup() { SetSprache(0); }

    void WertEingabeKommaUndBereich_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("angenommen");
        QTest::addColumn<double>("ergebnis");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("meldung");
        // The bounds are formatted with the test's locale, so the expected messages match whatever
        // decimal separator it uses.
        const QString de = QStringLiteral("Der Wert muss zwischen %1 ... %2 liegen.")
                               .arg(QLocale().toString(0.17), QLocale().toString(33.3));
        const QString en = QStringLiteral("The value must be %1 ... %2 .")
                               .arg(QLocale().toString(0.17), QLocale().toString(33.3));
        // The comma is replaced by a point in the edit before parsing; "12,5" gives 12.5.
        QTest::newRow("comma") << 0 << "12,5" << true << 12.5 << "12.5" << QString();
        // With a point the text is left as typed, spaces included.
        QTest::newRow("point") << 0 << " 3.33 " << true << 3.33 << " 3.33 " << QString();
        // The lower bound itself is accepted.
        QTest::newRow("lower bound") << 0 << "0,17" << true << 0.17 << "0.17" << QString();
        QTest::newRow("above") << 0 << "40" << false << 0.0 << "40" << de;
        // The comma is replaced even when the value is then refused: "0,1" becomes "0.1", and the
        // English message names the range.
        QTest::newRow("below, English") << 1 << "0,1" << false << 0.0 << "0.1" << en;
        // Text that is no number gets the same range message.
        QTest::newRow("no number") << 0 << "abc" << false << 0.0 << "abc" << de;
    }
    void WertEingabeKommaUndBereich() {
        QFETCH(int, sprache);
        QFETCH(QString, eingabe);
        QFETCH(bool, angenommen);
        QFETCH(double, ergebnis);
        QFETCH(QString, edit);
        QFETCH(QString, meldung);
        SetSprache(sprache);
        TWertEingabeDlg dlg;
        QStringList gesagt;
        // Collects the messages the dialog would show, so a refused value can be checked without a
        // message box.
        dlg.OnMeldung = [&](const QString& m) { gesagt << m; };
        dlg.Untergrenze = 0.17;
        dlg.Obergrenze = 33.3;
        auto* e = dlg.findChild<QLineEdit*>(QStringLiteral("Edit1"));
        QVERIFY(e);
        e->setText(eingabe);
        // accept() is called directly, without exec(), so result() tells whether the check let the
        // dialog close.
        dlg.accept();
        QCOMPARE(dlg.result() == QDialog::Accepted, angenommen);
        QCOMPARE(e->text(), edit);
        if (angenommen) {
            QCOMPARE(dlg.Ergebnis, ergebnis);
            QVERIFY(gesagt.isEmpty());
        } else {
            QCOMPARE(gesagt, QStringList{meldung});
        }
    }

    void RasterDialogGibtSeineWerteZurueck() {
        TRasterDlg dlg;
        // The three values are Raster, Sichtbar and Kontrast, in that order.
        dlg.Setze({25, false, true});
        const TRasterWerte w = dlg.Werte();
        QCOMPARE(w.Raster, 25);
        QCOMPARE(w.Sichtbar, false);
        QCOMPARE(w.Kontrast, true);
        // Werte() reads the widgets at each call, so changes made in them are returned.
        dlg.findChild<QSpinBox*>(QStringLiteral("SE_Raster"))->setValue(50);
        dlg.findChild<QCheckBox*>(QStringLiteral("CB_RasterSichtbar"))->setChecked(true);
        QCOMPARE(dlg.Werte().Raster, 50);
        QCOMPARE(dlg.Werte().Sichtbar, true);
    }

    void SpezialformenMerkenSeiteUndWerte() {
        TVieleckDlg dlg;
        TSpezialform f;
        f.Seite = 2;
        f.TabSpalten = 4;
        f.TabZeilen = 6;
        f.TabText = true;
        dlg.Setze(f);
        // Seite selects the tab page that is shown.
        QCOMPARE(dlg.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->currentIndex(), 2);
        const TSpezialform g = dlg.Form();
        QCOMPARE(g.Seite, 2);
        QCOMPARE(g.TabSpalten, 4);
        QCOMPARE(g.TabZeilen, 6);
        QCOMPARE(g.TabText, true);
        dlg.findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
        // Form() takes the page from the tab widget's current index.
        QCOMPARE(dlg.Form().Seite, 1);
        QVERIFY(dlg.Form().Quadratisch());
    }
};

QTEST_MAIN(ZeichenDialogeTest)
#include "ZeichenDialogeTest.moc"
