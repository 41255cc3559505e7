// The image export command of the main window: the dialog, the file, the writing.
#include "app/Form1.h"

#include "app/FensterDialoge.h"
#include "io/Export.h"

#include <QApplication>
#include <QFileInfo>

namespace torvi {

void TForm1::BildExport() {
    TEditor* seite = dok_.Aktiv();
    if (!seite) return;
    const TExportRahmen rahmen = ExportRahmen(*seite);
    std::optional<TExportAuftrag> auftrag = dialoge_->ExportWahl(rahmen.BreiteMM, rahmen.HoeheMM);
    if (!auftrag) return;
    // Each format's filter, which also gives the default extension.
    static constexpr const char* kFilter[] = {"GIF-Files (*.GIF)", "Bitmaps (*.BMP)",
                                              "Enhanced Metafiles (*.EMF)", "JPG-Files (*.JPG)"};
    const auto format = static_cast<size_t>(auftrag->Format);
    if (format >= std::size(kFilter)) return;
    auftrag->Datei = dialoge_->DateiZumSpeichern(QString::fromLatin1(kFilter[format]),
                                                 StartOrdner(exportOrdner_), {});
    if (auftrag->Datei.isEmpty()) return;
    QString fehler;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TExportFehler ergebnis = BildExportieren(*seite, *auftrag, fehler);
    QApplication::restoreOverrideCursor();
    if (ergebnis == TExportFehler::Keiner)
        exportOrdner_ = QFileInfo(auftrag->Datei).absolutePath();
    else
        dialoge_->Meldung(TMeldungsArt::Fehler, fehler);
    if (seite->OnGeaendert) seite->OnGeaendert(*seite);
}

} // namespace torvi
