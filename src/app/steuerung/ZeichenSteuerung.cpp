// The drawing switches, grid, zoom, rulers, origin and the status bar's pointer texts.
#include "app/steuerung/ZeichenSteuerung.h"

#include "app/EditorView.h"
#include "app/Lineal.h"
#include "app/commands/BefehlTabellen.h"
#include "app/commands/Befehle.h"
#include "app/commands/Symbole.h"
#include "dialogs/MeldungsBoxen.h"
#include "dialogs/RasterDlg.h"
#include "dialogs/TextDlg.h"
#include "dialogs/TextRectDlg.h"
#include "dialogs/VieleckDlg.h"
#include "elements/SharedState.h"
#include "elements/TextRect.h"
#include "io/ProgrammOrdner.h"
#include "text/ZeichnenTexte.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <cmath>

namespace torvi {

namespace {

// A single filter with no language choice, passed to the open dialog as it is.
constexpr const char* kBildFilter = "Bitmaps (*.BMP *.JPG *.JPEG *.bmp *.jpg *.jpeg)";
// The grid label's prefix in the three languages, chosen by Tr3.
constexpr TText3 kRaster{"Raster: ", "Grid:   ", "Grille:   "};

// The drawing tools' dialogs on top of the main window.
class TFensterZeichenDialoge : public TZeichenDialoge {
public:
    // bildOrdner is held by reference; the constructor receives the settings' Bitmap_Verz, so each
    // folder BildWaehlen remembers ends up in the settings.
    TFensterZeichenDialoge(QWidget* fenster, TDokument& dok, TFensterDialoge& dialoge,
                           QString& bildOrdner)
        : fenster_(fenster), dok_(dok), dialoge_(dialoge), bildOrdner_(bildOrdner),
          meldungen_(fenster) {}

    bool TextEingeben(TTextEingabe& e) override {
        TTextDlg dlg(fenster_, &meldungen_);
        // The dialog's text sources are the document's user variables and the program file
        // USERTEXT.DAT.
        dlg.Quellen = {&dok_.Variablen, ProgrammDatei(QStringLiteral("USERTEXT.DAT"))};
        // Link targets are collected from the document only when the dialog asks for them.
        dlg.OnLinkZiele = [this] { return LinkZiele(dok_); };
        TText t;
        t.SetTextAndFont(e.Text, e.Schrift, e.Rechtsbuendig, e.Schrift.Height);
        t.IstLinkZiel = e.Link;
        t.LinkZiel = e.LinkZiel;
        dlg.Laden(t);
        // On cancel, `e` is left exactly as it came and false is returned.
        if (dlg.exec() != QDialog::Accepted) return false;
        dlg.Speichern(t);
        e.Text = t.Text;
        // Font and alignment come from the dialog itself; text and link come from `t` after
        // Speichern.
        e.Schrift = dlg.Schrift();
        e.Rechtsbuendig = dlg.Rechts();
        e.Link = t.IstLinkZiel;
        e.LinkZiel = t.LinkZiel;
        return true;
    }

    bool TextRahmenEingeben(TTextRahmenEingabe& e) override {
        TTextRectDlg dlg(fenster_);
        TTextRect r;
        // The entry is copied into a TTextRect, edited, and copied back only on accept, as in
        // TextEingeben.
        r.SetLines(e.Zeilen, e.Schrift, e.Schrift.Height, e.Ausrichtung);
        dlg.Laden(r);
        if (dlg.exec() != QDialog::Accepted) return false;
        dlg.Speichern(r);
        e.Zeilen = r.Zeilen;
        e.Schrift = dlg.Schrift();
        e.Ausrichtung = r.Ausrichtung;
        return true;
    }

    std::optional<QString> BildWaehlen() override {
        const QString start =
            !bildOrdner_.isEmpty() && QDir(bildOrdner_).exists() ? bildOrdner_ : QString();
        const QString datei = dialoge_.DateiZumOeffnen(QString::fromLatin1(kBildFilter), start);
        if (datei.isEmpty()) return std::nullopt;
        // The folder is remembered only when a file was chosen.
        bildOrdner_ = QFileInfo(datei).absolutePath();
        return datei;
    }

    // Reads the shape from the kept dialog; the first call creates that dialog without showing it.
    TSpezialform Spezialform() override { return Vieleck().Form(); }

    bool SpezialformWaehlen() override { return Vieleck().exec() == QDialog::Accepted; }

    void Meldung(const QString& text) override {
        meldungen_.Meldung(TMeldungsArt::Information, text);
    }

private:
    // Kept for the run, so that the shape and its values stay from one use to the next.
    TVieleckDlg& Vieleck() {
        // The QPointer is null again once the window has deleted the dialog, and a new dialog is
        // made then.
        if (!vieleck_) vieleck_ = new TVieleckDlg(fenster_);
        return *vieleck_;
    }

    QWidget* fenster_;
    TDokument& dok_;
    TFensterDialoge& dialoge_;
    QString& bildOrdner_;
    TMeldungsBoxen meldungen_;
    QPointer<TVieleckDlg> vieleck_; // owned by the window as its Qt child
};

// A label that reports its left click.
class TKlickFilter : public QObject {
public:
    // As a child of the label, the filter is deleted together with it.
    TKlickFilter(QObject* parent, std::function<void()> tun)
        : QObject(parent), tun_(std::move(tun)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // Only the left button's release is consumed; every other event passes on.
        if (e->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            tun_();
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> tun_;
};

// The three on/off switches: their menu item, their button and its two images.
struct TFangSchalter {
    const char* aktion;
    const char* knopf;
    // Selects which flag of TFangEinstellungen this switch toggles.
    bool TFangEinstellungen::*wert;
    // bildAn and bildAus are indices handed to ToolsSymbol, for the on and off state.
    int bildAn;
    int bildAus;
};

const TFangSchalter kFangSchalter[] = {
    {"Rasterfang1", "SB_Rasterfang", &TFangEinstellungen::RasterFang, 27, 28},
    {"Gummiband1", "SB_Gummiband", &TFangEinstellungen::Gummiband, 36, 37},
    {"Anschlussfang1", "SB_AnschlussFang", &TFangEinstellungen::AnschlussFang, 38, 39},
};

// The angle menu's fixed values in tenths of a degree, by item.
const char* const kWinkelPunkte[] = {"N51", "N101", "N151", "N301", "N451", "N901", "Aus1"};

// The grid menu's and the origin menu's items carry their value as tag.
const char* const kRasterPunkte[] = {"N110mm1", "N02mm1", "N05mm1", "N1mm1",
                                     "N2mm1",   "N25mm1", "N5mm1",  "N10mm1"};
// The item's data is passed to UrsprungSetzen, which accepts 1 to 4 in this corner order.
const char* const kUrsprungPunkte[] = {"Obenlinks1", "Untenlinks1", "Obenrechts1", "Untenrechts1"};

struct TZoomBefehl {
    const char* name;
    // The zoom command is a member of TEditor, called on the active page.
    void (TEditor::*zoom)();
};

const TZoomBefehl kZoomBefehle[] = {
    {"ZoomBlatt1", &TEditor::ZoomBlatt},
    {"ZoomElemente1", &TEditor::ZoomElemente},
    {"ZoommarkierteElemente1", &TEditor::ZoomMarkierte},
};

QString WinkelText(int32_t wert) {
    // Zero or a negative value shows the "off" text.
    if (wert <= 0) return Tr3(texte::kWinkelAus);
    // Tenths become degrees; 'g' drops trailing zeros. Example: 150 gives "15°" and 75 gives
    // "7.5°", with the locale's decimal sign.
    return QLocale().toString(wert / 10.0, 'g', 6) + QStringLiteral("°");
}

} // namespace

TZeichenSteuerung::TZeichenSteuerung(const TSteuerungsKontext& k, const TZeichenTeile& t)
    : k_(k), t_(t) {
    for (const char* name : kRasterPunkte) {
        QAction* a = k_.Aktion(name);
        k_.Verbinde(a, [this, a] {
            // The item's data becomes the active page's grid step. The label and the view are
            // refreshed even when there is no page.
            if (TEditor* s = k_.dok.Aktiv()) s->SetzeRaster(a->data().toInt());
            RasterAnzeige();
            t_.ansicht->Neu();
        });
    }
    for (const char* name : kUrsprungPunkte) {
        QAction* a = k_.Aktion(name);
        k_.Verbinde(a, [this, a] { UrsprungSetzen(a->data().toInt()); });
    }
    for (const TZoomBefehl& z : kZoomBefehle)
        k_.Verbinde(z.name, [this, zoom = z.zoom] { Zoomen(zoom); });
    k_.Verbinde("Lineale1", [this] { LinealeUmschalten(); });
    k_.Verbinde("Textgltten1", [this] { TextGlaettenUmschalten(); });
    // The zoom button only opens its menu.
    if (QAction* a = k_.Aktion("TB_ZoomFunction")) a->setEnabled(true);
    for (const TWerkzeugWahl& w : Werkzeugwahl()) {
        const int werkzeug = w.Werkzeug;
        // Each tool's action is connected to WerkzeugKnopf with that tool's number.
        k_.Verbinde(w.Knopf, [this, werkzeug] { WerkzeugKnopf(werkzeug); });
    }
    for (const TFangSchalter& f : kFangSchalter) {
        const auto wert = f.wert;
        k_.Verbinde(f.aktion, [this, wert] { FangUmschalten(wert); });
        if (QToolButton* b = Knopf(f.knopf)) {
            b->setEnabled(true);
            // The bar's button is connected directly as well as its menu action. Both go through
            // FangUmschalten.
            connect(b, &QToolButton::clicked, this, [this, wert] { FangUmschalten(wert); });
        }
    }
    // The two magnet-line switches are flags of the same settings and toggle the same way.
    const std::pair<const char*, bool TFangEinstellungen::*> magnet[] = {
        {"Magnetlinienfixieren1", &TFangEinstellungen::MagnetlinienFixiert},
        {"Magnetlinienausblenden1", &TFangEinstellungen::MagnetlinienAusgeblendet}};
    for (const auto& [name, wert] : magnet)
        k_.Verbinde(name, [this, wert = wert] { FangUmschalten(wert); });
    for (const bool vertikal : {true, false})
        k_.Verbinde(vertikal ? "NeueHilfslinie1" : "NeueHilfslinieHorizontal1",
                    [this, vertikal] { NeueMagnetlinie(vertikal); });
    if (QMenu* m = k_.befehle.Menue(QStringLiteral("Magnetlinien1")))
        connect(m, &QMenu::aboutToShow, this, [this] { MagnetMenueAnzeigen(); });
    k_.Verbinde("Rastereinstellen1", [this] { RasterDialog(); });
    // The angle menu acts on the button that opened it.
    for (const bool dreh : {false, true}) {
        QToolButton* b = Knopf(dreh ? "SB_Drehwinkelfang" : "SB_Winkelfang");
        if (!b) continue;
        // The button's own menu is removed, so a click emits clicked and WinkelMenue places the
        // popup itself.
        b->setMenu(nullptr);
        b->setEnabled(true);
        connect(b, &QToolButton::clicked, this, [this, dreh] { WinkelMenue(dreh); });
    }
    for (const char* name : kWinkelPunkte) {
        QAction* a = k_.Aktion(name);
        // winkelDreh_, set by the last WinkelMenue, decides which of the two angles the item sets.
        k_.Verbinde(a, [this, a] { WinkelSetzen(winkelDreh_, a->data().toInt()); });
    }
    // The edit item also uses the angle of the button that last opened the menu.
    k_.Verbinde("NEditWinkelFang", [this] { WinkelDialog(winkelDreh_); });
    // The grid menu checks the active page's grid step when it opens; it is also the grid
    // and zoom labels' context menu, and a click on the grid label opens it.
    if (QMenu* m = k_.befehle.Menue(QStringLiteral("Popup_Raster"))) {
        connect(m, &QMenu::aboutToShow, this, [this] { RasterMenueHaken(); });
        // Both labels open the grid popup as their context menu.
        for (QLabel* l : {t_.raster, t_.zoom}) {
            l->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(l, &QWidget::customContextMenuRequested, this,
                    [l, m](QPoint p) { m->popup(l->mapToGlobal(p)); });
        }
        // The grid label's left click is handled in eventFilter.
        t_.raster->installEventFilter(this);
    }
    // The filter is the zoom label's child; a left click opens the zoom dialog.
    t_.zoom->installEventFilter(new TKlickFilter(t_.zoom, [this] { ZoomDialog(); }));
    // The top ruler gives horizontal magnet lines, the left one vertical ones.
    t_.horz->OnZiehen = [this](QPoint g, bool los) { LinealMagnet(false, g, los); };
    t_.vert->OnZiehen = [this](QPoint g, bool los) { LinealMagnet(true, g, los); };
    // A left drag moves the origin over the page; the corners are in the context menu.
    t_.nullpunkt->installEventFilter(this);
    // Scrolling or zooming in the view updates the rulers and the zoom label.
    t_.ansicht->OnVerschoben = [this] {
        LinealeAktualisieren();
        ZoomAnzeige();
    };
    t_.ansicht->OnZeigerWeg = [this] { ZeigerWeg(); };
    // The dialogs receive the settings' bitmap folder by reference.
    zeichenDialoge_ = std::make_unique<TFensterZeichenDialoge>(k_.fenster, k_.dok, k_.dialoge,
                                                               k_.einst.Bitmap_Verz);
    // The rulers start out shown, and the check mark matches that.
    if (QAction* a = k_.Aktion("Lineale1")) a->setChecked(true);
}

TZeichenSteuerung::~TZeichenSteuerung() {
    // The view and the rulers may outlive this controller by a moment.
    t_.ansicht->OnVerschoben = nullptr;
    t_.ansicht->OnZeigerWeg = nullptr;
    t_.horz->OnZiehen = nullptr;
    t_.vert->OnZiehen = nullptr;
}

QToolButton* TZeichenSteuerung::Knopf(const char* name) const {
    // Looked up by object name among the bar's children on every call; returns null when there is
    // none.
    return t_.leiste->findChild<QToolButton*>(QString::fromLatin1(name));
}

void TZeichenSteuerung::BlattVerbinden(TEditor& seite) {
    // Each page gets the controller's own fang_ handle, so one switch toggled here reaches every
    // connected page.
    seite.FangEinstellungen = fang_;
    TZeichenDialoge* gezielt = k_.dialoge.Zeichnen();
    // Drawing dialogs the main dialogs supply come first; otherwise the window's own are used.
    seite.ZeichenDialoge = gezielt ? gezielt : zeichenDialoge_.get();
    seite.OnWerkzeugBeendet = [this](TEditor& s) {
        // Each callback first checks that its page is the active one, so reports from background
        // pages are ignored. Here the end of a tool returns to tool 0.
        if (&s == k_.dok.Aktiv()) WerkzeugKnopf(0);
    };
    seite.OnZeichnenAktiv = [this](TEditor& s) {
        // Starting or ending a multipoint drawing locks or unlocks the widgets.
        if (&s == k_.dok.Aktiv()) ZeichnenAktiv(s.MehrpunktZeichnen);
    };
    seite.OnAnsichtVerschoben = [this](TEditor& s, bool, bool) {
        if (&s == k_.dok.Aktiv()) k_.rahmen.AnsichtAktualisieren();
    };
    seite.OnStatus = [this](TEditor& s, const TStatusInfo& info) {
        if (&s != k_.dok.Aktiv()) return;
        ZoomAnzeige();
        StatusTexte(info);
    };
    // The identifier and value labels name what the pointer is over.
    seite.OnHinweis = [this](TEditor& s, const QString& erster, TFarbe farbe,
                             const QString& zweiter) {
        if (&s == k_.dok.Aktiv()) Hinweis(erster, farbe, zweiter);
    };
}

void TZeichenSteuerung::WerkzeugKnopf(int werkzeug) {
    // The two hint lines show the texts of the chosen tool, if the table holds any.
    for (const texte::TWerkzeugHinweis& h : texte::kWerkzeugHinweise) {
        if (h.Werkzeug != werkzeug) continue;
        t_.hint2->clear();
        t_.hint1->setText(Tr3(h.Zeile1));
        t_.hint2->setText(Tr3(h.Zeile2));
    }
    if (werkzeug == int(TWerkzeug::Vieleck)) {
        TEditor* s = k_.dok.Aktiv();
        TZeichenDialoge* d = s ? s->ZeichenDialoge : nullptr;
        // The polygon tool first asks for its shape. A missing dialog or a cancel falls back to
        // tool 0, which the recursive call handles like any other tool.
        if (!d || !d->SpezialformWaehlen()) {
            WerkzeugKnopf(0);
            return;
        }
    }
    WerkzeugWaehlen(werkzeug);
}

void TZeichenSteuerung::WerkzeugWaehlen(int werkzeug) {
    // Sets the page's tool, checks the tool's action, and tells the view.
    if (TEditor* s = k_.dok.Aktiv()) s->SetzeWerkzeug(TWerkzeug(werkzeug));
    for (const TWerkzeugWahl& w : Werkzeugwahl())
        if (w.Werkzeug == werkzeug)
            if (QAction* a = k_.Aktion(w.Knopf)) a->setChecked(true);
    t_.ansicht->SetzeWerkzeug(werkzeug);
}

void TZeichenSteuerung::ZeichnenAktiv(bool aktiv) {
    // Only widgets that were enabled are disabled and remembered, so ending the drawing restores
    // just those.
    if (aktiv) {
        gesperrt_.clear();
        for (QWidget* w : t_.sperrbar)
            if (w->isEnabled()) {
                w->setEnabled(false);
                gesperrt_.emplace_back(w);
            }
        return;
    }
    // QPointer skips widgets deleted in the meantime. The full command update then sets the right
    // enabling again.
    for (const QPointer<QWidget>& w : gesperrt_)
        if (w) w->setEnabled(true);
    gesperrt_.clear();
    k_.rahmen.BefehleAktualisieren();
}

bool TZeichenSteuerung::Taste(const QKeyEvent& e, bool gedrueckt) {
    // Holding space switches to the zoom tool for a moment; releasing it returns to the tool that
    // was in use. Auto-repeats are ignored.
    if (e.key() == Qt::Key_Space && !e.isAutoRepeat()) {
        const TEditor* s = k_.dok.Aktiv();
        if (!gedrueckt) {
            // A release with no remembered tool is left to others.
            if (!leertasteWerkzeug_) return false;
            WerkzeugWaehlen(*leertasteWerkzeug_);
            leertasteWerkzeug_.reset();
            return true;
        }
        // Not while a gesture or a drawing runs, nor a second time while the key is held.
        if (!s || leertasteWerkzeug_ || s->AktuellesWerkzeug() == TWerkzeug::Zoom ||
            s->MehrpunktZeichnen || s->TasteGedrueckt)
            return false;
        // The tool is remembered before switching; the release restores it and clears it.
        leertasteWerkzeug_ = s->Werkzeug;
        WerkzeugWaehlen(int(TWerkzeug::Zoom));
        return true;
    }
    // The keypad's plus and minus zoom in and out.
    const bool zoomTaste = (e.modifiers() & Qt::KeypadModifier) &&
                           (e.key() == Qt::Key_Plus || e.key() == Qt::Key_Minus);
    // Only a keypad press with an active page zooms; anything else is not consumed.
    if (!gedrueckt || !zoomTaste || !k_.dok.Aktiv()) return false;
    Zoomen(e.key() == Qt::Key_Plus ? &TEditor::ZoomRein : &TEditor::ZoomRaus);
    return true;
}

void TZeichenSteuerung::FangUmschalten(bool TFangEinstellungen::*schalter) {
    // The flag lives in the shared settings, so every page sees the change.
    fang_.get()->*schalter = !(fang_.get()->*schalter);
    // Hidden or fixed lines can no longer be selected; a selected one would stay deletable.
    const bool magnet = schalter == &TFangEinstellungen::MagnetlinienAusgeblendet ||
                        schalter == &TFangEinstellungen::MagnetlinienFixiert;
    if (magnet)
        if (TEditor* s = k_.dok.Aktiv()) {
            s->AllesDemarkieren();
            s->NeuMalen(true);
        }
    SchalterAnzeigen();
    t_.ansicht->Neu();
}

void TZeichenSteuerung::WinkelMenue(bool dreh) {
    winkelDreh_ = dreh;
    QMenu* m = k_.befehle.Menue(QStringLiteral("Popup_Winkel"));
    if (!m) return;
    // A negative value is compared as 0.
    const int32_t wert = dreh ? fang_->DrehWinkelFang : fang_->WinkelFang;
    bool getroffen = false;
    for (const char* name : kWinkelPunkte)
        if (QAction* a = k_.Aktion(name)) {
            // Only the item whose data equals the value is checked. A value no item has, say 200,
            // checks NEditWinkelFang instead.
            const bool an = a->data().toInt() == std::max(wert, 0);
            a->setChecked(an);
            getroffen = getroffen || an;
        }
    if (QAction* a = k_.Aktion("NEditWinkelFang")) a->setChecked(!getroffen);
    // The popup opens just below the button, or at the pointer when the button is missing.
    if (QToolButton* b = Knopf(dreh ? "SB_Drehwinkelfang" : "SB_Winkelfang"))
        m->popup(b->mapToGlobal(QPoint(0, b->height())));
    else
        m->popup(QCursor::pos());
}

void TZeichenSteuerung::WinkelSetzen(bool dreh, int32_t wert) {
    (dreh ? fang_->DrehWinkelFang : fang_->WinkelFang) = wert;
    SchalterAnzeigen();
}

void TZeichenSteuerung::WinkelDialog(bool dreh) {
    const int32_t jetzt = dreh ? fang_->DrehWinkelFang : fang_->WinkelFang;
    TWertFrage f;
    f.Titel = Tr3(dreh ? texte::kDrehwinkelfangTitel : texte::kWinkelfangTitel);
    // The user enters degrees from 0 to 90, with the current value as the default.
    f.Min = 0;
    f.Max = 90;
    f.Vorgabe = jetzt / 10.0;
    if (const std::optional<double> v = k_.dialoge.WertEingabe(f))
        WinkelSetzen(dreh, int32_t(std::lround(*v * 10)));
}

void TZeichenSteuerung::SchalterAnzeigen() {
    for (const TFangSchalter& f : kFangSchalter) {
        const bool an = fang_.get()->*f.wert;
        if (QAction* a = k_.Aktion(f.aktion)) a->setChecked(an);
        if (QToolButton* b = Knopf(f.knopf)) {
            b->setIcon(ToolsSymbol(an ? f.bildAn : f.bildAus));
            // Buttons are made checkable here, so their checked state can show the switch.
            b->setCheckable(true);
            b->setChecked(an);
        }
    }
    for (const bool dreh : {false, true})
        if (QToolButton* b = Knopf(dreh ? "SB_Drehwinkelfang" : "SB_Winkelfang"))
            b->setText(WinkelText(dreh ? fang_->DrehWinkelFang : fang_->WinkelFang));
    // Also syncs the smoothing check mark and the magnet menu from the current state.
    if (QAction* a = k_.Aktion("Textgltten1")) a->setChecked(t_.ansicht->TextGlaettung);
    MagnetMenueAnzeigen();
}

void TZeichenSteuerung::MagnetMenueAnzeigen() {
    const bool frei = !fang_->MagnetlinienAusgeblendet && !fang_->MagnetlinienFixiert;
    for (const char* name : {"NeueHilfslinie1", "NeueHilfslinieHorizontal1"})
        if (QAction* a = k_.Aktion(name)) a->setEnabled(frei);
    if (QAction* a = k_.Aktion("Magnetlinienfixieren1")) a->setChecked(fang_->MagnetlinienFixiert);
    if (QAction* a = k_.Aktion("Magnetlinienausblenden1"))
        a->setChecked(fang_->MagnetlinienAusgeblendet);
}

void TZeichenSteuerung::FangLaden() {
    fang_->WinkelFang = k_.einst.WinkelFang;
    fang_->DrehWinkelFang = k_.einst.DrehWinkelFang;
    fang_->RasterFang = k_.einst.RasterFang;
    fang_->Gummiband = k_.einst.Gummiband;
    fang_->AnschlussFang = k_.einst.AnschlussFang;
    // Grid contrast is a view setting loaded along with the switches. The magnet-line flags are
    // not taken from the settings.
    t_.ansicht->KontrastRaster = k_.einst.Kontrast;
    SchalterAnzeigen();
}

void TZeichenSteuerung::FangSichern() {
    // The reverse of FangLaden, except for the contrast, which RasterDialog writes directly.
    k_.einst.WinkelFang = fang_->WinkelFang;
    k_.einst.DrehWinkelFang = fang_->DrehWinkelFang;
    k_.einst.RasterFang = fang_->RasterFang;
    k_.einst.Gummiband = fang_->Gummiband;
    k_.einst.AnschlussFang = fang_->AnschlussFang;
}

void TZeichenSteuerung::NeueMagnetlinie(bool vertikal) {
    TEditor* s = k_.dok.Aktiv();
    if (!s) return;
    const bool neu = vertikal ? s->NeueMagnetlinieV() : s->NeueMagnetlinieH();
    // When the page refuses the line, the user is told that magnet lines are locked.
    if (!neu) {
        if (s->ZeichenDialoge) s->ZeichenDialoge->Meldung(Tr3(texte::kMagnetlinienGesperrt));
        return;
    }
    t_.ansicht->Neu();
    k_.rahmen.BefehleAktualisieren();
    k_.rahmen.Fenstertitel();
}

void TZeichenSteuerung::LinealMagnet(bool vertikal, QPoint global, bool losgelassen) {
    TEditor* s = k_.dok.Aktiv();
    if (!s) return;
    const QPoint v = t_.ansicht->viewport()->mapFromGlobal(global);
    // Viewport point plus scroll gives the page pixel. Example: (10, 20) with scroll (100, 0)
    // gives (110, 20).
    const QPoint pixel(v.x() + s->ScrollPosH, v.y() + s->ScrollPosV);
    // On the page only when the point is both inside the visible viewport and within the page's
    // pixel size.
    const bool aufSeite = t_.ansicht->viewport()->rect().contains(v) && pixel.x() >= 0 &&
                          pixel.y() >= 0 && pixel.x() < s->PixelBreite() &&
                          pixel.y() < s->PixelHoehe();
    if (!losgelassen) {
        // While dragging, only points on the page move the line.
        if (aufSeite) s->LinealMagnetZiehen(vertikal, s->SeiteAusPixel(QPointF(pixel)));
        return;
    }
    // On release, aufSeite tells the page whether to keep the line. A false result means the lines
    // are locked.
    if (!s->LinealMagnetEnde(vertikal, aufSeite)) {
        if (s->ZeichenDialoge) s->ZeichenDialoge->Meldung(Tr3(texte::kMagnetlinienGesperrt));
        return;
    }
    k_.rahmen.BefehleAktualisieren();
    k_.rahmen.Fenstertitel();
}

void TZeichenSteuerung::RasterDialog() {
    TEditor* s = k_.dok.Aktiv();
    if (!s) return;
    // Step and visibility belong to the page; contrast is a single setting for the whole program.
    TRasterWerte w{s->Raster, s->RasterSichtbar, k_.einst.Kontrast};
    TRasterDlg dlg(k_.fenster);
    if (!dlg.Bearbeiten(w)) return;
    s->Raster = w.Raster;
    s->RasterSichtbar = w.Sichtbar;
    k_.einst.Kontrast = w.Kontrast;
    t_.ansicht->KontrastRaster = w.Kontrast;
    // The page repaints with the new grid, and the label shows the new step.
    s->NeuMalen(true);
    RasterAnzeige();
}

void TZeichenSteuerung::ZoomDialog() {
    TEditor* s = k_.dok.Aktiv();
    if (!s) return;
    TWertFrage f;
    f.Titel = Tr3(texte::kZoomfaktorTitel);
    f.Min = 0.17;
    f.Max = 33.3;
    // The shown factor is Zoom times 3.33, rounded to two decimals. Example: Zoom 1 gives 3.33.
    f.Vorgabe = std::round(double(s->Zoom()) * 333) / 100;
    const std::optional<double> v = k_.dialoge.WertEingabe(f);
    if (!v) return;
    // The entry is converted back. Example: 6.66 gives ZoomUmMitte(2).
    s->ZoomUmMitte(*v / 3.33);
    k_.rahmen.AnsichtAktualisieren();
}

void TZeichenSteuerung::Zoomen(void (TEditor::*zoom)()) {
    TEditor* s = k_.dok.Aktiv();
    if (!s) return;
    (s->*zoom)();
    k_.rahmen.AnsichtAktualisieren();
}

void TZeichenSteuerung::AnsichtAktualisieren() {
    t_.ansicht->Aktualisieren();
    LinealeAktualisieren();
    ZoomAnzeige();
}

void TZeichenSteuerung::RasterAnzeige() {
    const TEditor* s = k_.dok.Aktiv();
    if (!s) return;
    // The step is in tenths of a millimetre. Example: 25 gives "2.5 mm".
    t_.raster->setText(Tr3(kRaster) + QLocale().toString(s->Raster / 10.0, 'f', 1) +
                       QStringLiteral(" mm"));
}

void TZeichenSteuerung::ZoomAnzeige() {
    const TEditor* s = k_.dok.Aktiv();
    if (!s) return;
    // Uses the same factor of 3.33 as ZoomDialog.
    t_.zoom->setText(QStringLiteral("Zoom:   ") + QLocale().toString(s->Zoom() * 3.33, 'f', 2));
}

void TZeichenSteuerung::RasterMenueHaken() {
    const TEditor* s = k_.dok.Aktiv();
    for (const char* name : kRasterPunkte)
        if (QAction* a = k_.Aktion(name)) a->setChecked(s && a->data().toInt() == s->Raster);
}

void TZeichenSteuerung::LinealeAktualisieren() {
    // While the page waits for the start picture to end, the rulers show no scale either.
    const TEditor* s = t_.ansicht->viewport()->isHidden() ? nullptr : k_.dok.Aktiv();
    // The first argument says whether there is a page; without one, zeros are passed.
    t_.horz->Setze(s != nullptr, s ? s->Zoom() : 0, s ? s->ScrollPosH : 0, s ? s->Ursprung.x : 0);
    t_.vert->Setze(s != nullptr, s ? s->Zoom() : 0, s ? s->ScrollPosV : 0, s ? s->Ursprung.y : 0);
}

void TZeichenSteuerung::LinealeUmschalten() {
    // The switch follows the visibility of the horizontal ruler's widget.
    SetzeLineale(!t_.hLineal->isVisible());
}

bool TZeichenSteuerung::LinealeSichtbar() const {
    return !t_.hLineal->isHidden();
}

void TZeichenSteuerung::SetzeLineale(bool an) {
    // The horizontal ruler's widget and the vertical ruler are shown and hidden together.
    t_.hLineal->setVisible(an);
    t_.vert->setVisible(an);
    if (QAction* a = k_.Aktion("Lineale1")) a->setChecked(an);
}

void TZeichenSteuerung::TextGlaettenUmschalten() {
    SetzeTextGlaettung(!t_.ansicht->TextGlaettung);
}

void TZeichenSteuerung::SetzeTextGlaettung(bool an) {
    t_.ansicht->TextGlaettung = an;
    if (QAction* a = k_.Aktion("Textgltten1")) a->setChecked(an);
    t_.ansicht->Neu();
    // The frame repaints other widgets that show texts.
    k_.rahmen.GlaettungGeaendert(an);
}

// The pointer left the page: the rulers no longer mark it. (Its texts come with the page's
// status reports, like everything else the pointer shows.)
void TZeichenSteuerung::ZeigerWeg() {
    // -1 means no mark.
    t_.horz->SetzeMarke(-1);
    t_.vert->SetzeMarke(-1);
}

void TZeichenSteuerung::StatusTexte(const TStatusInfo& info) {
    t_.kx->setText(info.xText);
    t_.ky->setText(info.yText);
    t_.dx->setText(info.messung1);
    t_.dy->setText(info.messung2);
    // An x above 0 counts as a position on the page. The marks sit 2 pixels past the position.
    const bool aufSeite = info.position.x() > 0;
    t_.horz->SetzeMarke(aufSeite ? info.position.x() + 2 : -1);
    t_.vert->SetzeMarke(aufSeite ? info.position.y() + 2 : -1);
}

void TZeichenSteuerung::Hinweis(const QString& erster, TFarbe farbe, const QString& zweiter) {
    // The colour's low byte is red, the next green, the third blue. Example: 0x0000FF gives pure
    // red.
    const QColor c(int(farbe & 0xFF), int((farbe >> 8) & 0xFF), int((farbe >> 16) & 0xFF));
    for (auto [label, text] : {std::pair{t_.bezeichner, erster}, std::pair{t_.wert, zweiter}}) {
        // A label that does not exist is skipped.
        if (!label) continue;
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, c);
        label->setPalette(p);
        label->setText(text);
    }
}

void TZeichenSteuerung::UrsprungSetzen(int ecke) {
    TEditor* s = k_.dok.Aktiv();
    if (!s) return;
    // The corners are in tenths of a millimetre. Example: a 210 × 297 page gives (2100, 2970) for
    // corner 4.
    const float b = float(s->BreiteMM * 10), h = float(s->HoeheMM * 10);
    const TPunkt ecken[] = {{0, 0}, {0, h}, {b, 0}, {b, h}};
    // Any corner outside 1 to 4 is ignored.
    if (ecke < 1 || ecke > 4) return;
    s->Ursprung = ecken[ecke - 1];
    // The dX and dY fields are cleared, since they only show an origin while it is being dragged.
    t_.dx->clear();
    t_.dy->clear();
    t_.ansicht->Neu();
    LinealeAktualisieren();
}

void TZeichenSteuerung::UrsprungAnzeigen(const TEditor& s) {
    const auto mm = [](const char* vorsatz, float einheiten) {
        // Tenths of a millimetre shown as millimetres with one decimal.
        return QString::fromLatin1(vorsatz) + QLocale().toString(einheiten / 10.0, 'f', 1);
    };
    t_.dx->setText(mm("dX: ", s.Ursprung.x));
    t_.dy->setText(mm("dY: ", s.Ursprung.y));
}

bool TZeichenSteuerung::eventFilter(QObject* o, QEvent* e) {
    // Mouse events on the origin button go to the drag below; any it does not handle pass on.
    if (o == t_.nullpunkt && UrsprungKnopfEreignis(e)) return true;
    if (o == t_.raster && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        if (QMenu* m = k_.befehle.Menue(QStringLiteral("Popup_Raster")))
            m->popup(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
        return true;
    }
    return QObject::eventFilter(o, e);
}

bool TZeichenSteuerung::UrsprungKnopfEreignis(QEvent* e) {
    TEditor* s = k_.dok.Aktiv();
    const auto typ = e->type();
    // Without an active page, or for other event types, the event is not handled here.
    if (!s || (typ != QEvent::MouseButtonPress && typ != QEvent::MouseMove &&
               typ != QEvent::MouseButtonRelease))
        return false;
    const auto* m = static_cast<QMouseEvent*>(e);
    QWidget* sicht = t_.ansicht->viewport();
    switch (typ) {
    case QEvent::MouseButtonPress:
        if (m->button() != Qt::LeftButton) return false;
        // Only a left press starts a drag. The pointer has not yet reached the view at this point.
        ursprungZug_ = true;
        ursprungAufSeite_ = false;
        t_.nullpunkt->setCursor(Qt::SizeAllCursor);
        s->UrsprungZugBeginnen();
        UrsprungAnzeigen(*s);
        return true;
    case QEvent::MouseMove: {
        if (!ursprungZug_) return false;
        const QPoint p = sicht->mapFromGlobal(m->globalPosition().toPoint());
        // Once the pointer has entered the viewport it stays counted, so the origin only moves
        // after that first entry.
        ursprungAufSeite_ = ursprungAufSeite_ || sicht->rect().contains(p);
        if (!ursprungAufSeite_) return true;
        // Left of or above the visible part counts as the page's edge in that axis.
        QPoint pixel(p.x() + s->ScrollPosH, p.y() + s->ScrollPosV);
        if (p.x() < 0) pixel.setX(0);
        if (p.y() < 0) pixel.setY(0);
        // Shift is passed to the page. The texts and rulers change only when the page reports that
        // the origin moved.
        if (s->UrsprungZug(pixel, m->modifiers() & Qt::ShiftModifier)) {
            UrsprungAnzeigen(*s);
            LinealeAktualisieren();
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        // A release ends only a drag that a left press began.
        if (!ursprungZug_ || m->button() != Qt::LeftButton) return false;
        ursprungZug_ = false;
        t_.nullpunkt->unsetCursor();
        s->UrsprungZugEnde();
        t_.dx->clear();
        t_.dy->clear();
        LinealeAktualisieren();
        return true;
    default:
        return false;
    }
}

void TZeichenSteuerung::Aktualisieren() {
    // An empty page has nothing to zoom to.
    const TEditor* s = k_.dok.Aktiv();
    // Disabled when there is no page as well.
    if (QAction* a = k_.Aktion("ZoomElemente1")) a->setEnabled(s && !s->Elemente.empty());
}

} // namespace torvi
