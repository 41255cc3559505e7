// The state of one standard-tool gesture and the steps of each kind of drag: what the first
// move prepares, how a move turns into an offset, angle or factors, what the feedback shows,
// and what the release applies.
#pragma once

#include "editor/AuswahlFang.h"
#include "editor/Editor.h"

#include <QPoint>
#include <vector>

namespace torvi {

class TBauteil;

enum class TZugArt : uint8_t { Keine, Bewegen, Punkt, Segment, Griff, Magnet, Rahmen };

struct TZugZustand {
    TZugArt Art = TZugArt::Keine;
    bool ErsteBewegung = true;
    // The feedback was shown at least once: the release applies it.
    bool Gezeichnet = false;
    // Where the button went down (page pixels; moved by the grid alignment) and on the page.
    QPoint Druck;
    TPunkt DruckSeite{0, 0};
    bool Shift = false;
    bool Ctrl = false;
    TPunkt Versatz{0, 0};

    // Moving: the moved elements (or a component label dragged on its own), the alignment to
    // the grid done at the first move, the bounds there, the rubber band and the markers.
    std::vector<TElement*> Bewegte;
    TElement* Label = nullptr;
    TPunkt Ausrichtung{0, 0};
    TRechteckF Grenzen;
    TAuswahlBand Band;
    std::vector<TPunkt> Marken;

    // Point and segment drags: the element, the indices of its handles (AddHandles order) or
    // points, the snap correction of the first move and the drag start.
    TElement* Element = nullptr;
    std::vector<int> Indizes;
    TPunkt Korrektur{0, 0};
    TPunkt Start{0, 0};

    // Handle drags.
    int Griff = -1;
    TPunkt Anker{0, 0};
    bool Scheren = false;
    bool Drehen = false;
    TPunkt Zentrum{0, 0};
    double StartWinkel = 0;
    double Winkel = 0;
    double Fx = 1, Fy = 1, Sx = 0, Sy = 0;
    TPunkt Zeiger{0, 0};

    // Magnet lines grabbed (index or -1) and where their previews lie.
    int MagnetV = -1, MagnetH = -1;
    float VorschauV = 0, VorschauH = 0;

    // The frame selection's second corner.
    TPunkt RahmenEnde{0, 0};

    // Copies the feedback paints; the page's own elements stay untouched until the release.
    std::vector<TElementPtr> Kopien;
    TPunkt KopienVersatz{0, 0};
    std::vector<TElementPtr> LinienKopien;
    std::vector<std::vector<std::pair<size_t, TPunkt>>> LinienPunkte;
};

// Each kind: Start... at the press (already decided), Bewege... on every move, Anwenden... at
// the release (only when something was shown), Male... for the feedback.
void BewegenStart(TEditor& e, TZugZustand& z);
void BewegenZiehen(TEditor& e, TZugZustand& z, const TZeigerEreignis& p);
void BewegenAnwenden(TEditor& e, TZugZustand& z);
void PunktZiehen(TEditor& e, TZugZustand& z, const TZeigerEreignis& p);
void PunktAnwenden(TEditor& e, TZugZustand& z);
void SegmentZiehen(TEditor& e, TZugZustand& z, const TZeigerEreignis& p);
void GriffZiehen(TEditor& e, TZugZustand& z, const TZeigerEreignis& p);
void GriffAnwenden(TEditor& e, TZugZustand& z);
// The factors of a resize or shear offset, for the feedback, the release and the status.
void GriffFaktoren(TZugZustand& z);
void MaleZug(TEditor& e, TZugZustand& z, TSurface& s);
// The transform of a handle drag applied to one element.
void GriffUmformen(const TZugZustand& z, TElement& el);

} // namespace torvi
