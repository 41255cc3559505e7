// The texts of the image export: the export dialog, its save-dialog filters and the messages of
// a refused or failed export, in the three languages.
#pragma once

#include "text/Sprache.h"

namespace torvi::texte {

// The English and French titles drop the German "circuit diagram" and say only "export".
inline constexpr TText3 kExportTitel{"Schaltplan exportieren", "Export", "Exporter"};
inline constexpr TText3 kExportDateiformat{"Dateiformat", "Filetype", "Type de fichier"};
// Shortcut letters differ by format: G for GIF, B for BMP, P for PNG, D for PDF and V for SVG. EMF
// and JPG have none.
inline constexpr TText3 kExportGif{"&GIF", "&GIF", "&GIF"};
inline constexpr TText3 kExportBmp{"&BMP", "&BMP", "&BMP"};
// EMF and JPG carry no ampersand, so they have no shortcut letter.
inline constexpr TText3 kExportEmf{"EMF", "EMF", "EMF"};
inline constexpr TText3 kExportJpg{"JPG", "JPG", "JPG"};
inline constexpr TText3 kExportPng{"&PNG", "&PNG", "&PNG"};
inline constexpr TText3 kExportPdf{"P&DF", "P&DF", "P&DF"};
inline constexpr TText3 kExportSvg{"S&VG", "S&VG", "S&VG"};
// The shortcut letter is A in German and English and T in French.
inline constexpr TText3 kExportAlleBlaetter{"&Alle Blätter", "&All pages", "&Toutes les pages"};
inline constexpr TText3 kExportBereich{"Bereich", "Area", "Zone"};
inline constexpr TText3 kExportElemente{"&Elemente", "&Elements", "&Eléments"};
// The shortcut letter is l in German and g in English and French, so it does not clash with
// kExportAlleBlaetter or kExportElemente.
inline constexpr TText3 kExportGanzesBlatt{"Ganzes B&latt", "Whole pa&ge", "Pa&ge entière"};
inline constexpr TText3 kExportFarbeGruppe{"Farbe", "Color", "Couleur"};
inline constexpr TText3 kExportFarbe{"&Farbe", "&Colored", "&Couleur"};
// In Qt captions a doubled ampersand shows one literal "&", so the English caption reads "B & W"
// with B as its shortcut letter.
inline constexpr TText3 kExportSW{"&S/W", "&B && W", "&N && B"};
inline constexpr TText3 kExportAufloesungGruppe{"Auflösung", "Size", "Taille"};
// Only the German captions of this group end in colons.
inline constexpr TText3 kExportOriginal{"Originalgröße:", "Original", "Dim. Originale"};
inline constexpr TText3 kExportDpi{"Auflösung (dpi):", "Resolution (dpi)", "Résolution (dpi)"};
inline constexpr TText3 kExportPixel{"Größe der Bitmap in Pixel:", "Size (pixels)",
                                     "Taille (pixels)"};
// Only the German entry ends in a colon.
inline constexpr TText3 kExportSpeicher{"Speicherbedarf:", "Memory", "Mémoire"};
inline constexpr TText3 kExportOk{"&OK", "&OK", "&OK"};
inline constexpr TText3 kExportAbbrechen{"&Abbrechen", "&Cancel", "&Annuler"};
// Each \r starts a new line, and \r\r leaves a blank line before the closing question in every
// language.
inline constexpr TText3 kExportGrosseBitmap{
    "Das erstellen von so großen Bitmaps kann das System instabil\rwerden lassen, wenn nicht "
    "genügend freier Speicher vorhanden ist.\r\rMöchten Sie trotzdem fortfahren ?",
    "You are about to create a large bitmap.\rMake sure you have enough memory!\r\rContinue "
    "creation of bitmap?",
    "Vous êtes sur le point de créer une grande image.\rAssurez-vous que vous disposez de "
    "suffisamment de mémoire !\r\rContinuer la création de l´image ?"};

// %1 x %2: the picture's size in pixels, %3: the most pixels an export may have.
inline constexpr TText3 kExportZuGross{
    "Ein Bild von %1 x %2 Pixeln ist zu groß (höchstens %3 Pixel). Bitte wählen Sie eine "
    "kleinere Auflösung.",
    "A picture of %1 x %2 pixels is too large (at most %3 pixels). Please choose a lower "
    "resolution.",
    "Une image de %1 x %2 pixels est trop grande (au plus %3 pixels). Choisissez une résolution "
    "plus petite s´il vous plaît."};
// %1 x %2: the picture's size in pixels.
inline constexpr TText3 kExportGifZuGross{
    "Ein GIF-Bild ist höchstens 65535 Pixel breit und hoch; dieses hätte %1 x %2 Pixel. Bitte "
    "wählen Sie eine kleinere Auflösung.",
    "A GIF picture is at most 65535 pixels wide and high; this one would have %1 x %2 pixels. "
    "Please choose a lower resolution.",
    "Une image GIF a au plus 65535 pixels de large et de haut ; celle-ci aurait %1 x %2 pixels. "
    "Choisissez une résolution plus petite s´il vous plaît."};

} // namespace torvi::texte
