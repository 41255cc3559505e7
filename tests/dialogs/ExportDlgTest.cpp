// The export dialog: enabling by format, the size and memory arithmetic on every change, the
// question before a large bitmap (BMP only), and its texts in the three languages.
#include "dialogs/ExportDlg.h"
#include "SkriptRueckfragen.h"
#include "text/Sprache.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>

using namespace torvi;

// Each test function gets a fresh dialog from init(), which QtTest runs before every one of them,
// so a format or slider change never carries into the next test.
class ExportDlgTest : public QObject {
    Q_OBJECT

    TSkriptRueckfragen skript;
    // Built with skript, so the dialog's question about a large bitmap lands in skript.fragen and
    // takes its answer from skript.antworten.
    std::unique_ptr<TExportDlg> dlg;

    QRadioButton* Radio(const char* name) const { return dlg->findChild<QRadioButton*>(name); }
    QString Wert(const char* name) const { return dlg->findChild<QLabel*>(name)->text(); }
    QSlider* Regler() const { return dlg->findChild<QSlider*>("TrackBar"); }

private slots:
    void init() {
        SetSprache(0);
        // Cleared before the dialog is built: the dialog is given this object, and its recorded
        // questions and queued answers must start empty.
        skript = {};
        dlg = std::make_unique<TExportDlg>(skript);
        // A drawing of 100 mm x 50 mm with its border.
        dlg->SetzeGroesse(108, 58);
    }

    void AmAnfangGifInFarbeMit150Dpi() {
        QVERIFY(Radio("RB_GIF")->isChecked());
        QVERIFY(Radio("RB_Farbe")->isChecked());
        QVERIFY(!Radio("RB_SW")->isEnabled());
        QCOMPARE(Regler()->minimum(), 20);
        QCOMPARE(Regler()->maximum(), 300);
        QCOMPARE(Regler()->tickInterval(), 20);
        QCOMPARE(dlg->Dpi(), 150);
        QCOMPARE(Wert("L_OriginalWert"), QString("108.0 mm x 58.0 mm"));
        QCOMPARE(Wert("L_DpiWert"), QString("150 dpi"));
        // 108 mm / 25.4 × 150 dpi ≈ 637.8 and 58 mm / 25.4 × 150 ≈ 342.5, so the expected sizes
        // are the rounded pixel counts.
        QCOMPARE(Wert("L_PixelWert"), QString("638 x 343"));
        // Memory is shown only for BMP; for GIF the value reads "-" and its caption is greyed.
        QCOMPARE(Wert("L_SpeicherWert"), QString("-"));
        QVERIFY(!dlg->findChild<QLabel*>("L_Speicher")->isEnabled());
    }

    void BmpZeigtDenSpeicherInFarbeUndSchwarzWeiss() {
        Radio("RB_BMP")->setChecked(true);
        QVERIFY(Radio("RB_Farbe")->isEnabled());
        // 641 kB matches 638 × 343 pixels × 3 bytes = 656502 bytes / 1024; the 26 kB for black and
        // white below match one bit per pixel, about 27354 bytes / 1024, cut down.
        QCOMPARE(Wert("L_SpeicherWert"), QString("641 kB"));
        Radio("RB_SW")->setChecked(true);
        QCOMPARE(Wert("L_SpeicherWert"), QString("26 kB"));
        QVERIFY(dlg->Auftrag().SchwarzWeiss);
        Regler()->setValue(300);
        // At 300 dpi the same drawing is 108 / 25.4 × 300 ≈ 1275.6 by 58 / 25.4 × 300 ≈ 685.0
        // pixels; 1276 × 685 / 8 / 1024 ≈ 106.7 gives 106 kB.
        QCOMPARE(Wert("L_PixelWert"), QString("1276 x 685"));
        QCOMPARE(dlg->SpeicherKB(), 106);
        // Another format forces colour and keeps the last memory value.
        Radio("RB_JPG")->setChecked(true);
        QVERIFY(Radio("RB_Farbe")->isChecked());
        QVERIFY(!dlg->Auftrag().SchwarzWeiss);
        QCOMPARE(Wert("L_SpeicherWert"), QString("-"));
        QCOMPARE(dlg->SpeicherKB(), 106);
    }

    void EmfSperrtDieAufloesungUndVerbirgtDieWerte() {
        Radio("RB_EMF")->setChecked(true);
        // EMF turns off both the slider and the black and white choice, and hides every value
        // label.
        QVERIFY(!Regler()->isEnabled());
        QVERIFY(!Radio("RB_SW")->isEnabled());
        for (const char* wert : {"L_OriginalWert", "L_DpiWert", "L_PixelWert", "L_SpeicherWert"})
            QVERIFY(dlg->findChild<QLabel*>(wert)->isHidden());
        QCOMPARE(dlg->Auftrag().Format, TExportFormat::Emf);
        Radio("RB_GIF")->setChecked(true);
        QVERIFY(Regler()->isEnabled());
        QVERIFY(!dlg->findChild<QLabel*>("L_PixelWert")->isHidden());
    }

    // (format, dpi, answer, asked, accepted)
    void GrosseBitmapFragtNurBeiBmp_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("antwort");
        QTest::addColumn<bool>("gefragt");
        QTest::addColumn<bool>("angenommen");
        // A1 with its border at 300 dpi: 25 MB and more in colour.
        QTest::newRow("BMP gross, nein") << "RB_BMP" << 300 << false << true << false;
        QTest::newRow("BMP gross, ja") << "RB_BMP" << 300 << true << true << true;
        // The same drawing at 100 dpi is about 3343 × 2370 pixels, some 23.8 million bytes in
        // colour, and no question is expected.
        QTest::newRow("BMP klein") << "RB_BMP" << 100 << false << false << true;
        QTest::newRow("GIF gross") << "RB_GIF" << 300 << false << false << true;
    }
    void GrosseBitmapFragtNurBeiBmp() {
        QFETCH(QString, format);
        QFETCH(int, dpi);
        QFETCH(bool, antwort);
        QFETCH(bool, gefragt);
        QFETCH(bool, angenommen);
        // 849 × 602 mm replaces the small drawing from init(); BMP, colour and 300 dpi are set
        // before the row's own format and resolution, so every row starts from the same large
        // colour bitmap.
        dlg->SetzeGroesse(849, 602);
        Radio("RB_BMP")->setChecked(true);
        Radio("RB_Farbe")->setChecked(true);
        Regler()->setValue(300);
        dlg->findChild<QRadioButton*>(format)->setChecked(true);
        Regler()->setValue(dpi);
        // One queued answer: Frage pops it when it asks, and rows that expect no question leave it
        // unused.
        skript.antworten = {antwort};
        dlg->accept();
        // The question count shows whether the dialog asked; a "no" must also keep accept() from
        // ending as Accepted.
        QCOMPARE(skript.fragen.size(), gefragt ? 1 : 0);
        QCOMPARE(dlg->result() == QDialog::Accepted, angenommen);
        // German because init() chose language 0.
        if (gefragt) QVERIFY(skript.fragen.front().startsWith("Das erstellen von so großen"));
    }

    void TexteInDenDreiSprachen_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("sw");
        // A single & marks the mnemonic letter and && shows a literal ampersand, Qt's rule for
        // button texts.
        QTest::newRow("deutsch") << 0 << "Schaltplan exportieren"
                                 << "&S/W";
        QTest::newRow("english") << 1 << "Export"
                                 << "&B && W";
        QTest::newRow("francais") << 2 << "Exporter"
                                  << "&N && B";
    }
    void TexteInDenDreiSprachen() {
        QFETCH(int, sprache);
        QFETCH(QString, titel);
        QFETCH(QString, sw);
        SetSprache(sprache);
        // Built after SetSprache, since the texts are expected to be picked when the dialog is
        // made.
        TExportDlg d(skript);
        QCOMPARE(d.windowTitle(), titel);
        QCOMPARE(d.findChild<QRadioButton*>("RB_SW")->text(), sw);
        QVERIFY(!d.findChild<QSlider*>("TrackBar")->accessibleName().isEmpty());
        SetSprache(0);
    }
};

QTEST_MAIN(ExportDlgTest)
#include "ExportDlgTest.moc"
