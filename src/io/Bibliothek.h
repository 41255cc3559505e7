// The component library on disk: library page files in library folders, the sorted page list
// of a folder, and the page operations (load, save after every change, new, rename, delete,
// information) on the page the library panel shows. No widgets: questions and messages go
// through TRueckfragen, names the user types come in as arguments.
#pragma once

#include "editor/Editor.h"
#include "editor/Rueckfragen.h"
#include "text/Sprache.h"

#include <QString>
#include <optional>
#include <vector>

namespace torvi {

class TDateiSchreiber;

namespace texte {
inline constexpr TText3 kBiboLetzteSeite{
    "Die letzte Bibliotheksseite kann nicht gelöscht werden.",
    "You can not delete the last page of the library.",
    "Vous ne pouvez pas effacer la dernière page de la librairie."};
inline constexpr TText3 kBiboSeiteLoeschen{"Seite \"%1\" ganz aus der Bibliothek löschen?",
                                           "Remove page \"%1\" from the library?",
                                           "Enlever page \"%1\" de la librairie ?"};
inline constexpr TText3 kBiboOrdnerFehlt{"Das Bibliotheks-Vezeichnis \"%1\" ist nicht vorhanden.",
                                         "The library-folder \"%1\" does not exist.",
                                         "Le dossier de la librairie \"%1\" n´existe pas."};
inline constexpr TText3 kBiboDateiLoeschen{"Datei \"%1\" wirklich löschen?", "Delete file \"%1\" ?",
                                           "Effacer \"%1\" ?"};
inline constexpr TText3 kBiboNeueSeite{"Neue Seite", "New entry", "Nouvelle entrée"};
} // namespace texte

// Longest page name and folder name.
constexpr int kBiboNameMax = 30;

// A folder path as the library keeps it: '/' separators (a stored "C:\x\BIBO\" style path
// reads the same), ending in '/' unless empty.
QString BiboOrdnerPfad(const QString& pfad);

// The page name from the first 50 bytes of a library page; nullopt when the file cannot be
// read, is shorter than that or is no Torvi file. A length byte beyond the name's 30
// characters is taken as 30.
std::optional<QString> LeseSeitenName(const QString& datei);

struct TBiboSeite {
    QString name;
    QString pfad;
};
// Every readable "*.LIB" page of the folder (case-insensitive ending, no subfolders), sorted
// by name case-insensitively, ties by path. Files that are not library pages are left out.
std::vector<TBiboSeite> SeitenListe(const QString& ordner);

// The path "LIB<n>.LIB" in the folder for the smallest n from 1 that names no file.
QString NaechsterFreierName(const QString& ordner);

// Only components stay on a library page, each with number 0. Returns how many elements
// were dropped.
int NurBauteileBehalten(TEditor& seite);

struct TBiboInfo {
    QString name;
    int bauteile = 0;
    QString datei;  // lower case
    QString ordner; // lower case
};

// One library folder with its page list and the loaded page.
class TBibliothek {
public:
    explicit TBibliothek(TRueckfragen& rueckfragen);

    // The page the panel shows; a library page (IstBibliothek).
    TEditor& Seite() { return seite_; }
    const TEditor& Seite() const { return seite_; }
    TRueckfragen& Rueckfragen() { return rueckfragen_; }
    const std::vector<TBiboSeite>& Seiten() const { return seiten_; }
    const QString& Ordner() const { return ordner_; }
    // Index of the loaded page in Seiten(); -1 for none.
    int Aktiv() const { return aktiv_; }
    // A page was loaded whole: only then may it be written back.
    bool Geladen() const { return geladen_; }
    bool OrdnerVorhanden() const;

    // Rebuilds the page list from the folder and empties the page. With `melden`, a folder
    // that does not exist gives the message naming `anzeige` (the path as the user stored
    // it). Returns whether the folder exists.
    bool OrdnerSetzen(const QString& ordner, bool melden = true, const QString& anzeige = {});
    void ListeNeuAufbauen();
    // Loads page `index` (none for an index outside the list); the page stays empty when the
    // file is damaged or no library page, and is then never saved.
    bool Laden(int index);
    // Writes the loaded page to its file; nothing without one. False when it could not be
    // written (the message was given).
    bool Speichern();
    // New page "LIB<n>.LIB" named `name` (cut to 30), written, listed and loaded. The folder
    // is created when missing.
    bool NeueSeite(const QString& name);
    bool Umbenennen(const QString& name);
    // Asks first; the last page of a folder is never deleted.
    bool Loeschen();
    std::optional<TBiboInfo> Info() const;

    // The file writer, for tests that make a write fail.
    void SetzeSchreiber(TDateiSchreiber* s) { schreiber_ = s; }

private:
    int ErsterMitNamen(const QString& name) const;
    TRueckfragen& rueckfragen_;
    TDateiSchreiber* schreiber_ = nullptr;
    TEditor seite_;
    QString ordner_;
    std::vector<TBiboSeite> seiten_;
    int aktiv_ = -1;
    bool geladen_ = false;
};

// Copies (or moves) a library file into another folder, never over a file there: a name that
// is taken becomes the next free "LIB<n>.LIB" of that folder. The source of a move is deleted
// only after the copy succeeded. Returns the new path, empty when nothing was copied.
QString BiboDateiKopieren(const QString& datei, const QString& zielOrdner, bool verschieben);

// The folder of the standard library installed with the program in language `sprache`:
// "<defaults>/BIBO/", or the one in the language's folder of the defaults when there is one.
QString StandardBibliothekVorgabe(int sprache);
// Gives an empty or missing standard library folder the pages of the installed one. Pages
// already there are never replaced. Returns how many were copied.
int StandardBibliothekEinrichten(const QString& ordner, const QString& vorgabe);
// Gives a program folder without any form file ("*.SBK") the forms installed with the library
// in language `sprache` (the top of `vorgaben`, or its language folder when that has forms).
// A folder that already has a form is left alone (the user has chosen their forms). Returns how
// many were copied.
int FormblaetterEinrichten(const QString& programmOrdner, const QString& vorgaben, int sprache);

} // namespace torvi
