// The program folder: where the files live that the program keeps beside itself, the settings
// "TORVI60.INI", the language "SPRACHE.INI", the text constants "USERTEXT.DAT", the start picture
// "TITEL.BMP" and the library folder "BIBO/". Beside the executable when files can be created
// there; otherwise in the user's configuration folder, seeded from the installed defaults.
#pragma once

#include <QString>

namespace torvi {

// The folder, ending in '/'. Chosen on first use, in this order: the folder given to
// SetzeProgrammOrdner; the environment variable TORVI_PROGRAMMORDNER; the executable's folder
// when files can be created in it; the configuration folder "torvi" of the user (created, and
// given every installed default from <executable folder>/../share/torvi that it lacks).
QString ProgrammOrdner();
// Fixes the folder (a '/' is added when missing); an empty one makes the next ProgrammOrdner()
// choose again.
void SetzeProgrammOrdner(const QString& ordner);

// The choice behind ProgrammOrdner(): `programm` when files can be created in it; else
// `ersatz`, created and completed from `vorgaben`. The result ends in '/'; empty when neither
// folder can be used.
QString WaehleProgrammOrdner(const QString& programm, const QString& ersatz,
                             const QString& vorgaben);
// Copies every file below `vorgaben` (subfolders included) that is missing below `ziel`; files
// already there are never replaced. The copies are writable by the user. Returns how many were
// copied.
int OrdnerErgaenzen(const QString& vorgaben, const QString& ziel);

// The path of `name` in the program folder. The names come from a system whose file names do
// not tell case apart, so an existing entry whose name differs only in case is taken.
QString ProgrammDatei(const QString& name);

// Section "Sprache", key "Sprache" of "SPRACHE.INI"; 0 (German) when the file or key is missing.
// The file is only ever read.
int LeseSprache();

} // namespace torvi
