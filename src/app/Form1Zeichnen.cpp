// The main window's drawing controls: the tool-mode buttons with their hint lines, the snap
// switches on the status bar and in the options menu, the angle menu, the magnet-line menu,
// the grid and zoom dialogs, and the dialogs the drawing tools open.
#include "app/Form1.h"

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
#include "elements/TextRect.h"
#include "io/ProgrammOrdner.h"
#include "text/ZeichnenTexte.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <cmath>

namespace torvi {

namespace {

// Both upper- and lower-case endings are listed for the image chooser.
constexpr const char* kBildFilter = "Bitmaps (*.BMP *.JPG *.JPEG *.bmp *.jpg *.jpeg)";

// The drawing tools' dialogs on top of the main window.
class TFensterZeichenDialoge : public TZeichenDialoge {
public:
    // Implements the drawing tools' dialog interface with the window's dialogs. It keeps
    // references to the document, the window's dialogs and a folder string. At construction that
    // string is the settings' Bitmap_Verz, so a chosen image folder is written straight into the
    // settings. All three must outlive this object.
    TFensterZeichenDialoge(QWidget* fenster, TDokument& dok, TFensterDialoge& dialoge,
                           QString& bildOrdner)
        : fenster_(fenster), dok_(dok), dialoge_(dialoge), bildOrdner_(bildOrdner),
          meldungen_(fenster) {}

    // The entry is copied into a TText for the dialog and copied back only on Accept. On cancel it
    // returns false and e is left as it was. The dialog's text sources are the document's
    // variables and USERTEXT.DAT in the program folder.
    bool TextEingeben(TTextEingabe& e) override {
        TTextDlg dlg(fenster_, &meldungen_);
        dlg.Quellen = {&dok_.Variablen, ProgrammDatei(QStringLiteral("USERTEXT.DAT"))};
        dlg.OnLinkZiele = [this] { return LinkZiele(dok_); };
        TText t;
        t.SetTextAndFont(e.Text, e.Schrift, e.Rechtsbuendig, e.Schrift.Height);
        t.IstLinkZiel = e.Link;
        t.LinkZiel = e.LinkZiel;
        dlg.Laden(t);
        if (dlg.exec() != QDialog::Accepted) return false;
        dlg.Speichern(t);
        e.Text = t.Text;
        e.Schrift = dlg.Schrift();
        e.Rechtsbuendig = dlg.Rechts();
        e.Link = t.IstLinkZiel;
        e.LinkZiel = t.LinkZiel;
        return true;
    }

    // Same round trip for a text frame: lines, font and alignment go into a TTextRect and come
    // back only on Accept.
    bool TextRahmenEingeben(TTextRahmenEingabe& e) override {
        TTextRectDlg dlg(fenster_);
        TTextRect r;
        r.SetLines(e.Zeilen, e.Schrift, e.Schrift.Height, e.Ausrichtung);
        dlg.Laden(r);
        if (dlg.exec() != QDialog::Accepted) return false;
        dlg.Speichern(r);
        e.Zeilen = r.Zeilen;
        e.Schrift = dlg.Schrift();
        e.Ausrichtung = r.Ausrichtung;
        return true;
    }

    // The remembered folder is a start only when set and still existing; otherwise the start is
    // empty. The chosen file's folder becomes the start for the next choice.
    std::optional<QString> BildWaehlen() override {
        const QString start =
            !bildOrdner_.isEmpty() && QDir(bildOrdner_).exists() ? bildOrdner_ : QString();
        const QString datei = dialoge_.DateiZumOeffnen(QString::fromLatin1(kBildFilter), start);
        if (datei.isEmpty()) return std::nullopt;
        bildOrdner_ = QFileInfo(datei).absolutePath();
        return datei;
    }

    TSpezialform Spezialform() override { return Vieleck().Form(); }

    // True only when the dialog was accepted. The chosen shape stays in the dialog and is read
    // later through Spezialform.
    bool SpezialformWaehlen() override { return Vieleck().exec() == QDialog::Accepted; }

    void Meldung(const QString& text) override {
        meldungen_.Meldung(TMeldungsArt::Information, text);
    }

private:
    // Kept for the run, so that the shape and its values stay from one use to the next.
    TVieleckDlg& Vieleck() {
        // Created on first use as the window's child. The QPointer turns null if the window
        // deletes it, and then a new one is made.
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
    // Installed as an event filter: a left-button release runs tun_ and is consumed. All other
    // events pass on unchanged.
    TKlickFilter(QObject* parent, std::function<void()> tun)
        : QObject(parent), tun_(std::move(tun)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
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
    // Object name of the options-menu action.
    const char* aktion;
    // Object name of the status bar button.
    const char* knopf;
    // The flag in TFangEinstellungen that the switch toggles.
    bool TFangEinstellungen::*wert;
    // Image indexes for ToolsSymbol when the switch is on and when it is off.
    int bildAn;
    int bildAus;
};

// ZeichnenVerbinden connects every entry, and SchalterAnzeigen shows each one's state on its item
// and its button.
const TFangSchalter kFangSchalter[] = {
    {"Rasterfang1", "SB_Rasterfang", &TFangEinstellungen::RasterFang, 27, 28},
    {"Gummiband1", "SB_Gummiband", &TFangEinstellungen::Gummiband, 36, 37},
    {"Anschlussfang1", "SB_AnschlussFang", &TFangEinstellungen::AnschlussFang, 38, 39},
};

// The angle menu's fixed values in tenths of a degree, by item.
const char* const kWinkelPunkte[] = {"N51", "N101", "N151", "N301", "N451", "N901", "Aus1"};

// Zero or below reads as off. Other values are tenths of a degree, e.g. 150 gives "15°" and 75
// gives "7.5°" with the locale's decimal sign; 'g' drops trailing zeros.
QString WinkelText(int32_t wert) {
    if (wert <= 0) return Tr3(texte::kWinkelAus);
    return QLocale().toString(wert / 10.0, 'g', 6) + QStringLiteral("°");
}

} // namespace

// Connects the tool buttons, snap switches, magnet-line and angle items, the zoom label and the
// rulers to the window. It creates the window's own drawing dialogs last.
void TForm1::ZeichnenVerbinden() {
    for (const TWerkzeugWahl& w : Werkzeugwahl()) {
        QAction* a = befehle_->Aktion(QString::fromLatin1(w.Knopf));
        if (!a) continue;
        // The tool number is copied so that the lambda holds a value, not a reference into the
        // table.
        const int werkzeug = w.Werkzeug;
        VerbindeBefehl(a, [this, werkzeug] { WerkzeugKnopf(werkzeug); });
    }
    for (const TFangSchalter& f : kFangSchalter) {
        const auto wert = f.wert;
        if (QAction* a = befehle_->Aktion(QString::fromLatin1(f.aktion)))
            VerbindeBefehl(a, [this, wert] { FangUmschalten(wert); });
        // The status bar button and the menu item call the same toggle, so both stay in step
        // through SchalterAnzeigen.
        if (auto* b = statusBar()->findChild<QToolButton*>(QString::fromLatin1(f.knopf))) {
            b->setEnabled(true);
            connect(b, &QToolButton::clicked, this, [this, wert] { FangUmschalten(wert); });
        }
    }
    const std::pair<const char*, bool TFangEinstellungen::*> magnet[] = {
        {"Magnetlinienfixieren1", &TFangEinstellungen::MagnetlinienFixiert},
        {"Magnetlinienausblenden1", &TFangEinstellungen::MagnetlinienAusgeblendet}};
    // The init-capture copies the structured binding, which a C++17 lambda cannot capture
    // directly.
    for (const auto& [name, wert] : magnet)
        if (QAction* a = befehle_->Aktion(QString::fromLatin1(name)))
            VerbindeBefehl(a, [this, wert = wert] { FangUmschalten(wert); });
    for (const bool vertikal : {true, false}) {
        const char* name = vertikal ? "NeueHilfslinie1" : "NeueHilfslinieHorizontal1";
        if (QAction* a = befehle_->Aktion(QString::fromLatin1(name)))
            VerbindeBefehl(a, [this, vertikal] { NeueMagnetlinie(vertikal); });
    }
    // The magnet items' checks and enabled state are refreshed each time just before the menu
    // opens.
    if (QMenu* m = befehle_->Menue(QStringLiteral("Magnetlinien1")))
        connect(m, &QMenu::aboutToShow, this, [this] { MagnetMenueAnzeigen(); });
    if (QAction* a = befehle_->Aktion(QStringLiteral("Rastereinstellen1")))
        VerbindeBefehl(a, [this] { RasterDialog(); });
    // The angle menu acts on the button that opened it.
    for (const bool dreh : {false, true}) {
        const char* name = dreh ? "SB_Drehwinkelfang" : "SB_Winkelfang";
        auto* b = statusBar()->findChild<QToolButton*>(QString::fromLatin1(name));
        if (!b) continue;
        // With its menu removed, a click reaches WinkelMenue, which opens the shared angle menu
        // for this button.
        b->setMenu(nullptr);
        b->setEnabled(true);
        connect(b, &QToolButton::clicked, this, [this, dreh] { WinkelMenue(dreh); });
    }
    // All angle items share one handler. The value comes from each action's data, in tenths, and
    // winkelDreh_, set by WinkelMenue, picks which angle it goes to.
    for (const char* name : kWinkelPunkte)
        if (QAction* a = befehle_->Aktion(QString::fromLatin1(name)))
            VerbindeBefehl(a, [this, a] { WinkelSetzen(winkelDreh_, a->data().toInt()); });
    if (QAction* a = befehle_->Aktion(QStringLiteral("NEditWinkelFang")))
        VerbindeBefehl(a, [this] { WinkelDialog(winkelDreh_); });
    // The filter is a child of the zoom label, so it lives and dies with the label.
    lZoom_->installEventFilter(new TKlickFilter(lZoom_, [this] { ZoomDialog(); }));
    // The top ruler gives horizontal magnet lines, the left one vertical ones.
    horz_->OnZiehen = [this](QPoint g, bool los) { LinealMagnet(false, g, los); };
    // The left ruler gives vertical magnet lines.
    vert_->OnZiehen = [this](QPoint g, bool los) { LinealMagnet(true, g, los); };
    zeichenDialoge_ =
        std::make_unique<TFensterZeichenDialoge>(this, dok_, *dialoge_, einst_.Bitmap_Verz);
}

// The page gets the window's snap settings. The dialogs from dialoge_->Zeichnen() are used when
// they exist; otherwise the window's own dialogs are used.
void TForm1::ZeichnenBlattVerbinden(TEditor& seite) {
    seite.FangEinstellungen = fang_;
    TZeichenDialoge* gezielt = dialoge_->Zeichnen();
    seite.ZeichenDialoge = gezielt ? gezielt : zeichenDialoge_.get();
    seite.OnWerkzeugBeendet = [this](TEditor& s) {
        // When a tool finishes on the active page, the window goes back to tool 0 and its hint
        // lines.
        if (&s == dok_.Aktiv()) WerkzeugKnopf(0);
    };
    seite.OnZeichnenAktiv = [this](TEditor& s) {
        if (&s == dok_.Aktiv()) ZeichnenAktiv(s.MehrpunktZeichnen);
    };
}

// Shows the tool's hint lines and selects it. The polygon tool first needs a shape. Without
// dialogs, or when the shape dialog is cancelled, tool 0 is chosen instead.
void TForm1::WerkzeugKnopf(int werkzeug) {
    for (const texte::TWerkzeugHinweis& h : texte::kWerkzeugHinweise) {
        if (h.Werkzeug != werkzeug) continue;
        // The second line is cleared first, so a hint without a second line leaves none behind.
        lHint2_->clear();
        lHint1_->setText(Tr3(h.Zeile1));
        lHint2_->setText(Tr3(h.Zeile2));
    }
    if (werkzeug == int(TWerkzeug::Vieleck)) {
        TEditor* s = dok_.Aktiv();
        TZeichenDialoge* d = s ? s->ZeichenDialoge : nullptr;
        if (!d || !d->SpezialformWaehlen()) {
            WerkzeugKnopf(0);
            return;
        }
    }
    WerkzeugWaehlen(werkzeug);
}

// Sets the tool on the active page, checks its button and tells the view.
void TForm1::WerkzeugWaehlen(int werkzeug) {
    if (TEditor* s = dok_.Aktiv()) s->SetzeWerkzeug(TWerkzeug(werkzeug));
    for (const TWerkzeugWahl& w : Werkzeugwahl())
        if (w.Werkzeug == werkzeug)
            if (QAction* a = befehle_->Aktion(QString::fromLatin1(w.Knopf))) a->setChecked(true);
    ansicht_->SetzeWerkzeug(werkzeug);
}

// While a multi-point drawing runs, the menu bar, tabs and tool bars are disabled. Only those that
// were enabled are recorded, and later enabled again. The QPointer skips widgets deleted in
// between.
void TForm1::ZeichnenAktiv(bool aktiv) {
    if (aktiv) {
        gesperrt_.clear();
        QList<QWidget*> teile{menuBar(), tabs_};
        for (QToolBar* t : findChildren<QToolBar*>()) teile << t;
        for (QWidget* w : teile)
            if (w->isEnabled()) {
                w->setEnabled(false);
                gesperrt_.emplace_back(w);
            }
        return;
    }
    for (const QPointer<QWidget>& w : gesperrt_)
        if (w) w->setEnabled(true);
    gesperrt_.clear();
    // Re-enabling whole bars can re-enable commands, so their states are worked out again.
    BefehleAktualisieren();
}

void TForm1::FangUmschalten(bool TFangEinstellungen::*schalter) {
    fang_.get()->*schalter = !(fang_.get()->*schalter);
    // Hidden or fixed lines can no longer be selected; a selected one would stay deletable.
    const bool magnet = schalter == &TFangEinstellungen::MagnetlinienAusgeblendet ||
                        schalter == &TFangEinstellungen::MagnetlinienFixiert;
    if (magnet)
        if (TEditor* s = dok_.Aktiv()) {
            s->AllesDemarkieren();
            s->NeuMalen(true);
        }
    SchalterAnzeigen();
    ansicht_->Neu();
}

// Remembers which angle the menu is for and checks the item whose data equals the current value,
// taking negative as 0. If no fixed item matches, e.g. a value of 225, the custom-value item is
// checked. The menu opens below the button when found, else at the cursor.
void TForm1::WinkelMenue(bool dreh) {
    winkelDreh_ = dreh;
    QMenu* m = befehle_->Menue(QStringLiteral("Popup_Winkel"));
    if (!m) return;
    const int32_t wert = dreh ? fang_->DrehWinkelFang : fang_->WinkelFang;
    bool getroffen = false;
    for (const char* name : kWinkelPunkte)
        if (QAction* a = befehle_->Aktion(QString::fromLatin1(name))) {
            const bool an = a->data().toInt() == std::max(wert, 0);
            a->setChecked(an);
            getroffen = getroffen || an;
        }
    if (QAction* a = befehle_->Aktion(QStringLiteral("NEditWinkelFang"))) a->setChecked(!getroffen);
    const char* knopf = dreh ? "SB_Drehwinkelfang" : "SB_Winkelfang";
    if (auto* b = statusBar()->findChild<QToolButton*>(QString::fromLatin1(knopf)))
        m->popup(b->mapToGlobal(QPoint(0, b->height())));
    else
        m->popup(QCursor::pos());
}

void TForm1::WinkelSetzen(bool dreh, int32_t wert) {
    (dreh ? fang_->DrehWinkelFang : fang_->WinkelFang) = wert;
    SchalterAnzeigen();
}

// The dialog works in degrees, 0 to 90, while the value is stored in tenths. Example: 22.5 entered
// gives lround(225.0) = 225.
void TForm1::WinkelDialog(bool dreh) {
    const int32_t jetzt = dreh ? fang_->DrehWinkelFang : fang_->WinkelFang;
    TWertFrage f;
    f.Titel = Tr3(dreh ? texte::kDrehwinkelfangTitel : texte::kWinkelfangTitel);
    f.Min = 0;
    f.Max = 90;
    f.Vorgabe = jetzt / 10.0;
    if (const std::optional<double> v = dialoge_->WertEingabe(f))
        WinkelSetzen(dreh, int32_t(std::lround(*v * 10)));
}

// Brings every switch's menu item, button image and check state, both angle captions, the
// text-smoothing item and the magnet menu in line with the current values.
void TForm1::SchalterAnzeigen() {
    for (const TFangSchalter& f : kFangSchalter) {
        const bool an = fang_.get()->*f.wert;
        if (QAction* a = befehle_->Aktion(QString::fromLatin1(f.aktion))) a->setChecked(an);
        if (auto* b = statusBar()->findChild<QToolButton*>(QString::fromLatin1(f.knopf))) {
            b->setIcon(ToolsSymbol(an ? f.bildAn : f.bildAus));
            b->setCheckable(true);
            b->setChecked(an);
        }
    }
    for (const bool dreh : {false, true}) {
        const char* name = dreh ? "SB_Drehwinkelfang" : "SB_Winkelfang";
        if (auto* b = statusBar()->findChild<QToolButton*>(QString::fromLatin1(name)))
            b->setText(WinkelText(dreh ? fang_->DrehWinkelFang : fang_->WinkelFang));
    }
    if (QAction* a = befehle_->Aktion(QStringLiteral("Textgltten1")))
        a->setChecked(ansicht_->TextGlaettung);
    MagnetMenueAnzeigen();
}

void TForm1::MagnetMenueAnzeigen() {
    // New magnet lines can be added only while lines are neither hidden nor fixed.
    const bool frei = !fang_->MagnetlinienAusgeblendet && !fang_->MagnetlinienFixiert;
    for (const char* name : {"NeueHilfslinie1", "NeueHilfslinieHorizontal1"})
        if (QAction* a = befehle_->Aktion(QString::fromLatin1(name))) a->setEnabled(frei);
    if (QAction* a = befehle_->Aktion(QStringLiteral("Magnetlinienfixieren1")))
        a->setChecked(fang_->MagnetlinienFixiert);
    if (QAction* a = befehle_->Aktion(QStringLiteral("Magnetlinienausblenden1")))
        a->setChecked(fang_->MagnetlinienAusgeblendet);
}

void TForm1::NeueMagnetlinie(bool vertikal) {
    TEditor* s = dok_.Aktiv();
    if (!s) return;
    const bool neu = vertikal ? s->NeueMagnetlinieV() : s->NeueMagnetlinieH();
    // The editor refuses a new line while they are locked, and the user is told through the page's
    // dialogs.
    if (!neu) {
        if (s->ZeichenDialoge) s->ZeichenDialoge->Meldung(Tr3(texte::kMagnetlinienGesperrt));
        return;
    }
    ansicht_->Neu();
    BefehleAktualisieren();
    Fenstertitel();
}

// Turns the ruler's global mouse position into page pixels: viewport coordinates plus the scroll
// offsets. Example: viewport (100, 50) with scroll (300, 0) gives pixel (400, 50). The point
// counts as on the page only inside both the viewport and the page's pixel size. While dragging,
// the line follows only on the page; on release, LinealMagnetEnde is told whether the drop was on
// it.
void TForm1::LinealMagnet(bool vertikal, QPoint global, bool losgelassen) {
    TEditor* s = dok_.Aktiv();
    if (!s) return;
    const QPoint v = ansicht_->viewport()->mapFromGlobal(global);
    const QPoint pixel(v.x() + s->ScrollPosH, v.y() + s->ScrollPosV);
    const bool aufSeite = ansicht_->viewport()->rect().contains(v) && pixel.x() >= 0 &&
                          pixel.y() >= 0 && pixel.x() < s->PixelBreite() &&
                          pixel.y() < s->PixelHoehe();
    if (!losgelassen) {
        if (aufSeite) s->LinealMagnetZiehen(vertikal, s->SeiteAusPixel(QPointF(pixel)));
        return;
    }
    if (!s->LinealMagnetEnde(vertikal, aufSeite)) {
        if (s->ZeichenDialoge) s->ZeichenDialoge->Meldung(Tr3(texte::kMagnetlinienGesperrt));
        return;
    }
    BefehleAktualisieren();
    Fenstertitel();
}

// The grid and its visibility belong to the page, while the contrast goes to the settings and the
// view for all pages.
void TForm1::RasterDialog() {
    TEditor* s = dok_.Aktiv();
    if (!s) return;
    TRasterWerte w{s->Raster, s->RasterSichtbar, einst_.Kontrast};
    TRasterDlg dlg(this);
    if (!dlg.Bearbeiten(w)) return;
    s->Raster = w.Raster;
    s->RasterSichtbar = w.Sichtbar;
    einst_.Kontrast = w.Kontrast;
    ansicht_->KontrastRaster = w.Kontrast;
    s->NeuMalen(true);
    RasterAnzeige();
}

void TForm1::ZoomDialog() {
    TEditor* s = dok_.Aktiv();
    if (!s) return;
    TWertFrage f;
    f.Titel = Tr3(texte::kZoomfaktorTitel);
    f.Min = 0.17;
    f.Max = 33.3;
    // The shown factor is the zoom times 3.33, rounded to two decimals, so zoom 1 shows 3.33. The
    // limits 0.17 and 33.3 correspond to about 0.05 and 10 internally.
    f.Vorgabe = std::round(double(s->Zoom()) * 333) / 100;
    const std::optional<double> v = dialoge_->WertEingabe(f);
    if (!v) return;
    // Keeps the middle of the view where it was.
    const TPunkt mitte = s->SeiteAusPixel(
        QPointF(s->ScrollPosH + s->SichtBreite / 2.0, s->ScrollPosV + s->SichtHoehe / 2.0));
    // The entered value is divided by 3.33 and then limited by the editor.
    s->SetzeZoom(s->BegrenzterZoom(*v / 3.33));
    s->ZentriereAuf(mitte);
    AnsichtAktualisieren();
}

// Copies the stored angles and switches into the shared snap settings and shows them. The
// magnet-line flags are not part of the settings.
void TForm1::FangLaden() {
    fang_->WinkelFang = einst_.WinkelFang;
    fang_->DrehWinkelFang = einst_.DrehWinkelFang;
    fang_->RasterFang = einst_.RasterFang;
    fang_->Gummiband = einst_.Gummiband;
    fang_->AnschlussFang = einst_.AnschlussFang;
    ansicht_->KontrastRaster = einst_.Kontrast;
    SchalterAnzeigen();
}

// Writes the angles and switches back to the settings. The grid contrast is not saved here;
// RasterDialog writes it straight into the settings.
void TForm1::FangSichern() {
    einst_.WinkelFang = fang_->WinkelFang;
    einst_.DrehWinkelFang = fang_->DrehWinkelFang;
    einst_.RasterFang = fang_->RasterFang;
    einst_.Gummiband = fang_->Gummiband;
    einst_.AnschlussFang = fang_->AnschlussFang;
}

} // namespace torvi
