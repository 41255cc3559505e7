// The main window's controllers driven alone, each on a document, scripted dialogs and the
// widgets it shows itself in, with a rahmen that records what it asked of the window.
#include "ScriptDialoge.h"
#include "app/EditorView.h"
#include "app/Lineal.h"
#include "app/commands/Befehle.h"
#include "app/steuerung/BearbeitenSteuerung.h"
#include "app/steuerung/BiboSteuerung.h"
#include "app/steuerung/DateiSteuerung.h"
#include "app/steuerung/ListenSteuerung.h"
#include "app/steuerung/SeitenSteuerung.h"
#include "app/steuerung/ZeichenSteuerung.h"
#include "elements/Polyline.h"
#include "io/Bibliothek.h"
#include "io/ProgrammOrdner.h"
#include "text/ZeichnenTexte.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScrollArea>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <deque>

using namespace torvi;
using namespace torvi::test;

namespace {

// Every reaction asked of the window, by name (with the argument where there is one).
class TZaehlRahmen : public TFensterRahmen {
public:
    QStringList rufe;
    void BefehleAktualisieren() override { rufe << QStringLiteral("Befehle"); }
    void Fenstertitel() override { rufe << QStringLiteral("Titel"); }
    void AnsichtAktualisieren() override { rufe << QStringLiteral("Ansicht"); }
    void RasterAnzeige() override { rufe << QStringLiteral("Raster"); }
    void WerkzeugWaehlen(int w) override { rufe << QStringLiteral("Werkzeug %1").arg(w); }
    void BlattAktivieren(int i) override { rufe << QStringLiteral("Aktivieren %1").arg(i); }
    void BlattVerbinden(TEditor& s) override { rufe << QStringLiteral("Verbinden ") + s.BlattName; }
    void SeitenNeuAufbauen() override { rufe << QStringLiteral("Neuaufbau"); }
    void SeiteEinpassen() override { rufe << QStringLiteral("Einpassen"); }
};

// Scripted dialogs that also answer the value questions.
class TWertDialoge : public TScriptDialoge {
public:
    using TScriptDialoge::TScriptDialoge;
    std::deque<std::optional<double>> werte;
    std::optional<double> WertEingabe(const TWertFrage&) override {
        if (werte.empty()) return std::nullopt;
        const auto w = werte.front();
        werte.pop_front();
        return w;
    }
};

// What every controller stands on: a document of one page, the menus' actions on a plain
// window, and a view.
struct TStand {
    TSkript skript;
    TWertDialoge dialoge{skript};
    TDokument dok;
    TEinstellungen einst;
    TZaehlRahmen rahmen;
    QMainWindow fenster;
    TBefehle befehle;
    TEditorView* ansicht = new TEditorView(&fenster);

    TStand() {
        befehle.BaueHauptmenue(*fenster.menuBar());
        dok.NeuesBlatt(QStringLiteral("Blatt 1"));
        ansicht->resize(400, 300);
        ansicht->SetzeSeite(dok.Aktiv());
    }
    TSteuerungsKontext Kontext() { return {&fenster, dok, dialoge, befehle, einst, rahmen}; }
    bool An(const char* aktion) const {
        return befehle.Aktion(QString::fromLatin1(aktion))->isEnabled();
    }
};

TPolyline& Linie(TEditor& seite, TPunkt a, TPunkt b) {
    auto l = std::make_unique<TPolyline>();
    l->Punkte = {a, b};
    TPolyline& r = *l;
    seite.Elemente.push_back(std::move(l));
    return r;
}

// The widgets of the drawing switches, as the window lays them out.
struct TZeichenFlaeche {
    QWidget leiste;
    QLabel labels[10];
    TLineal horz{Qt::Horizontal};
    TLineal vert{Qt::Vertical};
    QWidget hLineal;
    QToolButton nullpunkt;

    TZeichenFlaeche() {
        for (const char* name : {"SB_Rasterfang", "SB_Winkelfang", "SB_Drehwinkelfang"}) {
            auto* b = new QToolButton(&leiste);
            b->setObjectName(QString::fromLatin1(name));
        }
    }
    TZeichenTeile Teile(TEditorView* ansicht) {
        return {ansicht,    &leiste,    &labels[0], &labels[1], &labels[2], &labels[3],
                &labels[4], &labels[5], &labels[6], &labels[7], &labels[8], &labels[9],
                &horz,      &vert,      &hLineal,   &nullpunkt, {}};
    }
    QToolButton* Knopf(const char* name) {
        return leiste.findChild<QToolButton*>(QString::fromLatin1(name));
    }
};

} // namespace

class SteuerungTest : public QObject {
    Q_OBJECT

    QTemporaryDir ordner_;

    QString Pfad(const QString& name) const { return ordner_.filePath(name); }

private slots:
    void initTestCase() {
        QVERIFY(ordner_.isValid());
        SetzeProgrammOrdner(ordner_.path());
    }

    // --- files ---

    // The question names the document as the model words it, and only a changed document is
    // asked about; the answer decides whether the caller may go on.
    void AenderungsfrageMitDemTextDesModells() {
        struct TFall {
            const char* name;
            bool geaendert;
            std::optional<TAntwort> antwort; // none: no question expected
            bool weiter;
        };
        const TFall faelle[] = {
            {"", false, std::nullopt, true},
            {"", true, TAntwort::Nein, true},
            {"/irgendwo/plan.trv", true, TAntwort::Abbrechen, false},
            {"/irgendwo/plan.trv", true, TAntwort::Nein, true},
        };
        for (const TFall& f : faelle) {
            TStand s;
            TDateiSteuerung d(s.Kontext(), *s.ansicht);
            s.dok.DokumentName = QString::fromUtf8(f.name);
            s.dok.DokumentGeaendert = f.geaendert;
            if (f.antwort) s.skript.antworten = {*f.antwort};
            QCOMPARE(d.Aenderungsfrage(), f.weiter);
            const QStringList erwartet =
                f.antwort ? QStringList{AenderungsfrageText(s.dok.DokumentName)} : QStringList{};
            QCOMPARE(s.skript.gesagt, erwartet);
            s.dok.DokumentGeaendert = false; // no copy is kept for the test
        }
    }

    // "Save as" adds the ending, names the document only once the file is written, and puts
    // it on the recent list; a file that cannot be written leaves the name.
    void SpeichernUnterBenenntErstNachDemSchreiben() {
        TStand s;
        TDateiSteuerung d(s.Kontext(), *s.ansicht);
        Linie(*s.dok.Aktiv(), {10, 10}, {500, 300});
        s.skript.dateien = {Pfad(QStringLiteral("plan")), Pfad(QStringLiteral("fehlt/b.trv"))};
        QVERIFY(d.SpeichernUnter());
        const QString datei = Pfad(QStringLiteral("plan.trv"));
        QVERIFY(QFileInfo::exists(datei));
        QCOMPARE(s.dok.DokumentName, datei);
        QCOMPARE(s.einst.MRU.Namen().value(0), datei);
        QCOMPARE(s.rahmen.rufe.count(QStringLiteral("Titel")), 1);
        QVERIFY(!d.SpeichernUnter());
        QCOMPARE(s.dok.DokumentName, datei);
        QCOMPARE(s.rahmen.rufe.count(QStringLiteral("Titel")), 1);
    }

    // A backup waits while the active page is in a gesture or a placement.
    void BeschaeftigtFolgtDerAktivenSeite() {
        struct TFall {
            const char* was;
            void (*setze)(TEditor&);
            bool beschaeftigt;
        };
        const TFall faelle[] = {
            {"idle", [](TEditor&) {}, false},
            {"button held", [](TEditor& e) { e.TasteGedrueckt = true; }, true},
            {"multi-point drawing", [](TEditor& e) { e.MehrpunktZeichnen = true; }, true},
        };
        for (const TFall& f : faelle) {
            TStand s;
            TDateiSteuerung d(s.Kontext(), *s.ansicht);
            f.setze(*s.dok.Aktiv());
            QVERIFY2(d.Beschaeftigt() == f.beschaeftigt, f.was);
        }
    }

    // "New" after "No" leaves one page and has the window rebuild, fit and reset its tool.
    void NeuBautDieSeitenNeu() {
        TStand s;
        TDateiSteuerung d(s.Kontext(), *s.ansicht);
        s.dok.NeuesBlatt(QStringLiteral("Zwei"));
        s.dok.DokumentGeaendert = true;
        s.skript.antworten = {TAntwort::Nein};
        d.Neu();
        QCOMPARE(int(s.dok.Seiten.size()), 1);
        QVERIFY(!IstGeaendert(s.dok));
        const QStringList erwartet{QStringLiteral("Neuaufbau"), QStringLiteral("Einpassen"),
                                   QStringLiteral("Werkzeug 0"), QStringLiteral("Titel")};
        QCOMPARE(s.rahmen.rufe, erwartet);
    }

    // --- pages and forms ---

    // A new page gets a numbered tab, is connected once and shown; the order commands wait
    // for a second page.
    void NeuesBlattMitTabUndFreigaben() {
        TStand s;
        QTabBar tabs;
        QLabel formblatt;
        TSeitenSteuerung c(s.Kontext(), tabs, *s.ansicht, formblatt);
        c.SeitenNeuAufbauen();
        c.Aktualisieren();
        QVERIFY(!s.An("Blattnachlinks1"));
        s.rahmen.rufe.clear();
        c.NeuesBlatt(QStringLiteral("Zwei"));
        QCOMPARE(tabs.count(), 2);
        QCOMPARE(tabs.tabText(1), QStringLiteral("2: Zwei"));
        QCOMPARE(tabs.currentIndex(), 1);
        QCOMPARE(s.ansicht->Seite(), s.dok.Aktiv());
        QCOMPARE(s.rahmen.rufe.count(QStringLiteral("Verbinden Zwei")), 1);
        c.Aktualisieren();
        QVERIFY(s.An("Blattnachlinks1"));
    }

    // Deleting asks first; on "no" the page and the view's page stay, on "yes" tab and page go.
    void BlattLoeschenFragt() {
        TStand s;
        QTabBar tabs;
        QLabel formblatt;
        TSeitenSteuerung c(s.Kontext(), tabs, *s.ansicht, formblatt);
        c.SeitenNeuAufbauen();
        c.NeuesBlatt(QStringLiteral("Zwei"));
        s.skript.fragen = {false, true};
        c.BlattLoeschenBefehl();
        QCOMPARE(tabs.count(), 2);
        QCOMPARE(s.ansicht->Seite(), s.dok.Seiten[1].get());
        c.BlattLoeschenBefehl();
        QCOMPARE(tabs.count(), 1);
        QCOMPARE(int(s.dok.Seiten.size()), 1);
        QCOMPARE(s.ansicht->Seite(), s.dok.Aktiv());
        QCOMPARE(s.dok.Aktiv()->BlattName, QStringLiteral("Blatt 1"));
    }

    // --- edit and selection ---

    // The commands follow the selection.
    void FreigabenFolgenDerAuswahl() {
        struct TFall {
            const char* was;
            int markiert;
            bool drehen, gruppe, loeschen;
        };
        const TFall faelle[] = {
            {"nothing", 0, false, false, false},
            {"one", 1, true, false, true},
            {"two", 2, true, true, true},
        };
        for (const TFall& f : faelle) {
            TStand s;
            TBearbeitenSteuerung c(s.Kontext(), *s.ansicht);
            TEditor& seite = *s.dok.Aktiv();
            for (int i = 0; i < 2; ++i) {
                TPolyline& l = Linie(seite, {10.f + 100 * i, 10}, {50.f + 100 * i, 90});
                l.SetSelected(i < f.markiert);
            }
            c.Aktualisieren();
            QVERIFY2(s.An("Rotieren3") == f.drehen, f.was);
            QVERIFY2(s.An("Gruppebilden1") == f.gruppe, f.was);
            QVERIFY2(s.An("Loeschen1") == f.loeschen, f.was);
            QVERIFY2(s.An("Allesmarkieren1"), f.was);
        }
    }

    // A selection command changes the page and has the window show it; while pasted elements
    // are placed it waits.
    void AufAuswahlWartetBeimPlatzieren() {
        TStand s;
        TBearbeitenSteuerung c(s.Kontext(), *s.ansicht);
        TEditor& seite = *s.dok.Aktiv();
        c.BlattVerbinden(seite);
        Linie(seite, {10, 10}, {300, 200}).SetSelected(true);
        c.AufAuswahl([](TEditor& e) { e.Kopieren(); });
        c.AufAuswahl([](TEditor& e) { e.Einfuegen(); });
        QCOMPARE(seite.AktuellesWerkzeug(), TWerkzeug::Einfuegen);
        const size_t vorher = seite.Elemente.size();
        s.rahmen.rufe.clear();
        c.AufAuswahl([](TEditor& e) {
            e.AllesMarkieren();
            e.Loeschen();
        });
        QCOMPARE(seite.Elemente.size(), vorher);
        QVERIFY(s.rahmen.rufe.isEmpty());
        seite.SetzeWerkzeug(TWerkzeug::Standard);
        c.AufAuswahl([](TEditor& e) {
            e.AllesMarkieren();
            e.Loeschen();
        });
        QVERIFY(seite.Elemente.empty());
        QCOMPARE(s.rahmen.rufe, (QStringList{QStringLiteral("Befehle"), QStringLiteral("Titel")}));
    }

    // --- drawing switches and zoom ---

    // The zoom typed in keeps the middle of the view where it was.
    void ZoomDialogHaeltDieSichtmitte() {
        TStand s;
        TZeichenFlaeche fl;
        TZeichenSteuerung c(s.Kontext(), fl.Teile(s.ansicht));
        TEditor& seite = *s.dok.Aktiv();
        seite.SichtBreite = 400;
        seite.SichtHoehe = 300;
        seite.SetzeZoom(1.0);
        seite.ScrollPosH = 700;
        seite.ScrollPosV = 500;
        const TPunkt mitte = seite.Sichtmitte();
        s.dialoge.werte = {5.0};
        c.ZoomDialog();
        QCOMPARE(seite.Zoom(), float(seite.BegrenzterZoom(5.0 / 3.33)));
        const TPunkt jetzt = seite.Sichtmitte();
        // Within a pixel of the new zoom.
        QVERIFY(std::abs(jetzt.x - mitte.x) <= 1 / seite.Zoom());
        QVERIFY(std::abs(jetzt.y - mitte.y) <= 1 / seite.Zoom());
        QVERIFY(s.rahmen.rufe.contains(QStringLiteral("Ansicht")));
        c.ZoomDialog(); // cancelled: nothing changes
        QCOMPARE(seite.Sichtmitte().x, jetzt.x);
    }

    // The space bar held chooses the zoom tool and gives back the tool before; while a drawing
    // runs it is an ordinary key.
    void LeertasteZoomtZwischendurch() {
        TStand s;
        TZeichenFlaeche fl;
        TZeichenSteuerung c(s.Kontext(), fl.Teile(s.ansicht));
        TEditor& seite = *s.dok.Aktiv();
        c.WerkzeugWaehlen(int(TWerkzeug::Rechteck));
        const QKeyEvent runter(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        const QKeyEvent hoch(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
        QVERIFY(c.Taste(runter, true));
        QCOMPARE(seite.AktuellesWerkzeug(), TWerkzeug::Zoom);
        QVERIFY(!c.Taste(runter, true)); // held: the tool before stays noted
        QVERIFY(c.Taste(hoch, false));
        QCOMPARE(seite.AktuellesWerkzeug(), TWerkzeug::Rechteck);
        QVERIFY(!c.Taste(hoch, false));
        seite.MehrpunktZeichnen = true;
        QVERIFY(!c.Taste(runter, true));
        QCOMPARE(seite.AktuellesWerkzeug(), TWerkzeug::Rechteck);
    }

    // The snap switches show their state on their menu item and button, the angles as
    // captions.
    void FangSchalterZeigenIhrenStand() {
        TStand s;
        TZeichenFlaeche fl;
        TZeichenSteuerung c(s.Kontext(), fl.Teile(s.ansicht));
        const bool vorher = c.Fang().RasterFang;
        c.FangUmschalten(&TFangEinstellungen::RasterFang);
        QCOMPARE(c.Fang().RasterFang, !vorher);
        QCOMPARE(s.befehle.Aktion(QStringLiteral("Rasterfang1"))->isChecked(), !vorher);
        QCOMPARE(fl.Knopf("SB_Rasterfang")->isChecked(), !vorher);
        c.WinkelSetzen(false, 150);
        c.WinkelSetzen(true, 0);
        QCOMPARE(fl.Knopf("SB_Winkelfang")->text(), QLocale().toString(15.0) + QStringLiteral("°"));
        QCOMPARE(fl.Knopf("SB_Drehwinkelfang")->text(), Tr3(texte::kWinkelAus));
        // What the settings keep.
        c.FangSichern();
        QCOMPARE(s.einst.WinkelFang, 150);
        QCOMPARE(s.einst.RasterFang, !vorher);
    }

    // --- library panel ---

    // A new library page takes the name asked for and is shown in the page list; cancelled,
    // nothing is made.
    void BiboNeueSeiteMitGefragtemNamen() {
        TStand s;
        QWidget panel;
        auto* liste = new QComboBox(&panel);
        auto* box = new QScrollArea(&panel);
        TBiboSteuerung c(s.Kontext(), {&panel, liste, box, nullptr, s.ansicht});
        TEinstellungen e;
        e.BiboOrdner = {{QStringLiteral("Test"), Pfad(QStringLiteral("bibo"))}};
        QVERIFY(QDir().mkpath(Pfad(QStringLiteral("bibo"))));
        c.EinstellungenAnwenden(e);
        QCOMPARE(QDir(c.Bibliothek().Ordner()), QDir(Pfad(QStringLiteral("bibo"))));
        std::deque<std::optional<QString>> namen{std::nullopt, QStringLiteral("Widerstaende")};
        c.OnName = [&](const QString&) {
            const auto n = namen.front();
            namen.pop_front();
            return n;
        };
        c.NeueSeite();
        QCOMPARE(liste->count(), 0);
        c.NeueSeite();
        QCOMPARE(liste->count(), 1);
        QCOMPARE(liste->itemText(0), QStringLiteral("Widerstaende"));
        QVERIFY(c.Bibliothek().Geladen());
        QVERIFY(s.An("Seiteumbenennen1"));
    }

    // --- lists and export ---

    // An export writes the format its name ends in, and its folder is offered next; an empty
    // page has nothing to export.
    void ExportSchreibtUndMerktDenOrdner() {
        TStand s;
        TListenSteuerung c(s.Kontext(), *s.ansicht);
        c.Aktualisieren();
        QVERIFY(!s.An("BitmapExport1"));
        Linie(*s.dok.Aktiv(), {10, 10}, {500, 300});
        c.Aktualisieren();
        QVERIFY(s.An("BitmapExport1"));
        QVERIFY(QDir().mkpath(Pfad(QStringLiteral("bilder"))));
        TExportAuftrag a;
        a.Dpi = 72;
        s.skript.exporte = {a};
        s.skript.dateien = {Pfad(QStringLiteral("bilder/plan.bmp"))};
        c.BildExport();
        QVERIFY(QFileInfo::exists(Pfad(QStringLiteral("bilder/plan.bmp"))));
        QCOMPARE(c.ExportOrdner(), QFileInfo(Pfad(QStringLiteral("bilder"))).absoluteFilePath());
        QVERIFY(s.skript.gesagt.isEmpty());
    }
};

QTEST_MAIN(SteuerungTest)
#include "SteuerungTest.moc"
