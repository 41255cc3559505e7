// The main window's selection commands: menu items and keys reach the active page, their
// enabled states follow the selection, the page menu's first item and the node menu follow
// the pointer, and "Link folgen" jumps to the page and place of a link target.
#include "ScriptDialoge.h"
#include "app/EditorView.h"
#include "app/Form1.h"
#include "app/commands/Befehle.h"
#include "app/steuerung/SeitenSteuerung.h"
#include "editor/Auswahl.h"
#include "elements/Polyline.h"
#include "elements/Text.h"
#include "io/ProgrammOrdner.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

using namespace torvi;
using namespace torvi::test;

namespace {

// Adds a polyline with the given points and repaints, without connecting it to the page's hooks.
// The returned reference stays valid while the vector grows, because the vector owns the element
// through a unique_ptr; it dangles once the element is removed.
TPolyline& Linie(TEditor& s, std::vector<TPunkt> punkte) {
    auto l = std::make_unique<TPolyline>();
    l->Punkte = std::move(punkte);
    s.Elemente.push_back(std::move(l));
    s.NeuMalen(true);
    return static_cast<TPolyline&>(*s.Elemente.back());
}

// Builds a text, connects it to the page's hooks, sets its string and moves it by wo before adding
// it to the page and repainting.
TText& Text(TEditor& s, const QString& text, TPunkt wo) {
    auto t = std::make_unique<TText>();
    t->Connect(s.Hooks());
    t->SetText(text);
    t->MoveBy(wo);
    s.Elemente.push_back(std::move(t));
    s.NeuMalen(true);
    return static_cast<TText&>(*s.Elemente.back());
}

} // namespace

// ordner_ is set once in initTestCase as the program folder for every slot; skript_ is reset with
// each window.
class AuswahlBefehleTest : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;
    TSkript skript_;

    // Unlike the windows in the other tests, this one is neither started nor waited on; only the
    // link test waits for activation, because it is the only one that sends a key.
    std::unique_ptr<TForm1> Fenster() {
        skript_ = {};
        auto f = std::make_unique<TForm1>(std::make_unique<TScriptDialoge>(skript_));
        f->show();
        return f;
    }
    // Stops the whole run with qFatal on an unknown name, rather than dereferencing null.
    static QAction& Aktion(TForm1& f, const char* name) {
        QAction* a = f.Befehle().Aktion(QString::fromLatin1(name));
        if (!a) qFatal("no action %s", name);
        return *a;
    }

private slots:
    void initTestCase() {
        QVERIFY(ordner_.isValid());
        SetzeProgrammOrdner(ordner_.path());
    }

    void BefehleFolgenDerAuswahl() {
        auto f = Fenster();
        TEditor& s = *f->Dokument().Aktiv();
        TPolyline& l = Linie(s, {{100, 100}, {300, 100}});
        f->BefehleAktualisieren();
        // With nothing selected, these selection commands are off.
        for (const char* name : {"Loeschen1", "Rotieren3", "Horizontalspiegeln1", "Skalieren2"})
            QVERIFY2(!Aktion(*f, name).isEnabled(), name);
        QVERIFY(Aktion(*f, "Allesmarkieren1").isEnabled());
        Aktion(*f, "Allesmarkieren1").trigger();
        QVERIFY(l.Selected);
        for (const char* name : {"Loeschen1", "Rotieren3", "Horizontalspiegeln1", "Skalieren2"})
            QVERIFY2(Aktion(*f, name).isEnabled(), name);
        // The turn is about the centre of the selection, (200,100); a quarter turn in either
        // direction moves the first point (100,100) to x 200.
        Aktion(*f, "Rotieren3").trigger();
        // Rotating and deleting each add one undo step.
        QCOMPARE(s.UndoListe.size(), size_t(1));
        QVERIFY(std::abs(l.Punkte[0].x - 200) < 1e-3);
        Aktion(*f, "Loeschen1").trigger();
        QVERIFY(s.Elemente.empty());
        QCOMPARE(s.UndoListe.size(), size_t(2));
    }

    void PlanMenueUndKnotenMenue() {
        auto f = Fenster();
        TEditor& s = *f->Dokument().Aktiv();
        // At zoom 1, page and pixel coordinates coincide, so z can carry the same numbers in both.
        s.SetzeZoom(1);
        Linie(s, {{100, 100}, {300, 100}, {300, 300}});
        s.AllesMarkieren();
        // A right press on the middle point remembers it for the node menu.
        TZeigerEreignis z;
        z.Seite = {300, 100};
        z.Pixel = {300, 100};
        z.Taste = TMausTaste::Rechts;
        s.ZeigerDruecken(z);
        QVERIFY(Aktion(*f, "Knotenentfernen1").isEnabled());
        QVERIFY(Aktion(*f, "NeuerKnoten1").isEnabled());
        QVERIFY(Aktion(*f, "Trennen1").isEnabled());
        // The press opens the node menu; hiding it keeps it from staying open for the rest of the
        // slot.
        if (QMenu* m = f->Befehle().Menue(QStringLiteral("Knoten_Popup"))) m->hide();
        Aktion(*f, "Trennen1").trigger();
        // Splitting at the remembered middle point (300,100) turns the one line into two.
        QCOMPARE(s.Elemente.size(), size_t(2));
        // The page menu on empty page space with two selected: its first item is off.
        s.AllesMarkieren();
        // (700,700) lies away from both lines, on empty page space.
        z.Seite = {700, 700};
        z.Pixel = {700, 700};
        s.ZeigerDruecken(z);
        QMenu* plan = f->Befehle().Menue(QStringLiteral("Plan_Popup"));
        QVERIFY(plan);
        QVERIFY(!plan->actions().front()->isEnabled());
        plan->hide();
    }

    void LinkFolgenSpringtZumZiel() {
        auto f = Fenster();
        TEditor& a = *f->Dokument().Aktiv();
        // The new page gets index 1; BlattAktivieren(0) makes the first page active again before
        // the link is set up.
        TEditor& b = f->Seiten().NeuesBlatt(QStringLiteral("Ziel"));
        f->BlattAktivieren(0);
        TText& quelle = Text(a, QStringLiteral("nach B"), {100, 100});
        quelle.LinkZiel = QStringLiteral("Sprung");
        // Puts a line on page b before the target, so the target is not the page's first element.
        Linie(b, {{0, 0}, {10, 10}});
        TText& ziel = Text(b, QStringLiteral("Sprung"), {1500, 1200});
        ziel.IstLinkZiel = true;
        quelle.SetSelected(true);
        f->BefehleAktualisieren();
        QVERIFY(Aktion(*f, "LinkFolgen1").isEnabled());
        // F8 works from the keyboard, not only while the page menu is open.
        f->show();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        QTest::keyClick(f.get(), Qt::Key_F8);
        // The jump activates page 1, moves the selection from the source to the target and shows
        // the selection frame.
        QCOMPARE(f->Dokument().AktivesBlatt, 1);
        QVERIFY(ziel.Selected);
        QVERIFY(!quelle.Selected);
        QVERIFY(b.Auswahl().Rahmen.Sichtbar);
        // A link whose target no page releases.
        f->BlattAktivieren(0);
        quelle.LinkZiel = QStringLiteral("Nirgends");
        quelle.SetSelected(true);
        f->BefehleAktualisieren();
        Aktion(*f, "LinkFolgen1").trigger();
        // The missing target is reported once, and the active page stays 0.
        QCOMPARE(skript_.gesagt.value(0), QStringLiteral("Link nicht gefunden."));
        QCOMPARE(f->Dokument().AktivesBlatt, 0);
    }
};

QTEST_MAIN(AuswahlBefehleTest)
#include "AuswahlBefehleTest.moc"
