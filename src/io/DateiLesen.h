// Reading a whole file into memory only when it is a regular file of a size the program can
// handle: devices, FIFOs and sockets are refused before a single byte is read (they never end
// or never start), and a file larger than the limit is refused before any memory is taken.
#pragma once

#include "text/Sprache.h"

#include <QByteArray>
#include <QString>

namespace torvi {

// Documents, page, form and library files: the largest real document is a few tens of MB, and
// reading one holds the file and its elements in memory at once.
inline constexpr qint64 kMaxSchaltplanDatei = qint64(256) << 20;

// Settings and text constants: a few KB in real use.
inline constexpr qint64 kMaxKleineDatei = qint64(16) << 20;

enum class TLeseFehler {
    Keiner,
    Fehlt,       // no such file or folder on the way
    KeinZugriff, // no read permission
    Ordner,      // a folder
    KeineDatei,  // a device, FIFO or socket
    ZuGross,     // larger than the limit
    Lesefehler,  // the system failed while reading
};

// Reads the file into `bytes` (which is emptied on failure). The file is opened without
// waiting, so a FIFO without a writer cannot stall the caller, and is read no further than the
// size it had when opened, plus one byte to notice growth beyond the limit.
TLeseFehler DateiLesenBegrenzt(const QString& datei, QByteArray& bytes,
                               qint64 grenze = kMaxSchaltplanDatei);

// Why the file could not be read, in the current language ("permission denied"); empty for
// Keiner.
QString LeseFehlerGrund(TLeseFehler fehler, qint64 grenze = kMaxSchaltplanDatei);
// The same in English, for the command-line tool.
QString LeseFehlerGrundEnglisch(TLeseFehler fehler, qint64 grenze = kMaxSchaltplanDatei);

namespace texte {
inline constexpr TText3 kLeseFehlt{"die Datei ist nicht vorhanden", "the file does not exist",
                                   "le fichier n´existe pas"};
inline constexpr TText3 kLeseKeinZugriff{"keine Leseberechtigung", "permission denied",
                                         "accès refusé"};
inline constexpr TText3 kLeseOrdner{"es ist ein Ordner", "it is a folder", "c´est un dossier"};
inline constexpr TText3 kLeseKeineDatei{
    "keine gewöhnliche Datei (ein Gerät, eine FIFO oder ein Socket)",
    "not a regular file (a device, FIFO or socket)",
    "pas un fichier ordinaire (un périphérique, une FIFO ou un socket)"};
inline constexpr TText3 kLeseZuGross{"größer als %1 MB", "larger than %1 MB",
                                     "plus grand que %1 Mo"};
inline constexpr TText3 kLeseFehler{"Lesefehler", "read error", "erreur de lecture"};
} // namespace texte

} // namespace torvi
