// The edit, selection, clipboard, arranging and property commands on the active page.
#include "app/steuerung/BearbeitenSteuerung.h"

#include "app/EditorView.h"
#include "app/SystemAblage.h"
#include "app/commands/Befehle.h"
#include "dialogs/BTFontDlg.h"
#include "dialogs/BauteilDlg.h"
#include "dialogs/FarbFeld.h"
#include "dialogs/KontaktDlg.h"
#include "dialogs/LineDlg.h"
#include "dialogs/LuFDlg.h"
#include "dialogs/StrichstaerkeDlg.h"
#include "dialogs/TextDlg.h"
#include "dialogs/TextRectDlg.h"
#include "editor/Anordnen.h"
#include "editor/Auswahl.h"
#include "editor/BauteilBearbeiten.h"
#include "elements/ApplyLineDefaults.h"
#include "elements/Bauteil.h"
#include "elements/Durchlauf.h"
#include "elements/PixelBitmap.h"
#include "elements/Polyline.h"
#include "elements/Rechteck.h"
#include "elements/SharedState.h"
#include "elements/Text.h"
#include "elements/ZeichenKontext.h"
#include "io/ProgrammOrdner.h"
#include "library/Bibo.h"
#include "surface/PainterSurface.h"
#include "text/AuswahlTexte.h"
#include "text/EigenschaftenTexte.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QUrl>

namespace torvi {

namespace {

// Commands enabled while something is selected.
const char* const kMitAuswahlMarkiert[] = {"Rotieren3",           "Rotieren1",
                                           "Rotieren2",           "Skalieren1",
                                           "Skalieren2",          "Horizontalspiegeln1",
                                           "Horizontalspiegeln2", "Vertikalspiegeln1",
                                           "Vertikalspiegeln2",   "ZoommarkierteElemente1"};

bool IstWebLink(const TText& t) {
    const QString klein = t.Anzeigetext.toLower();
    return klein.startsWith(QLatin1String("www.")) || klein.startsWith(QLatin1String("http"));
}

// The first selected text of the page (groups entered, components not) that links somewhere.
TText* LinkQuelle(TEditor& seite) {
    // Stops taking texts after the first match, so the order of FuerAlleElemente decides which
    // link is followed.
    TText* quelle = nullptr;
    FuerAlleElemente(seite.Elemente, TTiefe::Gruppen, [&](TElement& e) {
        if (quelle || e.Kind != ElementKind::Text || !e.Selected) return;
        auto& t = static_cast<TText&>(e);
        if (IstWebLink(t) || !t.LinkZiel.isEmpty()) quelle = &t;
    });
    return quelle;
}

// Links among the selection, counted as the link command's enabling asks.
int Links(TEditor& seite) {
    int n = 0;
    for (const TElementPtr& e : seite.Elemente)
        if (e->Selected && e->Kind == ElementKind::Text) {
            const auto& t = static_cast<const TText&>(*e);
            n += !t.LinkZiel.isEmpty();
            n += IstWebLink(t);
        }
    if (n > 0) return n;
    FuerAlleElemente(seite.Elemente, TTiefe::Gruppen, [&](TElement& e) {
        if (!e.Selected || e.Kind != ElementKind::Text) return;
        const auto& t = static_cast<const TText&>(e);
        n += !t.LinkZiel.isEmpty() || IstWebLink(t);
    });
    return n;
}

// Pairs a command name with the page operation it runs; several names can reach the same
// operation.
struct TAblageBefehl {
    const char* name;
    void (*tun)(TEditor&);
};

const TAblageBefehl kAblageBefehle[] = {
    {"Undo", [](TEditor& s) { s.Rueckgaengig(); }},
    {"Redo", [](TEditor& s) { s.Wiederherstellen(); }},
    {"Ausschneiden1", [](TEditor& s) { s.Ausschneiden(); }},
    {"Ausschneiden2", [](TEditor& s) { s.Ausschneiden(); }},
    {"Kopieren1", [](TEditor& s) { s.Kopieren(); }},
    {"Kopieren2", [](TEditor& s) { s.Kopieren(); }},
    {"Einfuegen1", [](TEditor& s) { s.Einfuegen(); }},
    {"Einfgen1", [](TEditor& s) { s.Einfuegen(); }},
    {"Duplizieren1", [](TEditor& s) { s.Duplizieren(); }},
    {"Duplizieren2", [](TEditor& s) { s.Duplizieren(); }},
};

// Commands that need a selection.
const char* const kAblageMitAuswahl[] = {"Ausschneiden1", "Ausschneiden2", "Kopieren1",
                                         "Kopieren2",     "Duplizieren1",  "Duplizieren2"};

// One function-local object shared by every page, so content cut on one page pastes on another; it
// is created on first use.
TSystemAblage& SystemAblage() {
    static TSystemAblage ablage;
    return ablage;
}

// A dialog shown now whose values are stored later, after the page took its undo step.
template <class D, class E>
TEigenschaftenDialoge::TSpeichern Gezeigt(std::shared_ptr<D> dlg, E& el) {
    // The shared_ptr keeps the dialog alive inside the returned function until its values are
    // stored. The element is held by reference, so it must still exist when that function runs.
    // Cancel gives an empty function, which stores nothing.
    dlg->Laden(el);
    if (dlg->exec() != QDialog::Accepted) return {};
    return [dlg, &el] { dlg->Speichern(el); };
}

// The property dialogs on top of the main window.
class TFensterEigenschaften : public TEigenschaftenDialoge {
public:
    // Holds references to the document and the message interface; an instance lives only for one
    // property edit.
    TFensterEigenschaften(QWidget* fenster, TDokument& dok, TRueckfragen& rueckfragen)
        : fenster_(fenster), dok_(dok), rueckfragen_(rueckfragen) {}

    TSpeichern Linie(TElement& el) override {
        return Gezeigt(std::make_shared<TLineDlg>(fenster_), el);
    }
    TSpeichern Umriss(TElement& el) override {
        return Gezeigt(std::make_shared<TLuFDlg>(fenster_), el);
    }
    TSpeichern Text(TText& t) override { return Gezeigt(TextDialog(), t); }
    TSpeichern TextRect(TTextRect& t) override {
        return Gezeigt(std::make_shared<TTextRectDlg>(fenster_), t);
    }
    TSpeichern Kontakt(TKontakt& k) override {
        // The contact and component dialogs get the message interface for their own questions.
        auto dlg = std::make_shared<TKontaktDlg>(fenster_, &rueckfragen_);
        dlg->Quellen = Quellen();
        return Gezeigt(dlg, k);
    }
    TSpeichern Bauteil(TBauteil& b) override {
        auto dlg = std::make_shared<TBauteilDlg>(fenster_, &rueckfragen_);
        dlg->Quellen = Quellen();
        dlg->OnSymbolEditor = symbolEditor_;
        return Gezeigt(dlg, b);
    }
    // The open-picture dialog of the picture tool; the new picture fills the old one's place.
    TSpeichern Bild(TPixelBitmap& b) override {
        // Without the page's drawing dialogs no file is asked for and the picture stays unchanged.
        const std::optional<QString> datei = zeichnen_ ? zeichnen_->BildWaehlen() : std::nullopt;
        if (!datei) return {};
        auto neu = std::make_shared<TPixelBitmap>();
        // The new picture is loaded at the old one's first corner; on failure an error message is
        // shown and nothing is stored.
        if (!neu->LoadPicture(*datei, b.Ecken[0])) {
            rueckfragen_.Meldung(TMeldungsArt::Fehler, Tr3(kBitmapNichtLesbar));
            return {};
        }
        // The loaded picture is kept alive by the capture and copied into the old element only
        // when the saving function runs.
        return [neu, &b] { BildUebernehmen(b, *neu); };
    }

    // Set from the page by EigenschaftenBearbeiten; BauteilBearbeiten leaves it null.
    TZeichenDialoge* zeichnen_ = nullptr;
    std::function<bool(TBauteil&)> symbolEditor_;

private:
    // Text variables come from the document's variables and from USERTEXT.DAT in the program
    // folder.
    TExTextQuellen Quellen() const {
        return {&dok_.Variablen, ProgrammDatei(QStringLiteral("USERTEXT.DAT"))};
    }
    std::shared_ptr<TTextDlg> TextDialog() {
        auto dlg = std::make_shared<TTextDlg>(fenster_, &rueckfragen_);
        dlg->Quellen = Quellen();
        // Captures this: valid only while the dialog runs inside this object's method, which
        // exec() ensures.
        dlg->OnLinkZiele = [this] { return LinkZiele(dok_); };
        return dlg;
    }

    QWidget* fenster_;
    TDokument& dok_;
    TRueckfragen& rueckfragen_;
};

// The bool result of an arranging operation is not used by SeiteAendern; the page is redrawn
// either way.
struct TAnordnung {
    const char* name;
    bool (*tun)(TEditor&);
};

const TAnordnung kAnordnungen[] = {
    {"Nachvornestellen1", NachVorne},      {"Nachvornestellen2", NachVorne},
    {"Nachhintenstellen1", NachHinten},    {"Nachhintenstellen2", NachHinten},
    {"Gruppebilden1", GruppeBilden},       {"Gruppebilden2", GruppeBilden},
    {"Gruppeauflsen1", GruppeAufloesen},   {"Gruppeauflsen2", GruppeAufloesen},
    {"Bauteilauflsen1", BauteilAufloesen},
};

// The position plus one is the mode passed to Ausrichten: "Obenausrichten1" is 1,
// "VertikalMittigausrichten1" is 6. EigenschaftenVerbinden counts 1 to 6, so the list needs
// exactly these six entries in this order.
const char* const kAusrichtungen[] = {"Obenausrichten1",
                                      "Untenausrichten1",
                                      "Linksausrichten1",
                                      "Rechtsausrichten1",
                                      "HorizontalMittigausrichten1",
                                      "VertikalMittigausrichten1"};

struct TBearbeitenBefehl {
    const char* name;
    void (*tun)(TEditor&);
};

// The selection commands of the main menu, the tool bars and the page's menus.
const TBearbeitenBefehl kAuswahlBefehle[] = {
    {"Loeschen1", [](TEditor& s) { s.Loeschen(); }},
    {"Lschen1", [](TEditor& s) { s.Loeschen(); }},
    {"Allesmarkieren1", [](TEditor& s) { s.AllesMarkieren(); }},
    {"Rotieren3", [](TEditor& s) { s.Rotieren(90); }},
    {"Rotieren1", [](TEditor& s) { s.DrehenDialog(); }},
    {"Rotieren2", [](TEditor& s) { s.DrehenDialog(); }},
    {"Skalieren1", [](TEditor& s) { s.SkalierenDialog(); }},
    {"Skalieren2", [](TEditor& s) { s.SkalierenDialog(); }},
    {"Horizontalspiegeln1", [](TEditor& s) { s.SpiegelnH(); }},
    {"Horizontalspiegeln2", [](TEditor& s) { s.SpiegelnH(); }},
    {"Vertikalspiegeln1", [](TEditor& s) { s.SpiegelnV(); }},
    {"Vertikalspiegeln2", [](TEditor& s) { s.SpiegelnV(); }},
    {"NeuerKnoten1", [](TEditor& s) { s.NeuerKnoten(); }},
    {"Knotenentfernen1", [](TEditor& s) { s.KnotenEntfernen(); }},
    {"Trennen1", [](TEditor& s) { s.LinieAuftrennen(); }},
};

// A member function pointer, run on this controller, because these commands open the window's
// dialogs.
struct TFensterBefehl {
    const char* name;
    void (TBearbeitenSteuerung::*tun)();
};

const TFensterBefehl kEigenschaftsBefehle[] = {
    {"Einfrben1", &TBearbeitenSteuerung::EinfaerbenBefehl},
    {"Elementeeinfrben1", &TBearbeitenSteuerung::EinfaerbenBefehl},
    {"Strichstaerkeveraendern1", &TBearbeitenSteuerung::StrichstaerkeBefehl},
    {"LinienVoreinstellung1", &TBearbeitenSteuerung::LinienVoreinstellung},
    {"FlchenVoreinstellung1", &TBearbeitenSteuerung::FlaechenVoreinstellung},
    {"Beschriftung1", &TBearbeitenSteuerung::BeschriftungBefehl},
    {"Bauteilerstellen1", &TBearbeitenSteuerung::BauteilErstellenBefehl},
    {"Eigenschaften1", &TBearbeitenSteuerung::EigenschaftenBefehl},
};

// TFarbe holds red in the low byte, then green, then blue; the fourth byte is ignored. 0x0000FF
// gives pure red.
QColor FarbeAus(TFarbe c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// The brush of a stored fill style: solid, clear, then the six hatches.
Qt::BrushStyle Pinselstil(uint8_t stil) {
    // BrushStyleFromByte must give a value from 0 to 7, the indices of this array.
    static constexpr Qt::BrushStyle kStile[] = {
        Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
        Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    return kStile[size_t(BrushStyleFromByte(stil))];
}

} // namespace

// TastenVerbinden runs first: it builds the page and node popups, so the later lookups by name
// also find the items only those menus hold.
TBearbeitenSteuerung::TBearbeitenSteuerung(const TSteuerungsKontext& k, TEditorView& ansicht)
    : k_(k), ansicht_(ansicht) {
    TastenVerbinden();
    for (const TBearbeitenBefehl& b : kAuswahlBefehle)
        k_.Verbinde(b.name, [this, tun = b.tun] { AufAuswahl(tun); });
    k_.Verbinde("LinkFolgen1", [this] { LinkFolgen(); });
    AblageVerbinden();
    EigenschaftenVerbinden();
}

// Nothing happens without a page or while an element is being placed. Shift is read when the
// command runs and cleared afterwards, so later operations do not see it. Redrawing, refreshing
// the enabling and the title follow every operation.
void TBearbeitenSteuerung::AufAuswahl(const std::function<void(TEditor&)>& tun) {
    TEditor* s = k_.dok.Aktiv();
    if (!s || s->AktuellesWerkzeug() == TWerkzeug::Einfuegen) return;
    // Turning and mirroring with Shift held leave texts and pictures upright.
    s->SetzeUmschalt(QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier);
    tun(*s);
    s->SetzeUmschalt(false);
    ansicht_.Neu();
    k_.rahmen.BefehleAktualisieren();
    k_.rahmen.Fenstertitel();
}

void TBearbeitenSteuerung::TastenVerbinden() {
    if (QMenu* plan = k_.befehle.BauePopup(QStringLiteral("Plan_Popup"), k_.fenster))
        connect(plan, &QMenu::aboutToHide, this, [this] { planErstesAus_ = false; });
    // Built once here; OnKnotenMenue finds it later through Menue().
    k_.befehle.BauePopup(QStringLiteral("Knoten_Popup"), k_.fenster);
    // The page menu's F8 is a key of the window: a shortcut of a closed popup menu never fires.
    if (QAction* a = k_.Aktion("LinkFolgen1"); a && k_.fenster) k_.fenster->addAction(a);
    // Keys the window takes before the page or any other control: Tab would move the focus,
    // the arrows would scroll.
    struct TTaste {
        QKeySequence folge;
        std::function<void(TEditor&)> tun;
    };
    // Every key runs through AufAuswahl, so none acts without a page or while an element is being
    // placed. Shift+Tab is bound both as Backtab and as Shift+Backtab, so it works whichever the
    // key event carries; Alt+Return and Alt+Enter cover both Return keys.
    const TTaste tasten[] = {
        {QKeySequence(Qt::Key_Tab), [](TEditor& s) { s.MarkiereNaechstes(true); }},
        {QKeySequence(Qt::SHIFT | Qt::Key_Backtab), [](TEditor& s) { s.MarkiereNaechstes(false); }},
        {QKeySequence(Qt::Key_Backtab), [](TEditor& s) { s.MarkiereNaechstes(false); }},
        {QKeySequence(Qt::Key_Right), [](TEditor& s) { s.Verschieben(torvi::TRichtung::Rechts); }},
        {QKeySequence(Qt::Key_Left), [](TEditor& s) { s.Verschieben(torvi::TRichtung::Links); }},
        {QKeySequence(Qt::Key_Down), [](TEditor& s) { s.Verschieben(torvi::TRichtung::Unten); }},
        {QKeySequence(Qt::Key_Up), [](TEditor& s) { s.Verschieben(torvi::TRichtung::Oben); }},
        {QKeySequence(Qt::SHIFT | Qt::Key_Right),
         [](TEditor& s) { s.Verschieben(torvi::TRichtung::Rechts, true); }},
        {QKeySequence(Qt::SHIFT | Qt::Key_Left),
         [](TEditor& s) { s.Verschieben(torvi::TRichtung::Links, true); }},
        {QKeySequence(Qt::SHIFT | Qt::Key_Down),
         [](TEditor& s) { s.Verschieben(torvi::TRichtung::Unten, true); }},
        {QKeySequence(Qt::SHIFT | Qt::Key_Up),
         [](TEditor& s) { s.Verschieben(torvi::TRichtung::Oben, true); }},
        // The properties of the element under the pointer.
        {QKeySequence(Qt::ALT | Qt::Key_Return),
         [this](TEditor&) { EigenschaftenBei(ansicht_.ZeigerPixel()); }},
        {QKeySequence(Qt::ALT | Qt::Key_Enter),
         [this](TEditor&) { EigenschaftenBei(ansicht_.ZeigerPixel()); }},
    };
    for (const TTaste& t : tasten) {
        auto* a = new QAction(k_.fenster); // owned by the window
        a->setShortcut(t.folge);
        // Fires while any widget of the window has the focus, not only the page.
        a->setShortcutContext(Qt::WindowShortcut);
        if (k_.fenster) k_.fenster->addAction(a);
        connect(a, &QAction::triggered, this, [this, tun = t.tun] { AufAuswahl(tun); });
    }
}

// Must run for every page: it sets the shared clipboard and the page's callbacks for value
// prompts, double clicks and its two context menus.
void TBearbeitenSteuerung::BlattVerbinden(TEditor& seite) {
    seite.Zwischenablage = &SystemAblage();
    seite.OnWertAbfrage = [this](const QString& wert) { return k_.dialoge.WertText(wert); };
    seite.OnWertEingabe = [this](const TWertFrage& f) { return k_.dialoge.WertEingabe(f); };
    // A double click edits the element under the pointer in its dialog.
    seite.OnEigenschaften = [this](TEditor&, QPoint pixel) { EigenschaftenBei(pixel); };
    // The enabling is refreshed before the menu opens, so the node items match the point clicked.
    seite.OnKnotenMenue = [this](TEditor&, QPoint) {
        k_.rahmen.BefehleAktualisieren();
        if (QMenu* m = k_.befehle.Menue(QStringLiteral("Knoten_Popup"))) m->popup(QCursor::pos());
    };
    seite.OnPlanMenue = [this](TEditor&, QPoint pixel, bool erstesAn) {
        QMenu* m = k_.befehle.Menue(QStringLiteral("Plan_Popup"));
        if (!m) return;
        // When the page says the first item must be off, the properties item stays greyed out
        // until the menu hides. The pixel is kept for EigenschaftenBefehl.
        planErstesAus_ = !erstesAn;
        planPixel_ = pixel;
        k_.rahmen.BefehleAktualisieren();
        m->popup(QCursor::pos());
    };
}

void TBearbeitenSteuerung::AuswahlFreigaben(TEditor* s) {
    const bool ausgewaehlt = s && s->Auswahlgrenzen().has_value();
    bool linien = false;
    if (s) {
        // A selected guide line counts for Delete only, so Delete can be enabled with no element
        // selected.
        for (const auto& m : s->MagnetlinienV) linien = linien || m.Selected;
        for (const auto& m : s->MagnetlinienH) linien = linien || m.Selected;
    }
    for (const char* name : kMitAuswahlMarkiert)
        if (QAction* a = k_.Aktion(name)) a->setEnabled(ausgewaehlt);
    for (const char* name : {"Loeschen1", "Lschen1"})
        if (QAction* a = k_.Aktion(name)) a->setEnabled(ausgewaehlt || linien);
    // Select all needs at least one element on the page.
    if (QAction* a = k_.Aktion("Allesmarkieren1")) a->setEnabled(s && !s->Elemente.empty());
    // The node menu's items follow the point it was opened on.
    const TAuswahl* a = s ? &s->Auswahl() : nullptr;
    const bool knoten = a && a->KnotenElement;
    const std::pair<const char*, bool> knotenPunkte[] = {
        {"NeuerKnoten1", knoten},
        {"Knotenentfernen1", knoten && a->KnotenEntfernbar()},
        {"Trennen1", knoten && a->LinieTrennbar()}};
    for (const auto& [name, an] : knotenPunkte)
        if (QAction* x = k_.Aktion(name)) x->setEnabled(an);
    // Enabled only for exactly one link: two linked texts, or one text that is both a web link and
    // a link target, give 2 and disable it.
    if (QAction* a = k_.Aktion("LinkFolgen1")) a->setEnabled(s && Links(*s) == 1);
}

// A web link wins over a link target. Otherwise pages are searched in order, the current one
// included, for a text marked as a link target whose text equals the link target; the first match
// is shown. When no page has one, an information message appears.
void TBearbeitenSteuerung::LinkFolgen() {
    TEditor* s = k_.dok.Aktiv();
    if (!s || s->AktuellesWerkzeug() == TWerkzeug::Einfuegen) return;
    TText* quelle = LinkQuelle(*s);
    if (!quelle) return;
    if (IstWebLink(*quelle)) {
        QString adresse = quelle->Anzeigetext;
        if (adresse.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
            adresse.prepend(QStringLiteral("http://"));
        QDesktopServices::openUrl(QUrl(adresse));
        return;
    }
    const QString ziel = quelle->LinkZiel;
    for (size_t i = 0; i < k_.dok.Seiten.size(); ++i) {
        TText* gefunden = nullptr;
        FuerAlleElemente(k_.dok.Seiten[i]->Elemente, TTiefe::Gruppen, [&](TElement& e) {
            if (gefunden || e.Kind != ElementKind::Text) return;
            auto& t = static_cast<TText&>(e);
            if (t.IstLinkZiel && t.Text == ziel) gefunden = &t;
        });
        if (!gefunden) continue;
        // The zoom is read before switching pages, so the target page opens at the same zoom,
        // passed through its BegrenzterZoom.
        const double zoom = s->Zoom();
        // The source page's selection is cleared, so the page left behind shows no selection.
        s->AllesDemarkieren();
        k_.rahmen.BlattAktivieren(int(i));
        TEditor& z = *k_.dok.Seiten[i];
        z.SetzeZoom(z.BegrenzterZoom(zoom));
        gefunden->SetSelected(true);
        z.ZeigeGriffe();
        z.ZeigeKnoten();
        const TRechteckF r = gefunden->GetBounds();
        // The view is centred on the middle of the target text's bounds, (x1 + x2) / 2 and (y1 +
        // y2) / 2.
        z.ZentriereAuf({(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2});
        k_.rahmen.AnsichtAktualisieren();
        k_.rahmen.BefehleAktualisieren();
        return;
    }
    k_.dialoge.Meldung(TMeldungsArt::Information, Tr3(texte::kLinkNichtGefunden));
}

// Both names of each clipboard command run through AufAuswahl, so they skip during placing and
// refresh the view and commands afterwards. Names with no action are skipped.
void TBearbeitenSteuerung::AblageVerbinden() {
    for (const TAblageBefehl& b : kAblageBefehle) {
        QAction* a = k_.Aktion(b.name);
        if (!a) continue;
        // Undo brings back the page-number option of its time, which the renewed commands
        // show.
        k_.Verbinde(a, [this, tun = b.tun] { AufAuswahl(tun); });
    }
    // Any program changing the clipboard refreshes the paste enabling.
    if (QClipboard* c = QGuiApplication::clipboard())
        connect(c, &QClipboard::dataChanged, this, [this] { AblageFreigaben(k_.dok.Aktiv()); });
    // Keys reach the window's filter before any control or shortcut.
    qApp->installEventFilter(this);
    ansicht_.AblegeTyp = QString::fromLatin1(kBiboMimeTyp);
}

// Cut, copy and duplicate need a selection; undo and redo ask the page. Paste depends only on the
// clipboard, so it can be enabled without a page; AufAuswahl then does nothing.
void TBearbeitenSteuerung::AblageFreigaben(const TEditor* s) {
    const bool ausgewaehlt = s && s->Auswahlgrenzen().has_value();
    for (const char* name : kAblageMitAuswahl)
        if (QAction* a = k_.Aktion(name)) a->setEnabled(ausgewaehlt);
    const std::pair<const char*, bool> rest[] = {{"Undo", s && s->KannRueckgaengig()},
                                                 {"Redo", s && s->KannWiederherstellen()},
                                                 {"Einfuegen1", SystemAblage().HatInhalt()},
                                                 {"Einfgen1", SystemAblage().HatInhalt()}};
    for (const auto& [name, an] : rest)
        if (QAction* a = k_.Aktion(name)) a->setEnabled(an);
}

// While an element is being placed and the main window is active, every key press, shortcut
// override and shortcut is accepted and dropped, so no key or menu shortcut acts until the tool
// changes. Other windows, such as open dialogs, are not active then and keep their keys.
bool TBearbeitenSteuerung::PlatzierungSchluckt(QEvent* e) const {
    const auto typ = e->type();
    if (typ != QEvent::ShortcutOverride && typ != QEvent::KeyPress && typ != QEvent::Shortcut)
        return false;
    const TEditor* s = k_.dok.Aktiv();
    if (!s || s->AktuellesWerkzeug() != TWerkzeug::Einfuegen || !k_.fenster ||
        !k_.fenster->isActiveWindow())
        return false;
    // Accepting the override keeps the shortcut from firing; the key itself goes nowhere.
    e->accept();
    return true;
}

void TBearbeitenSteuerung::EigenschaftenVerbinden() {
    for (const TAnordnung& a : kAnordnungen)
        if (QAction* act = k_.Aktion(a.name))
            k_.Verbinde(act, [this, tun = a.tun] { SeiteAendern(tun); });
    // Mode 1 to 6 picks kAusrichtungen[modus - 1].
    for (int modus = 1; modus <= 6; ++modus)
        if (QAction* act = k_.Aktion(kAusrichtungen[modus - 1]))
            k_.Verbinde(act, [this, modus] {
                if (TEditor* s = k_.dok.Aktiv()) Ausrichten(*s, modus);
                // Runs even without a page, so the view and commands are refreshed in any case.
                NachSeitenAenderung();
            });
    for (const TFensterBefehl& b : kEigenschaftsBefehle)
        if (QAction* act = k_.Aktion(b.name))
            k_.Verbinde(act, [this, tun = b.tun] { (this->*tun)(); });
    // The status bar's default buttons open the same dialogs as the menu items.
    const std::pair<const char*, void (TBearbeitenSteuerung::*)()> kVorgabeKnoepfe[] = {
        {"SB_LineDefault", &TBearbeitenSteuerung::LinienVoreinstellung},
        {"SB_FillDefault", &TBearbeitenSteuerung::FlaechenVoreinstellung}};
    // Found by object name anywhere under the window. They are enabled here because no enabling
    // rule in Aktualisieren covers them.
    for (const auto& [name, tun] : kVorgabeKnoepfe)
        if (auto* b = k_.fenster ? k_.fenster->findChild<QToolButton*>(QString::fromLatin1(name))
                                 : nullptr) {
            b->setEnabled(true);
            connect(b, &QToolButton::clicked, this, [this, tun] { (this->*tun)(); });
        }
}

// A group counts as one element. Two selected elements, one of them a group, enable grouping and
// ungrouping; one selected component alone enables dissolving the component.
void TBearbeitenSteuerung::EigenschaftenFreigaben(const TEditor* s) {
    // Counted over the page's top level, as the commands see the selection.
    int markiert = 0, gruppen = 0, bauteile = 0;
    if (s)
        for (const TElementPtr& el : s->Elemente) {
            if (!el->Selected) continue;
            ++markiert;
            gruppen += el->Kind == ElementKind::Gruppe;
            bauteile += el->Kind == ElementKind::Bauteil;
        }
    // TB_Ausrichten is a tool button name, found through the action KnopfAktion registered under
    // it; aligning needs at least two selected elements.
    const std::pair<const char*, bool> regeln[] = {
        {"Nachvornestellen1", markiert > 0},
        {"Nachvornestellen2", markiert > 0},
        {"Nachhintenstellen1", markiert > 0},
        {"Nachhintenstellen2", markiert > 0},
        {"Eigenschaften1", markiert > 0 && !planErstesAus_},
        {"Bauteilerstellen1", markiert > 0},
        {"Einfrben1", markiert > 0},
        {"Elementeeinfrben1", markiert > 0},
        {"Strichstaerkeveraendern1", markiert > 0},
        {"Gruppebilden1", markiert > 1},
        {"Gruppebilden2", markiert > 1},
        {"TB_Ausrichten", markiert > 1},
        {"Gruppeauflsen1", gruppen > 0},
        {"Gruppeauflsen2", gruppen > 0},
        {"Bauteilauflsen1", markiert == 1 && bauteile == 1},
    };
    for (const auto& [name, an] : regeln)
        if (QAction* a = k_.Aktion(name)) a->setEnabled(an);
}

void TBearbeitenSteuerung::SeiteAendern(bool (*tun)(TEditor&)) {
    if (TEditor* s = k_.dok.Aktiv()) tun(*s);
    NachSeitenAenderung();
}

void TBearbeitenSteuerung::NachSeitenAenderung() {
    ansicht_.Neu();
    k_.rahmen.BefehleAktualisieren();
    k_.rahmen.Fenstertitel();
}

// The page menu's "Eigenschaften..." edits what lies where the menu was opened.
void TBearbeitenSteuerung::EigenschaftenBefehl() {
    // planPixel_ is where the page menu was last opened.
    EigenschaftenBei(planPixel_);
}

// When nothing lies under the pixel, no dialog opens.
void TBearbeitenSteuerung::EigenschaftenBei(QPoint pixel) {
    TEditor* s = k_.dok.Aktiv();
    if (!s) return;
    if (TElement* el = s->EigenschaftsZiel(pixel)) EigenschaftenBearbeiten(el);
}

void TBearbeitenSteuerung::EigenschaftenBearbeiten(TElement* el) {
    TEditor* s = k_.dok.Aktiv();
    if (!s || !el) return;
    // Built for this one edit, with the page's drawing dialogs and the symbol editor hook; it must
    // live until Eigenschaften has run the saving function.
    TFensterEigenschaften dialoge(k_.fenster, k_.dok, k_.dialoge);
    dialoge.zeichnen_ = s->ZeichenDialoge;
    dialoge.symbolEditor_ = OnSymbolEditor;
    Eigenschaften(*s, *el, dialoge);
    NachSeitenAenderung();
}

// The same dialogs without the page's drawing dialogs. Nothing is redrawn here; the caller gets
// the result.
bool TBearbeitenSteuerung::BauteilBearbeiten(TEditor& seite, TBauteil& b) {
    TFensterEigenschaften dialoge(k_.fenster, k_.dok, k_.dialoge);
    dialoge.symbolEditor_ = OnSymbolEditor;
    return BauteilEigenschaften(seite, b, dialoge);
}

void TBearbeitenSteuerung::BauteilErstellenBefehl() {
    TEditor* s = k_.dok.Aktiv();
    if (!s) return;
    // The view is refreshed first, so the new component shows under its property dialog.
    if (TBauteil* b = BauteilErstellen(*s)) {
        NachSeitenAenderung();
        EigenschaftenBearbeiten(b);
    }
}

void TBearbeitenSteuerung::EinfaerbenBefehl() {
    TEditor* s = k_.dok.Aktiv();
    if (!s) return;
    // The custom colours are loaded before the dialog, so it offers them. They are saved only
    // after a colour was chosen and applied; cancelling leaves the file alone.
    EigeneFarbenLaden(EigeneFarbenDatei());
    const QColor c = QColorDialog::getColor(Qt::black, k_.fenster);
    if (!c.isValid()) return;
    Einfaerben(*s, FromQColor(c));
    // A file that cannot be written is no reason to stop.
    EigeneFarbenSpeichern(EigeneFarbenDatei());
    NachSeitenAenderung();
}

void TBearbeitenSteuerung::StrichstaerkeBefehl() {
    TEditor* s = k_.dok.Aktiv();
    if (!s) return;
    // One dialog for the whole run, so that the last values stay.
    if (!strichDlg_) strichDlg_ = new TStrichstaerkeDlg(k_.fenster); // owned by the window
    if (strichDlg_->exec() != QDialog::Accepted) return;
    StrichstaerkeAendern(*s, strichDlg_->Werte());
    NachSeitenAenderung();
}

// Only the shared line defaults change here, from the dialog values. No page is needed; the
// default button is redrawn to match.
void TBearbeitenSteuerung::LinienVoreinstellung() {
    TPolyline probe; // carries the line defaults from its constructor
    TLineDlg dlg(k_.fenster);
    dlg.Laden(probe);
    if (dlg.exec() != QDialog::Accepted) return;
    const TLinienWerte w = dlg.Werte();
    TLineDefaults& d = Shared().LineDefaults;
    d.width = w.breite;
    d.color = w.farbe;
    d.color2 = w.farbe2;
    d.pattern = w.muster;
    d.twoColour = w.zweifarbig;
    d.startEnd = w.start;
    d.endEnd = w.ende;
    d.arrowSize = w.pfeilGroesse;
    VorgabeKnoepfeAnzeigen();
}

void TBearbeitenSteuerung::FlaechenVoreinstellung() {
    TRechteck probe;
    // The qualified call runs TElement's own ApplyDefaults, not any override in TRechteck, so the
    // sample starts from the shape defaults.
    probe.TElement::ApplyDefaults();
    TLuFDlg dlg(k_.fenster);
    dlg.Laden(probe);
    if (dlg.exec() != QDialog::Accepted) return;
    // The dialog writes into the sample, whose fields then become the shared shape defaults.
    dlg.Speichern(probe);
    TShapeDefaults& d = Shared().ShapeDefaults;
    d.lineColor = probe.PenColor;
    d.fillColor = probe.FillColor;
    d.width = probe.PenWidth;
    d.fillStyle = probe.FillStyle;
    d.noLine = probe.NoLine;
    d.noFill = probe.NoFill;
    VorgabeKnoepfeAnzeigen();
}

void TBearbeitenSteuerung::BeschriftungBefehl() {
    TEditor* s = k_.dok.Aktiv();
    if (!s) return;
    TBTFontDlg dlg(k_.fenster);
    // The selected components in page order, inside groups too: the last one's fonts show.
    std::function<void(const TElementList&, bool)> vorbelegen = [&](const TElementList& l,
                                                                    bool markiert) {
        for (const TElementPtr& el : l) {
            if (el->Kind == ElementKind::Gruppe)
                vorbelegen(static_cast<TGruppe&>(*el).Mitglieder, markiert || el->Selected);
            else if (el->Kind == ElementKind::Bauteil && (markiert || el->Selected))
                dlg.Vorbelegen(static_cast<const TBauteil&>(*el));
        }
    };
    vorbelegen(s->Elemente, false);
    if (dlg.exec() != QDialog::Accepted) return;
    const TSchrift bez = dlg.Bezeichner(), wert = dlg.Wert();
    // Project and page set the fonts of every component in their range; only the selected range
    // passes true to limit it to selected components.
    switch (dlg.Bereich()) {
    case TBeschriftungsBereich::Projekt:
        for (const auto& seite : k_.dok.Seiten) BauteilSchriften(*seite, bez, wert, false);
        break;
    case TBeschriftungsBereich::Seite:
        BauteilSchriften(*s, bez, wert, false);
        break;
    case TBeschriftungsBereich::Markierte:
        BauteilSchriften(*s, bez, wert, true);
        break;
    }
    NachSeitenAenderung();
}

bool TBearbeitenSteuerung::eventFilter(QObject* o, QEvent* e) {
    // The event filter drops keys while an element is being placed; everything else goes on to
    // QObject.
    if (PlatzierungSchluckt(e)) return true;
    return QObject::eventFilter(o, e);
}

// All three enabling steps read the same active page, which may be null.
void TBearbeitenSteuerung::Aktualisieren() {
    TEditor* s = k_.dok.Aktiv();
    EigenschaftenFreigaben(s);
    AuswahlFreigaben(s);
    AblageFreigaben(s);
}

// The two default buttons show what a new line and a new shape get: the line drawn by the
// element itself at scale 1, the shape as a small rectangle in its colours and fill.
void TBearbeitenSteuerung::VorgabeKnoepfeAnzeigen() {
    if (!k_.fenster) return;
    if (auto* b = k_.fenster->findChild<QToolButton*>(QStringLiteral("SB_LineDefault"))) {
        // The line image is 6 pixels smaller than the button each way: a 27 x 26 button gives 21 x
        // 20, with the line from x 4 to 17 at y 10.
        const QSize g = b->size() - QSize(6, 6);
        QPixmap bild(g);
        bild.fill(b->palette().color(QPalette::Button));
        {
            TPainterSurface s(&bild);
            s.SetzeGlatt(true);
            const TAbbildungScope abbildung({});
            TPolyline linie;
            ApplyLineDefaults(linie);
            linie.Punkte = {{4.f, float(g.height() / 2)},
                            {float(g.width() - 4), float(g.height() / 2)}};
            linie.Draw(s);
        }
        b->setIcon(bild);
        b->setIconSize(g);
    }
    if (auto* b = k_.fenster->findChild<QToolButton*>(QStringLiteral("SB_FillDefault"))) {
        const TShapeDefaults& f = Shared().ShapeDefaults;
        // A 21 x 21 image with a 15 x 20 rectangle from (1, 0), drawn in the default colours and
        // fill style.
        QPixmap bild(21, 21);
        bild.fill(b->palette().color(QPalette::Button));
        QPainter p(&bild);
        p.setPen(f.noLine ? QPen(Qt::NoPen) : QPen(FarbeAus(f.lineColor), 1));
        p.setBrush(f.noFill ? QBrush(Qt::NoBrush)
                            : QBrush(FarbeAus(f.fillColor), Pinselstil(f.fillStyle)));
        p.drawRect(1, 0, 15, 20);
        b->setIcon(bild);
        b->setIconSize(bild.size());
    }
}

} // namespace torvi
