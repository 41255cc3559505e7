// What the main window's autosave does on a tick, without the timer: the backup ".bak" beside
// a named document (when the user switched autosave on) and the recovery copy of a changed
// document in the state folder (always). Both are written whole or not at all and never touch
// the document's own file.
#pragma once

#include "editor/Dokument.h"
#include "editor/Rueckfragen.h"
#include "io/Wiederherstellung.h"

#include <QByteArray>
#include <QString>

namespace torvi {

class TAutoSpeichern {
public:
    explicit TAutoSpeichern(TWiederherstellung& kopien) : kopien_(kopien) {}

    // The backup's name: the file name's extension replaced by ".bak" (folders keep theirs);
    // empty for an untitled document or one that is itself a backup.
    static QString SicherungsName(const QString& dokument);

    enum class TErgebnis { Nichts, Geschrieben, Fehlgeschlagen };
    // Writes the backup. A failure is reported once, until a backup succeeds again, so that
    // messages do not pile up tick after tick.
    TErgebnis Sicherung(TDokument& d, TRueckfragen& rueckfragen);

    // Writes the recovery copy when the document has unsaved changes that the last copy does not
    // hold yet; removes it when there is nothing unsaved. False when a copy could not be written.
    bool Kopie(const TDokument& d);
    // The document was saved, or its changes were given up: no copy is needed any more.
    void Verwerfen();
    // Takes over the key of a copy that was restored, so that this session replaces it.
    void Uebernehmen(const QString& schluessel, const QString& dokument);

private:
    void Schluessel(const QString& dokument);

    TWiederherstellung& kopien_;
    bool fehlerGemeldet_ = false;
    QString schluessel_;
    QString dokument_;
    bool schluesselGesetzt_ = false;
    QByteArray letzte_; // hash of the bytes of the last copy
};

} // namespace torvi
