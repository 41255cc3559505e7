// The command tables of the main window: captions in German / English / French, keys, tags,
// tool tips and image indices, one row per item in the order the menus show them.
#include "app/commands/BefehlTabellen.h"

#include <algorithm>

namespace torvi {
namespace {

// The default button marks a gap between button groups in kWerkzeugleiste; each use is a copy,
// told apart only by its position.
constexpr TKnopf kTrenner{};

// One row per item; nullptr in place of an English or French caption keeps the German one.
// clang-format off
const TMenuePunkt kDatei1[] = {
    {.Name = "Neu1", .Text = {"&Neu", "&New", "&Nouveau"}, .Tasten = "Ctrl+N"},
    {.Name = "Oeffnen", .Text = {"&Öffnen...", "&Open...", "&Ouvrir..."}, .Tasten = "Ctrl+O"},
    {.Name = "Speichern", .Text = {"&Speichern", "&Save", "&Sauvegarder"}, .Tasten = "Ctrl+S"},
    {.Name = "Speichernunter", .Text = {"Speichern &unter...", "S&ave as...", "S&auvegarder comme..."}},
    {.Name = "AutoSpeichern1", .Text = {"Autospeichern...", "Aut&oSave...", "Sau&vegarde Auto..."}},
    {.Name = "BitmapExport1", .Text = {"&Exportieren...", "&Export...", "&Exporter..."}},
    {.Name = "Drucken1", .Text = {"&Drucken...", "&Print...", "&Imprimer..."}, .Tasten = "Ctrl+P"},
    {.Name = "Beenden1", .Text = {"&Beenden", "E&xit", "S&ortir"}},
};

// Each row's Name is its key elsewhere: the tool bar's Befehl fields name these rows, e.g. TB_Undo
// gives Undo and TB_Copy gives Kopieren1, so renaming a row here must be matched in
// kWerkzeugleiste. The Ctrl+X/C/V and Del keys sit only here; the same commands in kPlan_Popup
// carry none.
const TMenuePunkt kBearbeiten1[] = {
    {.Name = "Undo", .Text = {"&Rückgängig", "&Undo", "&Retour en arrière"}, .Tasten = "Ctrl+Z"},
    {.Name = "Redo", .Text = {"Wiederherstellen", "&Redo", "&Retour en avant"}, .Tasten = "Ctrl+Y"},
    {.Name = "Ausschneiden1", .Text = {"&Ausschneiden", "&Cut", "&Couper"}, .Tasten = "Ctrl+X"},
    {.Name = "Kopieren1", .Text = {"&Kopieren", "&Copy", "&Copier"}, .Tasten = "Ctrl+C"},
    {.Name = "Einfuegen1", .Text = {"&Einfügen", "&Paste", "&Coller"}, .Tasten = "Ctrl+V"},
    {.Name = "Duplizieren1", .Text = {"&Duplizieren", "Du&plicate", "Du&pliquer"}, .Tasten = "Ctrl+D"},
    {.Name = "Loeschen1", .Text = {"Löschen", "&Delete", "&Effacer"}, .Tasten = "Del"},
    {.Name = "Allesmarkieren1", .Text = {"Alles &markieren", "Select &all", "&Tout sélectionner"}, .Tasten = "Ctrl+A"},
    {.Name = "Bauteilesuchen1", .Text = {"Bauteile suchen...", "&Search components...", "&Recherche composants..."}},
};

// The page commands appear here and again in kPopup_Tab under different Names (NeuesBlatt1 here,
// NeuesBlatt2 there; Blattkopieren2 here, Blattkopieren1 there), so each row keeps a name of its
// own; the popup's German captions have no access keys.
const TMenuePunkt kBlatt1[] = {
    {.Name = "NeuesBlatt1", .Text = {"&Neues Blatt...", "&Create new page..", "&Créer nouvelle page..."}},
    {.Name = "Blattlschen1", .Text = {"Blatt &löschen...", "&Delete page...", "&Efacer page..."}},
    {.Name = "Blatteinrichten1", .Text = {"Blatt &einrichten...", "Page &properties...", "Propriétés &page..."}},
    {.Name = "Blattkopieren2", .Text = {"Blatt kopieren...", "Copy &Page...", "Copier &Page..."}},
    {.Name = "Blattnachlinks2", .Text = {"Blatt ganz nach lin&ks", "Move page to &left", "Mettre page à &gauche"}},
    {.Name = "Blattnachrechts2", .Text = {"Blatt ganz nach &rechts", "Move page to &right", "Mettre page à &droite"}},
    {.Name = "Blatteinsnachlinks2", .Text = {"Blatt eins nach links", "Move page one to the left", "Déplacer page vers la g&auche"}},
    {.Name = "Blatteinsnachrechts2", .Text = {"Blatt eins nach rechts", "Move page one to the right", "Déplacer page vers la d&roite"}},
    {.Name = "Blattladen1", .Text = {"Blatt la&den...", "L&oad page from file...", "Ch&arger page depuis fichier..."}},
    {.Name = "Blattspeichernunter1", .Text = {"Blatt &speichern...", "&Save page to file..", "&Sauvegarder page dans fichier.."}},
};

// This table is named Optionen1 although its caption is Formblatt; lookups go by the name.
// Hintergrundbearbeiten sets Pruefbar without Geprueft, unlike three rows of kOptionen2 that set
// both.
const TMenuePunkt kOptionen1[] = {
    {.Name = "Hintergrundbearbeiten", .Text = {"&Formblatt bearbeiten", "&Edit form", "&Editer formulaire"}, .Pruefbar = true},
    {.Name = "Hintergrundladen1", .Text = {"Formblatt &laden...", "&Load form from file...", "&Charger formulaire depuis fichier..."}},
    {.Name = "Hintergrundspeichern1", .Text = {"Formblatt &speichern...", "&Save form to file...", "&Sauvegarder formulaire dans fichier..."}},
    {.Name = "Formblattentfernen1", .Text = {"Formblatt entfernen...", "Remove form...", "Enlever formulaire..."}},
};

// Rotieren3 is Versteckt and holds Ctrl+R; TB_Rotieren names it as its command with the tip
// Rotieren 90°, while Rotieren1 is the visible Drehen... entry. The four magnet-line rows name
// Magnetlinien1 in Untermenue, and that row stands before them.
const TMenuePunkt kFunktionen1[] = {
    {.Name = "Nachvornestellen1", .Text = {"Nach v&orne stellen", "Set to &front", "Amener vers le &devant"}, .Tasten = "Ctrl+PgUp"},
    {.Name = "Nachhintenstellen1", .Text = {"Nach h&inten stellen", "Set to &back", "Envoyer vers l´arrière"}, .Tasten = "Ctrl+PgDown"},
    {.Name = "Rotieren3", .Text = {"Rotieren", nullptr, nullptr}, .Tasten = "Ctrl+R", .Versteckt = true},
    {.Name = "Rotieren1", .Text = {"&Drehen...", "&Rotate...", "&Rotation..."}},
    {.Name = "Skalieren2", .Text = {"Skalieren...", "Scale...", "Echelle..."}},
    {.Name = "Horizontalspiegeln1", .Text = {"&Horizontal spiegeln", "Mirror &horizontal", "Miroir &horizontal"}, .Tasten = "Ctrl+M"},
    {.Name = "Vertikalspiegeln1", .Text = {"&Vertikal spiegeln", "Mirror &vertical", "Miroir &vertical"}, .Tasten = "Ctrl+Alt+M"},
    {.Name = "Gruppebilden1", .Text = {"&Gruppe bilden", "B&uild group", "C&onstruire groupe"}, .Tasten = "Ctrl+G"},
    {.Name = "Gruppeauflsen1", .Text = {"Gr&uppe auflösen", "S&plit group", "S&éparer groupe"}, .Tasten = "Ctrl+U"},
    {.Name = "Magnetlinien1", .Text = {"Magnetlinien", "Magnetic lines", "Ligne magnétique"}},
    {.Name = "NeueHilfslinie1", .Text = {"Neue vertikale &Magnetlinie", "New magnetic line v&ertical ", "Nouvelle ligne magnétique v&erticale"}, .Untermenue = "Magnetlinien1"},
    {.Name = "NeueHilfslinieHorizontal1", .Text = {"Neue hori&zontale Magnetlinie", "New magnetic line h&orizontal", "Nouvelle ligne magnétique h&orizontale"}, .Untermenue = "Magnetlinien1"},
    {.Name = "Magnetlinienfixieren1", .Text = {"Magnetlinien fixieren", "Fix magnetic lines", "Lignes magnétiques fixes"}, .Pruefbar = true, .Untermenue = "Magnetlinien1"},
    {.Name = "Magnetlinienausblenden1", .Text = {"Magnetlinien ausblenden", "Hide magnetic lines", "Cacher les lignes magnétiques"}, .Pruefbar = true, .Untermenue = "Magnetlinien1"},
    {.Name = "Bauteilenumerieren1", .Text = {"&Bauteile neu numerieren...", "&Renumber components...", "&Re-numéroter composants..."}},
    {.Name = "Stcklisteerstellen1", .Text = {"&Stückliste erstellen...", "Create component &list...", "Créer liste composants..."}},
    {.Name = "Kontaktlisteerstellen1", .Text = {"Kontaktliste erstellen...", "Create contact list...", "Création liste contacts..."}},
    {.Name = "Linklisteerstellen1", .Text = {"Linkliste erstellen...", "Create link list...", "Création liste liens..."}},
    {.Name = "Einfrben1", .Text = {"&Elemente einfärben...", "&Colorize elements...", "&Colorier éléments..."}},
    {.Name = "Strichstaerkeveraendern1", .Text = {"Strichstärke verändern...", "Adjust pen width...", "Adjust pen width..."}},
};

// Three rows set Geprueft as well as Pruefbar: page numbers, text smoothing and rulers.
// Rasterfang1, Gummiband1 and Anschlussfang1 are also the commands of SB_Rasterfang, SB_Gummiband
// and SB_AnschlussFang, and LinienVoreinstellung1 and FlchenVoreinstellung1 those of
// SB_LineDefault and SB_FillDefault.
const TMenuePunkt kOptionen2[] = {
    {.Name = "BlaetterNumerieren", .Text = {"Blätter mit Seitennummer", "&Pages with page numbers", "&Pages avec numéros de page"}, .Pruefbar = true, .Geprueft = true},
    {.Name = "PageNoBauteile", .Text = {"&Bauteile mit Seitennummer", "&Components with page numbers", "&Composants avec numéros de page"}, .Pruefbar = true},
    {.Name = "Textgltten1", .Text = {"Text glätten", "Smooth text", "Texte lissé"}, .Pruefbar = true, .Geprueft = true},
    {.Name = "Lineale1", .Text = {"&Lineale anzeigen", "Show &ruler", "&Règle"}, .Pruefbar = true, .Geprueft = true},
    {.Name = "Rasterfang1", .Text = {"Rasterfang", "Snap to grid", "Capture grille"}, .Pruefbar = true},
    {.Name = "Gummiband1", .Text = {"Gummiband", "Rubber band", "Bande élastique"}, .Pruefbar = true},
    {.Name = "Anschlussfang1", .Text = {"Anschlussfang", "Snap to connections", "Connexions aimantées"}, .Pruefbar = true},
    {.Name = "Rastereinstellen1", .Text = {"&Raster einstellen...", "Adjust &grid...", "&Grille..."}},
    {.Name = "UserTexte1", .Text = {"Textkonstanten bearbeiten...", "Edit text constants...", "Editer constantes texte..."}},
    {.Name = "UserVariablen1", .Text = {"Anwender-Variablen bearbeiten...", "Edit user variables...", "Editer variables personnalisées..."}},
    {.Name = "LinienVoreinstellung1", .Text = {"Linien-Voreinstellung...", "Line preset...", "Pré-réglages lignes..."}},
    {.Name = "FlchenVoreinstellung1", .Text = {"Flächen-Voreinstellung...", "Fill preset...", "Pré-réglage remplissages..."}},
    {.Name = "Vorgaben1", .Text = {"Vorgaben...", "Defaults...", "Défaut..."}},
};

// No row here has keys, a Tag or an image, and every row gives all three captions.
const TMenuePunkt kBauteil1[] = {
    {.Name = "Bauteilerstellen1", .Text = {"&Bauteil aus Markierung erstellen...", "&Create component from selection...", "&Créer composant depuis sélection..."}},
    {.Name = "Bauteilauflsen1", .Text = {"Bauteil &auflösen", "&Split component", "&Diviser composants"}},
    {.Name = "BauteilBiboCopy", .Text = {"Bauteil(e) in die Bibliothek &kopieren", "&Add component(s) to library", "&Ajouter composant(s) à la librairie"}},
    {.Name = "Beschriftung1", .Text = {"Beschriftung...", "Inscription...", "Inscription..."}},
};

// Named Einstellungen1 with the caption Bibliothek. The Tag values pair these rows with
// kBibo_Popup, the same number for the same action: 1 new component, 2 edit, 3 to top, 4 to
// bottom, 5 delete, 6 one up, 7 one down; a change on one side must be made on the other. The rows
// for library pages carry no Tag.
const TMenuePunkt kEinstellungen1[] = {
    {.Name = "NeuesBauteilerstellen1", .Text = {"Neues &Bauteil erstellen...", "&Create new component...", "&Créer nouveau composant..."}, .Tag = 1},
    {.Name = "NeueSeiteerstellen1", .Text = {"Neue &Seite erstellen...", "Create &new library page...", "Créer &nouvelle rubrique dans librairie..."}},
    {.Name = "Seiteumbenennen1", .Text = {"Seite &umbenennen...", "&Rename library page...", "&Renommer rubrique dans librairie..."}},
    {.Name = "Seitelschen1", .Text = {"&Ganze Seite löschen...", "&Delete library page...", "&Effacer rubrique dans librairie..."}},
    {.Name = "M_NachOben", .Text = {"Bauteil ganz nach &oben", "Component to &top", "Composant en &haut"}, .Tag = 3},
    {.Name = "M_NachUnten", .Text = {"Bauteil ganz nach &unten", "Component to &bottom", "Composant en &bas"}, .Tag = 4},
    {.Name = "M_EinsNachOben", .Text = {"Bauteil &eins nach oben", "Move component &up", "Déplacer composant vers le &haut"}, .Tag = 6},
    {.Name = "M_EinsNachUnten", .Text = {"Bauteil e&ins nach unten", "Move component &down", "Déplacer composant vers le &bas"}, .Tag = 7},
    {.Name = "M_Bearbeiten", .Text = {"Bauteil be&arbeiten...", "&Edit component...", "&Editer composant..."}, .Tag = 2},
    {.Name = "M_Loeschen", .Text = {"Bauteil &löschen...", "&Remove component...", "&Enlever composant..."}, .Tag = 5},
    {.Name = "Information1", .Text = {"Seiten-&Information...", "Library page &information...", "&Information rubrique librairie..."}},
};

// InternetUpdate1 has no English caption, so Beschriftung shows the German Internet Update... in
// English too.
const TMenuePunkt kHilfe1[] = {
    {.Name = "Inhalt1", .Text = {"&Hilfethemen...", "&Contents...", "&Contenu..."}, .Tasten = "F1"},
    {.Name = "InternetUpdate1", .Text = {"Internet Update...", nullptr, "Mise à jour Internet..."}},
    {.Name = "Info1", .Text = {"Inf&o...", "&About...", "&A propos..."}},
};

// The tab popup repeats eight of kBlatt1's commands under Names of its own; the load and save rows
// are not here.
const TMenuePunkt kPopup_Tab[] = {
    {.Name = "NeuesBlatt2", .Text = {"Neues Blatt...", "Create &new page...", "Créer &nouvelle page..."}},
    {.Name = "Blattlschen2", .Text = {"Blatt löschen...", "&Delete page...", "&Efacer page..."}},
    {.Name = "Blatteinrichten2", .Text = {"Blatt einrichten...", "&Page properties...", "&Propriétés page..."}},
    {.Name = "Blattkopieren1", .Text = {"Blatt kopieren...", "Copy &Page...", "Copier &Page..."}},
    {.Name = "Blattnachlinks1", .Text = {"Blatt ganz nach links", "Move page to &left", "Mettre page à &gauche"}},
    {.Name = "Blattnachrechts1", .Text = {"Blatt ganz nach rechts", "Move page to &right", "Mettre page à &droite"}},
    {.Name = "Blatteinsnachlinks1", .Text = {"Blatt eins nach links", "Move page one to the left", "Déplacer page vers la g&auche"}},
    {.Name = "Blatteinsnachrechts1", .Text = {"Blatt eins nach rechts", "Move page one to the right", "Déplacer page vers la d&roite"}},
};

// Tag holds the grid step in tenths of a millimetre, as the captions show: 0,1 mm is 1, 2,5 mm is
// 25 and 10 mm is 100. Only German captions are given, so Beschriftung shows them in every
// language.
const TMenuePunkt kPopup_Raster[] = {
    {.Name = "N110mm1", .Text = {"0,1 mm", nullptr, nullptr}, .Tag = 1, .Pruefbar = true},
    {.Name = "N02mm1", .Text = {"0,2 mm", nullptr, nullptr}, .Tag = 2, .Pruefbar = true},
    {.Name = "N05mm1", .Text = {"0,5 mm", nullptr, nullptr}, .Tag = 5, .Pruefbar = true},
    {.Name = "N1mm1", .Text = {"1 mm", nullptr, nullptr}, .Tag = 10, .Pruefbar = true},
    {.Name = "N2mm1", .Text = {"2 mm", nullptr, nullptr}, .Tag = 20, .Pruefbar = true},
    {.Name = "N25mm1", .Text = {"2,5 mm", nullptr, nullptr}, .Tag = 25, .Pruefbar = true},
    {.Name = "N5mm1", .Text = {"5 mm", nullptr, nullptr}, .Tag = 50, .Pruefbar = true},
    {.Name = "N10mm1", .Text = {"10 mm", nullptr, nullptr}, .Tag = 100, .Pruefbar = true},
};

// The library list's popup; its Tag values match kEinstellungen1 by action, e.g. Bearbeiten2 and
// M_Bearbeiten are both 2, and Loeschen2 and M_Loeschen are both 5.
const TMenuePunkt kBibo_Popup[] = {
    {.Name = "Neu2", .Text = {"Neues Bauteil...", "Create &new component...", "Créer &nouveau composant..."}, .Tag = 1},
    {.Name = "Bearbeiten2", .Text = {"Eigenschaften...", "&Component properties...", "&Propriétés composant..."}, .Tag = 2},
    {.Name = "Nachoben1", .Text = {"Ganz nach oben", "To &top", "En &haut"}, .Tag = 3},
    {.Name = "NachUnten1", .Text = {"Ganz nach unten", "To &bottom", "En &bas"}, .Tag = 4},
    {.Name = "Einsnachoben1", .Text = {"Eins nach oben", "Move &up", "Vers le &haut"}, .Tag = 6},
    {.Name = "Einsnachunten1", .Text = {"Eins nach unten", "Move &down", "Vers le &bas"}, .Tag = 7},
    {.Name = "Loeschen2", .Text = {"Löschen", "D&elete component...", "E&ffacer composant..."}, .Tag = 5},
};

// The drawing area's popup repeats the element commands under Names of its own, e.g. Kopieren2
// against Kopieren1 and Einfgen1 against Einfuegen1. Only LinkFolgen1 has a key (F8), and its
// French caption falls back to German.
const TMenuePunkt kPlan_Popup[] = {
    {.Name = "Eigenschaften1", .Text = {"Eigenschaften...", "Properties...", "Propriétés..."}},
    {.Name = "Ausschneiden2", .Text = {"Ausschneiden", "Cut", "Couper"}},
    {.Name = "Kopieren2", .Text = {"Kopieren", "Copy", "Copier"}},
    {.Name = "Einfgen1", .Text = {"Einfügen", "Paste", "Coller"}},
    {.Name = "Duplizieren2", .Text = {"Duplizieren", "Duplicate", "Dupliquer"}},
    {.Name = "Lschen1", .Text = {"Löschen", "Delete", "Effacer"}},
    {.Name = "Nachvornestellen2", .Text = {"Nach vorne stellen", "Set to front", "Amener vers le devant"}},
    {.Name = "Nachhintenstellen2", .Text = {"Nach hinten stellen", "Set to back", "Envoyer vers l´arrière"}},
    {.Name = "Rotieren2", .Text = {"Drehen...", "Rotate...", "Rotation..."}},
    {.Name = "Skalieren1", .Text = {"Skalieren...", "Scale...", "Echelle..."}},
    {.Name = "Horizontalspiegeln2", .Text = {"Horizontal spiegeln", "Mirror horizontal", "Miroir horizontal"}},
    {.Name = "Vertikalspiegeln2", .Text = {"Vertikal spiegeln", "Mirror vertical", "Miroir vertical"}},
    {.Name = "Gruppebilden2", .Text = {"Gruppe bilden", "Build group", "Construire groupe"}},
    {.Name = "Gruppeauflsen2", .Text = {"Gruppe auflösen", "Split group", "Séparer groupe"}},
    {.Name = "Elementeeinfrben1", .Text = {"Elemente einfärben...", "Colorize elements...", "Colorier éléments..."}},
    {.Name = "LinkFolgen1", .Text = {"Link folgen", "Follow link...", nullptr}, .Tasten = "F8"},
};

// The Bild numbers 22, 23 and 24 are FZOOMBLATT, FZOOMELEMENTE and FZOOMMARKIERTEELEMENTE in
// kToolsBilder; TB_ZoomFunction opens this popup with image 22.
const TMenuePunkt kPopup_Zoom[] = {
    {.Name = "ZoomBlatt1", .Text = {"Zoom Blatt", "Zoom page", "Zoomer page"}, .Tasten = "F5", .Bild = 22},
    {.Name = "ZoomElemente1", .Text = {"Zoom Elemente", "Zoom elements", "Zoomer éléments"}, .Tasten = "F6", .Bild = 23},
    {.Name = "ZoommarkierteElemente1", .Text = {"Zoom markierte Elemente", "Zoom selected elements", "Zoomer éléments surlignés"}, .Tasten = "F7", .Bild = 24},
};

// Trennen1 has only a German caption, which Beschriftung uses for all three languages.
const TMenuePunkt kKnoten_Popup[] = {
    {.Name = "NeuerKnoten1", .Text = {"Neuer Knoten", "New node", "Nouveau point"}},
    {.Name = "Knotenentfernen1", .Text = {"Knoten entfernen", "Delete node", "Effacer point"}},
    {.Name = "Trennen1", .Text = {"Linie auftrennen", nullptr, nullptr}},
};

// Tag holds the snap angle in tenths of a degree: 5° is 50, 45° is 450 and 90° is 900.
// NEditWinkelFang takes -1, set apart from the angles, and Aus1 gives no Tag. Both SB_Winkelfang
// and SB_Drehwinkelfang open this popup.
const TMenuePunkt kPopup_Winkel[] = {
    {.Name = "N51", .Text = {"5°", nullptr, nullptr}, .Tag = 50, .Pruefbar = true},
    {.Name = "N101", .Text = {"10°", nullptr, nullptr}, .Tag = 100, .Pruefbar = true},
    {.Name = "N151", .Text = {"15°", nullptr, nullptr}, .Tag = 150, .Pruefbar = true},
    {.Name = "N301", .Text = {"30°", nullptr, nullptr}, .Tag = 300, .Pruefbar = true},
    {.Name = "N451", .Text = {"45°", nullptr, nullptr}, .Tag = 450, .Pruefbar = true},
    {.Name = "N901", .Text = {"90°", nullptr, nullptr}, .Tag = 900, .Pruefbar = true},
    {.Name = "NEditWinkelFang", .Text = {"...", nullptr, nullptr}, .Tag = -1, .Pruefbar = true},
    {.Name = "Aus1", .Text = {"Aus", "Off", "Off"}, .Pruefbar = true},
};

// Tags 1 to 6 number the alignments; Bild 29 to 34 are A_OBEN, A_UNTEN, A_LINKS, A_RECHTS,
// A_HMITTE and A_VMITTE in kToolsBilder, in row order. TB_Ausrichten opens this popup with image
// 35, AUSRICHTEN.
const TMenuePunkt kPopup_Ausrichten[] = {
    {.Name = "Obenausrichten1", .Text = {"Oben ausrichten", "Top", "Haut"}, .Tag = 1, .Bild = 29},
    {.Name = "Untenausrichten1", .Text = {"Unten ausrichten", "Bottom", "Bas"}, .Tag = 2, .Bild = 30},
    {.Name = "Linksausrichten1", .Text = {"Links ausrichten", "Left", "Gauche"}, .Tag = 3, .Bild = 31},
    {.Name = "Rechtsausrichten1", .Text = {"Rechts ausrichten", "Right", "Droite"}, .Tag = 4, .Bild = 32},
    {.Name = "HorizontalMittigausrichten1", .Text = {"Horizontal-Mittig ausrichten", "Horizontal center", "Centrage Horizontal"}, .Tag = 5, .Bild = 33},
    {.Name = "VertikalMittigausrichten1", .Text = {"Vertikal-Mittig ausrichten", "Vertical center", "Centrage Vertical"}, .Tag = 6, .Bild = 34},
};

// Tags 1 to 4 give the corners in row order: top left, bottom left, top right, bottom right.
// SB_Nullpunkt opens this popup.
const TMenuePunkt kPopup_KoordinatenUrsprung[] = {
    {.Name = "Obenlinks1", .Text = {"Oben links", "Top-Left", "Haut-Gauche"}, .Tag = 1},
    {.Name = "Untenlinks1", .Text = {"Unten links", "Bottom-Left", "Bas-Gauche"}, .Tag = 2},
    {.Name = "Obenrechts1", .Text = {"Oben rechts", "Top-Right", "Haut-Droite"}, .Tag = 3},
    {.Name = "Untenrechts1", .Text = {"Unten rechts", "Bottom-Right", "Bas-Droite"}, .Tag = 4},
};

// Each entry is a table Name, its caption and its rows, in menu bar order. Names such as Optionen1
// and Einstellungen1 do not match their captions (Formblatt, Bibliothek), and MenueTafel finds a
// menu only by its Name. Hilfe1 shows &? in every language.
const TMenueTafel kHauptmenue[] = {
    {"Datei1", {"&Datei", "&File", "&Fichier"}, kDatei1},
    {"Bearbeiten1", {"&Bearbeiten", "&Edit", "&Editer"}, kBearbeiten1},
    {"Blatt1", {"B&latt", "&Page", "&Page"}, kBlatt1},
    {"Optionen1", {"&Formblatt", "Fo&rms", "Fo&rmulaires"}, kOptionen1},
    {"Funktionen1", {"&Funktionen", "&Functions", "&Fonctions"}, kFunktionen1},
    {"Optionen2", {"&Optionen", "Options", "Options"}, kOptionen2},
    {"Bauteil1", {"B&auteil", "&Components", "&Composants"}, kBauteil1},
    {"Einstellungen1", {"B&ibliothek", "&Library", "&Librairie"}, kEinstellungen1},
    {"Hilfe1", {"&?", nullptr, nullptr}, kHilfe1},
};

// Popups have empty captions. They are found by Name and named by the Menue field of buttons, e.g.
// TB_Raster names Popup_Raster; MenueTafel looks here only after kHauptmenue.
const TMenueTafel kPopups[] = {
    {"Popup_Tab", {}, kPopup_Tab},
    {"Popup_Raster", {}, kPopup_Raster},
    {"Bibo_Popup", {}, kBibo_Popup},
    {"Plan_Popup", {}, kPlan_Popup},
    {"Popup_Zoom", {}, kPopup_Zoom},
    {"Knoten_Popup", {}, kKnoten_Popup},
    {"Popup_Winkel", {}, kPopup_Winkel},
    {"Popup_Ausrichten", {}, kPopup_Ausrichten},
    {"Popup_KoordinatenUrsprung", {}, kPopup_KoordinatenUrsprung},
};

// Buttons stand in tool bar order, with kTrenner at each gap. Befehl names a menu row (TB_Print
// gives Drucken1) and Menue names a popup; TB_Raster has both. Bild matches kToolsBilder, e.g. 18
// is RUECKGNG for TB_Undo and 26 is ANTIRUECK for TB_Redo. Many German tips carry the key, e.g.
// [Strg-P].
const TKnopf kWerkzeugleiste[] = {
    {.Name = "TB_Neu", .Hinweis = {"Neu [Strg-N]", "New", "Nouveau"}, .Bild = 0, .Befehl = "Neu1"},
    {.Name = "TB_Open", .Hinweis = {"Öffnen [Strg-O]", "Open", "Ouvrir"}, .Bild = 1, .Befehl = "Oeffnen"},
    {.Name = "TB_Save", .Hinweis = {"Speichern [Strg-S]", "Save", "Sauvegarder"}, .Bild = 2, .Befehl = "Speichern"},
    {.Name = "TB_Print", .Hinweis = {"Drucken [Strg-P]", "Print", "Imprimer"}, .Bild = 3, .Befehl = "Drucken1"},
    kTrenner,
    {.Name = "TB_Undo", .Hinweis = {"Rückgängig [Strg-Z]", "Undo", "Retour en arrière"}, .Bild = 18, .Befehl = "Undo"},
    {.Name = "TB_Redo", .Hinweis = {"Wiederherstellen [Strg-Y]", "Redo", "Retour en avant"}, .Bild = 26, .Befehl = "Redo"},
    kTrenner,
    {.Name = "TB_Cut", .Hinweis = {"Ausschneiden [Strg-X]", "Cut", "Couper"}, .Bild = 4, .Befehl = "Ausschneiden1"},
    {.Name = "TB_Copy", .Hinweis = {"Kopieren [Strg-C]", "Copy", "Copier"}, .Bild = 5, .Befehl = "Kopieren1"},
    {.Name = "TB_Paste", .Hinweis = {"Einfügen [Strg-V]", "Paste", "Coller"}, .Bild = 6, .Befehl = "Einfuegen1"},
    {.Name = "TB_Duplizieren", .Hinweis = {"Duplizieren [Strg-D]", "Duplicate", "Dupliquer"}, .Bild = 19, .Befehl = "Duplizieren1"},
    {.Name = "TB_Delete", .Hinweis = {"Löschen [Entf]", "Delete", "Effacer"}, .Bild = 7, .Befehl = "Loeschen1"},
    kTrenner,
    {.Name = "TB_NachVorn", .Hinweis = {"Nach vorn setzen", "To front", "Vers le devant"}, .Bild = 16, .Befehl = "Nachvornestellen1"},
    {.Name = "TB_NachHinten", .Hinweis = {"Nach hinten setzen", "To back", "Vers l´arrière"}, .Bild = 17, .Befehl = "Nachhintenstellen1"},
    {.Name = "TB_Rotieren", .Hinweis = {"Rotieren 90° [Strg-R]", "Rotate 90°", "Rotation 90°"}, .Bild = 8, .Befehl = "Rotieren3"},
    {.Name = "TB_SpiegelnH", .Hinweis = {"Horizontal spiegeln [Strg-M]", "Mirror horizontal", "Miroir horizontal"}, .Bild = 9, .Befehl = "Horizontalspiegeln1"},
    {.Name = "TB_SpiegelnV", .Hinweis = {"Vertikal Spiegeln [Strg-Alt-M]", "Mirror vertical", "Miroir vertical"}, .Bild = 10, .Befehl = "Vertikalspiegeln1"},
    {.Name = "TB_Ausrichten", .Hinweis = {"Ausrichten", "Align", "Aligner"}, .Bild = 35, .Menue = "Popup_Ausrichten"},
    {.Name = "TB_GruppEin", .Hinweis = {"Gruppieren [Strg-G]", "Build group", "Construire groupe"}, .Bild = 11, .Befehl = "Gruppebilden1"},
    {.Name = "TB_GruppAus", .Hinweis = {"Gruppe auflösen [Strg-U]", "Split group", "Séparer groupe"}, .Bild = 12, .Befehl = "Gruppeauflsen1"},
    kTrenner,
    {.Name = "TB_AutoNum", .Hinweis = {"Numerieren", "Renumber", "Re-numéroter"}, .Bild = 13, .Befehl = "Bauteilenumerieren1"},
    {.Name = "TB_SList", .Hinweis = {"Stückliste", "Component list", "Liste composants"}, .Bild = 14, .Befehl = "Stcklisteerstellen1"},
    {.Name = "TB_Suche", .Hinweis = {"Suchen", "Search", "Chercher"}, .Bild = 25, .Befehl = "Bauteilesuchen1"},
    kTrenner,
    {.Name = "TB_Raster", .Hinweis = {"Raster", "Grid", "Grille"}, .Bild = 15, .Befehl = "Rastereinstellen1", .Menue = "Popup_Raster"},
    {.Name = "TB_ZoomFunction", .Hinweis = {"Zoom", nullptr, nullptr}, .Bild = 22, .Menue = "Popup_Zoom"},
};

// Bild matches kModiBilder, e.g. TB_Rect 2 is RECT and TB_Loetpunkt 8 is LPUNKT. Tag equals Bild
// in every row but two: TB_Bezier, whose image 13 is BEZIER while its Tag is 12 (12 in kModiBilder
// is KONTAKT), and TB_Standard, which gives no Tag.
const TKnopf kModusleiste[] = {
    {.Name = "TB_Standard", .Hinweis = {"Standard", "Edit", "Editer"}, .Bild = 0},
    {.Name = "TB_Rect", .Hinweis = {"Rechteck", "Rectangle", "Rectangle"}, .Bild = 2, .Tag = 2},
    {.Name = "TB_Circle", .Hinweis = {"Kreis", "Circle", "Cercle"}, .Bild = 3, .Tag = 3},
    {.Name = "TB_Vieleck", .Hinweis = {"Spezialformen", "Special form", "n-Polygone"}, .Bild = 11, .Tag = 11},
    {.Name = "TB_Polygon", .Hinweis = {"Polygon", "Polygon", "Polygone"}, .Bild = 4, .Tag = 4},
    {.Name = "TB_Polyline", .Hinweis = {"Linie", "Line", "Ligne"}, .Bild = 5, .Tag = 5},
    {.Name = "TB_Bezier", .Hinweis = {"Bezierkurve", "Bezier", "Bezier"}, .Bild = 13, .Tag = 12},
    {.Name = "TB_Loetpunkt", .Hinweis = {"Lötpunkt", "Connection", "Connexion"}, .Bild = 8, .Tag = 8},
    {.Name = "TB_Text", .Hinweis = {"Text", "Label", "Texte"}, .Bild = 6, .Tag = 6},
    {.Name = "TB_TextRect", .Hinweis = {"Mengentext", "TextRect", "Texte-Long"}, .Bild = 10, .Tag = 10},
    {.Name = "TB_PixelBitmap", .Hinweis = {"Bitmap", nullptr, nullptr}, .Bild = 9, .Tag = 9},
    {.Name = "TB_Zoom", .Hinweis = {"Zoom", "Zoom", "Zoom"}, .Bild = 7, .Tag = 7},
};

// These buttons belong to neither bar; several have no Bild, Befehl or Menue. The snap buttons
// name the same rows as kOptionen2, e.g. SB_Rasterfang gives Rasterfang1, and SB_Winkelfang and
// SB_Drehwinkelfang share Popup_Winkel.
const TKnopf kWeitereKnoepfe[] = {
    {.Name = "SB_Nullpunkt", .Hinweis = {"Ursprung", nullptr, nullptr}, .Menue = "Popup_KoordinatenUrsprung"},
    {.Name = "SB_Hint", .Hinweis = {"Bauteil-Unterschriften", "Component description", "Description composant"}},
    {.Name = "SB_BiboSeiteUp", .Hinweis = {"Vorherige Bibliothek", "Previous library", "Librairie précédente"}},
    {.Name = "SB_BiboSeiteDown", .Hinweis = {"Nächste Bibliothek", "Next library", "Librairie suivante"}},
    {.Name = "SB_BiboSpaltenPlus", .Hinweis = {"Spalte plus", "Add column", "Ajouter colonne"}},
    {.Name = "SB_BiboSpaltenMinus", .Hinweis = {"Spalte minus", "Delete column", "Effacer colonne"}},
    {.Name = "SB_BiboEintrag", .Hinweis = {"Bibliotheks-Verzeichnisse", "Library directories", "Répertoires librairie"}},
    {.Name = "SB_Rasterfang", .Hinweis = {"Rasterfang ein/aus", "Snap to grid on/off", "Capture grille on/off"}, .Befehl = "Rasterfang1"},
    {.Name = "SB_Winkelfang", .Hinweis = {"Winkelfang", "Angle snap", "Angle aimanté"}, .Menue = "Popup_Winkel"},
    {.Name = "SB_LineDefault", .Hinweis = {"Linien-Voreinstellung", "Line preset", "Pré-réglage ligne"}, .Befehl = "LinienVoreinstellung1"},
    {.Name = "SB_FillDefault", .Hinweis = {"Flächen-Voreinstellung", "Fill preset", "Pré-réglage remplissage"}, .Befehl = "FlchenVoreinstellung1"},
    {.Name = "SB_Gummiband", .Hinweis = {"Gummiband ein/aus", "Rubber band on/off", "Bande élastique on/off"}, .Befehl = "Gummiband1"},
    {.Name = "SB_Drehwinkelfang", .Hinweis = {"Drehwinkelfang", "Rotational angle snap", "Angle de rotation aimanté"}, .Menue = "Popup_Winkel"},
    {.Name = "SB_AnschlussFang", .Hinweis = {"Anschlussfang ein/aus", "Snap to connections on/off", "Connexions aimantées on/off"}, .Befehl = "Anschlussfang1"},
};

// Each row holds a mode button's Name, its Tag from kModusleiste (TB_Standard, which has none
// there, takes 0) and a second number of its own. The two numbers differ: TB_Polyline is 5 and 3,
// TB_Polygon 4 and 4, and no row has 10 in the last column, so neither can be worked out from the
// other. The row order differs from kModusleiste.
const TWerkzeugWahl kWerkzeugwahl[] = {
    {"TB_Standard", 0, 0},
    {"TB_Rect", 2, 1},
    {"TB_Circle", 3, 2},
    {"TB_Polyline", 5, 3},
    {"TB_Polygon", 4, 4},
    {"TB_Text", 6, 5},
    {"TB_Zoom", 7, 6},
    {"TB_Loetpunkt", 8, 7},
    {"TB_PixelBitmap", 9, 8},
    {"TB_TextRect", 10, 9},
    {"TB_Vieleck", 11, 11},
    {"TB_Bezier", 12, 12},
};

// Image names by position: the index is the Bild number, and each trailing comment gives the index
// of the row's first name, so inserting a name shifts every later image. There are 41 names, 0 to
// 40.
const char* const kToolsBilder[] = {
    "NEU", "OPEN", "SAVE", "PRINT", // 0
    "CUT", "COPY", "PASTE", "DELETE", // 4
    "ROTIEREN", "SPIEG_H", "SPIEG_V", "GRUP_EIN", // 8
    "GRUP_AUS", "NEUNUM", "SLIST", "RASTER", // 12
    "NACHVORN", "NACHHINT", "RUECKGNG", "DUPLIZ", // 16
    "CANCEL2", "OK", "FZOOMBLATT", "FZOOMELEMENTE", // 20
    "FZOOMMARKIERTEELEMENTE", "SUCHEN", "ANTIRUECK", "RASTERFANG", // 24
    "RASTERFANGAUS", "A_OBEN", "A_UNTEN", "A_LINKS", // 28
    "A_RECHTS", "A_HMITTE", "A_VMITTE", "AUSRICHTEN", // 32
    "GUMMI_EIN", "GUMMI_AUS", "ANSCHLUSS_EIN", "ANSCHLUSS_AUS", // 36
    "KONTAKTLISTE", // 40
};

// The mode bar's image names, indexed the same way: 14 names, 0 to 13. LINE (1) and KONTAKT (12)
// are used by no row of kModusleiste.
const char* const kModiBilder[] = {
    "PFEIL", "LINE", "RECT", "CIRCLE", // 0
    "POLYGON", "POLYLINE", "TEXT", "ZOOM", // 4
    "LPUNKT", "PIXELBITMAP", "TEXTRECT", "VIELECK", // 8
    "KONTAKT", "BEZIER", // 12
};
// clang-format on

template <class T> const T* FindeName(std::span<const T> rows, std::string_view name) {
    // A linear search in table order: the first row whose Name equals name wins, rows with a null
    // Name are skipped, and no match gives nullptr. The pointer points into a static table and
    // stays valid while the program runs.
    auto it = std::find_if(rows.begin(), rows.end(),
                           [&](const T& row) { return row.Name != nullptr && name == row.Name; });
    return it == rows.end() ? nullptr : &*it;
}

} // namespace

// Each accessor views a static array, so the spans never dangle and keep the tables' order.
std::span<const TMenueTafel> Hauptmenue() {
    return kHauptmenue;
}
std::span<const TMenueTafel> Popups() {
    return kPopups;
}
std::span<const TKnopf> Werkzeugleiste() {
    return kWerkzeugleiste;
}
std::span<const TKnopf> Modusleiste() {
    return kModusleiste;
}
std::span<const TKnopf> WeitereKnoepfe() {
    return kWeitereKnoepfe;
}
std::span<const TWerkzeugWahl> Werkzeugwahl() {
    return kWerkzeugwahl;
}
std::span<const char* const> ToolsBilder() {
    return kToolsBilder;
}
std::span<const char* const> ModiBilder() {
    return kModiBilder;
}

// A null English or French caption is replaced by the German one before Tr3, e.g. {"Zoom",
// nullptr, nullptr} becomes Zoom in all three, so Tr3 never receives a null.
QString Beschriftung(const TText3& t) {
    const TText3 voll{t.de, t.en != nullptr ? t.en : t.de, t.fr != nullptr ? t.fr : t.de};
    return Tr3(voll);
}

// Searches only table names, main menu first, so a popup with a main menu's name is never found;
// item names such as Neu1 are not looked up here.
const TMenueTafel* MenueTafel(std::string_view name) {
    if (const TMenueTafel* m = FindeName(Hauptmenue(), name)) return m;
    return FindeName(Popups(), name);
}

// The tool bar, the mode bar and the further buttons are searched in that order; the first match
// wins, and nullptr means no table has the name.
const TKnopf* Knopf(std::string_view name) {
    for (auto rows : {Werkzeugleiste(), Modusleiste(), WeitereKnoepfe()})
        if (const TKnopf* k = FindeName(rows, name)) return k;
    return nullptr;
}

} // namespace torvi
