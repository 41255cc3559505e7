// The main window's commands: which action does what, and when they are enabled.
#include "app/Form1.h"

#include "app/EditorView.h"
#include "app/Lineal.h"
#include "app/commands/Befehle.h"
#include "dialogs/UserTexteDlg.h"
#include "dialogs/UserVariablenDlg.h"
#include "elements/Bauteil.h"
#include "elements/Gruppe.h"
#include "elements/SharedState.h"
#include "elements/Text.h"
#include "help/HilfeFenster.h"
#include "help/InfoFenster.h"
#include "io/ProgrammOrdner.h"
#include "library/Bibo.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTabBar>
#include <QToolButton>
#include <QWheelEvent>

namespace torvi {

namespace {

struct TBefehl {
    const char* name;
    void (*ausfuehren)(TForm1&);
};

// Every command this window carries out, by its menu item; a tool button linked to an item
// shares its action and so its command. All others stay disabled until they are built.
const TBefehl kBefehle[] = {
    {"Neu1", [](TForm1& f) { f.Neu(); }},
    {"Oeffnen", [](TForm1& f) { f.Oeffnen(); }},
    {"Speichern", [](TForm1& f) { f.Speichern(); }},
    {"Speichernunter", [](TForm1& f) { f.SpeichernUnter(); }},
    {"Beenden1", [](TForm1& f) { f.close(); }},
    {"AutoSpeichern1", [](TForm1& f) { f.AutoSpeichernBefehl(); }},
    {"Vorgaben1", [](TForm1& f) { f.VorgabenBefehl(); }},
    {"NeuesBlatt1", [](TForm1& f) { f.NeuesBlattBefehl(); }},
    {"NeuesBlatt2", [](TForm1& f) { f.NeuesBlattBefehl(); }},
    {"Blattlschen1", [](TForm1& f) { f.BlattLoeschenBefehl(); }},
    {"Blattlschen2", [](TForm1& f) { f.BlattLoeschenBefehl(); }},
    {"Blatteinrichten1", [](TForm1& f) { f.BlattEinrichtenBefehl(); }},
    {"Blatteinrichten2", [](TForm1& f) { f.BlattEinrichtenBefehl(); }},
    {"Blattkopieren1", [](TForm1& f) { f.BlattKopierenBefehl(); }},
    {"Blattkopieren2", [](TForm1& f) { f.BlattKopierenBefehl(); }},
    {"Blattnachlinks1", [](TForm1& f) { f.BlattRuecken(TForm1::TRichtung::GanzLinks); }},
    {"Blattnachlinks2", [](TForm1& f) { f.BlattRuecken(TForm1::TRichtung::GanzLinks); }},
    {"Blattnachrechts1", [](TForm1& f) { f.BlattRuecken(TForm1::TRichtung::GanzRechts); }},
    {"Blattnachrechts2", [](TForm1& f) { f.BlattRuecken(TForm1::TRichtung::GanzRechts); }},
    {"Blatteinsnachlinks1", [](TForm1& f) { f.BlattRuecken(TForm1::TRichtung::EinsLinks); }},
    {"Blatteinsnachlinks2", [](TForm1& f) { f.BlattRuecken(TForm1::TRichtung::EinsLinks); }},
    {"Blatteinsnachrechts1", [](TForm1& f) { f.BlattRuecken(TForm1::TRichtung::EinsRechts); }},
    {"Blatteinsnachrechts2", [](TForm1& f) { f.BlattRuecken(TForm1::TRichtung::EinsRechts); }},
    {"Blattladen1", [](TForm1& f) { f.BlattLadenBefehl(); }},
    {"Blattspeichernunter1", [](TForm1& f) { f.BlattSpeichernBefehl(); }},
    {"Hintergrundbearbeiten", [](TForm1& f) { f.FormblattBearbeiten(); }},
    {"Hintergrundladen1", [](TForm1& f) { f.FormblattLadenBefehl(); }},
    {"Hintergrundspeichern1", [](TForm1& f) { f.FormblattSpeichernBefehl(); }},
    {"Formblattentfernen1", [](TForm1& f) { f.FormblattEntfernenBefehl(); }},
    {"BlaetterNumerieren", [](TForm1& f) { f.BlaetterNumerierenUmschalten(); }},
    {"PageNoBauteile", [](TForm1& f) { f.BauteileNumerierenUmschalten(); }},
    {"Lineale1", [](TForm1& f) { f.LinealeUmschalten(); }},
    {"Textgltten1", [](TForm1& f) { f.TextGlaettenUmschalten(); }},
    {"UserVariablen1", [](TForm1& f) { f.UserVariablenBearbeiten(); }},
    {"UserTexte1", [](TForm1& f) { f.UserTexteBearbeiten(); }},
    {"ZoomBlatt1", [](TForm1& f) { f.Zoomen(&TEditor::ZoomBlatt); }},
    {"ZoomElemente1", [](TForm1& f) { f.Zoomen(&TEditor::ZoomElemente); }},
    {"Info1", [](TForm1& f) { f.Info(); }},
    {"Inhalt1", [](TForm1& f) { f.Hilfe().ZeigeInhalt(); }},
    {"BitmapExport1", [](TForm1& f) { f.BildExport(); }},
    {"Drucken1", [](TForm1& f) { f.Drucken(); }},
    {"NeueSeiteerstellen1", [](TForm1& f) { f.BiboNeueSeite(); }},
    {"Seiteumbenennen1", [](TForm1& f) { f.BiboSeiteUmbenennen(); }},
    {"Seitelschen1", [](TForm1& f) { f.BiboSeiteLoeschen(); }},
    {"Information1", [](TForm1& f) { f.BiboSeitenInfo(); }},
    {"BauteilBiboCopy", [](TForm1& f) { f.BauteileInBibliothek(); }},
    {"Loeschen1", [](TForm1& f) { f.AufAuswahl([](TEditor& s) { s.Loeschen(); }); }},
    {"Lschen1", [](TForm1& f) { f.AufAuswahl([](TEditor& s) { s.Loeschen(); }); }},
    {"Allesmarkieren1", [](TForm1& f) { f.AufAuswahl([](TEditor& s) { s.AllesMarkieren(); }); }},
    {"Rotieren3", [](TForm1& f) { f.AufAuswahl([](TEditor& s) { s.Rotieren(90); }); }},
    {"Rotieren1", [](TForm1& f) { f.AufAuswahl([](TEditor& s) { s.DrehenDialog(); }); }},
    {"Rotieren2", [](TForm1& f) { f.AufAuswahl([](TEditor& s) { s.DrehenDialog(); }); }},
    {"Skalieren1", [](TForm1& f) { f.AufAuswahl([](TEditor& s) { s.SkalierenDialog(); }); }},
    {"Skalieren2", [](TForm1& f) { f.AufAuswahl([](TEditor& s) { s.SkalierenDialog(); }); }},
    {"Horizontalspiegeln1", [](TForm1& f) { f.AufAuswahl([](TEditor& s) { s.SpiegelnH(); }); }},
    {"Horizontalspiegeln2", [](TForm1& f) { f.AufAuswahl([](TEditor& s) { s.SpiegelnH(); }); }},
    {"Vertikalspiegeln1", [](TForm1& f) { f.AufAuswahl([](TEditor& s) { s.SpiegelnV(); }); }},
    {"Vertikalspiegeln2", [](TForm1& f) { f.AufAuswahl([](TEditor& s) { s.SpiegelnV(); }); }},
    {"NeuerKnoten1", [](TForm1& f) { f.AufAuswahl([](TEditor& s) { s.NeuerKnoten(); }); }},
    {"Knotenentfernen1", [](TForm1& f) { f.AufAuswahl([](TEditor& s) { s.KnotenEntfernen(); }); }},
    {"Trennen1", [](TForm1& f) { f.AufAuswahl([](TEditor& s) { s.LinieAuftrennen(); }); }},
    {"ZoommarkierteElemente1", [](TForm1& f) { f.Zoomen(&TEditor::ZoomMarkierte); }},
    {"LinkFolgen1", [](TForm1& f) { f.LinkFolgen(); }},
};

// The grid menu's and the origin menu's items carry their value as tag.
const char* const kRasterPunkte[] = {"N110mm1", "N02mm1", "N05mm1", "N1mm1",
                                     "N2mm1",   "N25mm1", "N5mm1",  "N10mm1"};
const char* const kUrsprungPunkte[] = {"Obenlinks1", "Untenlinks1", "Obenrechts1", "Untenrechts1"};

// Commands enabled only while the document has more than one page.
const char* const kReihenfolge[] = {
    "Blattnachlinks1",     "Blattnachlinks2",     "Blattnachrechts1",     "Blattnachrechts2",
    "Blatteinsnachlinks1", "Blatteinsnachlinks2", "Blatteinsnachrechts1", "Blatteinsnachrechts2"};

} // namespace

// Connects an action to its command at most once, which makes a second call for the same action do
// nothing: the command connected first is the one that runs. OnBefehl, if set, gets the action's
// object name before the command starts, so it hears of every command, even one that returns at
// once.
void TForm1::VerbindeBefehl(QAction* a, std::function<void()> tun) {
    // A menu item, its tool button and its shortcut are one action: connected twice, every
    // click would run the command twice (two open dialogs, two save questions).
    if (a->property("torviVerbunden").toBool()) return;
    // The mark is set before connecting, so the action already counts as connected while the rest
    // of this method runs.
    a->setProperty("torviVerbunden", true);
    // Enabling happens only here: an action whose name no loop ever reaches keeps the disabled
    // state it was built with.
    a->setEnabled(true);
    // The lambda owns the moved command, and with the window as context Qt drops the connection
    // when the window is destroyed.
    connect(a, &QAction::triggered, this, [this, a, tun = std::move(tun)] {
        if (OnBefehl) OnBefehl(a->objectName());
        tun();
    });
}

// Wires every menu item, tool button, label and view callback of the window; it is meant to run
// once, since the connects below other than VerbindeBefehl have no guard against being made twice.
// The popup is built before the table loop so that Aktion can find its items there; built
// afterwards, they would be skipped and stay disabled.
void TForm1::Verbinden() {
    // The tabs' menu has commands of its own names; they are connected with the others below.
    befehle_->BauePopup(QStringLiteral("Popup_Tab"), this);
    // Runs before the table, so an action it connects through VerbindeBefehl keeps that command
    // even if the table names it too.
    AuswahlVerbinden();
    for (const TBefehl& b : kBefehle) {
        QAction* a = befehle_->Aktion(QString::fromLatin1(b.name));
        // A name with no action behind it is skipped without error.
        if (!a) continue;
        // Copied out so that the lambda captures only the function pointer and the window.
        const auto ausfuehren = b.ausfuehren;
        VerbindeBefehl(a, [this, ausfuehren] { ausfuehren(*this); });
    }
    AblageVerbinden();
    // Each grid item reads its step from data() when clicked, not when connected.
    for (const char* name : kRasterPunkte) {
        QAction* a = befehle_->Aktion(QString::fromLatin1(name));
        if (!a) continue;
        VerbindeBefehl(a, [this, a] {
            // Without an active page no grid is set, yet the label and view are still refreshed.
            if (TEditor* s = dok_.Aktiv()) s->SetzeRaster(a->data().toInt());
            RasterAnzeige();
            ansicht_->Neu();
        });
    }
    // Each origin item passes its data() tag to UrsprungSetzen when clicked.
    for (const char* name : kUrsprungPunkte) {
        QAction* a = befehle_->Aktion(QString::fromLatin1(name));
        if (!a) continue;
        VerbindeBefehl(a, [this, a] { UrsprungSetzen(a->data().toInt()); });
    }
    // The zoom button only opens its menu.
    if (QAction* a = befehle_->Aktion(QStringLiteral("TB_ZoomFunction"))) a->setEnabled(true);
    ZeichnenVerbinden();
    // Both items start checked; LinealeUmschalten goes by the ruler's visibility, so the check
    // here only shows that state.
    for (const char* name : {"BlaetterNumerieren", "Lineale1"})
        if (QAction* a = befehle_->Aktion(QString::fromLatin1(name))) a->setChecked(true);
    // The document's flag is set to match the item just checked.
    dok_.BlaetterNumerieren = true;
    ListenVerbinden();
    EigenschaftenVerbinden();
    connect(tabs_, &QTabBar::currentChanged, this, [this](int t) { TabGewechselt(t); });
    // tabAt gives -1 off any tab; then the current page stays and the menu still opens. Selecting
    // the clicked tab first makes the menu's commands act on that page.
    connect(tabs_, &QWidget::customContextMenuRequested, this, [this](QPoint p) {
        const int t = tabs_->tabAt(p);
        if (t >= 0) tabs_->setCurrentIndex(t);
        if (QMenu* m = befehle_->Menue(QStringLiteral("Popup_Tab")))
            m->popup(tabs_->mapToGlobal(p));
    });
    // The grid menu checks the active page's grid step when it opens; it is also the grid
    // and zoom labels' context menu, and a click on the grid label opens it.
    if (QMenu* m = befehle_->Menue(QStringLiteral("Popup_Raster"))) {
        // The check marks are worked out just before the menu shows, so they follow page switches
        // without extra updates.
        connect(m, &QMenu::aboutToShow, this, [this] { RasterMenueHaken(); });
        // Both labels share the one grid menu through the captured pointer.
        for (QLabel* l : {lRaster_, lZoom_}) {
            l->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(l, &QWidget::customContextMenuRequested, this,
                    [l, m](QPoint p) { m->popup(l->mapToGlobal(p)); });
        }
        // The left click on the grid label is handled in eventFilter.
        lRaster_->installEventFilter(this);
    }
    // A double click on this panel opens form editing, in eventFilter.
    formblattPanel_->installEventFilter(this);
    if (QMenu* m = befehle_->Menue(QStringLiteral("Datei1")))
        connect(m, &QMenu::aboutToShow, this, [this] { MruBereinigen(); });
    // These menus work out their enabled items each time they open instead of on every change.
    for (const char* menue : {"Bearbeiten1", "Blatt1", "Optionen1"})
        if (QMenu* m = befehle_->Menue(QString::fromLatin1(menue)))
            connect(m, &QMenu::aboutToShow, this, [this] { BefehleAktualisieren(); });
    // Scrolling or zooming the view keeps the rulers and the zoom label in step.
    ansicht_->OnVerschoben = [this] {
        LinealeAktualisieren();
        ZoomAnzeige();
    };
    ansicht_->OnZeigerWeg = [this] { ZeigerWeg(); };
}

// Checks the item whose tag equals the active page's Raster and unchecks all others; a step that
// no item carries, or no active page, leaves every item unchecked.
void TForm1::RasterMenueHaken() {
    const TEditor* s = dok_.Aktiv();
    for (const char* name : kRasterPunkte)
        if (QAction* a = befehle_->Aktion(QString::fromLatin1(name)))
            a->setChecked(s && a->data().toInt() == s->Raster);
}

// The order decides who gets an event first: placement can swallow any event before the others see
// it. Each handler that returns true consumes the event; everything else goes to QMainWindow.
bool TForm1::eventFilter(QObject* o, QEvent* e) {
    if (PlatzierungSchluckt(e)) return true;
    // The null test comes first, so before the origin button exists no event is compared with it.
    if (nullpunkt_ && o == static_cast<QObject*>(nullpunkt_) && UrsprungKnopfEreignis(e))
        return true;
    // BiboRad returns false for wheel events over other widgets, which then pass on.
    if (e->type() == QEvent::Wheel && BiboRad(o, *static_cast<QWheelEvent*>(e))) return true;
    if (o == formblattPanel_ && e->type() == QEvent::MouseButtonDblClick) {
        FormblattBearbeiten();
        return true;
    }
    // Only the left button's release opens the menu; consuming it keeps the label from handling
    // that release itself.
    if (o == lRaster_ && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        if (QMenu* m = befehle_->Menue(QStringLiteral("Popup_Raster")))
            m->popup(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
        return true;
    }
    return QMainWindow::eventFilter(o, e);
}

// Sets enabled and checked states from the active page and the page count, then lets the property,
// selection and Ablage parts do the same for their items.
void TForm1::BefehleAktualisieren() {
    const TEditor* s = dok_.Aktiv();
    // One page disables the eight reordering items; two or more enable them.
    const bool mehrere = dok_.Seiten.size() > 1;
    for (const char* name : kReihenfolge)
        if (QAction* a = befehle_->Aktion(QString::fromLatin1(name))) a->setEnabled(mehrere);
    // No active page counts as having no form, which disables both items.
    const bool formblatt = s && HatFormblatt(*s);
    for (const char* name : {"Hintergrundspeichern1", "Formblattentfernen1"})
        if (QAction* a = befehle_->Aktion(QString::fromLatin1(name))) a->setEnabled(formblatt);
    // The check only mirrors the page's form mode; clicking runs FormblattBearbeiten.
    if (QAction* a = befehle_->Aktion(QStringLiteral("Hintergrundbearbeiten")))
        a->setChecked(s && s->FormblattModus);
    // An empty page has nothing to zoom to and nothing to export.
    for (const char* name : {"ZoomElemente1", "BitmapExport1"})
        if (QAction* a = befehle_->Aktion(QString::fromLatin1(name)))
            a->setEnabled(s && !s->Elemente.empty());
    EigenschaftenFreigaben(s);
    AuswahlBefehleAktualisieren();
    AblageBefehleAktualisieren();
}

// Sets both check marks from the document's flags, as needed after a document is replaced.
void TForm1::OptionenAnzeigen() {
    if (QAction* a = befehle_->Aktion(QStringLiteral("BlaetterNumerieren")))
        a->setChecked(dok_.BlaetterNumerieren);
    if (QAction* a = befehle_->Aktion(QStringLiteral("PageNoBauteile")))
        a->setChecked(dok_.PageNoBauteile);
}

// Takes a member pointer so one method serves every zoom kind of TEditor; with no active page
// nothing happens.
void TForm1::Zoomen(void (TEditor::*zoom)()) {
    TEditor* s = dok_.Aktiv();
    if (!s) return;
    (s->*zoom)();
    AnsichtAktualisieren();
}

void TForm1::BauteileNumerierenUmschalten() {
    // The check mark is set from the flag afterwards, so menu and document agree whichever way it
    // flipped.
    dok_.PageNoBauteile = !dok_.PageNoBauteile;
    if (QAction* a = befehle_->Aktion(QStringLiteral("PageNoBauteile")))
        a->setChecked(dok_.PageNoBauteile);
    // Identifiers show their page number, or no longer do. The option is stored in the
    // document, so the document has changed.
    dok_.TexteErneuern();
    dok_.DokumentGeaendert = true;
    Fenstertitel();
    ansicht_->Neu();
}

// Goes by the view's current setting, not by the item's check mark.
void TForm1::TextGlaettenUmschalten() {
    TextGlaettungSetzen(!ansicht_->TextGlaettung);
}

// Sets the view, the check mark and the library together, so any caller keeps the three in
// agreement.
void TForm1::TextGlaettungSetzen(bool an) {
    ansicht_->TextGlaettung = an;
    if (QAction* a = befehle_->Aktion(QStringLiteral("Textgltten1"))) a->setChecked(an);
    ansicht_->Neu();
    // The library's captions and symbols are texts too.
    if (bibo_) {
        bibo_->TextGlaettung = an;
        bibo_->update();
    }
}

void TForm1::LinealeUmschalten() {
    // The horizontal ruler's visibility decides, and the vertical one is set to match even if it
    // was different.
    const bool an = !hLineal_->isVisible();
    hLineal_->setVisible(an);
    vert_->setVisible(an);
    if (QAction* a = befehle_->Aktion(QStringLiteral("Lineale1"))) a->setChecked(an);
}

void TForm1::UserVariablenBearbeiten() {
    TUserVariablenDlg dlg(this);
    dlg.SetzeRueckfragen(dialoge_.get());
    // Only an accepted edit marks the document changed and renews its texts; a cancelled one
    // leaves both untouched.
    if (dlg.Bearbeiten(dok_.Variablen)) {
        dok_.DokumentGeaendert = true;
        dok_.TexteErneuern();
        ansicht_->Neu();
    }
}

void TForm1::UserTexteBearbeiten() {
    TUserTexteDlg dlg(this);
    dlg.SetzeRueckfragen(dialoge_.get());
    // The texts live in a program file, not in the document, so the document is not marked
    // changed.
    dlg.SetzeDatei(ProgrammDatei(QStringLiteral("USERTEXT.DAT")));
    dlg.Bearbeiten();
}

void TForm1::Info() {
    TInfoFenster info(this);
    info.exec();
}

// Created on first use without a parent and kept for the window's life by the unique_ptr.
THilfeFenster& TForm1::Hilfe() {
    if (!hilfe_) hilfe_ = std::make_unique<THilfeFenster>();
    return *hilfe_;
}

} // namespace torvi
