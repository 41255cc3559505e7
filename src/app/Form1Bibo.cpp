// The main window's library: the panel in Bibo_panel, its page list and buttons, the
// "B&ibliothek" menu and the panel's context menu, the library folders and copying
// components from the drawing into the library.
#include "app/Form1.h"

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

// The library object must exist before the panel, which is given a reference to it; ansicht_ and
// dialoge_ must already be set.
void TForm1::BiboAufbauen() {
    bibliothek_ = std::make_unique<TBibliothek>(*dialoge_);
    auto* box = findChild<QScrollArea*>(QStringLiteral("ScrollBox_Bibo"));
    cbBibo_ = findChild<QComboBox*>(QStringLiteral("CB_Bibo"));
    bibo_ = new TBibo(*bibliothek_, transfer_, box); // owned by the scroll box
    bibo_->TextGlaettung = ansicht_->TextGlaettung;
    AblageBibo();
    // A component is always edited within the library's current page.
    bibo_->OnBauteilBearbeiten = [this](TBauteil& b) {
        return BauteilBearbeiten(bibliothek_->Seite(), b);
    };
    // Each change to the library is saved at once, and the command states follow it.
    bibo_->OnBibliothekGeaendert = [this] {
        bibliothek_->Speichern();
        BiboBefehleAktualisieren();
    };
    // Built once; every context menu reuses the captured pointer, with the states refreshed just
    // before the blocking exec.
    QMenu* popup = befehle_->BauePopup(QStringLiteral("Bibo_Popup"), this);
    bibo_->OnKontextmenue = [this, popup](QPoint p) {
        BiboBefehleAktualisieren();
        if (popup) popup->exec(p);
    };
    // Each tag item's data() becomes a TBiboBefehl, so the context menu item and the main menu
    // item with the same tag run the same panel command.
    for (const char* name : kBiboTags) {
        QAction* a = befehle_->Aktion(QString::fromLatin1(name));
        if (!a) continue;
        VerbindeBefehl(a, [this, a] { bibo_->Ausfuehren(TBiboBefehl(a->data().toInt())); });
    }
    for (const char* menue : {"Einstellungen1", "Bauteil1"})
        if (QMenu* m = befehle_->Menue(QString::fromLatin1(menue)))
            connect(m, &QMenu::aboutToShow, this, [this] { BiboBefehleAktualisieren(); });
    // A name handler set beforehand is kept; the dialog is only the default.
    if (!OnBiboName)
        OnBiboName = [this](const QString& vorschlag) -> std::optional<QString> {
            TBiboDlg dlg(this, vorschlag);
            // Cancel yields nullopt, and each caller then returns without change.
            if (dlg.exec() != QDialog::Accepted) return std::nullopt;
            return dlg.Name();
        };
    // While biboFuellen_ is set the list is being filled in code, and index changes must not load
    // pages.
    connect(cbBibo_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!biboFuellen_) BiboSeiteLaden(i);
    });
    const std::pair<const char*, std::function<void()>> knoepfe[] = {
        {"SB_BiboSpaltenPlus", [this] { bibo_->SpaltePlus(); }},
        {"SB_BiboSpaltenMinus", [this] { bibo_->SpalteMinus(); }},
        {"SB_Hint", [this] { bibo_->SetzeHintModus(!bibo_->HintModus()); }},
        {"SB_BiboSeiteUp",
         [this] {
             // Changing the index loads the page through the handler above; at the first page the
             // button does nothing.
             if (cbBibo_->currentIndex() > 0) cbBibo_->setCurrentIndex(cbBibo_->currentIndex() - 1);
         }},
        {"SB_BiboSeiteDown",
         [this] {
             // At the last page nothing happens.
             if (cbBibo_->currentIndex() + 1 < cbBibo_->count())
                 cbBibo_->setCurrentIndex(cbBibo_->currentIndex() + 1);
         }},
        {"SB_BiboEintrag", [this] { BiboVerzeichnisse(); }},
    };
    // The wheel over the library: Ctrl turns its pages, else it scrolls.
    if (box) {
        // The wheel can reach either the viewport or the panel, and BiboRad accepts exactly these
        // two.
        box->viewport()->installEventFilter(this);
        bibo_->installEventFilter(this);
    }
    // A missing button is skipped; each found one is enabled and connected to its lambda.
    for (const auto& [name, tun] : knoepfe) {
        auto* b = findChild<QToolButton*>(QString::fromLatin1(name));
        if (!b) continue;
        b->setEnabled(true);
        connect(b, &QToolButton::clicked, this, tun);
    }
    if (auto* b = findChild<QToolButton*>(QStringLiteral("SB_Hint"))) b->setCheckable(true);
    // Until the settings are applied: the folders made on a first start, the standard library
    // in the first of them and the forms in the program folder, both in the program's language.
    TEinstellungen vorgabe = EinstellungenLesen(TIniDatei{}, DatenOrdner());
    // An empty folder list creates no standard library.
    if (!vorgabe.BiboOrdner.empty()) {
        const QString standard = BiboOrdnerPfad(vorgabe.BiboOrdner.front().ordner);
        QDir().mkpath(standard);
        StandardBibliothekEinrichten(standard, StandardBibliothekVorgabe(Sprache()));
    }
    FormblaetterEinrichten(ProgrammOrdner(), VorgabenOrdner(), Sprache());
    // The panel keeps the width the window was laid out with until settings name another.
    vorgabe.BiboW = 0;
    BiboEinstellungenAnwenden(vorgabe);
}

void TForm1::BiboEinstellungenAnwenden(const TEinstellungen& e) {
    bibo_->SetzeSpalten(e.BiboSpalten);
    bibo_->SetzeHintModus(e.BiboHint);
    if (auto* b = findChild<QToolButton*>(QStringLiteral("SB_Hint"))) b->setChecked(e.BiboHint);
    // The first two parts keep their sum: sizes 300 and 900 with BiboW 200 become 200 and 1000;
    // BiboW 1500 becomes 1500 and 0.
    if (splitter_ && splitter_->count() > 1 && e.BiboW > 0) {
        const QList<int> jetzt = splitter_->sizes();
        const int gesamt = jetzt.value(0) + jetzt.value(1);
        splitter_->setSizes({e.BiboW, std::max(0, gesamt - e.BiboW)});
    }
    biboOrdner_ = e.BiboOrdner;
    // An index outside the folder list is ignored and the current folder stays.
    BiboOrdnerWaehlen(e.BiboEintragAktiv);
    // A stored page outside the list selects none.
    if (e.BiboAktiv >= 0 && e.BiboAktiv < cbBibo_->count())
        cbBibo_->setCurrentIndex(e.BiboAktiv);
    else
        BiboSeiteLaden(-1);
}

// Writes back what BiboEinstellungenAnwenden reads; without splitter sizes BiboW keeps its former
// value.
void TForm1::BiboEinstellungenSichern(TEinstellungen& e) const {
    e.BiboSpalten = bibo_->Spalten();
    e.BiboHint = bibo_->HintModus();
    if (splitter_ && !splitter_->sizes().isEmpty()) e.BiboW = splitter_->sizes().value(0);
    e.BiboOrdner = biboOrdner_;
    e.BiboEintragAktiv = biboEintrag_;
    e.BiboAktiv = cbBibo_->currentIndex();
}

// Out of range nothing changes, not even biboEintrag_. Otherwise the folder is set and the page
// list refilled.
void TForm1::BiboOrdnerWaehlen(int index) {
    if (index < 0 || index >= int(biboOrdner_.size())) return;
    const auto& eintrag = biboOrdner_[size_t(index)];
    biboEintrag_ = index;
    if (auto* b = findChild<QToolButton*>(QStringLiteral("SB_BiboEintrag"))) {
        b->setText(eintrag.name);
        b->setAccessibleName(eintrag.name);
    }
    bibliothek_->OrdnerSetzen(eintrag.ordner, true, eintrag.ordner);
    BiboSeitenZeigen();
}

// Refills the page list without loading any page and leaves none selected. An empty list disables
// both the list and the scroll box.
void TForm1::BiboSeitenZeigen() {
    biboFuellen_ = true;
    cbBibo_->clear();
    for (const TBiboSeite& s : bibliothek_->Seiten()) cbBibo_->addItem(s.name);
    cbBibo_->setCurrentIndex(-1);
    biboFuellen_ = false;
    const bool seiten = !bibliothek_->Seiten().empty();
    cbBibo_->setEnabled(seiten);
    if (auto* box = findChild<QScrollArea*>(QStringLiteral("ScrollBox_Bibo")))
        box->setEnabled(seiten);
    bibo_->SeiteGeladen();
    BiboBefehleAktualisieren();
}

// The library decides which page is active; the list is then set to that index with biboFuellen_
// raised, so that syncing it does not load the page a second time.
void TForm1::BiboSeiteLaden(int index) {
    setCursor(Qt::WaitCursor);
    bibliothek_->Laden(index);
    if (cbBibo_->currentIndex() != bibliothek_->Aktiv()) {
        biboFuellen_ = true;
        cbBibo_->setCurrentIndex(bibliothek_->Aktiv());
        biboFuellen_ = false;
    }
    bibo_->SeiteGeladen();
    unsetCursor();
    BiboBefehleAktualisieren();
}

// Without a name handler, or when it is cancelled, no page is made.
void TForm1::BiboNeueSeite() {
    const auto name = OnBiboName ? OnBiboName(Tr3(texte::kBiboNeueSeite)) : std::nullopt;
    if (!name) return;
    bibliothek_->NeueSeite(*name);
    BiboSeitenZeigen();
    BiboSeiteLaden(bibliothek_->Aktiv() >= 0 ? bibliothek_->Aktiv() : -1);
}

void TForm1::BiboSeiteUmbenennen() {
    if (!bibliothek_->Geladen()) return;
    const auto name = OnBiboName ? OnBiboName(bibliothek_->Seite().BlattName) : std::nullopt;
    if (!name) return;
    bibliothek_->Umbenennen(*name);
    // The index is read before the list is refilled and then reloaded, so the renamed page stays
    // selected.
    const int aktiv = bibliothek_->Aktiv();
    BiboSeitenZeigen();
    BiboSeiteLaden(aktiv);
}

void TForm1::BiboSeiteLoeschen() {
    bibliothek_->Loeschen();
    // Whatever page the library reports as active after the delete is the one reloaded.
    const int aktiv = bibliothek_->Aktiv();
    BiboSeitenZeigen();
    BiboSeiteLaden(aktiv);
}

void TForm1::BiboSeitenInfo() {
    const auto info = bibliothek_->Info();
    // Without information no dialog opens.
    if (!info) return;
    TBInfoDlg dlg(this, *info);
    dlg.exec();
}

void TForm1::BiboVerzeichnisse() {
    TBiboVerzeichnisDlg dlg(this, biboOrdner_, biboEintrag_, *dialoge_);
    if (auto* b = findChild<QToolButton*>(QStringLiteral("SB_BiboEintrag"))) {
        // Directly above the button.
        const QPoint oben = b->mapToGlobal(QPoint(0, 0));
        dlg.adjustSize();
        // Example: button top at y 700, dialog 300 high gives y 396, four pixels above the button.
        dlg.move(oben.x(), oben.y() - dlg.height() - 4);
    }
    const bool auswahl = dlg.exec() == QDialog::Accepted && dlg.Auswahl() >= 0;
    // Without a choice the current folder is chosen again, which refills the page list; then the
    // first page loads if there is one.
    BiboOrdnerWaehlen(auswahl ? dlg.Auswahl() : biboEintrag_);
    if (!bibliothek_->Seiten().empty()) BiboSeiteLaden(0);
}

void TForm1::BauteileInBibliothek() {
    TEditor* s = dok_.Aktiv();
    // Needs an active page and a loaded library page.
    if (!s || !bibliothek_->Geladen()) return;
    bibo_->BauteileKopieren(*s);
}

void TForm1::BiboBefehleAktualisieren() {
    // Does nothing until BiboAufbauen has made the library.
    if (!bibliothek_) return;
    auto setze = [this](const char* name, bool an) {
        if (QAction* a = befehle_->Aktion(QString::fromLatin1(name))) a->setEnabled(an);
    };
    // Deleting and information need both pages and an active one.
    const bool seiten = !bibliothek_->Seiten().empty() && bibliothek_->Aktiv() >= 0;
    // A missing folder is created with its first page.
    setze("NeueSeiteerstellen1", !bibliothek_->Ordner().isEmpty());
    setze("Seiteumbenennen1", bibliothek_->Geladen());
    setze("Seitelschen1", seiten);
    setze("Information1", seiten);
    for (const char* name : kBiboTags) {
        QAction* a = befehle_->Aktion(QString::fromLatin1(name));
        if (a) a->setEnabled(bibo_->Verfuegbar(TBiboBefehl(a->data().toInt())));
    }
    const TEditor* s = dok_.Aktiv();
    // Only components go into the library; any other selection would rewrite the page
    // with nothing added.
    const bool bauteil =
        s && std::any_of(s->Elemente.begin(), s->Elemente.end(), [](const TElementPtr& e) {
            return e->Selected && e->Kind == ElementKind::Bauteil;
        });
    setze("BauteilBiboCopy", bibliothek_->Geladen() && bauteil);
}

// Returns true to consume the wheel event, false to let it pass; a zero vertical delta is consumed
// without effect.
bool TForm1::BiboRad(QObject* o, const QWheelEvent& e) {
    auto* box = findChild<QScrollArea*>(QStringLiteral("ScrollBox_Bibo"));
    if (!box || !bibo_ || (o != box->viewport() && o != bibo_)) return false;
    const int schritte = e.angleDelta().y();
    if (schritte == 0) return true;
    if (e.modifiers() & Qt::ControlModifier) {
        // Wheel up turns to the previous page, down to the next; past either end nothing happens.
        const int neu = cbBibo_->currentIndex() + (schritte > 0 ? -1 : 1);
        if (neu >= 0 && neu < cbBibo_->count()) cbBibo_->setCurrentIndex(neu);
        return true;
    }
    QScrollBar* v = box->verticalScrollBar();
    // Each event scrolls a fifth of the viewport, whatever its delta: 500 pixels high moves 100.
    const int fuenftel = box->viewport()->height() / 5;
    v->setValue(v->value() + (schritte > 0 ? -fuenftel : fuenftel));
    return true;
}

} // namespace torvi
