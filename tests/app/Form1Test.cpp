// The main window on the offscreen platform: languages, pages and tabs, page set-up, opening
// and saving with the save-changes question, the rulers and the wheel zoom.
#include "app/Form1.h"
#include "ScriptDialoge.h"
#include "app/EditorView.h"
#include "app/Lineal.h"
#include "app/PageScroller.h"
#include "app/QtTexte.h"
#include "app/commands/BefehlTabellen.h"
#include "app/commands/Befehle.h"
#include "app/steuerung/BiboSteuerung.h"
#include "app/steuerung/DateiSteuerung.h"
#include "app/steuerung/ListenSteuerung.h"
#include "app/steuerung/SeitenSteuerung.h"
#include "elements/Polyline.h"
#include "io/Bibliothek.h"
#include "io/Datei.h"
#include "io/ProgrammOrdner.h"
#include "text/Sprache.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>

using namespace torvi;
using namespace torvi::test;

namespace {

// A missing or unreadable file reads as empty, so comparing contents before and after still works
// when nothing was written.
QByteArray Inhalt(const QString& datei) {
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Page names in document order; most tests check the page list through this.
QStringList Namen(TForm1& f) {
    QStringList n;
    for (auto& s : f.Dokument().Seiten) n << s->BlattName;
    return n;
}

// The tabs show the pages in their order, numbered, and the selected tab is the active page.
void PruefeTabs(TForm1& f) {
    // The tab texts are numbered from 1, so page "B" in second place must read "2: B". The view
    // check compares pointers, so the view must show that very page object. A failing QCOMPARE
    // here leaves only this helper; the calling test goes on.
    QCOMPARE(f.Tabs().count(), int(f.Dokument().Seiten.size()));
    for (int i = 0; i < f.Tabs().count(); ++i)
        QCOMPARE(f.Tabs().tabText(i), QString::number(i + 1) + QStringLiteral(": ") +
                                          f.Dokument().Seiten[size_t(i)]->BlattName);
    QCOMPARE(f.Tabs().currentIndex(), f.Dokument().AktivesBlatt);
    QCOMPARE(f.Ansicht().Seite(), f.Dokument().Aktiv());
}

// One line from (100, 100) to (900, 500) gives the page its first element, which export needs and
// which a copied page must carry along.
void EineLinie(TEditor& seite) {
    auto l = std::make_unique<TPolyline>();
    l->Punkte = {{100, 100}, {900, 500}};
    seite.Elemente.push_back(std::move(l));
}

} // namespace

class Form1Test : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;
    TSkript skript_;

    // Resets the script before building, so queued answers, file names and recorded messages start
    // empty for each window.
    std::unique_ptr<TForm1> Fenster() {
        skript_ = {};
        return std::make_unique<TForm1>(std::make_unique<TScriptDialoge>(skript_));
    }
    // Every path lies inside the temporary folder that initTestCase also makes the program's
    // folder.
    QString Pfad(const char* name) const { return ordner_.filePath(QString::fromLatin1(name)); }
    static QString Label(TForm1& f, const char* name) {
        return f.findChild<QLabel*>(QString::fromLatin1(name))->text();
    }

    // A one-page document whose page has that name, saved to `datei` through the window.
    void EinBlattAblegen(const QString& datei, const QString& blatt) {
        // The window is destroyed when this returns, so the file is finished before it is read.
        // Fenster resets skript_, so anything scripted before this call is gone: callers set their
        // script after it.
        auto f = Fenster();
        f->Dokument().Aktiv()->BlattName = blatt;
        skript_.dateien = {datei};
        QVERIFY(f->Dateien().SpeichernUnter());
    }

    // A window with pages "A", "B", "C" and "B" selected.
    std::unique_ptr<TForm1> DreiSeiten() {
        auto f = Fenster();
        // The first page is renamed directly, so Tabbeschriftung is needed to bring the tab texts
        // up to date. Selecting tab 1 must make "B" the active page, which PruefeTabs checks in
        // the tests.
        f->Dokument().Seiten[0]->BlattName = QStringLiteral("A");
        f->Seiten().NeuesBlatt(QStringLiteral("B"));
        f->Seiten().NeuesBlatt(QStringLiteral("C"));
        f->Seiten().Tabbeschriftung();
        f->Tabs().setCurrentIndex(1);
        return f;
    }

private slots:
    void initTestCase() {
        QVERIFY(ordner_.isValid());
        // For the whole run the program's folder is the temporary one, so files that tests write
        // there vanish with it; one export test checks that the first save dialog does not start
        // there.
        SetzeProgrammOrdner(ordner_.path());
    }
    void cleanup() { SetSprache(0); }

    // The export folder follows a written export only; a failed write is reported and the
    // next save dialog starts where the last good export went.
    void ExportOrdnerNurNachGelungenemSchreiben() {
        // Three exports in a row: the first into an existing folder, the second into the folder
        // "fehlt", which does not exist, and the third with the dialog cancelled. speicherOrdner
        // records the folder each save dialog started in.
        auto f = Fenster();
        EineLinie(*f->Dokument().Aktiv());
        QVERIFY(QDir(ordner_.path()).mkpath(QStringLiteral("bilder")));
        TExportAuftrag a;
        a.Dpi = 72;
        // One identical order at 72 dpi per export call, consumed in turn.
        skript_.exporte = {a, a, a};
        skript_.dateien = {Pfad("bilder/a.gif"), Pfad("fehlt/b.gif"), QString()};
        for (int i = 0; i < 3; ++i) f->Listen().BildExport();
        QVERIFY(QFile::exists(Pfad("bilder/a.gif")));
        // The failed write must not create the missing folder as a side effect.
        QVERIFY(!QFileInfo::exists(Pfad("fehlt")));
        QCOMPARE(skript_.speicherOrdner.size(), 3);
        const QString bilder = QFileInfo(Pfad("bilder/a.gif")).absolutePath();
        QCOMPARE(skript_.speicherOrdner[1], bilder);
        // The second and third dialogs both start in "bilder": the failed export of b.gif did not
        // move the folder on, and the cancelled third one adds no message.
        QCOMPARE(skript_.speicherOrdner[2], bilder);
        QCOMPARE(skript_.gesagt.size(), 1);
        QVERIFY2(skript_.gesagt[0].contains(QStringLiteral("b.gif")),
                 qPrintable(skript_.gesagt[0]));
    }

    // The bytes written follow the name's ending when it names a format, else the chosen
    // format, whose ending is added; the first save dialog never opens in the program's folder.
    void ExportSchreibtDasFormatDesNamens() {
        auto f = Fenster();
        EineLinie(*f->Dokument().Aktiv());
        QVERIFY(QDir(ordner_.path()).mkpath(QStringLiteral("formate")));
        // One case: the format chosen in the export dialog, the name typed in the save dialog, the
        // file that must then exist, and the bytes it must start with.
        struct Fall {
            TExportFormat gewaehlt;
            const char* name;
            const char* geschrieben;
            QByteArray anfang;
        };
        // The expected starts are the usual signatures of PDF, GIF, PNG and XML files. The name's
        // ending wins when it names a format, in any case (".PNG" over Bmp, ".svg" over Pdf).
        // Otherwise the chosen format's ending is added: "plan" becomes "plan.gif", and "x.v2"
        // becomes "x.v2.png".
        const Fall faelle[] = {
            {TExportFormat::Gif, "formate/plan.pdf", "formate/plan.pdf", "%PDF"},
            {TExportFormat::Gif, "formate/plan", "formate/plan.gif", "GIF87a"},
            {TExportFormat::Bmp, "formate/bild.PNG", "formate/bild.PNG", "\x89PNG"},
            {TExportFormat::Pdf, "formate/seite.svg", "formate/seite.svg", "<?xml"},
            {TExportFormat::Png, "formate/x.v2", "formate/x.v2.png", "\x89PNG"},
        };
        for (const Fall& c : faelle) {
            TExportAuftrag a;
            a.Format = c.gewaehlt;
            a.Dpi = 72;
            skript_.exporte = {a};
            skript_.dateien = {Pfad(c.name)};
            skript_.speicherOrdner.clear();
            f->Listen().BildExport();
            QFile datei(Pfad(c.geschrieben));
            QVERIFY2(datei.open(QIODevice::ReadOnly), c.geschrieben);
            // Only as many bytes are read as the expected start has, so files of any length
            // compare by their beginning.
            QVERIFY2(datei.read(c.anfang.size()) == c.anfang, c.geschrieben);
        }
        QVERIFY(skript_.gesagt.isEmpty());
        // The first export of a run did not start in the program's own folder.
        auto g = Fenster();
        EineLinie(*g->Dokument().Aktiv());
        skript_.exporte = {TExportAuftrag{}};
        skript_.dateien = {QString()};
        g->Listen().BildExport();
        QCOMPARE(skript_.speicherOrdner.size(), 1);
        QVERIFY(QFileInfo(skript_.speicherOrdner[0]).canonicalFilePath() !=
                QFileInfo(ProgrammOrdner()).canonicalFilePath());
    }

    // Ctrl+wheel over the library turns its pages; the window takes it wherever the pointer is
    // over the panel.
    void BibliothekBlaettertMitStrgUndRad() {
        auto f = Fenster();
        int n = 0;
        // OnName supplies the names "Rad 1" and "Rad 2" for the two new library pages, with no
        // dialog.
        f->Bibo().OnName = [&](const QString&) {
            return std::optional<QString>(QStringLiteral("Rad %1").arg(++n));
        };
        const QDir ordner(f->Bibo().Bibliothek().Ordner());
        const QStringList vorher = ordner.entryList(QDir::Files);
        f->Bibo().NeueSeite();
        f->Bibo().NeueSeite();
        // The pages made here go again, so that later tests find the library as it was.
        const auto aufraeumen = qScopeGuard([&] {
            for (const QString& datei : ordner.entryList(QDir::Files))
                if (!vorher.contains(datei)) QFile::remove(ordner.filePath(datei));
        });
        auto* cb = f->findChild<QComboBox*>(QStringLiteral("CB_Bibo"));
        QVERIFY(cb->count() >= 2);
        cb->setCurrentIndex(0);
        QWidget* flaeche = f->findChild<QScrollArea*>(QStringLiteral("ScrollBox_Bibo"))->viewport();
        const auto rad = [&](int schritt) {
            // The event is sent to the library's viewport at (5, 5) with Ctrl held. A negative
            // delta turns to the next page, a positive one to the previous page.
            QWheelEvent e(QPointF(5, 5), flaeche->mapToGlobal(QPointF(5, 5)), {}, {0, schritt},
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(flaeche, &e);
        };
        rad(-120);
        QCOMPARE(cb->currentIndex(), 1);
        rad(120);
        QCOMPARE(cb->currentIndex(), 0);
        rad(120);
        // A further step back from the first page stays at index 0: the pages do not wrap around.
        QCOMPARE(cb->currentIndex(), 0);
    }

    // The origin button is dragged onto the page: the origin follows, snapped, and the
    // measurement panel shows it while the drag lasts.
    void UrsprungKnopfZiehen() {
        auto f = Fenster();
        f->resize(1000, 700);
        f->show();
        // The window must be shown and exposed, so that mapToGlobal gives real screen positions
        // for the drag.
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        TEditor& s = *f->Dokument().Aktiv();
        auto* knopf = f->findChild<QToolButton*>(QStringLiteral("SB_Nullpunkt"));
        auto* ansicht = f->findChild<TEditorView*>(QStringLiteral("ScrollBox_Editor"));
        ansicht->viewport()->show();
        // All events go to the origin button, as during a drag that began on it. Their positions
        // are given in the view's coordinates and mapped through global ones into the button's.
        const auto maus = [&](QEvent::Type typ, QPoint sicht, Qt::MouseButtons gehalten) {
            const QPointF global = ansicht->viewport()->mapToGlobal(QPointF(sicht));
            QMouseEvent e(typ, knopf->mapFromGlobal(global), global, Qt::LeftButton, gehalten,
                          Qt::NoModifier);
            QApplication::sendEvent(knopf, &e);
        };
        // The press at (-10, -10) lies outside the view, yet it already starts the measurement
        // display.
        maus(QEvent::MouseButtonPress, QPoint(-10, -10), Qt::LeftButton);
        QVERIFY(Label(*f, "L_DX").startsWith(QStringLiteral("dX: ")));
        maus(QEvent::MouseMove, QPoint(-5, 30), Qt::LeftButton);
        QCOMPARE(s.Ursprung, (TPunkt{0, 0})); // not yet over the page
        const QPoint ziel(60, 40);
        maus(QEvent::MouseMove, ziel, Qt::LeftButton);
        // The expected origin is computed from the pointer's position on the whole page, that is
        // the view point plus both scroll offsets; any snapping is left to UrsprungPunkt.
        const TPunkt erwartet =
            s.UrsprungPunkt(QPoint(ziel.x() + s.ScrollPosH, ziel.y() + s.ScrollPosV));
        QCOMPARE(s.Ursprung, erwartet);
        QVERIFY(s.Rueckmeldung.Ursprung.has_value());
        maus(QEvent::MouseButtonRelease, ziel, Qt::NoButton);
        // Releasing ends the drag: the feedback goes, the measurement label empties, and the
        // origin stays where it was dropped.
        QVERIFY(!s.Rueckmeldung.Ursprung.has_value());
        QVERIFY(Label(*f, "L_DX").isEmpty());
        QCOMPARE(s.Ursprung, erwartet);
    }

    void StartInJederSprache_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("datei");
        QTest::addColumn<QString>("blatt");
        QTest::addColumn<QString>("seite");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("tipp");
        // The German message is used by two rows: language 0 and any value other than 0, 1 and 2.
        const QString de = QStringLiteral("Das letzte Blatt kann nicht gelöscht werden.");
        QTest::newRow("Deutsch") << 0 << "&Datei"
                                 << "B&latt"
                                 << "Neues Blatt" << de << "Spalte plus";
        QTest::newRow("English") << 1 << "&File"
                                 << "&Page"
                                 << "New page"
                                 << "You can not delete the last page."
                                 << "Add column";
        QTest::newRow("Francais") << 2 << "&Fichier"
                                  << "&Page"
                                  << "Nouvelle page"
                                  << "Vous ne pouvez pas effacer la dernière page."
                                  << "Ajouter colonne";
        // German captions and German messages: a message never goes missing.
        QTest::newRow("other value is German") << 5 << "&Datei"
                                               << "B&latt"
                                               << "Neues Blatt" << de << "Spalte plus";
    }
    void StartInJederSprache() {
        QFETCH(int, sprache);
        QFETCH(QString, datei);
        QFETCH(QString, blatt);
        QFETCH(QString, seite);
        QFETCH(QString, meldung);
        QFETCH(QString, tipp);
        SetSprache(sprache);
        auto f = Fenster();
        QCOMPARE(f->Befehle().Menue(QStringLiteral("Datei1"))->title(), datei);
        QCOMPARE(f->Befehle().Menue(QStringLiteral("Blatt1"))->title(), blatt);
        QCOMPARE(Namen(*f), QStringList{seite});
        // The window title is the same in every language.
        QCOMPARE(f->windowTitle(), QStringLiteral("Torvi 6.0"));
        for (const char* name :
             {"Neu1", "NeuesBlatt2", "Blattkopieren1", "TB_ZoomFunction", "Drucken1", "TB_Print"})
            QVERIFY2(f->Befehle().Aktion(QString::fromLatin1(name))->isEnabled(), name);
        PruefeTabs(*f);
        QCOMPARE(f->findChild<QToolButton*>(QStringLiteral("SB_BiboSpaltenPlus"))->toolTip(), tipp);
        // The only page cannot be deleted, so the language's message is the one thing recorded.
        f->Seiten().BlattLoeschenBefehl();
        QCOMPARE(skript_.gesagt, QStringList{meldung});
    }

    // Message boxes and file dialogs are Qt's: their buttons speak the window's language.
    void QtTexteInDerSprache_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("ja");
        QTest::addColumn<QString>("abbrechen");
        QTest::newRow("Deutsch") << 0 << "&Ja"
                                 << "Abbrechen";
        QTest::newRow("English") << 1 << "&Yes"
                                 << "Cancel";
        QTest::newRow("Francais") << 2 << "&Oui"
                                  << "Annuler";
        QTest::newRow("other value is German") << 5 << "&Ja"
                                               << "Abbrechen";
    }
    void QtTexteInDerSprache() {
        QFETCH(int, sprache);
        QFETCH(QString, ja);
        QFETCH(QString, abbrechen);
        // The returned holder is empty for language 1, where Qt's own English texts need no
        // translator, and filled for every other value.
        const auto texte = InstalliereQtTexte(sprache);
        QCOMPARE(bool(texte), sprache != 1);
        QMessageBox box(QMessageBox::Question, QStringLiteral("Torvi"), QStringLiteral("?"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), ja);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), abbrechen);
        // The translator is removed before its holder is destroyed, so the next row starts from
        // Qt's own texts again.
        if (texte) QCoreApplication::removeTranslator(texte.get());
    }

    // Every control of the window's layout by its name, with the sizes that are fixed.
    void SteuerelementeUndMasse() {
        auto f = Fenster();
        f->resize(1000, 700);
        f->show();
        // Processing events after show lets the layouts take their sizes before any width is read.
        QApplication::processEvents();
        // A missing control is named in a warning and returned as null, so the QVERIFY2 that
        // follows fails with its name.
        auto w = [&](const char* name) {
            QWidget* x = f->findChild<QWidget*>(QString::fromLatin1(name));
            if (!x) qWarning("missing: %s", name);
            return x;
        };
        for (const char* name :
             {"MainMenu1",       "Panel4",        "PageScroller1",    "ToolBar1",
              "Bibo_panel",      "CB_Bibo",       "ScrollBox_Bibo",   "Panel6",
              "Splitter1",       "P_Modus",       "TB_Modus",         "Panel1",
              "Panel_Formblatt", "Panel_HLineal", "PB_Center",        "SB_Nullpunkt",
              "PB_Horz",         "PB_Vert",       "ScrollBox_Editor", "Blatt_Tabs",
              "StatusBar",       "L_Bezeichner",  "L_Wert",           "L_KX",
              "L_Raster",        "L_Zoomfaktor",  "L_Hint1",          "L_Hint2"})
            QVERIFY2(w(name), name);
        QCOMPARE(w("Panel4")->height(), 31);
        QVERIFY(w("Panel4")->isAncestorOf(w("ToolBar1")));
        QVERIFY(w("PageScroller1")->isAncestorOf(w("ToolBar1")));
        QCOMPARE(w("Panel_HLineal")->height(), 22);
        QCOMPARE(w("PB_Vert")->width(), 22);
        QCOMPARE(w("Panel_Formblatt")->height(), 17);
        QCOMPARE(static_cast<QSplitter*>(w("Splitter1"))->handleWidth(), 7);
        QCOMPARE(w("Bibo_panel")->minimumWidth(), 40);
        // 150 as laid out, then the width of the settings ("BiboW", 190 when the file has none).
        QCOMPARE(w("Bibo_panel")->width(), 190);
        QVERIFY(w("P_Modus")->width() >= 27);
        // The library buttons in their order along the bottom row.
        QStringList knoepfe;
        // findChildren returns the buttons in the order they were created, so this checks that
        // order rather than their positions on screen.
        for (QToolButton* b : w("Panel6")->findChildren<QToolButton*>()) knoepfe << b->objectName();
        QCOMPARE(knoepfe, (QStringList{"SB_BiboSpaltenPlus", "SB_BiboSpaltenMinus", "SB_Hint",
                                       "SB_BiboSeiteUp", "SB_BiboSeiteDown", "SB_BiboEintrag"}));
        // Middle row from left to right: library, splitter, mode bar, drawing area.
        auto x = [&](const char* name) { return w(name)->mapTo(f.get(), QPoint()).x(); };
        QVERIFY(x("Bibo_panel") < x("P_Modus"));
        QVERIFY(x("P_Modus") < x("Panel1"));
        QVERIFY(x("PB_Vert") < x("ScrollBox_Editor"));
        // The status bar's seven panels, found by a control each holds. The pointer and
        // measurement panels grow beyond their drawn widths when the font needs it: the
        // coordinates of an A0 page are never cut.
        const std::pair<const char*, int> felder[] = {{"L_Raster", 100},
                                                      {"SB_Rasterfang", 178},
                                                      {"SB_LineDefault", 84},
                                                      {"L_Bezeichner", 90}};
        for (const auto& [name, breite] : felder)
            QCOMPARE(w(name)->parentWidget()->width(), breite);
        // The hint panel has at least its drawn width and fills the rest of the bar.
        QWidget* hinweise = w("L_Hint1")->parentWidget();
        QVERIFY(hinweise->width() >= 222);
        // The status bar's layout is activated first, so the hint panel's right edge is read after
        // it has been stretched.
        f->statusBar()->layout()->activate();
        const int rechts = hinweise->mapTo(f->statusBar(), QPoint(hinweise->width(), 0)).x();
        QVERIFY2(f->statusBar()->width() - rechts < 40,
                 qPrintable(QStringLiteral("%1 of %2").arg(rechts).arg(f->statusBar()->width())));
        // The longest coordinate texts of an A0 page, 1189 by 841 mm, in the widest forms the
        // labels show them. Each text must fit the label's contents rect after its panel's layout
        // has been activated.
        for (const auto& [name, breite, text] :
             {std::tuple{"L_KX", 54, "X: 1189.0"}, std::tuple{"L_KY", 54, "Y: -841.0"},
              std::tuple{"L_DX", 62, "dX: -1189.0"}}) {
            auto* l = static_cast<QLabel*>(w(name));
            QVERIFY(l->parentWidget()->width() >= breite);
            l->setText(QString::fromLatin1(text));
            l->parentWidget()->layout()->activate();
            QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width(),
                     name);
        }
        // Pointer panel, then measurement panel, then grid panel, from left to right.
        QVERIFY(x("L_KX") < x("L_DX"));
        QVERIFY(x("L_DX") < x("L_Raster"));
        QCOMPARE(w("L_Bezeichner")->width(), 82);
        QCOMPARE(w("SB_Winkelfang")->size(), QSize(51, 24));
        QCOMPARE(w("SB_FillDefault")->size(), QSize(29, 24));
        QCOMPARE(w("SB_Rasterfang")->size(), QSize(24, 24));
        auto* ansicht = static_cast<TEditorView*>(w("ScrollBox_Editor"));
        QCOMPARE(ansicht->horizontalScrollBar()->singleStep(), 47);
        QCOMPARE(ansicht->verticalScrollBar()->singleStep(), 31);
    }

    // A window too narrow for the tool bar shows the page scroller's arrow and scrolls.
    void SchmalesFensterRolltDieWerkzeugleiste() {
        auto f = Fenster();
        // At 300 pixels wide, the tool bar does not fit, so only the right arrow shows while the
        // scroller is at its start.
        f->resize(300, 500);
        f->show();
        QApplication::processEvents();
        auto* roller = f->findChild<TPageScroller*>(QStringLiteral("PageScroller1"));
        auto* rechts = roller->findChild<QToolButton*>(QStringLiteral("PageScroller_Rechts"));
        auto* links = roller->findChild<QToolButton*>(QStringLiteral("PageScroller_Links"));
        QVERIFY(rechts->isVisible());
        QVERIFY(!links->isVisible());
        rechts->click();
        // One click moves the scroller by exactly kSchritt, after which there is something to the
        // left and that arrow appears.
        QCOMPARE(roller->Position(), TPageScroller::kSchritt);
        QVERIFY(links->isVisible());
        // At 1600 pixels the whole bar fits, and both arrows go.
        f->resize(1600, 500);
        QApplication::processEvents();
        QVERIFY(!rechts->isVisible() && !links->isVisible());
    }

    // What the window can do now: exactly these commands are enabled on a fresh one-page
    // document. The rest are there and disabled; the test lists them, menu by menu.
    void BefehleAmStart() {
        auto f = Fenster();
        const QSet<QString> erwartet = {
            "Neu1", "Oeffnen", "Speichern", "Speichernunter", "Beenden1", "NeuesBlatt1",
            "Blattlschen1", "Blatteinrichten1", "Blattkopieren2", "Blattladen1",
            "Blattspeichernunter1", "Hintergrundbearbeiten", "Hintergrundladen1",
            "BlaetterNumerieren", "PageNoBauteile", "Lineale1", "UserTexte1", "UserVariablen1",
            "Info1", "Inhalt1", "NeuesBlatt2", "Blattlschen2", "Blatteinrichten2", "Blattkopieren1",
            "N110mm1", "N02mm1", "N05mm1", "N1mm1", "N2mm1", "N25mm1", "N5mm1", "N10mm1",
            "ZoomBlatt1", "Obenlinks1", "Untenlinks1", "Obenrechts1", "Untenrechts1", "Textgltten1",
            // export waits for the page's first element; printing shows empty pages too
            "Drucken1", "Stcklisteerstellen1", "Kontaktlisteerstellen1", "Linklisteerstellen1",
            "Bauteilenumerieren1", "Bauteilesuchen1", "AutoSpeichern1", "Vorgaben1",
            "NeueSeiteerstellen1", "LinienVoreinstellung1", "FlchenVoreinstellung1",
            "Beschriftung1", "Obenausrichten1", "Untenausrichten1", "Linksausrichten1",
            "Rechtsausrichten1", "HorizontalMittigausrichten1", "VertikalMittigausrichten1",
            // drawing: snapping, angle steps, magnet lines, the grid dialog
            "Rasterfang1", "Gummiband1", "Anschlussfang1", "N51", "N101", "N151", "N301", "N451",
            "N901", "Aus1", "NEditWinkelFang", "NeueHilfslinie1", "NeueHilfslinieHorizontal1",
            "Magnetlinienfixieren1", "Magnetlinienausblenden1", "Rastereinstellen1",
            // tool buttons with actions of their own
            "TB_ZoomFunction", "TB_Standard", "TB_Zoom", "TB_Rect", "TB_Circle", "TB_Vieleck",
            "TB_Polygon", "TB_Polyline", "TB_Bezier", "TB_Loetpunkt", "TB_Text", "TB_TextRect",
            "TB_PixelBitmap"};
        QSet<QString> an;
        // Every action of the window, collected by object name when enabled.
        for (QAction* a : f->Befehle().Alle())
            if (a->isEnabled()) an << a->objectName();
        // Named one by one: Qt cuts a long set in its message.
        const QStringList zuviel = QStringList(QSet(an).subtract(erwartet).values());
        const QStringList fehlt = QStringList(QSet(erwartet).subtract(an).values());
        QVERIFY2(zuviel.isEmpty(), qPrintable(zuviel.join(' ')));
        QVERIFY2(fehlt.isEmpty(), qPrintable(fehlt.join(' ')));
        // The list of what is still to come.
        auto liste = [&](const char* gruppe, const QStringList& namen) {
            QStringList aus;
            for (const QString& n : namen) {
                QAction* a = f->Befehle().Aktion(n);
                if (!a)
                    aus << n + QStringLiteral(" (not built)");
                else if (!a->isEnabled())
                    aus << n + QStringLiteral(" \"") + a->text() + QStringLiteral("\"");
            }
            if (!aus.isEmpty()) qInfo("%s: %s", gruppe, qPrintable(aus.join(QStringLiteral(", "))));
        };
        for (const auto tafeln : {Hauptmenue(), Popups()})
            for (const TMenueTafel& t : tafeln) {
                QStringList namen;
                for (const TMenuePunkt& p : t.Punkte) namen << QString::fromLatin1(p.Name);
                liste(t.Name, namen);
            }
        for (const auto& [gruppe, knoepfe] :
             {std::pair{"ToolBar1", Werkzeugleiste()}, std::pair{"TB_Modus", Modusleiste()}}) {
            QStringList namen;
            // Only buttons with a Name and no Befehl are listed.
            for (const TKnopf& k : knoepfe)
                if (k.Name && !k.Befehl) namen << QString::fromLatin1(k.Name);
            liste(gruppe, namen);
        }
    }

    // SplashTimer runs once, 900 ms after the first show; it opens the command line's file and
    // ends the start picture. Until then the page is hidden.
    void SplashTimerOeffnetNachDemErstenZeigen() {
        const QString datei = Pfad("start.trv");
        // The file is made before Fenster, since Fenster resets skript_ and EinBlattAblegen uses
        // it for its save dialog.
        EinBlattAblegen(datei, QStringLiteral("Vom Start"));
        auto f = Fenster();
        f->SetzeStartDatei(datei);
        int ende = 0;
        f->OnStartEnde = [&] { ++ende; };
        auto* timer = f->findChild<QTimer*>(QStringLiteral("SplashTimer"));
        // The timer exists from construction but does not run until the window is first shown.
        QVERIFY(timer && !timer->isActive());
        f->show();
        QVERIFY(timer->isActive());
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->interval(), 900);
        QVERIFY(!f->Ansicht().viewport()->isVisible());
        // Before the timer fires, the start document with its default page is still in place.
        QCOMPARE(Namen(*f), QStringList{"Neues Blatt"});
        // Waits up to 5000 ms for OnStartEnde, which must be called exactly once.
        QTRY_COMPARE_WITH_TIMEOUT(ende, 1, 5000);
        QCOMPARE(Namen(*f), QStringList{"Vom Start"});
        QCOMPARE(f->windowTitle(), QStringLiteral("Torvi 6.0 - [%1]").arg(datei));
        QVERIFY(f->Ansicht().viewport()->isVisible());
        QVERIFY(!timer->isActive());
        f->hide();
        f->show(); // only the first show starts it
        QVERIFY(!timer->isActive());
    }

    // With four pages, position 0 puts the new page first and position 4 puts it after the last
    // one; each time the new page becomes the active one.
    void NeuesBlattAnGewaehlterStelle() {
        auto f = DreiSeiten();
        skript_.positionen = {0}; // before page 1
        f->Seiten().NeuesBlattBefehl();
        QCOMPARE(Namen(*f), (QStringList{"Neues Blatt", "A", "B", "C"}));
        QCOMPARE(f->Dokument().AktivesBlatt, 0);
        PruefeTabs(*f);
        skript_.positionen = {4}; // after page 4
        f->Seiten().NeuesBlattBefehl();
        QCOMPARE(Namen(*f).last(), QStringLiteral("Neues Blatt"));
        QCOMPARE(f->Dokument().AktivesBlatt, 4);
        QVERIFY(f->Dokument().DokumentGeaendert);
        PruefeTabs(*f);
        // An empty position means the dialog was cancelled: no page is added, and there are still
        // 5.
        skript_.positionen = {std::nullopt};
        f->Seiten().NeuesBlattBefehl();
        QCOMPARE(f->Dokument().Seiten.size(), size_t(5));
    }

    void BlattLoeschenWaehltDenNachbarn() {
        auto f = DreiSeiten();
        f->Tabs().setCurrentIndex(2);
        // One yes answer for the confirmation question, which names the page.
        skript_.fragen = {true};
        f->Seiten().BlattLoeschenBefehl();
        QCOMPARE(skript_.gesagt.last(), QStringLiteral("Blatt \"C\" wirklich löschen?"));
        QCOMPARE(Namen(*f), (QStringList{"A", "B"}));
        // Deleting "C", the last page at index 2, makes the page before it, index 1, active.
        QCOMPARE(f->Dokument().AktivesBlatt, 1); // the page before the deleted last one
        PruefeTabs(*f);
        f->Tabs().setCurrentIndex(0);
        skript_.fragen = {true};
        f->Seiten().BlattLoeschenBefehl();
        QCOMPARE(Namen(*f), QStringList{"B"});
        PruefeTabs(*f);
        skript_.gesagt.clear();
        // With one page left, no question is asked: only the message is recorded, and the page
        // stays.
        f->Seiten().BlattLoeschenBefehl(); // the last page stays
        QCOMPARE(skript_.gesagt,
                 QStringList{QStringLiteral("Das letzte Blatt kann nicht gelöscht werden.")});
        QCOMPARE(Namen(*f), QStringList{"B"});
        skript_.fragen = {false};
        f->Seiten().NeuesBlatt(QStringLiteral("C"));
        // The scripted No keeps the page, so both pages remain.
        f->Seiten().BlattLoeschenBefehl(); // answered No
        QCOMPARE(f->Dokument().Seiten.size(), size_t(2));
    }

    void BlattKopierenUndVerschieben() {
        auto f = DreiSeiten();
        EineLinie(*f->Dokument().Aktiv());
        skript_.positionen = {0};
        // The active page "B", with its line, is copied to position 0 as "Kopie von B" and becomes
        // active.
        f->Seiten().BlattKopierenBefehl();
        QCOMPARE(Namen(*f), (QStringList{"Kopie von B", "A", "B", "C"}));
        QCOMPARE(f->Dokument().Seiten[0]->Elemente.size(), size_t(1));
        PruefeTabs(*f);
        using R = TSeitenSteuerung::TRichtung;
        // Moves of the copy from index 0. EinsRechts goes to 1, GanzRechts to the end (3),
        // EinsLinks to 2, GanzLinks back to 0, and EinsLinks at 0 changes nothing. The copy stays
        // the active page throughout.
        const std::pair<R, QStringList> zuege[] = {
            {R::EinsRechts, {"A", "Kopie von B", "B", "C"}},
            {R::GanzRechts, {"A", "B", "C", "Kopie von B"}},
            {R::EinsLinks, {"A", "B", "Kopie von B", "C"}},
            {R::GanzLinks, {"Kopie von B", "A", "B", "C"}},
            {R::EinsLinks, {"Kopie von B", "A", "B", "C"}}, // already first: nothing
        };
        for (const auto& [richtung, erwartet] : zuege) {
            f->Seiten().BlattRuecken(richtung);
            QCOMPARE(Namen(*f), erwartet);
            QCOMPARE(f->Dokument().Aktiv()->BlattName, QStringLiteral("Kopie von B"));
            PruefeTabs(*f);
        }
    }

    void TabWechselNimmtDasWerkzeugMit() {
        auto f = DreiSeiten();
        f->Dokument().Aktiv()->ScrollPosH = 0;
        f->Befehle().Aktion(QStringLiteral("TB_Zoom"))->trigger();
        // TB_Zoom sets tool 6 on the active page; after the tab change, the newly active page must
        // have the same tool.
        QCOMPARE(int(f->Dokument().Aktiv()->Werkzeug), 6);
        f->Tabs().setCurrentIndex(2);
        QCOMPARE(f->Dokument().AktivesBlatt, 2);
        QCOMPARE(int(f->Dokument().Aktiv()->Werkzeug), 6);
        PruefeTabs(*f);
    }

    // Each page keeps its scroll position while another one is shown.
    void TabWechselBehaeltDieScrollposition() {
        auto f = DreiSeiten();
        f->resize(900, 700);
        f->show();
        QApplication::processEvents();
        TEditor& b = *f->Dokument().Aktiv();
        // Zoom 2.0 makes the page larger than the view, so the scroll bars have room for 400 and
        // 300.
        b.SetzeZoom(2.0);
        f->Ansicht().Aktualisieren();
        f->Ansicht().horizontalScrollBar()->setValue(400);
        f->Ansicht().verticalScrollBar()->setValue(300);
        // Moving the scroll bar writes the position into the shown page's ScrollPosH.
        QCOMPARE(b.ScrollPosH, 400);
        f->Tabs().setCurrentIndex(2);
        // Page "C" shows its own position, not the one left over from "B".
        QCOMPARE(f->Ansicht().horizontalScrollBar()->value(), f->Dokument().Aktiv()->ScrollPosH);
        f->Tabs().setCurrentIndex(1);
        QCOMPARE(f->Ansicht().horizontalScrollBar()->value(), 400);
        QCOMPARE(f->Ansicht().verticalScrollBar()->value(), 300);
        QCOMPARE(b.ScrollPosV, 300);
    }

    // The grid menu checks the page's grid step and sets another; it is also the grid label's.
    void RastermenueDesBlatts() {
        auto f = Fenster();
        // One grid unit is 0.1 mm: "N5mm1" sets 50, and the label shows 5.0 mm, so 25 here is 2.5
        // mm.
        f->Dokument().Aktiv()->SetzeRaster(25);
        QMenu* menue = f->Befehle().Menue(QStringLiteral("Popup_Raster"));
        QVERIFY(menue);
        // The menu is never opened, so aboutToShow is emitted by hand; only the entry whose Tag
        // equals the page's grid step, 25, must then be checked.
        emit menue->aboutToShow();
        for (const TMenuePunkt& p : MenueTafel("Popup_Raster")->Punkte)
            QCOMPARE(f->Befehle().Aktion(QString::fromLatin1(p.Name))->isChecked(), p.Tag == 25);
        f->Befehle().Aktion(QStringLiteral("N5mm1"))->trigger();
        QCOMPARE(f->Dokument().Aktiv()->Raster, 50);
        auto* raster = f->findChild<QLabel*>(QStringLiteral("L_Raster"));
        // The number is formatted with the current locale, so the check holds whatever decimal
        // separator that locale uses.
        QCOMPARE(raster->text(), QStringLiteral("Raster: ") + QLocale().toString(5.0, 'f', 1) +
                                     QStringLiteral(" mm"));
        for (const char* label : {"L_Raster", "L_Zoomfaktor"})
            QCOMPARE(f->findChild<QLabel*>(QString::fromLatin1(label))->contextMenuPolicy(),
                     Qt::CustomContextMenu);
    }

    void DoppelklickAufDieFormblattLeiste() {
        auto f = Fenster();
        // The window is shown, so isVisible reflects the bar's own state.
        f->show();
        f->Seiten().FormblattBearbeiten();
        auto* leiste = f->findChild<QWidget*>(QStringLiteral("Panel_Formblatt"));
        QVERIFY(leiste->isVisible());
        // A double click on the bar leaves form mode and hides the bar, as a second
        // FormblattBearbeiten does.
        QTest::mouseDClick(leiste, Qt::LeftButton);
        QVERIFY(!f->Dokument().Aktiv()->FormblattModus);
        QVERIFY(!leiste->isVisible());
    }

    void BlaetterOhneNummer() {
        auto f = DreiSeiten();
        // Numbering off shows the bare name "A"; switching it back on restores "1: A".
        f->Seiten().BlaetterNumerierenUmschalten();
        QCOMPARE(f->Tabs().tabText(0), QStringLiteral("A"));
        f->Seiten().BlaetterNumerierenUmschalten();
        QCOMPARE(f->Tabs().tabText(0), QStringLiteral("1: A"));
    }

    void BlattEinrichtenAendertDieGroesse() {
        auto f = Fenster();
        // Page set-up answers with 210 by 297 mm, portrait, under the name "Hochkant", which the
        // page and its tab take over.
        skript_.masse = {TBlattMasse{2, 210, 297, true, QStringLiteral("Hochkant")}};
        f->Seiten().BlattEinrichtenBefehl();
        const TEditor& s = *f->Dokument().Aktiv();
        QCOMPARE(s.BreiteMM, 210);
        QCOMPARE(s.HoeheMM, 297);
        QVERIFY(s.Hochformat);
        QCOMPARE(f->Tabs().tabText(0), QStringLiteral("1: Hochkant"));
        QVERIFY(f->Dokument().DokumentGeaendert);
        // 297 mm is 2970 pixels at zoom 1, ten per millimetre, so the height is 2970 times the
        // zoom, rounded.
        QCOMPARE(s.PixelHoehe(), int(std::lround(2970 * s.Zoom())));
        // An empty answer means the dialog was cancelled, and the sizes stay as set.
        skript_.masse = {std::nullopt};
        f->Seiten().BlattEinrichtenBefehl();
        QCOMPARE(f->Dokument().Aktiv()->BreiteMM, 210);
    }

    // Each answer to the save-changes question, and what is on disk afterwards.
    void AenderungsfrageVorNeu_data() {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("neu");
        QTest::addColumn<bool>("gespeichert");
        // Ja saves and then starts a new document; Nein starts one without saving; Abbrechen keeps
        // everything, including the changed flag.
        QTest::newRow("Yes saves, then new") << int(TAntwort::Ja) << true << true;
        QTest::newRow("No discards") << int(TAntwort::Nein) << true << false;
        QTest::newRow("Cancel keeps all") << int(TAntwort::Abbrechen) << false << false;
    }
    void AenderungsfrageVorNeu() {
        QFETCH(int, antwort);
        QFETCH(bool, neu);
        QFETCH(bool, gespeichert);
        const QString datei = Pfad("plan.trv");
        {
            auto f = Fenster();
            skript_.dateien = {datei};
            QVERIFY(f->Dateien().SpeichernUnter());
        }
        const QByteArray vorher = Inhalt(datei);
        auto f = Fenster();
        QVERIFY(f->Dateien().OeffneDatei(datei));
        QCOMPARE(f->windowTitle(), QStringLiteral("Torvi 6.0 - [%1]").arg(datei));
        f->Dokument().Aktiv()->BlattName = QStringLiteral("Geaendert");
        f->Seiten().Tabbeschriftung();
        f->Dokument().DokumentGeaendert = true;
        skript_.antworten = {TAntwort(antwort)};
        f->Dateien().Neu();
        // The question names the file without its folder.
        QCOMPARE(skript_.gesagt.first(), QStringLiteral("Änderungen in \"plan.trv\" speichern?"));
        QCOMPARE(f->Dokument().DokumentName.isEmpty(), neu);
        // A new document's page is "Blatt 1"; when cancelled, the renamed page "Geaendert" is
        // still there.
        QCOMPARE(Namen(*f), neu ? QStringList{"Blatt 1"} : QStringList{"Geaendert"});
        QCOMPARE(Inhalt(datei) != vorher, gespeichert);
        if (!neu) QVERIFY(f->Dokument().DokumentGeaendert);
        PruefeTabs(*f);
    }

    void JaAberSpeichernAbgebrochenBehaeltDasDokument() {
        auto f = Fenster();
        EineLinie(*f->Dokument().Aktiv());
        f->Dokument().DokumentGeaendert = true;
        skript_.antworten = {TAntwort::Ja};
        // The Ja answer leads to a save-as dialog, because the document has no name yet;
        // cancelling it must stop Neu as well.
        skript_.dateien = {QString()}; // the save-as dialog is cancelled
        f->Dateien().Neu();
        // Without a document name, the question names no file.
        QCOMPARE(skript_.gesagt, QStringList{QStringLiteral("Änderungen speichern?")});
        QCOMPARE(f->Dokument().Aktiv()->Elemente.size(), size_t(1));
        QVERIFY(f->Dokument().DokumentGeaendert);
    }

    void FehlgeschlagenesSpeichernBehaeltDasDokument() {
        auto f = Fenster();
        EineLinie(*f->Dokument().Aktiv());
        f->Dokument().DokumentGeaendert = true;
        f->Dokument().DokumentName = Pfad("fehlt/plan.trv"); // a folder that is not there
        skript_.antworten = {TAntwort::Ja};
        // A QCloseEvent starts out accepted, so isAccepted() false means the window ignored it and
        // stays open.
        QCloseEvent schliessen;
        QApplication::sendEvent(f.get(), &schliessen);
        QVERIFY(!schliessen.isAccepted());  // the window stays
        // The write fails because the folder "fehlt" does not exist: first the question, then the
        // failure message.
        QCOMPARE(skript_.gesagt.size(), 2); // the question and the write failure
        QVERIFY(skript_.gesagt[1].contains(QStringLiteral("kann nicht geschrieben werden")));
        QVERIFY(f->Dokument().DokumentGeaendert);
        QCOMPARE(f->Dokument().Aktiv()->Elemente.size(), size_t(1));
    }

    void SpeichernOhneNamenFragtNachDemNamen() {
        auto f = Fenster();
        const QString datei = Pfad("neu");
        // The name typed has no ending; ".trv" is added, and the document takes the full name.
        skript_.dateien = {datei};
        QVERIFY(f->Dateien().Speichern());
        QCOMPARE(f->Dokument().DokumentName, datei + QStringLiteral(".trv"));
        QVERIFY(QFile::exists(datei + QStringLiteral(".trv")));
        QVERIFY(!f->Dokument().DokumentGeaendert);
    }

    void FehlgeschlagenesOeffnenLaesstDasDokument() {
        // Two kinds of bad file: plain text, and eight bytes that begin like something else. Both
        // must fail the same way.
        const QByteArray muell[] = {QByteArray("kein Schaltplan"), QByteArray("TORVI63\x01", 8)};
        for (const QByteArray& bytes : muell) {
            const QString datei = Pfad("kaputt.trv");
            QFile f(datei);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
            f.close();
            auto fenster = DreiSeiten();
            // A made-up name, so the check shows that a failed open does not take over the new
            // file's name.
            fenster->Dokument().DokumentName = QStringLiteral("/x/alt.trv");
            skript_.dateien = {datei};
            QVERIFY(!fenster->Dateien().Oeffnen());
            QCOMPARE(Namen(*fenster), (QStringList{"A", "B", "C"}));
            QCOMPARE(fenster->Dokument().DokumentName, QStringLiteral("/x/alt.trv"));
            QCOMPARE(skript_.gesagt.size(), 1);
            QVERIFY(skript_.gesagt[0].contains(QStringLiteral("kaputt.trv")));
            PruefeTabs(*fenster);
        }
    }

    void OeffnenZeigtDieSeitenDerDatei() {
        const QString datei = Pfad("drei.trv");
        {
            auto f = DreiSeiten();
            skript_.dateien = {datei};
            // A separate window writes three pages and closes before the file is opened.
            QVERIFY(f->Dateien().SpeichernUnter());
        }
        auto f = Fenster();
        skript_.dateien = {datei};
        QVERIFY(f->Dateien().Oeffnen());
        QCOMPARE(Namen(*f), (QStringList{"A", "B", "C"}));
        PruefeTabs(*f);
        // A freshly opened file counts as unchanged.
        QVERIFY(!f->Dokument().DokumentGeaendert);
    }

    // The command line's words arrive joined by spaces; a name that is no file opens nothing.
    void StartOeffnetDieDateiDerKommandozeile() {
        // The name holds a space; Start receives the command line's words joined, so the whole
        // path must arrive as one.
        const QString datei = Pfad("mein plan.trv");
        EinBlattAblegen(datei, QStringLiteral("Erstes"));
        auto f = Fenster();
        f->Start(datei);
        QCOMPARE(Namen(*f), QStringList{"Erstes"});
        QCOMPARE(f->Dokument().DokumentName, datei);
        auto g = Fenster();
        g->Start(Pfad("fehlt.trv"));
        QCOMPARE(Namen(*g), QStringList{"Neues Blatt"});
        QVERIFY(g->Dokument().DokumentName.isEmpty());
        // A name with no file behind it gives no message and leaves the start document.
        QVERIFY(skript_.gesagt.isEmpty());
        // A file that cannot be read is reported and leaves the empty start document.
        QFile kaputt(Pfad("kaputt start.trv"));
        QVERIFY(kaputt.open(QIODevice::WriteOnly));
        kaputt.write("kein Schaltplan");
        kaputt.close();
        auto h = Fenster();
        h->Start(kaputt.fileName());
        QCOMPARE(Namen(*h), QStringList{"Neues Blatt"});
        QVERIFY(h->Dokument().DokumentName.isEmpty());
        QVERIFY(!IstGeaendert(h->Dokument()));
        QCOMPARE(h->windowTitle(), QStringLiteral("Torvi 6.0"));
        // An unreadable file is reported once; the document stays unnamed and unchanged, with the
        // plain window title.
        QCOMPARE(skript_.gesagt.size(), 1);
    }

    // Answering No and then not opening anything (dialog cancelled, unreadable file) keeps the
    // changes counted as unsaved: closing still asks.
    void NeinOhneOeffnenBleibtGeaendert() {
        QFile kaputt(Pfad("muell.trv"));
        QVERIFY(kaputt.open(QIODevice::WriteOnly));
        kaputt.write("kein Schaltplan");
        kaputt.close();
        auto f = Fenster();
        EineLinie(*f->Dokument().Aktiv());
        f->Dokument().DokumentGeaendert = true;
        // Each Oeffnen first asks the save-changes question, so two Nein answers cover two calls.
        // The two file answers are a cancelled dialog and then the unreadable file.
        skript_.antworten = {TAntwort::Nein, TAntwort::Nein};
        skript_.dateien = {QString(), kaputt.fileName()};
        QVERIFY(!f->Dateien().Oeffnen()); // dialog cancelled
        QVERIFY(f->Dokument().DokumentGeaendert);
        QVERIFY(!f->Dateien().Oeffnen()); // the file cannot be read
        QVERIFY(f->Dokument().DokumentGeaendert);
        QCOMPARE(f->Dokument().Aktiv()->Elemente.size(), size_t(1));
        skript_.gesagt.clear();
        // On closing, the question comes again, and Abbrechen keeps the window open.
        skript_.antworten = {TAntwort::Abbrechen};
        QCloseEvent schliessen;
        QApplication::sendEvent(f.get(), &schliessen);
        QVERIFY(!schliessen.isAccepted());
        QCOMPARE(skript_.gesagt, QStringList{QStringLiteral("Änderungen speichern?")});
    }

    // The options a document carries show in the menu once it is open; its name keeps its case.
    void DokumentOptionenUndName() {
        // Upper-case letters and an upper-case ending, so the check shows that the name is kept
        // exactly as typed.
        const QString datei = Pfad("Plan Gross.TRV");
        {
            auto f = DreiSeiten();
            // Page numbering is switched off and component numbering on, the opposite of what the
            // freshly opened window shows before the file loads.
            f->Seiten().BlaetterNumerierenUmschalten();
            f->Seiten().BauteileNumerierenUmschalten();
            skript_.dateien = {datei};
            QVERIFY(f->Dateien().SpeichernUnter());
        }
        auto f = Fenster();
        skript_.dateien = {datei};
        QVERIFY(f->Dateien().Oeffnen());
        QCOMPARE(f->Dokument().DokumentName, datei);
        QCOMPARE(f->windowTitle(), QStringLiteral("Torvi 6.0 - [%1]").arg(datei));
        QVERIFY(!f->Befehle().Aktion(QStringLiteral("BlaetterNumerieren"))->isChecked());
        QVERIFY(f->Befehle().Aktion(QStringLiteral("PageNoBauteile"))->isChecked());
        QCOMPARE(f->Tabs().tabText(0), QStringLiteral("A"));
        const QByteArray vorher = Inhalt(datei);
        f->Dokument().Aktiv()->BlattName = QStringLiteral("Neu");
        f->Dokument().DokumentGeaendert = true;
        skript_.antworten = {TAntwort::Ja};
        // The Ja answer saves under the document's name without a dialog, because the name is
        // known.
        f->Dateien().Neu(); // saved under the same name, not a lower-case one
        QVERIFY(Inhalt(datei) != vorher);
        QVERIFY(QFileInfo::exists(datei));
        QVERIFY(!QFileInfo::exists(Pfad("plan gross.trv")));
    }

    // Holding the space bar zooms with the zoom tool; letting go brings the tool back.
    void LeertasteZoomtVoruebergehend() {
        auto f = Fenster();
        // Tool 1 is set directly on the page; here TB_Rect is the action that shows it as checked.
        f->Dokument().Aktiv()->Werkzeug = 1; // the drawing tools are not enabled yet
        QTest::keyPress(f.get(), Qt::Key_Space);
        // Holding space switches to the zoom tool, 6, and checks TB_Zoom; releasing must restore
        // the tool held before, not a default one.
        QCOMPARE(int(f->Dokument().Aktiv()->Werkzeug), 6);
        QVERIFY(f->Befehle().Aktion(QStringLiteral("TB_Zoom"))->isChecked());
        QTest::keyRelease(f.get(), Qt::Key_Space);
        QCOMPARE(int(f->Dokument().Aktiv()->Werkzeug), 1);
        QVERIFY(f->Befehle().Aktion(QStringLiteral("TB_Rect"))->isChecked());
    }

    // A page file goes where the position dialog says; a form file replaces only the form.
    void BlattUndFormblattDateien() {
        // Upper-case endings, used for both the page file and the form file.
        const QString blatt = Pfad("seite.BLT"), form = Pfad("rahmen.SBK");
        auto f = DreiSeiten();
        EineLinie(*f->Dokument().Aktiv());
        // The line marked FormLayer is the form's, so the page file and the form file both carry
        // it.
        f->Dokument().Aktiv()->Elemente.back()->FormLayer = true;
        skript_.dateien = {blatt, form};
        f->Seiten().BlattSpeichernBefehl();
        f->Seiten().FormblattSpeichernBefehl();
        QVERIFY(QFileInfo::exists(blatt) && QFileInfo::exists(form));

        skript_.positionen = {0};
        skript_.dateien = {blatt};
        f->Seiten().BlattLadenBefehl();
        // The loaded page keeps its saved name "B", goes to position 0 and becomes active.
        QCOMPARE(Namen(*f), (QStringList{"B", "A", "B", "C"}));
        QCOMPARE(f->Dokument().AktivesBlatt, 0);
        QVERIFY(f->Dokument().DokumentGeaendert);
        PruefeTabs(*f);

        // Removing the form asks first; loading a form file puts one back.
        TEditor& seite = *f->Dokument().Aktiv();
        // The loaded page already holds the form line, so this second line gives it two elements,
        // one on the form and one on the page.
        EineLinie(seite); // drawn on the page, not on the form
        // The single yes answer confirms removing the form, which leaves only the page's own line.
        skript_.fragen = {true};
        f->Seiten().FormblattEntfernenBefehl();
        QVERIFY(!HatFormblatt(seite));
        QCOMPARE(seite.Elemente.size(), size_t(1));
        skript_.dateien = {form};
        f->Seiten().FormblattLadenBefehl();
        QVERIFY(HatFormblatt(seite));
        QCOMPARE(seite.Elemente.size(), size_t(2));

        // A damaged page file adds no page.
        QFile kaputt(Pfad("kaputt.BLT"));
        QVERIFY(kaputt.open(QIODevice::WriteOnly));
        // The first 20 bytes of a valid page file make a file that starts right but breaks off.
        kaputt.write(Inhalt(blatt).left(20));
        kaputt.close();
        skript_.positionen = {1};
        skript_.dateien = {kaputt.fileName()};
        f->Seiten().BlattLadenBefehl();
        QCOMPARE(Namen(*f), (QStringList{"B", "A", "B", "C"}));
        // The failed load leaves the page list, the active page and the tabs as they were.
        QCOMPARE(f->Dokument().AktivesBlatt, 0);
        PruefeTabs(*f);
    }

    void FormblattModusZeigtDieLeiste() {
        auto f = Fenster();
        f->show();
        QWidget* leiste = f->findChild<QWidget*>(QStringLiteral("Panel_Formblatt"));
        QVERIFY(leiste && !leiste->isVisible());
        f->Seiten().FormblattBearbeiten();
        QVERIFY(f->Dokument().Aktiv()->FormblattModus);
        QVERIFY(leiste->isVisible());
        f->Seiten().FormblattBearbeiten();
        QVERIFY(!leiste->isVisible());
    }

    void StrgRadZoomtUmDenZeiger() {
        auto f = Fenster();
        // Sized but not shown; the scroll positions and the conversion to page coordinates still
        // apply.
        f->resize(1000, 700);
        TEditor& s = *f->Dokument().Aktiv();
        TEditorView& v = f->Ansicht();
        s.SetzeZoom(1.0);
        v.Aktualisieren();
        const QPoint zeiger(200, 150);
        // The page point under the pointer, from the view point plus the scroll offsets.
        const TPunkt vorher = s.SeiteAusPixel(QPointF(zeiger + QPoint(s.ScrollPosH, s.ScrollPosV)));
        QVERIFY(v.ZoomUm(zeiger, true));
        // One step in from 1.0 gives 1.4; the page point under the pointer must then move by less
        // than 1.5.
        QCOMPARE(s.Zoom(), 1.4f);
        const TPunkt nachher =
            s.SeiteAusPixel(QPointF(zeiger + QPoint(s.ScrollPosH, s.ScrollPosV)));
        QVERIFY(std::abs(nachher.x - vorher.x) < 1.5 && std::abs(nachher.y - vorher.y) < 1.5);
        s.SetzeZoom(0.06);
        // Zooming out from 0.06 stops at kMinZoom and reports a change; at the minimum, another
        // step reports none.
        QVERIFY(v.ZoomUm(zeiger, false));
        QCOMPARE(s.Zoom(), float(TEditor::kMinZoom));
        QVERIFY(!v.ZoomUm(zeiger, false));
    }

    void LinealStriche_data() {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("schritt");
        QTest::addColumn<int>("jederBeschriftet"); // 0: none
        // 0.71 is 7.1 pixels per mm: a tick each mm and a label every fifth. At 4.1, every tick is
        // labelled; at exactly 4.0, none is. At 0.5, the ticks are 2 mm apart; at 0.2, 10 mm; at
        // 0.05, 20 mm.
        QTest::newRow("0.71: every mm, every fifth labelled") << 0.71 << 1 << 5;
        QTest::newRow("4.1: every tick labelled") << 4.1 << 1 << 1;
        QTest::newRow("exactly 4.0: no label") << 4.0 << 1 << 0;
        QTest::newRow("0.5: every 2 mm") << 0.5 << 2 << 5;
        QTest::newRow("0.2: every 10 mm") << 0.2 << 10 << 5;
        QTest::newRow("0.05: every 20 mm") << 0.05 << 20 << 5;
    }
    void LinealStriche() {
        QFETCH(double, zoom);
        QFETCH(int, schritt);
        QFETCH(int, jederBeschriftet);
        const auto striche = torvi::LinealStriche(zoom, 0, 0, 800);
        QVERIFY(!striche.empty());
        QVERIFY(striche.front().mm > 0); // the ruler starts counting at 1, not at the edge's 0
        for (const TLinealStrich& s : striche) {
            QCOMPARE(s.mm % schritt, 0);
            // A label falls on every fifth step, so with 2 mm steps the labelled ticks are 10, 20,
            // 30 mm; a value of 1 labels every tick.
            const bool beschriftet =
                jederBeschriftet != 0 && s.mm % (jederBeschriftet * schritt) == 0;
            QCOMPARE(s.beschriftet, jederBeschriftet == 1 ? true : beschriftet);
            // Labelled ticks are 7 long, the others 3.
            QCOMPARE(s.laenge, s.beschriftet ? 7 : 3);
        }
        // Neighbouring ticks lie step × 10 × zoom pixels apart, for example 2 × 10 × 0.5 = 10 at
        // zoom 0.5, with 1 pixel allowed for rounding.
        if (striche.size() > 1)
            QVERIFY(std::abs(striche[1].position - striche[0].position - schritt * 10 * zoom) <= 1);
    }
};

QTEST_MAIN(Form1Test)
#include "Form1Test.moc"
