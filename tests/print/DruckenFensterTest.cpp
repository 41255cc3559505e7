// The main window's print command: the preview takes the screen with the document's pages,
// the main window comes back afterwards, and the page shown keeps the settings.
#include "app/Form1.h"
#include "app/ScriptDialoge.h"
#include "app/commands/Befehle.h"
#include "app/steuerung/SeitenSteuerung.h"
#include "elements/Polyline.h"
#include "print/DruckVorschau.h"

#include <QAction>
#include <QSpinBox>
#include <QTabBar>
#include <QTimer>
#include <QtTest>

using namespace torvi;

class DruckenFensterTest : public QObject {
    Q_OBJECT
    test::TSkript skript_;

private slots:
    // The print command runs the preview modally, so the checks run from a timer firing every 10
    // ms inside that modal loop. Pages A, B and C are set up with B active, and a selected line is
    // placed on B. The test expects the main window hidden and the selection cleared while the
    // preview shows, three tabs with B active, then the main window visible again, with B keeping
    // the 150 % set in the preview and A staying at 100 %.
    void VorschauStattHauptfenster() {
        auto f = std::make_unique<TForm1>(std::make_unique<test::TScriptDialoge>(skript_));
        f->show();
        f->Dokument().Seiten[0]->BlattName = QStringLiteral("A");
        f->Seiten().NeuesBlatt(QStringLiteral("B"));
        f->Seiten().NeuesBlatt(QStringLiteral("C"));
        f->Seiten().Tabbeschriftung();
        f->Tabs().setCurrentIndex(1);
        TEditor& b = *f->Dokument().Seiten[1];
        auto linie = std::make_unique<TPolyline>();
        linie->Punkte = {{100, 100}, {500, 100}};
        linie->SetSelected(true);
        b.Elemente.push_back(std::move(linie));

        // Looked at once the preview runs modally; it is closed whatever is found.
        struct Gesehen {
            bool hauptfensterSichtbar = true, markiert = true;
            int tabs = 0, aktiv = -1;
        };
        std::optional<Gesehen> gesehen;
        QTimer warten;
        // Ticks before the preview becomes the active modal dialog return early. The first
        // matching tick stops the timer, records what it sees, sets 150 % and accepts, so the
        // checks run only once.
        connect(&warten, &QTimer::timeout, this, [&] {
            auto* v = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!v || !dynamic_cast<TDruckVorschau*>(v)) return;
            warten.stop();
            auto* tabs = v->findChild<QTabBar*>(QStringLiteral("Tabs"));
            gesehen = Gesehen{f->isVisible(), b.Elemente.front()->Selected, tabs->count(),
                              tabs->currentIndex()};
            v->findChild<QSpinBox*>(QStringLiteral("SE_Prozent"))->setValue(150);
            v->accept();
        });
        warten.start(10);
        f->Befehle().Aktion(QStringLiteral("TB_Print"))->trigger();
        // An empty result means the preview never became the active modal dialog before the
        // command returned.
        QVERIFY(gesehen);
        QVERIFY(!gesehen->hauptfensterSichtbar);
        QVERIFY(!gesehen->markiert);
        QCOMPARE(gesehen->tabs, 3);
        QCOMPARE(gesehen->aktiv, 1);
        QVERIFY(f->isVisible());
        QCOMPARE(b.Druck.Prozent, 150);
        QCOMPARE(f->Dokument().Seiten[0]->Druck.Prozent, 100);
    }
};

QTEST_MAIN(DruckenFensterTest)
#include "DruckenFensterTest.moc"
