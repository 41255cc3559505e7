// The main window's undo, redo and clipboard commands on the real clipboard: enabling, what a
// copy offers other programs, pasting text, and the keys swallowed while pasted elements are
// placed.
#include "ScriptDialoge.h"
#include "app/EditorView.h"
#include "app/Form1.h"
#include "app/commands/Befehle.h"
#include "editor/Zwischenablage.h"
#include "elements/Polyline.h"
#include "elements/Text.h"

#include <QAction>
#include <QClipboard>
#include <QMimeData>
#include <QtTest>

using namespace torvi;
using namespace torvi::test;

// Each slot builds its own window through Fenster, which also resets skript_; the helpers below
// look actions up by their object names.
class AblageBefehleTest : public QObject {
    Q_OBJECT

    TSkript skript_;

    // Returns null when the window never becomes active; callers check this with QVERIFY, because
    // the key clicks later in the slot only reach an active window.
    std::unique_ptr<TForm1> Fenster() {
        skript_ = {};
        auto f = std::make_unique<TForm1>(std::make_unique<TScriptDialoge>(skript_));
        f->show();
        f->Start({});
        f->activateWindow();
        if (!QTest::qWaitForWindowActive(f.get())) return nullptr;
        return f;
    }
    // Adds a horizontal line from (100,100) to (400,100) and connects it to the page's hooks. It
    // does not refresh the commands itself, so callers call BefehleAktualisieren afterwards.
    static void Linie(TEditor& s) {
        auto l = std::make_unique<TPolyline>();
        l->Punkte = {{100, 100}, {400, 100}};
        l->Connect(s.Hooks());
        s.Elemente.push_back(std::move(l));
    }
    // Reads false both when no action has that name and when the action is disabled, so a
    // misspelled name looks the same as a disabled command.
    static bool An(TForm1& f, const char* name) {
        QAction* a = f.Befehle().Aktion(QString::fromLatin1(name));
        return a && a->isEnabled();
    }
    // Does not check for null: the name must belong to an existing action.
    static void Geben(TForm1& f, const char* name) {
        f.Befehle().Aktion(QString::fromLatin1(name))->trigger();
    }

private slots:
    void KopierenEinfuegenRueckgaengig() {
        auto f = Fenster();
        QVERIFY(f);
        // Starts from an empty clipboard, so the paste offer checked later can only come from this
        // copy.
        QGuiApplication::clipboard()->clear();
        TEditor& s = *f->Dokument().Aktiv();
        Linie(s);
        f->BefehleAktualisieren();
        // With nothing selected and no edit made yet, copy, undo and redo are all off.
        QVERIFY(!An(*f, "Kopieren1") && !An(*f, "Undo") && !An(*f, "Redo"));
        Geben(*f, "Allesmarkieren1");
        QVERIFY(An(*f, "Kopieren1") && An(*f, "TB_Copy") && An(*f, "Duplizieren2"));
        Geben(*f, "Kopieren1");
        // A copy offers the program's own format, plus a bitmap and SVG that other programs can
        // read.
        const QMimeData* m = QGuiApplication::clipboard()->mimeData();
        QVERIFY(m);
        QVERIFY(m->hasFormat(QString::fromLatin1(kAblageMimeTyp)));
        QVERIFY(m->hasImage());
        QVERIFY(m->hasFormat(QStringLiteral("image/svg+xml")));
        QVERIFY(An(*f, "Einfuegen1"));

        // Pasting adds the copy at once and switches to the placing tool; the left click at
        // (60,60) below sets it down and returns to the standard tool.
        Geben(*f, "Einfuegen1");
        QCOMPARE(s.AktuellesWerkzeug(), TWerkzeug::Einfuegen);
        QCOMPARE(s.Elemente.size(), size_t(2));
        // Placing: Ctrl+S, Del and Ctrl+Z do nothing.
        QTest::keyClick(f->Ansicht().viewport(), Qt::Key_S, Qt::ControlModifier);
        QTest::keyClick(f->Ansicht().viewport(), Qt::Key_Delete);
        QTest::keyClick(f->Ansicht().viewport(), Qt::Key_Z, Qt::ControlModifier);
        // Ctrl+S opened no file dialog while placing.
        QCOMPARE(skript_.dateiDialoge, 0);
        QCOMPARE(s.Elemente.size(), size_t(2));
        QTest::mouseMove(f->Ansicht().viewport(), QPoint(60, 60));
        QTest::mouseClick(f->Ansicht().viewport(), Qt::LeftButton, {}, QPoint(60, 60));
        QCOMPARE(s.AktuellesWerkzeug(), TWerkzeug::Standard);
        // The finished placement counts as one undo step, so Ctrl+Z takes the pasted copy away
        // again.
        QVERIFY(An(*f, "Undo"));
        QTest::keyClick(f->Ansicht().viewport(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(s.Elemente.size(), size_t(1));
        QVERIFY(An(*f, "Redo"));
        Geben(*f, "TB_Redo");
        QCOMPARE(s.Elemente.size(), size_t(2));
    }

    void TextAusEinemAnderenProgramm() {
        auto f = Fenster();
        QVERIFY(f);
        // Plain text with a CRLF line break, as another program would put it on the clipboard.
        QGuiApplication::clipboard()->setText(QStringLiteral("R1\r\nR2"));
        f->BefehleAktualisieren();
        QVERIFY(An(*f, "TB_Paste"));
        Geben(*f, "TB_Paste");
        TEditor& s = *f->Dokument().Aktiv();
        QCOMPARE(s.Elemente.size(), size_t(1));
        QCOMPARE(s.Elemente[0]->Kind, ElementKind::TextRect);
        // A right click while placing cancels the paste: the pasted text is removed and leaves no
        // undo step.
        QTest::mouseClick(f->Ansicht().viewport(), Qt::RightButton, {}, QPoint(60, 60));
        QVERIFY(s.Elemente.empty());
        QVERIFY(!An(*f, "Undo"));
    }
};

QTEST_MAIN(AblageBefehleTest)
#include "AblageBefehleTest.moc"
