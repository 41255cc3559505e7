// Every command runs once per use, whichever way the user gives it: its menu item, its tool
// button or its shortcut (a menu item and its button share one action, which must not carry
// the command twice).
#include "ScriptDialoge.h"
#include "app/Form1.h"
#include "app/commands/Befehle.h"
#include "text/Sprache.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace torvi;
using namespace torvi::test;

namespace {

// Commands that open a dialog or window of their own or end the window: not run here.
const QSet<QString> kNichtAusfuehren = {"Beenden1",
                                        "Drucken1",
                                        "Info1",
                                        "Inhalt1",
                                        "UserTexte1",
                                        "UserVariablen1",
                                        "TB_ZoomFunction",
                                        "Stcklisteerstellen1",
                                        "Kontaktlisteerstellen1",
                                        "Linklisteerstellen1",
                                        "Bauteilenumerieren1",
                                        "Bauteilesuchen1",
                                        "NeueSeiteerstellen1",
                                        "LinienVoreinstellung1",
                                        "FlchenVoreinstellung1",
                                        "Beschriftung1",
                                        "Einfrben1",
                                        "Elementeeinfrben1",
                                        "Strichstaerkeveraendern1",
                                        "Eigenschaften1",
                                        "Rastereinstellen1",
                                        "TB_Vieleck"};

// Returns the first visible tool button whose default action is a, or null when the command has no
// visible button.
QToolButton* KnopfFuer(TForm1& f, QAction* a) {
    for (QToolButton* b : f.findChildren<QToolButton*>())
        if (b->defaultAction() == a && b->isVisible()) return b;
    return nullptr;
}

} // namespace

class BefehleEinmalTest : public QObject {
    Q_OBJECT

    TSkript skript_;
    QTemporaryDir ordner_;

    // Waits for activation because both the shortcuts and the button clicks need the window to
    // have focus; returns null if it never becomes active.
    std::unique_ptr<TForm1> Fenster() {
        skript_ = {};
        auto f = std::make_unique<TForm1>(std::make_unique<TScriptDialoge>(skript_));
        f->show();
        f->Start({});
        f->activateWindow();
        if (!QTest::qWaitForWindowActive(f.get())) return nullptr;
        return f;
    }

private slots:
    // Puts the language back to row 0 after each row, so the next row or slot does not start in
    // the previous row's language.
    void cleanup() { SetSprache(0); }

    // The whole sweep runs once for each of the three languages.
    void JederWegEinmal_data() {
        QTest::addColumn<int>("sprache");
        QTest::newRow("Deutsch") << 0;
        QTest::newRow("English") << 1;
        QTest::newRow("Francais") << 2;
    }
    void JederWegEinmal() {
        QFETCH(int, sprache);
        SetSprache(sprache);
        auto f = Fenster();
        QVERIFY(f);
        QStringList gelaufen;
        // Every command that runs appends its name, so any command run twice, or any extra
        // command, shows up in gelaufen.
        f->OnBefehl = [&](const QString& name) { gelaufen << name; };
        int geprueft = 0;
        for (QAction* a : f->Befehle().Alle()) {
            const QString name = a->objectName();
            // Skips disabled commands, those in kNichtAusfuehren, and actions that open a submenu.
            if (!a->isEnabled() || kNichtAusfuehren.contains(name) || a->menu()) continue;
            // Each way returns false when it does not apply to this action (no visible button, no
            // shortcut); such a way is neither run nor counted.
            struct Weg {
                const char* art;
                std::function<bool()> geben;
            } wege[] = {
                {"menu item", [&] { return a->trigger(), true; }},
                {"tool button",
                 [&] {
                     QToolButton* b = KnopfFuer(*f, a);
                     // Clicks near the button's left edge at half its height, a point inside the
                     // button.
                     if (b) QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
                     return b != nullptr;
                 }},
                {"shortcut",
                 [&] {
                     if (a->shortcut().isEmpty()) return false;
                     QTest::keySequence(f.get(), a->shortcut());
                     return true;
                 }},
            };
            for (const Weg& w : wege) {
                gelaufen.clear();
                // Checks again before each way, because the command run by an earlier way can have
                // disabled the action.
                if (!a->isEnabled() || !w.geben()) continue;
                // Lets queued events run before counting, so a command delivered twice through the
                // event queue is also caught.
                QCoreApplication::processEvents();
                QVERIFY2(gelaufen.size() == 1,
                         qPrintable(QStringLiteral("%1 by %2 ran %3 time(s): %4")
                                        .arg(name, QLatin1String(w.art))
                                        .arg(gelaufen.size())
                                        .arg(gelaufen.join(' '))));
                ++geprueft;
            }
        }
        // More than 30 checks must have run, so the test cannot pass with a sweep that checked
        // next to nothing.
        QVERIFY(geprueft > 30);
    }

    // The open and save dialogs and the save question come once per command, also when the
    // user cancels them or the file cannot be written.
    void OeffnenUndSpeichernFragenEinmal() {
        auto f = Fenster();
        QVERIFY(f);
        QAction* oeffnen = f->Befehle().Aktion(QStringLiteral("Oeffnen"));
        QAction* speichern = f->Befehle().Aktion(QStringLiteral("Speichern"));
        QToolButton* knopfOeffnen = KnopfFuer(*f, oeffnen);
        QToolButton* knopfSpeichern = KnopfFuer(*f, speichern);
        QVERIFY(knopfOeffnen && knopfSpeichern);

        const auto klick = [](QToolButton* b) {
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
        };
        // The changed flag makes each open ask the save question first; the three "Nein" answers
        // cover the three ways, one each.
        f->Dokument().DokumentGeaendert = true;
        skript_.antworten = {TAntwort::Nein, TAntwort::Nein, TAntwort::Nein};
        for (const auto& geben : std::vector<std::function<void()>>{
                 [&] { klick(knopfOeffnen); },
                 [&] { QTest::keyClick(f.get(), Qt::Key_O, Qt::ControlModifier); },
                 [&] { oeffnen->trigger(); }}) {
            // The counters are reset for each way, so each comparison counts only that way's
            // dialogs and messages.
            skript_.dateiDialoge = 0;
            skript_.gesagt.clear();
            geben(); // Escape in the open dialog: no file
            QCOMPARE(skript_.dateiDialoge, 1);
            QCOMPARE(skript_.gesagt.size(), 1); // the save-changes question, once
        }
        for (const auto& geben : std::vector<std::function<void()>>{
                 [&] { klick(knopfSpeichern); },
                 [&] { QTest::keyClick(f.get(), Qt::Key_S, Qt::ControlModifier); },
                 [&] { speichern->trigger(); }}) {
            skript_.dateiDialoge = 0;
            geben(); // untitled: the save-as dialog, cancelled
            QCOMPARE(skript_.dateiDialoge, 1);
        }
        // A file that cannot be written: the write message once.
        QVERIFY(ordner_.isValid());
        // A path inside a folder that does not exist, so the document now has a name that cannot
        // be written.
        f->Dokument().DokumentName = ordner_.filePath(QStringLiteral("fehlt/plan.trv"));
        skript_.gesagt.clear();
        // The click goes through the tool button; the write failure shows up as exactly one
        // message.
        klick(knopfSpeichern);
        QCOMPARE(skript_.gesagt.size(), 1);
    }
};

QTEST_MAIN(BefehleEinmalTest)
#include "BefehleEinmalTest.moc"
