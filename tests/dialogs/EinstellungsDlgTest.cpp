// The autosave and defaults dialogs: their texts in the three languages, what they enable, and
// what they hand back. Each dialog is also grabbed to a picture beside the test for a look.
#include "dialogs/AutoSaveDlg.h"
#include "dialogs/FarbFeld.h"
#include "dialogs/VorgabenDlg.h"
#include "text/Sprache.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QtTest>

using namespace torvi;

class EinstellungsDlgTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { SetSprache(0); }

    void Texte_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("autoSave");
        QTest::addColumn<QString>("vorgaben");
        QTest::addColumn<QString>("fontKnopf");
        QTest::addColumn<QString>("tab3");
        QTest::newRow("German") << 0 << "Autospeichern"
                                << "Vorgaben"
                                << "&Schriftart..."
                                << "Bezeichner";
        QTest::newRow("English") << 1 << "AutoSave"
                                 << "Defaults"
                                 << "Font..."
                                 << "Identifier";
        QTest::newRow("French") << 2 << "Sauvegarde auto" << QString::fromUtf8("Défaut")
                                << "Fonte..."
                                << "Identificateur";
    }
    void Texte() {
        QFETCH(int, sprache);
        QFETCH(QString, autoSave);
        QFETCH(QString, vorgaben);
        QFETCH(QString, fontKnopf);
        QFETCH(QString, tab3);
        SetSprache(sprache);
        TAutoSaveDlg a;
        QCOMPARE(a.windowTitle(), autoSave);
        TVorgabenDlg v;
        QCOMPARE(v.windowTitle(), vorgaben);
        QCOMPARE(v.findChild<QPushButton*>("B_Font")->text(), fontKnopf);
        QCOMPARE(v.findChild<QTabBar*>("TC_Font")->tabText(3), tab3);
        const QString ordner = QStringLiteral(QT_TESTCASE_BUILDDIR "/");
        a.grab().save(ordner + QStringLiteral("autosave-%1.png").arg(sprache));
        v.grab().save(ordner + QStringLiteral("vorgaben-%1.png").arg(sprache));
    }

    // The interval is open only while autosave is on; a click on the explanation switches it;
    // the dialog shows whole minutes and hands back milliseconds.
    void AutoSave() {
        TAutoSaveDlg d;
        d.Fuellen(false, 600000);
        auto* zyklus = d.findChild<QSpinBox*>("SE_Zyklus");
        QVERIFY(!zyklus->isEnabled());
        QCOMPARE(zyklus->value(), 10);
        QTest::mouseClick(d.findChild<QLabel*>("L_AutoSave"), Qt::LeftButton);
        QVERIFY(d.An());
        QVERIFY(zyklus->isEnabled());
        zyklus->setValue(99);
        QCOMPARE(d.IntervallMs(), 60 * 60000);
        d.Fuellen(true, 0); // a broken value from the file shows the smallest interval
        QCOMPARE(zyklus->value(), 1);
    }

    // Folders and fonts are open only while they are preset; each font tab keeps its own
    // height; the font dialog's choice goes into the shown tab only.
    void Vorgaben() {
        TEinstellungen e;
        e.TRV_Verz = QStringLiteral("/a/");
        TVorgabenDlg d;
        d.Fuellen(e);
        d.Vorbereiten(true, true);
        QVERIFY(!d.findChild<QLineEdit*>("Verz_TRV")->isEnabled());
        QVERIFY(!d.findChild<QSpinBox*>("SE_Hoehe")->isEnabled());
        d.Vorbereiten(false, false);
        QVERIFY(d.findChild<QLineEdit*>("Verz_TRV")->isEnabled());
        QCOMPARE(d.Ordner(TVorgabenDlg::Trv), QStringLiteral("/a/"));
        d.ZeigeTab(1);
        d.SetzeHoehe(55);
        d.SchriftWaehlen = [](const TTextDefaults& s) -> std::optional<TTextDefaults> {
            TTextDefaults t = s;
            t.name = QStringLiteral("Liberation Serif");
            t.bold = true;
            return t;
        };
        d.findChild<QPushButton*>("B_Font")->click();
        // The font's colour has its own panel (Qt's font dialog has none).
        TFarbFeld::FarbWahl() = [](const QColor&, QWidget*) { return QColor(0, 128, 0); };
        d.findChild<TFarbFeld*>("P_SchriftFarbe")->click();
        TFarbFeld::FarbWahl() = [](const QColor&, QWidget*) { return QColor(); };
        d.ZeigeTab(0);
        // Each tab shows its own font's colour.
        QCOMPARE(d.findChild<TFarbFeld*>("P_SchriftFarbe")->Farbe(),
                 e.Schrift(TSchriftArt::Text).color);
        QCOMPARE(d.findChild<QSpinBox*>("SE_Hoehe")->value(), e.Schrift(TSchriftArt::Text).height);
        TEinstellungen neu;
        d.Uebernehmen(neu);
        QCOMPARE(neu.Schrift(TSchriftArt::TextRect).height, 55);
        QCOMPARE(neu.Schrift(TSchriftArt::TextRect).name, QStringLiteral("Liberation Serif"));
        QVERIFY(neu.Schrift(TSchriftArt::TextRect).bold);
        QCOMPARE(neu.Schrift(TSchriftArt::TextRect).color, TFarbe(0x008000));
        QCOMPARE(neu.Schrift(TSchriftArt::Text).name, e.Schrift(TSchriftArt::Text).name);
        QVERIFY(!neu.VerzMerken && !neu.FontMerken);
    }
};

QTEST_MAIN(EinstellungsDlgTest)
#include "EinstellungsDlgTest.moc"
