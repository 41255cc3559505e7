// The main window's file commands: new, open, save, save as, the save-changes question and
// opening the file named on the command line.
#include "app/Form1.h"

#include "app/EditorView.h"
#include "io/Blattbefehle.h"
#include "io/Datei.h"
#include "text/HauptfensterTexte.h"

#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QTabBar>
#include <QTimer>

namespace torvi {

namespace {
constexpr const char* kDokumentFilter =
    "Schaltpläne (*.trv)|*.trv|Circuit diagrams (*.trv)|*.trv|Schémas (*.trv)|*.trv";
} // namespace

// One language's entry of a filter that holds "text|pattern" pairs for the three languages.
QString TForm1::DateiFilter(const char* filter) const {
    const QStringList teile = QString::fromUtf8(filter).split('|');
    const int sprache = Sprache() >= 0 && Sprache() <= 2 ? Sprache() : 0;
    const int i = std::min<int>(2 * sprache, int(teile.size()) - 2);
    return i >= 0 ? teile[i] : QString();
}

QString TForm1::StartOrdner(const QString& ordner) const {
    return !ordner.isEmpty() && QDir(ordner).exists() ? ordner : QString();
}

// The tabs and the view for the pages the document holds now.
void TForm1::SeitenNeuAufbauen() {
    ansicht_->SetzeSeite(nullptr);
    {
        const QSignalBlocker still(tabs_);
        while (tabs_->count() > 0) tabs_->removeTab(0);
        for (auto& s : dok_.Seiten) {
            VerbindeBlatt(*s);
            tabs_->addTab(s->BlattName);
        }
    }
    Tabbeschriftung();
    OptionenAnzeigen();
    if (dok_.Seiten.empty()) return;
    BlattAktivieren(std::clamp(dok_.AktivesBlatt, 0, int(dok_.Seiten.size()) - 1));
}

void TForm1::Neu() {
    if (!Aenderungsfrage()) return;
    const int werkzeug = 0;
    ansicht_->SetzeSeite(nullptr);
    KopieVerwerfen();
    NeuesDokument(dok_);
    SeitenNeuAufbauen();
    ersteAnzeige_ = false;
    ansicht_->viewport()->show();
    if (TEditor* s = dok_.Aktiv()) s->ZoomBlatt();
    AnsichtAktualisieren();
    WerkzeugWaehlen(werkzeug);
    Fenstertitel();
}

bool TForm1::Oeffnen() {
    if (!Aenderungsfrage()) return false;
    const QString datei =
        dialoge_->DateiZumOeffnen(DateiFilter(kDokumentFilter), StartOrdner(dok_.DokumentOrdner));
    if (datei.isEmpty()) {
        ansicht_->Neu();
        return false;
    }
    if (!OeffneDatei(datei)) return false;
    MruHinzufuegen(datei);
    return true;
}

// Reads into a document of its own: whatever goes wrong, the open document stays as it was.
bool TForm1::OeffneDatei(const QString& datei) {
    TDokument neu;
    neu.PageNoBauteile = dok_.PageNoBauteile;
    neu.BlaetterNumerieren = dok_.BlaetterNumerieren;
    neu.FormblattOrdner = dok_.FormblattOrdner;
    neu.Uhr = dok_.Uhr;
    if (!DateiLaden(neu, datei, TDateiArt::Dokument, *dialoge_) || neu.Seiten.empty()) {
        ansicht_->Neu();
        return false;
    }
    ansicht_->SetzeSeite(nullptr);
    KopieVerwerfen();
    dok_.Uebernehmen(neu);
    SeitenNeuAufbauen();
    RasterAnzeige();
    Fenstertitel();
    return true;
}

bool TForm1::Speichern() {
    if (dok_.DokumentName.isEmpty()) return SpeichernUnter();
    const bool ok = DateiSpeichern(dok_, dok_.DokumentName, TDateiArt::Dokument, *dialoge_);
    if (ok) KopieVerwerfen();
    BefehleAktualisieren();
    return ok;
}

bool TForm1::SpeichernUnter() {
    const QString datei =
        dialoge_->DateiZumSpeichern(DateiFilter(kDokumentFilter), StartOrdner(dok_.DokumentOrdner),
                                    QFileInfo(dok_.DokumentName).fileName());
    if (datei.isEmpty()) {
        ansicht_->Neu();
        return false;
    }
    QString ziel = datei;
    if (QFileInfo(ziel).suffix().isEmpty()) ziel += QStringLiteral(".trv");
    // The document takes the new name only once it is there, so that a failed save leaves
    // the title and the next Save pointing at the file that holds the document.
    const bool ok = DateiSpeichern(dok_, ziel, TDateiArt::Dokument, *dialoge_);
    if (ok) {
        KopieVerwerfen();
        dok_.DokumentName = ziel;
        Fenstertitel();
        MruHinzufuegen(ziel);
    }
    BefehleAktualisieren();
    ansicht_->Neu();
    return ok;
}

bool TForm1::Aenderungsfrage() {
    if (!IstGeaendert(dok_)) return true;
    const QString text =
        dok_.DokumentName.isEmpty()
            ? Tr3(texte::kAenderungenSpeichern)
            : Tr3(texte::kAenderungenInSpeichern).arg(QFileInfo(dok_.DokumentName).fileName());
    switch (dialoge_->JaNeinAbbrechen(text)) {
    case TAntwort::Abbrechen:
        return false;
    case TAntwort::Ja:
        // A save that was cancelled or failed keeps the document: nothing may be lost.
        if (!Speichern()) return false;
        break;
    case TAntwort::Nein:
        break;
    }
    // The changed flag stays until the document is really replaced: a caller may still stop
    // (an open dialog cancelled, a file that cannot be read), and the changes must not then
    // pass for saved.
    return true;
}

void TForm1::Start(const QString& datei) {
    splashTimer_->stop();
    ersteAnzeige_ = false;
    ansicht_->viewport()->show();
    if (TEditor* s = dok_.Aktiv()) s->ZoomBlatt();
    AnsichtAktualisieren();
    // The start picture goes first: a message about the file must not open behind it.
    if (OnStartEnde) OnStartEnde();
    // Work a crashed session left comes first; the command line's file is opened when none
    // of it was taken up, so that nothing opens over the recovered work.
    const bool zurueck = KopienAnbieten();
    if (!zurueck && !datei.isEmpty() && QFileInfo::exists(datei) && OeffneDatei(datei))
        MruHinzufuegen(datei);
    Fenstertitel();
    // Screens of 256 colours or fewer cannot show the page palette.
    if (const QScreen* bildschirm = screen(); bildschirm && bildschirm->depth() <= 8)
        dialoge_->Meldung(TMeldungsArt::Warnung, Tr3(texte::kFarbtiefeWarnung));
    // After the start picture and any question the keyboard belongs to the window again, so
    // that Ctrl+S and the tool keys work without a click first.
    activateWindow();
    ansicht_->setFocus(Qt::ActiveWindowFocusReason);
}

} // namespace torvi
