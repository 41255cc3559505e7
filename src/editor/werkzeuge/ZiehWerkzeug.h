// Shapes drawn by dragging: rectangle, circle or ellipse, text frame and special shape. The
// press creates the element, moves reshape it, the release keeps it or, when too small,
// removes it without an undo step.
#pragma once

#include "editor/Sonderformen.h"
#include "editor/werkzeuge/ZeichenWerkzeug.h"

namespace torvi {

class TZiehWerkzeug : public TZeichenWerkzeug {
public:
    explicit TZiehWerkzeug(TWerkzeug w);

    void Druecken(TEditor& e, const TZeigerEreignis& z) override;
    void Bewegen(TEditor& e, const TZeigerEreignis& z) override;
    void Loslassen(TEditor& e, const TZeigerEreignis& z) override;
    void Abbrechen(TEditor& e) override;

    // Smallest width and height kept, in page units.
    static constexpr float kMindestFormen = 5;
    static constexpr float kMindestTextRahmen = 10;

private:
    // The dragged corner for the pointer: grid-snapped, square with Ctrl (or always for the
    // polygon and star shapes).
    TPunkt Ecke(const TEditor& e, const TZeigerEreignis& z) const;
    void Formen(TEditor& e, TPunkt ecke);
    void TextRahmenFertig(TEditor& e);

    TWerkzeug werkzeug_;
    bool aktiv_ = false;
    TPunkt start_{0, 0};
    TPunkt letzte_{0, 0};
    TSpezialform form_;
};

} // namespace torvi
