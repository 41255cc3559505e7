// What torvi-cli checks before it writes a file: that the name says what is written, and, when
// a write fails, why, in words a user can act on.
#pragma once

#include <QString>

namespace torvi::cli {

// True when the file name ends in "." + endung, in any case.
bool HatEndung(const QString& datei, const char* endung);

// Why a file cannot be written there: its folder is missing, not a folder or not writable, or
// the name is a folder; empty when none of these is the cause.
QString SchreibHindernis(const QString& datei);

// "FILE: cannot be written" with the reason when one is known.
QString NichtGeschrieben(const QString& datei);

// True when both names lead to the same file on disk, through symbolic links or hard links
// alike: writing the one would replace the other.
bool DieselbeDatei(const QString& a, const QString& b);

// Flushes standard output; false, after saying why on stderr, when what was printed did not
// all arrive (a full disk, /dev/full, a closed pipe).
bool AusgabeAbschliessen();

} // namespace torvi::cli
