// The pages and forms: the page commands, the tabs and the document's options.
#include "app/steuerung/SeitenSteuerung.h"

#include "app/EditorView.h"
#include "app/commands/Befehle.h"
#include "dialogs/UserVariablenDlg.h"
#include "editor/Anordnen.h"
#include "io/Blattbefehle.h"
#include "io/Datei.h"
#include "text/DokumentTexte.h"
#include "text/HauptfensterTexte.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QTabBar>

namespace torvi {

namespace {

// Three "text|pattern" pairs, German, English, French; DateiFilter picks the text of one of them.
constexpr const char* kBlattFilter =
    "Blätter (*.blt)|*.blt|Pages (*.blt)|*.blt|Pages (*.blt)|*.blt";
constexpr const char* kFormblattFilter =
    "Formblätter (*.sbk)|*.sbk|Forms (*.sbk)|*.sbk|Formulaires (*.sbk)|*.sbk";

using TRichtung = TSeitenSteuerung::TRichtung;

// One action name and the controller member it runs. The table's lambdas capture nothing, so they
// convert to plain function pointers.
struct TSeitenBefehl {
    const char* name;
    void (*tun)(TSeitenSteuerung&);
};

// The main menu's items and the tabs' menu's items of the same commands.
const TSeitenBefehl kSeitenBefehle[] = {
    {"NeuesBlatt1", [](TSeitenSteuerung& s) { s.NeuesBlattBefehl(); }},
    {"NeuesBlatt2", [](TSeitenSteuerung& s) { s.NeuesBlattBefehl(); }},
    {"Blattlschen1", [](TSeitenSteuerung& s) { s.BlattLoeschenBefehl(); }},
    {"Blattlschen2", [](TSeitenSteuerung& s) { s.BlattLoeschenBefehl(); }},
    {"Blatteinrichten1", [](TSeitenSteuerung& s) { s.BlattEinrichtenBefehl(); }},
    {"Blatteinrichten2", [](TSeitenSteuerung& s) { s.BlattEinrichtenBefehl(); }},
    {"Blattkopieren1", [](TSeitenSteuerung& s) { s.BlattKopierenBefehl(); }},
    {"Blattkopieren2", [](TSeitenSteuerung& s) { s.BlattKopierenBefehl(); }},
    {"Blattnachlinks1", [](TSeitenSteuerung& s) { s.BlattRuecken(TRichtung::GanzLinks); }},
    {"Blattnachlinks2", [](TSeitenSteuerung& s) { s.BlattRuecken(TRichtung::GanzLinks); }},
    {"Blattnachrechts1", [](TSeitenSteuerung& s) { s.BlattRuecken(TRichtung::GanzRechts); }},
    {"Blattnachrechts2", [](TSeitenSteuerung& s) { s.BlattRuecken(TRichtung::GanzRechts); }},
    {"Blatteinsnachlinks1", [](TSeitenSteuerung& s) { s.BlattRuecken(TRichtung::EinsLinks); }},
    {"Blatteinsnachlinks2", [](TSeitenSteuerung& s) { s.BlattRuecken(TRichtung::EinsLinks); }},
    {"Blatteinsnachrechts1", [](TSeitenSteuerung& s) { s.BlattRuecken(TRichtung::EinsRechts); }},
    {"Blatteinsnachrechts2", [](TSeitenSteuerung& s) { s.BlattRuecken(TRichtung::EinsRechts); }},
    {"Blattladen1", [](TSeitenSteuerung& s) { s.BlattLadenBefehl(); }},
    {"Blattspeichernunter1", [](TSeitenSteuerung& s) { s.BlattSpeichernBefehl(); }},
    {"Hintergrundbearbeiten", [](TSeitenSteuerung& s) { s.FormblattBearbeiten(); }},
    {"Hintergrundladen1", [](TSeitenSteuerung& s) { s.FormblattLadenBefehl(); }},
    {"Hintergrundspeichern1", [](TSeitenSteuerung& s) { s.FormblattSpeichernBefehl(); }},
    {"Formblattentfernen1", [](TSeitenSteuerung& s) { s.FormblattEntfernenBefehl(); }},
    {"BlaetterNumerieren", [](TSeitenSteuerung& s) { s.BlaetterNumerierenUmschalten(); }},
    {"PageNoBauteile", [](TSeitenSteuerung& s) { s.BauteileNumerierenUmschalten(); }},
    {"UserVariablen1", [](TSeitenSteuerung& s) { s.UserVariablenBearbeiten(); }},
};

// Commands enabled only while the document has more than one page.
const char* const kReihenfolge[] = {
    "Blattnachlinks1",     "Blattnachlinks2",     "Blattnachrechts1",     "Blattnachrechts2",
    "Blatteinsnachlinks1", "Blatteinsnachlinks2", "Blatteinsnachrechts1", "Blatteinsnachrechts2"};

} // namespace

TSeitenSteuerung::TSeitenSteuerung(const TSteuerungsKontext& k, QTabBar& tabs, TEditorView& ansicht,
                                   QWidget& formblattPanel)
    : k_(k), tabs_(tabs), ansicht_(ansicht), formblattPanel_(formblattPanel) {
    // The tabs' menu has commands of its own names; they are connected with the others.
    QMenu* tabMenue = k_.befehle.BauePopup(QStringLiteral("Popup_Tab"), k_.fenster);
    // Names whose action was never built are skipped by Verbinde. Both names of a pair run the
    // same member.
    for (const TSeitenBefehl& b : kSeitenBefehle)
        k_.Verbinde(b.name, [this, tun = b.tun] { tun(*this); });
    // Every tab change this class makes itself is wrapped in a QSignalBlocker, so this handler
    // sees only changes the user makes, plus the context menu's selection below.
    connect(&tabs_, &QTabBar::currentChanged, this, [this](int t) { TabGewechselt(t); });
    connect(&tabs_, &QWidget::customContextMenuRequested, this, [this, tabMenue](QPoint p) {
        const int t = tabs_.tabAt(p);
        // The tab under the pointer is selected without a signal blocker, so it passes through
        // TabGewechselt just like a click does.
        if (t >= 0) tabs_.setCurrentIndex(t);
        // Without a built popup, the right click only selects the tab.
        if (tabMenue) tabMenue->popup(tabs_.mapToGlobal(p));
    });
    // eventFilter catches the panel's double click.
    formblattPanel_.installEventFilter(this);
    // Pages are numbered until the user or a document says otherwise.
    if (QAction* a = k_.Aktion("BlaetterNumerieren")) a->setChecked(true);
    // The document's flag is set to match the check mark, so both start out the same.
    k_.dok.BlaetterNumerieren = true;
}

bool TSeitenSteuerung::eventFilter(QObject* o, QEvent* e) {
    // The double click is consumed, so the panel itself never receives it.
    if (o == &formblattPanel_ && e->type() == QEvent::MouseButtonDblClick) {
        FormblattBearbeiten();
        return true;
    }
    return QObject::eventFilter(o, e);
}

TEditor& TSeitenSteuerung::NeuesBlatt(const QString& name) {
    int werkzeug = 0;
    // Tool 0 is used when no page was active.
    if (TEditor* alt = k_.dok.Aktiv()) werkzeug = alt->Werkzeug;
    TEditor& seite = k_.dok.NeuesBlatt(name);
    // The frame hooks the new page up to the controllers before it is shown or made active.
    k_.rahmen.BlattVerbinden(seite);
    seite.Werkzeug = uint8_t(werkzeug);
    {
        // Signals are blocked so that TabGewechselt does not deselect and reactivate;
        // BlattAktivieren below does the activation explicitly.
        const QSignalBlocker still(&tabs_);
        tabs_.addTab(seite.BlattName);
        tabs_.setCurrentIndex(tabs_.count() - 1);
    }
    Tabbeschriftung();
    // The new page is the last in the document.
    BlattAktivieren(int(k_.dok.Seiten.size()) - 1);
    // The new page starts out zoomed to show the whole sheet.
    seite.ZoomBlatt();
    k_.rahmen.AnsichtAktualisieren();
    return seite;
}

void TSeitenSteuerung::BlattAktivieren(int index) {
    // An index out of range leaves everything as it was.
    if (index < 0 || index >= int(k_.dok.Seiten.size())) return;
    k_.dok.AktivesBlatt = index;
    TEditor& seite = *k_.dok.Seiten[size_t(index)];
    {
        const QSignalBlocker still(&tabs_);
        tabs_.setCurrentIndex(index);
    }
    ansicht_.SetzeSeite(&seite);
    ansicht_.SetzeWerkzeug(seite.Werkzeug);
    // The form bar shows only while this page is in form mode.
    formblattPanel_.setVisible(seite.FormblattModus);
    k_.rahmen.AnsichtAktualisieren();
    k_.rahmen.BefehleAktualisieren();
    k_.rahmen.RasterAnzeige();
}

// The user or the program chose tab t: the page left keeps its scroll position and loses its
// selection, the new one gets the tool that was in use.
void TSeitenSteuerung::TabGewechselt(int t) {
    int werkzeug = 0;
    if (TEditor* alt = k_.dok.Aktiv()) {
        // The old page is deselected before the range check, so a tab index of -1 (the bar became
        // empty) still clears the selection.
        alt->AllesDemarkieren();
        werkzeug = alt->Werkzeug;
    }
    // Without a valid tab, no page is activated and no tool is chosen.
    if (t < 0 || t >= int(k_.dok.Seiten.size())) return;
    BlattAktivieren(t);
    k_.rahmen.WerkzeugWaehlen(werkzeug);
}

void TSeitenSteuerung::SeitenNeuAufbauen() {
    // The view lets go of its page first, since the pages it showed may no longer exist.
    ansicht_.SetzeSeite(nullptr);
    {
        const QSignalBlocker still(&tabs_);
        while (tabs_.count() > 0) tabs_.removeTab(0);
    }
    // Every page gets its tab again and is reconnected to the controllers through BlattVerbinden.
    TabsAnhaengen(0);
    Tabbeschriftung();
    OptionenAnzeigen();
    // An empty document keeps no page active in the view.
    if (k_.dok.Seiten.empty()) return;
    // The stored active index is clamped into range. Example: 5 with 3 pages gives 2, and -1 gives
    // 0.
    BlattAktivieren(std::clamp(k_.dok.AktivesBlatt, 0, int(k_.dok.Seiten.size()) - 1));
}

void TSeitenSteuerung::TabsAnhaengen(size_t ab) {
    // The blocker covers the whole loop; on an empty bar the first addTab would otherwise report a
    // tab change.
    const QSignalBlocker still(&tabs_);
    for (size_t i = ab; i < k_.dok.Seiten.size(); ++i) {
        k_.rahmen.BlattVerbinden(*k_.dok.Seiten[i]);
        tabs_.addTab(k_.dok.Seiten[i]->BlattName);
    }
}

void TSeitenSteuerung::BlattLoeschen(int index) {
    if (index < 0 || index >= int(k_.dok.Seiten.size())) return;
    // The view releases the page it shows before the document removes that page.
    if (index == k_.dok.AktivesBlatt) ansicht_.SetzeSeite(nullptr);
    k_.dok.BlattEntfernen(index);
    TabEntfernt(index);
}

void TSeitenSteuerung::TabEntfernt(int index) {
    {
        const QSignalBlocker still(&tabs_);
        // The bar picks a neighbouring tab itself, but with signals blocked it does not report it;
        // BlattAktivieren below takes that index.
        tabs_.removeTab(index);
    }
    Tabbeschriftung();
    if (tabs_.currentIndex() >= 0) {
        BlattAktivieren(tabs_.currentIndex());
    } else {
        // When no tab is left, the document has no active page either.
        k_.dok.AktivesBlatt = -1;
        k_.rahmen.AnsichtAktualisieren();
    }
}

void TSeitenSteuerung::Tabbeschriftung() {
    // The loop is bounded by both counts, so a mismatch between tabs and pages never indexes past
    // either.
    for (int i = 0; i < tabs_.count() && i < int(k_.dok.Seiten.size()); ++i)
        tabs_.setTabText(i, torvi::Tabbeschriftung(k_.dok, i));
}

void TSeitenSteuerung::BlattVerschieben(int von, int nach) {
    const int n = int(k_.dok.Seiten.size());
    // Both indices must be valid. The document and the bar make the same move, so tab i stays page
    // i.
    if (von < 0 || von >= n || nach < 0 || nach >= n) return;
    torvi::BlattVerschieben(k_.dok, von, nach);
    {
        const QSignalBlocker still(&tabs_);
        tabs_.moveTab(von, nach);
    }
    // Each caption is built from its page's index, so all of them are renewed after a move.
    Tabbeschriftung();
    BlattAktivieren(nach);
}

void TSeitenSteuerung::BlattPlatzieren(int ziel) {
    const int letzte = int(k_.dok.Seiten.size()) - 1;
    // The target is clamped into 0 to the last index. Example: 4 pages with ziel 9 gives 3, so the
    // page stays where it is and is activated.
    BlattVerschieben(letzte, std::clamp(ziel, 0, letzte));
}

void TSeitenSteuerung::NeuesBlattBefehl() {
    // The position is asked before anything is made, so cancelling creates no page.
    const auto ziel = k_.dialoge.BlattPosition(int(k_.dok.Seiten.size()), k_.dok.AktivesBlatt);
    if (!ziel) return;
    NeuesBlatt(Tr3(texte::kNeuesBlatt));
    // The new page is appended first and then moved to the chosen place.
    BlattPlatzieren(*ziel);
    k_.dok.DokumentGeaendert = true;
}

void TSeitenSteuerung::BlattLoeschenBefehl() {
    // The index is read before the check; it is only used once the active page is known to exist.
    const int index = k_.dok.AktivesBlatt;
    if (!k_.dok.Aktiv()) return;
    // The page may go inside the document's command: the view lets go of it first and takes
    // it back when it stays.
    ansicht_.SetzeSeite(nullptr);
    // When this returns false, the page stayed in the document and the view takes the active page
    // back. On success the page's tab goes as well, and a neighbour becomes active.
    if (!torvi::BlattLoeschen(k_.dok, index, k_.dialoge)) {
        ansicht_.SetzeSeite(k_.dok.Aktiv());
        return;
    }
    TabEntfernt(index);
}

void TSeitenSteuerung::BlattEinrichtenBefehl() {
    TEditor* seite = k_.dok.Aktiv();
    if (!seite) return;
    // The dialog starts from the page's current measures and returns nothing on cancel.
    const auto neu = k_.dialoge.BlattEinrichten(BlattMasse(*seite));
    if (!neu) return;
    BlattEinrichten(k_.dok, *seite, *neu);
    Tabbeschriftung();
    k_.rahmen.AnsichtAktualisieren();
}

void TSeitenSteuerung::BlattKopierenBefehl() {
    if (!k_.dok.Aktiv()) return;
    const auto ziel = k_.dialoge.BlattPosition(int(k_.dok.Seiten.size()), k_.dok.AktivesBlatt);
    if (!ziel) return;
    const size_t vorher = k_.dok.Seiten.size();
    // A negative result means no copy was made. A copy is appended to the document without a tab,
    // so TabsAnhaengen adds tabs from the old count on.
    if (BlattKopieren(k_.dok, k_.dok.AktivesBlatt) < 0) return;
    TabsAnhaengen(vorher);
    BlattPlatzieren(*ziel);
    k_.dok.DokumentGeaendert = true;
}

void TSeitenSteuerung::BlattRuecken(TRichtung r) {
    const int i = k_.dok.AktivesBlatt;
    const int letzte = int(k_.dok.Seiten.size()) - 1;
    // With no active page, or only one page, there is nothing to move.
    if (i < 0 || letzte < 1) return;
    // This table must follow the order of the enum. Example: 4 pages with page 2 active gives 0,
    // 3, 1 and 3. With page 0 active, EinsLinks gives -1, which the next line rejects.
    const int ziele[] = {0, letzte, i - 1, i + 1}; // in the order of TRichtung
    const int nach = ziele[int(r)];
    if (nach < 0 || nach > letzte || nach == i) return;
    BlattVerschieben(i, nach);
    k_.dok.DokumentGeaendert = true;
}

// Pages read from a page file are appended; the last of them goes to the chosen place.
void TSeitenSteuerung::BlattLadenBefehl() {
    const auto ziel = k_.dialoge.BlattPosition(int(k_.dok.Seiten.size()), k_.dok.AktivesBlatt);
    if (!ziel) return;
    const QString datei =
        k_.dialoge.DateiZumOeffnen(DateiFilter(kBlattFilter), StartOrdner(k_.dok.DokumentOrdner));
    if (datei.isEmpty()) return;
    const size_t vorher = k_.dok.Seiten.size();
    const int aktiv = k_.dok.AktivesBlatt;
    // Loading reports its own errors through the dialogs; whether it succeeded is judged only by
    // the page count growing.
    DateiLaden(k_.dok, datei, TDateiArt::Blatt, k_.dialoge);
    if (k_.dok.Seiten.size() == vorher) {
        // The active index goes back to its value from before the load.
        k_.dok.AktivesBlatt = aktiv;
        return;
    }
    TabsAnhaengen(vorher);
    BlattPlatzieren(*ziel);
    k_.dok.DokumentGeaendert = true;
}

void TSeitenSteuerung::BlattSpeichernBefehl() {
    if (!k_.dok.Aktiv()) return;
    const QString datei = k_.dialoge.DateiZumSpeichern(
        DateiFilter(kBlattFilter), StartOrdner(k_.dok.DokumentOrdner), k_.dok.Aktiv()->BlattName);
    if (datei.isEmpty()) return;
    DateiSpeichern(k_.dok, datei, TDateiArt::Blatt, k_.dialoge);
}

void TSeitenSteuerung::FormblattBearbeiten() {
    TEditor* seite = k_.dok.Aktiv();
    if (!seite) return;
    seite->AllesDemarkieren();
    // The editing mode is switched on or off after the selection has been cleared.
    torvi::FormblattBearbeiten(*seite, !seite->FormblattModus);
    formblattPanel_.setVisible(seite->FormblattModus);
    // The bar and the check mark both follow the page's new mode.
    if (QAction* a = k_.Aktion("Hintergrundbearbeiten")) a->setChecked(seite->FormblattModus);
    ansicht_.Neu();
}

void TSeitenSteuerung::FormblattLadenBefehl() {
    TEditor* seite = k_.dok.Aktiv();
    if (!seite) return;
    const QString datei = k_.dialoge.DateiZumOeffnen(DateiFilter(kFormblattFilter),
                                                     StartOrdner(k_.dok.FormblattOrdner));
    if (datei.isEmpty()) return;
    // The old form goes only once the new one was read.
    if (!FormblattLaden(k_.dok, datei, k_.dialoge)) return;
    k_.dok.DokumentGeaendert = true;
    ansicht_.Neu();
    k_.rahmen.BefehleAktualisieren();
}

void TSeitenSteuerung::FormblattSpeichernBefehl() {
    // This does nothing unless the active page has a form.
    if (!k_.dok.Aktiv() || !HatFormblatt(*k_.dok.Aktiv())) return;
    const QString datei = k_.dialoge.DateiZumSpeichern(DateiFilter(kFormblattFilter),
                                                       StartOrdner(k_.dok.FormblattOrdner), {});
    if (datei.isEmpty()) return;
    DateiSpeichern(k_.dok, datei, TDateiArt::Formblatt, k_.dialoge);
}

void TSeitenSteuerung::FormblattEntfernenBefehl() {
    TEditor* seite = k_.dok.Aktiv();
    if (!seite || !HatFormblatt(*seite)) return;
    // When the user declines, the form stays and the document stays unchanged.
    if (!k_.dialoge.Frage(Tr3(texte::kFormblattEntfernenFrage))) return;
    EntferneFormblatt(*seite);
    k_.dok.DokumentGeaendert = true;
    ansicht_.Neu();
    k_.rahmen.BefehleAktualisieren();
}

void TSeitenSteuerung::BlaetterNumerierenUmschalten() {
    k_.dok.BlaetterNumerieren = !k_.dok.BlaetterNumerieren;
    if (QAction* a = k_.Aktion("BlaetterNumerieren")) a->setChecked(k_.dok.BlaetterNumerieren);
    k_.dok.DokumentGeaendert = true; // stored in the document like the component option
    k_.rahmen.Fenstertitel();
    // The tab captions are renewed together with the title after the option has changed.
    Tabbeschriftung();
}

void TSeitenSteuerung::BauteileNumerierenUmschalten() {
    k_.dok.PageNoBauteile = !k_.dok.PageNoBauteile;
    if (QAction* a = k_.Aktion("PageNoBauteile")) a->setChecked(k_.dok.PageNoBauteile);
    // Identifiers show their page number, or no longer do. The option is stored in the
    // document, so the document has changed.
    k_.dok.TexteErneuern();
    k_.dok.DokumentGeaendert = true;
    k_.rahmen.Fenstertitel();
    ansicht_.Neu();
}

void TSeitenSteuerung::UserVariablenBearbeiten() {
    TUserVariablenDlg dlg(k_.fenster);
    dlg.SetzeRueckfragen(&k_.dialoge);
    // Only a confirmed edit changes the variables; the texts are then renewed and the page is
    // repainted.
    if (dlg.Bearbeiten(k_.dok.Variablen)) {
        k_.dok.DokumentGeaendert = true;
        k_.dok.TexteErneuern();
        ansicht_.Neu();
    }
}

void TSeitenSteuerung::Aktualisieren() {
    const TEditor* s = k_.dok.Aktiv();
    // The page-order commands need at least two pages.
    const bool mehrere = k_.dok.Seiten.size() > 1;
    for (const char* name : kReihenfolge)
        if (QAction* a = k_.Aktion(name)) a->setEnabled(mehrere);
    const bool formblatt = s && HatFormblatt(*s);
    for (const char* name : {"Hintergrundspeichern1", "Formblattentfernen1"})
        if (QAction* a = k_.Aktion(name)) a->setEnabled(formblatt);
    // Checked only while there is an active page and it is in form mode.
    if (QAction* a = k_.Aktion("Hintergrundbearbeiten")) a->setChecked(s && s->FormblattModus);
    // Undo brings back the page-number option of its time.
    OptionenAnzeigen();
}

void TSeitenSteuerung::OptionenAnzeigen() {
    // Both options are read from the document. SeitenNeuAufbauen calls this as well, so a loaded
    // document shows its own settings.
    if (QAction* a = k_.Aktion("BlaetterNumerieren")) a->setChecked(k_.dok.BlaetterNumerieren);
    if (QAction* a = k_.Aktion("PageNoBauteile")) a->setChecked(k_.dok.PageNoBauteile);
}

} // namespace torvi
