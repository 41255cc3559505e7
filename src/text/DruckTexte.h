// The texts of the print preview and its questions, in the three languages.
#pragma once

#include "text/Sprache.h"

namespace torvi::texte {

// Buttons of the print preview.
inline constexpr TText3 kDruckSetup{"&Setup...", "&Setup...", "Réglages..."};
inline constexpr TText3 kDruckDrucken{"&Drucken", "&Print", "&Imprimer"};
// Scale group: one to one, or a user value given in percent.
inline constexpr TText3 kDruckSkalierung{"Skalierung", "Scale", "Echelle"};
inline constexpr TText3 kDruck1zu1{"1:1", "1:1", "1:1"};
inline constexpr TText3 kDruckFrei{"frei", "User", "Personnalisée"};
inline constexpr TText3 kDruckProzent{"%", "%", "%"};
// Centre and fit-to-page choices of the preview.
inline constexpr TText3 kDruckZentrieren{"&Zentrieren", "C&enter", "C&entrer"};
inline constexpr TText3 kDruckAnpassen{"&Anpassen", "&Fit to page", "&Remplir la page"};
// Orientation group; only the English and French entries carry mnemonics.
inline constexpr TText3 kDruckOrientierung{"Orientierung", "Orientation", "Orientation"};
inline constexpr TText3 kDruckHoch{"Hochformat", "P&ortrait", "P&ortrait"};
inline constexpr TText3 kDruckQuer{"Querformat", "&Landscape", "&Paysage"};
// Toggle that shows the page size in the preview.
inline constexpr TText3 kDruckBlattAnzeigen{"&Blatt anzeigen", "Pagesize", "Taille-page"};
// Print range group: current page, all pages, or a selection chosen through the dots button.
inline constexpr TText3 kDruckGruppe{"Drucken", "Printing", "Impression"};
inline constexpr TText3 kDruckAktuell{"Aktuelles Blatt", "Current page", "Page courante"};
inline constexpr TText3 kDruckAlle{"Alle Blätter", "All pages", "Toutes les pages"};
inline constexpr TText3 kDruckAuswahl{"Auswahl", "Selection", "Sélection"};
inline constexpr TText3 kDruckAuswahlKnopf{"...", "...", "..."};
// Apply, close and help buttons.
inline constexpr TText3 kDruckUebernehmen{"&Übernehmen", "Apply", "Appliquer"};
inline constexpr TText3 kDruckSchliessen{"Schließen", "Close", "Fermer"};
inline constexpr TText3 kDruckHilfe{"?", "?", "?"};
// Title of the page selection dialog.
inline constexpr TText3 kDruckSeitenwahl{"Druckauswahl", "Select pages", "Sélection pages"};
// The carriage return splits the question into two lines, as in the other messages.
inline constexpr TText3 kDruckAusrichtungFrage{
    "Die Papierausrichtung des Druckers stimmt nicht mit der des Dokumentes überein.\r"
    "Soll der Drucker automatisch angepasst werden?",
    "The paper format is different from the documents format.\rChange printer setup "
    "automatically?",
    "Le format du papier est différent de celui du document.\rChanger automatiquement les "
    "paramètres d´impression ?"};
// Without an installed printer the preview prints into a PDF file; its caption says so.
inline constexpr TText3 kDruckPdfDrucker{"PDF-Datei (kein Drucker installiert)",
                                         "PDF file (no printer installed)",
                                         "Fichier PDF (aucune imprimante installée)"};
// File dialog filter in Qt's "description (pattern)" form.
inline constexpr TText3 kDruckPdfFilter{"PDF-Dateien (*.pdf)", "PDF files (*.pdf)",
                                        "Fichiers PDF (*.pdf)"};
// Message shown when the print job cannot be started.
inline constexpr TText3 kDruckFehler{"Der Druck konnte nicht gestartet werden.",
                                     "The print job could not be started.",
                                     "L'impression n'a pas pu être lancée."};

} // namespace torvi::texte
