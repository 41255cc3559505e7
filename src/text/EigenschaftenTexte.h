// Captions and messages of the property dialogs (outline and fill, lines, pen width, texts,
// text frames, contacts, component lettering), in the three languages.
#pragma once

#include "text/Sprache.h"

namespace torvi::texte {

// The unit caption is the same in all three languages. A value read in this unit counts tenths of
// a millimetre, so 25 stands for 2.5 mm.
inline constexpr TText3 kEinheitZehntelMM{"[1/10 mm]", "[1/10 mm]", "[1/10 mm]"};
inline constexpr TText3 kFarbe{"Farbe:", "Color:", "Couleur:"};
inline constexpr TText3 kBreiteDP{"Breite:", "Width:", "Epaisseur:"};
// In Qt captions an ampersand makes the following letter the keyboard shortcut, so each language
// here gets D as its shortcut letter.
inline constexpr TText3 kDefaultwerte{"&Defaultwerte", "&Default", "&Défaut"};
inline constexpr TText3 kSchriftart{"&Schriftart...", "&Font...", "&Fonte..."};
// Only the German entry ends in a colon. kHoeheDP2 carries the colon in all three languages, so it
// fits where every language needs one.
inline constexpr TText3 kHoeheDP{"Höhe:", "Height", "Hauteur"};
inline constexpr TText3 kHoeheDP2{"Höhe:", "Height:", "Hauteur:"};
// The three dots are the same in every language, so the caption reads the same whichever language
// is chosen.
inline constexpr TText3 kPunkte{"...", "...", "..."};
inline constexpr TText3 kSchriftfarbe{"Schriftfarbe", "Font color", "Couleur fonte"};

// Outline and fill.
inline constexpr TText3 kLuFTitel{"Umriss und Füllung", "Pen and brush", "Stylo et pinceau"};
// The English and French captions name the pen and add the German meaning in parentheses.
inline constexpr TText3 kUmrisslinie{"Umrisslinie", "Pen (Outline)", "Stylo (Contour)"};
// Only the German caption has a shortcut letter (U); the English and French captions have none.
inline constexpr TText3 kKeinUmriss{"kein &Umriss", "No outline", "Aucun contour"};
inline constexpr TText3 kFuellung{"Füllung", "Brush (Fill)", "Pinceau (Remplir)"};
inline constexpr TText3 kStil{"Stil:", "Style:", "Style:"};
// As with kKeinUmriss, only the German entry has a shortcut letter (F).
inline constexpr TText3 kKeineFuellung{"keine &Füllung", "No fill", "Aucun remplissage"};
inline constexpr TText3 kVorschau{"Vorschau", "Preview", "Pré-visu."};

// Lines.
inline constexpr TText3 kLinieTitel{"Linieneigenschaften", "Line properties", "Propriétés ligne"};
inline constexpr TText3 kLinie{"Linie", "Line", "Ligne"};
inline constexpr TText3 kZweifarbig{"Zweifarbig", "2-Colored", "2-Couleurs"};
// The three sizes that follow, kKlein, kMittel and kGross, read as the choices for this caption.
inline constexpr TText3 kPfeilGroesse{"Pfeilgrösse:", "Arrow size:", "Taille flèche:"};
inline constexpr TText3 kKlein{"Klein", "Small", "Petite"};
inline constexpr TText3 kMittel{"Mittel", "Medium", "Moyenne"};
inline constexpr TText3 kGross{"Gross", "Large", "Grande"};
inline constexpr TText3 kLinienanfang{"Linienanfang", "Line start", "Début ligne"};
inline constexpr TText3 kLinienende{"Linienende", "Line end", "Fin ligne"};
inline constexpr TText3 kLinienmuster{"Linienmuster", "Line pattern", "Motif ligne"};

// Pen width.
inline constexpr TText3 kStrichstaerkeTitel{"Strichstärke verändern", "Adjust pen width",
                                            "Adjust pen width"};
// From this entry on, the French entries of this group repeat the English text word for word.
inline constexpr TText3 kNeueStrichstaerke{"Neue Strichstärke", "New pen width", "New pen width"};
inline constexpr TText3 kFesterWert{"Auf festen Wert setzen", "Set to fixed value",
                                    "Set to fixed value"};
inline constexpr TText3 kProzentual{"Prozentual ändern", "Adjust percentage", "Adjust percentage"};
// The percent sign is the same in all three languages.
inline constexpr TText3 kProzent{"%", "%", "%"};

// Text labels.
inline constexpr TText3 kTextTitel{"Texteigenschaften", "Label properties", "Propriété texte"};
inline constexpr TText3 kText{"Text", "Text", "Texte"};
// Only the German caption has a shortcut letter (R).
inline constexpr TText3 kRechtsbuendig{"&Rechtsbündig", "Right align", "Aligner à droite"};
inline constexpr TText3 kLink{"Link", "Link", "Lien"};
inline constexpr TText3 kZiel{"Ziel:", "Target:", "Cible:"};
inline constexpr TText3 kAlsZiel{"Als Ziel freigeben", "Available as target", "Dispo. Comme cible"};
inline constexpr TText3 kZielBestimmen{"Ziel bestimmen...", "Select target", "Sélection cible"};
inline constexpr TText3 kZielEntfernen{"Ziel entfernen", "Delete link", "Effacer lien"};
// Each entry ends in a space, so text appended to it stays separated from the word.
inline constexpr TText3 kBlattPraefix{"Blatt ", "Page ", "Page "};
inline constexpr TText3 kKeineLinks{"Es sind keine möglichen Links definiert.",
                                    "There are no possible links defined.",
                                    "Il n´y a aucun lien possible de défini."};
// The bracketed word is the same placeholder, translated into each language.
inline constexpr TText3 kWertPlatzhalter{"[Wert]", "[Value]", "[Valeur]"};

// Extended text edit.
inline constexpr TText3 kExTextTitel{"Erweiterte Texteingabe", "Extended text edit",
                                     "Editer texte étendu"};
// The German caption has no trailing dots; the English and French ones end in "...".
inline constexpr TText3 kFesteVariable{"Feste Variable einfügen", "Insert fixed variable...",
                                       "Insérer variable fixe..."};
// As with kFesteVariable, only the English and French entries end in dots.
inline constexpr TText3 kAnwenderVariable{"Anwender-Variable einfügen", "Insert user variable...",
                                          "Insérer var. personnalisable..."};
// The dots again appear in English and French only.
inline constexpr TText3 kTextkonstante{"Textkonstante einfügen", "Insert text constant...",
                                       "Insérer constante texte..."};
inline constexpr TText3 kDefinieren{"Definieren...", "Define...", "Définir..."};
inline constexpr TText3 kKeineVariablen{"Es sind keine Anwender-Variablen definiert.",
                                        "There are no user variables defined.",
                                        "Il n´y a aucune variable de définie."};
inline constexpr TText3 kKeineKonstanten{"Es sind keine Textkonstanten definiert.",
                                         "There are no text constants defined.",
                                         "Il n´y a aucune constante Texte de définie."};

// Text frames.
inline constexpr TText3 kMengentextTitel{"Mengentext", "Textrect", "Texte-Long"};
inline constexpr TText3 kAusrichtungText{"Ausrichtung", "Alignment", "Alignement"};
// Of the three alignment captions, only the German ones carry shortcut letters.
inline constexpr TText3 kLinksbuendig{"&Linksbündig", "Left", "Gauche"};
inline constexpr TText3 kZentriert{"&Zentriert", "Center", "Centrer"};
// The German text equals kRechtsbuendig, but the English and French captions are the shorter
// "Right" and "Droite".
inline constexpr TText3 kRechtsbuendigRB{"&Rechtsbündig", "Right", "Droite"};
inline constexpr TText3 kHoeheGruppe{"Höhe", "Height", "Hauteur"};

// Contacts.
inline constexpr TText3 kKontaktTitel{"Kontakt", "Contact", "Contact"};
// The German word and the English and French captions differ in meaning, so a translation change
// here must keep all three in step.
inline constexpr TText3 kBezeichnung{"Bezeichnung", "Properties", "Propriétés"};
inline constexpr TText3 kNameDP{"Name:", "Name:", "Nom:"};
inline constexpr TText3 kTextDP{"Text:", "Text:", "Texte:"};
// In German this is shorter than kSchriftart ("Schrift" instead of "Schriftart"); the English and
// French entries match kSchriftart.
inline constexpr TText3 kSchriftKnopf{"&Schrift...", "&Font...", "&Fonte..."};

// Component lettering.
inline constexpr TText3 kBTFontTitel{"Bauteilbeschriftung", "Inscription", "Inscription"};
inline constexpr TText3 kBezeichnerGruppe{"Bezeichner", "Identifier", "Identificateur"};
inline constexpr TText3 kWertGruppe{"Wert", "Value", "Valeur"};
// The German text equals kSchriftart, but the English and French entries have no shortcut letter.
inline constexpr TText3 kSchriftartKurz{"&Schriftart...", "Font...", "Fonte..."};
// The German and English text equal kVorschau; the French entry is spelt out in full rather than
// abbreviated.
inline constexpr TText3 kVorschauBT{"Vorschau", "Preview", "Vue préliminaire"};
inline constexpr TText3 kAnwendenAuf{"Anwenden auf", "Apply to", "Appliquer à"};
// This and the next two entries are the three scopes offered under kAnwendenAuf.
inline constexpr TText3 kGesamtesProjekt{"Gesamtes Projekt", "Whole project", "Tout le projet"};
inline constexpr TText3 kAktuelleSeite{"Aktuelle Seite", "Current site", "Site courant"};
inline constexpr TText3 kMarkierteBauteile{"Markierte Bauteile", "Selected components",
                                           "Composants sélectionnés"};

} // namespace torvi::texte
