// TEditor: the headless model of one page: its elements, page settings, grid, zoom and scroll
// state, magnet lines and undo history, the page <-> pixel mapping and the page's painting.
//
// Page units are 0.1 mm, y down, the origin at the page's top-left corner; pixel = round(unit *
// Zoom), unit = pixel / Zoom. The control showing the page is exactly the page in pixels.
#pragma once

#include "editor/DruckEinstellungen.h"
#include "editor/Fang.h"
#include "editor/Magnetlinie.h"
#include "editor/Rueckmeldung.h"
#include "editor/UndoVerlauf.h"
#include "editor/Werkzeug.h"
#include "editor/WertFrage.h"
#include "editor/ZeichenDialoge.h"
#include "elements/Element.h"

#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace torvi {

class TWerkzeugModus;
class TAuswahl;
class TZwischenablage;
enum class TRichtung : uint8_t;

// The four colours of the page palette: background, grid (and form-mode background), and the
// library panel's two.
struct TSeitenPalette {
    std::array<TFarbe, 4> Eintraege;
    // The set for screens of 8 bits per pixel or more, or the reduced one below.
    static TSeitenPalette Standard(bool farbig = true);
};

struct TMalOptionen {
    // Off for renders that show the page as printed: no grid, no magnet lines, no handles.
    bool Raster = true;
    bool Hilfen = true;
    // Off for the view's kept picture: handles change with every click and are painted over
    // it with the figures (PaintGriffe).
    bool Griffe = true;
    // Replaces the palette background (white for exports).
    std::optional<TFarbe> Hintergrund;
    // Device rectangle to redraw; the whole control when empty.
    std::optional<QRect> Clip;
    // The program-wide strong-contrast grid and hidden magnet lines.
    bool KontrastRaster = false;
    bool MagnetlinienAusgeblendet = false;
    // The window's text smoothing ("TextAntiAliasing").
    bool TextGlaettung = false;
    TSeitenPalette Palette = TSeitenPalette::Standard();
};

// What the editor reports to the status bar after a pointer move or a zoom change.
struct TStatusInfo {
    QString xText, yText, messung1, messung2;
    QPoint position{-100, -100};
    double zoom = 0;
};

class TEditor {
public:
    static constexpr double kMinZoom = 0.05;
    static constexpr double kZoomFaktor = 1.4;
    static constexpr float kStandardZoom = 0.2f;
    static constexpr int32_t kStandardBreiteMM = 297;
    static constexpr int32_t kStandardHoeheMM = 210;
    static constexpr int32_t kStandardRaster = 10;
    // Longest page side accepted from a file (100 m); longer ones would overflow the view.
    static constexpr int32_t kMaxSeiteMM = 100000;

    TEditor();
    ~TEditor();
    TEditor(const TEditor&) = delete;
    TEditor& operator=(const TEditor&) = delete;

    // Events; each optional.
    std::function<void(TEditor&, bool horizontal, bool vertikal)> OnAnsichtVerschoben;
    std::function<void(TEditor&, const TStatusInfo&)> OnStatus;
    std::function<void(TEditor&)> OnGeaendert;
    // An element of this page (or of a component on it) asks for its placeholders.
    std::function<void(TEditor&, TElement&)> OnTextAufloesen;
    // A text of this page shows its placeholders resolved: the shown text for the stored one.
    std::function<QString(TEditor&, const TElement&, const QString&)> OnTextErsetzen;
    // A drawing tool ended (a right click outside a drawing): the window returns to tool 0.
    std::function<void(TEditor&)> OnWerkzeugBeendet;
    // A multi-point drawing started or ended (MehrpunktZeichnen): menus, bars and tabs wait.
    std::function<void(TEditor&)> OnZeichnenAktiv;
    // Hover texts for the identifier and value labels, and their colour.
    std::function<void(TEditor&, const QString&, TFarbe, const QString&)> OnHinweis;

    bool RasterSichtbar = true;
    TElementList Elemente;
    QString BlattName;
    int32_t ScrollPosH = 0;
    int32_t ScrollPosV = 0;
    int32_t BreiteMM = kStandardBreiteMM;
    int32_t HoeheMM = kStandardHoeheMM;
    uint8_t Papierformat = 2;
    bool Hochformat = false;
    uint8_t Werkzeug = 0;
    std::vector<TMagnetlinieV> MagnetlinienV;
    std::vector<TMagnetlinieH> MagnetlinienH;
    uint8_t RasterFarbe = 1;
    uint8_t HintergrundFarbe = 0;
    bool Bezugspunkt = false;
    int32_t Raster = kStandardRaster;
    // Undo and redo snapshots, oldest first, the pre-snapshot of drag-created tools and the
    // saved state; the lists and the depth also under their long-standing names.
    TUndoVerlauf Verlauf;
    std::vector<TSchnappschuss>& UndoListe = Verlauf.Undo;
    std::vector<TSchnappschuss>& RedoListe = Verlauf.Redo;
    TSeitenStand& Vorab = Verlauf.Vorab;
    int32_t& UndoTiefe = Verlauf.Tiefe;
    bool FormblattModus = false;
    bool IstBibliothek = false;
    TPunkt Ursprung{0, 0};
    // How the renumbering visits the page (0 element order, 1 column by column, 2 row by row)
    // and the side of its square areas in page units; kept while the document is open.
    uint8_t NumOrdnung = 0;
    int32_t NumRaster = 100;
    // Placement and scale on the printer's paper, as the print preview left them.
    TDruckEinstellungen Druck;

    // Where the control sits in its parent and the scroll box's client size (the visible
    // part); a client size of 0 means the whole page is visible.
    int32_t Links = 0;
    int32_t Oben = 0;
    int32_t SichtBreite = 0;
    int32_t SichtHoehe = 0;
    // A mouse button is held or a multi-point drawing runs: zooming in and out waits, and
    // the element being drawn is left to the feedback.
    bool TasteGedrueckt = false;
    bool MehrpunktZeichnen = false;

    float Zoom() const { return zoom_; }
    void SetzeZoom(double z);
    int32_t MaxZoom() const;
    // z limited to kMinZoom..MaxZoom (the minimum wins on pages too long for it).
    double BegrenzterZoom(double z) const;
    void ZentriereAuf(TPunkt p);
    // The scroll step while a drag or drawing holds the pointer within 10 pixels of the
    // visible area's edge (sicht: pixel in the visible area): 8 pixels towards that edge where
    // the page goes on; none elsewhere.
    QPoint AutoRollSchritt(QPoint sicht) const;
    void ZoomRechteck(TRechteckF r);
    void ZoomBlatt();
    void ZoomElemente();
    // The bounds of the selected elements of the current layer (drawing, or the form in
    // FormblattModus); none without a selection.
    std::optional<TRechteckF> Auswahlgrenzen() const;
    // Both do nothing without a selection.
    void ZentriereAufAuswahl();
    void ZoomMarkierte();
    void ZoomRein();
    void ZoomRaus();
    void SetzeRaster(int32_t schritt);

    // Size of the control in pixels.
    int32_t PixelBreite() const;
    int32_t PixelHoehe() const;
    TPunkt SeiteAusPixel(QPointF pixel) const;
    QPoint PixelAusSeite(TPunkt p) const;

    // Selects the page mapping on s and sets the shared view transform to match.
    void Abbildung(TSurface& s) const;
    // What drawing this page needs: its mapping, the Shift held in the gesture, and whether
    // curves take their bounds from their points; texts smoothed when textGlatt.
    TZeichenKontext ZeichenKontext(bool textGlatt = false) const;
    // The Shift key as the window saw it at the start of a command (transforms keep texts
    // upright while it is held); pointer events bring their own.
    void SetzeUmschalt(bool gehalten) { umschalt_ = gehalten; }
    // Set for the library's pages and the component editor's page.
    void SetzeGrenzenAusPunkten(bool an) { grenzenAusPunkten_ = an; }
    // Background, grid, elements, handles and magnet lines, in that order.
    void Paint(TSurface& s, const TMalOptionen& o = {});
    // The selection frame and point handles alone, in the page's mapping.
    void PaintGriffe(TSurface& s, bool textGlatt = false);

    // The hooks every element of this page gets.
    TElementHooks Hooks();
    // Reads an element list record and appends its elements only when all of it was read.
    void LeseElemente(TByteReader& r);
    void SchreibeElemente(TByteWriter& w, bool nurAusgewaehlte = false) const;
    void FormblattSchreiben(TByteWriter& w) const;
    // Appends the form elements of a record, each put on the form layer.
    void FormblattLesen(TByteReader& r);
    void LoescheHistorie();

    // Undo: the pre-snapshot taken by tools that create elements by dragging, and the
    // snapshot every editing operation pushes before it changes the page.
    void UndoVorab();
    void UndoMerken();
    // Both do nothing while a button is held, a drawing or a placement runs, or their list
    // is empty. The restored elements are unselected; the page-number option comes back.
    void Rueckgaengig();
    void Wiederherstellen();
    bool KannRueckgaengig() const;
    bool KannWiederherstellen() const;
    // The page's elements and magnet lines, pictures shared; and putting such a state back.
    TSeitenStand SeitenStand() const;
    void StandLesen(const TSeitenStand& s);
    // The page now holds what its file holds; InhaltGeaendert tells whether it still does.
    void GespeichertMerken();
    bool InhaltGeaendert() const;
    // The program-wide page-number option of component identifiers, which snapshots carry.
    std::function<bool()> SeitennummerAbfragen;
    std::function<void(bool)> SeitennummerSetzen;

    // Snapping with the program-wide settings (the main window hands every page the same
    // set) and this page's grid, origin, zoom and magnet lines.
    std::shared_ptr<TFangEinstellungen> FangEinstellungen = std::make_shared<TFangEinstellungen>();
    TFang Fang(bool shift = false, bool ctrl = false) const;
    TPunkt RasterPunkt(TPunkt p, bool shift = false) const;
    TPunkt RasterDelta(TPunkt d, bool shift = false) const;
    TPunkt WinkelPunkt(TPunkt p, TPunkt prev, bool ctrl = false) const;
    double DrehWinkel(double theta, bool ctrl = false) const;
    TPunkt MagnetDelta(TPunkt d, const TRechteckF& grenzen, bool shift = false) const;
    TPunkt UrsprungPunkt(QPoint pixel, bool shift = false) const;
    // The origin dragged from the rulers' corner button: while the drag lasts its marker is a
    // figure over the page. UrsprungZug takes a page pixel of the pointer and moves the origin
    // there, snapped, when it differs by more than 0.05 units; true when it moved.
    void UrsprungZugBeginnen();
    bool UrsprungZug(QPoint pixel, bool shift = false);
    void UrsprungZugEnde();
    // Connection snap against the current layer; bewegte are the rubber band's moving points.
    // Asks only the elements near p (the selection's index of element rectangles).
    bool AnschlussPunkt(TPunkt& p, const TAnschlussAusschluss& aus = {},
                        std::span<TPunkt* const> bewegte = {});
    // Magnet lines can be grabbed, selected and added only while neither hidden nor fixed.
    bool MagnetlinienBearbeitbar() const;
    // A new magnet line 5 mm inside the visible area's left (top) edge, as one undo step,
    // selected alone; false (and nothing added) while the lines are hidden or fixed.
    bool NeueMagnetlinieV();
    bool NeueMagnetlinieH();
    // A magnet line dragged out of a ruler: its preview follows the pointer on the grid; let
    // go on the page it becomes a line of its own, selected, as one undo step. Ending on the
    // page returns false while the lines are hidden or fixed (nothing is added then).
    void LinealMagnetZiehen(bool vertikal, TPunkt seite);
    bool LinealMagnetEnde(bool vertikal, bool aufSeite);

    // The transient figures the view paints over the page's picture.
    TRueckmeldung Rueckmeldung;
    // The dialogs the drawing tools open; without them those tools create nothing.
    TZeichenDialoge* ZeichenDialoge = nullptr;
    // The text and text-frame dialogs have not been preset for this page yet.
    bool ErsterText = true;
    bool ErsterTextRahmen = true;
    // What the text dialog showed last (it keeps its text and font from label to label), and
    // the height last given in the text-frame dialog.
    TTextEingabe TextVorgabe;
    int32_t LetzteRahmenHoehe = 40;
    // Where the left button went down (page point), kept for the status's measurements.
    TPunkt DrueckPunkt{0, 0};
    // A drawing tool appends an element it creates: hooks, form layer, and painted as the
    // rubber figure until the tool lets go of it.
    TElement& NeuesElement(TElementPtr e);
    // Removes the element being drawn again (too small, too few points): no undo step.
    void GummiVerwerfen();
    // Keeps the element being drawn: selected, one undo step (the pre-snapshot).
    void GummiBehalten();
    // The status texts for a pointer position; fired by every move.
    void StatusMelden(const TZeigerEreignis& e);

    // Selection of the elements of the current layer, its handles and what is done to it;
    // the work is TAuswahl's.
    TAuswahl& Auswahl() { return *auswahl_; }
    const TAuswahl& Auswahl() const { return *auswahl_; }
    void AllesDemarkieren();
    void AllesMarkieren();
    void Markiere(TElement& e, bool an);
    void MarkiereNaechstes(bool vorwaerts);
    // The topmost element of the current layer at a page pixel; null when none.
    TElement* FindeElement(QPoint pixel);
    // The element whose properties open for the page pixel (see TAuswahl::EigenschaftsZiel).
    TElement* EigenschaftsZiel(QPoint pixel);
    void ZeigeGriffe();
    void ZeigeKnoten();
    void VersteckeGriffe();
    // One grid step, or one unit with Shift or without grid snap; false when refused.
    bool Verschieben(TRichtung r, bool shift = false);
    void Loeschen();
    void Rotieren(double grad);
    void DrehenDialog();
    void SkalierenDialog();
    void SpiegelnH();
    void SpiegelnV();
    // On the point remembered when the node menu opened.
    void NeuerKnoten();
    void KnotenEntfernen();
    void LinieAuftrennen();
    // Asks for the angle and the percentage; without it the dialogs are cancelled.
    TWertEingabe OnWertEingabe;
    // The properties of the element at a page pixel (double click; the dialogs fill it in).
    std::function<void(TEditor&, QPoint pixel)> OnEigenschaften;
    // The standard tool's context menus at a page pixel: the node menu on a point handle, else
    // the page menu, whose first item is enabled or not.
    std::function<void(TEditor&, QPoint pixel)> OnKnotenMenue;
    std::function<void(TEditor&, QPoint pixel, bool erstesAn)> OnPlanMenue;

    // The clipboard; without one copying and pasting do nothing. All four wait while the left
    // button is held; copying and duplicating need a selection.
    TZwischenablage* Zwischenablage = nullptr;
    void Kopieren();
    void Ausschneiden();
    void Duplizieren();
    // Our elements, else a text (one line a label, more a text frame), else a picture: one
    // undo step, the new elements selected and following the pointer (tool 10). False, and
    // the page and its history untouched, when nothing could be pasted.
    bool Einfuegen();

    // A component dragged from the library (an element list record in `transfer`) over this
    // page at page point p: the first call reads it in, every call moves it with the pointer.
    // False when refused (a drawing runs, the record cannot be read).
    bool ZiehenUeber(TPunkt p, const QByteArray& transfer, bool shift = false);
    // The drag ended: on this page (hier) the component stays, asking for its value when it
    // says so; elsewhere it goes again and the page and its history are as before.
    void AblegenBeenden(bool hier);
    bool AblegenLaeuft() const { return ablegen_.has_value(); }
    // The value question of a dropped component ("Automatische Werteingabe"): the new text,
    // or nothing when cancelled.
    std::function<std::optional<QString>(const QString& wert)> OnWertAbfrage;

    // Tool modes. The main window sets the mode; the view hands over the pointer and keys.
    void SetzeWerkzeug(TWerkzeug w);
    TWerkzeug AktuellesWerkzeug() const;
    TWerkzeugModus& Modus();
    void ZeigerDruecken(const TZeigerEreignis& e);
    void ZeigerBewegen(const TZeigerEreignis& e);
    void ZeigerLoslassen(const TZeigerEreignis& e);
    void ZeigerDoppelklick(const TZeigerEreignis& e);
    // The window lost the focus: a gesture whose release may never come ends here.
    void FokusVerloren();
    // True when the current tool used the key.
    bool TasteDruecken(const TTastenEreignis& e);
    // The current tool's transient figures, in page mapping, over the page's picture.
    void MaleRueckmeldung(TSurface& s, bool textGlatt = false);
    TCursorArt Cursor() const;
    // The view repaints: the page's picture is rebuilt when seiteGeaendert, else only the
    // figures over it are painted again.
    std::function<void(TEditor&, bool seiteGeaendert)> OnNeuMalen;
    void NeuMalen(bool seiteGeaendert = true);
    // Announces a change to the window (OnGeaendert); inside an edit transaction once, at its
    // end.
    void Melden();
    // Counts every change of the page's content; caches made from the page key on it.
    uint64_t Revision() const { return revision_; }

    // Replaces values a damaged file may hold and no view can show: page sizes of zero or
    // less (or beyond kMaxSeiteMM), a grid of zero or less, a zoom outside its limits or not
    // finite, an origin that is not finite. Then sets the zoom.
    void Absichern();

private:
    void MaleRaster(TSurface& s, const TMalOptionen& o) const;
    void MaleElemente(TSurface& s, const QRect& clip);
    // Selection frame and point handles.
    void MaleGriffe(TSurface& s);
    void MaleMagnetlinien(TSurface& s) const;

private:
    // r widened by `anteil` of its size on every side and kept on the page, zoomed to.
    void ZoomAufBereich(TRechteckF r, float anteil);
    // Appends elements from outside (paste, drop) to the current layer, selected, the
    // automatically numbered components with the next free numbers.
    void Aufnehmen(TElementList neu);
    struct TAblegen {
        TUndoVerlauf::TSicherung Vorher;
        TElement* Element = nullptr;
        TPunkt Bezug{0, 0};
    };
    std::optional<TAblegen> ablegen_;
    float zoom_ = kStandardZoom;
    // The open edit transaction: its depth and what its end has to do.
    friend class TAenderung;
    struct TOffeneAenderung {
        int tiefe = 0;
        bool undoGenommen = false;
        bool melden = false;
        bool malen = false;
        bool seiteMalen = false;
    };
    TOffeneAenderung offen_;
    uint64_t revision_ = 0;
    bool umschalt_ = false;
    bool grenzenAusPunkten_ = false;
    std::array<std::unique_ptr<TWerkzeugModus>, kWerkzeugAnzahl> modi_;
    std::unique_ptr<TAuswahl> auswahl_;
};

// Sets the process-wide view transform to a page's mapping around one paint or hit test and
// puts the previous one back, so no caller has to repair it afterwards.
class TAnsichtScope : public TKontextScope {
public:
    explicit TAnsichtScope(const TEditor& e, bool textGlatt = false)
        : TKontextScope(e.ZeichenKontext(textGlatt)) {}
};

// One edit transaction of a page: every gesture and command that may change the page runs
// inside one, in the page's drawing context. Within it the page takes at most one undo step
// (the first UndoMerken; later ones are part of the same step); repaints and change
// announcements are collected, and when the outermost transaction ends the page asks for one
// repaint and fires OnGeaendert once. Transactions nest: inner ones only count.
class TAenderung {
public:
    explicit TAenderung(TEditor& seite);
    ~TAenderung();
    TAenderung(const TAenderung&) = delete;
    TAenderung& operator=(const TAenderung&) = delete;

private:
    TEditor& seite_;
    TAnsichtScope ansicht_;
};

} // namespace torvi
