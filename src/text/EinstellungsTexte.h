// Texts of the autosave dialog and the settings messages, in the three languages.
#pragma once

#include "text/Sprache.h"

namespace torvi::texte {

inline constexpr TText3 kAutoSaveTitel{"Autospeichern", "AutoSave", "Sauvegarde auto"};
inline constexpr TText3 kOptionen{"Optionen", "Options", "Options"};
inline constexpr TText3 kAutoSaveErklaerung{
    "Mit dieser Funktion wird Ihr Schaltplan in regelmäßigen Abständen automatisch mit der "
    "Endung *.BAK gespeichert.",
    "Use this option to save your work regulary to a backup file (*.bak).",
    "Utilisez cette option pour sauvegarder régulièrement votre travail dans un fichier backup "
    "(*.bak)."};
inline constexpr TText3 kSpeicherzyklus{"Speicherzyklus:", "Interval:", "intervalle:"};
inline constexpr TText3 kZoomfaktor{"Zoomfaktor:", "Zoom factor:", "Facteur de zoom:"};

} // namespace torvi::texte
