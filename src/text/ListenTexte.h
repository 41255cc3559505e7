// Texts of the component, contact and link lists, the renumbering and the component search,
// in the three languages.
#pragma once

#include "text/Sprache.h"

namespace torvi::texte {

// ---- component list text ----
inline constexpr TText3 kStuecklisteTitel{"Stückliste", "Component list", "Liste composants"};
// Only the German entry reads "from"; English and French say "Date".
inline constexpr TText3 kListeVom{"Vom:", "Date:", "Date:"};
// Between date and time in the file-data line; the German line also ends in " Uhr".
inline constexpr TText3 kListeUm{" um ", " Time: ", " Heure: "};
// This entry is empty in English and French, so appending it there adds nothing.
inline constexpr TText3 kListeUhr{" Uhr", "", ""};
// The French entries here repeat the English "File:" and "Page:".
inline constexpr TText3 kListeDatei{"Datei:", "File:", "File:"};
inline constexpr TText3 kListeBlatt{"Blatt:", "Page:", "Page:"};

// ---- component list window ----
inline constexpr TText3 kWerteSammeln{"Gleiche &Werte zus.", "Collect &values",
                                      "Collecter &valeurs"};
// The German text ends in a trailing space that the English and French entries lack.
inline constexpr TText3 kDateidaten{"&Dateidaten ", "&File data", "&Fichier données"};
inline constexpr TText3 kGruppenSortieren{"Gruppen sortieren", "Sort groups", "Trier groupes"};
// Only the English and French entries of the two sort choices have shortcut letters.
inline constexpr TText3 kHaeufigkeit{"Häufigkeit", "&Quantity", "&Quantité"};
inline constexpr TText3 kAlphabetisch{"Alphabetisch", "&Alphabetical", "&Alphabétique"};
inline constexpr TText3 kDruckraender{"Druckränder", "Border for printout", "Marges impression"};
// Top and left are the two print margins offered under kDruckraender.
inline constexpr TText3 kOben{"Oben:", "Top:", "Haut:"};
inline constexpr TText3 kLinks{"Links:", "Left:", "Gauche:"};
inline constexpr TText3 kDrucken{"&Drucken...", "&Print...", "&Imprimer..."};
// The German caption says "copy", while English and French name the clipboard, each with its own
// shortcut letter.
inline constexpr TText3 kKopieren{"&Kopieren", "Clip&board", "Presse&papier"};
inline constexpr TText3 kOeffnen{"Ö&ffnen...", "&Open...", "&Ouvrir..."};
inline constexpr TText3 kSpeichern{"&Speichern...", "&Save...", "&Sauvegarder..."};
// This caption has no shortcut letter in any language.
inline constexpr TText3 kExportieren{"Exportieren...", "Export...", "Exporter..."};
inline constexpr TText3 kListeSchliessen{"&Schliessen", "&Close", "&Fermer"};
// Leading and trailing spaces keep the line count apart from the text around it.
inline constexpr TText3 kListeZeilen{" Zeilen: ", " Lines: ", " Lignes: "};
// The program's one name for this filter, in every language.
inline constexpr TText3 kStuecklistenFilter{"Stücklisten (*.rtf)", "Stücklisten (*.rtf)",
                                            "Stücklisten (*.rtf)"};
// %1: the file name; %2: what is wrong.
inline constexpr TText3 kRtfNichtLesbar{"Die Datei \"%1\" kann nicht gelesen werden: %2",
                                        "The file \"%1\" can not be read: %2",
                                        "Le fichier \"%1\" n´a pas pu être lu : %2"};

// ---- page selection ----
inline constexpr TText3 kStuecklisteErstellen{"Stückliste erstellen", "Create component list",
                                              "Créer liste composants"};
// The French entry uses the noun "Création" rather than the verb form used in
// kStuecklisteErstellen.
inline constexpr TText3 kKontaktlisteErstellen{"Kontaktliste erstellen", "Create contact list",
                                               "Création liste contacts"};
// The English and French entries read "Select pages", not a translation of the German "automatic
// component numbering".
inline constexpr TText3 kAutomatischeNumerierung{"Automatische Bauteilnumerierung", "Select pages",
                                                 "Sélectionner pages"};
// Shortcut letters are A in German and S in English and French.
inline constexpr TText3 kAlleAuswaehlen{"&Alle auswählen", "&Select all", "&Sélectionner tout"};
// Shortcut letters are e in German and D in English and French.
inline constexpr TText3 kAuswahlEntfernen{"Auswahl &entfernen", "&Deselect all",
                                          "&Dé-sélectionner tout"};
// The English and French entries say only "Pages".
inline constexpr TText3 kBlaetterAuswaehlen{"Blätter auswählen", "Pages", "Pages"};

// ---- export ----
inline constexpr TText3 kListeExportTitel{"Export", "Export", "Exporter"};
// Semicolon and tab are the two field separators offered under kFeldTrennzeichen. Only the German
// captions have shortcut letters.
inline constexpr TText3 kSemikolon{"Se&mikolon", "Semicolon", "Point-virgule"};
inline constexpr TText3 kTabulator{"&Tabulator", "Tabulator", "Tabulateur"};
inline constexpr TText3 kFeldTrennzeichen{"Feld-Trennzeichen", "Field separator",
                                          "Champ séparateur"};
// Only the German entry has a shortcut letter (F).
inline constexpr TText3 kFeldnamen{"&Feldnamen als 1. Zeile", "Field names in 1. row",
                                   "Noms champs en 1. ligne"};
// Only the German entry has a shortcut letter (L).
inline constexpr TText3 kLeerzeilen{"&Leerzeilen einfügen", "Insert empty lines",
                                    "Insérer lignes vides"};
inline constexpr TText3 kListeOptionen{"Optionen", "Options", "Options"};
// The German and English text equal kVorschau, and the French text equals kVorschauBT.
inline constexpr TText3 kListeVorschau{"Vorschau", "Preview", "Vue préliminaire"};
// The German and English text equal kSpeichern, but the French entry uses the shorter "Sauver".
inline constexpr TText3 kSichern{"&Speichern...", "&Save...", "&Sauver..."};
inline constexpr TText3 kListeAbbrechen{"&Abbrechen", "&Cancel", "&Annuler"};
// Each language names the filter differently, but all three match *.txt.
inline constexpr TText3 kTextdateienFilter{"Textdateien (*.txt)", "Textfiles (*.txt)",
                                           "Texte (*.txt)"};
// Identifier, quantity, value and comment are the four column headings of the exported list.
inline constexpr TText3 kSpalteBezeichner{"Bezeichner", "Identifier", "Identificateur"};
inline constexpr TText3 kSpalteAnzahl{"Anzahl", "Number", "Quantité"};
inline constexpr TText3 kSpalteWert{"Wert", "Value", "Valeur"};
inline constexpr TText3 kSpalteKommentar{"Kommentar", "Comment", "Commentaire"};

// ---- contact and link lists ----
inline constexpr TText3 kKontaktlisteTitel{"Kontaktliste", "Contact list", "Liste de contacts"};
// Title of the link list in each language.
inline constexpr TText3 kLinklisteTitel{"Linkliste", "Link list", "Liste de liens"};
// This and the next four entries are column headings of the contact and link lists.
inline constexpr TText3 kSpalteBlatt{"Blatt", "Page", "Page"};
inline constexpr TText3 kSpalteBauteil{"Bauteil", "Component", "Composant"};
inline constexpr TText3 kSpalteKontakt{"Kontakt", "Contact", "Contact"};
inline constexpr TText3 kSpalteName{"Name", "Name", "Nom"};
inline constexpr TText3 kSpalteLinktext{"Linktext", "Link", "Lien"};
// Only the German caption ends in dots, and each language uses its own shortcut letter.
inline constexpr TText3 kZwischenablage{"&Zwischenablage...", "Clip&board", "&Presse-papiers"};
// This confirmation follows copying the contact list; kLinksKopiert does the same for the link
// list.
inline constexpr TText3 kKontakteKopiert{
    "Die Kontaktdaten wurden in die Zwischenablage kopiert",
    "The contact data is now in the clipboard",
    "Les données du contact sont maintenant dans le presse-papiers"};
inline constexpr TText3 kLinksKopiert{"Die Linkliste wurde in die Zwischenablage kopiert",
                                      "The link list is now in the clipboard",
                                      "La liste des liaison est maintenant dans le presse-papiers"};

// ---- renumbering ----
inline constexpr TText3 kBauteilnumerierung{"Bauteilnumerierung", "Renumber",
                                            "Numérotation automatique"};
// Caption for the group that holds kKeineSortierung, kSpaltenweise and kZeilenweise.
inline constexpr TText3 kGeometrischeSortierung{"Geometrische Sortierung", "Geometrical sort",
                                                "Trie géométrique"};
// Only the English and French sort choices have shortcut letters: N, o and R in English, and A, o
// and R in French.
inline constexpr TText3 kKeineSortierung{"keine Sortierung", "&None", "&Aucun"};
inline constexpr TText3 kSpaltenweise{"Spaltenweise", "C&olumns", "C&olonnes"};
inline constexpr TText3 kZeilenweise{"Zeilenweise", "&Rows", "&Rangées"};
// The grid is measured in whole millimetres, as kMmEinheit shows, not in the tenths used by
// kRasterweite.
inline constexpr TText3 kGeometrischesRaster{"Geometrisches Raster", "Geometrical grid",
                                             "Grille géométrique"};
inline constexpr TText3 kMmEinheit{"[mm]", "[mm]", "[mm]"};
// The progress title before the page's name in double quotes.
inline constexpr TText3 kFortschrittBlatt{"Blatt", "Page", "Page"};

// ---- search ----
inline constexpr TText3 kSuchenTitel{"Suchen", "Search", "Recherche"};
// Only the English and French value caption also names the type.
inline constexpr TText3 kSucheBezeichner{"Bezeichner:", "Identifier:", "Identificateur:"};
inline constexpr TText3 kSucheWert{"Wert:", "Type/Value:", "Type/Valeur:"};
// Only the English and French entries have shortcut letters.
inline constexpr TText3 kAlleBlaetter{"Alle Blätter", "&All pages", "&Toutes les pages"};
// Only the English and French entries have shortcut letters.
inline constexpr TText3 kSucheStarten{"Suche starten", "&Start search", "&Démarrer recherche"};
// Only the German hint ends in a full stop.
inline constexpr TText3 kDoppelklickZeigt{"Doppelklick zeigt das Bauteil an.",
                                          "Double click to show component",
                                          "Double cliquez pour montrer le composant"};
// The same text as kSpalteWert, kept as a separate constant for the search list.
inline constexpr TText3 kSpalteWertKurz{"Wert", "Value", "Valeur"};
// Spaces on both sides leave room for the count; kGefundenBauteile starts with a space to match.
inline constexpr TText3 kGefunden{" Gefunden: ", " Found: ", " Trouvé(s): "};
// French adds "(s)" because it cannot tell from the count whether the word is singular or plural.
inline constexpr TText3 kGefundenBauteile{" Bauteile", " components", " composant(s)"};
// This message is shown when a search result no longer matches a component on the page.
inline constexpr TText3 kBauteilNichtVorhanden{"Das Bauteil ist nicht mehr vorhanden.",
                                               "The component does not exist.",
                                               "Le composant n´existe pas."};

} // namespace torvi::texte
