// The library panel: its pages, folders, buttons, menus and settings.
#include "app/steuerung/BiboSteuerung.h"

#include "app/EditorView.h"
#include "app/commands/Befehle.h"
#include "io/Bibliothek.h"
#include "io/ProgrammOrdner.h"
#include "library/Bibo.h"
#include "library/BiboDialoge.h"
#include "text/Sprache.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QToolButton>
#include <QWheelEvent>

namespace torvi {

namespace {

// The context menu's and the main menu's items of the seven panel commands (tag in data()).
const char* const kBiboTags[] = {"NeuesBauteilerstellen1",
                                 "M_Bearbeiten",
                                 "M_NachOben",
                                 "M_NachUnten",
                                 "M_Loeschen",
                                 "M_EinsNachOben",
                                 "M_EinsNachUnten",
                                 "Neu2",
                                 "Bearbeiten2",
                                 "Nachoben1",
                                 "NachUnten1",
                                 "Loeschen2",
                                 "Einsnachoben1",
                                 "Einsnachunten1"};

} // namespace

// Order matters here: the library model is created first because the panel is built on it, and the
// stored defaults are applied last, once every command, button and callback they touch is wired.
TBiboSteuerung::TBiboSteuerung(const TSteuerungsKontext& k, const TBiboTeile& t) : k_(k), t_(t) {
    bibliothek_ = std::make_unique<TBibliothek>(k_.dialoge);
    QScrollArea* box = t_.box;
    // The panel gets the library, the shared transfer_ object and the scroll box as its parent.
    bibo_ = new TBibo(*bibliothek_, transfer_, box); // owned by the scroll box
    bibo_->TextGlaettung = t_.ansicht->TextGlaettung;
    // The panel's drag ended: the page it was dragged over keeps the component only when the
    // drop landed on it.
    bibo_->OnZiehenEnde = [this](QObject* ziel) {
        // Each page with a drop still running gets it ended. It keeps the component only if it is
        // the active page and the drop target was the editor view or its viewport; every other
        // page discards its drop.
        for (auto& s : k_.dok.Seiten)
            if (s->AblegenLaeuft())
                s->AblegenBeenden(s.get() == k_.dok.Aktiv() &&
                                  (ziel == t_.ansicht || ziel == t_.ansicht->viewport()));
        // The view is redrawn and the commands re-enabled, because ending a drop can change both
        // the page and the selection.
        t_.ansicht->Neu();
        k_.rahmen.BefehleAktualisieren();
    };
    bibo_->OnBibliothekGeaendert = [this] {
        // The changed library is saved before the command enabling is recomputed.
        bibliothek_->Speichern();
        Aktualisieren();
    };
    // The popup is built once and may be null, in which case right clicks only refresh the
    // enabling.
    QMenu* popup = k_.befehle.BauePopup(QStringLiteral("Bibo_Popup"), k_.fenster);
    bibo_->OnKontextmenue = [this, popup](QPoint p) {
        // The enabling is refreshed just before the menu shows, so its items match the current
        // page and selection.
        Aktualisieren();
        if (popup) popup->exec(p);
    };
    const std::pair<const char*, void (TBiboSteuerung::*)()> befehle[] = {
        {"NeueSeiteerstellen1", &TBiboSteuerung::NeueSeite},
        {"Seiteumbenennen1", &TBiboSteuerung::SeiteUmbenennen},
        {"Seitelschen1", &TBiboSteuerung::SeiteLoeschen},
        {"Information1", &TBiboSteuerung::SeitenInfo},
        {"BauteilBiboCopy", &TBiboSteuerung::BauteileInBibliothek}};
    // Each of these commands is found by its action name; tun is copied into the lambda as a
    // member pointer and called on this controller.
    for (const auto& [name, tun] : befehle)
        k_.Verbinde(name, [this, tun = tun] { (this->*tun)(); });
    // Missing actions are skipped. An action's data() holds the number of its panel command, so a
    // context menu item and a main menu item with the same number run the same TBiboBefehl.
    for (const char* name : kBiboTags) {
        QAction* a = k_.Aktion(name);
        if (!a) continue;
        k_.Verbinde(a, [this, a] { bibo_->Ausfuehren(TBiboBefehl(a->data().toInt())); });
    }
    // These two menus refresh the enabling each time they are about to open.
    for (const char* menue : {"Einstellungen1", "Bauteil1"})
        if (QMenu* m = k_.befehle.Menue(QString::fromLatin1(menue)))
            connect(m, &QMenu::aboutToShow, this, [this] { Aktualisieren(); });
    // The prompt is installed only when none is set. A cancelled dialog gives no name, which makes
    // the new-page and rename commands stop.
    if (!OnName)
        OnName = [this](const QString& vorschlag) -> std::optional<QString> {
            TBiboDlg dlg(k_.fenster, vorschlag);
            if (dlg.exec() != QDialog::Accepted) return std::nullopt;
            return dlg.Name();
        };
    // While fuellen_ is set, the combo box is being refilled or synced, and index changes must not
    // load a page.
    connect(t_.seiten, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!fuellen_) SeiteLaden(i);
    });
    const std::pair<const char*, std::function<void()>> knoepfe[] = {
        {"SB_BiboSpaltenPlus", [this] { bibo_->SpaltePlus(); }},
        {"SB_BiboSpaltenMinus", [this] { bibo_->SpalteMinus(); }},
        {"SB_Hint", [this] { bibo_->SetzeHintModus(!bibo_->HintModus()); }},
        {"SB_BiboSeiteUp",
         [this] {
             // Paging goes through the combo box index, so the connection above does the loading;
             // at the first page Up does nothing.
             if (t_.seiten->currentIndex() > 0)
                 t_.seiten->setCurrentIndex(t_.seiten->currentIndex() - 1);
         }},
        {"SB_BiboSeiteDown",
         [this] {
             // At the last page (index count-1) Down does nothing.
             if (t_.seiten->currentIndex() + 1 < t_.seiten->count())
                 t_.seiten->setCurrentIndex(t_.seiten->currentIndex() + 1);
         }},
        {"SB_BiboEintrag", [this] { Verzeichnisse(); }},
    };
    // The wheel over the library: Ctrl turns its pages, else it scrolls.
    if (box) {
        // Wheel events are filtered on both the viewport and the panel, because either can receive
        // them depending on where the pointer is.
        box->viewport()->installEventFilter(this);
        bibo_->installEventFilter(this);
    }
    // Buttons that are not found are skipped; each found one is enabled and connected.
    for (const auto& [name, tun] : knoepfe) {
        auto* b = Knopf(name);
        if (!b) continue;
        b->setEnabled(true);
        connect(b, &QToolButton::clicked, this, tun);
    }
    // Being checkable lets EinstellungenAnwenden show the hint mode as the button's checked state.
    if (auto* b = Knopf("SB_Hint")) b->setCheckable(true);
    // Until the settings are applied: the folders made on a first start, the standard library
    // in the first of them and the forms in the program folder, both in the program's language.
    TEinstellungen vorgabe = EinstellungenLesen(TIniDatei{}, DatenOrdner());
    // Only the first listed folder is created and given the standard library; with an empty folder
    // list this step is skipped.
    if (!vorgabe.BiboOrdner.empty()) {
        const QString standard = BiboOrdnerPfad(vorgabe.BiboOrdner.front().ordner);
        QDir().mkpath(standard);
        StandardBibliothekEinrichten(standard, StandardBibliothekVorgabe(Sprache()));
    }
    FormblaetterEinrichten(ProgrammOrdner(), VorgabenOrdner(), Sprache());
    // The panel keeps the width the window was laid out with until settings name another.
    vorgabe.BiboW = 0;
    // Applying the defaults fills the folder button, the page list and the enabling before any
    // stored settings arrive.
    EinstellungenAnwenden(vorgabe);
}

// Settings are applied in this order: columns, hint mode, splitter, folder, and then the page,
// which needs the page list that the folder selection rebuilds.
void TBiboSteuerung::EinstellungenAnwenden(const TEinstellungen& e) {
    bibo_->SetzeSpalten(e.BiboSpalten);
    bibo_->SetzeHintModus(e.BiboHint);
    if (auto* b = Knopf("SB_Hint")) b->setChecked(e.BiboHint);
    // The splitter is resized only when it has two panes and a positive width is given. For
    // example, panes of 300 and 900 with BiboW 250 become {250, 950}; if BiboW is larger than the
    // total, the second pane gets 0.
    if (t_.splitter && t_.splitter->count() > 1 && e.BiboW > 0) {
        const QList<int> jetzt = t_.splitter->sizes();
        const int gesamt = jetzt.value(0) + jetzt.value(1);
        t_.splitter->setSizes({e.BiboW, std::max(0, gesamt - e.BiboW)});
    }
    ordner_ = e.BiboOrdner;
    // An out-of-range entry leaves the shown folder and eintrag_ as they were.
    OrdnerWaehlen(e.BiboEintragAktiv);
    // A stored page outside the list selects none.
    if (e.BiboAktiv >= 0 && e.BiboAktiv < t_.seiten->count())
        t_.seiten->setCurrentIndex(e.BiboAktiv);
    else
        SeiteLaden(-1);
}

// Mirrors EinstellungenAnwenden. The stored width is the first splitter pane's width, and the page
// is the combo box index, which is -1 when none is selected.
void TBiboSteuerung::EinstellungenSichern(TEinstellungen& e) const {
    e.BiboSpalten = bibo_->Spalten();
    e.BiboHint = bibo_->HintModus();
    if (t_.splitter && !t_.splitter->sizes().isEmpty()) e.BiboW = t_.splitter->sizes().value(0);
    e.BiboOrdner = ordner_;
    e.BiboEintragAktiv = eintrag_;
    e.BiboAktiv = t_.seiten->currentIndex();
}

// Out-of-range indexes are rejected, including any index when the folder list is empty.
void TBiboSteuerung::OrdnerWaehlen(int index) {
    if (index < 0 || index >= int(ordner_.size())) return;
    const auto& eintrag = ordner_[size_t(index)];
    eintrag_ = index;
    if (auto* b = Knopf("SB_BiboEintrag")) {
        b->setText(eintrag.name);
        b->setAccessibleName(eintrag.name);
    }
    // The library is pointed at the chosen folder before the page list is rebuilt from it.
    bibliothek_->OrdnerSetzen(eintrag.ordner, true, eintrag.ordner);
    SeitenZeigen();
}

// The guard keeps clear() and addItem() from loading pages through the combo box connection. The
// list ends with no page selected.
void TBiboSteuerung::SeitenZeigen() {
    fuellen_ = true;
    t_.seiten->clear();
    for (const TBiboSeite& s : bibliothek_->Seiten()) t_.seiten->addItem(s.name);
    t_.seiten->setCurrentIndex(-1);
    fuellen_ = false;
    // Without pages, both the page list and the panel are disabled.
    const bool seiten = !bibliothek_->Seiten().empty();
    t_.seiten->setEnabled(seiten);
    t_.box->setEnabled(seiten);
    bibo_->SeiteGeladen();
    Aktualisieren();
}

// The library may settle on a different active page than the one requested, so the combo box is
// synced afterwards under the guard to avoid a second load.
void TBiboSteuerung::SeiteLaden(int index) {
    if (k_.fenster) k_.fenster->setCursor(Qt::WaitCursor);
    bibliothek_->Laden(index);
    if (t_.seiten->currentIndex() != bibliothek_->Aktiv()) {
        fuellen_ = true;
        t_.seiten->setCurrentIndex(bibliothek_->Aktiv());
        fuellen_ = false;
    }
    bibo_->SeiteGeladen();
    if (k_.fenster) k_.fenster->unsetCursor();
    Aktualisieren();
}

void TBiboSteuerung::NeueSeite() {
    // Without a prompt, or when it is cancelled, no page is made.
    const auto name = OnName ? OnName(Tr3(texte::kBiboNeueSeite)) : std::nullopt;
    if (!name) return;
    bibliothek_->NeueSeite(*name);
    SeitenZeigen();
    // The list is rebuilt first so the new page has an entry, then the active page is loaded.
    SeiteLaden(bibliothek_->Aktiv() >= 0 ? bibliothek_->Aktiv() : -1);
}

void TBiboSteuerung::SeiteUmbenennen() {
    if (!bibliothek_->Geladen()) return;
    // The prompt is prefilled with the loaded sheet's current name.
    const auto name = OnName ? OnName(bibliothek_->Seite().BlattName) : std::nullopt;
    if (!name) return;
    bibliothek_->Umbenennen(*name);
    // The active index is read before the list is rebuilt, because SeitenZeigen clears the
    // selection.
    const int aktiv = bibliothek_->Aktiv();
    SeitenZeigen();
    SeiteLaden(aktiv);
}

void TBiboSteuerung::SeiteLoeschen() {
    // The active index is read after deletion, so the page the library now considers active is
    // reloaded.
    bibliothek_->Loeschen();
    const int aktiv = bibliothek_->Aktiv();
    SeitenZeigen();
    SeiteLaden(aktiv);
}

void TBiboSteuerung::SeitenInfo() {
    const auto info = bibliothek_->Info();
    // When the library has no information, nothing is shown.
    if (!info) return;
    TBInfoDlg dlg(k_.fenster, *info);
    dlg.exec();
}

void TBiboSteuerung::Verzeichnisse() {
    TBiboVerzeichnisDlg dlg(k_.fenster, ordner_, eintrag_, k_.dialoge);
    if (auto* b = Knopf("SB_BiboEintrag")) {
        // Directly above the button.
        const QPoint oben = b->mapToGlobal(QPoint(0, 0));
        // The dialog is sized first so that its height is known; it is then placed 4 pixels above
        // the button.
        dlg.adjustSize();
        dlg.move(oben.x(), oben.y() - dlg.height() - 4);
    }
    const bool auswahl = dlg.exec() == QDialog::Accepted && dlg.Auswahl() >= 0;
    // OrdnerWaehlen runs even on cancel, so the button and the page list are rebuilt for the
    // current entry; after that the first page is loaded if there is one.
    OrdnerWaehlen(auswahl ? dlg.Auswahl() : eintrag_);
    if (!bibliothek_->Seiten().empty()) SeiteLaden(0);
}

void TBiboSteuerung::BauteileInBibliothek() {
    TEditor* s = k_.dok.Aktiv();
    // This needs both an active editor page and a loaded library page; otherwise nothing happens.
    if (!s || !bibliothek_->Geladen()) return;
    bibo_->BauteileKopieren(*s);
}

void TBiboSteuerung::Aktualisieren() {
    // Returns when there is no library model yet.
    if (!bibliothek_) return;
    auto setze = [this](const char* name, bool an) {
        if (QAction* a = k_.Aktion(name)) a->setEnabled(an);
    };
    // Delete and information need a non-empty page list and an active page.
    const bool seiten = !bibliothek_->Seiten().empty() && bibliothek_->Aktiv() >= 0;
    // A missing folder is created with its first page.
    setze("NeueSeiteerstellen1", !bibliothek_->Ordner().isEmpty());
    setze("Seiteumbenennen1", bibliothek_->Geladen());
    setze("Seitelschen1", seiten);
    setze("Information1", seiten);
    // For each action found, the panel decides from its command number whether it is available.
    for (const char* name : kBiboTags) {
        QAction* a = k_.Aktion(name);
        if (a) a->setEnabled(bibo_->Verfuegbar(TBiboBefehl(a->data().toInt())));
    }
    const TEditor* s = k_.dok.Aktiv();
    // Only components go into the library; any other selection would rewrite the page
    // with nothing added.
    const bool bauteil =
        s && std::any_of(s->Elemente.begin(), s->Elemente.end(), [](const TElementPtr& e) {
            return e->Selected && e->Kind == ElementKind::Bauteil;
        });
    setze("BauteilBiboCopy", bibliothek_->Geladen() && bauteil);
}

// Every wheel event is consumed, including those with no vertical movement such as horizontal
// scrolling.
bool TBiboSteuerung::Rad(const QWheelEvent& e) {
    QScrollArea* box = t_.box;
    const int schritte = e.angleDelta().y();
    if (schritte == 0) return true;
    if (e.modifiers() & Qt::ControlModifier) {
        // With Ctrl, wheel up (positive delta) goes to the previous page and wheel down to the
        // next; past either end nothing changes.
        const int neu = t_.seiten->currentIndex() + (schritte > 0 ? -1 : 1);
        if (neu >= 0 && neu < t_.seiten->count()) t_.seiten->setCurrentIndex(neu);
        return true;
    }
    QScrollBar* v = box->verticalScrollBar();
    // Each wheel event scrolls a fifth of the visible height, whatever its delta: a 400-pixel
    // viewport moves 80 pixels.
    const int fuenftel = box->viewport()->height() / 5;
    v->setValue(v->value() + (schritte > 0 ? -fuenftel : fuenftel));
    return true;
}

// All panel callbacks are cleared so that late calls from the panel no longer reach this
// controller.
TBiboSteuerung::~TBiboSteuerung() {
    // The panel outlives this controller by a moment.
    bibo_->OnZiehenEnde = nullptr;
    bibo_->OnBibliothekGeaendert = nullptr;
    bibo_->OnKontextmenue = nullptr;
    bibo_->OnBauteilBearbeiten = nullptr;
}

// Finds a button by object name among the panel's children; returns null when there is none.
QToolButton* TBiboSteuerung::Knopf(const char* name) const {
    return t_.panel->findChild<QToolButton*>(QString::fromLatin1(name));
}

bool TBiboSteuerung::eventFilter(QObject* o, QEvent* e) {
    // Only wheel events on the viewport or the panel are handled; everything else goes to the base
    // class.
    if (e->type() == QEvent::Wheel && (o == t_.box->viewport() || o == bibo_) &&
        Rad(*static_cast<QWheelEvent*>(e)))
        return true;
    return QObject::eventFilter(o, e);
}

} // namespace torvi
