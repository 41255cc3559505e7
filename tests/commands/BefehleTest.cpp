// The main window's menus, popup menus and tool bars as built from the command tables.
#include "app/commands/Befehle.h"
#include "app/commands/BefehlTabellen.h"
#include "app/commands/Symbole.h"
#include "text/Sprache.h"

#include <QAction>
#include <QActionGroup>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <memory>

using namespace torvi;

namespace {

// A main window with the menu bar and both tool bars built in the given language.
struct Fenster {
    // SetSprache is global state and is set before the bars are built, so every caption is taken
    // in that language. The destructor restores German, so later tests start in language 0.
    explicit Fenster(int sprache) {
        SetSprache(sprache);
        befehle.BaueHauptmenue(*win.menuBar());
        befehle.BaueWerkzeugleiste(*werkzeuge);
        befehle.BaueModusleiste(*modi);
    }
    ~Fenster() { SetSprache(0); }
    QMainWindow win;
    // The bars call addToolBar on win, so win must stay declared above them. befehle is declared
    // last and is therefore destroyed first, before the window and its bars.
    QToolBar* werkzeuge = win.addToolBar(QStringLiteral("ToolBar1"));
    QToolBar* modi = win.addToolBar(QStringLiteral("TB_Modus"));
    TBefehle befehle;
};

// Visible entries of a menu, separators left out.
QList<QAction*> Eintraege(const QMenu& menu) {
    QList<QAction*> out;
    for (QAction* a : menu.actions())
        if (!a->isSeparator()) out.push_back(a);
    return out;
}

// Our buttons of a tool bar, without the bar's own extension button.
QList<QToolButton*> Knoepfe(const QToolBar& tb) {
    QList<QToolButton*> out;
    // QToolBar's own extension button is also a direct child; the TB_ prefix filter leaves it out
    // and keeps the bar's child order.
    for (QToolButton* b : tb.findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (b->objectName().startsWith(QLatin1String("TB_"))) out.push_back(b);
    return out;
}

// Renders the icon at 20×20 and looks for any pixel more than half opaque. A null icon or a fully
// transparent one gives false.
bool HatFarbe(const QIcon& icon) {
    const QImage img = icon.pixmap(QSize(20, 20)).toImage();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 128) return true;
    return false;
}

// The nine popup menus that BauePopup builds on demand. NamenEindeutig builds them all so that
// their actions take part in the name checks.
const char* const kPopupNamen[] = {"Popup_Tab",
                                   "Popup_Raster",
                                   "Plan_Popup",
                                   "Knoten_Popup",
                                   "Popup_Zoom",
                                   "Popup_Ausrichten",
                                   "Popup_KoordinatenUrsprung",
                                   "Popup_Winkel",
                                   "Bibo_Popup"};

} // namespace

// QtTest runs each private slot as a test. An x_data slot supplies the rows that x fetches with
// QFETCH.
class BefehleTest : public QObject {
    Q_OBJECT
private slots:
    void HauptmenueTitel_data();
    void HauptmenueTitel();
    void Beschriftungen_data();
    void Beschriftungen();
    void Tastenkuerzel_data();
    void Tastenkuerzel();
    void KeinKuerzelDoppelt();
    void NamenEindeutig();
    void AnzahlProMenue_data();
    void AnzahlProMenue();
    void UnbekanntesPopup();
    void VerstecktesDrehen();
    void StartZustand();
    void TagsUndHaken_data();
    void TagsUndHaken();
    void WerkzeugleisteKnoepfe();
    void Werkzeugtipps_data();
    void Werkzeugtipps();
    void KnopfTeiltAktion_data();
    void KnopfTeiltAktion();
    void Ausklappmenues();
    void ModusleisteExklusiv();
    void AlleSymbole();
    void ZerstoertesPopupVergessen();
    void WeitereKnoepfeNachschlagen();
};

// Language 5 is unknown and falls back to German. The French row also leaves "Options" without a
// mnemonic, as English does.
void BefehleTest::HauptmenueTitel_data() {
    QTest::addColumn<int>("sprache");
    QTest::addColumn<QStringList>("titel");
    const QStringList de{"&Datei",    "&Bearbeiten", "B&latt",      "&Formblatt", "&Funktionen",
                         "&Optionen", "B&auteil",    "B&ibliothek", "&?"};
    QTest::newRow("deutsch") << 0 << de;
    QTest::newRow("english") << 1 << QStringList{"&File",       "&Edit",      "&Page",
                                                 "Fo&rms",      "&Functions", "Options",
                                                 "&Components", "&Library",   "&?"};
    QTest::newRow("francais") << 2 << QStringList{"&Fichier",     "&Editer",    "&Page",
                                                  "Fo&rmulaires", "&Fonctions", "Options",
                                                  "&Composants",  "&Librairie", "&?"};
    QTest::newRow("unbekannt ist deutsch") << 5 << de;
}

void BefehleTest::HauptmenueTitel() {
    QFETCH(int, sprache);
    QFETCH(QStringList, titel);
    Fenster f(sprache);
    QStringList ist;
    for (QAction* a : f.win.menuBar()->actions()) ist << a->text();
    QCOMPARE(ist, titel);
    // Object names do not follow captions. Position 3, "&Formblatt", is Optionen1; position 5,
    // Options, is Optionen2; position 7, the library, is Einstellungen1.
    const QStringList namen{"Datei1",    "Bearbeiten1",    "Blatt1",
                            "Optionen1", "Funktionen1",    "Optionen2",
                            "Bauteil1",  "Einstellungen1", "Hilfe1"};
    for (int i = 0; i < namen.size(); ++i) {
        QMenu* m = f.befehle.Menue(namen[i]);
        QVERIFY2(m != nullptr, qPrintable(namen[i]));
        QCOMPARE(m->objectName(), namen[i]);
        // The identical menu action at position i proves that Menue returns the very menu the bar
        // shows, in bar order.
        QCOMPARE(m->menuAction(), f.win.menuBar()->actions().at(i));
    }
}

// Rows are named after the item. Some rows keep German or English text in other languages (Link
// folgen, Linie auftrennen, Adjust pen width); the test pins these as they stand. Magnetlinien1 is
// a submenu, reached only through Menue.
void BefehleTest::Beschriftungen_data() {
    QTest::addColumn<QString>("menue");
    QTest::addColumn<QString>("punkt");
    QTest::addColumn<QStringList>("texte"); // German, English, French

    auto row = [](const char* menue, const char* punkt, QStringList texte) {
        QTest::newRow(punkt) << QString::fromUtf8(menue) << QString::fromUtf8(punkt) << texte;
    };
    row("Datei1", "Neu1", {"&Neu", "&New", "&Nouveau"});
    row("Datei1", "Beenden1", {"&Beenden", "E&xit", "S&ortir"});
    row("Bearbeiten1", "Redo", {"Wiederherstellen", "&Redo", "&Retour en avant"});
    row("Bearbeiten1", "Bauteilesuchen1",
        {"Bauteile suchen...", "&Search components...", "&Recherche composants..."});
    row("Blatt1", "Blattlschen1", {"Blatt &löschen...", "&Delete page...", "&Efacer page..."});
    row("Blatt1", "NeuesBlatt1",
        {"&Neues Blatt...", "&Create new page..", "&Créer nouvelle page..."});
    row("Optionen1", "Formblattentfernen1",
        {"Formblatt entfernen...", "Remove form...", "Enlever formulaire..."});
    row("Funktionen1", "Nachhintenstellen1",
        {"Nach h&inten stellen", "Set to &back", "Envoyer vers l´arrière"});
    row("Funktionen1", "Strichstaerkeveraendern1",
        {"Strichstärke verändern...", "Adjust pen width...", "Adjust pen width..."});
    row("Magnetlinien1", "NeueHilfslinie1",
        {"Neue vertikale &Magnetlinie", "New magnetic line v&ertical ",
         "Nouvelle ligne magnétique v&erticale"});
    row("Optionen2", "Lineale1", {"&Lineale anzeigen", "Show &ruler", "&Règle"});
    row("Optionen2", "FlchenVoreinstellung1",
        {"Flächen-Voreinstellung...", "Fill preset...", "Pré-réglage remplissages..."});
    row("Bauteil1", "Beschriftung1", {"Beschriftung...", "Inscription...", "Inscription..."});
    row("Einstellungen1", "M_EinsNachUnten",
        {"Bauteil e&ins nach unten", "Move component &down", "Déplacer composant vers le &bas"});
    row("Hilfe1", "InternetUpdate1",
        {"Internet Update...", "Internet Update...", "Mise à jour Internet..."});
    row("Popup_Tab", "Blattlschen2", {"Blatt löschen...", "&Delete page...", "&Efacer page..."});
    row("Popup_Raster", "N25mm1", {"2,5 mm", "2,5 mm", "2,5 mm"});
    row("Plan_Popup", "LinkFolgen1", {"Link folgen", "Follow link...", "Link folgen"});
    row("Knoten_Popup", "Trennen1", {"Linie auftrennen", "Linie auftrennen", "Linie auftrennen"});
    row("Popup_Winkel", "Aus1", {"Aus", "Off", "Off"});
    row("Popup_Zoom", "ZoommarkierteElemente1",
        {"Zoom markierte Elemente", "Zoom selected elements", "Zoomer éléments surlignés"});
    row("Popup_KoordinatenUrsprung", "Untenrechts1",
        {"Unten rechts", "Bottom-Right", "Bas-Droite"});
    row("Bibo_Popup", "Loeschen2", {"Löschen", "D&elete component...", "E&ffacer composant..."});
}

void BefehleTest::Beschriftungen() {
    QFETCH(QString, menue);
    QFETCH(QString, punkt);
    QFETCH(QStringList, texte);
    // Each language builds a fresh window. Language 5 is checked against the German column.
    for (int sprache : {0, 1, 2, 5}) {
        Fenster f(sprache);
        // BauePopup returns null for main-menu names, so the lookup falls back to Menue. With a
        // null parent, the unique_ptr owns any popup it built.
        std::unique_ptr<QMenu> popup(f.befehle.BauePopup(menue, nullptr));
        QMenu* m = popup ? popup.get() : f.befehle.Menue(menue);
        QVERIFY2(m != nullptr, qPrintable(menue));
        QAction* a = f.befehle.Aktion(punkt);
        QVERIFY2(a != nullptr, qPrintable(punkt));
        QVERIFY(Eintraege(*m).contains(a));
        QCOMPARE(a->objectName(), punkt);
        QCOMPARE(a->text(), texte.at(sprache == 5 ? 0 : sprache));
    }
}

void BefehleTest::Tastenkuerzel_data() {
    QTest::addColumn<QString>("punkt");
    QTest::addColumn<QKeySequence>("tasten");
    // Two rows pin that Speichernunter and Rotieren1 carry no shortcut; Ctrl+R belongs to
    // Rotieren3 alone.
    const auto ctrl = [](Qt::Key k) { return QKeySequence(Qt::CTRL | k); };
    QTest::newRow("Neu1") << "Neu1" << ctrl(Qt::Key_N);
    QTest::newRow("Oeffnen") << "Oeffnen" << ctrl(Qt::Key_O);
    QTest::newRow("Speichern") << "Speichern" << ctrl(Qt::Key_S);
    QTest::newRow("Drucken1") << "Drucken1" << ctrl(Qt::Key_P);
    QTest::newRow("Undo") << "Undo" << ctrl(Qt::Key_Z);
    QTest::newRow("Redo") << "Redo" << ctrl(Qt::Key_Y);
    QTest::newRow("Ausschneiden1") << "Ausschneiden1" << ctrl(Qt::Key_X);
    QTest::newRow("Kopieren1") << "Kopieren1" << ctrl(Qt::Key_C);
    QTest::newRow("Einfuegen1") << "Einfuegen1" << ctrl(Qt::Key_V);
    QTest::newRow("Duplizieren1") << "Duplizieren1" << ctrl(Qt::Key_D);
    QTest::newRow("Loeschen1") << "Loeschen1" << QKeySequence(Qt::Key_Delete);
    QTest::newRow("Allesmarkieren1") << "Allesmarkieren1" << ctrl(Qt::Key_A);
    QTest::newRow("Rotieren3") << "Rotieren3" << ctrl(Qt::Key_R);
    QTest::newRow("Horizontalspiegeln1") << "Horizontalspiegeln1" << ctrl(Qt::Key_M);
    QTest::newRow("Vertikalspiegeln1")
        << "Vertikalspiegeln1" << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_M);
    QTest::newRow("Gruppebilden1") << "Gruppebilden1" << ctrl(Qt::Key_G);
    QTest::newRow("Gruppeauflsen1") << "Gruppeauflsen1" << ctrl(Qt::Key_U);
    QTest::newRow("Nachvornestellen1") << "Nachvornestellen1" << ctrl(Qt::Key_PageUp);
    QTest::newRow("Nachhintenstellen1") << "Nachhintenstellen1" << ctrl(Qt::Key_PageDown);
    QTest::newRow("Inhalt1") << "Inhalt1" << QKeySequence(Qt::Key_F1);
    QTest::newRow("Speichernunter hat keins") << "Speichernunter" << QKeySequence();
    QTest::newRow("Rotieren1 hat keins") << "Rotieren1" << QKeySequence();
}

void BefehleTest::Tastenkuerzel() {
    QFETCH(QString, punkt);
    QFETCH(QKeySequence, tasten);
    Fenster f(1);
    QAction* a = f.befehle.Aktion(punkt);
    QVERIFY(a != nullptr);
    QCOMPARE(a->shortcut(), tasten);
}

// Alle lists every action built so far, including the tool bar's menus and any popups built on
// demand, so Plan_Popup must be built before F8 can be seen.
void BefehleTest::KeinKuerzelDoppelt() {
    Fenster f(0);
    // The tool bar has built the zoom menu already.
    std::unique_ptr<QMenu> plan(f.befehle.BauePopup("Plan_Popup", nullptr));
    QMap<QKeySequence, QString> gesehen;
    int mitKuerzel = 0;
    for (QAction* a : f.befehle.Alle()) {
        if (a->shortcut().isEmpty()) continue;
        ++mitKuerzel;
        // A second action with the same key sequence fails and names both actions.
        QVERIFY2(!gesehen.contains(a->shortcut()),
                 qPrintable(a->objectName() + " / " + gesehen.value(a->shortcut())));
        gesehen.insert(a->shortcut(), a->objectName());
    }
    QCOMPARE(gesehen.value(QKeySequence(Qt::Key_F8)), QStringLiteral("LinkFolgen1"));
    QCOMPARE(gesehen.value(QKeySequence(Qt::Key_F5)), QStringLiteral("ZoomBlatt1"));
    QCOMPARE(gesehen.value(QKeySequence(Qt::Key_F6)), QStringLiteral("ZoomElemente1"));
    QCOMPARE(gesehen.value(QKeySequence(Qt::Key_F7)), QStringLiteral("ZoommarkierteElemente1"));
    // The 20 rows of Tastenkuerzel_data that have a shortcut, plus F5 to F8 from the zoom menu and
    // Plan_Popup.
    QCOMPARE(mitKuerzel, 20 + 4);
}

// Every item name must be unique within its menu and across all menus and popups, and Aktion(name)
// must return that exact action. Otherwise a lookup by name could reach the wrong entry.
void BefehleTest::NamenEindeutig() {
    Fenster f(0);
    std::vector<std::unique_ptr<QMenu>> popups;
    // Built with no parent and owned by the vector, which is declared after f and is therefore
    // destroyed before the window.
    for (const char* name : kPopupNamen) popups.emplace_back(f.befehle.BauePopup(name, nullptr));
    QSet<QString> alle;
    for (const auto& tafel : Hauptmenue()) {
        QSet<QString> imMenue;
        // Hauptmenue() is the table behind the menu bar, so every main menu, including
        // Magnetlinien1 if it is listed there, is walked by its table name.
        for (QAction* a : Eintraege(*f.befehle.Menue(tafel.Name))) {
            QVERIFY(!a->objectName().isEmpty());
            QVERIFY2(!imMenue.contains(a->objectName()), qPrintable(a->objectName()));
            imMenue.insert(a->objectName());
            QCOMPARE(f.befehle.Aktion(a->objectName()), a);
        }
        QVERIFY(!alle.intersects(imMenue));
        alle.unite(imMenue);
    }
    for (const auto& p : popups) {
        QSet<QString> imMenue;
        for (QAction* a : Eintraege(*p)) {
            QVERIFY2(!imMenue.contains(a->objectName()), qPrintable(a->objectName()));
            QVERIFY2(!alle.contains(a->objectName()), qPrintable(a->objectName()));
            imMenue.insert(a->objectName());
            QCOMPARE(f.befehle.Aktion(a->objectName()), a);
        }
        alle.unite(imMenue);
    }
}

// Counts leave out separators. A submenu counts as one entry of its parent and has its own row as
// well.
void BefehleTest::AnzahlProMenue_data() {
    QTest::addColumn<QString>("menue");
    QTest::addColumn<int>("anzahl");
    const std::pair<const char*, int> tafel[] = {
        {"Datei1", 8},
        {"Bearbeiten1", 9},
        {"Blatt1", 10},
        {"Optionen1", 4},
        {"Funktionen1", 15},
        {"Magnetlinien1", 4},
        {"Optionen2", 13},
        {"Bauteil1", 4},
        {"Einstellungen1", 11},
        {"Hilfe1", 3},
        {"Popup_Tab", 8},
        {"Popup_Raster", 8},
        {"Plan_Popup", 16},
        {"Knoten_Popup", 3},
        {"Popup_Zoom", 3},
        {"Popup_Ausrichten", 6},
        {"Popup_KoordinatenUrsprung", 4},
        {"Popup_Winkel", 8},
        {"Bibo_Popup", 7},
    };
    for (const auto& [name, n] : tafel) QTest::newRow(name) << QString::fromLatin1(name) << n;
}

// Built in French with the window as parent. popup is declared after f and so is deleted first,
// and a deleted QObject leaves its parent's child list, so the window does not delete it a second
// time.
void BefehleTest::AnzahlProMenue() {
    QFETCH(QString, menue);
    QFETCH(int, anzahl);
    Fenster f(2);
    std::unique_ptr<QMenu> popup(f.befehle.BauePopup(menue, &f.win));
    QMenu* m = popup ? popup.get() : f.befehle.Menue(menue);
    QVERIFY(m != nullptr);
    QCOMPARE(m->objectName(), menue);
    QCOMPARE(Eintraege(*m).size(), anzahl);
    // A built popup is also found by Menue under its name.
    if (popup) QCOMPARE(f.befehle.Menue(menue), popup.get());
}

// BauePopup refuses unknown names and main-menu names alike. Lookups of unknown names return null.
void BefehleTest::UnbekanntesPopup() {
    Fenster f(0);
    QVERIFY(f.befehle.BauePopup("Popup_Nichts", &f.win) == nullptr);
    QVERIFY(f.befehle.BauePopup("Datei1", &f.win) == nullptr);
    QVERIFY(f.befehle.Aktion("Gibtsnicht") == nullptr);
    QVERIFY(f.befehle.Menue("Gibtsnicht") == nullptr);
}

// Rotieren3 carries Ctrl+R (see Tastenkuerzel) and the caption "Rotieren", yet it stays out of
// Funktionen1.
void BefehleTest::VerstecktesDrehen() {
    Fenster f(0);
    QAction* drehen = f.befehle.Aktion("Rotieren3");
    QVERIFY(drehen != nullptr);
    QCOMPARE(drehen->text(), QStringLiteral("Rotieren"));
    QVERIFY(!f.befehle.Menue("Funktionen1")->actions().contains(drehen));
    // Its key reaches the window without a visible menu entry; the 90-degree button shares it.
    QVERIFY(f.win.actions().contains(drehen));
    auto* knopf = f.werkzeuge->findChild<QToolButton*>("TB_Rotieren");
    QVERIFY(knopf != nullptr);
    QCOMPARE(knopf->defaultAction(), drehen);
}

void BefehleTest::StartZustand() {
    Fenster f(0);
    std::unique_ptr<QMenu> tab(f.befehle.BauePopup("Popup_Tab", nullptr));
    // Alle holds 120 actions here: 82 − 1 + 8 + 8 + 3 + 6 + 12 + 2. The 8, 3 and 6 match the grid,
    // zoom and align counts in AnzahlProMenue.
    const auto alle = f.befehle.Alle();
    // 82 main menu rows less the submenu, the page tab menu, the grid, zoom and align menus of
    // the tool bar, 12 mode buttons and the two buttons that only drop a menu down.
    QCOMPARE(static_cast<int>(alle.size()), 82 - 1 + 8 + 8 + 3 + 6 + 12 + 2);
    // Every command starts disabled. The submenu's own action is left out of Alle, which is why
    // Magnetlinien1 can stay enabled while this loop passes.
    for (QAction* a : alle) QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
    for (QAction* m : f.win.menuBar()->actions()) QVERIFY(m->isEnabled());
    QVERIFY(f.befehle.Aktion("Magnetlinien1")->isEnabled());
    QCOMPARE(f.befehle.Aktion("Magnetlinien1")->menu(), f.befehle.Menue("Magnetlinien1"));
}

// tag is the int kept in QAction::data. The Popup_Raster tags 1, 25 and 100 and the Popup_Winkel
// tags 450, 0 and -1 are pinned as they stand. Only BlaetterNumerieren, Textgltten1 and Lineale1
// start checked.
void BefehleTest::TagsUndHaken_data() {
    QTest::addColumn<QString>("menue");
    QTest::addColumn<QString>("punkt");
    QTest::addColumn<int>("tag");
    QTest::addColumn<bool>("pruefbar");
    QTest::addColumn<bool>("geprueft");
    QTest::newRow("BlaetterNumerieren") << "Optionen2"
                                        << "BlaetterNumerieren" << 0 << true << true;
    QTest::newRow("Textgltten1") << "Optionen2"
                                 << "Textgltten1" << 0 << true << true;
    QTest::newRow("Lineale1") << "Optionen2"
                              << "Lineale1" << 0 << true << true;
    QTest::newRow("PageNoBauteile") << "Optionen2"
                                    << "PageNoBauteile" << 0 << true << false;
    QTest::newRow("Rasterfang1") << "Optionen2"
                                 << "Rasterfang1" << 0 << true << false;
    QTest::newRow("Gummiband1") << "Optionen2"
                                << "Gummiband1" << 0 << true << false;
    QTest::newRow("Anschlussfang1") << "Optionen2"
                                    << "Anschlussfang1" << 0 << true << false;
    QTest::newRow("Vorgaben1") << "Optionen2"
                               << "Vorgaben1" << 0 << false << false;
    QTest::newRow("Hintergrundbearbeiten") << "Optionen1"
                                           << "Hintergrundbearbeiten" << 0 << true << false;
    QTest::newRow("Magnetlinienfixieren1") << "Magnetlinien1"
                                           << "Magnetlinienfixieren1" << 0 << true << false;
    QTest::newRow("NeueHilfslinie1") << "Magnetlinien1"
                                     << "NeueHilfslinie1" << 0 << false << false;
    QTest::newRow("NeuesBauteilerstellen1") << "Einstellungen1"
                                            << "NeuesBauteilerstellen1" << 1 << false << false;
    QTest::newRow("M_Loeschen") << "Einstellungen1"
                                << "M_Loeschen" << 5 << false << false;
    QTest::newRow("M_EinsNachOben") << "Einstellungen1"
                                    << "M_EinsNachOben" << 6 << false << false;
    QTest::newRow("N110mm1") << "Popup_Raster"
                             << "N110mm1" << 1 << true << false;
    QTest::newRow("N25mm1") << "Popup_Raster"
                            << "N25mm1" << 25 << true << false;
    QTest::newRow("N10mm1") << "Popup_Raster"
                            << "N10mm1" << 100 << true << false;
    QTest::newRow("N451") << "Popup_Winkel"
                          << "N451" << 450 << true << false;
    QTest::newRow("Aus1") << "Popup_Winkel"
                          << "Aus1" << 0 << true << false;
    QTest::newRow("NEditWinkelFang") << "Popup_Winkel"
                                     << "NEditWinkelFang" << -1 << true << false;
    QTest::newRow("VertikalMittig") << "Popup_Ausrichten"
                                    << "VertikalMittigausrichten1" << 6 << false << false;
    QTest::newRow("Obenrechts1") << "Popup_KoordinatenUrsprung"
                                 << "Obenrechts1" << 3 << false << false;
    QTest::newRow("Einsnachoben1") << "Bibo_Popup"
                                   << "Einsnachoben1" << 6 << false << false;
    QTest::newRow("NachUnten1") << "Bibo_Popup"
                                << "NachUnten1" << 4 << false << false;
}

void BefehleTest::TagsUndHaken() {
    QFETCH(QString, menue);
    QFETCH(QString, punkt);
    QFETCH(int, tag);
    QFETCH(bool, pruefbar);
    QFETCH(bool, geprueft);
    Fenster f(0);
    std::unique_ptr<QMenu> popup(f.befehle.BauePopup(menue, nullptr));
    // Same popup-or-main-menu fallback as in Beschriftungen.
    QMenu* m = popup ? popup.get() : f.befehle.Menue(menue);
    QVERIFY(m != nullptr);
    QAction* a = f.befehle.Aktion(punkt);
    QVERIFY(a != nullptr);
    QVERIFY(Eintraege(*m).contains(a));
    QCOMPARE(a->data().toInt(), tag);
    QCOMPARE(a->isCheckable(), pruefbar);
    QCOMPARE(a->isChecked(), geprueft);
}

// Every language gives 24 tool buttons and 12 mode buttons of the same shape. Aktion with the
// button's TB_ name returns the button's default action, so buttons are registered under their own
// names too.
void BefehleTest::WerkzeugleisteKnoepfe() {
    for (int sprache : {0, 1, 2, 5}) {
        Fenster f(sprache);
        const auto werkzeuge = Knoepfe(*f.werkzeuge);
        const auto modi = Knoepfe(*f.modi);
        QCOMPARE(werkzeuge.size(), 24);
        QCOMPARE(modi.size(), 12);
        for (QToolButton* b : werkzeuge + modi) {
            const QString name = b->objectName();
            QVERIFY2(name.startsWith("TB_"), qPrintable(name));
            QVERIFY2(!b->toolTip().isEmpty(), qPrintable(name));
            QVERIFY2(!b->icon().isNull() && HatFarbe(b->icon()), qPrintable(name));
            QCOMPARE(b->iconSize(), QSize(20, 20));
            QCOMPARE(b->height(), 26);
            QVERIFY2(b->width() >= 27, qPrintable(name));
            QCOMPARE(f.befehle.Aktion(name), b->defaultAction());
        }
    }
}

void BefehleTest::Werkzeugtipps_data() {
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QStringList>("tipps"); // German, English, French
    auto row = [](const char* knopf, QStringList tipps) {
        QTest::newRow(knopf) << QString::fromLatin1(knopf) << tipps;
    };
    row("TB_Neu", {"Neu [Strg-N]", "New", "Nouveau"});
    row("TB_Delete", {"Löschen [Entf]", "Delete", "Effacer"});
    row("TB_NachHinten", {"Nach hinten setzen", "To back", "Vers l´arrière"});
    row("TB_Rotieren", {"Rotieren 90° [Strg-R]", "Rotate 90°", "Rotation 90°"});
    row("TB_SpiegelnV", {"Vertikal Spiegeln [Strg-Alt-M]", "Mirror vertical", "Miroir vertical"});
    row("TB_Ausrichten", {"Ausrichten", "Align", "Aligner"});
    row("TB_ZoomFunction", {"Zoom", "Zoom", "Zoom"});
    row("TB_Redo", {"Wiederherstellen [Strg-Y]", "Redo", "Retour en avant"});
    row("TB_Standard", {"Standard", "Edit", "Editer"});
    row("TB_Vieleck", {"Spezialformen", "Special form", "n-Polygone"});
    row("TB_PixelBitmap", {"Bitmap", "Bitmap", "Bitmap"});
    row("TB_TextRect", {"Mengentext", "TextRect", "Texte-Long"});
}

void BefehleTest::Werkzeugtipps() {
    QFETCH(QString, knopf);
    QFETCH(QStringList, tipps);
    // findChild on the window searches recursively, so it finds buttons in either tool bar. The
    // German tips carry the shortcut in brackets; the English and French tips do not.
    for (int sprache : {0, 1, 2, 5}) {
        Fenster f(sprache);
        auto* b = f.win.findChild<QToolButton*>(knopf);
        QVERIFY(b != nullptr);
        QCOMPARE(b->toolTip(), tipps.at(sprache == 5 ? 0 : sprache));
    }
}

void BefehleTest::KnopfTeiltAktion_data() {
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("punkt");
    // 22 buttons share a menu action. With TB_Ausrichten and TB_ZoomFunction, which only drop a
    // menu down, they make the 24 tool buttons.
    const std::pair<const char*, const char*> paare[] = {
        {"TB_Neu", "Neu1"},
        {"TB_Open", "Oeffnen"},
        {"TB_Save", "Speichern"},
        {"TB_Print", "Drucken1"},
        {"TB_Undo", "Undo"},
        {"TB_Redo", "Redo"},
        {"TB_Cut", "Ausschneiden1"},
        {"TB_Copy", "Kopieren1"},
        {"TB_Paste", "Einfuegen1"},
        {"TB_Duplizieren", "Duplizieren1"},
        {"TB_Delete", "Loeschen1"},
        {"TB_NachVorn", "Nachvornestellen1"},
        {"TB_NachHinten", "Nachhintenstellen1"},
        {"TB_Rotieren", "Rotieren3"},
        {"TB_SpiegelnH", "Horizontalspiegeln1"},
        {"TB_SpiegelnV", "Vertikalspiegeln1"},
        {"TB_GruppEin", "Gruppebilden1"},
        {"TB_GruppAus", "Gruppeauflsen1"},
        {"TB_AutoNum", "Bauteilenumerieren1"},
        {"TB_SList", "Stcklisteerstellen1"},
        {"TB_Suche", "Bauteilesuchen1"},
        {"TB_Raster", "Rastereinstellen1"},
    };
    for (const auto& [k, p] : paare) QTest::newRow(k) << QString(k) << QString(p);
}

void BefehleTest::KnopfTeiltAktion() {
    QFETCH(QString, knopf);
    QFETCH(QString, punkt);
    Fenster f(0);
    auto* b = f.werkzeuge->findChild<QToolButton*>(knopf);
    QVERIFY(b != nullptr);
    QAction* a = f.befehle.Aktion(punkt);
    QVERIFY(a != nullptr);
    QCOMPARE(b->defaultAction(), a);
    // Looking up the button's name or the item's name gives one and the same action.
    QCOMPARE(f.befehle.Aktion(knopf), a);
    // The menu entry keeps its caption; the button shows the tool tip.
    QVERIFY(a->text() != b->toolTip());
    // The icon lives on the shared action, so the menu entry shows it too.
    QVERIFY(!a->icon().isNull());
}

// InstantPopup opens the menu on any click. MenuButtonPopup, on TB_Raster, triggers
// Rastereinstellen1 on a click and opens the grid menu from the arrow. Each drop-down menu is the
// one Menue returns under its popup name.
void BefehleTest::Ausklappmenues() {
    Fenster f(0);
    const struct {
        const char* knopf;
        const char* menue;
        QToolButton::ToolButtonPopupMode art;
    } faelle[] = {
        {"TB_Ausrichten", "Popup_Ausrichten", QToolButton::InstantPopup},
        {"TB_ZoomFunction", "Popup_Zoom", QToolButton::InstantPopup},
        {"TB_Raster", "Popup_Raster", QToolButton::MenuButtonPopup},
    };
    for (const auto& fall : faelle) {
        auto* b = f.werkzeuge->findChild<QToolButton*>(fall.knopf);
        QVERIFY(b != nullptr);
        QVERIFY(b->menu() != nullptr);
        QCOMPARE(b->menu()->objectName(), QString(fall.menue));
        QCOMPARE(f.befehle.Menue(fall.menue), b->menu());
        QCOMPARE(b->popupMode(), fall.art);
    }
    // The zoom and align menus show the images the drop-down buttons take over.
    for (const char* name : {"ZoomBlatt1", "ZoomElemente1", "ZoommarkierteElemente1",
                             "Obenausrichten1", "VertikalMittigausrichten1"})
        QVERIFY2(!f.befehle.Aktion(name)->icon().isNull(), name);
}

// The mode buttons sit in bar order with tags that are not in that order. All of them share one
// exclusive group, and only the first starts checked.
void BefehleTest::ModusleisteExklusiv() {
    Fenster f(0);
    const std::pair<const char*, int> tags[] = {
        {"TB_Standard", 0}, {"TB_Rect", 2},      {"TB_Circle", 3},      {"TB_Vieleck", 11},
        {"TB_Polygon", 4},  {"TB_Polyline", 5},  {"TB_Bezier", 12},     {"TB_Loetpunkt", 8},
        {"TB_Text", 6},     {"TB_TextRect", 10}, {"TB_PixelBitmap", 9}, {"TB_Zoom", 7},
    };
    const auto knoepfe = Knoepfe(*f.modi);
    QCOMPARE(knoepfe.size(), static_cast<qsizetype>(std::size(tags)));
    QActionGroup* gruppe = knoepfe.front()->defaultAction()->actionGroup();
    QVERIFY(gruppe != nullptr);
    QVERIFY(gruppe->isExclusive());
    for (size_t i = 0; i < std::size(tags); ++i) {
        QAction* a = knoepfe.at(static_cast<qsizetype>(i))->defaultAction();
        QCOMPARE(a->objectName(), QString(tags[i].first));
        QCOMPARE(a->data().toInt(), tags[i].second);
        QCOMPARE(a->actionGroup(), gruppe);
        QCOMPARE(a->isChecked(), i == 0);
        // Actions start disabled (see StartZustand), and QAction::trigger does nothing on a
        // disabled action, so each action is enabled before the triggers below.
        a->setEnabled(true);
    }
    f.befehle.Aktion("TB_Rect")->trigger();
    f.befehle.Aktion("TB_Bezier")->trigger();
    for (QAction* a : gruppe->actions())
        QCOMPARE(a->isChecked(), a->objectName() == QStringLiteral("TB_Bezier"));
    // Bar position 6 is TB_Bezier, and its button follows its action's checked state.
    QVERIFY(Knoepfe(*f.modi).at(6)->isChecked());

    // Tag to tool mode, with the two rows where they differ in order.
    QCOMPARE(Werkzeugwahl().size(), std::size(tags));
    for (const auto& w : Werkzeugwahl()) {
        QAction* a = f.befehle.Aktion(w.Knopf);
        QVERIFY(a != nullptr);
        QCOMPARE(a->data().toInt(), w.Tag);
    }
    // Maps a button name to its tool mode, or -1 when Werkzeugwahl has no such row. TB_Polyline
    // has tag 5 but mode 3, and TB_Rect has tag 2 but mode 1; the other rows checked here keep tag
    // and mode equal.
    const auto modus = [](std::string_view knopf) {
        for (const auto& w : Werkzeugwahl())
            if (knopf == w.Knopf) return w.Werkzeug;
        return -1;
    };
    QCOMPARE(modus("TB_Polyline"), 3);
    QCOMPARE(modus("TB_Polygon"), 4);
    QCOMPARE(modus("TB_Rect"), 1);
    QCOMPARE(modus("TB_Vieleck"), 11);
    QCOMPARE(modus("TB_Bezier"), 12);
}

// 41 tool images and 14 mode images, each with an opaque pixel. Indices outside the tables and
// unknown names give null icons. The first and last names are pinned, so a reordered table shows
// up here.
void BefehleTest::AlleSymbole() {
    QCOMPARE(ToolsBilder().size(), size_t{41});
    QCOMPARE(ModiBilder().size(), size_t{14});
    for (int i = 0; i < 41; ++i) QVERIFY2(HatFarbe(ToolsSymbol(i)), ToolsBilder()[i]);
    for (int i = 0; i < 14; ++i) QVERIFY2(HatFarbe(ModiSymbol(i)), ModiBilder()[i]);
    QVERIFY(ToolsSymbol(-1).isNull());
    QVERIFY(ToolsSymbol(41).isNull());
    QVERIFY(ModiSymbol(14).isNull());
    QVERIFY(Symbol("GIBTSNICHT").isNull());
    QCOMPARE(QString(ToolsBilder()[0]), QStringLiteral("NEU"));
    QCOMPARE(QString(ToolsBilder()[40]), QStringLiteral("KONTAKTLISTE"));
    QCOMPARE(QString(ModiBilder()[13]), QStringLiteral("BEZIER"));
}

void BefehleTest::ZerstoertesPopupVergessen() {
    Fenster f(0);
    // Built with no parent and deleted by hand below, so the test controls exactly when the popup
    // dies.
    QMenu* knoten = f.befehle.BauePopup("Knoten_Popup", nullptr);
    QVERIFY(f.befehle.Aktion("Trennen1") != nullptr);
    const auto vorher = f.befehle.Alle().size();
    delete knoten;
    QVERIFY(f.befehle.Aktion("Trennen1") == nullptr);
    QVERIFY(f.befehle.Menue("Knoten_Popup") == nullptr);
    // Knoten_Popup has 3 entries (see AnzahlProMenue). Deleting the menu must take all three out
    // of Aktion, Menue and Alle, leaving no dangling pointers.
    QCOMPARE(f.befehle.Alle().size(), vorher - 3);
    // Building it again gives fresh, reachable actions.
    std::unique_ptr<QMenu> neu(f.befehle.BauePopup("Knoten_Popup", nullptr));
    // The rebuilt menu registers new actions, parented to the new menu.
    QCOMPARE(f.befehle.Aktion("Trennen1")->parent(), neu.get());
}

void BefehleTest::WeitereKnoepfeNachschlagen() {
    // The buttons on the rulers, the library panel and the status bar are built by their owners
    // from the same rows.
    QCOMPARE(WeitereKnoepfe().size(), size_t{14});
    const TKnopf* ursprung = Knopf("SB_Nullpunkt");
    QVERIFY(ursprung != nullptr);
    QCOMPARE(QString(ursprung->Menue), QStringLiteral("Popup_KoordinatenUrsprung"));
    // Beschriftung picks the text for the global language. No Fenster resets the language in this
    // test, so it is set back to 0 by hand before the test ends.
    SetSprache(2);
    QCOMPARE(Beschriftung(ursprung->Hinweis), QStringLiteral("Ursprung"));
    QCOMPARE(Beschriftung(Knopf("SB_Drehwinkelfang")->Hinweis),
             QStringLiteral("Angle de rotation aimanté"));
    SetSprache(1);
    QCOMPARE(Beschriftung(Knopf("SB_BiboSpaltenMinus")->Hinweis), QStringLiteral("Delete column"));
    SetSprache(0);
    QCOMPARE(QString(Knopf("SB_AnschlussFang")->Befehl), QStringLiteral("Anschlussfang1"));
    QCOMPARE(QString(Knopf("SB_Winkelfang")->Menue), QStringLiteral("Popup_Winkel"));
    QVERIFY(Knopf("TB_Zoom") != nullptr);
    QVERIFY(Knopf("Gibtsnicht") == nullptr);
    QVERIFY(MenueTafel("Bibo_Popup") != nullptr);
    QCOMPARE(QString(MenueTafel("Hilfe1")->Text.de), QStringLiteral("&?"));
    QVERIFY(MenueTafel("MainMenu1") == nullptr);
}

QTEST_MAIN(BefehleTest)
#include "BefehleTest.moc"
