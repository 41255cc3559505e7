// The program folder: where the files live that the program keeps beside itself, the settings
// "TORVI60.INI", the language "SPRACHE.INI", the text constants "USERTEXT.DAT", the start picture
// "TITEL.BMP", and the library folder "BIBO/". All of them beside the executable when files can
// be created there; otherwise the files in the user's configuration folder and the folders in
// the user's data folder, each seeded from the installed defaults.
#pragma once

#include <QString>

namespace torvi {

// The folder of the files, ending in '/'. Chosen on first use, in this order: the folder given
// to SetzeProgrammOrdner; the environment variable TORVI_PROGRAMMORDNER; the executable's folder
// when files can be created in it and it is not an installed program's (a folder "bin" beside
// ../share/torvi); the configuration folder "torvi" of the user (created, and given every
// installed file from <executable folder>/../share/torvi that it lacks).
QString ProgrammOrdner();
// The folder of the program's folders (the library folders), ending in '/': the program folder
// in the first three cases above; otherwise the data folder "torvi" of the user (created, and
// given every installed file below the subfolders of <executable folder>/../share/torvi that
// it lacks).
QString DatenOrdner();
// The installed defaults, <executable folder>/../share/torvi (no '/' at the end); empty without
// an application.
QString VorgabenOrdner();
// Fixes both folders to one (a '/' is added when missing); an empty one makes the next call
// choose again.
void SetzeProgrammOrdner(const QString& ordner);

struct TOrdnerWahl {
    QString programm; // the files
    QString daten;    // the folders
};
// Fixes the two folders apart.
void SetzeOrdner(const TOrdnerWahl& wahl);
// The choice behind ProgrammOrdner() and DatenOrdner(): `programm` for both when files can be
// created in it; else `konfig` for the files and `daten` for the folders, each created and
// completed from its part of `vorgaben` in the language the program will start in ("SPRACHE.INI"
// of `konfig`, else the installed one). The results end in '/'; empty where a folder cannot
// be used.
TOrdnerWahl WaehleOrdner(const QString& programm, const QString& konfig, const QString& daten,
                         const QString& vorgaben);

// Which files of the defaults OrdnerErgaenzen copies.
enum class TVorgabeTeil { Alles, Dateien, Ordner };
// Copies every file below `vorgaben` (subfolders included) that is missing below `ziel`; files
// already there are never replaced. The copies are writable by the user. Returns how many were
// copied.
// `teil` limits the copy to the files at the top of `vorgaben` or to those in its subfolders.
// The defaults keep what is worded (the library, the forms) once per language: German at the
// top, the others in their language folder (SprachOrdner), whose files and folders take the
// place of those of the same name at the top; language folders themselves are never copied.
int OrdnerErgaenzen(const QString& vorgaben, const QString& ziel,
                    TVorgabeTeil teil = TVorgabeTeil::Alles, int sprache = 0);
// The folder below the defaults that holds the defaults of language `sprache` ("SPRACHEN/EN",
// "SPRACHEN/FR"); empty for German, whose defaults are at the top, and for unknown languages.
QString SprachOrdner(int sprache);
// The path of the entry `name` of the defaults in language `sprache`: from its language folder
// when that has it, else the German one at the top.
QString VorgabeEintrag(const QString& vorgaben, const QString& name, int sprache);

// The path of `name` in the program folder; a name with a '/' ("BIBO/") is in the data folder.
// The names come from a system whose file names do not tell case apart, so an existing entry
// whose name differs only in case is taken.
QString ProgrammDatei(const QString& name);

// Section "Sprache", key "Sprache" of "SPRACHE.INI"; 0 (German) when the file or key is missing.
// The file is only ever read.
int LeseSprache();
// The same from the file `datei`.
int LeseSprache(const QString& datei);

} // namespace torvi
