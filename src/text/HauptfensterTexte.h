// The messages, questions, names and file filters of the main window's document and page
// commands, in the three languages. Page names shared with the file layer ("Blatt 1",
// "Neues Blatt") are in DokumentTexte.h.
#pragma once

#include "text/DokumentTexte.h"

namespace torvi::texte {

// Caption of every message box.
inline constexpr const char* kMeldungsTitel = "Torvi";
inline constexpr const char* kAnwendungsTitel = "Torvi 6.0";

// ---- pages ----
inline constexpr TText3 kLetztesBlattLoeschen{"Das letzte Blatt kann nicht gelöscht werden.",
                                              "You can not delete the last page.",
                                              "Vous ne pouvez pas effacer la dernière page."};
// %1: the page's name.
inline constexpr TText3 kBlattLoeschenFrage{"Blatt \"%1\" wirklich löschen?",
                                            "Delete page \"%1\" ?", "Effacer page \"%1\" ?"};
// Put before the source page's name; the copy's name is cut to 30 characters.
inline constexpr TText3 kKopieVon{"Kopie von ", "Copy of ", "Copie de "};
// Link targets listed for the text dialog: the prefix, then "<number>: <text>".
inline constexpr TText3 kLinkZielBlatt{"Blatt ", "Page ", "Page "};
inline constexpr TText3 kFormblattEntfernenFrage{
    "Soll das Formblatt wirklich vom Schaltplan entfernt werden?", "Remove form?",
    "Enlever formulaire?"};

// ---- document ----
// %1: the document's file name without its folder.
inline constexpr TText3 kAenderungenInSpeichern{"Änderungen in \"%1\" speichern?",
                                                "Save changes to \"%1\" ?",
                                                "Sauvegarder changement en \"%1\" ?"};
inline constexpr TText3 kAenderungenSpeichern{"Änderungen speichern?", "Save changes?",
                                              "Sauvegarder les changements ?"};
inline constexpr TText3 kFarbtiefeWarnung{
    "Sie sollten die Farbtiefe Ihrer Grafikkarte erhöhen,\rda es ansonsten zu fehlerhaften "
    "Farbdarstellungen kommen kann.",
    "You should increase your color resolution,\rto prevend problems with the displayed colors.",
    "Vous pouvez augmenter la résolution de votre écran\rpour éviter les problèmes d´affichage "
    "de vos couleurs."};

// ---- file dialogs ----
// Each filter holds one entry per language; the dialog's filter index (1 German, 2 English,
// 3 French) picks the language's entry.
inline constexpr const char* kSchaltplanFilter =
    "Schaltpläne (*.trv)|*.trv|Circuit diagrams (*.trv)|*.trv|Schémas (*.trv)|*.trv";
inline constexpr const char* kBlattFilter =
    "Blätter (*.blt)|*.blt|Pages (*.blt)|*.blt|Pages (*.blt)|*.blt";
inline constexpr const char* kBlattEndung = "*.BLT";
inline constexpr const char* kFormblattFilter =
    "Formblätter (*.sbk)|*.sbk|Forms (*.sbk)|*.sbk|Formulaires (*.sbk)|*.sbk";
inline constexpr const char* kFormblattEndung = "*.SBK";

// ---- recovery after a crash ----
// %1: the document's file name (or kUnbenanntesDokument), %2: when the copy was written.
inline constexpr TText3 kKopieAnbieten{
    "Torvi wurde beendet, ohne die Änderungen an \"%1\" zu speichern. Eine Sicherungskopie vom "
    "%2 ist vorhanden.\r\rWiederherstellen: das Dokument mit den Änderungen öffnen.\rBeide "
    "behalten: die Kopie als unbenanntes Dokument öffnen.\rVerwerfen: die Kopie löschen.",
    "Torvi ended without saving the changes to \"%1\". A recovery copy from %2 exists.\r\r"
    "Restore: open the document with the changes.\rKeep both: open the copy as an untitled "
    "document.\rDiscard: delete the copy.",
    "Torvi s´est terminé sans sauvegarder les modifications de \"%1\". Une copie de "
    "récupération du %2 existe.\r\rRestaurer : ouvrir le document avec les modifications.\r"
    "Garder les deux : ouvrir la copie comme document sans titre.\rAbandonner : supprimer la "
    "copie."};
inline constexpr TText3 kUnbenanntesDokument{"Neues Dokument", "untitled document",
                                             "document sans titre"};
inline constexpr TText3 kWiederherstellen{"&Wiederherstellen", "&Restore", "&Restaurer"};
inline constexpr TText3 kBeideBehalten{"&Beide behalten", "&Keep both", "&Garder les deux"};
inline constexpr TText3 kVerwerfen{"&Verwerfen", "&Discard", "A&bandonner"};

} // namespace torvi::texte
