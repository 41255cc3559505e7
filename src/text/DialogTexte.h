// Captions of the user-variable, text-constant and page dialogs, in the three languages.
#pragma once

#include "text/Sprache.h"

namespace torvi::texte {

// Button and row captions shared by the three dialogs. Ampersands mark mnemonics, and they are
// absent in some languages.
inline constexpr TText3 kOK{"&OK", "&OK", "&OK"};
inline constexpr TText3 kAbbrechen{"&Abbrechen", "&Cancel", "&Annuler"};
inline constexpr TText3 kSchliessen{"&Schliessen", "&Close", "&Fermer"};
inline constexpr TText3 kNeueZeile{"&Neue Zeile", "New entry", "Nouvelle sélection"};
inline constexpr TText3 kZeileLoeschen{"&Zeile löschen", "Delete entry", "Effacer sélection"};

// Titles of the user-variable and text-constant dialogs.
inline constexpr TText3 kUserVariablenTitel{"Anwender-Variablen", "User variables",
                                            "Variables personnalisables"};
inline constexpr TText3 kUserTexteTitel{"Textkonstanten", "Text constants", "Constantes Texte"};

// Page insertion dialog: a position group choosing first, last, before or after, with a page
// label.
inline constexpr TText3 kBlattEinfuegenTitel{"Blatt einfügen", "Insert page", "Insérer page"};
inline constexpr TText3 kPosition{"Position", "Position", "Position"};
inline constexpr TText3 kErstesBlatt{"&Erstes Blatt", "First page", "Première page"};
inline constexpr TText3 kLetztesBlatt{"&Letztes Blatt", "Last page", "Dernière page"};
inline constexpr TText3 kVor{"&Vor", "Before", "Avant"};
inline constexpr TText3 kNach{"&Nach", "After", "Après"};
inline constexpr TText3 kBlattDoppelpunkt{"Blatt:", "Page:", "Page:"};

// Page setup dialog: format with width and height, orientation, and page name.
inline constexpr TText3 kBlattEinrichtenTitel{"Blatt einrichten", "Page properties",
                                              "Propriétés page"};
inline constexpr TText3 kBlattformat{"Blattformat", "Format", "Format"};
inline constexpr TText3 kFormatDoppelpunkt{"Format:", "Format:", "Format:"};
inline constexpr TText3 kBreite{"Breite:", "Width:", "Largeur:"};
inline constexpr TText3 kHoehe{"Höhe:", "Height:", "Hauteur:"};
// The unit text is the same in all three languages.
inline constexpr TText3 kMillimeter{"mm", "mm", "mm"};
inline constexpr TText3 kAusrichtung{"Ausrichtung", "Orientation", "Orientation"};
// Orientation choices, each with a mnemonic in every language.
inline constexpr TText3 kHochformat{"&Hochformat", "&Portrait", "&Portrait"};
inline constexpr TText3 kQuerformat{"&Querformat", "&Landscape", "&Paysage"};
// Caption for the page name.
inline constexpr TText3 kBlattname{"Blattname", "Name", "Nom"};

} // namespace torvi::texte
