// The lists, the export and printing.
#include "app/steuerung/ListenSteuerung.h"

#include "app/EditorView.h"
#include "app/commands/Befehle.h"
#include "app/commands/Symbole.h"
#include "io/Export.h"
#include "io/ExportVektor.h"
#include "io/ProgrammOrdner.h"
#include "lists/AutoNumDlg.h"
#include "lists/ListenBefehle.h"
#include "print/DruckVorschau.h"
#include "print/DruckerWahl.h"
#include "text/DruckTexte.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QListWidget>

namespace torvi {

namespace {

// The format written is the one the file's name ends in when it names one (so "plan.pdf" is a
// PDF whatever filter was shown); otherwise the chosen filter's, whose ending is added.
void FormatNachDatei(TExportAuftrag& a, TExportFormat gewaehlt) {
    // ExportFormatDerEndung gives a format only when the name's ending names one, so "plan" or
    // "plan.xyz" falls through to the chosen filter's format.
    if (const auto f = ExportFormatDerEndung(a.Datei)) {
        a.Format = *f;
    } else {
        a.Format = gewaehlt;
        // The format's first ending is added, so each format's list of endings must hold at least
        // one. For example, "plan" with a filter whose first ending is "png" becomes "plan.png".
        a.Datei += QLatin1Char('.') + ExportDateiart(gewaehlt).Endungen.front();
    }
    // Black-and-white is kept only for BMP and all pages only for PDF, so a choice made in the
    // dialog for another format is dropped before the export runs.
    if (a.Format != TExportFormat::Bmp) a.SchwarzWeiss = false;
    if (a.Format != TExportFormat::Pdf) a.AlleBlaetter = false;
}

// canonicalFilePath is empty for a path that does not exist, so two missing paths would compare
// equal; ExportStartOrdner checks that the folder exists before it compares.
bool GleicherOrdner(const QString& a, const QString& b) {
    return QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath();
}

// The page choice with the given pages selected.
std::optional<std::vector<int>> SeitenWahl(QWidget* fenster, const QIcon& bild,
                                           const QStringList& namen,
                                           const std::vector<int>& gewaehlt) {
    TAutoNumDlg dlg(fenster);
    dlg.Vorbereiten(texte::kDruckSeitenwahl, bild.pixmap(32, 32), namen, -1);
    // Without a QListWidget child the dialog keeps its own selection.
    if (auto* liste = dlg.findChild<QListWidget*>()) {
        liste->clearSelection();
        // Indices the list does not have give a null item and are skipped.
        for (int i : gewaehlt)
            if (QListWidgetItem* z = liste->item(i)) z->setSelected(true);
    }
    // Cancelling gives nullopt, which the caller can tell apart from an accepted empty choice.
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    return dlg.Gewaehlt();
}

} // namespace

TListenSteuerung::TListenSteuerung(const TSteuerungsKontext& k, TEditorView& ansicht)
    : k_(k), ansicht_(ansicht) {
    TListenDateiwahl wahl;
    // Both file choices of the list commands start in the document's folder, read when the dialog
    // opens, not when the controller is built.
    wahl.oeffnen = [this](const QString& filter) {
        return k_.dialoge.DateiZumOeffnen(filter, k_.dok.DokumentOrdner);
    };
    wahl.speichern = [this](const QString& filter, const QString&) {
        return k_.dialoge.DateiZumSpeichern(filter, k_.dok.DokumentOrdner, {});
    };
    wahl.rueckfragen = &k_.dialoge;
    listen_ = new TListenBefehle(k_.fenster, k_.dok, wahl); // the window's child
    listen_->StuecklistenBild = Symbol("SLIST").pixmap(32);
    listen_->NumerierungsBild = Symbol("NEUNUM").pixmap(32);
    listen_->KontaktlistenBild = Symbol("KONTAKTLISTE").pixmap(32);
    listen_->BlattAktivieren = [this](int seite) { k_.rahmen.BlattAktivieren(seite); };
    listen_->Neuzeichnen = [this] {
        k_.rahmen.AnsichtAktualisieren();
        k_.rahmen.BefehleAktualisieren();
    };
    // While the search window is active the Delete key edits its fields.
    listen_->SucheAktiv = [this](bool an) {
        // Going back sets plain Delete, whatever shortcut the action had before.
        if (QAction* a = k_.Aktion("Loeschen1"))
            a->setShortcut(an ? QKeySequence() : QKeySequence(Qt::Key_Delete));
    };
    k_.Verbinde("BitmapExport1", [this] { BildExport(); });
    k_.Verbinde("Drucken1", [this] { Drucken(); });
    const std::pair<const char*, void (TListenBefehle::*)()> befehle[] = {
        {"Stcklisteerstellen1", &TListenBefehle::Stueckliste},
        {"Kontaktlisteerstellen1", &TListenBefehle::Kontaktliste},
        {"Linklisteerstellen1", &TListenBefehle::Linkliste},
        {"Bauteilenumerieren1", &TListenBefehle::Neunumerieren},
        {"Bauteilesuchen1", &TListenBefehle::Suchen},
    };
    // An action that is not found is skipped without a message; each one calls its member on
    // listen_ when it fires.
    for (const auto& [name, befehl] : befehle) {
        if (QAction* a = k_.Aktion(name)) k_.Verbinde(a, [this, b = befehl] { (listen_->*b)(); });
    }
}

// Where the save dialog starts: the folder of the last export, else the document's folder, but
// never the program's own folder (the default of the settings), which holds no user files.
QString TListenSteuerung::ExportStartOrdner() const {
    const QString programm = ProgrammOrdner();
    const QString dokument = k_.dok.DokumentName.isEmpty()
                                 ? k_.dok.DokumentOrdner
                                 : QFileInfo(k_.dok.DokumentName).absolutePath();
    // The last export's folder comes first. For example, with no export yet and a document kept in
    // the program folder, both candidates fail and the home folder is used.
    for (const QString& ordner : {exportOrdner_, dokument})
        if (!ordner.isEmpty() && QDir(ordner).exists() && !GleicherOrdner(ordner, programm))
            return ordner;
    return QDir::homePath();
}

void TListenSteuerung::BildExport() {
    TEditor* seite = k_.dok.Aktiv();
    if (!seite) return;
    const TExportRahmen rahmen = ExportRahmen(*seite);
    std::optional<TExportAuftrag> auftrag =
        k_.dialoge.ExportWahl(rahmen.BreiteMM, rahmen.HoeheMM, seite->BreiteMM, seite->HoeheMM);
    if (!auftrag) return;
    QStringList filter;
    int gewaehlt = 0;
    for (const TExportDateiart& art : ExportDateiarten()) {
        // The save dialog opens on the filter of the format chosen in the export dialog, or on the
        // first filter if none matches.
        if (art.Format == auftrag->Format) gewaehlt = int(filter.size());
        filter << QString::fromLatin1(art.Filter);
    }
    const auto datei = k_.dialoge.DateiZumExportieren(filter, gewaehlt, ExportStartOrdner());
    if (datei.datei.isEmpty()) return;
    auftrag->Datei = datei.datei;
    // A filter index the dialog reports outside the list, such as -1, falls back to the
    // preselected one. The index is valid for ExportDateiarten because the filter list was built
    // from it in the same order.
    const int filterIndex =
        datei.filter >= 0 && datei.filter < filter.size() ? datei.filter : gewaehlt;
    FormatNachDatei(*auftrag, ExportDateiarten()[size_t(filterIndex)].Format);
    QString fehler;
    // The wait cursor is restored before any error message, so the message does not show a busy
    // cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TExportFehler ergebnis =
        DokumentExportieren(k_.dok, k_.dok.AktivesBlatt, *auftrag, fehler);
    QApplication::restoreOverrideCursor();
    // Only a successful export moves the next start folder.
    if (ergebnis == TExportFehler::Keiner)
        exportOrdner_ = QFileInfo(auftrag->Datei).absolutePath();
    else
        k_.dialoge.Meldung(TMeldungsArt::Fehler, fehler);
}

void TListenSteuerung::Drucken() {
    TEditor* aktiv = k_.dok.Aktiv();
    if (!aktiv) return;
    // Only the active page's markings are cleared before the pages go to the preview.
    aktiv->AllesDemarkieren();
    ansicht_.Neu();
    // Later calls reuse the preview but give it fresh pages, names and page choice each time.
    if (!vorschau_) {
        vorschau_ = new TDruckVorschau(GemeinsamerDrucker(), k_.fenster); // made once, reused
        vorschau_->Fragen = &k_.dialoge;
        vorschau_->PdfDateiFragen = [this] {
            return k_.dialoge.DateiZumSpeichern(Tr3(texte::kDruckPdfFilter), {}, {});
        };
    }
    QStringList namen;
    std::vector<TEditor*> seiten;
    for (int i = 0; i < int(k_.dok.Seiten.size()); ++i) {
        namen << torvi::Tabbeschriftung(k_.dok, i);
        seiten.push_back(k_.dok.Seiten[size_t(i)].get());
    }
    const QAction* knopf = k_.Aktion("TB_Print");
    const QIcon bild = knopf ? knopf->icon() : QIcon();
    // The names and the icon are captured by value, so the page choice keeps this call's list even
    // if the document changes afterwards.
    vorschau_->SeitenWaehlen = [this, bild, namen](const std::vector<int>& gewaehlt) {
        return SeitenWahl(vorschau_, bild, namen, gewaehlt);
    };
    vorschau_->Laden(std::move(seiten), namen, k_.dok.AktivesBlatt, k_.dok.DokumentName);
    // The preview takes the screen; the main window comes back as it was.
    QWidget* fenster = k_.fenster;
    const Qt::WindowStates zustand = fenster ? fenster->windowState() : Qt::WindowNoState;
    if (fenster) fenster->hide();
    vorschau_->Zeigen();
    if (fenster) {
        fenster->setWindowState(zustand);
        fenster->show();
    }
    ansicht_.Neu();
}

// listen_ has the window as its parent, but it is deleted here so that it is gone before the
// controller it calls back into.
TListenSteuerung::~TListenSteuerung() {
    // The list windows call back into this controller while they live.
    delete listen_;
}

void TListenSteuerung::Aktualisieren() {
    // An empty page has nothing to export.
    const TEditor* s = k_.dok.Aktiv();
    // With no active page, or an active page without elements, the export command is disabled.
    if (QAction* a = k_.Aktion("BitmapExport1")) a->setEnabled(s && !s->Elemente.empty());
}

} // namespace torvi
