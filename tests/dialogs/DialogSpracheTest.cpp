// The dialogs' captions in each language, chosen when the dialog is made; German for any
// language outside the three.
#include "dialogs/AutoSaveDlg.h"
#include "dialogs/BlattEinfuegenDlg.h"
#include "dialogs/BlattEinrichtenDlg.h"
#include "dialogs/UserTexteDlg.h"
#include "dialogs/UserVariablenDlg.h"
#include "dialogs/VieleckDlg.h"
#include "text/Sprache.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include <functional>

using namespace torvi;

namespace {
// Makes a new dialog by name; any other name, "Einrichten" among them, gives page set-up with
// default values.
std::unique_ptr<QDialog> Dialog(const QString& art) {
    if (art == "Variablen") return std::make_unique<TUserVariablenDlg>();
    if (art == "Texte") return std::make_unique<TUserTexteDlg>();
    if (art == "Einfuegen") return std::make_unique<TBlattEinfuegenDlg>();
    if (art == "Spezialformen") return std::make_unique<TVieleckDlg>();
    if (art == "AutoSave") return std::make_unique<TAutoSaveDlg>();
    return std::make_unique<TBlattEinrichten_Dlg>(TBlattMasse{});
}

// The caption of a control: a button's or label's text, a group's title, a grid's column
// headers joined by "|", the window title for "".
QString Beschriftung(QDialog& d, const QString& name) {
    // An empty name asks for the window title.
    if (name.isEmpty()) return d.windowTitle();
    // "Seite:X": the tab of the page that holds X.
    if (name.startsWith("Seite:"))
        for (auto* t : d.findChildren<QTabWidget*>())
            for (int i = 0; i < t->count(); ++i)
                if (t->widget(i)->findChild<QWidget*>(name.mid(6))) return t->tabText(i);
    // Buttons and labels are matched by their own object name.
    if (auto* b = d.findChild<QAbstractButton*>(name)) return b->text();
    if (auto* l = d.findChild<QLabel*>(name)) return l->text();
    // A table gives its first two column headers, such as "Name|Text".
    if (auto* t = d.findChild<QTableWidget*>(name))
        return t->horizontalHeaderItem(0)->text() + '|' + t->horizontalHeaderItem(1)->text();
    // Groups are matched by title, so a row such as "Position" or "Nom" passes only when a group
    // bears exactly that title in the chosen language.
    for (auto* g : d.findChildren<QGroupBox*>())
        if (g->title() == name) return g->title();
    // A field's caption is the label that names it.
    for (auto* l : d.findChildren<QLabel*>())
        if (l->buddy() && l->buddy()->objectName() == name) return l->text();
    // A marker holding the name, so a missing control fails with a readable value.
    return "<" + name + " fehlt>";
}
} // namespace

class DialogSpracheTest : public QObject {
    Q_OBJECT

private slots:
    // Back to German after each test.
    void cleanup() { SetSprache(0); }

    void Beschriftungen_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        // Adds one row named by language, dialog and control, such as "1 Variablen SG_UserVar".
        const auto zeile = [](int s, const char* d, const char* c, const char* t) {
            QTest::addRow("%d %s %s", s, d, c)
                << s << QString(d) << QString(c) << QString::fromUtf8(t);
        };
        zeile(0, "Variablen", "", "Anwender-Variablen");
        zeile(1, "Variablen", "", "User variables");
        zeile(2, "Variablen", "", "Variables personnalisables");
        // Languages 9 and -1 fall back to the German captions.
        zeile(9, "Variablen", "", "Anwender-Variablen");
        zeile(0, "Variablen", "SG_UserVar", "Name|Text");
        zeile(1, "Variablen", "SG_UserVar", "Name|Text");
        zeile(2, "Variablen", "SG_UserVar", "Nom|Texte");
        zeile(0, "Variablen", "B_Add", "&Neue Zeile");
        zeile(2, "Variablen", "B_Add", "Nouvelle sélection");
        zeile(0, "Variablen", "B_Delete", "&Zeile löschen");
        zeile(1, "Variablen", "B_Delete", "Delete entry");
        zeile(1, "Variablen", "OKBtn", "&Close");
        zeile(2, "Variablen", "OKBtn", "&Fermer");
        zeile(-1, "Variablen", "OKBtn", "&Schliessen");
        zeile(0, "Texte", "", "Textkonstanten");
        zeile(1, "Texte", "", "Text constants");
        zeile(2, "Texte", "", "Constantes Texte");
        zeile(2, "Texte", "B_Delete", "Effacer sélection");
        zeile(0, "Texte", "OKBtn", "&Schliessen");
        zeile(0, "Einfuegen", "", "Blatt einfügen");
        zeile(1, "Einfuegen", "", "Insert page");
        zeile(2, "Einfuegen", "", "Insérer page");
        zeile(0, "Einfuegen", "RB_Anfang", "&Erstes Blatt");
        zeile(1, "Einfuegen", "RB_Ende", "Last page");
        zeile(2, "Einfuegen", "RB_Ende", "Dernière page");
        zeile(2, "Einfuegen", "RB_Vor", "Avant");
        zeile(2, "Einfuegen", "RB_Nach", "Après");
        zeile(1, "Einfuegen", "L_Blatt", "Page:");
        zeile(0, "Einfuegen", "Position", "Position");
        zeile(1, "Einfuegen", "CancelBtn", "&Cancel");
        zeile(2, "Einfuegen", "OKBtn", "&OK");
        zeile(0, "Einrichten", "", "Blatt einrichten");
        zeile(1, "Einrichten", "", "Page properties");
        zeile(2, "Einrichten", "", "Propriétés page");
        zeile(0, "Einrichten", "RB_Hoch", "&Hochformat");
        zeile(1, "Einrichten", "RB_Quer", "&Landscape");
        zeile(2, "Einrichten", "RB_Quer", "&Paysage");
        zeile(0, "Einrichten", "Blattformat", "Blattformat");
        zeile(0, "Einrichten", "Ausrichtung", "Ausrichtung");
        zeile(2, "Einrichten", "Nom", "Nom");
        zeile(2, "Einrichten", "CancelBtn", "&Annuler");
        // The special shapes, every caption in the three languages.
        const char* const spezial[][4] = {
            {"", "Spezialformen", "Special form", "Formes spéciales"},
            {"SE_Ecken", "Ecken:", "Edges:", "Bords:"},
            {"SE_WinkelOffset", "Winkeloffset:", "Angle offset:", "Offset angle:"},
            {"RB_VieleckLinie", "Als Linie", "As line", "Comme une ligne"},
            {"RB_SternPolygon", "Als Polygon", "As polygon", "Comme un polygone"},
            {"SE_SternZacken", "Zacken:", "Edges:", "Bords:"},
            {"SE_SternZackenTiefe", "Zackentiefe:", "Edge depth:", "Profond.bords:"},
            {"SE_TabSpalten", "Spalten:", "Columns:", "Colonnes:"},
            {"SE_TabZeilen", "Zeilen:", "Rows:", "Lignes:"},
            {"CB_TabRahmen", "Rahmen", "Frame", "Cadre"},
            {"CB_TabText", "Textfelder hinterlegen", "Text labels", "Etiquette texte"},
            {"L_TabTextHoehe", "Texthöhe:", "Text height:", "Hauteur texte:"},
            {"L_TabTextProzent", "% der Zellenhoehe", "% of cell height", "% hauteur cellule"},
            {"SE_SinusSchwingungen", "Schwingungen:", "Waves:", "Ondulations:"},
            {"CancelBtn", "Abbrechen", "&Cancel", "&Annuler"},
            {"Seite:SE_Ecken", "Vieleck", "Polygon", "Polygone"},
            {"Seite:SE_SternZacken", "Stern", "Star", "Etoile"},
            {"Seite:SE_TabZeilen", "Tabelle", "Table", "Table"},
            {"Seite:SE_SinusSchwingungen", "Sinuskurve", "Sine curve", "Courbe sinus"},
        };
        // Each row expands into three, language s taking column 1+s.
        for (const auto& z : spezial)
            for (int sprache = 0; sprache < 3; ++sprache)
                zeile(sprache, "Spezialformen", z[0], z[1 + sprache]);
        const char* const autoSave[][4] = {
            {"", "Autospeichern", "AutoSave", "Sauvegarde auto"},
            {"L_AutoSave",
             "Mit dieser Funktion wird Ihr Schaltplan in regelmäßigen Abständen automatisch mit "
             "der Endung *.BAK gespeichert.",
             "Use this option to save your work regulary to a backup file (*.bak).",
             "Utilisez cette option pour sauvegarder régulièrement votre travail dans un fichier "
             "backup (*.bak)."},
        };
        // Same expansion for the auto-save dialog's title and text.
        for (const auto& z : autoSave)
            for (int sprache = 0; sprache < 3; ++sprache)
                zeile(sprache, "AutoSave", z[0], z[1 + sprache]);
    }
    void Beschriftungen() {
        QFETCH(int, sprache);
        QFETCH(QString, dialog);
        QFETCH(QString, control);
        QFETCH(QString, text);
        // Set before the dialog is made, as the captions are chosen then.
        SetSprache(sprache);
        auto d = Dialog(dialog);
        QCOMPARE(Beschriftung(*d, control), text);
    }

    // A dialog made in English keeps its English title after a switch to French, so a language
    // change reaches only dialogs made later.
    void DieSpracheZaehltBeimErzeugen() {
        SetSprache(1);
        TBlattEinfuegenDlg dlg;
        SetSprache(2);
        QCOMPARE(dlg.windowTitle(), QString("Insert page"));
    }

    // In each language exactly two labels read "mm", one for each size field.
    void DieSeitenfelderTragenIhreEinheit() {
        for (int s : {0, 1, 2}) {
            SetSprache(s);
            TBlattEinrichten_Dlg dlg(TBlattMasse{});
            QStringList texte;
            for (auto* l : dlg.findChildren<QLabel*>()) texte << l->text();
            QCOMPARE(texte.count("mm"), 2);
        }
    }
};

// Creates the QApplication and runs each private slot.
QTEST_MAIN(DialogSpracheTest)
#include "DialogSpracheTest.moc"
