// The main window's settings: read at start, handed to the controllers and the drawing
// defaults, collected from them and written at close; the defaults dialog.
#include "app/Form1.h"

#include "app/EditorView.h"
#include "app/commands/Befehle.h"
#include "app/steuerung/BearbeitenSteuerung.h"
#include "app/steuerung/BiboSteuerung.h"
#include "app/steuerung/DateiSteuerung.h"
#include "app/steuerung/ListenSteuerung.h"
#include "app/steuerung/ZeichenSteuerung.h"
#include "dialogs/VorgabenDlg.h"
#include "elements/SharedState.h"
#include "io/Ini.h"
#include "io/ProgrammOrdner.h"
#include "text/HauptfensterTexte.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

namespace torvi {

namespace {

// A window rectangle that lies on a screen: kept when enough of it shows on one, else moved
// (and shrunk where needed) onto the primary screen.
QRect AufBildschirm(QRect r) {
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect sicht = s->availableGeometry().intersected(r);
        if (sicht.width() >= 100 && sicht.height() >= 50) return r;
    }
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return r;
    const QRect flaeche = s->availableGeometry();
    r.setSize(r.size().boundedTo(flaeche.size()));
    r.moveTopLeft(flaeche.topLeft() + QPoint(10, 10));
    return r;
}

// The program's default fonts, one per kind the settings keep, in the settings' order.
TTextDefaults& VorgabeSchrift(TSchriftArt art) {
    static constexpr TTextDefaults TSharedState::*kSchriften[kSchriftArten] = {
        &TSharedState::TextDefaults, &TSharedState::TextRectDefaults,
        &TSharedState::ContactTextDefaults, &TSharedState::ValueTextDefaults,
        &TSharedState::IdentifierTextDefaults};
    return Shared().*kSchriften[int(art)];
}

void SchriftenAusEinstellungen(TEinstellungen& einst) {
    for (int i = 0; i < kSchriftArten; ++i)
        VorgabeSchrift(TSchriftArt(i)) = einst.Schrift(TSchriftArt(i));
}

} // namespace

void TForm1::EinstellungenLaden() {
    iniPfad_ = ProgrammDatei(QStringLiteral("TORVI60.INI"));
    TIniDatei ini;
    ini.Laden(iniPfad_);
    einst_ = EinstellungenLesen(ini, ProgrammOrdner());
    // Library folders the file does not name are made in the folder of the program's folders.
    if (!ini.HatSektion(QStringLiteral("BIBO")))
        einst_.BiboOrdner = EinstellungenLesen(TIniDatei{}, DatenOrdner()).BiboOrdner;
    EinstellungenAnwenden();
}

void TForm1::EinstellungenAnwenden() {
    zeichnen_->SetzeLineale(einst_.Lineale);
    zeichnen_->SetzeTextGlaettung(einst_.TextAntiAliasing);
    Shared().LineDefaults = einst_.Linie;
    Shared().ShapeDefaults = einst_.Flaeche;
    SchriftenAusEinstellungen(einst_);
    dok_.DokumentOrdner = einst_.TRV_Verz;
    dok_.FormblattOrdner = einst_.Formblatt_Verz;
    listen_->SetzeExportOrdner(einst_.Export_Verz);
    dateien_->AutoSaveTimerSetzen();
    dateien_->MruMenue();
    bearbeiten_->VorgabeKnoepfeAnzeigen();
    zeichnen_->FangLaden();
    if (bibo_) bibo_->EinstellungenAnwenden(einst_);
}

void TForm1::Zeigen() {
    if (einst_.WindowMax) {
        // Without a window manager nobody maximizes the window: it starts at the screen's size.
        if (const QScreen* s = QGuiApplication::primaryScreen())
            resize(s->availableGeometry().size());
        showMaximized();
        return;
    }
    setGeometry(AufBildschirm({einst_.WindowX, einst_.WindowY, einst_.WindowW, einst_.WindowH}));
    show();
}

void TForm1::EinstellungenSammeln() {
    einst_.WindowMax = isMaximized();
    // The normal bounds also of a maximized window, so that it comes back at that size when it
    // is no longer maximized.
    const QRect r = normalGeometry().isValid() ? normalGeometry() : geometry();
    einst_.WindowX = r.x();
    einst_.WindowY = r.y();
    einst_.WindowW = r.width();
    einst_.WindowH = r.height();
    einst_.Lineale = zeichnen_->LinealeSichtbar();
    bibo_->EinstellungenSichern(einst_);
    einst_.TextAntiAliasing = ansicht_->TextGlaettung;
    zeichnen_->FangSichern();
    einst_.Linie = Shared().LineDefaults;
    einst_.Flaeche = Shared().ShapeDefaults;
    for (int i = 0; i < kSchriftArten; ++i)
        einst_.Schrift(TSchriftArt(i)) = VorgabeSchrift(TSchriftArt(i));
    // Preset folders stay as they are in the settings; only remembered ones follow the work.
    if (einst_.VerzMerken) {
        if (!dok_.DokumentOrdner.isEmpty()) einst_.TRV_Verz = dok_.DokumentOrdner;
        if (!dok_.FormblattOrdner.isEmpty()) einst_.Formblatt_Verz = dok_.FormblattOrdner;
        if (!listen_->ExportOrdner().isEmpty()) einst_.Export_Verz = listen_->ExportOrdner();
    }
}

bool TForm1::EinstellungenSichern() {
    EinstellungenSammeln();
    // Read again, so that keys and sections this program does not know stay in the file.
    TIniDatei ini;
    ini.Laden(iniPfad_);
    EinstellungenSchreiben(ini, einst_);
    if (ini.Speichern(iniPfad_)) return true;
    dialoge_->Meldung(TMeldungsArt::Information,
                      Tr3(texte::kDateiNichtGeschrieben).arg(QDir::toNativeSeparators(iniPfad_)));
    return false;
}

void TForm1::VorgabenBefehl() {
    if (!vorgaben_) {
        vorgaben_ = new TVorgabenDlg(this);
        EinstellungenSammeln();
        vorgaben_->Fuellen(einst_);
    }
    vorgaben_->Vorbereiten(einst_.VerzMerken, einst_.FontMerken);
    if (!dialoge_->VorgabenZeigen(*vorgaben_)) return;
    vorgaben_->Uebernehmen(einst_);
    // Presets are written at once; remembered folders and fonts wait for the close.
    if (einst_.VerzMerken && einst_.FontMerken) return;
    if (!einst_.VerzMerken) {
        dok_.DokumentOrdner = einst_.TRV_Verz;
        dok_.FormblattOrdner = einst_.Formblatt_Verz;
        listen_->SetzeExportOrdner(einst_.Export_Verz);
    }
    if (!einst_.FontMerken) {
        SchriftenAusEinstellungen(einst_);
    }
    TIniDatei ini;
    ini.Laden(iniPfad_);
    if (!einst_.VerzMerken) OrdnerSchreiben(ini, einst_);
    if (!einst_.FontMerken) SchriftenSchreiben(ini, einst_);
    if (!ini.Speichern(iniPfad_))
        dialoge_->Meldung(
            TMeldungsArt::Information,
            Tr3(texte::kDateiNichtGeschrieben).arg(QDir::toNativeSeparators(iniPfad_)));
}

} // namespace torvi
