// Texts of the autosave dialog and the settings messages, in the three languages.
#pragma once

#include "text/Sprache.h"

namespace torvi::texte {

// Only the French title differs in wording from a plain translation of the German one.
inline constexpr TText3 kAutoSaveTitel{"Autospeichern", "AutoSave", "Sauvegarde auto"};
inline constexpr TText3 kOptionen{"Optionen", "Options", "Options"};
// The same explanation is given in each language. The backup extension is written in capitals in
// German and in lower case in English and French.
inline constexpr TText3 kAutoSaveErklaerung{
    "Mit dieser Funktion wird Ihr Schaltplan in regelmäßigen Abständen automatisch mit der "
    "Endung *.BAK gespeichert.",
    "Use this option to save your work regulary to a backup file (*.bak).",
    "Utilisez cette option pour sauvegarder régulièrement votre travail dans un fichier backup "
    "(*.bak)."};
// Only the French entry starts with a lower-case letter.
inline constexpr TText3 kSpeicherzyklus{"Speicherzyklus:", "Interval:", "intervalle:"};
inline constexpr TText3 kZoomfaktor{"Zoomfaktor:", "Zoom factor:", "Facteur de zoom:"};

inline constexpr TText3 kVorgabenTitel{"Vorgaben", "Defaults", "Défaut"};
inline constexpr TText3 kArbeitsverzeichnisse{"Arbeitsverzeichnisse", "Directories", "Répertoires"};
// This option and kVerzSetzen are the two ways of filling the working directories: keep the last
// ones used, or preset them at start-up.
inline constexpr TText3 kVerzMerken{"Zuletzt benutzte Verzeichnisse merken",
                                    "Remember last used directories",
                                    "Rappeler dernier répertoire utilisés"};
inline constexpr TText3 kVerzSetzen{"Verzeichnisse bei Programmstart vorbelegen",
                                    "Set default directories on start up",
                                    "Utiliser répertoire par défaut au démarrage"};
// This and the next two entries name the three kinds of files that get a working directory.
inline constexpr TText3 kVerzTrv{"Torvi-Dateien:", "Torvi files:", "Fichiers Torvi:"};
inline constexpr TText3 kVerzExport{"Export-Dateien:", "Export files:", "Fichiers Export:"};
inline constexpr TText3 kVerzFormblatt{"Formblätter:", "form files:", "Fichiers Formes:"};
// Each entry ends in a space, so the text appended after "for" stays a separate word.
inline constexpr TText3 kVerzWaehlen{"Bitte wählen Sie ein Arbeitsverzeichnis für ",
                                     "Please select a default-directory for ",
                                     "Sélectionnez s´il vous plait un répertoire par défaut pour "};
inline constexpr TText3 kSchriftarten{"Schriftarten", "Fonts", "Fontes"};
// This mirrors kVerzMerken, but for fonts; kFontSetzen mirrors kVerzSetzen.
inline constexpr TText3 kFontMerken{"Zuletzt benutzte Schriftarten merken",
                                    "Remember last used fonts",
                                    "Rappeler dernières fontes utilisées"};
inline constexpr TText3 kFontSetzen{"Schriftarten bei Programmstart vorbelegen",
                                    "Set fonts on start up", "Utiliser fontes au démarrage"};
// The German entry keeps a shortcut letter (S); the English and French entries have none.
inline constexpr TText3 kSchriftartKnopf{"&Schriftart...", "Font...", "Fonte..."};
// The font tabs, in their order: text, text frame, contact, identifier, value.
inline constexpr TText3 kFontTabs[5] = {{"Text", "Label", "Texte"},
                                        {"Mengentext", "TextRect", "Texte-Long"},
                                        {"Kontakt", "Contact", "Contact"},
                                        {"Bezeichner", "Identifier", "Identificateur"},
                                        {"Wert", "Value", "Valeur"}};

} // namespace torvi::texte
