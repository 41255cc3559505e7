// The zoom tool: a click zooms in about the pointer, a right click zooms out, a dragged frame
// is zoomed to.
#pragma once

#include "editor/werkzeuge/ZeichenWerkzeug.h"

namespace torvi {

class TZoomWerkzeug : public TZeichenWerkzeug {
public:
    TZoomWerkzeug() : TZeichenWerkzeug(TCursorArt::Lupe) {}

    void Druecken(TEditor& e, const TZeigerEreignis& z) override;
    void Bewegen(TEditor& e, const TZeigerEreignis& z) override;
    void Loslassen(TEditor& e, const TZeigerEreignis& z) override;
    void Abbrechen(TEditor& e) override;

    // A frame must be wider and higher than this many pixels to be zoomed to.
    static constexpr int kMindestPixel = 5;

private:
    TPunkt start_{0, 0};
    bool aktiv_ = false;
};

} // namespace torvi
