// The texts of drawing on the page: the two hint lines of each tool, the magnet-line message,
// the angle-snap captions and the grid, value-entry and special-shape dialogs.
#pragma once

#include "text/Sprache.h"

namespace torvi::texte {

// ---- tool hints: first and second line by tool mode ----
inline constexpr TText3 kHinweisZoomen{"<Leertaste> = Zoomen", "<Space> = zoom", "<Espace> = zoom"};
// This entry adds the snap-to-grid key to kHinweisZoomen; kHinweisWinkel adds the angle-snap key
// on top of that.
inline constexpr TText3 kHinweisRaster{"<Shift> schaltet Rasterfang aus, <Leertaste> = Zoomen",
                                       "<Shift> disables snap to grid, <Space> = zoom",
                                       "<Shift> désactive capture grille, <Espace> = zoom"};
// Only the French text describes Ctrl as drawing with free angles rather than turning angle snap
// off.
inline constexpr TText3 kHinweisWinkel{
    "<Strg> schaltet Winkelfang aus, <Shift> schaltet Rasterfang aus, <Leertaste> = Zoomen",
    "<Ctrl> disables angle mode, <Shift> disables snap to grid, <Space> = zoom",
    "<Ctrl> tracé avec angles libres, <Shift> désactive capture grille, <Espace> = zoom"};

// Pairs a tool number with the two hint lines shown for that tool.
struct TWerkzeugHinweis {
    // The tool number this entry belongs to. The numbers in kWerkzeugHinweise run 0 to 9, then 11
    // and 12.
    int Werkzeug;
    // First hint line: what the tool does and how to use it.
    TText3 Zeile1;
    // Second hint line: the modifier keys. Several tools share one of the three hint texts above.
    TText3 Zeile2;
};

// Entries are listed in ascending tool order. Because 10 is skipped, the position in the array
// equals Werkzeug only up to 9; for example, the entry for tool 11 sits at index 10. Tool 6 has an
// empty second line; tools 0 and 12 share kHinweisRaster, tools 3 and 4 share kHinweisWinkel, and
// tools 5, 7, 8, 9 and 11 share kHinweisZoomen. The first lines of tools 9 and 11 start with a
// space.
inline constexpr TWerkzeugHinweis kWerkzeugHinweise[] = {
    {0,
     {"Standard: Elemente markieren, verschieben, bearbeiten, usw.",
      "Edit: Select, move, rotate, delete elements ...",
      "Editer: Utilisez ce mode pour sélectionner, déplacer, effacer les éléments ..."},
     kHinweisRaster},
    {1,
     {"Rechteck: Startpunkt anklicken, Rechteck aufziehen, Maustaste loslassen",
      "Rectangle: Click startpoint, draw rectangle, release mousebutton",
      "Rectangle: Cliquez sur point de départ, dessinez rectangle, relâchez bouton souris"},
     {"<Strg> erzwingt Quadrat, <Shift> schaltet Rasterfang aus, <Leertaste> = Zoomen",
      "<Ctrl> forces square, <Shift> disables snap to grid, <Space> = zoom",
      "<Ctrl> transforme en carré, <Shift> désactive capture grille, <Espace> = zoom"}},
    {2,
     {"Kreis: Startpunkt anklicken, Kreis/Ellipse aufziehen, Maustaste loslassen",
      "Circles: Click startpoint, draw circle/ellipse, release mousebutton",
      "Cercles: Cliquez sur point de départ, dessinez cercle/ellipse, relâchez bouton souris"},
     {"<Strg> erzwingt Kreis, <Shift> schaltet Rasterfang aus, <Leertaste> = Zoomen",
      "<Ctrl> forces circle, <Shift> disables snap to grid, <Space> = zoom",
      "<Ctrl> transforme en cercle, <Shift> désactive capture grille, <Espace> = zoom"}},
    {3,
     {"Linien: Alle Eckpunkte nacheinander anklicken, beenden mit RECHTER Maustaste",
      "Lines: Click to the line corners, finish with RIGHT mouse button.",
      "Lignes: Cliquez sur extrémités des lignes, terminez par click DROIT de souris"},
     kHinweisWinkel},
    {4,
     {"Polygon: Alle Eckpunkte nacheinander anklicken, beenden mit RECHTER Maustaste",
      "Polygon: Click to the polygon corners, finish with RIGHT mouse button",
      "Polygones: Cliquez sur coins des polygones, terminez par click DROIT de souris"},
     kHinweisWinkel},
    {5,
     {"Text: Textposition anklicken", "Label: Click to select text-position",
      "Texte: Cliquez pour sélectionner la position du texte"},
     kHinweisZoomen},
    {6,
     {"Zoom: Linke/rechte Maustaste zum Zoomen oder Zoomrechteck aufziehen",
      "Zoom: Use left/right mouse button to increase/decrease zoom or draw a zoom-frame.",
      "Zoom: Utilisez boutons souris gauche/droit pour augmenter/diminuer zoom ou dessinez une "
      "zone."},
     {"", "", ""}},
    {7,
     {"Lötpunkt: Position des Lötpunktes anklicken", "Connection: Click to set a connection.",
      "Connexion: Cliquez pour établir une connexion."},
     kHinweisZoomen},
    {8,
     {"Bitmap: Bitmapposition anklicken", "Bitmap: Click to select bitmap-corner",
      "Image: Cliquez pour sélectionner le coin de l´image"},
     kHinweisZoomen},
    {9,
     {" Mengentext: Startpunkt anklicken, Textrahmen aufziehen, Maustaste loslassen",
      " Textrect: Click startpoint, draw textrect, release mousebutton",
      " Texte-long: Cliquez sur point de départ, dessinez emplacement, relâchez bouton souris"},
     kHinweisZoomen},
    {11,
     {" Spezialform: Startpunkt anklicken, Form aufziehen, Maustaste loslassen",
      " Special form: Click startpoint, draw form, release mousebutton",
      " Forme spéciale: Cliquez sur le point de début, dessinez la forme, relâchez le bouton de "
      "la souris"},
     kHinweisZoomen},
    {12,
     {"Bezierkurve: Alle Kontrollpunkte nacheinander anklicken, beenden mit RECHTER Maustaste",
      "Curve: Click to set the control points, finish with RIGHT mouse button.",
      "Courbe de Bézier: Cliquez sur extrémités des courbe, terminez par click DROIT de souris"},
     kHinweisRaster},
};

// ---- magnet lines ----
inline constexpr TText3 kMagnetlinienGesperrt{
    "Es können zur Zeit keine Magnetlinien hinzugefügt werden.\r"
    "Die Magnetlinien sind momentan fixiert oder ausgeblendet.",
    "You cannot add magnetic lines at the moment.\rThe magnetic lines are either fixed or hidden.",
    "Vous ne pouvez pas ajouter de lignes magnétiques pour le moment.\r"
    "Les lignes magnétiques sont soit fixées ou soit cachées."};

// ---- angle snap ----
inline constexpr TText3 kWinkelAus{"Aus", "Off", "Off"};
// The German, English and French captions all end in "... °", with the gap before the degree sign.
inline constexpr TText3 kWinkelfangTitel{"Winkelfang ... °", "Angle snap ... °",
                                         "Angle aimanté ... °"};
// Built the same way as kWinkelfangTitel, but for rotation.
inline constexpr TText3 kDrehwinkelfangTitel{"Drehwinkelfang ... °", "Rotational angle snap ... °",
                                             "Angle de rotation aimanté ... °"};
// This has the same text as kZoomfaktor in EinstellungsTexte.h.
inline constexpr TText3 kZoomfaktorTitel{"Zoomfaktor:", "Zoom factor:", "Facteur de zoom:"};

// ---- grid dialog ----
inline constexpr TText3 kRasterTitel{"Raster einrichten", "Grid properties", "Propriétés grille"};
// Group caption for the grid distance, visibility and contrast settings that follow.
inline constexpr TText3 kRasterGruppe{"Raster", "Grid", "Grille"};
// The grid distance is counted in tenths of a millimetre, so 50 gives a 5 mm grid. Only the German
// entry ends in a colon.
inline constexpr TText3 kRasterweite{"Rasterweite in 1/10 mm:", "Grid distance in 1/10 mm",
                                     "Dimension grille (pas de 1/10 mm)"};
// The English and French entries are lower case and use v as their shortcut letter; German uses R.
inline constexpr TText3 kRasterSichtbar{"&Raster sichtbar", "&visible", "&visible"};
// The shortcut letter is K in German, m in English and c in French.
inline constexpr TText3 kRasterKontrast{"starker &Kontrast", "&more contrast",
                                        "plus de &contraste"};

// ---- value entry ----
inline constexpr TText3 kWertOK{"&OK", "&OK", "&OK"};
// Only the English and French entries have a shortcut letter.
inline constexpr TText3 kWertAbbrechen{"Abbrechen", "&Cancel", "&Annuler"};
// The bounds follow "zwischen" and "..."; the English and French text is the same.
inline constexpr TText3 kWertBereich1{"Der Wert muss zwischen ", "The value must be ",
                                      "The value must be "};
// This closes the sentence that kWertBereich1 opens. In English and French it is only a space and
// a full stop.
inline constexpr TText3 kWertBereich2{" liegen.", " .", " ."};

// ---- special shapes ----
inline constexpr TText3 kSpezialformenTitel{"Spezialformen", "Special form", "Formes spéciales"};
// This and the next three entries are the four shape kinds of the dialog.
inline constexpr TText3 kSeiteVieleck{"Vieleck", "Polygon", "Polygone"};
inline constexpr TText3 kSeiteStern{"Stern", "Star", "Etoile"};
inline constexpr TText3 kSeiteTabelle{"Tabelle", "Table", "Table"};
inline constexpr TText3 kSeiteSinus{"Sinuskurve", "Sine curve", "Courbe sinus"};
// Corner count for the polygon shape.
inline constexpr TText3 kEcken{"Ecken:", "Edges:", "Bords:"};
inline constexpr TText3 kWinkelOffset{"Winkeloffset:", "Angle offset:", "Offset angle:"};
inline constexpr TText3 kAlsLinie{"Als Linie", "As line", "Comme une ligne"};
// Together with kAlsLinie, this offers drawing the shape either as an open line or as a closed
// polygon.
inline constexpr TText3 kAlsPolygon{"Als Polygon", "As polygon", "Comme un polygone"};
// The English and French entries equal those of kEcken; only the German text differs.
inline constexpr TText3 kZacken{"Zacken:", "Edges:", "Bords:"};
// The French entry is abbreviated, with no space after the full stop.
inline constexpr TText3 kZackenTiefe{"Zackentiefe:", "Edge depth:", "Profond.bords:"};
inline constexpr TText3 kSpalten{"Spalten:", "Columns:", "Colonnes:"};
inline constexpr TText3 kTabZeilen{"Zeilen:", "Rows:", "Lignes:"};
inline constexpr TText3 kTabRahmen{"Rahmen", "Frame", "Cadre"};
// The English and French entries read "text labels", not the German "back text fields".
inline constexpr TText3 kTabText{"Textfelder hinterlegen", "Text labels", "Etiquette texte"};
inline constexpr TText3 kTabTextHoehe{"Texthöhe:", "Text height:", "Hauteur texte:"};
// This follows the number entered for kTabTextHoehe, so 50 means half the cell height.
inline constexpr TText3 kTabTextProzent{"% der Zellenhoehe", "% of cell height",
                                        "% hauteur cellule"};
// The number of waves of the sine-curve shape.
inline constexpr TText3 kSchwingungen{"Schwingungen:", "Waves:", "Ondulations:"};

} // namespace torvi::texte
