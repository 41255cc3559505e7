// The main window's arranging commands: enabled by the selection, acting on the active page
// with one undo step, and the properties command opening the dialog of the element's kind.
#include "ScriptDialoge.h"
#include "app/Form1.h"
#include "app/commands/Befehle.h"
#include "app/steuerung/BearbeitenSteuerung.h"
#include "elements/Gruppe.h"
#include "elements/Rechteck.h"

#include <QAction>
#include <QApplication>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

using namespace torvi;
using namespace torvi::test;

class Form1EigenschaftenTest : public QObject {
    Q_OBJECT

    TSkript skript_;

    std::unique_ptr<TForm1> Fenster() {
        skript_ = {};
        return std::make_unique<TForm1>(std::make_unique<TScriptDialoge>(skript_));
    }
    static TRechteck* Kasten(TEditor& s, float x, bool markiert) {
        auto r = std::make_unique<TRechteck>();
        r->SetCorners({x, 0, x + 50, 30});
        r->SetSelected(markiert);
        TRechteck* p = r.get();
        s.Elemente.push_back(std::move(r));
        return p;
    }
    static bool An(TForm1& f, const char* name) {
        return f.Befehle().Aktion(QString::fromLatin1(name))->isEnabled();
    }

private slots:
    void FreigabenNachAuswahl() {
        auto f = Fenster();
        TEditor& s = *f->Dokument().Aktiv();
        f->BefehleAktualisieren();
        for (const char* name : {"Nachvornestellen1", "Gruppebilden1", "Gruppeauflsen1",
                                 "Einfrben1", "Bauteilauflsen1", "TB_Ausrichten"})
            QVERIFY2(!An(*f, name), name);
        QVERIFY(An(*f, "LinienVoreinstellung1"));
        Kasten(s, 0, true);
        f->BefehleAktualisieren();
        QVERIFY(An(*f, "Nachvornestellen1") && An(*f, "Einfrben1"));
        QVERIFY(!An(*f, "Gruppebilden1") && !An(*f, "TB_Ausrichten"));
        Kasten(s, 100, true);
        f->BefehleAktualisieren();
        QVERIFY(An(*f, "Gruppebilden1") && An(*f, "TB_Ausrichten"));
    }

    void GruppeUeberDasMenue() {
        auto f = Fenster();
        TEditor& s = *f->Dokument().Aktiv();
        Kasten(s, 0, true);
        Kasten(s, 100, true);
        f->BefehleAktualisieren();
        f->Befehle().Aktion("Gruppebilden1")->trigger();
        QCOMPARE(s.Elemente.size(), size_t(1));
        QCOMPARE(s.Elemente[0]->Kind, ElementKind::Gruppe);
        QCOMPARE(s.UndoListe.size(), size_t(1));
        QVERIFY(An(*f, "Gruppeauflsen1"));
        f->Befehle().Aktion("Gruppeauflsen1")->trigger();
        QCOMPARE(s.Elemente.size(), size_t(2));
        QCOMPARE(s.UndoListe.size(), size_t(2));
        // Aligning the right one's top edge to the left one's: already there, no step.
        f->Befehle().Aktion("Obenausrichten1")->trigger();
        QCOMPARE(s.UndoListe.size(), size_t(2));
        f->Befehle().Aktion("Rechtsausrichten1")->trigger();
        QCOMPARE(s.UndoListe.size(), size_t(3));
        QCOMPARE(s.Elemente[1]->GetBounds().x2, 50.f);
    }

    // The properties command on a selected rectangle opens the outline and fill dialog; OK after
    // a change restyles and adds one step.
    void EigenschaftenOeffnetDenUmrissDialog() {
        auto f = Fenster();
        TEditor& s = *f->Dokument().Aktiv();
        TRechteck* r = Kasten(s, 0, true);
        f->BefehleAktualisieren();
        QString titel;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            titel = d->windowTitle();
            d->findChild<QSpinBox*>("SE_Breite")->setValue(9);
            d->accept();
        });
        f->Bearbeiten().EigenschaftenBefehl();
        QCOMPARE(titel, QString("Umriss und Füllung"));
        QCOMPARE(r->PenWidth, 9);
        QCOMPARE(s.UndoListe.size(), size_t(1));
    }
};

QTEST_MAIN(Form1EigenschaftenTest)
#include "Form1EigenschaftenTest.moc"
