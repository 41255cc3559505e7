// Captions of the component properties dialog, in the three languages.
#pragma once

#include "text/Sprache.h"

namespace torvi::texte {

// Each entry holds German, English and French, in that order.
inline constexpr TText3 kBauteilTitel{"Bauteileigenschaften", "Component properties",
                                      "Propriétés composants"};
inline constexpr TText3 kBauteilBezeichner{"Bezeichner", "Identifier", "Identificateur"};
// An ampersand marks the following letter as the control's keyboard mnemonic, so the languages can
// underline different letters.
inline constexpr TText3 kBezSichtbar{"&sichtbar", "V&isible", "V&isible"};
inline constexpr TText3 kAutoNumerieren{"automatisch &Numerieren", "Automatic &numbering",
                                        "Numérotation automatique"};
// English and French read type/value where German has only value.
inline constexpr TText3 kBauteilWert{"Wert", "Type/Value", "Type/Valeur"};
inline constexpr TText3 kWertSichtbar{"&sichtbar", "&Visible", "&Visible"};
inline constexpr TText3 kWertNachfragen{"beim &Reinziehen nachfragen", "&Request type/value",
                                        "&Rechercher type/valeur"};
// Label texts ending in a colon, placed before their input fields.
inline constexpr TText3 kBiboUnterschrift{
    "Unterschrift in der Bibliothek:", "Description for library:", "Description pour librairie:"};
inline constexpr TText3 kStuecklistenZusatz{
    "Zusatztext für Stückliste:", "Additional text for component list:",
    "Texte additionnel liste composants:"};
inline constexpr TText3 kInStueckliste{"Bauteil in &Stückliste aufnehmen",
                                       "&Add to components list",
                                       "&Ajouter à la liste de composants"};
// Button captions; the trailing dots mark buttons that lead to further editing.
inline constexpr TText3 kSymbolEditorKnopf{"&Editor...", "&Editor...", "Editeur..."};
inline constexpr TText3 kKontakteKnopf{"Kontakte", "Contacts", "Contacts"};
inline constexpr TText3 kZelleBearbeiten{"Edit...", "Edit...", "Editer..."};
// Caption of the contacts clipboard control.
inline constexpr TText3 kKontakteZwischenablage{"Zwischenablage", "Clipboard", "Presse-papiers"};

} // namespace torvi::texte
