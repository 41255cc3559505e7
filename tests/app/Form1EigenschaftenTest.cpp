// The main window's arranging commands: enabled by the selection, acting on the active page
// with one undo step, and the properties command opening the dialog of the element's kind.
#include "ScriptDialoge.h"
#include "app/Form1.h"
#include "app/commands/Befehle.h"
#include "elements/Bauteil.h"
#include "elements/Gruppe.h"
#include "elements/PixelBitmap.h"
#include "elements/Rechteck.h"
#include "support/AlleArten.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace torvi;
using namespace torvi::test;

// The windows here are never shown: commands and dialogs are driven by direct calls, and elements
// are put on the active page by hand.
class Form1EigenschaftenTest : public QObject {
    Q_OBJECT

    TSkript skript_;

    // Resets the script before building, so each test starts with no queued answers or recorded
    // messages; the window is neither sized nor shown.
    std::unique_ptr<TForm1> Fenster() {
        skript_ = {};
        return std::make_unique<TForm1>(std::make_unique<TScriptDialoge>(skript_));
    }
    // Adds a 50×30 rectangle spanning x to x+50 and y 0 to 30 straight into the page's element
    // list, with no undo step. The returned pointer stays valid while the page owns the element.
    // Boxes at 0 and 100 share the top edge 0 and have right edges 50 and 150.
    static TRechteck* Kasten(TEditor& s, float x, bool markiert) {
        auto r = std::make_unique<TRechteck>();
        r->SetCorners({x, 0, x + 50, 30});
        r->SetSelected(markiert);
        TRechteck* p = r.get();
        s.Elemente.push_back(std::move(r));
        return p;
    }
    // Assumes the action exists: the name must match an action's object name exactly.
    static bool An(TForm1& f, const char* name) {
        return f.Befehle().Aktion(QString::fromLatin1(name))->isEnabled();
    }

private slots:
    void FreigabenNachAuswahl() {
        auto f = Fenster();
        TEditor& s = *f->Dokument().Aktiv();
        // Enablement is recomputed only by BefehleAktualisieren, and Kasten changes the list
        // directly, so each selection change here is followed by this call.
        f->BefehleAktualisieren();
        for (const char* name : {"Nachvornestellen1", "Gruppebilden1", "Gruppeauflsen1",
                                 "Einfrben1", "Bauteilauflsen1", "TB_Ausrichten"})
            QVERIFY2(!An(*f, name), name);
        // LinienVoreinstellung1 stays on with nothing selected, unlike the six commands above.
        QVERIFY(An(*f, "LinienVoreinstellung1"));
        Kasten(s, 0, true);
        f->BefehleAktualisieren();
        // One selected element is enough to bring it to the front or colour it; grouping and
        // aligning need a second one.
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
        // The two selected boxes become one group, made in a single undo step.
        QCOMPARE(s.Elemente.size(), size_t(1));
        QCOMPARE(s.Elemente[0]->Kind, ElementKind::Gruppe);
        QCOMPARE(s.UndoListe.size(), size_t(1));
        QVERIFY(An(*f, "Gruppeauflsen1"));
        f->Befehle().Aktion("Gruppeauflsen1")->trigger();
        // Ungrouping brings both boxes back as two elements and adds the second step.
        QCOMPARE(s.Elemente.size(), size_t(2));
        QCOMPARE(s.UndoListe.size(), size_t(2));
        // Aligning the right one's top edge to the left one's: already there, no step.
        f->Befehle().Aktion("Obenausrichten1")->trigger();
        QCOMPARE(s.UndoListe.size(), size_t(2));
        // Right edges are 50 and 150, so aligning right moves the second box to x2 = 50: a real
        // move, and the third step.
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
        // The zero-delay timer fires inside the modal dialog's own event loop, after the command
        // has opened the dialog and blocks in it. The lambda finds the dialog as the active modal
        // widget, and a failing QVERIFY there only leaves the lambda.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            titel = d->windowTitle();
            // Setting the width spin box to 9 is the change; PenWidth 9 afterwards shows that the
            // dialog's OK wrote it to the rectangle.
            d->findChild<QSpinBox*>("SE_Breite")->setValue(9);
            d->accept();
        });
        f->EigenschaftenBefehl();
        QCOMPARE(titel, QString("Umriss und Füllung"));
        QCOMPARE(r->PenWidth, 9);
        QCOMPARE(s.UndoListe.size(), size_t(1));
    }

    // A component made from the selection: the menu item wants a selection, the dialog opens
    // on the new component, and creation and the dialog's OK are a step each.
    void BauteilAusMarkierung() {
        auto f = Fenster();
        TEditor& s = *f->Dokument().Aktiv();
        // One unselected box alone leaves the command off.
        Kasten(s, 0, false);
        f->BefehleAktualisieren();
        QVERIFY(!An(*f, "Bauteilerstellen1"));
        Kasten(s, 100, true);
        Kasten(s, 200, true);
        f->BefehleAktualisieren();
        QVERIFY(An(*f, "Bauteilerstellen1"));
        QString titel;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            titel = d->windowTitle();
            d->findChild<QLineEdit*>("E_Bezeichner")->setText("K");
            d->findChild<QCheckBox*>("RB_AutoNum")->setChecked(true);
            d->findChild<QLineEdit*>("E_Wert")->setText("Relais");
            d->accept();
        });
        f->Befehle().Aktion("Bauteilerstellen1")->trigger();
        QCOMPARE(titel, QString("Bauteileigenschaften"));
        // Three boxes become two elements: the unselected one stays first, and the component made
        // from the two selected ones follows it, holding both as members.
        QCOMPARE(s.Elemente.size(), size_t(2));
        QCOMPARE(s.Elemente[1]->Kind, ElementKind::Bauteil);
        const auto& b = static_cast<const TBauteil&>(*s.Elemente[1]);
        QCOMPARE(b.Symbol->Mitglieder.size(), size_t(2));
        // With RB_AutoNum checked, the entered "K" comes back with a number appended, as "K1".
        QCOMPARE(b.BezeichnerText->Text, QString("K1"));
        QCOMPARE(b.WertText->Text, QString("Relais"));
        // Creating the component and accepting its dialog are two separate undo steps.
        QCOMPARE(s.UndoListe.size(), size_t(2));
    }

    // Double click and "Eigenschaften..." on a placed component: its dialog, OK one step.
    void BauteilEigenschaften() {
        auto f = Fenster();
        TEditor& s = *f->Dokument().Aktiv();
        s.Elemente.push_back(test::Widerstand(100, 100, 1));
        s.Elemente.push_back(test::Widerstand(300, 100, 2));
        auto& b = static_cast<TBauteil&>(*s.Elemente[1]);
        b.Connect(s.Hooks());
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            // The dialog opens filled from the placed component: its value field shows "4k7"
            // before the test changes it.
            QCOMPARE(d->findChild<QLineEdit*>("E_Wert")->text(), QString("4k7"));
            d->findChild<QLineEdit*>("E_Wert")->setText("10k");
            d->findChild<QLineEdit*>("E_Bezeichner")->setText("RV");
            d->accept();
        });
        f->EigenschaftenBearbeiten(&b);
        QCOMPARE(b.WertText->Text, QString("10k"));
        // The entered prefix "RV" comes back with 1 appended, as with the new component above.
        QCOMPARE(b.BezeichnerText->Text, QString("RV1"));
        QCOMPARE(s.UndoListe.size(), size_t(1));
    }

    // The picture's properties: another file fills the same quadrilateral; a file that cannot
    // be read says so and changes nothing.
    void BildErsetzen() {
        QTemporaryDir dir;
        const QString datei = dir.filePath("rot.bmp");
        QImage rot(8, 4, QImage::Format_RGB32);
        rot.fill(Qt::red);
        QVERIFY(rot.save(datei, "BMP"));
        auto f = Fenster();
        TEditor& s = *f->Dokument().Aktiv();
        auto bild = std::make_unique<TPixelBitmap>();
        QImage blau(20, 20, QImage::Format_RGB32);
        blau.fill(Qt::blue);
        // PastePicture must accept the 20×20 image. The bitmap is then rotated about (0, 0), so
        // its corners form a tilted quadrilateral, which the replacement must keep exactly.
        QVERIFY(bild->PastePicture(blau));
        bild->RotateAbout({0, 0}, 0.5);
        TPixelBitmap* p = bild.get();
        s.Elemente.push_back(std::move(bild));
        const auto ecken = p->Ecken;

        // The file dialog answers with a name that does not exist: one message, no undo step, and
        // the old 20-pixel-wide image stays.
        skript_.dateien = {dir.filePath("fehlt.bmp")};
        f->EigenschaftenBearbeiten(p);
        QCOMPARE(skript_.gesagt.size(), qsizetype(1));
        QCOMPARE(s.UndoListe.size(), size_t(0));
        QCOMPARE(p->Bild.image.width(), 20);

        skript_.dateien = {datei};
        f->EigenschaftenBearbeiten(p);
        // The 8×4 picture now fills the same corners, whatever its own proportions, in one undo
        // step.
        QCOMPARE(p->Bild.image.width(), 8);
        QCOMPARE(p->Ecken, ecken);
        QCOMPARE(s.UndoListe.size(), size_t(1));
        // Cancelling the file dialog does nothing.
        f->EigenschaftenBearbeiten(p);
        QCOMPARE(s.UndoListe.size(), size_t(1));
    }
};

QTEST_MAIN(Form1EigenschaftenTest)
#include "Form1EigenschaftenTest.moc"
