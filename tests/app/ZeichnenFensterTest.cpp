// The main window's drawing controls: each mode button chooses its tool with its hint lines in
// each language and its cursor, a right click outside a drawing returns to the standard tool,
// menus, tool bars and tabs wait during a multi-point drawing, the snap switches, angle menus
// and magnet-line items act on the one set of snap settings the pages share and that is kept in
// the settings file, and the zoom label asks for the zoom factor.
#include "ScriptDialoge.h"
#include "app/EditorView.h"
#include "app/Form1.h"
#include "app/WerkzeugCursor.h"
#include "app/commands/Befehle.h"
#include "app/steuerung/SeitenSteuerung.h"
#include "app/steuerung/ZeichenSteuerung.h"
#include "io/Einstellungen.h"
#include "io/ProgrammOrdner.h"
#include "support/SkriptZeichenDialoge.h"
#include "text/Sprache.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace torvi;
using namespace torvi::test;

namespace {

// Scripted answers that also give numbers and the drawing tools' dialogs.
class TZeichenSkript : public TScriptDialoge {
public:
    using TScriptDialoge::TScriptDialoge;
    // Answers for the value questions, taken from the front in order; an empty entry or an empty
    // queue stands for a cancelled dialog.
    std::deque<std::optional<double>> werte;
    // Every value question asked, in order, so a test can check its title and its limits
    // afterwards.
    std::vector<TWertFrage> gefragt;
    // Scripted dialogs of the drawing tools, handed out by Zeichnen(); tests set their answers
    // (special form, text) and read back what they showed and reported.
    TSkriptZeichenDialoge zeichnen;

    // The question is recorded before the queue is looked at, so a cancelled ask is still counted
    // in gefragt.
    std::optional<double> WertEingabe(const TWertFrage& f) override {
        gefragt.push_back(f);
        if (werte.empty()) return std::nullopt;
        const auto w = werte.front();
        werte.pop_front();
        return w;
    }
    // Hands out the member itself, so these dialogs live exactly as long as this object, which the
    // window owns.
    TZeichenDialoge* Zeichnen() override { return &zeichnen; }
};

// Builds a mouse event whose local and scene positions are both p; taste is the button that
// changed and gehalten the buttons down after it, so a press passes the button twice and a release
// passes Qt::NoButton.
QMouseEvent Maus(QEvent::Type art, QPoint p, Qt::MouseButton taste, Qt::MouseButtons gehalten) {
    return QMouseEvent(art, QPointF(p), QPointF(p), taste, gehalten, Qt::NoModifier);
}

} // namespace

// Each test builds a complete main window through Fenster() and drives it by its actions,
// status-bar buttons and mouse events on the view.
class ZeichnenFensterTest : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;
    // Script state shared with the dialogs of every window built; Fenster() resets it, so an
    // earlier window's dialogs see the reset too.
    TSkript skript_;
    // Non-owning pointer to the dialogs the latest window owns; it dangles once that window is
    // destroyed.
    TZeichenSkript* dialoge_ = nullptr;

    // The pointer to the dialogs is taken before they are moved into the window, because d is
    // empty after the move; the window is sized, shown and started with an empty name before it is
    // returned.
    std::unique_ptr<TForm1> Fenster() {
        skript_ = {};
        auto d = std::make_unique<TZeichenSkript>(skript_);
        dialoge_ = d.get();
        auto f = std::make_unique<TForm1>(std::move(d));
        f->resize(1000, 700);
        f->show();
        f->Start(QString());
        return f;
    }
    // qFatal stops the whole run and names the missing action, instead of dereferencing a null
    // pointer.
    static QAction& Aktion(TForm1& f, const char* name) {
        QAction* a = f.Befehle().Aktion(QString::fromLatin1(name));
        if (!a) qFatal("no action %s", name);
        return *a;
    }
    // Looks only among the status bar's children, where the snap switches sit.
    static QToolButton& Knopf(TForm1& f, const char* name) {
        auto* b = f.statusBar()->findChild<QToolButton*>(QString::fromLatin1(name));
        if (!b) qFatal("no button %s", name);
        return *b;
    }
    // Gives an empty string when the label is missing, so a startsWith check fails instead of
    // crashing.
    static QString Label(TForm1& f, const char* name) {
        auto* l = f.findChild<QLabel*>(QString::fromLatin1(name));
        return l ? l->text() : QString();
    }
    // A press, move and release on the page at viewport pixels.
    static void Klick(TForm1& f, QPoint p, Qt::MouseButton taste = Qt::LeftButton) {
        // Press and release go straight to the viewport and are handled before sendEvent returns;
        // the press holds the button, the release holds none, and no move lies between them.
        QWidget* v = f.Ansicht().viewport();
        auto druck = Maus(QEvent::MouseButtonPress, p, taste, taste);
        QApplication::sendEvent(v, &druck);
        auto los = Maus(QEvent::MouseButtonRelease, p, taste, Qt::NoButton);
        QApplication::sendEvent(v, &los);
    }
    // A move with no button held; the tests send it before a click so the page sees the pointer at
    // that point first.
    static void Bewege(TForm1& f, QPoint p) {
        auto m = Maus(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
        QApplication::sendEvent(f.Ansicht().viewport(), &m);
    }

private slots:
    // The program folder is set to the temporary directory, where the settings test writes its
    // file and the next window reads it.
    void initTestCase() {
        QVERIFY(ordner_.isValid());
        SetzeProgrammOrdner(ordner_.path());
    }
    // Sets the language back to 0 after each test, because the mode-button test switches languages
    // per case while later tests expect German texts such as "Standard:" and "Aus".
    void cleanup() { SetSprache(0); }

    // For each case the action must be enabled, its tool button needs a tooltip equal to its
    // accessible name, and triggering it must set the tool, check the action, start the hint with
    // the case's text and set the cursor shape.
    void ModusKnoepfeWaehlenWerkzeugHinweisUndCursor() {
        struct Fall {
            const char* knopf;
            TWerkzeug werkzeug;
            int sprache;
            const char* hinweis;
            TCursorArt cursor;
        } faelle[] = {
            {"TB_Rect", TWerkzeug::Rechteck, 0, "Rechteck: Startpunkt", TCursorArt::Rechteck},
            {"TB_Circle", TWerkzeug::Kreis, 1, "Circles: Click startpoint", TCursorArt::Kreis},
            {"TB_Polyline", TWerkzeug::Polyline, 2, "Lignes: Cliquez", TCursorArt::Versteckt},
            {"TB_Text", TWerkzeug::Text, 0, "Text: Textposition", TCursorArt::Text},
            {"TB_Zoom", TWerkzeug::Zoom, 1, "Zoom: Use left/right", TCursorArt::Lupe},
            {"TB_Bezier", TWerkzeug::Bezier, 0, "Bezierkurve:", TCursorArt::Versteckt},
            {"TB_Vieleck", TWerkzeug::Vieleck, 0, " Spezialform:", TCursorArt::Vieleck},
            {"TB_Standard", TWerkzeug::Standard, 2, "Editer: Utilisez", TCursorArt::Pfeil},
        };
        // The language is set before the window is built, so its hints come in that language.
        for (const Fall& c : faelle) {
            SetSprache(c.sprache);
            auto f = Fenster();
            QAction& a = Aktion(*f, c.knopf);
            QVERIFY2(a.isEnabled(), c.knopf);
            auto* b = f->findChild<QToolButton*>(QString::fromLatin1(c.knopf));
            QVERIFY2(b && !b->toolTip().isEmpty(), c.knopf);
            QCOMPARE(b->accessibleName(), b->toolTip());
            a.trigger();
            QCOMPARE(f->Dokument().Aktiv()->AktuellesWerkzeug(), c.werkzeug);
            QVERIFY2(a.isChecked(), c.knopf);
            QVERIFY2(Label(*f, "L_Hint1").startsWith(QString::fromUtf8(c.hinweis)),
                     qPrintable(Label(*f, "L_Hint1")));
            QCOMPARE(f->Ansicht().viewport()->cursor().shape(), WerkzeugCursor(c.cursor).shape());
        }
    }

    // The scripted special-form dialog declines, so the tool falls back to Standard and the
    // Standard button becomes the checked one.
    void SpezialformenAbgebrochenHeisstStandard() {
        auto f = Fenster();
        dialoge_->zeichnen.spezialformWaehlen = false;
        Aktion(*f, "TB_Vieleck").trigger();
        QCOMPARE(f->Dokument().Aktiv()->AktuellesWerkzeug(), TWerkzeug::Standard);
        QVERIFY(Aktion(*f, "TB_Standard").isChecked());
    }

    // A polyline starts with the first click at (100,100); while it runs, menu bar, tabs and every
    // tool bar are disabled, and a second point at (200,100) followed by a right click there ends
    // it with one element and enables them again.
    void MehrpunktZeichnenSperrtMenuesLeistenUndTabs() {
        auto f = Fenster();
        Aktion(*f, "TB_Polyline").trigger();
        Bewege(*f, {100, 100});
        Klick(*f, {100, 100});
        QVERIFY(f->Dokument().Aktiv()->MehrpunktZeichnen);
        QVERIFY(!f->menuBar()->isEnabled());
        QVERIFY(!f->Tabs().isEnabled());
        for (QToolBar* t : f->findChildren<QToolBar*>())
            QVERIFY2(!t->isEnabled(), qPrintable(t->objectName()));
        Bewege(*f, {200, 100});
        Klick(*f, {200, 100});
        Klick(*f, {200, 100}, Qt::RightButton);
        QVERIFY(!f->Dokument().Aktiv()->MehrpunktZeichnen);
        QVERIFY(f->menuBar()->isEnabled());
        QVERIFY(f->Tabs().isEnabled());
        for (QToolBar* t : f->findChildren<QToolBar*>())
            QVERIFY2(t->isEnabled(), qPrintable(t->objectName()));
        QCOMPARE(f->Dokument().Aktiv()->Elemente.size(), size_t(1));
        // A right click outside a drawing ends the tool.
        QCOMPARE(f->Dokument().Aktiv()->AktuellesWerkzeug(), TWerkzeug::Polyline);
        // With no drawing running, a right click at (300,300) switches to the standard tool and
        // its hint.
        Klick(*f, {300, 300}, Qt::RightButton);
        QCOMPARE(f->Dokument().Aktiv()->AktuellesWerkzeug(), TWerkzeug::Standard);
        QVERIFY(Label(*f, "L_Hint1").startsWith(QStringLiteral("Standard:")));
    }

    // The scripted text dialog answers "Hallo"; one click on the page shows the dialog once and
    // adds one element.
    void TextWerkzeugFragtDenTextDialog() {
        auto f = Fenster();
        dialoge_->zeichnen.text = TTextEingabe{QStringLiteral("Hallo"), {}, false, false, {}};
        Aktion(*f, "TB_Text").trigger();
        Klick(*f, {150, 150});
        QCOMPARE(dialoge_->zeichnen.textGezeigt.size(), size_t(1));
        QCOMPARE(f->Dokument().Aktiv()->Elemente.size(), size_t(1));
    }

    // A second page shares the first page's snap settings object, so a switch changed through the
    // controller shows on both pages, on the menu item and on the button.
    void FangSchalterUndMenuepunkteTeilenEineEinstellung() {
        auto f = Fenster();
        TEditor& s = *f->Dokument().Aktiv();
        const auto neu = &f->Seiten().NeuesBlatt(QStringLiteral("Zwei"));
        QCOMPARE(neu->FangEinstellungen.get(), s.FangEinstellungen.get());
        struct Fall {
            const char* knopf;
            const char* aktion;
            bool TFangEinstellungen::*wert;
        } faelle[] = {{"SB_Rasterfang", "Rasterfang1", &TFangEinstellungen::RasterFang},
                      {"SB_Gummiband", "Gummiband1", &TFangEinstellungen::Gummiband},
                      {"SB_AnschlussFang", "Anschlussfang1", &TFangEinstellungen::AnschlussFang}};
        for (const Fall& c : faelle) {
            QToolButton& b = Knopf(*f, c.knopf);
            QVERIFY2(b.isEnabled(), c.knopf);
            QCOMPARE(b.accessibleName(), b.toolTip());
            const bool vorher = f->Zeichnen().Fang().*c.wert;
            QVERIFY(Aktion(*f, c.aktion).isChecked() == vorher);
            b.click();
            QCOMPARE(f->Zeichnen().Fang().*c.wert, !vorher);
            // Read through the first page's pointer, which works only because the object is
            // shared.
            QCOMPARE(s.FangEinstellungen.get()->*c.wert, !vorher);
            QCOMPARE(Aktion(*f, c.aktion).isChecked(), !vorher);
            QCOMPARE(b.isChecked(), !vorher);
            // Triggering the menu item toggles back, so each case leaves the setting as it found
            // it.
            Aktion(*f, c.aktion).trigger();
            QCOMPARE(f->Zeichnen().Fang().*c.wert, vorher);
        }
    }

    void WinkelMenueUndWertDialog() {
        auto f = Fenster();
        QToolButton& winkel = Knopf(*f, "SB_Winkelfang");
        QToolButton& dreh = Knopf(*f, "SB_Drehwinkelfang");
        // The settings' defaults: 45 and 15 degrees.
        QCOMPARE(f->Zeichnen().Fang().WinkelFang, 450);
        QCOMPARE(f->Zeichnen().Fang().DrehWinkelFang, 150);
        QCOMPARE(dreh.text(), QStringLiteral("15°"));
        // After a click on the button, the menu item for the current 15° is the checked one.
        dreh.click();
        QVERIFY(Aktion(*f, "N151").isChecked());
        Aktion(*f, "N301").trigger();
        QCOMPARE(f->Zeichnen().Fang().DrehWinkelFang, 300);
        QCOMPARE(f->Zeichnen().Fang().WinkelFang, 450);
        QCOMPARE(dreh.text(), QStringLiteral("30°"));
        winkel.click();
        Aktion(*f, "Aus1").trigger();
        QCOMPARE(f->Zeichnen().Fang().WinkelFang, 0);
        QCOMPARE(winkel.text(), QStringLiteral("Aus"));
        winkel.click();
        QVERIFY(Aktion(*f, "Aus1").isChecked());
        // 22.54 becomes 225 tenths, so the caption shows 22.5 with the locale's decimal separator.
        dialoge_->werte = {22.54};
        Aktion(*f, "NEditWinkelFang").trigger();
        QCOMPARE(f->Zeichnen().Fang().WinkelFang, 225);
        QCOMPARE(dialoge_->gefragt.back().Titel, QStringLiteral("Winkelfang ... °"));
        QCOMPARE(dialoge_->gefragt.back().Max, 90.0);
        QCOMPARE(winkel.text(), QLocale().toString(22.5) + QStringLiteral("°"));
        winkel.click();
        QVERIFY(Aktion(*f, "NEditWinkelFang").isChecked());
        // Written to the settings at close and read at the next start.
        QVERIFY(f->EinstellungenSichern());
        auto g = Fenster();
        QCOMPARE(g->Zeichnen().Fang().WinkelFang, 225);
        QCOMPARE(g->Zeichnen().Fang().DrehWinkelFang, 300);
        g->Einstellungen() = TEinstellungen{};
        g->EinstellungenSichern();
    }

    // With the magnet lines fixed, the new-line items are disabled and the lines deselected; a
    // direct call then adds nothing and reports one message instead.
    void MagnetlinienMenue() {
        auto f = Fenster();
        TEditor& s = *f->Dokument().Aktiv();
        Aktion(*f, "NeueHilfslinie1").trigger();
        Aktion(*f, "NeueHilfslinieHorizontal1").trigger();
        QCOMPARE(s.MagnetlinienV.size(), size_t(1));
        QCOMPARE(s.MagnetlinienH.size(), size_t(1));
        Aktion(*f, "Magnetlinienfixieren1").trigger();
        QVERIFY(f->Zeichnen().Fang().MagnetlinienFixiert);
        QVERIFY(Aktion(*f, "Magnetlinienfixieren1").isChecked());
        QVERIFY(!Aktion(*f, "NeueHilfslinie1").isEnabled());
        // Fixing deselected them.
        QVERIFY(!s.MagnetlinienH[0].Selected);
        // Calls the controller directly, bypassing the disabled menu item.
        f->Zeichnen().NeueMagnetlinie(true);
        QCOMPARE(s.MagnetlinienV.size(), size_t(1));
        QCOMPARE(dialoge_->zeichnen.meldungen.size(), size_t(1));
        QVERIFY(dialoge_->zeichnen.meldungen[0].startsWith(QStringLiteral("Es können zur Zeit")));
        // The lines are unfixed first, so only hiding is left to disable the horizontal item.
        Aktion(*f, "Magnetlinienfixieren1").trigger();
        Aktion(*f, "Magnetlinienausblenden1").trigger();
        QVERIFY(f->Zeichnen().Fang().MagnetlinienAusgeblendet);
        QVERIFY(!Aktion(*f, "NeueHilfslinieHorizontal1").isEnabled());
    }

    // Press on the horizontal ruler, drag to the viewport's centre and release: the feedback line
    // is there during the drag, and the release turns it into one horizontal magnet line.
    void MagnetlinieAusDemLinealGezogen() {
        auto f = Fenster();
        TEditor& s = *f->Dokument().Aktiv();
        auto* lineal = f->findChild<QWidget*>(QStringLiteral("PB_Horz"));
        QVERIFY(lineal);
        QWidget* v = f->Ansicht().viewport();
        const QPoint ziel = v->rect().center();
        auto druck = Maus(QEvent::MouseButtonPress, {50, 5}, Qt::LeftButton, Qt::LeftButton);
        QApplication::sendEvent(lineal, &druck);
        // The target is given in the ruler's own coordinates, and its global position is passed
        // along with it.
        const QPoint dort = lineal->mapFromGlobal(v->mapToGlobal(ziel));
        QMouseEvent zug(QEvent::MouseMove, QPointF(dort), QPointF(v->mapToGlobal(ziel)),
                        Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(lineal, &zug);
        QVERIFY(s.Rueckmeldung.MagnetH.has_value());
        QMouseEvent los(QEvent::MouseButtonRelease, QPointF(dort), QPointF(v->mapToGlobal(ziel)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(lineal, &los);
        QCOMPARE(s.MagnetlinienH.size(), size_t(1));
        QVERIFY(!s.Rueckmeldung.MagnetH.has_value());
    }

    // The label asks for a factor between 0.17 and 33.3; an answer of 3.33 gives an internal zoom
    // of 1.0, and the label shows 3.33 with two decimals.
    void ZoomLabelFragtDenZoomfaktor() {
        auto f = Fenster();
        TEditor& s = *f->Dokument().Aktiv();
        auto* l = f->findChild<QLabel*>(QStringLiteral("L_Zoomfaktor"));
        QVERIFY(l);
        dialoge_->werte = {3.33};
        QTest::mouseClick(l, Qt::LeftButton);
        QCOMPARE(dialoge_->gefragt.size(), size_t(1));
        QCOMPARE(dialoge_->gefragt[0].Min, 0.17);
        QCOMPARE(dialoge_->gefragt[0].Max, 33.3);
        QCOMPARE(s.Zoom(), 1.0f);
        QVERIFY(Label(*f, "L_Zoomfaktor").endsWith(QLocale().toString(3.33, 'f', 2)));
        // Cancel leaves the zoom.
        QTest::mouseClick(l, Qt::LeftButton);
        QCOMPARE(s.Zoom(), 1.0f);
    }
};

QTEST_MAIN(ZeichnenFensterTest)
#include "ZeichnenFensterTest.moc"
