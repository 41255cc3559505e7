// The export command of the main window: the dialog, the file and its format, the writing.
#include "app/Form1.h"

#include "app/FensterDialoge.h"
#include "io/Export.h"
#include "io/ExportVektor.h"
#include "io/ProgrammOrdner.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace torvi {

namespace {

// The format written is the one the file's name ends in when it names one (so "plan.pdf" is a
// PDF whatever filter was shown); otherwise the chosen filter's, whose ending is added.
void FormatNachDatei(TExportAuftrag& a, TExportFormat gewaehlt) {
    if (const auto f = ExportFormatDerEndung(a.Datei)) {
        a.Format = *f;
    } else {
        a.Format = gewaehlt;
        a.Datei += QLatin1Char('.') + ExportDateiart(gewaehlt).Endungen.front();
    }
    if (a.Format != TExportFormat::Bmp) a.SchwarzWeiss = false;
    if (a.Format != TExportFormat::Pdf) a.AlleBlaetter = false;
}

bool GleicherOrdner(const QString& a, const QString& b) {
    return QFileInfo(a).canonicalFilePath() == QFileInfo(b).canonicalFilePath();
}

} // namespace

// Where the save dialog starts: the folder of the last export, else the document's folder, but
// never the program's own folder (the default of the settings), which holds no user files.
QString TForm1::ExportStartOrdner() const {
    const QString programm = ProgrammOrdner();
    const QString dokument = dok_.DokumentName.isEmpty()
                                 ? dok_.DokumentOrdner
                                 : QFileInfo(dok_.DokumentName).absolutePath();
    for (const QString& ordner : {exportOrdner_, dokument})
        if (!ordner.isEmpty() && QDir(ordner).exists() && !GleicherOrdner(ordner, programm))
            return ordner;
    return QDir::homePath();
}

void TForm1::BildExport() {
    TEditor* seite = dok_.Aktiv();
    if (!seite) return;
    const TExportRahmen rahmen = ExportRahmen(*seite);
    std::optional<TExportAuftrag> auftrag =
        dialoge_->ExportWahl(rahmen.BreiteMM, rahmen.HoeheMM, seite->BreiteMM, seite->HoeheMM);
    if (!auftrag) return;
    QStringList filter;
    int gewaehlt = 0;
    for (const TExportDateiart& art : ExportDateiarten()) {
        if (art.Format == auftrag->Format) gewaehlt = int(filter.size());
        filter << QString::fromLatin1(art.Filter);
    }
    const auto datei = dialoge_->DateiZumExportieren(filter, gewaehlt, ExportStartOrdner());
    if (datei.datei.isEmpty()) return;
    auftrag->Datei = datei.datei;
    const int filterIndex =
        datei.filter >= 0 && datei.filter < filter.size() ? datei.filter : gewaehlt;
    FormatNachDatei(*auftrag, ExportDateiarten()[size_t(filterIndex)].Format);
    QString fehler;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TExportFehler ergebnis = DokumentExportieren(dok_, dok_.AktivesBlatt, *auftrag, fehler);
    QApplication::restoreOverrideCursor();
    if (ergebnis == TExportFehler::Keiner)
        exportOrdner_ = QFileInfo(auftrag->Datei).absolutePath();
    else
        dialoge_->Meldung(TMeldungsArt::Fehler, fehler);
}

} // namespace torvi
