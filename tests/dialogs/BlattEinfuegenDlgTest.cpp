// The insert-page dialog: target index by choice, the enabling of the page field, and that the
// choice stays between uses.
#include "dialogs/BlattEinfuegenDlg.h"
#include "text/Sprache.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

using namespace torvi;

// Each test gets its own dialog from init; the remembered choice is tested across calls on one
// dialog object.
class BlattEinfuegenDlgTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TBlattEinfuegenDlg> dlg;

    // Lookups by object name; either returns null when the control is missing.
    QRadioButton* Radio(const QString& name) const { return dlg->findChild<QRadioButton*>(name); }
    QSpinBox* Feld() const { return dlg->findChild<QSpinBox*>("SE_Blatt"); }

private slots:
    // German and a fresh dialog before every test.
    void init() {
        SetSprache(0);
        dlg = std::make_unique<TBlattEinfuegenDlg>();
    }

    // A new dialog starts at "last page", with the page label and field disabled and the field
    // starting at 1.
    void AmAnfangIstLetztesBlattGewaehlt() {
        QVERIFY(Radio("RB_Ende")->isChecked());
        QVERIFY(!dlg->findChild<QLabel*>("L_Blatt")->isEnabled());
        QVERIFY(!Feld()->isEnabled());
        QCOMPARE(Feld()->minimum(), 1);
    }

    void VorbereitenSetztGrenzeUndAktivesBlatt() {
        // Vorbereiten(pages, active) sets the field's maximum to the page count and its value to
        // active+1: (3,1) gives 2, (5,4) gives 5, and (2,4) would give 5 but is held at the
        // maximum 2.
        dlg->Vorbereiten(3, 1);
        QCOMPARE(Feld()->maximum(), 3);
        QCOMPARE(Feld()->value(), 2);
        dlg->Vorbereiten(5, 4);
        QCOMPARE(Feld()->value(), 5);
        dlg->Vorbereiten(2, 4);
        QCOMPARE(Feld()->value(), 2);
    }

    // Pages "A", "B", "C" with "B" active unless the row says otherwise.
    void Zielindex_data() {
        // Vor gives field-1, Nach gives the field, Anfang 0, Ende the page count; in the last row
        // 9 is held at the maximum 2, so Nach gives 2.
        QTest::addColumn<QString>("wahl");
        QTest::addColumn<int>("seiten");
        QTest::addColumn<int>("blatt");
        QTest::addColumn<int>("ziel");
        QTest::addColumn<bool>("feldFrei");
        QTest::newRow("vor 1 wird das erste") << "RB_Vor" << 3 << 1 << 0 << true;
        QTest::newRow("nach 3 wird das letzte") << "RB_Nach" << 3 << 3 << 3 << true;
        QTest::newRow("vor dem aktiven") << "RB_Vor" << 3 << 2 << 1 << true;
        QTest::newRow("nach dem aktiven") << "RB_Nach" << 3 << 2 << 2 << true;
        QTest::newRow("erstes") << "RB_Anfang" << 3 << 3 << 0 << false;
        QTest::newRow("letztes") << "RB_Ende" << 3 << 1 << 3 << false;
        QTest::newRow("letztes bei einem Blatt") << "RB_Ende" << 1 << 1 << 1 << false;
        QTest::newRow("Feld ueber der Grenze") << "RB_Nach" << 2 << 9 << 2 << true;
    }
    void Zielindex() {
        QFETCH(QString, wahl);
        QFETCH(int, seiten);
        QFETCH(int, blatt);
        QFETCH(int, ziel);
        QFETCH(bool, feldFrei);
        // Prepared before the field is set, so the maximum already equals the page count and a
        // larger value is cut to it.
        dlg->Vorbereiten(seiten, 1);
        Radio(wahl)->click();
        Feld()->setValue(blatt);
        QCOMPARE(dlg->Zielindex(seiten), ziel);
        // The field and its label are enabled only for Vor and Nach.
        QCOMPARE(Feld()->isEnabled(), feldFrei);
        QCOMPARE(dlg->findChild<QLabel*>("L_Blatt")->isEnabled(), feldFrei);
    }

    void DieWahlBleibtZwischenDenAufrufen() {
        // BlattPosition runs the dialog and waits for it to close, so the clicks are queued to run
        // inside its event loop.
        QTimer::singleShot(0, dlg.get(), [&] {
            Radio("RB_Vor")->click();
            Feld()->setValue(1);
            dlg->findChild<QPushButton*>("OKBtn")->click();
        });
        // Vor with field 1 gives index 0.
        QCOMPARE(dlg->BlattPosition(3, 1), std::optional<int>(0));
        bool vorGewaehlt = false;
        int feld = 0;
        QTimer::singleShot(0, dlg.get(), [&] {
            vorGewaehlt = Radio("RB_Vor")->isChecked();
            feld = Feld()->value();
            dlg->findChild<QPushButton*>("OKBtn")->click();
        });
        // Vor is still chosen; the field shows 4 from active page 3, so the index is 4-1 = 3.
        QCOMPARE(dlg->BlattPosition(4, 3), std::optional<int>(3));
        QVERIFY(vorGewaehlt);
        QCOMPARE(feld, 4);
    }

    void AbbrechenGibtNichts() {
        QTimer::singleShot(0, dlg.get(),
                           [&] { dlg->findChild<QPushButton*>("CancelBtn")->click(); });
        // Cancel gives no position at all.
        QCOMPARE(dlg->BlattPosition(3, 1), std::nullopt);
    }
};

// Creates the QApplication and runs each private slot.
QTEST_MAIN(BlattEinfuegenDlgTest)
#include "BlattEinfuegenDlgTest.moc"
