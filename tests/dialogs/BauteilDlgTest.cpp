// The component properties dialog: each field shown and stored, the contacts grid and its
// copy, the two widths, the symbol editor's port, and the captions in the three languages.
#include "dialogs/BauteilDlg.h"
#include "SkriptRueckfragen.h"
#include "elements/Bauteil.h"
#include "elements/Kontakt.h"
#include "support/AlleArten.h"
#include "text/Sprache.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace torvi;
using namespace torvi::test;

namespace {

// Saves the element through its own Save into a byte writer and returns the bytes, so two records
// compare equal only when every stored value is the same.
QByteArray Record(const TElement& e) {
    TByteWriter w;
    e.Save(w);
    return w.Take();
}

// Finds the named child of type W and stops the whole run with qFatal when it is missing, so a
// renamed control gives a message naming it instead of a null dereference in the test.
template <class W> W* Feld(QDialog& d, const char* name) {
    auto* w = d.findChild<W*>(name);
    if (!w) qFatal("%s fehlt", name);
    return w;
}

// A caption: a button's text, a group's title, the label naming a field, the window title.
QString Beschriftung(QDialog& d, const QString& name) {
    // An empty name asks for the window title; the data rows use "" for it.
    if (name.isEmpty()) return d.windowTitle();
    // A button is its own caption, so buttons are matched before groups and labels.
    if (auto* b = d.findChild<QAbstractButton*>(name)) return b->text();
    // A widget anywhere inside a group box takes the group's title, which is the caption of a
    // checkbox-free field placed in a titled group.
    for (auto* g : d.findChildren<QGroupBox*>())
        if (g->findChild<QWidget*>(name)) return g->title();
    // Otherwise the caption is the label whose buddy carries the name, as set for line edits.
    for (auto* l : d.findChildren<QLabel*>())
        if (l->buddy() && l->buddy()->objectName() == name) return l->text();
    // A marker holding the name, so a missing control fails the comparison with a readable value
    // instead of matching an expected empty text.
    return "<" + name + " fehlt>";
}

} // namespace

class BauteilDlgTest : public QObject {
    Q_OBJECT

private slots:
    // Resets to language 0 after every test, because Beschriftungen and ZugaenglicheNamen switch
    // languages and later tests expect the German captions.
    void cleanup() { SetSprache(0); }

    // Loading and then storing with no edit must leave the component's saved bytes unchanged, so
    // the dialog writes back exactly what it read.
    void LadenUndSpeichernAendertNichts() {
        auto b = Widerstand(0, 0, 3);
        const QByteArray vorher = Record(*b);
        TBauteilDlg dlg;
        dlg.Laden(*b);
        dlg.Speichern(*b);
        QCOMPARE(Record(*b), vorher);
    }

    // Each control changed alone reaches its own field and no other.
    void JedesFeldWirdGespeichert() {
        // One case per control: its name doubles as the failure message, eingeben makes the edit,
        // erwartet applies the same change to the values read before.
        struct Fall {
            const char* feld;
            std::function<void(QDialog&)> eingeben;
            std::function<void(TBauteilWerte&)> erwartet;
        };
        const auto text = [](const char* name, const char* t) {
            return [=](QDialog& d) { Feld<QLineEdit>(d, name)->setText(t); };
        };
        const auto kippen = [](const char* name) {
            return [=](QDialog& d) { Feld<QCheckBox>(d, name)->toggle(); };
        };
        // The toggled checkboxes expect the opposite of what the resistor holds: BezSichtbar,
        // AutoNum, WertSichtbar and InStueckliste start true, Nachfragen starts false.
        const Fall faelle[] = {
            {"E_Bezeichner", text("E_Bezeichner", "RV"), [](auto& w) { w.Bezeichner = "RV"; }},
            {"RB_BezSichtbar", kippen("RB_BezSichtbar"), [](auto& w) { w.BezSichtbar = false; }},
            {"RB_AutoNum", kippen("RB_AutoNum"), [](auto& w) { w.AutoNum = false; }},
            {"E_Wert", text("E_Wert", "10k"), [](auto& w) { w.Wert = "10k"; }},
            {"RB_WertSichtbar", kippen("RB_WertSichtbar"), [](auto& w) { w.WertSichtbar = false; }},
            {"RB_Nachfragen", kippen("RB_Nachfragen"), [](auto& w) { w.Nachfragen = true; }},
            {"E_Beschreibung", text("E_Beschreibung", "Poti"),
             [](auto& w) { w.Beschreibung = "Poti"; }},
            {"E_SLText", text("E_SLText", "1 W"), [](auto& w) { w.SLText = "1 W"; }},
            {"CB_Slist", kippen("CB_Slist"), [](auto& w) { w.InStueckliste = false; }},
            {"SG_Kontakte",
             [](QDialog& d) { Feld<QTableWidget>(d, "SG_Kontakte")->item(1, 1)->setText("K"); },
             [](auto& w) { w.Kontakte[1].Text = "K"; }},
        };
        // A fresh component and dialog per case keep one case's edit out of the next, and
        // comparing all of TBauteilWerte also catches a control that writes into a wrong field.
        for (const Fall& f : faelle) {
            auto b = Widerstand(0, 0, 3);
            TBauteilWerte erwartet = BauteilWerteLesen(*b);
            f.erwartet(erwartet);
            TBauteilDlg dlg;
            dlg.Laden(*b);
            f.eingeben(dlg);
            dlg.Speichern(*b);
            // Fails with the control's name, such as "E_Wert".
            QVERIFY2(BauteilWerteLesen(*b) == erwartet, f.feld);
        }
    }

    // No component is loaded: the 30 typed characters come out of Werte as the first 20.
    void BezeichnerHoechstensZwanzigZeichen() {
        TBauteilDlg dlg;
        auto* e = Feld<QLineEdit>(dlg, "E_Bezeichner");
        e->setText(QString(30, 'X'));
        QCOMPARE(dlg.Werte().Bezeichner.size(), 20);
    }

    // Names are fixed, texts editable; the table goes to the clipboard with its message.
    void KontakteImGitter() {
        auto b = Widerstand(0, 0, 3);
        // The dialog reports through rueck; the test reads the messages it collected in meldungen
        // after the click.
        TSkriptRueckfragen rueck;
        TBauteilDlg dlg(nullptr, &rueck);
        dlg.Laden(*b);
        auto* grid = Feld<QTableWidget>(dlg, "SG_Kontakte");
        // The resistor has two contacts, one row each; column 0 is the fixed name, column 1 the
        // editable text.
        QCOMPARE(grid->rowCount(), 2);
        QVERIFY(!(grid->item(0, 0)->flags() & Qt::ItemIsEditable));
        QVERIFY(grid->item(0, 1)->flags() & Qt::ItemIsEditable);
        grid->item(0, 1)->setText("Plus");
        // One line per row, name, tab, text, each ended by CRLF, including the last; row 2 still
        // reads "2\t2" because its text was loaded equal to its name.
        QCOMPARE(dlg.Kontakttabelle(), QString("1\tPlus\r\n2\t2\r\n"));
        // The button puts the same table on the clipboard and reports exactly one Information
        // message.
        Feld<QPushButton>(dlg, "B_Zwischenablage")->click();
        QCOMPARE(QApplication::clipboard()->text(), QString("1\tPlus\r\n2\t2\r\n"));
        QCOMPARE(rueck.meldungen.size(), size_t(1));
        QCOMPARE(rueck.meldungen[0].art, TMeldungsArt::Information);
        QCOMPARE(rueck.meldungen[0].text,
                 QString("Die Kontaktdaten wurden in die Zwischenablage kopiert"));
        // Storing writes row 0's text into the symbol's first contact and leaves its name "1".
        dlg.Speichern(*b);
        const auto kontakte = CollectContacts(b->Symbol->Mitglieder);
        QCOMPARE(static_cast<TKontakt&>(*kontakte[0]).Text, QString("Plus"));
        QCOMPARE(static_cast<TKontakt&>(*kontakte[0]).KontaktName, QString("1"));
    }

    // "Kontakte" widens the dialog; the choice holds for the next dialog that has contacts.
    void SchmalUndBreit() {
        // A component whose symbol holds only a rectangle, so it has no contacts.
        auto ohne = std::make_unique<TBauteil>();
        ohne->Symbol->Add(std::make_unique<TRechteck>());
        auto mit = Widerstand(0, 0, 3);
        {
            TBauteilDlg dlg;
            dlg.Laden(*ohne);
            // Without contacts both the button and the grid are disabled.
            QVERIFY(!Feld<QPushButton>(dlg, "B_Kontakte")->isEnabled());
            QVERIFY(!Feld<QTableWidget>(dlg, "SG_Kontakte")->isEnabled());
        }
        int schmal = 0;
        {
            TBauteilDlg dlg;
            dlg.Laden(*mit);
            dlg.show();
            QVERIFY(!dlg.Breit());
            // Measured after show so the narrow layout has a real size to compare against.
            schmal = dlg.width();
            Feld<QPushButton>(dlg, "B_Kontakte")->click();
            QVERIFY(dlg.Breit());
            QVERIFY(Feld<QTableWidget>(dlg, "SG_Kontakte")->isVisible());
            // QTRY_VERIFY retries until a timeout, as the widening can finish only after further
            // events.
            QTRY_VERIFY(dlg.width() > schmal);
        }
        {
            TBauteilDlg dlg;
            dlg.Laden(*mit);
            // Wide without a click: the choice made in the previous dialog carries over to a new
            // dialog instance.
            QVERIFY(dlg.Breit());
            // Back to narrow for the next one.
            Feld<QPushButton>(dlg, "B_Kontakte")->click();
        }
        {
            TBauteilDlg dlg;
            dlg.Laden(*ohne);
            // A component without contacts opens narrow.
            QVERIFY(!dlg.Breit());
        }
        TBauteilDlg dlg;
        dlg.Laden(*mit);
        // The click in the third dialog chose narrow, and that choice holds for this next dialog
        // with contacts.
        QVERIFY(!dlg.Breit());
    }

    void WertHatDenFokus() {
        auto b = Widerstand(0, 0, 3);
        TBauteilDlg dlg;
        dlg.Laden(*b);
        dlg.show();
        // Focus is set only once the window is active, so the test waits for that before asking
        // for the focus widget.
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QCOMPARE(QApplication::focusWidget(), Feld<QLineEdit>(dlg, "E_Wert"));
    }

    // The editor sees the dialog's fields; accepted it closes the dialog with OK and the
    // fields are not stored again, cancelled with Cancel and the component as before.
    void SymbolEditor() {
        auto b = Widerstand(0, 0, 3);
        {
            TBauteilDlg dlg;
            dlg.Laden(*b);
            // With no OnSymbolEditor callback the editor button stays disabled.
            QVERIFY(!Feld<QPushButton>(dlg, "B_Editor")->isEnabled());
        }
        // Runs once accepting and once cancelling; each run records the component first, so the
        // second run starts from what the first left, "vom Editor" included.
        for (const bool annehmen : {true, false}) {
            const QByteArray vorher = Record(*b);
            TBauteilDlg dlg;
            QString gesehen;
            // The callback notes the value text of the component it gets and returns the run's
            // answer.
            dlg.OnSymbolEditor = [&](TBauteil& bt) {
                gesehen = bt.WertText->Text;
                return annehmen;
            };
            dlg.Laden(*b);
            Feld<QLineEdit>(dlg, "E_Wert")->setText("22k");
            QVERIFY(Feld<QPushButton>(dlg, "B_Editor")->isEnabled());
            Feld<QPushButton>(dlg, "B_Editor")->click();
            // The value typed before the click already reaches the component the editor receives.
            QCOMPARE(gesehen, QString("22k"));
            // The editor's answer closes the dialog: true as Accepted, false as Rejected.
            QCOMPARE(dlg.result(), annehmen ? int(QDialog::Accepted) : int(QDialog::Rejected));
            QCOMPARE(dlg.SymbolBearbeitet(), annehmen);
            if (annehmen) {
                // Whatever the editor changed stays; the dialog does not store over it.
                b->WertText->SetText("vom Editor");
                dlg.Speichern(*b);
                QCOMPARE(b->WertText->Text, QString("vom Editor"));
            } else {
                // Cancelled, the component matches its earlier bytes although "22k" was typed and
                // shown to the editor.
                QCOMPARE(Record(*b), vorher);
            }
        }
    }

    void Beschriftungen_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        // One row per control: its name, then the caption in languages 0, 1 and 2; the first row's
        // empty name is the window title.
        const char* const zeilen[][4] = {
            {"", "Bauteileigenschaften", "Component properties", "Propriétés composants"},
            {"E_Bezeichner", "Bezeichner", "Identifier", "Identificateur"},
            {"RB_BezSichtbar", "&sichtbar", "V&isible", "V&isible"},
            {"RB_AutoNum", "automatisch &Numerieren", "Automatic &numbering",
             "Numérotation automatique"},
            {"E_Wert", "Wert", "Type/Value", "Type/Valeur"},
            {"RB_WertSichtbar", "&sichtbar", "&Visible", "&Visible"},
            {"RB_Nachfragen", "beim &Reinziehen nachfragen", "&Request type/value",
             "&Rechercher type/valeur"},
            {"E_Beschreibung", "Unterschrift in der Bibliothek:", "Description for library:",
             "Description pour librairie:"},
            {"E_SLText", "Zusatztext für Stückliste:", "Additional text for component list:",
             "Texte additionnel liste composants:"},
            {"CB_Slist", "Bauteil in &Stückliste aufnehmen", "&Add to components list",
             "&Ajouter à la liste de composants"},
            {"B_Editor", "&Editor...", "&Editor...", "Editeur..."},
            {"B_Kontakte", "Kontakte", "Contacts", "Contacts"},
            {"B_Edit", "Edit...", "Edit...", "Editer..."},
            {"B_Zwischenablage", "Zwischenablage", "Clipboard", "Presse-papiers"},
            {"OKBtn", "&OK", "&OK", "&OK"},
            {"CancelBtn", "&Abbrechen", "&Cancel", "&Annuler"},
        };
        // Each row becomes three, language s taking column 1+s: the "E_Wert" row with s=1 gives
        // the row "1 E_Wert" expecting "Type/Value"; fromUtf8 keeps the French accents intact.
        for (const auto& z : zeilen)
            for (int s = 0; s < 3; ++s)
                QTest::addRow("%d %s", s, z[0])
                    << s << QString(z[0]) << QString::fromUtf8(z[1 + s]);
    }
    void Beschriftungen() {
        QFETCH(int, sprache);
        QFETCH(QString, control);
        QFETCH(QString, text);
        // The language is set before the dialog is made, since the captions are chosen at
        // construction.
        SetSprache(sprache);
        TBauteilDlg dlg;
        QCOMPARE(Beschriftung(dlg, control), text);
    }

    // Every control a user can reach has a name a screen reader can say; the pictures of both
    // widths in each language when TORVI_BILDER names a folder.
    void ZugaenglicheNamen() {
        auto b = Widerstand(0, 0, 3);
        for (int sprache = 0; sprache < 3; ++sprache) {
            SetSprache(sprache);
            TBauteilDlg dlg;
            // A callback is set so the editor button is enabled and counted among the reachable
            // controls.
            dlg.OnSymbolEditor = [](TBauteil&) { return false; };
            dlg.Laden(*b);
            for (QWidget* w : dlg.findChildren<QWidget*>()) {
                // Skips widgets that take no focus (NoFocus is 0), unnamed ones, and Qt's own
                // children named with "qt_".
                if (!w->focusPolicy() || w->objectName().isEmpty()) continue;
                if (w->objectName().startsWith("qt_")) continue;
                // A control counts as named by its accessible name or, for a button, by its
                // visible text.
                const bool benannt = !w->accessibleName().isEmpty() ||
                                     (qobject_cast<QAbstractButton*>(w) &&
                                      !static_cast<QAbstractButton*>(w)->text().isEmpty());
                QVERIFY2(benannt, qPrintable(w->objectName()));
            }
            // The identifier field's accessible name must match the caption its label shows.
            QCOMPARE(Feld<QLineEdit>(dlg, "E_Bezeichner")->accessibleName(),
                     Beschriftung(dlg, "E_Bezeichner"));
            // Pictures are only written when the variable is set and not empty.
            if (const QByteArray ziel = qgetenv("TORVI_BILDER"); !ziel.isEmpty()) {
                for (const bool breit : {false, true}) {
                    dlg.SetzeBreit(breit);
                    dlg.show();
                    // The short wait lets the dialog lay itself out at the new width before it is
                    // grabbed into Bauteil-<language>-breit or -schmal.png.
                    QTest::qWait(50);
                    dlg.grab().save(QString("%1/Bauteil-%2-%3.png")
                                        .arg(QString(ziel))
                                        .arg(sprache)
                                        .arg(breit ? "breit" : "schmal"));
                }
            }
        }
    }
};

// QTEST_MAIN creates the QApplication that widgets and the clipboard need and runs each private
// slot.
QTEST_MAIN(BauteilDlgTest)
#include "BauteilDlgTest.moc"
