// Captions of the help window and the about window, in the three languages.
#pragma once

#include "text/Sprache.h"

namespace torvi::texte {

// Caption of the help window in each language.
inline constexpr TText3 kHilfeTitel{"Torvi-Hilfe", "Torvi Help", "Aide de Torvi"};
inline constexpr TText3 kHilfeZurueck{"&Zurück", "&Back", "&Précédent"};
inline constexpr TText3 kHilfeVor{"&Vorwärts", "&Forward", "&Suivant"};
// In French, "&Suivant" and "&Sommaire" both use S as their shortcut letter.
inline constexpr TText3 kHilfeInhalt{"&Inhalt", "&Contents", "&Sommaire"};
inline constexpr TText3 kHilfeThemen{"Themen", "Topics", "Rubriques"};
inline constexpr TText3 kHilfeSuchen{"Suchen", "Search", "Rechercher"};
// Only the French entry has a space before its colon, as French typography uses.
inline constexpr TText3 kHilfeSuchbegriff{"Suchbegriff:", "Search for:", "Rechercher :"};
inline constexpr TText3 kHilfeSeite{"Hilfeseite", "Help page", "Page d'aide"};
// Each language names the same installation folder, share/doc/torvi/manual, so a change to that
// folder must be made in all three strings.
inline constexpr TText3 kHilfeFehlt{
    "Das Handbuch wurde nicht gefunden. Es wird mit dem Programm installiert "
    "(share/doc/torvi/manual).",
    "The manual was not found. It is installed with the program (share/doc/torvi/manual).",
    "Le manuel est introuvable. Il est installé avec le programme (share/doc/torvi/manual)."};
// The same "no page found" message is given in each language.
inline constexpr TText3 kHilfeKeinTreffer{"Keine Seite gefunden.", "No page found.",
                                          "Aucune page trouvée."};
// These four captions name a command, its keys, its menu and its context menu.
inline constexpr TText3 kTastenBefehl{"Befehl", "Command", "Commande"};
inline constexpr TText3 kTastenTaste{"Tasten", "Keys", "Touches"};
inline constexpr TText3 kTastenMenue{"Menü", "Menu", "Menu"};
inline constexpr TText3 kTastenKontextmenue{"Kontextmenü", "Context menu", "Menu contextuel"};

inline constexpr TText3 kInfoTitel{"Info", "About Torvi", "A propos de Torvi"};
inline constexpr TText3 kInfoUntertitel{"Schaltpläne und technische Strichzeichnungen",
                                        "Schematics and technical line drawings",
                                        "Schémas et dessins techniques au trait"};
// %1 takes the version and %2 the build. Only the German text writes "Build" with a capital.
inline constexpr TText3 kInfoVersion{"Version %1 (Build %2)", "Version %1 (build %2)",
                                     "Version %1 (build %2)"};
// %1 is the Qt version the program was built with, and %2 the version it is running on.
inline constexpr TText3 kInfoQt{"Erstellt mit Qt %1, läuft mit Qt %2.",
                                "Built with Qt %1, running on Qt %2.",
                                "Compilé avec Qt %1, exécuté avec Qt %2."};
// The licence line is given in each language.
inline constexpr TText3 kInfoLizenz{
    "Lizenz: alle Rechte vorbehalten. Qt wird unter der GNU LGPL Version 3 verwendet.",
    "Licence: all rights reserved. Qt is used under the GNU LGPL version 3.",
    "Licence : tous droits réservés. Qt est utilisé sous la GNU LGPL version 3."};
// The shortcut letter is Q in every language.
inline constexpr TText3 kInfoUeberQt{"Über &Qt...", "About &Qt...", "A propos de &Qt..."};

} // namespace torvi::texte
