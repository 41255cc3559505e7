// The user variables dialog: the grid as a view of the variables, its buttons, the duplicate
// check and closing.
#include "dialogs/UserVariablenDlg.h"
#include "SkriptRueckfragen.h"
#include "text/DokumentTexte.h"
#include "text/Sprache.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

using namespace torvi;

namespace {
using TZeilen = std::vector<std::pair<QString, QString>>;

// Builds a model through Setzen, one call per pair, in the given order.
TUserVariablen Variablen(const TZeilen& zeilen) {
    TUserVariablen v;
    for (const auto& [name, text] : zeilen) v.Setzen(name, text);
    return v;
}

// Reads the model back in the order Zeilen() gives, so comparisons also check its sorting.
TZeilen Inhalt(const TUserVariablen& v) {
    TZeilen z;
    for (const TUserVariable& e : v.Zeilen()) z.emplace_back(e.Name, e.Text);
    return z;
}
} // namespace

// Needed so that QTest can hold TZeilen in a data column and QFETCH can read it back.
Q_DECLARE_METATYPE(TZeilen)

class UserVariablenDlgTest : public QObject {
    Q_OBJECT

    TSkriptRueckfragen skript;
    std::unique_ptr<TUserVariablenDlg> dlg;
    QTableWidget* grid = nullptr;

    // A cell that was never filled has no item; it reads as an empty string, so blank rows compare
    // as {"", ""}.
    QString Zelle(int z, int s) const {
        const QTableWidgetItem* i = grid->item(z, s);
        return i ? i->text() : QString();
    }
    TZeilen GridInhalt() const {
        TZeilen z;
        for (int i = 0; i < grid->rowCount(); ++i) z.emplace_back(Zelle(i, 0), Zelle(i, 1));
        return z;
    }
    // Grows the grid first so that the cell written to exists, since tests write to rows the
    // dialog has not created.
    void Schreiben(int z, int s, const QString& t) {
        if (z >= grid->rowCount()) grid->setRowCount(z + 1);
        grid->setItem(z, s, new QTableWidgetItem(t));
    }
    void Klick(const char* name) { dlg->findChild<QPushButton*>(name)->click(); }

private slots:
    void init() {
        SetSprache(0);
        skript = {};
        dlg = std::make_unique<TUserVariablenDlg>(nullptr, &skript);
        grid = dlg->findChild<QTableWidget*>("SG_UserVar");
        QVERIFY(grid);
    }

    void LadenZeigtJedeVariableInEinerZeile() {
        dlg->Laden(Variablen({{"zeichner", "Hans"}, {"Projekt", "Netzteil"}, {"Anlage", "A1"}}));
        // Loaded rows come out sorted without regard to case: Anlage, Projekt, zeichner.
        QCOMPARE(GridInhalt(),
                 (TZeilen{{"Anlage", "A1"}, {"Projekt", "Netzteil"}, {"zeichner", "Hans"}}));
        QCOMPARE(grid->columnCount(), 2);
        QCOMPARE(grid->horizontalHeaderItem(0)->text(), QString("Name"));
        QCOMPARE(grid->horizontalHeaderItem(1)->text(), QString("Text"));
        QCOMPARE(grid->columnWidth(0), 99);
    }

    void OhneVariablenBleibtEineLeereZeile() {
        dlg->Laden(Variablen({{"A", "1"}}));
        dlg->Laden(TUserVariablen{});
        // Loading an empty model replaces the earlier row with a single blank one.
        QCOMPARE(GridInhalt(), (TZeilen{{"", ""}}));
    }

    // Trace: row 0 becomes "zeit" with its text untouched; rows 2 and 3 have blank or missing
    // names and vanish with their texts; row 4 keeps an empty text; the old "alt" is replaced, not
    // merged.
    void UebernehmenTrimmtSortiertUndLaesstLeereNamenWeg() {
        TUserVariablen v = Variablen({{"alt", "weg"}});
        dlg->Laden(v);
        Schreiben(0, 0, "  zeit ");
        Schreiben(0, 1, " 12 Uhr ");
        Schreiben(1, 0, "Anlage");
        Schreiben(1, 1, "A1");
        Schreiben(2, 0, "   ");
        Schreiben(2, 1, "ohne Namen");
        Schreiben(3, 1, "auch ohne");
        Schreiben(4, 0, "Bauteil");
        QVERIFY(dlg->Uebernehmen(v));
        const TZeilen erwartet{{"Anlage", "A1"}, {"Bauteil", ""}, {"zeit", " 12 Uhr "}};
        QCOMPARE(Inhalt(v), erwartet);
        // The grid is rewritten from the model, so it shows the trimmed, sorted rows too.
        QCOMPARE(GridInhalt(), erwartet);
        QVERIFY(skript.meldungen.empty());
    }

    void AlleZeilenLeerGibtKeineVariablen() {
        TUserVariablen v = Variablen({{"Projekt", "X"}});
        dlg->Laden(v);
        Schreiben(0, 0, "");
        QVERIFY(dlg->Uebernehmen(v));
        QVERIFY(v.Leer());
        // With every name blank the model ends empty and the grid falls back to one blank row.
        QCOMPARE(GridInhalt(), (TZeilen{{"", ""}}));
    }

    void DoppelteNamenHaltenDasModellUnveraendert_data() {
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QStringList>("gemeldet");
        QTest::newRow("gross und klein")
            << QStringList{"Projekt", "projekt "} << QStringList{"Projekt"};
        // Every pair of equal names is reported once, by its earlier name: for a, B, A, " a" the
        // row pairs (0, 2), (0, 3) and (2, 3) give a, a, A.
        QTest::newRow("dreimal gibt drei Paare")
            << QStringList{"a", "B", "A", " a"} << QStringList{"a", "a", "A"};
        // Pairs are reported in the order of their first row: x with X, then Y with y.
        QTest::newRow("zwei Paare") << QStringList{"x", "Y", "X", "y"} << QStringList{"x", "Y"};
        QTest::newRow("leere Namen sind keine Doppel")
            << QStringList{"", "  ", "k"} << QStringList{};
    }
    void DoppelteNamenHaltenDasModellUnveraendert() {
        QFETCH(QStringList, namen);
        QFETCH(QStringList, gemeldet);
        TUserVariablen v = Variablen({{"Vorher", "bleibt"}});
        const TZeilen vorher = Inhalt(v);
        // No Laden here: the names go into the grid as the constructor left it.
        for (int i = 0; i < namen.size(); ++i) Schreiben(i, 0, namen[i]);
        // Uebernehmen gives true only when no duplicate was found.
        QCOMPARE(dlg->Uebernehmen(v), gemeldet.isEmpty());
        QStringList texte;
        for (const auto& m : skript.meldungen) {
            QCOMPARE(m.art, TMeldungsArt::Information);
            texte << m.text;
        }
        QStringList erwartet;
        for (const QString& n : gemeldet) erwartet << Tr3(texte::kVariableDoppelt).arg(n);
        QCOMPARE(texte, erwartet);
        // On a duplicate the model keeps its earlier content.
        if (!gemeldet.isEmpty()) QCOMPARE(Inhalt(v), vorher);
    }

    void DieMeldungLautetWieVorgegeben() {
        Schreiben(0, 0, "Projekt");
        Schreiben(1, 0, "PROJEKT");
        TUserVariablen v;
        QVERIFY(!dlg->Uebernehmen(v));
        QCOMPARE(skript.meldungen.size(), size_t(1));
        QCOMPARE(skript.meldungen[0].text,
                 QString::fromUtf8("Die Variable \"Projekt\" ist doppelt definiert.\rDoppelte "
                                   "Definitionen sind nicht erlaubt.\rEntfernen Sie bitte eine "
                                   "der Variablen oder benennen Sie diese um."));
    }

    void ZellwahlTrimmtUndMeldetOhneAufzuhalten() {
        dlg->Laden(Variablen({{"a", "1"}, {"b", "2"}}));
        Schreiben(1, 0, " A  ");
        // Leaving row 1 trims " A  " to "A", which equals "a" in row 0; the message comes at once,
        // but the newly chosen cell stays current.
        grid->setCurrentCell(1, 1);
        QCOMPARE(Zelle(1, 0), QString("A"));
        QCOMPARE(skript.meldungen.size(), size_t(1));
        QCOMPARE(grid->currentRow(), 1);
        QCOMPARE(grid->currentColumn(), 1);
    }

    void NeueZeileHaengtEineLeereZeileAn() {
        dlg->Laden(Variablen({{"a", "1"}}));
        Klick("B_Add");
        Klick("B_Add");
        QCOMPARE(GridInhalt(), (TZeilen{{"a", "1"}, {"", ""}, {"", ""}}));
        // Each Add appends a blank row and makes it current, so after two the current row is 2.
        QCOMPARE(grid->currentRow(), 2);
    }

    void ZeileLoeschen_data() {
        QTest::addColumn<int>("zeile");
        QTest::addColumn<TZeilen>("danach");
        QTest::newRow("mitte") << 1 << TZeilen{{"a", "1"}, {"c", "3"}};
        QTest::newRow("letzte") << 2 << TZeilen{{"a", "1"}, {"b", "2"}};
        QTest::newRow("erste") << 0 << TZeilen{{"b", "2"}, {"c", "3"}};
    }
    void ZeileLoeschen() {
        QFETCH(int, zeile);
        QFETCH(TZeilen, danach);
        dlg->Laden(Variablen({{"a", "1"}, {"b", "2"}, {"c", "3"}}));
        grid->setCurrentCell(zeile, 0);
        Klick("B_Delete");
        QCOMPARE(GridInhalt(), danach);
        // After any deletion some row stays current.
        QVERIFY(grid->currentRow() >= 0);
    }

    void DieEinzigeZeileLoeschenLaesstEineLeereZeile() {
        dlg->Laden(Variablen({{"Projekt", "Netzteil"}}));
        Klick("B_Delete");
        // The grid never drops below one row: deleting the only row, or the blank one left behind,
        // leaves a single blank row.
        QCOMPARE(GridInhalt(), (TZeilen{{"", ""}}));
        Klick("B_Delete");
        QCOMPARE(GridInhalt(), (TZeilen{{"", ""}}));
    }

    // Every way of closing takes the grid; a duplicate keeps the dialog open until it is gone.
    void BearbeitenSchliesstErstOhneDoppelte() {
        TUserVariablen v = Variablen({{"Projekt", "Netzteil"}});
        int versuche = 0;
        bool offenNachDoppel = false;
        // Runs inside Bearbeiten: the first reject finds "projekt" equal to "Projekt", reports it
        // and stays open; after the rename the second reject closes.
        QTimer::singleShot(0, dlg.get(), [&] {
            Schreiben(1, 0, "projekt");
            Schreiben(1, 1, "zweiter");
            ++versuche;
            dlg->reject();
            offenNachDoppel = dlg->isVisible();
            Schreiben(1, 0, "Zeichner");
            ++versuche;
            dlg->reject();
        });
        // Bearbeiten gives true because the model changed, and the new row keeps its text
        // "zweiter" under the new name.
        QVERIFY(dlg->Bearbeiten(v));
        QCOMPARE(versuche, 2);
        QVERIFY(offenNachDoppel);
        QCOMPARE(skript.meldungen.size(), size_t(1));
        QCOMPARE(Inhalt(v), (TZeilen{{"Projekt", "Netzteil"}, {"Zeichner", "zweiter"}}));
    }

    void BearbeitenOhneAenderungMeldetKeine() {
        TUserVariablen v = Variablen({{"Projekt", "Netzteil"}});
        QTimer::singleShot(0, dlg.get(), [&] { Klick("OKBtn"); });
        // Closing without a change gives false and no message.
        QVERIFY(!dlg->Bearbeiten(v));
        QCOMPARE(Inhalt(v), (TZeilen{{"Projekt", "Netzteil"}}));
        // The grid shows the model again at the next use, whatever was typed before.
        Schreiben(0, 1, "nicht genommen");
        QTimer::singleShot(0, dlg.get(), [&] {
            QCOMPARE(Zelle(0, 1), QString("Netzteil"));
            dlg->accept();
        });
        QVERIFY(!dlg->Bearbeiten(v));
    }

    void OhneBearbeitenSchliesstDerDialogFrei() {
        Schreiben(0, 0, "a");
        Schreiben(1, 0, "A");
        dlg->show();
        // Outside Bearbeiten the duplicate check does not run, so reject closes even with "a" and
        // "A" in the grid.
        dlg->reject();
        QVERIFY(!dlg->isVisible());
        QVERIFY(skript.meldungen.empty());
    }
};

QTEST_MAIN(UserVariablenDlgTest)
#include "UserVariablenDlgTest.moc"
