// What the main window shows as a user first sees it and after simple commands: the grid at the
// first show, smoothed texts, the status texts after a zoom, labels that are never cut, and
// document options that count as changes.
#include "ScriptDialoge.h"
#include "app/EditorView.h"
#include "app/Form1.h"
#include "app/Lineal.h"
#include "app/commands/Befehle.h"
#include "elements/SharedState.h"
#include "io/Datei.h"
#include "text/Sprache.h"

#include <QAction>
#include <QLabel>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

using namespace torvi;
using namespace torvi::test;

namespace {

// Counts pixels of exactly qRgb(240, 240, 240), the colour this test looks for as the grid.
// Callers only ask whether the count is above zero, so one matching pixel anywhere in the grab
// already counts as a shown grid.
int Rasterpunkte(const QImage& bild) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) == qRgb(240, 240, 240)) ++n;
    return n;
}

} // namespace

class FensterAnzeigeTest : public QObject {
    Q_OBJECT

    TSkript skript_;
    QTemporaryDir ordner_;

    // Resets the scripted dialogs first, so answers and recorded messages from an earlier window
    // never reach this one. The window is sized and shown before Start, so the given file opens
    // after the first show.
    std::unique_ptr<TForm1> Fenster(const QString& datei = {}) {
        skript_ = {};
        auto f = std::make_unique<TForm1>(std::make_unique<TScriptDialoge>(skript_));
        f->resize(1000, 700);
        f->show();
        f->Start(datei);
        return f;
    }
    // Returns null when no label has that name. Callers call text() on the result at once, so
    // every name used must exist in the window.
    QLabel* Label(TForm1& f, const char* name) {
        return f.findChild<QLabel*>(QString::fromLatin1(name));
    }

private slots:
    // Resets to language 0 after every slot, so a test that switches language does not leave the
    // German texts of later expectations facing other words.
    void cleanup() { SetSprache(0); }

    // The grid shows as soon as the page does, whenever its lines are at least 5 pixels apart.
    void RasterBeimErstenZeigen_data() {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<bool>("raster");
        // The row names show ten pixels per millimetre at zoom 1. 1.37 gives 13.7; 0.576 gives
        // 5.76, still at least 5, so the grid shows; 0.411 gives 4.11, below 5, so there is no
        // grid.
        QTest::newRow("1 mm at 13.7 pixels") << 1.37 << true;
        QTest::newRow("1 mm at 5.8 pixels") << 0.576 << true;
        QTest::newRow("1 mm at 4.1 pixels: too dense") << 0.411 << false;
    }
    void RasterBeimErstenZeigen() {
        QFETCH(double, zoom);
        QFETCH(bool, raster);
        QVERIFY(ordner_.isValid());
        TDokument d;
        TEditor& s = d.NeuesBlatt(QStringLiteral("Leer"));
        // The zoom is set on the page before saving, so it travels through the file; the window
        // must bring the same zoom back when it opens that file.
        s.SetzeZoom(zoom);
        const QString datei = ordner_.filePath(QStringLiteral("leer.trv"));
        TFesteAntworten fragen;
        QVERIFY(DateiSpeichern(d, datei, TDateiArt::Dokument, fragen));
        auto f = Fenster(datei);
        // Compared as float because the page keeps its zoom as a float; the double from the table
        // would differ by rounding, for example at 0.411.
        QCOMPARE(f->Dokument().Aktiv()->Zoom(), float(zoom));
        // Only the drawing area's viewport is grabbed, so pixels of the rulers, panels and bars
        // around it cannot add matches.
        const QImage bild = f->Ansicht().viewport()->grab().toImage();
        QCOMPARE(Rasterpunkte(bild) > 0, raster);
    }

    void TexteGeglaettetUndUmschaltbar() {
        auto f = Fenster();
        QAction* a = f->Befehle().Aktion(QStringLiteral("Textgltten1"));
        QVERIFY(a && a->isEnabled());
        QVERIFY(f->Ansicht().TextGlaettung);
        QVERIFY(a->isChecked());
        // Two triggers check both directions: the view's TextGlaettung flag and the action's check
        // mark must change together each time.
        a->trigger();
        QVERIFY(!f->Ansicht().TextGlaettung);
        QVERIFY(!a->isChecked());
        a->trigger();
        QVERIFY(f->Ansicht().TextGlaettung);
        QVERIFY(a->isChecked());
    }

    // Both options are stored in the document: switching one is a change "Neu" asks about.
    void DokumentOptionenSindAenderungen_data() {
        QTest::addColumn<QString>("befehl");
        QTest::newRow("component page numbers") << "PageNoBauteile";
        QTest::newRow("page numbers in tabs") << "BlaetterNumerieren";
    }
    void DokumentOptionenSindAenderungen() {
        QFETCH(QString, befehl);
        auto f = Fenster();
        QVERIFY(!f->Dokument().DokumentGeaendert);
        // The option is switched through its action, as a menu click would do it, so the action
        // itself must mark the document changed.
        f->Befehle().Aktion(befehl)->trigger();
        QVERIFY(f->Dokument().DokumentGeaendert);
        // The only scripted answer is Abbrechen, so "Neu1" asks once, is cancelled, and must leave
        // the changed document and its flag as they were.
        skript_.antworten = {TAntwort::Abbrechen};
        f->Befehle().Aktion(QStringLiteral("Neu1"))->trigger();
        QCOMPARE(skript_.gesagt.size(), 1);
        QVERIFY(f->Dokument().DokumentGeaendert);
    }

    // A zoom makes the old pointer texts meaningless: they go until the pointer moves again.
    void ZoomLeertDieZeigertexte() {
        auto f = Fenster();
        QWidget* flaeche = f->Ansicht().viewport();
        // Moving the pointer first fills the X label, so the later check sees it emptied by the
        // zoom and not merely never set.
        QTest::mouseMove(flaeche, QPoint(200, 150));
        QVERIFY(!Label(*f, "L_KX")->text().isEmpty());
        const float vorher = f->Dokument().Aktiv()->Zoom();
        // A Ctrl+wheel event of one notch (angle delta 120 upwards) at the point the pointer last
        // moved to; the zoom must grow.
        QWheelEvent rad(QPointF(200, 150), flaeche->mapToGlobal(QPointF(200, 150)), QPoint(),
                        QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase,
                        false);
        QApplication::sendEvent(flaeche, &rad);
        QVERIFY(f->Dokument().Aktiv()->Zoom() > vorher);
        QVERIFY(Label(*f, "L_KX")->text().isEmpty());
        QVERIFY(Label(*f, "L_KY")->text().isEmpty());
    }

    void LinealBeschriftungBleibtGanz_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("halb");
        QTest::addColumn<int>("laenge");
        QTest::addColumn<int>("mitte"); // -1: none
        // LinealBeschriftung gives the label's centre, or nothing. At length 500 with half width
        // 10, the far end allows at most 500 - 10 - 1 = 489, so positions 495 and 499 both move in
        // to 489. At the near end, 8 would cut the label and is dropped, while 11 stays where it
        // is.
        QTest::newRow("inside") << 100 << 10 << 500 << 100;
        QTest::newRow("last tick at the far end moves in") << 495 << 10 << 500 << 489;
        QTest::newRow("last pixel") << 499 << 10 << 500 << 489;
        QTest::newRow("cut at the near end is left out") << 8 << 10 << 500 << -1;
        QTest::newRow("just whole at the near end") << 11 << 10 << 500 << 11;
    }
    void LinealBeschriftungBleibtGanz() {
        QFETCH(int, position);
        QFETCH(int, halb);
        QFETCH(int, laenge);
        QFETCH(int, mitte);
        // value_or(-1) turns "no label" into the -1 that the table uses.
        QCOMPARE(LinealBeschriftung(position, halb, laenge).value_or(-1), mitte);
    }
};

QTEST_MAIN(FensterAnzeigeTest)
#include "FensterAnzeigeTest.moc"
