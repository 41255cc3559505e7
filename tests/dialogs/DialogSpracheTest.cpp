// The dialogs' captions in each language, chosen when the dialog is made; German for any
// language outside the three.
#include "dialogs/BlattEinfuegenDlg.h"
#include "dialogs/BlattEinrichtenDlg.h"
#include "dialogs/UserTexteDlg.h"
#include "dialogs/UserVariablenDlg.h"
#include "text/Sprache.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>
#include <QtTest>
#include <functional>

using namespace torvi;

namespace {
std::unique_ptr<QDialog> Dialog(const QString& art) {
    if (art == "Variablen") return std::make_unique<TUserVariablenDlg>();
    if (art == "Texte") return std::make_unique<TUserTexteDlg>();
    if (art == "Einfuegen") return std::make_unique<TBlattEinfuegenDlg>();
    return std::make_unique<TBlattEinrichten_Dlg>(TBlattMasse{});
}

// The caption of a control: a button's or label's text, a group's title, a grid's column
// headers joined by "|", the window title for "".
QString Beschriftung(QDialog& d, const QString& name) {
    if (name.isEmpty()) return d.windowTitle();
    if (auto* b = d.findChild<QAbstractButton*>(name)) return b->text();
    if (auto* l = d.findChild<QLabel*>(name)) return l->text();
    if (auto* t = d.findChild<QTableWidget*>(name))
        return t->horizontalHeaderItem(0)->text() + '|' + t->horizontalHeaderItem(1)->text();
    for (auto* g : d.findChildren<QGroupBox*>())
        if (g->title() == name) return g->title();
    return "<" + name + " fehlt>";
}
} // namespace

class DialogSpracheTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { SetSprache(0); }

    void Beschriftungen_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        const auto zeile = [](int s, const char* d, const char* c, const char* t) {
            QTest::addRow("%d %s %s", s, d, c)
                << s << QString(d) << QString(c) << QString::fromUtf8(t);
        };
        zeile(0, "Variablen", "", "Anwender-Variablen");
        zeile(1, "Variablen", "", "User variables");
        zeile(2, "Variablen", "", "Variables personnalisables");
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
    }
    void Beschriftungen() {
        QFETCH(int, sprache);
        QFETCH(QString, dialog);
        QFETCH(QString, control);
        QFETCH(QString, text);
        SetSprache(sprache);
        auto d = Dialog(dialog);
        QCOMPARE(Beschriftung(*d, control), text);
    }

    void DieSpracheZaehltBeimErzeugen() {
        SetSprache(1);
        TBlattEinfuegenDlg dlg;
        SetSprache(2);
        QCOMPARE(dlg.windowTitle(), QString("Insert page"));
    }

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

QTEST_MAIN(DialogSpracheTest)
#include "DialogSpracheTest.moc"
