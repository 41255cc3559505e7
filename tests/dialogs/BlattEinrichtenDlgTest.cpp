// The page set-up dialog: format list, size fields, orientation swap and name, and how the
// values reach the page.
#include "dialogs/BlattEinrichtenDlg.h"
#include "editor/Editor.h"
#include "elements/SharedState.h"
#include "text/Sprache.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

using namespace torvi;

// Registered so TBlattMasse can be a QTest data column.
Q_DECLARE_METATYPE(TBlattMasse)

namespace {
// Steps as a user takes them: "format:A4", "hoch", "quer", "breite:321", "hoehe:88".
void Ausfuehren(TBlattEinrichten_Dlg& dlg, const QString& schritt) {
    // Splits at the first colon; "hoch" and "quer" have no value, "breite:321" gives art "breite"
    // and wert "321".
    const QString art = schritt.section(':', 0, 0);
    const QString wert = schritt.section(':', 1);
    if (art == "format") {
        auto* cb = dlg.findChild<QComboBox*>("CB_Format");
        // Chosen by shown text; findText gives -1 for a text not in the list, which leaves nothing
        // selected.
        cb->setCurrentIndex(cb->findText(wert));
    } else if (art == "hoch" || art == "quer") {
        dlg.findChild<QRadioButton*>(art == "hoch" ? "RB_Hoch" : "RB_Quer")->click();
    } else {
        auto* feld = dlg.findChild<QSpinBox*>(art == "breite" ? "SE_Breite" : "SE_Hoehe");
        // Ctrl+A selects the field's content so the typed digits replace it, and the dialog reacts
        // as to a user typing.
        feld->setFocus();
        QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(feld, wert);
    }
}

// Fields in TBlattMasse order: format, width, height, portrait, name, with "S" as the default
// name.
TBlattMasse Masse(uint8_t format, int32_t b, int32_t h, bool hoch, const QString& name = "S") {
    return {format, b, h, hoch, name};
}
} // namespace

class BlattEinrichtenDlgTest : public QObject {
    Q_OBJECT

private slots:
    void init() { SetSprache(0); }

    void FuellenZeigtDieWerteDerSeite() {
        // Format 7 shows as "C4" in a nine-entry list, and Masse() returns the same values
        // unchanged.
        TBlattEinrichten_Dlg dlg(Masse(7, 229, 324, true, "Stromlauf"));
        QCOMPARE(dlg.findChild<QComboBox*>("CB_Format")->currentText(), QString("C4"));
        QCOMPARE(dlg.findChild<QComboBox*>("CB_Format")->count(), 9);
        QCOMPARE(dlg.findChild<QSpinBox*>("SE_Breite")->value(), 229);
        QCOMPARE(dlg.findChild<QSpinBox*>("SE_Hoehe")->value(), 324);
        QVERIFY(dlg.findChild<QRadioButton*>("RB_Hoch")->isChecked());
        QCOMPARE(dlg.findChild<QLineEdit*>("E_Name")->text(), QString("Stromlauf"));
        QCOMPARE(dlg.Masse(), Masse(7, 229, 324, true, "Stromlauf"));
        for (const char* feld : {"SE_Breite", "SE_Hoehe"}) {
            // Both sizes are held to 50 to 999 mm.
            QCOMPARE(dlg.findChild<QSpinBox*>(feld)->minimum(), 50);
            QCOMPARE(dlg.findChild<QSpinBox*>(feld)->maximum(), 999);
        }
    }

    void Bedienung_data() {
        QTest::addColumn<TBlattMasse>("vorher");
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<TBlattMasse>("nachher");
        // The rows' starting page: format 2, A4 landscape, 297x210.
        const TBlattMasse a4quer = Masse(2, 297, 210, false);
        // Choosing a format fills its sizes in the current orientation, A4 portrait as 210x297, A3
        // landscape as 420x297.
        QTest::newRow("A4 hoch") << Masse(0, 400, 300, true) << QStringList{"format:A4"}
                                 << Masse(2, 210, 297, true);
        QTest::newRow("A4 hoch, dann quer tauscht")
            << Masse(0, 400, 300, true) << QStringList{"format:A4", "quer"} << a4quer;
        QTest::newRow("C5 quer") << a4quer << QStringList{"format:C5"} << Masse(8, 229, 162, false);
        QTest::newRow("A3 quer") << a4quer << QStringList{"format:A3"} << Masse(1, 420, 297, false);
        QTest::newRow("B5 hoch") << Masse(2, 210, 297, true) << QStringList{"format:B5"}
                                 << Masse(5, 176, 249, true);
        QTest::newRow("C3 quer") << a4quer << QStringList{"format:C3"} << Masse(6, 458, 324, false);
        // Typing a size switches the format to 0 (Frei) and keeps the other size.
        QTest::newRow("Breite tippen gibt Frei und behaelt die Werte")
            << a4quer << QStringList{"breite:321"} << Masse(0, 321, 210, false);
        QTest::newRow("Hoehe tippen")
            << a4quer << QStringList{"hoehe:88"} << Masse(0, 297, 88, false);
        QTest::newRow("getippt, dann gedreht")
            << a4quer << QStringList{"breite:321", "hoch"} << Masse(0, 210, 321, true);
        // Clicking the orientation already set swaps nothing; switching to the other one swaps
        // width and height.
        QTest::newRow("dieselbe Ausrichtung tauscht nicht")
            << a4quer << QStringList{"quer"} << a4quer;
        QTest::newRow("hin und her") << a4quer << QStringList{"hoch", "quer"} << a4quer;
        QTest::newRow("hoch tauscht ohne Formatwechsel")
            << a4quer << QStringList{"hoch"} << Masse(2, 210, 297, true);
        QTest::newRow("Frei behaelt die Groesse zum Bearbeiten")
            << a4quer << QStringList{"format:Frei"} << Masse(0, 297, 210, false);
        QTest::newRow("Frei, dann Hoehe getippt")
            << a4quer << QStringList{"format:Frei", "hoehe:150"} << Masse(0, 297, 150, false);
        // A 1200x20 page is returned as it was while untouched, and rotating only swaps it; once a
        // width is typed, the height reads 50, the field's minimum.
        QTest::newRow("zu grosse Seite bleibt ohne Eingriff")
            << Masse(0, 1200, 20, false) << QStringList{} << Masse(0, 1200, 20, false);
        QTest::newRow("zu grosse Seite gedreht")
            << Masse(0, 1200, 20, false) << QStringList{"hoch"} << Masse(0, 20, 1200, true);
        QTest::newRow("zu grosse Seite, Breite getippt")
            << Masse(0, 1200, 20, false) << QStringList{"breite:500"} << Masse(0, 500, 50, false);
        // An unknown format number shows as Frei and is returned as 0.
        QTest::newRow("unbekanntes Format zeigt Frei")
            << Masse(42, 297, 210, false) << QStringList{} << Masse(0, 297, 210, false);
    }
    // Compared field by field, so a failure names the member that differs.
    void Bedienung() {
        QFETCH(TBlattMasse, vorher);
        QFETCH(QStringList, schritte);
        QFETCH(TBlattMasse, nachher);
        TBlattEinrichten_Dlg dlg(vorher);
        // Shown so the typed keys reach the focused spin box.
        dlg.show();
        for (const QString& s : schritte) Ausfuehren(dlg, s);
        const TBlattMasse m = dlg.Masse();
        QCOMPARE(m.Papierformat, nachher.Papierformat);
        QCOMPARE(m.BreiteMM, nachher.BreiteMM);
        QCOMPARE(m.HoeheMM, nachher.HoeheMM);
        QCOMPARE(m.Hochformat, nachher.Hochformat);
        QCOMPARE(m.BlattName, nachher.BlattName);
    }

    void NameHoechstensDreissigZeichen() {
        const QString lang = QString(40, 'x');
        TBlattEinrichten_Dlg dlg(Masse(2, 297, 210, false, lang));
        // A 40-character name is cut to 30 on loading, and typing stops at 30 too.
        QCOMPARE(dlg.Masse().BlattName, lang.left(30));
        auto* name = dlg.findChild<QLineEdit*>("E_Name");
        name->clear();
        QTest::keyClicks(name, lang);
        QCOMPARE(name->text().size(), 30);
    }

    void NameHatBeimZeigenDenFokus() {
        TBlattEinrichten_Dlg dlg(Masse(2, 297, 210, false));
        dlg.show();
        // Focus is set only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QCOMPARE(QApplication::focusWidget(), dlg.findChild<QLineEdit*>("E_Name"));
    }

    void AnwendenSetztDieSeite() {
        TDokument d;
        TEditor seite;
        seite.SetzeZoom(0.5);
        // Applies the values to the page: format 8, 162x229 portrait, and a 35-character name.
        BlattEinrichten(d, seite, Masse(8, 162, 229, true, QString(35, 'n')));
        QVERIFY(d.DokumentGeaendert);
        QCOMPARE(seite.Papierformat, uint8_t(8));
        QCOMPARE(seite.BreiteMM, 162);
        QCOMPARE(seite.HoeheMM, 229);
        QVERIFY(seite.Hochformat);
        // The name is cut to 30 characters.
        QCOMPARE(seite.BlattName, QString(30, 'n'));
        // The page's zoom and its view scale stay 0.5.
        QCOMPARE(seite.Zoom(), 0.5f);
        QCOMPARE(seite.ZeichenKontext().ViewTransform.sx, 0.5);
        QCOMPARE(seite.PixelBreite(), 810);
    }

    void LangeSeiten() {
        // Expected long side for each format by index; index 0, Frei, has none and gives 0.
        const std::vector<int32_t> lang{0, 420, 297, 209, 354, 249, 458, 324, 229};
        // Maps each format's short side to its long side, so index 7, C4, gives 324 for 229.
        for (size_t i = 0; i < kPapierformate.size(); ++i)
            QCOMPARE(LangeSeite(kPapierformate[i].KurzeSeite), lang[i]);
    }
};

// Creates the QApplication and runs each private slot.
QTEST_MAIN(BlattEinrichtenDlgTest)
#include "BlattEinrichtenDlgTest.moc"
