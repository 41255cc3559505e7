// The main window's pages: creating, activating, deleting, copying and moving them, the tab
// captions and the tab-change protocol, page set-up, page files and the page's form.
#include "app/Form1.h"

#include "app/EditorView.h"
#include "app/commands/Befehle.h"
#include "dialogs/BlattEinrichtenDlg.h"
#include "editor/Anordnen.h"
#include "io/Blattbefehle.h"
#include "io/Datei.h"
#include "text/DokumentTexte.h"
#include "text/HauptfensterTexte.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QTabBar>

namespace torvi {

namespace {
constexpr const char* kBlattFilter =
    "Blätter (*.blt)|*.blt|Pages (*.blt)|*.blt|Pages (*.blt)|*.blt";
constexpr const char* kFormblattFilter =
    "Formblätter (*.sbk)|*.sbk|Forms (*.sbk)|*.sbk|Formulaires (*.sbk)|*.sbk";
} // namespace

// Appends a page through the document and carries over the tool of the page that was active, or
// tool 0 when there was none. The new tab is added at the end, so activating index size − 1
// assumes the document appended the page as its last one.
TEditor& TForm1::NeuesBlatt(const QString& name) {
    int werkzeug = 0;
    // The old tool is read before the document gets the new page, while Aktiv still returns the
    // previous page.
    if (TEditor* alt = dok_.Aktiv()) werkzeug = alt->Werkzeug;
    TEditor& seite = dok_.NeuesBlatt(name);
    // Callbacks are attached before the page is shown, so its first status or change events
    // already reach the window.
    VerbindeBlatt(seite);
    seite.Werkzeug = uint8_t(werkzeug);
    {
        // With currentChanged blocked, TabGewechselt does not run halfway through: it would
        // deselect the old page and choose a tool itself. BlattAktivieren below does the
        // activation instead.
        const QSignalBlocker still(tabs_);
        tabs_->addTab(seite.BlattName);
        tabs_->setCurrentIndex(tabs_->count() - 1);
    }
    // The caption function takes the whole document, so every tab is relabelled, not only the new
    // one.
    Tabbeschriftung();
    BlattAktivieren(int(dok_.Seiten.size()) - 1);
    seite.ZoomBlatt();
    AnsichtAktualisieren();
    return seite;
}

// Each callback acts only when the page that fired it is the active one. Events from pages in the
// background never touch the window's status, view or commands.
void TForm1::VerbindeBlatt(TEditor& seite) {
    seite.OnAnsichtVerschoben = [this](TEditor& s, bool, bool) {
        if (&s == dok_.Aktiv()) AnsichtAktualisieren();
    };
    seite.OnStatus = [this](TEditor& s, const TStatusInfo& info) {
        if (&s != dok_.Aktiv()) return;
        ZoomAnzeige();
        StatusTexte(info);
    };
    seite.OnGeaendert = [this](TEditor& s) {
        if (&s == dok_.Aktiv()) BefehleAktualisieren();
    };
    AuswahlBlattVerbinden(seite);
    ZeichnenBlattVerbinden(seite);
    AblageBlattVerbinden(seite);
}

// An index out of range is ignored. Otherwise the index is stored, the tab is moved without a
// signal, and the view gets the page and its tool. The form panel is visible only while the page
// is in form mode.
void TForm1::BlattAktivieren(int index) {
    if (index < 0 || index >= int(dok_.Seiten.size())) return;
    dok_.AktivesBlatt = index;
    TEditor& seite = *dok_.Seiten[size_t(index)];
    {
        const QSignalBlocker still(tabs_);
        tabs_->setCurrentIndex(index);
    }
    ansicht_->SetzeSeite(&seite);
    ansicht_->SetzeWerkzeug(seite.Werkzeug);
    formblattPanel_->setVisible(seite.FormblattModus);
    AnsichtAktualisieren();
    BefehleAktualisieren();
    RasterAnzeige();
}

// The user or the program chose tab t: the page left keeps its scroll position and loses its
// selection, the new one gets the tool that was in use.
void TForm1::TabGewechselt(int t) {
    // The old page is deselected and its tool taken even when t is out of range. Qt reports −1
    // when the last tab goes.
    int werkzeug = 0;
    if (TEditor* alt = dok_.Aktiv()) {
        alt->AllesDemarkieren();
        werkzeug = alt->Werkzeug;
    }
    if (t < 0 || t >= int(dok_.Seiten.size())) return;
    BlattAktivieren(t);
    WerkzeugWaehlen(werkzeug);
}

void TForm1::BlattLoeschen(int index) {
    if (index < 0 || index >= int(dok_.Seiten.size())) return;
    // The view lets go of the page before the document removes it, so it is never left showing a
    // removed page.
    if (index == dok_.AktivesBlatt) ansicht_->SetzeSeite(nullptr);
    dok_.BlattEntfernen(index);
    TabEntfernt(index);
}

// The tabs after the document lost page `index`.
void TForm1::TabEntfernt(int index) {
    {
        // After removing a tab, Qt picks a neighbouring current index by itself; that index is
        // read below and becomes the active page.
        const QSignalBlocker still(tabs_);
        tabs_->removeTab(index);
    }
    Tabbeschriftung();
    // currentIndex is −1 only when no tab is left. Then no page is active and the rulers are
    // refreshed for the empty state.
    if (tabs_->currentIndex() >= 0) {
        BlattAktivieren(tabs_->currentIndex());
    } else {
        dok_.AktivesBlatt = -1;
        LinealeAktualisieren();
    }
}

void TForm1::Tabbeschriftung() {
    // The loop is bounded by both counts, so a mismatch between tabs and pages never indexes past
    // either.
    for (int i = 0; i < tabs_->count() && i < int(dok_.Seiten.size()); ++i)
        tabs_->setTabText(i, torvi::Tabbeschriftung(dok_, i));
}

// Moves the page in the document and its tab in the same way, then activates it at its new place.
// Example: with 4 pages, von 3 and nach 1, the page lands at index 1 and the former pages 1 and 2
// shift to 2 and 3. The captions are redone because the order changed.
void TForm1::BlattVerschieben(int von, int nach) {
    const int n = int(dok_.Seiten.size());
    if (von < 0 || von >= n || nach < 0 || nach >= n) return;
    torvi::BlattVerschieben(dok_, von, nach);
    {
        const QSignalBlocker still(tabs_);
        tabs_->moveTab(von, nach);
    }
    Tabbeschriftung();
    BlattAktivieren(nach);
}

// New, copied and loaded pages are appended, so the last page is the one placed. The target is
// clamped to 0..letzte. Example: with 3 pages, ziel 5 becomes 2, which moves nothing but still
// activates the page.
void TForm1::BlattPlatzieren(int ziel) {
    const int letzte = int(dok_.Seiten.size()) - 1;
    BlattVerschieben(letzte, std::clamp(ziel, 0, letzte));
}

void TForm1::NeuesBlattBefehl() {
    // The position dialog gets the page count before the new page exists, and the active index.
    const auto ziel = dialoge_->BlattPosition(int(dok_.Seiten.size()), dok_.AktivesBlatt);
    if (!ziel) return;
    // The page is appended and activated first; BlattPlatzieren then moves it to the chosen place.
    NeuesBlatt(Tr3(texte::kNeuesBlatt));
    BlattPlatzieren(*ziel);
    dok_.DokumentGeaendert = true;
}

void TForm1::BlattLoeschenBefehl() {
    const int index = dok_.AktivesBlatt;
    if (!dok_.Aktiv()) return;
    // The page may go inside the document's command: the view lets go of it first and takes
    // it back when it stays.
    ansicht_->SetzeSeite(nullptr);
    // A false result means the page stayed, for example after a declined question, and the view
    // takes the active page back.
    if (!torvi::BlattLoeschen(dok_, index, *dialoge_)) {
        ansicht_->SetzeSeite(dok_.Aktiv());
        return;
    }
    TabEntfernt(index);
}

void TForm1::BlattEinrichtenBefehl() {
    TEditor* seite = dok_.Aktiv();
    if (!seite) return;
    // The dialog starts from the page's current measurements; nullopt means it was cancelled.
    const auto neu = dialoge_->BlattEinrichten(BlattMasse(*seite));
    if (!neu) return;
    BlattEinrichten(dok_, *seite, *neu);
    Tabbeschriftung();
    AnsichtAktualisieren();
}

void TForm1::BlattKopierenBefehl() {
    if (!dok_.Aktiv()) return;
    const auto ziel = dialoge_->BlattPosition(int(dok_.Seiten.size()), dok_.AktivesBlatt);
    if (!ziel) return;
    const int quelle = dok_.AktivesBlatt;
    // A negative result means no copy was made. The copy's tab is added silently and not made
    // current; BlattPlatzieren activates it at the chosen place.
    const int kopie = BlattKopieren(dok_, quelle);
    if (kopie < 0) return;
    TEditor& seite = *dok_.Seiten[size_t(kopie)];
    VerbindeBlatt(seite);
    {
        const QSignalBlocker still(tabs_);
        tabs_->addTab(seite.BlattName);
    }
    BlattPlatzieren(*ziel);
    dok_.DokumentGeaendert = true;
}

// Example: page 2 of 4 (letzte 3) goes to 3 with EinsRechts and to 0 with GanzLinks. EinsLinks
// from page 0 gives −1 and stops. A single page, or a move to where the page already is, changes
// nothing and does not mark the document changed.
void TForm1::BlattRuecken(TRichtung r) {
    const int i = dok_.AktivesBlatt;
    const int letzte = int(dok_.Seiten.size()) - 1;
    if (i < 0 || letzte < 1) return;
    int nach = i;
    switch (r) {
    case TRichtung::GanzLinks:
        nach = 0;
        break;
    case TRichtung::GanzRechts:
        nach = letzte;
        break;
    case TRichtung::EinsLinks:
        nach = i - 1;
        break;
    case TRichtung::EinsRechts:
        nach = i + 1;
        break;
    }
    if (nach < 0 || nach > letzte || nach == i) return;
    BlattVerschieben(i, nach);
    dok_.DokumentGeaendert = true;
}

// Pages read from a page file are appended; the last of them goes to the chosen place.
void TForm1::BlattLadenBefehl() {
    const auto ziel = dialoge_->BlattPosition(int(dok_.Seiten.size()), dok_.AktivesBlatt);
    if (!ziel) return;
    const QString datei =
        dialoge_->DateiZumOeffnen(DateiFilter(kBlattFilter), StartOrdner(dok_.DokumentOrdner));
    if (datei.isEmpty()) return;
    // The old count marks where the appended pages start.
    const size_t vorher = dok_.Seiten.size();
    // DateiLaden may change the active index; when no page was added, the old one is put back.
    const int aktiv = dok_.AktivesBlatt;
    DateiLaden(dok_, datei, TDateiArt::Blatt, *dialoge_);
    if (dok_.Seiten.size() == vorher) {
        dok_.AktivesBlatt = aktiv;
        return;
    }
    {
        const QSignalBlocker still(tabs_);
        // Example: 3 pages and a file with 2 give new pages 3 and 4. Both get callbacks and tabs,
        // but only page 4 is moved to the chosen place; page 3 stays at the end.
        for (size_t i = vorher; i < dok_.Seiten.size(); ++i) {
            VerbindeBlatt(*dok_.Seiten[i]);
            tabs_->addTab(dok_.Seiten[i]->BlattName);
        }
    }
    BlattPlatzieren(*ziel);
    dok_.DokumentGeaendert = true;
}

void TForm1::BlattSpeichernBefehl() {
    if (!dok_.Aktiv()) return;
    const QString datei = dialoge_->DateiZumSpeichern(
        DateiFilter(kBlattFilter), StartOrdner(dok_.DokumentOrdner), dok_.Aktiv()->BlattName);
    if (datei.isEmpty()) return;
    DateiSpeichern(dok_, datei, TDateiArt::Blatt, *dialoge_);
}

// Toggles the active page's form mode after clearing its selection. The panel and the checked menu
// item follow the mode read back from the page after the call.
void TForm1::FormblattBearbeiten() {
    TEditor* seite = dok_.Aktiv();
    if (!seite) return;
    seite->AllesDemarkieren();
    torvi::FormblattBearbeiten(*seite, !seite->FormblattModus);
    formblattPanel_->setVisible(seite->FormblattModus);
    if (QAction* a = befehle_->Aktion(QStringLiteral("Hintergrundbearbeiten")))
        a->setChecked(seite->FormblattModus);
    ansicht_->Neu();
}

void TForm1::FormblattLadenBefehl() {
    TEditor* seite = dok_.Aktiv();
    if (!seite) return;
    const QString datei =
        dialoge_->DateiZumOeffnen(DateiFilter(kFormblattFilter), StartOrdner(dok_.FormblattOrdner));
    if (datei.isEmpty()) return;
    // The old form goes only once the new one was read.
    if (!FormblattLaden(dok_, datei, *dialoge_)) return;
    dok_.DokumentGeaendert = true;
    ansicht_->Neu();
    BefehleAktualisieren();
}

void TForm1::FormblattSpeichernBefehl() {
    // Saving is offered only when the active page has a form.
    if (!dok_.Aktiv() || !HatFormblatt(*dok_.Aktiv())) return;
    const QString datei = dialoge_->DateiZumSpeichern(DateiFilter(kFormblattFilter),
                                                      StartOrdner(dok_.FormblattOrdner), {});
    if (datei.isEmpty()) return;
    DateiSpeichern(dok_, datei, TDateiArt::Formblatt, *dialoge_);
}

void TForm1::FormblattEntfernenBefehl() {
    TEditor* seite = dok_.Aktiv();
    if (!seite || !HatFormblatt(*seite)) return;
    // The form goes only after the user confirms.
    if (!dialoge_->Frage(Tr3(texte::kFormblattEntfernenFrage))) return;
    EntferneFormblatt(*seite);
    dok_.DokumentGeaendert = true;
    ansicht_->Neu();
    BefehleAktualisieren();
}

void TForm1::BlaetterNumerierenUmschalten() {
    // The window title and the tab captions are redone after the toggle.
    dok_.BlaetterNumerieren = !dok_.BlaetterNumerieren;
    if (QAction* a = befehle_->Aktion(QStringLiteral("BlaetterNumerieren")))
        a->setChecked(dok_.BlaetterNumerieren);
    dok_.DokumentGeaendert = true; // stored in the document like the component option
    Fenstertitel();
    Tabbeschriftung();
}

} // namespace torvi
