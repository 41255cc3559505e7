// The main window's arranging and property commands: drawing order, groups, alignment,
// colour, pen width, component lettering, the line and fill defaults, and the property
// dialogs the page editor asks for by element kind.
#include "app/Form1.h"

#include "app/EditorView.h"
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
#include "editor/BauteilBearbeiten.h"
#include "elements/Bauteil.h"
#include "elements/PixelBitmap.h"
#include "elements/Polyline.h"
#include "elements/Rechteck.h"
#include "io/ProgrammOrdner.h"
#include "text/EigenschaftenTexte.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QColorDialog>
#include <QToolButton>

namespace torvi {

namespace {

// A dialog shown now whose values are stored later, after the page took its undo step.
template <class D, class E>
TEigenschaftenDialoge::TSpeichern Gezeigt(std::shared_ptr<D> dlg, E& el) {
    // The dialog is filled from the element before it is shown, and a cancelled dialog yields an
    // empty function, so the caller has nothing to store.
    dlg->Laden(el);
    if (dlg->exec() != QDialog::Accepted) return {};
    // The copied shared pointer keeps the dialog and its values alive until the returned function
    // runs; the element is held by reference, so it must still exist at that point.
    return [dlg, &el] { dlg->Speichern(el); };
}

// The property dialogs on top of the main window.
class TFensterEigenschaften : public TEigenschaftenDialoge {
public:
    // Keeps references to the document and the prompt handler, so both must outlive this object;
    // callers build one per edit, on the stack.
    TFensterEigenschaften(QWidget* fenster, TDokument& dok, TRueckfragen& rueckfragen)
        : fenster_(fenster), dok_(dok), rueckfragen_(rueckfragen) {}

    // Lines get the line dialog, while outlines go to the line-and-fill dialog below.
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
    // Contact and component dialogs read their text sources from the document's variables and the
    // USERTEXT.DAT file in the program folder.
    TSpeichern Kontakt(TKontakt& k) override {
        auto dlg = std::make_shared<TKontaktDlg>(fenster_, &rueckfragen_);
        dlg->Quellen = Quellen();
        return Gezeigt(dlg, k);
    }
    TSpeichern Bauteil(TBauteil& b) override {
        auto dlg = std::make_shared<TBauteilDlg>(fenster_, &rueckfragen_);
        dlg->Quellen = Quellen();
        // An empty symbolEditor_ is passed on as is; its effect in the dialog is not decided here.
        dlg->OnSymbolEditor = symbolEditor_;
        return Gezeigt(dlg, b);
    }
    // The open-picture dialog of the picture tool; the new picture fills the old one's place.
    TSpeichern Bild(TPixelBitmap& b) override {
        // Without drawing dialogs no file can be chosen, so the edit ends without a store step.
        const std::optional<QString> datei = zeichnen_ ? zeichnen_->BildWaehlen() : std::nullopt;
        if (!datei) return {};
        auto neu = std::make_shared<TPixelBitmap>();
        // The new picture is placed at the old one's first corner; if it cannot be read, an error
        // is shown and nothing is stored.
        if (!neu->LoadPicture(*datei, b.Ecken[0])) {
            rueckfragen_.Meldung(TMeldungsArt::Fehler, Tr3(kBitmapNichtLesbar));
            return {};
        }
        // The loaded picture lives in the shared pointer until the store step hands it to the old
        // element.
        return [neu, &b] { BildUebernehmen(b, *neu); };
    }

    // Public so the caller can set them after construction; zeichnen_ stays null when components
    // are edited through BauteilBearbeiten.
    TZeichenDialoge* zeichnen_ = nullptr;
    std::function<bool(TBauteil&)> symbolEditor_;

private:
    TExTextQuellen Quellen() const {
        return {&dok_.Variablen, ProgrammDatei(QStringLiteral("USERTEXT.DAT"))};
    }
    std::shared_ptr<TTextDlg> TextDialog() {
        auto dlg = std::make_shared<TTextDlg>(fenster_, &rueckfragen_);
        dlg->Quellen = Quellen();
        dlg->OnLinkZiele = [this] { return LinkZiele(dok_); };
        return dlg;
    }

    QWidget* fenster_;
    TDokument& dok_;
    TRueckfragen& rueckfragen_;
};

struct TAnordnung {
    const char* name;
    bool (*tun)(TEditor&);
};

// Menu and context entries that do the same thing share one function; any name the command table
// lacks is skipped when connecting.
const TAnordnung kAnordnungen[] = {
    {"Nachvornestellen1", NachVorne},      {"Nachvornestellen2", NachVorne},
    {"Nachhintenstellen1", NachHinten},    {"Nachhintenstellen2", NachHinten},
    {"Gruppebilden1", GruppeBilden},       {"Gruppebilden2", GruppeBilden},
    {"Gruppeauflsen1", GruppeAufloesen},   {"Gruppeauflsen2", GruppeAufloesen},
    {"Bauteilauflsen1", BauteilAufloesen},
};

// The order is the alignment mode: position plus one is passed to Ausrichten, so
// "Linksausrichten1" is mode 3.
const char* const kAusrichtungen[] = {"Obenausrichten1",
                                      "Untenausrichten1",
                                      "Linksausrichten1",
                                      "Rechtsausrichten1",
                                      "HorizontalMittigausrichten1",
                                      "VertikalMittigausrichten1"};

struct TFensterBefehl {
    const char* name;
    void (TForm1::*tun)();
};

const TFensterBefehl kEigenschaftsBefehle[] = {
    {"Einfrben1", &TForm1::EinfaerbenBefehl},
    {"Elementeeinfrben1", &TForm1::EinfaerbenBefehl},
    {"Strichstaerkeveraendern1", &TForm1::StrichstaerkeBefehl},
    {"LinienVoreinstellung1", &TForm1::LinienVoreinstellung},
    {"FlchenVoreinstellung1", &TForm1::FlaechenVoreinstellung},
    {"Beschriftung1", &TForm1::BeschriftungBefehl},
    {"Bauteilerstellen1", &TForm1::BauteilErstellenBefehl},
    {"Eigenschaften1", &TForm1::EigenschaftenBefehl},
};

} // namespace

void TForm1::EigenschaftenVerbinden() {
    for (const TAnordnung& a : kAnordnungen)
        if (QAction* act = befehle_->Aktion(QString::fromLatin1(a.name)))
            VerbindeBefehl(act, [this, tun = a.tun] { SeiteAendern(tun); });
    // The mode runs from 1 to 6 and indexes the table at modus - 1.
    for (int modus = 1; modus <= 6; ++modus)
        if (QAction* act = befehle_->Aktion(QString::fromLatin1(kAusrichtungen[modus - 1])))
            VerbindeBefehl(act, [this, modus] {
                // The refresh runs even when no page is active.
                if (TEditor* s = dok_.Aktiv()) Ausrichten(*s, modus);
                NachSeitenAenderung();
            });
    for (const TFensterBefehl& b : kEigenschaftsBefehle)
        if (QAction* act = befehle_->Aktion(QString::fromLatin1(b.name)))
            VerbindeBefehl(act, [this, tun = b.tun] { (this->*tun)(); });
    // The status bar's default buttons open the same dialogs as the menu items.
    const std::pair<const char*, void (TForm1::*)()> kVorgabeKnoepfe[] = {
        {"SB_LineDefault", &TForm1::LinienVoreinstellung},
        {"SB_FillDefault", &TForm1::FlaechenVoreinstellung}};
    // Each button is enabled here, so it stays usable only when found.
    for (const auto& [name, tun] : kVorgabeKnoepfe)
        if (auto* b = findChild<QToolButton*>(QString::fromLatin1(name))) {
            b->setEnabled(true);
            connect(b, &QToolButton::clicked, this, [this, tun] { (this->*tun)(); });
        }
}

void TForm1::EigenschaftenFreigaben(const TEditor* s) {
    // Counted over the page's top level, as the commands see the selection.
    int markiert = 0, gruppen = 0, bauteile = 0;
    // With no page every count stays zero, so every listed action is switched off.
    if (s)
        for (const TElementPtr& el : s->Elemente) {
            // Only top-level elements count. Example: one selected group of two components gives
            // markiert 1, gruppen 1, bauteile 0, so grouping is off, ungrouping is on, and
            // dissolving a component is off.
            if (!el->Selected) continue;
            ++markiert;
            gruppen += el->Kind == ElementKind::Gruppe;
            bauteile += el->Kind == ElementKind::Bauteil;
        }
    // "Eigenschaften1" is also off while planErstesAus_ is set, even with a selection.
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
        if (QAction* a = befehle_->Aktion(QString::fromLatin1(name))) a->setEnabled(an);
}

// The operation's bool result is ignored; view, commands and title are refreshed either way.
void TForm1::SeiteAendern(bool (*tun)(TEditor&)) {
    if (TEditor* s = dok_.Aktiv()) tun(*s);
    NachSeitenAenderung();
}

// Repaint first, then command states, then the title.
void TForm1::NachSeitenAenderung() {
    ansicht_->Neu();
    BefehleAktualisieren();
    Fenstertitel();
}

// The page menu's "Eigenschaften..." edits what lies where the menu was opened.
void TForm1::EigenschaftenBefehl() {
    // planPixel_ is the position the page menu was opened at.
    EigenschaftenBei(planPixel_);
}

void TForm1::EigenschaftenBei(QPoint pixel) {
    TEditor* s = dok_.Aktiv();
    if (!s) return;
    // When nothing lies under that pixel, no dialog opens.
    if (TElement* el = s->EigenschaftsZiel(pixel)) EigenschaftenBearbeiten(el);
}

void TForm1::EigenschaftenBearbeiten(TElement* el) {
    TEditor* s = dok_.Aktiv();
    if (!s || !el) return;
    // Built for each edit; the page's drawing dialogs are handed over so picture elements can
    // choose a new file.
    TFensterEigenschaften dialoge(this, dok_, *dialoge_);
    dialoge.zeichnen_ = s->ZeichenDialoge;
    dialoge.symbolEditor_ = OnSymbolEditor;
    Eigenschaften(*s, *el, dialoge);
    NachSeitenAenderung();
}

// No drawing dialogs and no refresh here; the result goes back to the caller, which decides what
// to redraw.
bool TForm1::BauteilBearbeiten(TEditor& seite, TBauteil& b) {
    TFensterEigenschaften dialoge(this, dok_, *dialoge_);
    dialoge.symbolEditor_ = OnSymbolEditor;
    return BauteilEigenschaften(seite, b, dialoge);
}

void TForm1::BauteilErstellenBefehl() {
    TEditor* s = dok_.Aktiv();
    if (!s) return;
    // The new component is drawn first, then its property dialog opens on it.
    if (TBauteil* b = BauteilErstellen(*s)) {
        NachSeitenAenderung();
        EigenschaftenBearbeiten(b);
    }
}

void TForm1::EinfaerbenBefehl() {
    TEditor* s = dok_.Aktiv();
    if (!s) return;
    // The stored custom colours are loaded before the dialog so it offers them; the dialog starts
    // at black and returns an invalid colour on cancel.
    EigeneFarbenLaden(EigeneFarbenDatei());
    const QColor c = QColorDialog::getColor(Qt::black, this);
    if (!c.isValid()) return;
    Einfaerben(*s, FromQColor(c));
    // A file that cannot be written is no reason to stop.
    EigeneFarbenSpeichern(EigeneFarbenDatei());
    NachSeitenAenderung();
}

void TForm1::StrichstaerkeBefehl() {
    TEditor* s = dok_.Aktiv();
    if (!s) return;
    // One dialog for the whole run, so that the last values stay.
    if (!strichDlg_) strichDlg_ = new TStrichstaerkeDlg(this); // owned by the window
    if (strichDlg_->exec() != QDialog::Accepted) return;
    StrichstaerkeAendern(*s, strichDlg_->Werte());
    NachSeitenAenderung();
}

void TForm1::LinienVoreinstellung() {
    TPolyline probe; // carries the line defaults from its constructor
    TLineDlg dlg(this);
    dlg.Laden(probe);
    if (dlg.exec() != QDialog::Accepted) return;
    // The dialog values are copied field by field into the shared defaults, which new lines start
    // from, and the status bar button is redrawn.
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

void TForm1::FlaechenVoreinstellung() {
    TRechteck probe;
    // The qualified call runs TElement's version and skips any override in TRechteck, so the probe
    // starts from the shared defaults.
    probe.TElement::ApplyDefaults();
    TLuFDlg dlg(this);
    dlg.Laden(probe);
    if (dlg.exec() != QDialog::Accepted) return;
    // The dialog writes back into the probe, which is then read for the shape defaults.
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

void TForm1::BeschriftungBefehl() {
    TEditor* s = dok_.Aktiv();
    if (!s) return;
    TBTFontDlg dlg(this);
    // The selected components in page order, inside groups too: the last one's fonts show.
    std::function<void(const TElementList&, bool)> vorbelegen = [&](const TElementList& l,
                                                                    bool markiert) {
        // The flag is passed down, so members of a selected group count even when not selected
        // themselves; each match overwrites the previous preset, so the last one in page order
        // shows.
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
    // Project applies to every page, page to the active page's components, and selected only to
    // selected ones (the last argument true).
    switch (dlg.Bereich()) {
    case TBeschriftungsBereich::Projekt:
        for (const auto& seite : dok_.Seiten) BauteilSchriften(*seite, bez, wert, false);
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

} // namespace torvi
